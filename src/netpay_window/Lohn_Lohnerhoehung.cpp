// Pay rises and the life-working-time account (LAZ) comparisons of the menu
// "&Berechnungen": each fills the second comparison window column by column.
#include "engine/Lohnwerte.h"
#include "netpay_window/Lohn.h"
#include "netpay_window/LohnSteuerung.h"
#include "netpay_window/Vergleichsergebnisse.h"
#include "netpay_window/Vergleichsfenster.h"
#include "netpay_window/Vergleichslauf.h"
#include "platform/Dialoge.h"
#include "platform/EventLoop.h"
#include "platform/MousePointer.h"
#include "platform/Numbers.h"
#include "platform/Windows.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrescodes.h"

#include <cmath>

namespace netpay_window {

using platform::MsgBox;

namespace {

// Closing sentence of the three amount questions below; the two leading line breaks set it apart
// from the question itself.
const QString momentaneEinstellungen = QStringLiteral("\r\rEs gelten die momentanen Einstellungen!");

// Only shows the refusal. The callers end their command with `return keineSinnvolleBerechnung();`,
// which is valid because both sides return void.
void keineSinnvolleBerechnung() {
    MsgBox(QStringLiteral("Keine sinnvolle Berechnung möglich!"), platform::vbCritical,
           QStringLiteral("Abbruch"));
}

} // namespace

// Column 0 holds the unchanged gross, columns 1 to 3 the gross raised by one, two and three times
// the step. With a gross of 3000 and a step of 200 these are 3200, 3400 and 3600.
void Lohn::mnuerhoh_Click() {
    auto& e = engine::lohneingaben();
    auto& v = vergleichswerte();
    if (Dezember2015Ablehnen()) return;
    v.Vergleichsmodus = VergleichsmodusLohnerhoehung;
    if (OhneBruttoAblehnen() || EinmalzahlungAblehnen()) return;
    const auto stufe = ZahlErfragen(QStringLiteral("Geben Sie bitte die Stufen in ") + Waehrungswort() +
                                        QStringLiteral(" ein, um die das Monatsbrutto dreimal erhöht wird.") +
                                        momentaneEinstellungen,
                                    QStringLiteral("Lohnerhöhungen"), Festformat(200));
    // An empty result means no usable answer; a step of 0 passes and gives four equal gross
    // amounts. From here on each way out of the command sets Serienlauf back to 0.
    if (!stufe || *stufe < 0) {
        e.Serienlauf = 0;
        return;
    }
    v.Vergleichsbetrag = *stufe;
    const Eingabenstand stand;
    // All rises are added to this starting value, so they do not build on one another even though
    // the loop sets a new gross in every pass.
    const double brutto0 = e.Bruttowert;
    e.Serienlauf = 1;
    LohnSteuerung s = lohnSteuerung();
    s.rechnen();
    VergleichsspalteFuellen(0);
    // The highest gross of the series decides for the whole series. With a step of 200, a gross of
    // 29400 still passes, because 29400 + 600 is exactly 30000 and only a larger sum is refused.
    if (brutto0 + 3 * *stufe > 30000) {
        MsgBox(QStringLiteral("Überschreitung des Maximalwertes von ") + rules::BetragGanzFormat(30000.0) +
                   QStringLiteral("!"),
               platform::vbExclamation, QStringLiteral("Abbruch"));
        e.Serienlauf = 0;
        return;
    }
    for (int k = 1; k <= 3; ++k) {
        s.bruttoSetzen(platform::CCur(brutto0 + k * *stufe), Bruttolauf::Weiterer);
        s.rechnen();
        VergleichsspalteFuellen(k);
    }
    stand.zuruecksetzen();
    platform::form<Vergleichsfenster>().Grenzung.setVisible(false);
    platform::form<Vergleichsfenster>().anzeigen(Vergleichsansicht::Lohnerhoehung);
    e.ProfilGeaendert = 0;
    e.Serienlauf = 0;
}

// The entry checks of the LAZ amount comparison after the December check.
bool Lohn::lazEingabenAbgelehnt() {
    Klasse6Ablehnen(platform::vbExclamation); // a notice only: the account works in class 6
    // Set before the checks run. The chain below stops at the first check that refuses, so the
    // remaining ones are then not called.
    vergleichswerte().Vergleichsmodus = VergleichsmodusLAZ;
    return OhneBruttoAblehnen() || EinmalzahlungAblehnen() || BAVEingetragenAblehnen() ||
           SVBruttoVorgabeAblehnen();
}

// The direct insurance column of both LAZ comparisons, with the year's flat
// rate and limit.
void Lohn::lazDv40bSpalte(double v) {
    // Calculation first, column second: VergleichsspalteFuellen is given only the column number,
    // so the figures must already be in the shared results.
    Dv40bRechnen(v);
    VergleichsspalteFuellen(1);
}

// Puts one monthly amount through four calculations: the reference in column 0, direct insurance
// in column 1, then AusDemNettoRechnen with 2 in column 2 and with 1 in column 3. The last
// argument and the column number therefore do not match for column 3.
void Lohn::mnuLebensAZ_Click() {
    auto& e = engine::lohneingaben();
    auto& v = vergleichswerte();
    if (Dezember2015Ablehnen() || lazEingabenAbgelehnt()) return;
    e.PKPFNurSteuerfrei = 0;
    e.BAVNurSteuerfrei = 1;
    const QString wort = Waehrungswort();
    const auto betrag = ZahlErfragen(
        QStringLiteral("Geben Sie bitte den monatlichen Betrag in ") + wort +
            QStringLiteral(" ein, für den Sie die Varianten gegenübergestellt haben möchten.") +
            momentaneEinstellungen,
        QStringLiteral("Einzahlung auf das Lebensarbeitszeit-Konto in ") + wort, Festformat(200));
    if (!betrag || *betrag < 0) return;
    v.Vergleichsbetrag = *betrag;
    // Equal Int values still pass here, whereas mnuLAZnetto_Click refuses them as well.
    if (platform::Int(e.Bruttowert) < platform::Int(*betrag)) return keineSinnvolleBerechnung();
    KVGrenzeHinweis(e.Bruttowert, *betrag);

    const Eingabenstand stand;
    v.AusgangsNettoText = NettoE.caption();
    // Both tax-free amounts start from zero, so that values entered earlier do not flow into the
    // reference column.
    e.SteuerfreiBAV = {};
    e.SteuerfreiDV = {};
    NettoReferenzRechnen(*betrag);
    VergleichsspalteFuellen(0);
    lazDv40bSpalte(*betrag);
    AusDemNettoRechnen(*betrag, 2);
    VergleichsspalteFuellen(2);
    AusDemNettoRechnen(*betrag, 1);
    VergleichsspalteFuellen(3);
    stand.zuruecksetzen();
    platform::form<Vergleichsfenster>().anzeigen(Vergleichsansicht::LAZ);
    e.ProfilGeaendert = 0;
}

// Works backwards from a total that includes the employer's cost. A search finds the employee's
// contribution, column 2 is calculated from that, and the other three columns use contribution
// plus cost.
void Lohn::mnuLAZnetto_Click() {
    auto& e = engine::lohneingaben();
    const auto& r = engine::lohnergebnisse();
    auto& v = vergleichswerte();
    if (Dezember2015Ablehnen()) return;
    Klasse6Ablehnen(platform::vbCritical); // shown, and the command goes on
    if (BAVEingetragenAblehnen() || SVBruttoVorgabeAblehnen()) return;
    const QString abbruch = QStringLiteral("Abbruch");
    if (e.Einmalzahlung > platform::Currency{}) {
        MsgBox(QStringLiteral("Bitte für die Hochrechnung die Einmalzahlung auf Null setzen!"),
               platform::vbCritical, abbruch);
        return;
    }
    if (r.NettoWert == 0) {
        MsgBox(
            QStringLiteral("Sie müssen ein Bruttoeinkommen angeben,\rauf dessen Basis Sie die Hochrechnung "
                           "durchführen möchten!"),
            platform::vbCritical, abbruch);
        return;
    }
    if (BruttoUeber30000Ablehnen(platform::vbExclamation)) return;
    e.PKPFNurSteuerfrei = 0;
    e.BAVNurSteuerfrei = 1;
    v.Vergleichsmodus = VergleichsmodusLAZ;
    const Eingabenstand stand;

    const QString wort = Waehrungswort();
    const auto gesamt = ZahlErfragen(
        QStringLiteral("Geben Sie bitte den Gesamtbetrag in ") + wort +
            QStringLiteral(" ein, der für die Einzahlung in das LAZ-Konto berücksichtigt werden soll (incl. "
                           "AG-Leistungen!). Der Vergleich wird dann für den ermittelten AN-Einzahlbeitrag "
                           "dargestellt.") +
            momentaneEinstellungen,
        QStringLiteral("Vergleich für effektiven Zahlbetrag in LAZ-Konto in ") + wort,
        Festformat(rules::grundwerte().Rechenjahr < rules::ersterEuroJahr ? 200 : 100));
    // No total, nothing to compare: a total of 0 ends like an empty answer.
    if (!gesamt || *gesamt <= 0) return;
    const double total = *gesamt;
    if (platform::Int(e.Bruttowert) <= platform::Int(total)) return keineSinnvolleBerechnung();

    // The employee's part: the total less the employer's LAZ cost it brings.
    double beitrag = total - r.LAZKosten;
    // The starting guess uses the LAZKosten of the last calculation; `r` is a reference, so later
    // reads of it see the results of each new calculation.
    v.Vergleichsbetrag = beitrag;
    e.SteuerfreiBAV = platform::CCur(beitrag);
    e.NettoBeAbzuege[1] = platform::CCur(-beitrag);
    e.BAVWeg = 2;
    {
        // The braces limit the hourglass and the lock to the search; both end before the columns
        // are calculated.
        platform::HourglassScope sanduhr;
        Suchsperre sperre(*this);
        LohnSteuerung s = lohnSteuerung();
        double summe = 0;
        // Looks for the contribution that gives the total once its own employer cost is added. If
        // the cost were a fifth of the contribution, a total of 120 and a start of 120 would lead
        // to 96, 100.80, 99.84 and on towards 100. The search ends when less than 0.01 is left
        // over, or after 101 passes with the last value reached.
        for (int zaehler = 0; zaehler <= 100; ++zaehler) {
            s.rechnen();
            platform::doEvents();
            const double d = total - (beitrag + r.LAZKosten);
            if (std::abs(d) < 0.01) break;
            summe += d;
            // From the second pass on, total + summe equals the total less the cost just
            // calculated, so each pass corrects the contribution by the newest cost.
            beitrag = total + summe;
            v.Vergleichsbetrag = beitrag;
            // The tax-free part follows the contribution, so the employer's
            // cost found here is the one the LAZ column computes.
            e.SteuerfreiBAV = platform::CCur(beitrag);
            e.NettoBeAbzuege[1] = platform::CCur(-beitrag);
            platform::doEvents();
        }
    }
    // Puts the inputs back to their state before the search, which had changed the tax-free amount
    // and the deduction. The same snapshot is used again after the columns.
    stand.zuruecksetzen();
    e.NettoEinmalAktiv = 0;
    v.AusgangsNettoText = NettoE.caption();

    // Column 2 comes first because the next sum needs the LAZKosten of exactly this calculation.
    AusDemNettoRechnen(beitrag, 2);
    VergleichsspalteFuellen(2);
    v.Vergleichsbetrag = beitrag + r.LAZKosten;
    // Contribution plus cost, in the example 100 + 20 = 120: the columns without the LAZ cost are
    // compared on the full outlay.
    const double einzahlung = v.Vergleichsbetrag;
    e.SteuerfreiBAV = {};
    e.SteuerfreiDV = {};
    NettoReferenzRechnen(einzahlung);
    VergleichsspalteFuellen(0);
    lazDv40bSpalte(einzahlung);
    AusDemNettoRechnen(einzahlung, 1);
    VergleichsspalteFuellen(3);
    // The gross comes from the snapshot, so the notice refers to the user's own input and not to a
    // value left by a column calculation.
    KVGrenzeHinweis(stand.eingaben().Bruttowert, einzahlung);
    stand.zuruecksetzen();
    platform::form<Vergleichsfenster>().anzeigen(Vergleichsansicht::LAZ);
    e.ProfilGeaendert = 0;
}

} // namespace netpay_window
