// The result columns of the scenarios: amounts of the run, the deductions as
// the net-pay window shows them, and the net amounts derived from them.
#include "analysis/Analysewerte.h"
#include "engine/Lohnwerte.h"
#include "netpay_window/LohnSteuerung.h"
#include "platform/Numbers.h"
#include "rules/Betragstexte.h"
#include "scenarios/Szenarioergebnisse.h"
#include "scenarios/Szenariolauf.h"

namespace scenarios {

using netpay_window::LohnFeld;
using platform::CCur;
using platform::Currency;

namespace {

QString F(Currency x) {
    return rules::BetragFormat(x);
}

// The deductions, rows `ab` to `ab` + 7, as the window's panels show them.
template <class Spalte> void abzuegeUebernehmen(const netpay_window::LohnSteuerung& lohn, Spalte& s, int ab) {
    // The order of this list fixes the rows. Starting at 5 the deductions fill rows 5 to 12,
    // starting at 9 they fill rows 9 to 16, and the callers place their net rows directly behind.
    const LohnFeld felder[] = {LohnFeld::Steuern,       LohnFeld::PauschAnz, LohnFeld::SoliBei,
                               LohnFeld::KirchSteuer,   LohnFeld::KrankBei,  LohnFeld::RentBei,
                               LohnFeld::ArbeitslosBei, LohnFeld::PflegeBei};
    for (int k = 0; k < 8; ++k)
        s[std::size_t(ab + k)] = lohn.text(felder[k]);
}

// Points into the shared results, so writing through it changes them directly. An unknown scenario
// number gives null, and WerteNehmen then returns without storing anything.
Textspalte* spalte(Szenarioergebnisse& r, std::int16_t i) {
    switch (i) {
    case 0:
        return &r.TexteBisher;
    case 1:
        return &r.TexteVWLAG;
    case 2:
        return &r.TexteVWLKomplett;
    case 3:
        return &r.TexteNeu;
    case 4:
        return &r.TexteOhneVWL;
    default:
        return nullptr;
    }
}

} // namespace

// Reads the amounts currently held by the payroll input and the net-pay window, so it has to run
// after the calculation of scenario i and before the next one replaces them.
void WerteNehmen(std::int16_t i) {
    auto& r = szenarioergebnisse();
    Textspalte* s = spalte(r, i);
    if (!s) return;
    const auto& f = analysis::falleingaben();
    const auto& m = analysis::modulwerte();
    const auto& e = engine::lohneingaben();
    const auto lohn = netpay_window::lohnSteuerung();

    const Currency N = lohn.netto();
    const Currency V = e.VLUeberweisung;
    // An old § 40b direct insurance is not taken off the net here.
    const Currency A = f.AltBAVArt != 0 ? f.AltBAVBetrag : Currency{};
    const Currency stf = e.SteuerfreiBetrag;
    const Currency gv = e.GeldvorteilWert;
    const Currency vlag = e.VLArbeitgeberanteil;

    // 1: the net amount of the scenario
    switch (i) {
    case 0:
        r.NettoVorher = N;
        break;
    case 1:
        r.NettoRunde = N;
        break;
    case 2:
        r.NettoRundeNeu = N;
        break;
    case 3:
        r.NettoNachher = N;
        break;
    default:
        // The VWL transfer is added back, since this scenario is to show the net amount as if
        // nothing were transferred.
        r.NettoOhneVWL = N + V;
        break;
    }

    auto& z = *s;
    // The column without VWL has its own layout of 16 rows and no rows for a pension payment. Its
    // transfer is shown as zero, which is why rows 13 and 15 carry the same amount.
    if (i == 4) {
        z[0] = F(f.FallBrutto);
        z[1] = F(Currency{});
        z[2] = F(f.FallBrutto + f.AltBAVZuschuss);
        z[3] = F(f.FallBrutto + f.AltBAVZuschuss - stf + gv);
        z[4] = F(e.SVBruttoAbweichend);
        abzuegeUebernehmen(lohn, z, 5);
        z[13] = F(r.NettoOhneVWL - A);
        z[14] = F(Currency{});
        z[15] = F(r.NettoOhneVWL - A);
        return;
    }

    // 2: the BAV payment of the scenario and its make-up
    Currency zahlung{}, ausVWLAN{}, ausVerzicht{}, zuschuss{}, ausVWLAG{};
    Currency bruttoZusatz = vlag + f.AltBAVZuschuss;
    Currency steuerBrutto = f.FallBrutto + m.VWLAGZuschuss + f.AltBAVZuschuss - stf + gv;
    // From scenario 1 on, the former employer share of the VWL counts as part of the pension
    // payment and raises both gross amounts.
    if (i >= 1) {
        ausVWLAG = r.BAVausVWLAG;
        bruttoZusatz += r.BAVausVWLAG;
        steuerBrutto = f.FallBrutto + r.BAVausVWLAG + vlag + f.AltBAVZuschuss - stf + gv;
    }
    if (i == 1) {
        zahlung = r.BAVnachVWLAG;
        ausVWLAN = r.BAVnachVWLAG - r.BAVausVWLAG;
    } else if (i == 2) {
        zahlung = r.BAVnachVWLKomplett;
        ausVWLAN = r.BAVnachVWLKomplett - r.BAVausVWLAG;
    } else if (i == 3) {
        // The four parts add up to the whole contribution. With BAVausVWLAG 13, BAVnachVWLKomplett
        // 60, BAVGesamtbeitrag 180 and a subsidy of 20 they are 13, 34, 113 and 20, together 180.
        zahlung = r.BAVGesamtbeitrag;
        ausVWLAN = r.BAVnachVWLKomplett - r.BAVausVWLAG * 2;
        ausVerzicht = r.BAVGesamtbeitrag + r.BAVausVWLAG - r.BAVnachVWLKomplett - r.AGZuschussBetrag;
        zuschuss = r.AGZuschussBetrag;
        bruttoZusatz += r.AGZuschussBetrag;
        steuerBrutto += r.AGZuschussBetrag;
    }
    z[0] = F(f.FallBrutto);
    z[1] = F(vlag);
    z[2] = F(ausVWLAG);
    z[3] = F(ausVWLAN);
    z[4] = F(ausVerzicht);
    z[5] = F(zuschuss);
    z[6] = F(f.FallBrutto + bruttoZusatz);
    z[7] = F(steuerBrutto);
    z[8] = F(e.SVBruttoAbweichend);
    abzuegeUebernehmen(lohn, z, 9);
    // N is treated as already reduced by the transfer V. With N 1500, V 40, no older contract and
    // a payment of 100, row 17 shows 1440, row 18 shows 40 and row 19 the remaining 1400.
    z[17] = F(N + V - A - zahlung);
    z[18] = F(V);
    z[19] = F(N - A - zahlung);
}

} // namespace scenarios
