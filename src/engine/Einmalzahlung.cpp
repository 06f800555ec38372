/*
 * Works out how much of a one-off payment is liable to social insurance and adds the employee's
 * contributions on it to the monthly ones. EinmalSVStufe chooses rate, ceiling and earlier pay for
 * each of the four branches, from the current year or, under the March clause, from the previous
 * one. EinmalSVBeitrag then takes the liable part from EinmalSVBrutto and charges half of the
 * total rate on it. Because of that halving, whatever the employee bears alone has to enter a rate
 * doubled.
 */
#include "engine/Einmalzahlung.h"

#include "engine/Lohnrechnen.h"
#include "engine/Lohnwerte.h"
#include "rules/Beitraege.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrestabellen.h"
#include "rules/Rechenjahr.h"

namespace engine {

using platform::CCur;
using platform::Currency;

namespace {

constexpr double DMJeEuro = 1.95583;

int sgn(double x) {
    return (x > 0) - (x < 0);
}

// One branch of the one-off calculation: total rate, monthly ceiling and the
// liable pay of the year so far.
struct Zweig {
    double satz;
    float grenze;
    double bisher;
};

} // namespace

float EinmalSVBrutto(float zahlung, Currency brutto, float grenze, std::int16_t monate, std::int16_t variante,
                     std::int16_t svTage, double bisher) {
    // A payment that a direct insurance paid out of it has used up owes
    // nothing; without this guard the result would turn negative and lower
    // the monthly contributions.
    if (!(zahlung > 0)) return 0;
    const double g = brutto.toDouble();
    const double c = grenze;
    float X = 0;
    if (variante == 0) {
        // X is the excess over the ceilings of the elapsed months. With 5000 gross, month 3, a
        // ceiling of 5500 and a payment of 3000, it is 15000 + 3000 - 16500 = 1500, so 1500 of the
        // payment stay liable.
        const Currency rest = brutto * std::int64_t(monate) + CCur(static_cast<double>(zahlung)) -
                              CCur(static_cast<double>(static_cast<float>(monate) * grenze));
        X = static_cast<float>(rest.toDouble());
    } else if (variante == 1) {
        // The month's pay counts only up to the ceiling here, and the ceiling grows by a thirtieth
        // of the monthly value per SV day: 90 days give three monthly ceilings.
        const double m = g <= c ? g : c;
        X = static_cast<float>((m + static_cast<double>(bisher) + static_cast<double>(zahlung)) -
                               static_cast<double>(svTage) * 12 * c / 360);
    }
    // An excess larger than the payment means that regular pay alone has passed the ceiling, so
    // nothing is liable. A zero or negative X leaves the whole payment liable.
    if (zahlung - X < 0) return 0;
    return X > 0 ? zahlung - X : zahlung;
}

double EinmalSVBeitrag(float zahlung, Currency brutto, float satz, float grenze, std::int16_t monate,
                       std::int16_t variante, std::int16_t svTage, double bisher) {
    const float teil = EinmalSVBrutto(zahlung, brutto, grenze, monate, variante, svTage, bisher);
    if (teil == 0) return 0;
    // the ceiling argument never limits the liable part
    return rules::SVBeitragsanteil(CCur(static_cast<double>(teil)), zahlung + 1000, satz);
}

void EinmalSVStufe() {
    const auto& e = lohneingaben();
    auto& r = lohnergebnisse();
    if (!(e.Einmalzahlung > Currency{})) return;

    const auto& jp = rules::jahresparameter();
    const auto& je = rules::jahreseingaben();
    const auto& bw = rules::beitragswerte();
    const auto& t = rules::jahrestabellen();
    const int y = rules::grundwerte().Rechenjahr;
    const bool maerz = e.Maerzklausel != 0;
    // 2002 under the March clause: the 2001 tables are in DM
    const bool inDM = maerz && y == 102;

    // With DVZahlart 0 the whole BAVBetrag comes off the payment, with 1 nothing does. If it uses
    // up the payment, P is no longer positive and EinmalSVBrutto returns 0.
    const Currency abzug = r.BAVBetrag * (1 - e.DVZahlart);
    float P = static_cast<float>((e.Einmalzahlung - abzug).toDouble());
    if (inDM)
        P = static_cast<float>(FormatRunden(static_cast<double>(e.Einmalzahlung) * DMJeEuro, 2) -
                               FormatRunden(static_cast<double>(abzug) * DMJeEuro, 2));

    Currency g;
    std::int16_t monate;
    Zweig kv, rv, av, pv;
    if (!maerz) {
        g = r.SVBruttoMonat;
        monate = rules::grundwerte().Rechenmonat;
        const int S = bw.KVSonderbeitrag, V = bw.VorJahr2015, d = y < 119 ? 1 : 2;
        // V selects one of the two additions. KVZusatzsatz is doubled against the later halving:
        // at 1.0 the employee pays 1.0 up to 2018 and, with d = 2, 0.5 from 2019.
        kv = {static_cast<double>(bw.KVSatz) + 1.8 * S * V +
                  2.0 * (1 - V) * static_cast<double>(bw.KVZusatzsatz) / d,
              jp.BBGKranken, e.SVBruttoBisher.toDouble()};
        rv = {jp.RVSatz, jp.BBGRente, e.RVBruttoBisher.toDouble()};
        av = {jp.AVSatz, jp.BBGArbeitslos, e.AVBruttoBisher.toDouble()};
        pv = {static_cast<double>(jp.PVSatz) + (bw.PVAufteilung - 1) +
                  2.0 * bw.Ab2005 * bw.PVZuschlagAn * static_cast<double>(bw.PVZuschlag),
              jp.BBGPflege, e.SVBruttoBisher.toDouble()};
    } else {
        // the previous year's slot, no pay of the month, all twelve months
        const int yv = y - 92;
        g = Currency{};
        monate = 12;
        kv = {y < 107 ? static_cast<double>(e.AltKVSatz) : static_cast<double>(e.AltKVSatz) + 1.8,
              t.BBGKrankenTabelle(yv, je.RechtskreisKV), e.SVBruttoBisher.toDouble()};
        // The sign of the current rate acts as a switch: a branch with rate 0 now stays at 0,
        // otherwise the previous year's rate applies.
        rv = {sgn(jp.RVSatz) * static_cast<double>(t.RVSatzTabelle(yv)),
              t.BBGRentenTabelle(yv, je.RechtskreisRV, je.Knappschaft), e.RVBruttoBisher.toDouble()};
        av = {sgn(jp.AVSatz) * static_cast<double>(t.AVSatzTabelle(yv)),
              t.BBGArbeitslosTabelle(yv, je.RechtskreisRV), e.AVBruttoBisher.toDouble()};
        const double pvTab = t.PVSatzTabelle(yv);
        // Up to 2005 the previous year lies before the supplement, so it is left out. From 2006 it
        // stands inside the switched part and vanishes together with a zero PVSatz.
        const double pvSatz =
            y < 106 ? sgn(jp.PVSatz) * pvTab + (bw.PVAufteilung - 1)
                    : sgn(jp.PVSatz) * (pvTab + 2.0 * bw.PVZuschlagAn * static_cast<double>(bw.PVZuschlag)) +
                          (bw.PVAufteilung - 1);
        pv = {pvSatz, t.BBGPflegeTabelle(yv, je.RechtskreisKV), e.SVBruttoBisher.toDouble()};
    }

    const std::int16_t v = e.EZVariante, tage = e.SVTage;
    auto beitrag = [&](const Zweig& z) {
        return EinmalSVBeitrag(P, g, static_cast<float>(z.satz), z.grenze, monate, v, tage, z.bisher);
    };
    auto brutto = [&](const Zweig& z) { return EinmalSVBrutto(P, g, z.grenze, monate, v, tage, z.bisher); };
    // the voluntarily or privately insured pay no KV and PV on it
    const int F = 1 - e.ImmerDaAn;

    r.EinmalKVBeitrag = static_cast<float>(F * beitrag(kv));
    r.EinmalRVBeitrag = static_cast<float>(beitrag(rv));
    r.EinmalAVBeitrag = static_cast<float>(beitrag(av));
    r.EinmalPVBeitrag = static_cast<float>(F * beitrag(pv));
    r.EinmalSVpflichtigKV = static_cast<float>(F) * brutto(kv);
    r.EinmalSVpflichtigRV = brutto(rv);
    r.EinmalSVpflichtigAV = brutto(av);

    // Back to euros before the sums below, since the monthly contributions they are added to are
    // not converted here.
    if (inDM) {
        for (float* wert : {&r.EinmalKVBeitrag, &r.EinmalRVBeitrag, &r.EinmalAVBeitrag, &r.EinmalPVBeitrag,
                            &r.EinmalSVpflichtigKV, &r.EinmalSVpflichtigRV, &r.EinmalSVpflichtigAV})
            *wert = static_cast<float>(FormatRunden(static_cast<double>(*wert) / DMJeEuro, 2));
    }
    // The additions to the rates, or the previous year's KV rate, can leave a contribution even
    // where the current rate is 0, so both are cleared explicitly.
    if (bw.KVSatz == 0) r.EinmalKVBeitrag = 0;
    if (jp.PVSatz == 0) r.EinmalPVBeitrag = 0;

    // These add to the monthly contributions, which must already be set; a second run on the same
    // results would count the payment twice.
    r.KVBeitragAN += r.EinmalKVBeitrag;
    r.RVBeitragAN += r.EinmalRVBeitrag;
    r.AVBeitragAN += r.EinmalAVBeitrag;
    r.PVBeitragAN += r.EinmalPVBeitrag;
}

} // namespace engine
