/*
 * Builds the common frame of the explanation windows and offers the steps by which a derived
 * window fills it. The constructor sets up heading, hidden column headers and close button; rows,
 * values and closing text are added on request. All positions come from the same constants, so
 * captions, headers and values of a row line up by its number. groesseSetzen restores the plain
 * outer size and then enlarges, so it belongs after the layout.
 */
#include "compensation/Leistungsfenster.h"

#include "analysis/Rahmenfenster.h"
#include "platform/EventLoop.h"
#include "platform/Numbers.h"
#include "platform/Zoom.h"

namespace compensation {

using namespace platform;

namespace {
constexpr int KnopfBreite = 1440;
constexpr int KnopfHoehe = 375;
constexpr int WertBreite = 1335;
// The smaller Arial of the values sits on the base line of the captions.
constexpr int WertVersatz = 30;
constexpr int Fensterbreite = 6420;
// Counted from the right edge: 6420 - 360 - 1335 + 60 puts the right column at 4785, and 4785 -
// 1335 - 120 puts the left one at 3330.
constexpr int NachherLinks = Fensterbreite - 2 * 180 - WertBreite + 60;
constexpr int VorherLinks = NachherLinks - WertBreite - 120;
} // namespace

Leistungsfenster::Leistungsfenster(const QString& titel, int hoehe, const QString& knopf, QWidget* parent)
    : Form(parent), Schliessen(this, knopf), hoehe_(hoehe) {
    setCaption(titel);
    setBorderStyle(3);
    move(0, 0, Breite, hoehe_);
    const int innen = scaleWidth() - 2 * Rand;
    Label1.move(Rand, 150, innen, 300);
    Label1.setFontName(QStringLiteral("Arial"));
    Label1.setFontSize(10);
    Label1.setFontBold(true);
    Label5.setWordWrap(true);
    Label3.setVisible(false); // the column headers only over a table
    Label4.setVisible(false);
    Schliessen.move((scaleWidth() - KnopfBreite) / 2, scaleHeight() - KnopfHoehe - 180, KnopfBreite,
                    KnopfHoehe);
    Schliessen.onClick = [this] {
        hideForm();
        unload();
    };
    onActivate = [this] { analysis::obenHalten(*this); };
}

Leistungsfenster::~Leistungsfenster() = default;

void Leistungsfenster::tabelleAnlegen(int zeilen) {
    for (Label* kopf : {&Label3, &Label4}) {
        kopf->move(kopf == &Label3 ? VorherLinks : NachherLinks, ErsteZeile - 330, WertBreite, 255);
        kopf->setAlignment(AlignRight);
        kopf->setFontBold(true);
        kopf->setVisible(true);
    }
    for (int i = 0; i < zeilen; ++i) {
        Label& l = Label2.add(i, Parent(this));
        l.move(Rand, ErsteZeile + i * Zeilenhoehe, VorherLinks - Rand - 60, 255);
    }
}

// The index in the value arrays and the row on screen are separate, so a caption row may stay
// without values.
void Leistungsfenster::wertSetzen(int wert, int zeile, const QString& vorher, const QString& nachher) {
    for (auto* spalte : {&Vorreihe, &Nachreihe}) {
        Label& l = spalte->add(wert, Parent(this));
        l.move(spalte == &Vorreihe ? VorherLinks : NachherLinks,
               ErsteZeile + zeile * Zeilenhoehe + WertVersatz, WertBreite, 255);
        l.setAlignment(AlignRight);
        l.setFontName(QStringLiteral("Arial"));
        l.setFontSize(8.25);
        l.setCaption(spalte == &Vorreihe ? vorher : nachher);
    }
}

void Leistungsfenster::textPlatzieren(int oben) {
    // The height is what is left above the button less a gap of 150, so oben must stay smaller
    // than that limit.
    Label5.move(Rand, oben, scaleWidth() - 2 * Rand, Schliessen.top() - 150 - oben);
}

void Leistungsfenster::groesseSetzen() {
    move(left(), top(), Breite, hoehe_);
    analysis::dialogVergroessern(*this, ActiveResize1);
    doEvents();
}

QString ErsatzrateText(float rate) {
    QString t = formatFixed(100.0 * double(rate), 1, false);
    // A separator before position 2 means a single whole digit: 0.05 gives "5,0" and becomes "05,0
    // %", while 0.67 stays "67,0 %".
    if (t.indexOf(decimalSeparator()) < 2) t.prepend(QLatin1Char('0'));
    return t + QStringLiteral(" %");
}

} // namespace compensation
