/*
 * Shows step by step how a lower pension-liable pay leads to the pension gap. The constructor lays
 * out fixed rows at equal distances; laden then fills in the figures, which come from the benefit
 * comparison record, the compensation window, its result record and the pension rules. The window
 * changes none of these. It only derives the yearly difference and the yearly points for display.
 * RentLueckeZeigen fills the window before showing it modally.
 */
#include "compensation/RentLuecke.h"

#include "analysis/Rahmenfenster.h"
#include "analysis/Verdienst.h"
#include "compensation/Ausgleich.h"
#include "compensation/AusgleichRechnen.h"
#include "compensation/LeistungsVergleich.h"
#include "platform/EventLoop.h"
#include "platform/Numbers.h"
#include "platform/Zoom.h"
#include "rules/Betragstexte.h"
#include "rules/Hilfsroutinen.h"
#include "rules/Rechenjahr.h"
#include "rules/Rentenregeln.h"

namespace compensation {

using namespace platform;

namespace {
constexpr int Breite = 6420;
// The explanation gets room for a line more than it needs here: a display
// whose fonts come out a little wider wraps it into one more line, which
// the enlarged window would otherwise cut off.
constexpr int Mehrzeile = 225;
// The extra 225 also goes into the height of Label5 and the top of the button, so all three have
// to change together.
constexpr int Hoehe = 5730 + Mehrzeile;
constexpr int Wertspalte = 4800;
constexpr int Zeilenabstand = 270;
} // namespace

RentLuecke::RentLuecke(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Rentenlücke"));
    setBorderStyle(3);
    Label1.move(120, 120, 6060, 300);
    Label1.setFontBold(true);
    Label3.move(3360, 450, 1300, 255);
    Label4.move(Wertspalte, 450, 1300, 255);
    for (Label* l : {&Label3, &Label4})
        l->setAlignment(AlignRight);
    const QStringList zeilen = {
        QStringLiteral("RV-pflichtiges Monatseinkommen"),
        QStringLiteral("Differenz (Jahr)"),
        QStringLiteral("Rentenpunkte (Jahr)"),
        QString(),
        QStringLiteral("Jahre"),
        QStringLiteral("Durchschnittsentgelt (2026): 51.944 €"),
        QStringLiteral("Wert eines Rentenpunktes"),
        QStringLiteral("Rentenfaktor"),
        QStringLiteral("(Werte tlw. vorläufig für 2025, Werte eines RP ab 1.7.2025)")};
    // Row 8 starts at 720 + 8 * 270 = 2880 and ends at 3135, just above Label6 at 3180; a further
    // row would need everything below moved. The empty caption of row 3 is filled in laden, as it
    // names the retirement age.
    for (int i = 0; i < zeilen.size(); ++i) {
        const int top = 720 + i * Zeilenabstand;
        Label2.add(i, Parent(this), zeilen[i]).move(120, top, 3180, 255);
    }
    // Row 3 continues after its figure; row 4 is that row's unit.
    Label2[4].move(5460, 720 + 3 * Zeilenabstand, 720, 255);
    for (int i : {5, 8})
        Label2[i].setWidth(6060);
    // Puts a figure on the height of a caption row: row 6 lies at 720 + 6 * 270 = 2340.
    auto wert = [](Label& l, int left, int zeile, int breite = 1300) {
        l.move(left, 720 + zeile * Zeilenabstand, breite, 255);
        l.setAlignment(AlignRight);
    };
    wert(Vorreihe, 3360, 0);
    wert(Nachreihe, Wertspalte, 0);
    wert(ReDiff, Wertspalte, 1);
    wert(RePu, Wertspalte, 2);
    // Only 600 wide, so the figure ends at 5400 and leaves room for its unit "Jahre" at 5460.
    wert(WartJahre, Wertspalte, 3, 600);
    wert(ReWe, Wertspalte, 6);
    wert(ReFak, Wertspalte, 7);
    Label6.move(120, 3180, 6060, 255);
    Label6.setFontBold(true);
    Line1.setPoints(120, 3465, 6180, 3465);
    // The text ends at 3510 + 1395 + 225 = 5130, 45 above the button at 5175.
    Label5.move(120, 3510, 6060, 1395 + Mehrzeile);
    Label5.setWordWrap(true);
    Label5.setCaption(QStringLiteral(
        "Für SV-freie Bezüge werden keine Zahlungen in die gesetzliche Rentenversicherung "
        "geleistet. Dadurch entfallen pro Jahr einige Bruchteile von sogenannten Rentenpunkten, "
        "was die zu erwartende Höhe der gesetzlichen Rente mindert. Diese \"Rentenlücke\" kann "
        "durch eine betriebliche Altersversorgung (BAV) mehr als ausgeglichen werden. Hier wird "
        "angenommen, dass in zukünftigen  Jahren bis zum Renteneintritt die gleiche Minderung "
        "wie im Berechnungsjahr eintritt."));
    Command1.move((6300 - 1500) / 2, 4950 + Mehrzeile, 1500, 375);
    Command1.onClick = [this] { Command1_Click(); };
    Command1.setCancel(true); // Escape closes it, as its neighbour NettoRent
    onActivate = [this] { Form_Activate(); };
    move(left(), top(), Breite, Hoehe);
}

RentLuecke::~RentLuecke() = default;

// The pay figures are those of the last run of LeistungsVergleichBerechnen, so that must have run
// for the current case; before a first run the fields are zero.
void RentLuecke::laden(Ausgleich& a) {
    if (windows().isLoaded<analysis::Verdienst>()) setWindowIcon(form<analysis::Verdienst>().windowIcon());
    const auto& lv = leistungsvergleich();
    Vorreihe.setCaption(rules::BetragFormat(lv.SVEntgeltVorher));
    Nachreihe.setCaption(rules::BetragFormat(lv.SVEntgeltNachher));
    // After less before, so a drop comes out negative, and times 12 for the year: 5000 before and
    // 4800 after give -2400.
    const Currency differenz = (lv.SVEntgeltNachher - lv.SVEntgeltVorher) * std::int64_t(12);
    ReDiff.setCaption(rules::BetragFormat(differenz));
    WartJahre.setCaption(a.GesetzJahre.text());
    Label2[3].setCaption(QStringLiteral("Bis zur Rente mit ") +
                         QString::number(ausgleichsergebnis().RentenEintrittsalter) +
                         QStringLiteral(" noch"));
    // The points the gap of the compensation window is computed from,
    // negative as the difference.
    RePu.setCaption(
        formatFixed(double(RentenpunkteJahr(lv.SVEntgeltNachher - lv.SVEntgeltVorher)) / 100000, 5, false));
    // One code picks the point value and the region named beside it, so the two agree. Only 1
    // reads "ost"; any other value reads "west".
    const int rk = rules::jahreseingaben().Rechtskreis;
    ReWe.setCaption(rules::BetragFormat(double(rules::Rentenpunktwert(rk))));
    // The factor is a fixed text here and is not read from the rules.
    ReFak.setCaption(QStringLiteral("1"));
    const QString region = rk == 1 ? QStringLiteral(" (ost)") : QStringLiteral(" (west)");
    Label2[7].setCaption(QStringLiteral("Rentenfaktor") + region);
    Label2[6].setCaption(QStringLiteral("Wert eines Rentenpunktes") + region);
    move(left(), top(), Breite, Hoehe);
    // The plain size has just been set again, so enlarging starts from it; centring follows
    // because it depends on the enlarged size.
    analysis::dialogVergroessern(*this, ActiveResize1);
    doEvents();
    rules::FormUeberFormZentrieren(*this, a);
}

void RentLuecke::Form_Activate() {
    analysis::obenHalten(*this);
}

void RentLuecke::Command1_Click() {
    unload();
}

void RentLueckeZeigen(Ausgleich& ausgleich) {
    RentLuecke& w = form<RentLuecke>();
    w.laden(ausgleich);
    w.showModal();
}

} // namespace compensation
