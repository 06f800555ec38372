/*
 * Runs two what-if calculations on the shared net-pay inputs and shows each in the comparison
 * window: a net waiver projected up to the contribution it pays for, and one 1992 gross followed
 * through the statistics years. Both check the current inputs and ask for an amount first, then
 * overwrite the shared input state, recalculate through `LohnSteuerung` and collect the results in
 * `vergleichswerte()`. `Eingabenstand` holds the inputs meanwhile, so it must be constructed
 * before the calculations and restored before the window opens. `Serienlauf` is 1 while such a run
 * is under way and goes back to 0 on the ways out that follow.
 */
#include "comparisons/Hochrechnung.h"

#include "engine/Lohnwerte.h"
#include "netpay_window/LohnSteuerung.h"
#include "netpay_window/Lohnstart.h"
#include "netpay_window/Vergleichsergebnisse.h"
#include "netpay_window/Vergleichsfenster.h"
#include "netpay_window/Vergleichslauf.h"
#include "platform/Dialoge.h"
#include "platform/EventLoop.h"
#include "platform/MousePointer.h"
#include "platform/Numbers.h"
#include "platform/Windows.h"
#include "rules/BAVGrenzen.h"
#include "rules/Beitraege.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrescodes.h"
#include "rules/Kindergeld.h"
#include "rules/Statistikwerte.h"

#include <cmath>
#include <optional>

