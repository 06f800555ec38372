/*
 * Shows how the saved capital is calculated, with the formula drawn as a picture between two
 * explanatory texts. Kapitalformel measures the pieces of the formula, makes a pixmap just wide
 * enough and paints them from left to right. The constructor places texts and picture; formLoad
 * first sets the window size, then asks for a formula of the picture's current pixel height and
 * centres it.
 */
#include "compensation/Kapitalfenster.h"

#include "platform/Geometry.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace compensation {

using namespace platform;

namespace {
// The picture spans 1320 to 2100. The text above ends at 600 + 660 = 1260, and the one below
// starts 120 under the picture, at 2220.
constexpr int FormelOben = 1320;
constexpr int FormelHoehe = 780;
} // namespace

QPixmap Kapitalformel(int hoehe) {
    QFont gross(QStringLiteral("Times New Roman"));
    // Font sizes follow the picture height: 52 pixels give 15 for the large font and 10 for the
    // small one. The lower bounds of 8 and 6 also keep the size above zero, which setPixelSize
    // requires.
    gross.setPixelSize(std::max(8, hoehe * 3 / 10));
    gross.setItalic(true);
    QFont klein = gross;
    klein.setPixelSize(std::max(6, hoehe * 2 / 10));
    const QFontMetrics fg(gross), fk(klein);

    // The pieces from left to right: text, font, vertical shift.
    struct Stueck {
        QString text;
        bool hochOderTief; // small font
        int versatz;       // pixels down from the base line (negative: up)
    };
    const int mitte = hoehe / 2;
    // Centres the large font on the middle line. With ascent 14 and descent 4 the base line lies 5
    // pixels below the middle, and the text reaches 9 pixels up and 9 down.
    const int grundlinie = mitte + fg.ascent() / 2 - fg.descent() / 2;
    const QString bruchOben = QStringLiteral("12");
    const QString bruchUnten = QStringLiteral("q \u2212 1");
    const Stueck vorBruch[] = {{QStringLiteral("K"), false, 0},
                               {QStringLiteral("n"), true, fk.ascent() / 2},
                               {QStringLiteral(" = r \u00B7 ( "), false, 0}};
    const Stueck nachBruch[] = {{QStringLiteral(" + 6,5 ) \u00B7 ( q"), false, 0},
                                {QStringLiteral("n"), true, -fg.ascent() / 2},
                                {QStringLiteral(" \u2212 1 )"), false, 0}};
    // Used for measuring and for advancing x alike, so the drawn pieces fill exactly the width
    // added up beforehand.
    const auto breite = [&](const Stueck& s) { return (s.hochOderTief ? fk : fg).horizontalAdvance(s.text); };
    // The 8 extra pixels leave room at the sides: the bar is drawn 2 pixels in from each end and
    // so juts out 2 pixels beyond the wider of the two texts.
    const int bruchBreite = std::max(fg.horizontalAdvance(bruchOben), fg.horizontalAdvance(bruchUnten)) + 8;
    // 16 is a margin of 8 pixels on either side; x starts at 8 to match.
    int gesamt = 16 + bruchBreite;
    for (const auto& s : vorBruch)
        gesamt += breite(s);
    for (const auto& s : nachBruch)
        gesamt += breite(s);

    QPixmap bild(gesamt, hoehe);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    int x = 8;
    const auto zeichnen = [&](const Stueck& s) {
        p.setFont(s.hochOderTief ? klein : gross);
        p.drawText(x, grundlinie + s.versatz, s.text);
        x += breite(s);
    };
    for (const auto& s : vorBruch)
        zeichnen(s);
    // the fraction 12 / (q - 1) with its bar on the middle line
    p.setFont(gross);
    const int strich = mitte;
    p.drawLine(x + 2, strich, x + bruchBreite - 2, strich);
    // The descent is subtracted so that the numerator ends 2 pixels above the bar; below it, the
    // ascent is added for the denominator.
    p.drawText(x + (bruchBreite - fg.horizontalAdvance(bruchOben)) / 2, strich - fg.descent() - 2, bruchOben);
    p.drawText(x + (bruchBreite - fg.horizontalAdvance(bruchUnten)) / 2, strich + fg.ascent() + 1,
               bruchUnten);
    x += bruchBreite;
    for (const auto& s : nachBruch)
        zeichnen(s);
    return bild;
}

Kapitalfenster::Kapitalfenster(QWidget* parent)
    : Leistungsfenster(QStringLiteral("Kapitalbildung in der BAV"), 4860, QStringLiteral("&Schließen"),
                       parent) {
    Label1.setCaption(QStringLiteral("Berechnung des angesparten Kapitals"));
    Label5.setCaption(QStringLiteral(
        "Das Kapital, aus dem die BAV-Rente gezahlt wird, wird hier aus folgender vereinfachter Formel unter "
        "der "
        "Annahme regelmäßiger monatlicher vorschüssiger Zahlung und jährlicher Verzinsung berechnet:"));
    Label5.move(Rand, 600, scaleWidth() - 2 * Rand, 660);
    Picture1.setBorderStyle(0);
    Picture1.move(Rand, FormelOben, scaleWidth() - 2 * Rand, FormelHoehe);
    Label2.setWordWrap(true);
    Label2.setCaption(QStringLiteral("Hierbei bedeutet K den Endwert des Kapitals nach n Jahren . q = (1 + "
                                     "Zinssatz) und r stellt die monatliche Rate dar."));
    Label2.move(Rand, FormelOben + FormelHoehe + 120, scaleWidth() - 2 * Rand, 480);
}

void Kapitalfenster::formLoad() {
    // Has to come first, because the picture's width and height are read right after it.
    groesseSetzen();
    // The formula is drawn for the size its place has now (enlarged or not),
    // centred on a white ground as wide as the text.
    const int b = toPixels(Picture1.width()), h = toPixels(Picture1.height());
    const QPixmap formel = Kapitalformel(h);
    QPixmap bild(b, h);
    bild.fill(Qt::white);
    QPainter p(&bild);
    // A formula of 400 pixels in a place 600 wide starts at 100. One wider than its place starts
    // at 0 and is cut off on the right only.
    p.drawPixmap(std::max(0, (b - formel.width()) / 2), 0, formel);
    // The painter would otherwise stay active on the pixmap until the method ends, while
    // setPicture already uses it.
    p.end();
    Picture1.setPicture(bild);
}

} // namespace compensation
