#include "analysis/Calculator.h"

#include "analysis/Rahmenfenster.h"
#include "platform/Clipboard.h"
#include "platform/Dialoge.h"
#include "platform/EventLoop.h"
#include "platform/Geometry.h"
#include "platform/Numbers.h"

#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <cmath>
#include <cstdio>
#include <optional>

namespace analysis {

using namespace platform;

namespace {
constexpr int Hoehe = 4125;
constexpr int Breite = 3000;
constexpr int Rand = 150;
constexpr int Taste = 630;
constexpr int Tastenhoehe = 420;
constexpr int Abstand = 60;
constexpr int Tastenanfang = 660;
constexpr OleColor Anzeigefarbe = 0xFFFFC0;
constexpr int NichtPlatziert = -1000;

const QString Keine = QStringLiteral("NONE");
const QString Ziffern = QStringLiteral("NUMS");
const QString Operation = QStringLiteral("OPS");
const QString Negativ = QStringLiteral("NEG");
const QString Eintrag = QStringLiteral("CE");

QString komma() {
    return QString(decimalSeparator());
}

// A result as the display shows it: up to 15 significant digits, the
// exponent form for very large and very small values, no grouping.
QString zahlText(double wert) {
    if (wert == 0) return QStringLiteral("0");
    char puffer[40];
    std::snprintf(puffer, sizeof puffer, "%.15G", wert);
    QString text = QString::fromLatin1(puffer);
    text.replace(QLatin1Char('.'), decimalSeparator());
    return text;
}

// The display text as a number; a text that is none (a lone minus sign)
// counts as 0.
double zahlWert(const QString& text) {
    if (!text.contains(QLatin1Char('E'), Qt::CaseInsensitive)) return parseNumber(text).value_or(0.0);
    QString c = text.trimmed();
    c.replace(decimalSeparator(), QLatin1Char('.'));
    bool ok = false;
    const double wert = QLocale::c().toDouble(c, &ok);
    return ok ? wert : 0.0;
}

double zahlWert(const std::variant<QString, double>& wert) {
    if (const double* zahl = std::get_if<double>(&wert)) return *zahl;
    return zahlWert(std::get<QString>(wert));
}

QString alsText(const std::variant<QString, double>& wert) {
    if (const double* zahl = std::get_if<double>(&wert)) return zahlText(*zahl);
    return std::get<QString>(wert);
}

void rechnerMeldung(const QString& text) {
    MsgBox(text, vbOKOnly + vbExclamation, QStringLiteral("Rechner"));
}
} // namespace

Calculator::Calculator(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral(" TQ Mini-Rechner"));
    setBorderStyle(3);
    move(left(), top(), Breite, Hoehe);
    mnuBearbeiten = menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
    mnuKopieren.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuBearbeiten->addAction(&mnuKopieren);

    const int innen = Breite - 2 * Rand;
    Readout.move(Rand, 150, innen, 420);
    Readout.setLocked(true);
    Readout.setAlignment(AlignRight);
    Readout.setBackColor(Anzeigefarbe);
    Readout.setFontName(QStringLiteral("Arial"));
    Readout.setFontSize(12);

    // The keys in five rows of four; the 0 takes two places.
    auto platz = [](CommandButton& taste, int zeile, int spalte, int breite = 1) {
        taste.move(Rand + spalte * (Taste + Abstand), Tastenanfang + zeile * (Tastenhoehe + Abstand),
                   breite * Taste + (breite - 1) * Abstand, Tastenhoehe);
        taste.setFontName(QStringLiteral("Arial"));
        taste.setFontSize(10);
        taste.setFontBold(true);
    };
    for (int d = 0; d <= 9; ++d) {
        CommandButton& taste = Number.add(d, Parent(this), QString::number(d));
        if (d == 0)
            platz(taste, 4, 0, 2);
        else
            platz(taste, 3 - (d - 1) / 3, (d - 1) % 3);
    }
    const char* zeichen[5] = {"/", "+", "X", "-", "="};
    const int zeilen[5] = {0, 3, 1, 2, 4};
    for (int i = 0; i < 5; ++i)
        platz(Operator.add(i, Parent(this), QString::fromLatin1(zeichen[i])), zeilen[i], 3);
    platz(Cancel, 0, 0);
    platz(CancelEntry, 0, 1);
    platz(Percent, 0, 2);
    platz(Decimal, 4, 2);
    Command1.add(1, Parent(this), QStringLiteral("&Schließen"))
        .move(Rand, Tastenanfang + 5 * (Tastenhoehe + Abstand) + 60, innen, 375);