namespace comparisons {

using namespace platform;
using namespace netpay_window;

namespace {

const QString Abbruch = QStringLiteral("Abbruch");

void keineSinnvolleBerechnung() {
    MsgBox(QStringLiteral("Keine sinnvolle Berechnung möglich!"), vbCritical, Abbruch);
}

// The contribution into an U-Kasse that lowers the net pay by `verzicht`:
// raised by the whole net excess until the net lies within 0.01 of the net
// before less the waiver; at most 101 recalculations.
double beitragSuchen(double verzicht) {
    // Each round adds the remaining gap between net and target to the contribution. With a waiver
    // of 100 the first round tries 100; if the net falls by only 50, it still lies 50 above the
    // target and the next round tries 150. A net below the target makes the gap negative and
    // lowers the contribution again.
    auto& e = engine::lohneingaben();
    const auto& r = engine::lohnergebnisse();
    LohnSteuerung s = lohnSteuerung();
    HourglassScope sanduhr;
    Suchsperre sperre(s.fenster());
    double c = verzicht;
    e.SteuerfreiBAV = platform::CCur(c);
    e.NettoBeAbzuege[1] = CCur(-c);
    e.BAVWeg = 1;
    // Taken before the first recalculation, because `r` refers to the live results and `NettoWert`
    // changes with every round.
    const double ziel = r.NettoWert - verzicht;
    for (int k = 0; k <= 100; ++k) {
        s.rechnen();
        if (std::abs(r.NettoWert - ziel) < 0.01) break;
        c += r.NettoWert - ziel;
        // The contribution and the net deduction must move together: the same amount goes in once
        // as the contribution and once, negated, as a deduction.
        e.SteuerfreiBAV = platform::CCur(c);
        e.NettoBeAbzuege[1] = CCur(-c);
        doEvents();
    }
    return c;
}

// The net waiver: nothing (and `abgebrochen`) when the question is cancelled,
// the waiver is 0 or comes near the gross; 0 for a negative one (the
// comparison then runs without a contribution).
std::optional<double> verzichtErfragen(bool& abgebrochen) {
    const auto& e = engine::lohneingaben();
    const QString u = Waehrungswort();
    const QString frage =
        QStringLiteral("Geben Sie bitte den monatlichen Nettobetrag (Nettoverzicht) in ") + u +
        QStringLiteral(" ein, von dem aus die Einzahlung in eine U-Kasse (<4% BBG ident. Pensionskasse, "
                       "-fonds) hochgerechnet werden soll. Der Vergleich wird dann für den ermittelten "
                       "U-Kassenbeitrag dargestellt.\r\rEs gelten die momentanen Einstellungen!");
    const QString titel = QStringLiteral("Hochrechnung von Nettoverzicht auf erf. Beitrag in ") + u;
    for (;;) {
        const auto n = ZahlErfragen(
            frage, titel, Festformat(rules::grundwerte().Rechenjahr < rules::ersterEuroJahr ? 200 : 100));
        // An empty answer ends; so does a waiver of 0, which asks for no contribution.
        abgebrochen = !n || *n == 0;
        // The order of these tests matters: an empty answer must be ruled out before the number is
        // read, and a negative one returns 0.0 with `abgebrochen` still false, so the caller
        // carries on with V = 0.
        if (abgebrochen) return std::nullopt;
        if (*n < 0) return 0.0;
        // Compares whole units only: a waiver of 2999.50 against a gross of 2999.90 is refused,
        // while 2999.99 against 3000.00 passes.
        if (Int(*n) >= Int(e.Bruttowert)) {
            keineSinnvolleBerechnung();
            abgebrochen = true;
            return std::nullopt;
        }
        // A net target above the bars' range cannot be searched: ask again.
        if (Int(engine::lohnergebnisse().NettoWert - *n) > 30000) {
            MsgBox(QStringLiteral("Brutto-Einkommen liegt über ") + rules::BetragGanzFormat(30000.0) +
                       QStringLiteral("!"),
                   vbExclamation, QStringLiteral("Berechnung nicht möglich"));
            continue;
        }
        return n;
    }
}

} // namespace

void Hochrech_nackig() {
    auto& e = engine::lohneingaben();
    auto& v = vergleichswerte();
    // The chain stops at the first check that refuses, so the later ones are not asked. It stands
    // before this function's first write to the inputs.
    if (Dezember2015Ablehnen() || Klasse6Ablehnen(vbCritical) || OhneBruttoAblehnen() ||
        BruttoUeber30000Ablehnen(vbCritical) || EinmalzahlungAblehnen() || BAVEingetragenAblehnen() ||
        SVBruttoVorgabeAblehnen())
        return;
    e.BAVNurSteuerfrei = 1;
    e.PKPFNurSteuerfrei = 0;
    const Eingabenstand stand;
    // Kept as a copy, so that the later comparisons with V use the gross from before the search.
    const double brutto0 = e.Bruttowert;

    bool abgebrochen = false;
    const auto verzicht = verzichtErfragen(abgebrochen);
    // No restore is needed here, since the search has not yet written a contribution into the
    // inputs.
    if (abgebrochen) {
        e.Serienlauf = 0;
        return;
    }
    e.Serienlauf = 1;
    const double V = *verzicht > 0 ? beitragSuchen(*verzicht) : 0.0;
    e.NettoEinmalAktiv = 0;
    v.Vergleichsbetrag = V;
    // The contribution found can exceed the gross even though the waiver did not. The search has
    // left its last trial values in the inputs, so they are restored before leaving.
    if (brutto0 <= V) {
        MsgBox(QStringLiteral("Keine sinnvolle Berechnung möglich"));
        stand.zuruecksetzen();
        e.Serienlauf = 0;
        return;
    }

    // the case without a contribution, then every route for V
    stand.zuruecksetzen();
    // Set again after the restore, so that the following calculations run with these two values
    // whatever the restore brought back.
    e.Serienlauf = 1;
    e.NettoEinmalAktiv = 0;
    // Must be read before `WegeRechnen` starts calculating with V, as it is the net the routes are
    // compared with.
    v.AusgangsNettoText = lohnSteuerung().text(LohnFeld::NettoE);
    const std::int16_t y = rules::grundwerte().Rechenjahr;
    WegeRechnen(V, rules::BAVZusatzbetrag(y, e.ZusageNach2004 == 1, 0.0));

    // Stricter than the earlier test because it ignores fractions: a gross of 3000.80 and V =
    // 3000.20 pass there but are refused here.
    if (Int(V) >= Int(brutto0)) {
        keineSinnvolleBerechnung();
        stand.zuruecksetzen();
        e.Serienlauf = 0;
        return;
    }
    KVGrenzeHinweis(brutto0, V);
    ZehnProzentHinweis(V, brutto0, QStringLiteral("U-Kasse"), vbExclamation);
    stand.zuruecksetzen();
    e.NettoEinmalAktiv = 0;
    form<Vergleichsfenster>().anzeigen(Vergleichsansicht::Wege);
    e.ProfilGeaendert = 0;
    e.Serienlauf = 0;
}

// --- statistics over the years ------------------------------------------------------

namespace {

// The 1992 gross in euro, at most the 12 000 the title names.
std::optional<double> brutto1992Erfragen() {
    const QString u = rules::grundwerte().EuroAlsText != 0 ? QStringLiteral("EUR") : QStringLiteral("€");
    for (;;) {
        const auto b = ZahlErfragen(
            QStringLiteral("Geben Sie das monatliche Bruttoentgelt für 1992 in ") + u +
                QStringLiteral(" ein, für das Sie die statistische Analyse durchführen möchten.\r\rEs gelten "
                               "die momentanen Einstellungen!"),
            QStringLiteral("Bruttoentgelt in ") + u + QStringLiteral(" (max. 12.000)"), Festformat(1000));
        if (!b || *b < 0) return std::nullopt;
        // An amount above 12 000 gets no message; the question simply appears again. Zero is
        // accepted, a negative amount counts as cancelling.
        if (*b <= 12000) return b;
    }
}

// A year's column in euro, as the window's euro display shows a DM year.
void spalteInEuro(std::size_t i) {
    // Converts the texts in place, so it may run only once per year and only after that year's
    // column has been filled.
    auto& e = vergleichswerte().Vergleichsergebnisse;
    for (auto* spalte : {&e.Brutto, &e.Steuern, &e.SoliBei, &e.KirchSteuer, &e.PauschAnz, &e.KrankBei,
                         &e.RentBei, &e.ArbeitslosBei, &e.PflegeBei, &e.NettoE, &e.NettoP})
        spalte->at(i) = rules::DMinEuroFormat(spalte->at(i));
}

// The gross of year 1992 + i from the 1992 gross in euro; DM before 2002.
double jahresbrutto(double b, int i, bool mitErhoehung) {
    const double kurs = double(rules::grundwerte().Eurokurs);
    const double index = double(rules::HistorieLohnindex(i));
    // Indices 0 to 9 are 1992 to 2001. The wage index counts in hundredths: 1000 euro at 1.95583
    // DM and an index of 110 give 2151.41 DM. From 2002 the product is cut to whole cents: 1000.55
    // at 110 gives 110060.5, hence 1100.60.
    if (i <= 9) return mitErhoehung ? b * index * kurs / 100 : b * kurs;
    return mitErhoehung ? Int(b * index) / 100 : b;
}

// One year: its values, its column, its child benefit. False when the gross
// leaves the range of the window's gross.
bool jahrRechnen(int i, double b, bool mitErhoehung) {
    LohnSteuerung s = lohnSteuerung();
    auto& e = vergleichswerte().Vergleichsergebnisse;
    doEvents();
    const double g = jahresbrutto(b, i, mitErhoehung);
    // The limit applies to the year's own currency. The highest entry, 12 000 euro, is about 23
    // 470 DM, so a DM year exceeds it only with increases and an index above roughly 127.8.
    if (g > 30000) {
        MsgBox(QStringLiteral("Ein Brutto-Einkommen liegt über ") + rules::BetragGanzFormat(30000.0) +
                   QStringLiteral("!"),
               vbExclamation, QStringLiteral("Berechnung nicht möglich"));
        return false;
    }
    s.jahrSetzen(rules::StatistikErstesJahr + i);
    // Written after the year is set, so that the year change cannot replace this historical rate,
    // and before the calculation that uses it.
    rules::beitragswerte().KVSatz = rules::HistorieKVSatz(i, rules::grundwerte().Rechenmonat);
    s.bruttoSetzen(CCur(g), Bruttolauf::Erster);
    s.rechnen();
    const auto k = std::size_t(i);
    Datensammlung2(i);
    double kindergeld =
        rules::KindergeldBetrag(engine::lohneingaben().Kinderzahl, -1, std::int16_t(rules::jahr1992 + i));
    // The child benefit is still a number here and not among the column texts, so it needs its own
    // conversion from DM.
    if (i <= 9) {
        spalteInEuro(k);
        kindergeld /= double(rules::grundwerte().Eurokurs);
    }
    e.Kindergeld.at(k) = formatStandard(kindergeld) + QStringLiteral("  €");
    return true;
}

} // namespace

void Historiensicht() {
    auto& e = engine::lohneingaben();
    if (e.Bruttowert > 30000) {
        MsgBox(QStringLiteral("Brutto-Einkommen liegt über ") + rules::BetragGanzFormat(30000.0) +
                   QStringLiteral("!"),
               vbCritical, QStringLiteral("Berechnung nicht möglich"));
        return;
    }
    if (EinmalzahlungAblehnen()) {
        e.Serienlauf = 0;
        return;
    }
    const auto b = brutto1992Erfragen();
    if (!b) {
        e.Serienlauf = 0;
        return;
    }

    LohnSteuerung s = lohnSteuerung();
    auto& start = lohnstartwerte();
    // Holds the year and the inputs from before the loop; `WechselAnpassen` is saved separately
    // and put back by hand.
    const Eingabenstand stand;
    const std::int16_t wechsel = start.WechselAnpassen;
    start.WechselAnpassen = -1;
    e.Serienlauf = 1;
    doEvents();
    s.jahrSetzen(2008);
    const bool mitErhoehung =
        MsgBox(QStringLiteral("Sollen mittlere tarifliche Entgelterhöhungen berücksichtigt werden?"),
               vbYesNo | vbQuestion | vbDefaultButton2, QStringLiteral("Darstellung")) == vbYes;
    bool vollstaendig = true;
    {
        // The inner block ends this lock before the inputs are restored and the result window
        // opens.
        Suchsperre sperre(s.fenster());
        for (int i = 0; i < rules::StatistikJahre && vollstaendig; ++i)
            vollstaendig = jahrRechnen(i, *b, mitErhoehung);
    }

    start.WechselAnpassen = wechsel;
    // `stand.jahr()` counts from 1900, so 108 means 2008. The year goes back first, so that the
    // restored inputs have the last word over anything the year change sets.
    s.jahrSetzen(1900 + stand.jahr());
    stand.zuruecksetzen();
    e.ProfilGeaendert = 0;
    e.Serienlauf = 1;
    doEvents();
    // A run broken off by a gross out of range has restored everything too, but shows no partial
    // statistics.
    if (vollstaendig) {
        auto& f = form<Vergleichsfenster>();
        if (mitErhoehung)
            f.setCaption(QStringLiteral("Statistik 1992 bis 2007 (mittlere tarifliche Entgelterhöhungen "
                                        "berücksichtigt)"));
        f.anzeigen(Vergleichsansicht::Statistik);
    }
    e.Serienlauf = 0;
}

} // namespace comparisons
