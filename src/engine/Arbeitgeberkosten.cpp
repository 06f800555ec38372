/*
 * Works out what an employee costs the employer in a month: his insurance shares, the flat levies
 * of a mini job, the levies U1 to U3, accident insurance and flat-rate taxes, with the parts due
 * to a one-off payment kept apart. Arbeitgeberkosten runs the steps in a fixed order over one Lauf
 * record. The steps read the inputs and the year's parameters and write to lohnergebnisse(), where
 * later steps pick up earlier results. Rates therefore come before shares, one-off RV and AV
 * before the monthly ones, and totals after the mini-job overrides.
 */
#include "engine/Arbeitgeberkosten.h"

#include "engine/EinmalAnzeigen.h"
#include "engine/Einmalzahlung.h"
#include "engine/Lohnwerte.h"
#include "engine/Sozialversicherung.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "rules/Beitraege.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrestabellen.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"
#include "rules/Umlagen.h"

#include <algorithm>

namespace engine {

using platform::CCur;
using platform::Currency;

namespace {

// Gives half the contribution on the pay up to the ceiling. Where the employer bears a rate alone,
// the callers double either the rate, as umlagen does, or the result, as in the low-earner case.
double H(Currency lohn, float grenze, double satz) {
    return rules::SVBeitragsanteil(lohn, grenze, static_cast<float>(satz));
}

int sgn(double x) {
    return (x > 0) - (x < 0);
}

// A statement of this routine: a run-time error skips it.
template <class F> void anweisung(F&& f) {
    // What the block assigned before the error stays, the rest of it is dropped, and a field not
    // reached keeps its former value. Results that must not fail together therefore sit in blocks
    // of their own.
    platform::skipOnError(std::forward<F>(f));
}

// The number of a bracketed panel caption: without its first and last character.
double klammerWert(int index) {
    const QString text = EinmalCaption(index);
    // "(12,50)" is read as "12,50"; the outer characters are cut off without a check of what they
    // are.
    return platform::toDouble(text.mid(1, text.size() - 2));
}

} // namespace

namespace {

// What the steps of one run share: the SV gross W of the month, the mini-job
// and transition-zone tests and the paid part of a one-off payment.
struct Lauf {
    // The same pay in two forms: Currency for the contribution calls, double for the comparisons
    // with limits.
    Currency W;
    double w = 0;
    double L = 0; // low-earner limit
    bool minijob = false;
    // The one-off payment is charged to the previous year, with that year's rates and ceilings.
    bool maerz = false;
    double Z = 0; // additional health rate the employer shares (from 2019)
    bool rentnerOhneAV = false;
    bool zone2022 = false;
    bool knappschaftZoneAlt = false; // a Knappschaft member in the zone before October 2022
    bool ohneSV = false;             // free of social insurance altogether
    // Counted from 1900, so 2026 is 126.
    int y = 0;
    int i = 0;   // slot of the calculation year
    float P = 0; // the one-off payment less a direct insurance paid out of it
};

Lauf laufVorbereiten() {
    const auto& e = lohneingaben();
    const auto& r = lohnergebnisse();
    const auto& jp = rules::jahresparameter();
    const auto& bw = rules::beitragswerte();
    Lauf k;
    k.y = rules::grundwerte().Rechenjahr;
    // 1991 has slot 0 and 2026 slot 35; slot i - 1 is the previous year, which the March clause
    // needs.
    k.i = k.y - 91;
    k.W = r.SVBruttoMonat;
    k.w = k.W.toDouble();
    k.L = jp.Geringfuegigkeitsgrenze;
    // Pay exactly at the limit still counts as a mini job, while the zone test below asks for more
    // than the limit, so the two exclude each other.
    k.minijob = k.w <= k.L && e.MiniJobRegel != 0;
    k.maerz = e.Maerzklausel != 0;
    // Before 2019 the additional rate stays 0 and drops out of the sums it is added to.
    k.Z = k.y >= 119 ? static_cast<double>(rules::KVZusatzsatzInKraft()) : 0.0;
    // an employed pensioner 2017-2021 costs no employer AV share
    k.rentnerOhneAV = k.y >= 117 && k.y <= 121 && e.Ueber64 == 1 && e.AltersrentenBezieher == 1;
    // The transition zone. The pay must lie above the low-earner limit
    // itself: SVBruttoTatsaechlich is not written in a mini-job month and may
    // still hold an earlier zone month's pay.
    const double tatsaechlich = r.SVBruttoTatsaechlich.toDouble();
    // The lower bound is exclusive and the upper one inclusive: with limits of 520 and 2000, pay
    // of 520 lies outside, 520.01 and 2000 lie inside.
    const bool zone = rules::abMonat(103, 4) && k.L < tatsaechlich &&
                      tatsaechlich <= static_cast<double>(r.GleitzoneObergrenze) && e.GleitzoneRegel != 0 &&
                      k.w > k.L;
    // Splits the zone by date, because from October 2022 the employer's shares come from the
    // GleitzoneAG fields.
    k.zone2022 = zone && rules::abMonat(122, 10);
    // Before October 2022 the employer's share of the zone is his half on the
    // pay, except for an insured Knappschaft member under the zone rules: he
    // bears the rest of the Knappschaft rate on the reduced base.
    k.knappschaftZoneAlt = zone && !k.zone2022 && rules::jahreseingaben().Knappschaft == 1 &&
                           e.RVAufstocken == 0 && rules::jahresparameter().RVSatz != 0;
    // Starts as the full payment. kvpvAufEinmalzahlung lowers it by a direct insurance paid out of
    // it, and rvavAufEinmalzahlung then uses the lowered amount.
    k.P = static_cast<float>(e.Einmalzahlung.toDouble());
    k.ohneSV = rules::OhneSozialversicherung();
    return k;
}

// The half contribution on the paid part p of a one-off payment.
double E(float p, Currency brutto, double satz, float grenze, std::int16_t monate, float bisher) {
    const auto& e = lohneingaben();
    return EinmalSVBeitrag(p, brutto, static_cast<float>(satz), grenze, monate, e.EZVariante, e.SVTage,
                           bisher);
}

// 1. The insolvency levy rate of the year.
void insolvenzUmlagesatz(const Lauf& k) {
    const auto& e = lohneingaben();
    auto& r = lohnergebnisse();
    anweisung([&] {
        const float satz = rules::InsolvenzgeldumlageDesJahres(static_cast<std::int16_t>(k.y));
        // Up to 2008 the rate is 0. From 2009 InsolvenzFrei works as a switch: 1 makes the factor
        // 0 and so the rate.
        r.InsolvenzUmlagesatz = k.y <= 108 ? 0.0f : satz * static_cast<float>(1 - e.InsolvenzFrei);
    });
}

// 2 and 4. The employer's RV and AV rates of the year and of the previous
// year; an employee over 64 without own RV or AV still costs the employer
// half the table rate.
void arbeitgebersaetze(const Lauf& k) {
    auto& r = lohnergebnisse();
    const auto& e = lohneingaben();
    const auto& jp = rules::jahresparameter();
    const auto& t = rules::jahrestabellen();
    // one free of social insurance altogether costs no pensioner's shares either
    const int kvRentner = k.ohneSV ? 0 : sgn(rules::beitragswerte().KVSatz) * e.Ueber64;
    // Switches of 0 or 1 that choose the terms of the formulas below; of each pair exactly one is
    // 1.
    const int rvAn = jp.RVSatz != 0, rvAus = jp.RVSatz == 0;
    const int avAn = jp.AVSatz != 0, avAus = jp.AVSatz == 0;
    // The shares are half of these rates, so doubling the surcharge puts all of it on the
    // employer. With 18.6 and a surcharge of 6.1 the rate is 30.8, and its half is 15.4 = 9.3 +
    // 6.1.
    const int K = 2 * rules::jahreseingaben().Knappschaft;
    const int i = k.i;
    anweisung([&] {
        // With an RV rate in force the table term is 0. With a rate of 0, an employee over 64 and
        // health insurance in force, the table rate steps in, and H later takes half of it.
        r.AGSatzRV = static_cast<float>(
            K * static_cast<double>(rules::KnappZuschlagInKraft()) + static_cast<double>(jp.RVSatz) +
            (rvAus * kvRentner) * (K * static_cast<double>(t.KnappZuschlagTabelle(i)) +
                                   static_cast<double>(t.RVSatzTabelle(i))));
    });
    anweisung([&] {
        // Last year's full rate from the tables. The result is either this sum or 0, since rvAn
        // and rvAus are never 1 together. Only the March clause uses it.
        const double vorjahr = K * static_cast<double>(t.KnappZuschlagTabelle(i - 1)) +
                               static_cast<double>(t.RVSatzTabelle(i - 1));
        r.AGSatzRVVorjahr = static_cast<float>(rvAn * vorjahr + (rvAus * kvRentner) * vorjahr);
    });
    anweisung([&] {
        r.AGSatzAV = static_cast<float>((avAus * kvRentner) * static_cast<double>(t.AVSatzTabelle(i)) +
                                        static_cast<double>(jp.AVSatz));
    });
    anweisung([&] {
        const double vorjahr = t.AVSatzTabelle(i - 1);
        r.AGSatzAVVorjahr = static_cast<float>(avAn * vorjahr + (avAus * kvRentner) * vorjahr);
    });
}

// 3. An empty one-off panel counts as 0.
void einmalPanelVorbelegen() {
    anweisung([&] {
        if (EinmalCaption(0).isEmpty()) EinmalCaptionSetzen(0, QStringLiteral("0"));
    });
}

// 5. The employee's shares for the overview.
void anteileDesArbeitnehmers() {
    auto& r = lohnergebnisse();
    anweisung([&] {
        // A negative health amount counts as no share in the overview, and the care share then
        // goes to 0 with it.
        if (r.KVBeitragAN >= 0) {
            r.ANAnteilKV = static_cast<float>(r.KVBeitragAN);
            r.ANAnteilPV = static_cast<float>(r.PVBeitragAN);
        } else {
            r.ANAnteilKV = 0;
            r.ANAnteilPV = 0;
        }
        r.ANAnteilRV = static_cast<float>(r.RVBeitragAN);
        r.ANAnteilAV = static_cast<float>(r.AVBeitragAN);
    });
}

// 6. Employer KV and PV of the month.
void kvpvDesMonats(const Lauf& k) {
    const auto& e = lohneingaben();
    auto& r = lohnergebnisse();
    const auto& jp = rules::jahresparameter();
    auto& bw = rules::beitragswerte();
    anweisung([&] {
        // The subsidies where the employee pays the voluntary or private
        // amounts: above the compulsory-insurance limit, as his side reckons.
        const double pflichtgrenze = std::max(jp.BBGKranken, jp.JAEGMonat);
        if (k.w > pflichtgrenze || e.ImmerDaAn == 1) {
            rules::PflegeBeitragRechnen(e.KVArt);
            r.AGAnteilPV = static_cast<float>(bw.PVErstattung.toDouble());
            r.AGAnteilKV = static_cast<float>(bw.KVErstattung.toDouble());
        } else {
            // The additional rate is added before halving, so the employer bears half of it as
            // well: 14.6 + 2.5 = 17.1 gives him 8.55 %.
            r.AGAnteilKV = static_cast<float>(H(k.W, jp.BBGKranken, static_cast<double>(bw.KVSatz) + k.Z));
            r.AGAnteilPV = static_cast<float>(H(k.W, jp.BBGPflege, rules::PVSatzArbeitgeber()));
            // The zone has its own split, which replaces the half shares just set; the test must
            // stay after them.
            if (k.zone2022) {
                r.AGAnteilKV = static_cast<float>(r.GleitzoneAGAnteilKV.toDouble());
                r.AGAnteilPV = static_cast<float>(r.GleitzoneAGAnteilPV.toDouble());
            }
        }
    });
}

// 7. Employer KV and PV on a one-off payment; sets the paid part k.P.
void kvpvAufEinmalzahlung(Lauf& k) {
    const auto& e = lohneingaben();
    auto& r = lohnergebnisse();
    const auto& jp = rules::jahresparameter();
    const auto& je = rules::jahreseingaben();
    const auto& bw = rules::beitragswerte();
    const auto& t = rules::jahrestabellen();
    const std::int16_t monat = rules::grundwerte().Rechenmonat;
    // Without a payment nothing is written here; einmalteileBerechnet sets the one-off KV and PV
    // fields to 0 later.
    if (!(e.Einmalzahlung > Currency{})) return;
    // With DVZahlart 0 the direct insurance is paid out of the one-off payment: 3000 less 200
    // leaves 2800. With 1 the factor is 0 and the payment counts in full.
    const Currency A = r.BAVBetrag * (1 - e.DVZahlart);
    k.P = static_cast<float>((e.Einmalzahlung - A).toDouble());
    const float P = k.P;
    const int i = k.i;
    // With ImmerDaAn 1 the month already carries the subsidies, so F becomes 0 and switches the
    // one-off shares off.
    const int F = 1 - e.ImmerDaAn;
    anweisung([&] {
        // Under the March clause the rate and the ceiling come from the previous year's slot, no
        // current pay is counted and 12 months are passed instead of the current month. sgn keeps
        // the share at 0 when no care insurance is in force now.
        if (k.maerz)
            r.AGEinmalPV = static_cast<float>(
                F * E(P, Currency{}, sgn(jp.PVSatz) * static_cast<double>(t.PVSatzTabelle(i - 1)),
                      t.BBGPflegeTabelle(i - 1, je.Rechtskreis), 12, e.SVBruttoBisher.toDouble()));
        else
            r.AGEinmalPV = static_cast<float>(
                F * E(P, k.W, rules::PVSatzArbeitgeber(), jp.BBGPflege, monat, e.SVBruttoBisher.toDouble()));
        // Stands after both branches, so that without a care rate in force no share remains,
        // whatever the employer's rate gave.
        if (jp.PVSatz == 0) r.AGEinmalPV = 0;
    });
    anweisung([&] {
        if (k.maerz)
            r.AGEinmalKV = static_cast<float>(
                F * E(P, Currency{}, sgn(bw.KVSatz) * static_cast<double>(e.AltKVSatz),
                      t.BBGKrankenTabelle(i - 1, je.Rechtskreis), 12, e.SVBruttoBisher.toDouble()));
        else
            r.AGEinmalKV = static_cast<float>(F * E(P, k.W, static_cast<double>(bw.KVSatz) + k.Z,
                                                    jp.BBGKranken, monat, e.SVBruttoBisher.toDouble()));
    });
    anweisung([&] {
        // Adds to the shares set by kvpvDesMonats, so that step must have run just before; running
        // this one twice would count the payment twice.
        r.AGAnteilPV += r.AGEinmalPV;
        r.AGAnteilKV += r.AGEinmalKV;
    });
}

// 8. Employer RV and AV on a one-off payment (0 without one).
void rvavAufEinmalzahlung(const Lauf& k) {
    const auto& e = lohneingaben();
    auto& r = lohnergebnisse();
    const auto& jp = rules::jahresparameter();
    const auto& je = rules::jahreseingaben();
    const auto& t = rules::jahrestabellen();
    const std::int16_t monat = rules::grundwerte().Rechenmonat;
    const int i = k.i;
    // RV and AV on the payment are only stored here; rvavDesMonats adds them to the monthly
    // shares. With no payment P is 0, so no early return is needed.
    anweisung([&] {
        if (k.maerz)
            r.AGEinmalRV = static_cast<float>(E(k.P, Currency{}, r.AGSatzRVVorjahr,
                                                t.BBGRentenTabelle(i - 1, je.Rechtskreis, je.Knappschaft), 12,
                                                e.RVBruttoBisher.toDouble()));
        else
            r.AGEinmalRV =
                static_cast<float>(E(k.P, k.W, r.AGSatzRV, jp.BBGRente, monat, e.RVBruttoBisher.toDouble()));
    });
    anweisung([&] {
        if (k.maerz)
            r.AGEinmalAV = static_cast<float>(E(k.P, Currency{}, r.AGSatzAVVorjahr,
                                                t.BBGArbeitslosTabelle(i - 1, je.Rechtskreis), 12,
                                                e.AVBruttoBisher.toDouble()));
        else
            r.AGEinmalAV = static_cast<float>(
                E(k.P, k.W, r.AGSatzAV, jp.BBGArbeitslos, monat, e.AVBruttoBisher.toDouble()));
    });
}

// 9. Employer RV and AV of the month.
void rvavDesMonats(const Lauf& k) {
    auto& r = lohnergebnisse();
    const auto& jp = rules::jahresparameter();
    anweisung([&] {
        if (k.y >= 105) {
            // From 2005 the Versorgungsbezug is taken out of the base for RV and AV: pay of 3000
            // with 500 of it leaves 2500.
            const Currency basis = k.W - CCur(static_cast<double>(rules::steuerwerte().Versorgungsbezug));
            r.AGAnteilRV = static_cast<float>(H(basis, jp.BBGRente, r.AGSatzRV) + r.AGEinmalRV);
            r.AGAnteilAV = static_cast<float>(H(basis, jp.BBGArbeitslos, r.AGSatzAV) + r.AGEinmalAV);
            if (k.zone2022) {
                r.AGAnteilRV = static_cast<float>(r.GleitzoneAGAnteilRV.toDouble());
                r.AGAnteilAV = static_cast<float>(r.GleitzoneAGAnteilAV.toDouble());
            }
            if (k.rentnerOhneAV) r.AGAnteilAV = 0;
        } else {
            r.AGAnteilRV = static_cast<float>(H(k.W, jp.BBGRente, r.AGSatzRV) + r.AGEinmalRV);
            r.AGAnteilAV = static_cast<float>(H(k.W, jp.BBGArbeitslos, r.AGSatzAV) + r.AGEinmalAV);
        }
        // Replaces the half share set above and so has to come last. The one-off part is added
        // again because the assignment drops the earlier sum.
        if (k.knappschaftZoneAlt)
            r.AGAnteilRV = static_cast<float>(r.GleitzoneAGAnteilRV.toDouble() + r.AGEinmalRV);
    });
}

// 10. Mini jobs: the flat levies replace the employer shares.
void minijobAnteile(const Lauf& k) {
    const auto& e = lohneingaben();
    auto& r = lohnergebnisse();
    const auto& jp = rules::jahresparameter();
    const auto& je = rules::jahreseingaben();
    const auto& bw = rules::beitragswerte();
    // Above the limit, or with the mini-job rule off, the shares of the earlier steps stand.
    // Otherwise they are overwritten, which has to happen before summen adds them up.
    if (!k.minijob) return;
    const Currency W = k.W;
    anweisung([&] {
        const bool ab072006 = rules::abMonat(106, 7);
        auto aufstockung = [&] {
            return static_cast<float>(RVAufstockung(W, jp.RVSatz, e.MiniJobSVArt, true));
        };
        auto ohneANBeitraege = [&] { r.ANAnteilAV = r.ANAnteilKV = r.ANAnteilPV = 0; };
        switch (MiniJobSVArtInKraft()) {
        case 0:
            ohneANBeitraege();
            r.ANAnteilRV = e.RVAufstocken != 0 ? aufstockung() : 0.0f;
            // The flat rates are written doubled because H halves them: 30 means 15 % and 24 means
            // 12 %, so pay of 500 costs 75 from July 2006 and 60 before.
            r.AGAnteilRV = static_cast<float>(H(W, jp.BBGRente, ab072006 ? 30 : 24));
            // Doubled in the same way: 13 % from July 2006, 11 % from April 2003, 10 % before
            // that.
            r.AGAnteilKV =
                static_cast<float>(H(W, jp.BBGKranken, ab072006 ? 26 : (rules::abMonat(103, 4) ? 22 : 20)));
            r.AGAnteilAV = r.AGAnteilPV = 0;
            break;
        case 1:
            ohneANBeitraege();
            if (e.RVAufstocken != 0) r.ANAnteilRV = aufstockung();
            r.AGAnteilRV = static_cast<float>(H(W, jp.BBGRente, ab072006 ? 30 : 24));
            r.AGAnteilKV = r.AGAnteilAV = r.AGAnteilPV = 0;
            break;
        case 2:
            // Only the AV shares fall away here; RV, KV and PV stay as the earlier steps left
            // them.
            r.ANAnteilAV = 0;
            r.AGAnteilAV = 0;
            break;
        case 3:
            // the low earner: the employer bears the whole contributions,
            // the childless care surcharge included
            ohneANBeitraege();
            r.ANAnteilRV = 0;
            // Twice the half is the whole contribution: pay of 300 at 18.6 % costs 55.80. The
            // surcharge enters once here, since the result is doubled and not the surcharge.
            r.AGAnteilRV = static_cast<float>(
                2 * H(W, jp.BBGRente,
                      static_cast<double>(jp.RVSatz) +
                          je.Knappschaft * static_cast<double>(rules::KnappZuschlagInKraft())));
            r.AGAnteilAV = static_cast<float>(2 * H(W, jp.BBGArbeitslos, jp.AVSatz));
            r.AGAnteilKV =
                static_cast<float>(2 * H(W, jp.BBGKranken, rules::GeringverdienerKVSatz(bw.KVSatz)));
            r.AGAnteilPV = static_cast<float>(2 * H(W, jp.BBGPflege, rules::GeringverdienerPVSatz()));
            break;
        case 4:
            ohneANBeitraege();
            r.ANAnteilRV = 0;
            r.AGAnteilRV = r.AGAnteilAV = r.AGAnteilKV = r.AGAnteilPV = 0;
            // The one-off amounts must go as well, because the overview reads them after this
            // step.
            r.AGEinmalRV = r.AGEinmalAV = 0;
            break;
        case 5:
            ohneANBeitraege();
            r.ANAnteilRV = e.RVAufstocken != 0 ? aufstockung() : 0.0f;
            // The rates are doubled here too: 10 means 5 %, so pay of 200 costs 10 for RV and 10
            // for KV.
            r.AGAnteilRV = static_cast<float>(H(W, jp.BBGRente, 10));
            r.AGAnteilKV = static_cast<float>(H(W, jp.BBGKranken, 10));
            r.AGAnteilAV = r.AGAnteilPV = 0;
            break;
        default:
            break;
        }
    });
}

// 11. Totals.
void summen() {
    auto& r = lohnergebnisse();
    const auto& bw = rules::beitragswerte();
    anweisung([&] {
        r.ANAnteilSumme = r.ANAnteilAV + r.ANAnteilRV + r.ANAnteilKV + r.ANAnteilPV;
        r.AGAnteilSumme = r.AGAnteilAV + r.AGAnteilRV + r.AGAnteilKV + r.AGAnteilPV;
        r.SVBeitragSumme = r.ANAnteilSumme + r.AGAnteilSumme;
        // Takes the subsidies off the grand total only; the two partial sums above keep their
        // values.
        if (bw.FreiKVBeitrag == Currency{})
            r.SVBeitragSumme -= static_cast<float>((bw.PVErstattung + bw.KVErstattung).toDouble());
    });
}

// 12. One-off parts and levies as computed.
void einmalteileBerechnet(const Lauf& k) {
    const auto& e = lohneingaben();
    auto& r = lohnergebnisse();
    const auto& jp = rules::jahresparameter();
    // Slots 0 to 2 hold the taxes, 3 to 6 the panels 4 to 7, and 7 and 8 the employer's RV and AV.
    auto& u = r.EinmalUebersicht;
    anweisung([&] {
        const bool ohne = e.Einmalzahlung == Currency{};
        u[0] = ohne ? 0.0f : r.EinmalLohnsteuer;
        u[1] = ohne ? 0.0f : r.EinmalSoli;
        u[2] = ohne ? 0.0f : r.EinmalKirchensteuer;
    });
    // A block for each panel, so that one caption that cannot be read does not keep the others
    // from being taken over.
    for (int j = 0; j < 4; ++j)
        anweisung([&] { u[3 + j] = static_cast<float>(platform::toDouble(EinmalCaption(4 + j))); });
    anweisung([&] { u[7] = r.AGEinmalRV; });
    anweisung([&] { u[8] = k.rentnerOhneAV ? 0.0f : r.AGEinmalAV; });
    anweisung([&] {
        if (e.Einmalzahlung > Currency{}) {
            const Currency A = r.BAVBetrag * (1 - e.DVZahlart);
            // The employer bears this levy alone, so the rate is doubled to offset the halving in
            // E.
            r.UmlageU3Einmal = E(static_cast<float>((e.Einmalzahlung - A).toDouble()), k.W,
                                 2 * static_cast<double>(r.InsolvenzUmlagesatz), jp.BBGRente,
                                 rules::grundwerte().Rechenmonat, e.RVBruttoBisher.toDouble());
        } else {
            r.UmlageU3Einmal = 0;
        }
        r.UmlageU1Einmal = 0;
        r.UmlageU2Einmal = 0;
    });
    anweisung([&] {
        r.BGBeitragEinmal = static_cast<double>(e.Einmalzahlung) * e.BGSatz / 100;
        r.KammerbeitragEinmal = e.KammerProzent * static_cast<float>(e.Einmalzahlung.toDouble()) / 100;
    });
    // Clears what an earlier run may have left, since kvpvAufEinmalzahlung returns without writing
    // when there is no payment.
    if (e.Einmalzahlung == Currency{}) {
        r.AGEinmalPV = 0;
        r.AGEinmalKV = 0;
    }
}

// 13. Bracketed view: the panels hold the overview's values.
void einmalteileAusKlammern(const Lauf& k) {
    const auto& e = lohneingaben();
    auto& r = lohnergebnisse();
    const auto& jp = rules::jahresparameter();
    const auto& bw = rules::beitragswerte();
    auto& u = r.EinmalUebersicht;
    // Stays 0 if the caption cannot be read; the pay without the payment then equals W and the
    // differences below come to 0.
    double E0 = 0;
    anweisung([&] { E0 = klammerWert(0); });
    for (int j = 0; j < 7; ++j)
        anweisung([&] { u[j] = static_cast<float>(klammerWert(j + 1)); });
    anweisung([&] { r.AGEinmalKV = static_cast<float>(klammerWert(4)); });
    const Currency W = k.W;
    // W includes the payment in this view, so its share is the contribution on W less the one on
    // the rest. With a ceiling of 5000, W of 6000 and a payment of 2000, only 5000 - 4000 = 1000
    // bears contributions.
    const Currency ohneEinmal = W - CCur(E0);
    anweisung([&] {
        r.AGEinmalPV =
            static_cast<float>(r.AGAnteilPV - H(ohneEinmal, jp.BBGPflege, rules::PVSatzArbeitgeber()));
    });
    anweisung([&] {
        if (!k.minijob) {
            u[7] = static_cast<float>(H(W, jp.BBGRente, r.AGSatzRV) - H(ohneEinmal, jp.BBGRente, r.AGSatzRV));
            u[8] = k.rentnerOhneAV ? 0.0f
                                   : static_cast<float>(H(W, jp.BBGArbeitslos, r.AGSatzAV) -
                                                        H(ohneEinmal, jp.BBGArbeitslos, r.AGSatzAV));
        } else {
            u[7] = 0;
        }
    });
    anweisung([&] {
        r.UmlageU2Einmal = 0;
        r.UmlageU1Einmal = 0;
        // Neither H nor E is used here, so the rate is not doubled and no ceiling applies.
        r.UmlageU3Einmal = E0 * static_cast<double>(r.InsolvenzUmlagesatz) / 100;
        r.BGBeitragEinmal = E0 * e.BGSatz / 100;
        r.KammerbeitragEinmal = static_cast<float>(E0 * static_cast<double>(e.KammerProzent) / 100);
    });
}

// 14 and 15. The levies U1, U2, U3 on the RV ceiling; in the transition zone
// on its reduced base.
void umlagen(const Lauf& k) {
    const auto& e = lohneingaben();
    auto& r = lohnergebnisse();
    const auto& jp = rules::jahresparameter();
    // Set before the zone test below, which reads it.
    r.GleitzoneObergrenze = GleitzoneObergrenzeDesMonats();
    anweisung([&] {
        auto berechnen = [&](Currency B) {
            // Doubled because H gives only half: 1.1 % on 3000 is passed as 2.2 and yields 33.
            r.UmlageU1 = H(B, jp.BBGRente, 2 * e.U1Satz);
            r.UmlageU2 = H(B, jp.BBGRente, 2 * e.U2Satz);
            r.UmlageU3 = H(B, jp.BBGRente, 2 * static_cast<double>(r.InsolvenzUmlagesatz));
        };
        Currency B = k.W;
        // Inside the zone the levies follow the reduced base. The exception is an employee who
        // tops up RV under the mini-job rule before 2020: his full pay counts.
        if (k.L < k.w && k.w < static_cast<double>(r.GleitzoneObergrenze) && e.GleitzoneRegel != 0 &&
            rules::abMonat(103, 4))
            B = (e.RVAufstocken != 0 && e.MiniJobRegel != 0 && k.y < 120) ? k.W : r.GleitzoneBemessung;
        berechnen(B);
        // For KurzfristAn the levies are computed again on the full pay. This has to follow the
        // first run, whose results it overwrites.
        if (e.KurzfristAn == 1) berechnen(k.W);
    });
}

// 16. Accident insurance.
void unfallversicherung(const Lauf& k) {
    const auto& e = lohneingaben();
    auto& r = lohnergebnisse();
    anweisung([&] {
        // The limit is given for the year: 84000 means 7000 a month.
        const double grenze = static_cast<double>(e.BGGrenze) / 12;
        double basis;
        if (k.w + static_cast<double>(r.SteuerfreiSumme) > grenze) {
            basis = grenze;
        } else {
            // A flag of 1 turns its factor to 0 and leaves that tax-free amount out of the base.
            basis = k.w + e.SteuerfreiBetrag.toDouble() +
                    (1 - e.PKPFNurSteuerfrei) * static_cast<double>(e.SteuerfreiBAV) +
                    (1 - e.BAVNurSteuerfrei) * static_cast<double>(e.SteuerfreiDV);
            if (e.DVZahlart == 0 && e.DVBegrenzt == 1) basis += static_cast<double>(e.DirektVersBetrag);
        }
        // Cuts to whole cents instead of rounding: 3333 at 1.3 gives 4332.9, cut to 4332, so
        // 43.32.
        r.BGBeitrag = platform::Int(basis * e.BGSatz) / 100;
    });
}

// 17 and 18. The employer's flat-rate taxes, with the 2 % flat tax of a mini job.
void pauschsteuernDesArbeitgebers(const Lauf& k) {
    const auto& e = lohneingaben();
    auto& r = lohnergebnisse();
    const auto& jp = rules::jahresparameter();
    anweisung([&] {
        // Church tax and solidarity surcharge are percentages of the flat tax itself: 7 and 5.5
        // make a factor of 1.125.
        const double Q =
            1 + static_cast<double>(e.PauschKiStSatz) / 100 + static_cast<double>(jp.SoliSatz) / 100;
        // Here the tax is taken from the pay itself, with the one-off payment split off: 1000 at
        // 25 % and a factor of 1.125 costs 281.25. The other branches pass on
        // PauschalsteuerGesamt, to the regular or the one-off field.
        if ((k.minijob && e.MiniJobSteuerArt == 2) || jp.Pauschsteuersatz == 25) {
            r.AGPauschalsteuer =
                static_cast<float>((r.SteuerbruttoMonat.toDouble() - e.Einmalzahlung.toDouble()) *
                                   jp.Pauschsteuersatz * Q / 100);
            r.AGPauschalsteuerEinmal = static_cast<float>(static_cast<float>(e.Einmalzahlung.toDouble()) *
                                                          jp.Pauschsteuersatz * Q / 100);
        } else if (e.DVZahlart == 1) {
            // With PauschsteuerAN 1 the employee bears the tax and the factor leaves the employer
            // 0.
            r.AGPauschalsteuer = static_cast<float>(1 - e.PauschsteuerAN) * r.PauschalsteuerGesamt;
            r.AGPauschalsteuerEinmal = 0;
        } else if (e.Einmalzahlung > Currency{}) {
            r.AGPauschalsteuerEinmal = static_cast<float>(1 - e.PauschsteuerAN) * r.PauschalsteuerGesamt;
            r.AGPauschalsteuer = 0;
        } else {
            r.AGPauschalsteuer = static_cast<float>(1 - e.PauschsteuerAN) * r.PauschalsteuerGesamt;
            r.AGPauschalsteuerEinmal = 0;
        }
    });
    anweisung([&] {
        // Adds to the amount set in the block above and so must follow it. Pay of 556 adds 11.12.
        if (k.minijob && rules::abMonat(103, 4) && e.MiniJobSteuerArt == 0)
            r.AGPauschalsteuer = static_cast<float>(r.AGPauschalsteuer +
                                                    rules::Runden(r.SteuerbruttoMonat.toDouble() * 0.02, 2));
    });
}

// 19. The employee's flat taxes by the way the direct insurance is paid.
void pauschsteuerANAufteilen() {
    const auto& e = lohneingaben();
    auto& r = lohnergebnisse();
    // One field takes the whole amount and the other is set to 0, so nothing of an earlier run
    // remains and their sum is PauschsteuerANBetrag.
    if (e.DVZahlart == 1) {
        r.PauschsteuerANLaufend = r.PauschsteuerANBetrag;
        r.PauschsteuerANEinmal = 0;
    } else {
        r.PauschsteuerANEinmal = r.PauschsteuerANBetrag;
        r.PauschsteuerANLaufend = 0;
    }
}

} // namespace

void Arbeitgeberkosten() {
    Lauf k = laufVorbereiten();
    insolvenzUmlagesatz(k);
    arbeitgebersaetze(k);
    einmalPanelVorbelegen();
    anteileDesArbeitnehmers();
    kvpvDesMonats(k);
    // The only step that gets the record to change: it sets P, which the next step reads.
    kvpvAufEinmalzahlung(k);
    rvavAufEinmalzahlung(k);
    rvavDesMonats(k);
    minijobAnteile(k);
    summen();
    const auto& e = lohneingaben();
    // Both flags use -1 for on. If either is on, the one-off parts are read back from the
    // bracketed captions instead of being taken from the computed fields.
    if (e.EinmalKlammerAnsicht != -1 && e.NettoEinmalAktiv != -1)
        einmalteileBerechnet(k);
    else
        einmalteileAusKlammern(k);
    umlagen(k);
    unfallversicherung(k);
    pauschsteuernDesArbeitgebers(k);
    pauschsteuerANAufteilen();
}

} // namespace engine