    Number.onClick = [this](int i) { Number_Click(i); };
    Operator.onClick = [this](int i) { Operator_Click(i); };
    Decimal.onClick = [this] { Decimal_Click(); };
    Percent.onClick = [this] { Percent_Click(); };
    Cancel.onClick = [this] { Cancel_Click(); };
    CancelEntry.onClick = [this] { CancelEntry_Click(); };
    Command1.onClick = [this](int i) { Command1_Click(i); };
    platform::connectMenuCommand(mnuKopieren, this, [this] { mnuKopieren_Click(); });
    onActivate = [this] { Form_Activate(); };
    onUnload = [this](int& cancel) { Form_Unload(cancel); };
}

Calculator::~Calculator() = default;

void Calculator::formLoad() {
    laden();
}

void Calculator::laden() {
    KommaGesetzt = false;
    Operandenzahl = 0;
    LetzteEingabe = Keine;
    Rechenzeichen = QStringLiteral(" ");
    Readout.setText(QStringLiteral("0") + komma());
    setHeight(Hoehe);
    const auto& w = rahmenwerte();
    // The first opening of a run sits up and to the left of the screen's centre.
    if (w.RechnerTop == NichtPlatziert && w.RechnerLeft == NichtPlatziert)
        move((screenWidthTwips() - width()) / 2 - 5000, (screenHeightTwips() - height()) / 2 - 3000);
    else
        moveOnScreen(w.RechnerLeft, w.RechnerTop);
}

void Calculator::Form_Activate() {
    const Fensteransicht a = ansicht();
    if (a.VordergrundAn == 1 || a.HintergrundAn == 1) {
        doEvents();
        setTopmost(true);
    }
}

void Calculator::Form_Unload(int&) {
    auto& w = rahmenwerte();
    w.RechnerTop = top();
    w.RechnerLeft = left();
}

void Calculator::Number_Click(int index) {
    const QString d = Number[index].caption();
    if (LetzteEingabe != Ziffern) {
        Readout.setText(komma());
        KommaGesetzt = false;
    }
    if (KommaGesetzt)
        Readout.setText(Readout.text() + d);
    else
        Readout.setText(Readout.text().section(komma(), 0, 0) + d + komma());
    if (LetzteEingabe == Negativ) Readout.setText(QStringLiteral("-") + Readout.text());
    LetzteEingabe = Ziffern;
}

void Calculator::Decimal_Click() {
    if (LetzteEingabe == Negativ)
        Readout.setText(QStringLiteral("-0") + komma());
    else if (LetzteEingabe != Ziffern)
        Readout.setText(QStringLiteral("0") + komma());
    KommaGesetzt = true;
    LetzteEingabe = Ziffern;
}

void Calculator::Operator_Click(int index) {
    const QString c = Operator[index].caption();
    const QString minus = QStringLiteral("-");
    RechnerAnzeigeMerker = Readout.text();
    if (LetzteEingabe == Ziffern) ++Operandenzahl;
    if (Operandenzahl == 0) {
        // A minus sign first starts a negative number.
        if (c == minus && LetzteEingabe != Negativ) {
            Readout.setText(minus + Readout.text());
            LetzteEingabe = Negativ;
        }
    } else if (Operandenzahl == 1) {
        ErsterWert = Readout.text();
        // A minus right after an operator starts a negative second number.
        if (c == minus && LetzteEingabe != Ziffern && Rechenzeichen != QStringLiteral("=")) {
            Readout.setText(minus);
            LetzteEingabe = Negativ;
        }
    } else if (Operandenzahl == 2) {
        ausrechnen();
    }
    if (LetzteEingabe != Negativ) {
        LetzteEingabe = Operation;
        Rechenzeichen = c;
    }
}

// A division by zero, or a result beyond the range of the numbers, keeps the
// first operand and says so.
void Calculator::ausrechnen() {
    ZweiterWert = RechnerAnzeigeMerker;
    const double e = zahlWert(ErsterWert);
    const double z = zahlWert(ZweiterWert);
    std::optional<double> ergebnis;
    if (Rechenzeichen == QStringLiteral("+"))
        ergebnis = e + z;
    else if (Rechenzeichen == QStringLiteral("-"))
        ergebnis = e - z;
    else if (Rechenzeichen == QStringLiteral("X") || Rechenzeichen == QStringLiteral("%"))
        ergebnis = e * z;
    else if (Rechenzeichen == QStringLiteral("="))
        ergebnis = z;
    else if (Rechenzeichen == QStringLiteral("/")) {
        if (z == 0)
            rechnerMeldung(QStringLiteral("Division durch Null ist nicht möglich"));
        else
            ergebnis = e / z;
    }
    if (ergebnis && !std::isfinite(*ergebnis)) {
        rechnerMeldung(QStringLiteral("Das Ergebnis ist zu groß für den Rechner"));
        ergebnis.reset();
    }
    if (ergebnis) ErsterWert = *ergebnis;
    Readout.setText(alsText(ErsterWert));
    Operandenzahl = 1;
}

void Calculator::Percent_Click() {
    Readout.setText(zahlText(zahlWert(Readout.text()) / 100));
    LetzteEingabe = Operation;
    Rechenzeichen = QStringLiteral("%");
    KommaGesetzt = true;
    ++Operandenzahl;
}

void Calculator::Cancel_Click() {
    Readout.setText(QStringLiteral("0") + komma());
    ErsterWert = 0.0;
    ZweiterWert = QStringLiteral("0");
    auto& w = rahmenwerte();
    w.RechnerTop = top();
    w.RechnerLeft = left();
    laden();
}

void Calculator::CancelEntry_Click() {
    Readout.setText(QStringLiteral("0") + komma());
    KommaGesetzt = false;
    LetzteEingabe = Eintrag;
}

void Calculator::Command1_Click(int) {
    unload();
}

void Calculator::mnuKopieren_Click() {
    clearClipboard();
    setClipboardText(Readout.text());
}

void CalculatorZeigen() {
    const auto& w = rahmenwerte();
    const bool gemerkt = w.RechnerTop != NichtPlatziert || w.RechnerLeft != NichtPlatziert;
    Calculator& rechner = platform::form<Calculator>();
    rechner.showForm();
    // Shown, its size is final: a remembered place stays wholly on the screen.
    if (gemerkt) rechner.moveOnScreen(rechner.left(), rechner.top());
}

QPixmap Rechnerknopfbild() {
    QPixmap bild(22, 26);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(60, 60, 60));
    p.setBrush(QColor(200, 200, 200));
    p.drawRoundedRect(QRectF(1.5, 1.5, 19, 23), 2, 2);
    p.setBrush(QColor(190, 215, 190));
    p.drawRect(QRectF(4.5, 4.5, 13, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 70, 70));
    for (int zeile = 0; zeile < 3; ++zeile)
        for (int spalte = 0; spalte < 3; ++spalte)
            p.drawRect(QRectF(5 + spalte * 4.5, 12 + zeile * 3.8, 3, 2.6));
    return bild;
}

} // namespace analysis
