/*
 * Computes the annual wage tax and the solidarity surcharge from year tables and the tariff
 * functions. Jahreslohnsteuer cuts the wage to its table step, subtracts the allowances of the
 * class and passes the rest to the basic tariff or, for classes V and VI, to LohnsteuerKlasse56.
 * The 1993 relief and the surcharge are separate steps for the caller. The rules read the
 * calculation year and month from grundwerte() and case attributes from steuerwerte(), so both
 * must be set before a call.
 */
#include "rules/Lohnsteuer.h"
#include "platform/Programmzustand.h"

#include "rules/Grundwerte.h"
#include "rules/Jahrescodes.h"
#include "rules/Rechenjahr.h"
#include "rules/Tarif.h"
#include "rules/Vorsorgepauschale.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace rules {

Steuerwerte& steuerwerte() {
    static Steuerwerte s;
    return s;
}
// The constant exists for its initialiser, which makes the registration call during static
// initialisation; nothing reads it, hence maybe_unused.
[[maybe_unused]] const bool steuerwerteRegistriert =
    platform::zustandBeimStart("rules::steuerwerte", steuerwerte);

double EntlastungsbetragKlasse2(int jahr) {
    if (jahr <= 101) return 5616;
    if (jahr <= 103) return 2340;
    if (jahr <= 114) return 1308;
    if (jahr == 115) return grundwerte().Rechenmonat == 12 ? 1908 : 1308;
    if (jahr <= 121) return 1908;
    if (jahr == 122) return 4008;
    return 4260;
}

namespace {

// Width of the wage-tax table steps: 54 DM, 36 euro in 2002-2003, exact from 2004.
double tabellenstufe(int jahr) {
    if (jahr <= 101) return 54;
    if (jahr <= 103) return 36;
    return 1;
}

// Arbeitnehmer-Pauschbetrag. From a calculation year 2022 on the value of that
// year wins whatever year is computed.
double arbeitnehmerPausch(int jahr) {
    // With calculation year 2024, a call for 2020 also gets 1230, not 1000.
    const auto& g = grundwerte();
    if (g.Rechenjahr == 122) return g.Rechenmonat < 6 ? 1000 : 1200;
    if (g.Rechenjahr > 122) return 1230;
    if (jahr <= 101) return 2000;
    if (jahr <= 103) return 1044;
    if (jahr <= 111) return 920;
    if (jahr <= 121) return 1000;
    if (jahr == 122) return g.Rechenmonat < 6 ? 1000 : 1200;
    return 1230;
}

// Hands over the shared class IV factor itself, which the tariff may reset, so a call can change
// steuerwerte().
double grundtarif(double x, int jahr) {
    auto& s = steuerwerte();
    return Grundtarif(x, static_cast<std::int16_t>(jahr), s.OhneZusatztabelle, s.FaktorKlasse4);
}

// The class V/VI thresholds: the step W1 and W2 of the rate r (in
// thousandths, exact), the top step W3 (0 = none) and the minimum rate m
// (single precision).
struct Schwellen {
    double W1, W2, W3;
    int r;
    float m;
};

// Returns the row of a year code from 100 (2000) to 126; other codes give zeros. The 2022 row also
// depends on the calculation month, so it must be fetched anew after a change of month.
Schwellen schwellen(int jahr) {
    switch (jahr) {
    case 100:
        return {17118, 57348, 0, 510, 0.229f};
    case 101:
        return {17442, 53784, 0, 485, 0.199f};
    case 102:
    case 103:
        return {8946, 27306, 0, 485, 0.199f};
    case 104:
        return {9228, 26072, 0, 450, 0.16f};
    case 105:
    case 106:
        return {9144, 25812, 0, 420, 0.15f};
    case 107:
    case 108:
        return {9144, 25812, 200000, 420, 0.15f};
    case 109:
        return {9225, 26276, 200320, 420, 0.14f};
    case 110:
    case 111:
    case 112:
        return {9429, 26441, 200584, 420, 0.14f};
    case 113:
        return {9550, 26441, 200584, 420, 0.14f};
    case 114:
        return {9763, 26441, 200584, 420, 0.14f};
    case 115:
        return {9873, 26441, 200584, 420, 0.14f};
    case 116:
        return {10070, 26832, 203557, 420, 0.14f};
    case 117:
        return {10240, 27029, 205043, 420, 0.14f};
    case 118:
        return {10440, 27475, 208426, 420, 0.14f};
    case 119:
        return {10635, 27980, 212261, 420, 0.14f};
    case 120:
        return {10898, 28526, 216400, 420, 0.14f};
    case 121:
        return {11237, 28959, 219690, 420, 0.14f};
    case 122:
        return {grundwerte().Rechenmonat < 6 ? 11480.0 : 11793.0, 29298, 222260, 420, 0.14f};
    case 123:
        return {12485, 31404, 222260, 420, 0.14f};
    case 124:
        return {13279, 33380, 222260, 420, 0.14f};
    case 125:
        return {13785, 34240, 222260, 420, 0.14f};
    case 126:
        return {14071, 34939, 222260, 420, 0.14f};
    default:
        return {0, 0, 0, 0, 0};
    }
}

float mindestsatz(int jahr) {
    if (jahr < 100) return 0;
    return schwellen(jahr).m;
}

// Twice the tariff difference between 125 % and 75 % of x, at least m·x.
// From 2026 both shares are cut to whole euros before the tariff; earlier
// years keep the cents.
template <class Tarif> double klasse56Basis(double x, float m, Tarif tarif, bool ganzeEuro = false) {
    // An x of 10001 gives shares of 12501.25 and 7500.75, cut to 12501 and 7500 when ganzeEuro is
    // set. The minimum of 14 % on 10000 is 1400 and wins only if the doubled tariff difference is
    // lower.
    if (x <= 0) return 0;
    const auto anteil = [ganzeEuro](double v) { return ganzeEuro ? std::floor(v) : v; };
    const double D = 2 * (tarif(anteil(1.25 * x)) - tarif(anteil(0.75 * x)));
    const double M = std::floor(double(m) * x);
    return M > D ? M : D;
}

// s plus the amounts d at their rates (thousandths), cut to a whole amount.
// Counted in thousandths, a whole product cannot slip a unit low as it would
// with 0.42 in binary (0.41999...).
double mitSaetzen(double s, std::initializer_list<std::pair<double, int>> teile) {
    double summe = s * 1000;
    for (const auto& [d, satz] : teile)
        summe += d * satz;
    return std::floor(summe / 1000);
}

// Steps 3 and 4 of the class V/VI rule with the base tax K.
template <class Basis> double klasse56Stufen(double x, const Schwellen& w, Basis K) {
    // Above W2 the base tax is frozen at W2 and only the excess bears the fixed rates.
    if (x > w.W2) {
        const double s = K(w.W2);
        // Each row with a top step has r = 420, so the literal 420 agrees with w.r; a new row with
        // another rate must change both.
        if (w.W3 > 0 && x > w.W3) return mitSaetzen(s, {{w.W3 - w.W2, 420}, {x - w.W3, 450}});
        return mitSaetzen(s, {{x - w.W2, w.r}});
    }
    const double s = K(x);
    if (x > w.W1) {
        // Between W1 and W2 the base tax is capped by the tax at W1 plus the rate r on the excess.
        // For x = 15000 in 2024 the excess over 13279 is 1721; if K(W1) is 1859, the cap is 1859 +
        // 722.82, cut to 2581.
        const double stufe = mitSaetzen(K(w.W1), {{x - w.W1, w.r}});
        return std::min(stufe, double(static_cast<float>(s)));
    }
    return s;
}

// 1992-1999: one threshold W, top rate 0.53.
double klasse56Bis1999(double x, int jahr) {
    struct Wert {
        double W;
        float m;
    };
    Wert w;
    if (jahr <= 95)
        w = {60048, 0.19f};
    else if (jahr <= 97)
        w = {62856, 0.259f};
    else if (jahr == 98)
        w = {63342, 0.259f};
    else
        w = {64476, 0.239f};
    if (x <= 0) return 0;
    // Tariff difference and minimum are both taken at W at most. In 1999 an income of 70000 is
    // measured at 64476, and the remaining 5524 bear the top rate.
    const double xs = x > w.W ? w.W : x;
    // A local factor keeps the class IV factor in steuerwerte() out of this tariff and unchanged
    // by it.
    double f = 1.0;
    const auto T = [&](double v) { return std::floor(Grundtarif(v, static_cast<std::int16_t>(jahr), 1, f)); };
    const double D = 2 * (T(1.25 * xs) - T(0.75 * xs));
    const double M = std::floor(double(w.m) * xs);
    if (D < M) return M;
    if (x > w.W) return std::floor(D + (x - w.W) * double(0.53f));
    return D;
}

} // namespace

double Klasse56Tarif(double x, std::int16_t jahr) {
    // Up to 2000 the basic tariff is called directly with a local factor and cut to whole units
    // here; later years go through TarifDesJahres.
    if (jahr <= 100) {
        double f = 1.0;
        return klasse56Basis(x, mindestsatz(jahr),
                             [&](double v) { return std::floor(Grundtarif(v, jahr, 1, f)); });
    }
    return klasse56Basis(
        x, mindestsatz(jahr), [&](double v) { return TarifDesJahres(v, jahr); }, jahr >= jahr2026);
}

double Klasse56Tarif2024(double x) {
    return klasse56Basis(x, 0.14f, [](double v) { return Tarif2024(v); });
}

double Klasse56Tarif2024neu(double x) {
    return klasse56Basis(x, 0.14f, [](double v) { return Tarif2024neu(v); });
}

double LohnsteuerKlasse56(double& einkommen, std::int16_t jahr) {
    if (jahr < 92 || jahr > 126) return 0;
    if (jahr < 100) return klasse56Bis1999(einkommen, jahr);
    // 2001-2003: the middle of the table step.
    if (jahr == 101)
        einkommen += 27;
    else if (jahr == 102 || jahr == 103)
        einkommen += 18;
    const double x = einkommen;
    if (x <= 0) return 0;
    const Schwellen w = schwellen(jahr);
    if (jahr == 124 && grundwerte().Rechenmonat == 12) {
        // December 2024: the revised year's tax less eleven months' difference.
        const double s1 = klasse56Stufen(x, w, [](double v) { return Klasse56Tarif2024(v); });
        const double s2 = klasse56Stufen(x, w, [](double v) { return Klasse56Tarif2024neu(v); });
        // Eleven twelfths of s1 plus one twelfth of this result make exactly s2 for the year. With
        // s1 = 5000 and s2 = 4900 the result is 3800: 4583.33 + 316.67 = 4900.
        return s2 - 11 * (s1 - s2);
    }
    return klasse56Stufen(x, w, [jahr](double v) { return Klasse56Tarif(v, jahr); });
}

double Jahreslohnsteuer(double& lohn, std::int16_t klasse, std::int16_t tabelle, std::int16_t jahr) {
    const double S = tabellenstufe(jahr);
    // In 2000 a wage of 50000 becomes 925 * 54 + 2 = 49952, and its step ends at 50005. From 2004
    // the step is 1, so L and U are equal.
    lohn = std::floor(lohn / S) * S + (jahr <= 100 ? 2 : 0);
    const double L = lohn;
    const double U = L + S - 1; // the top of the step

    auto& s = steuerwerte();
    auto& jp = jahresparameter();
    jp.SonderausgabenPausch = jahr < 102 ? 108 : 36;
    // Written for every class, so that the relief of an earlier class II call does not linger in
    // the shared state.
    s.EntlastungsbetragKl2 = klasse == 2 ? static_cast<float>(EntlastungsbetragKlasse2(jahr)) : 0.0f;
    const double AN = arbeitnehmerPausch(jahr);
    // While the calculation year is 2015, the Vorsorgepauschale follows 2015 whatever year is
    // passed.
    const std::int16_t vpJahr = grundwerte().Rechenjahr == 115 ? std::int16_t(115) : jahr;
    const double P = jp.SonderausgabenPausch;
    const double E = s.EntlastungsbetragKl2;
    const auto VP = [&](std::int16_t faktor) {
        double u = U; // the Vorsorgepauschale may cap its wage; keep the step top
        return VorsorgepauschaleBerechnen(faktor, u, tabelle, vpJahr);
    };

    double z;
    switch (klasse) {
    case 1:
    case 4:
        z = L - AN - P - VP(1);
        break;
    case 2:
        z = L - E - P - AN - VP(1);
        break;
    case 3:
        z = L - AN - (jahr < 110 ? 2 * P : P) - VP(2);
        break;
    case 5:
        // Before 2010 classes V and VI deduct no Vorsorgepauschale. Class V gains the
        // special-expenses allowance in 2010; class VI has neither lump sum in any year.
        z = jahr < 110 ? L - AN : L - AN - P - VP(1);
        break;
    case 6:
        z = jahr < 110 ? L : L - VP(1);
        break;
    default:
        // By now the caller's wage and the shared allowances have already been rewritten, even
        // though an unknown class yields no tax.
        return 0;
    }
    z = std::floor(z / S) * S;

    switch (klasse) {
    case 3: {
        // The half is cut to a step again, since half of a stepped amount may fall between steps:
        // 19980 in 2002 halves to 9990 and is taxed as 9972, and that tax is doubled.
        const double h = std::floor((z / 2) / S) * S;
        return 2 * grundtarif(h, jahr);
    }
    case 5:
    case 6:
        // The step midpoint of 2001-2003 lands in the local z; the caller's wage keeps its stepped
        // value.
        return LohnsteuerKlasse56(z, jahr);
    default:
        return grundtarif(z, jahr);
    }
}

double Tarif1993Milderung(double einkommen, std::int16_t flag, std::int16_t klasse) {
    float t = static_cast<float>(Grundtarif(einkommen, 93, flag, steuerwerte().FaktorKlasse4));
    // The relief climbs at three times the excess over the lower limit.
    const auto mildern = [flag](float wert, float unten, float oben) {
        if (flag != 0 || wert > oben) return wert;
        if (wert <= unten) return 0.0f;
        return std::min(wert, std::max(0.0f, (std::floor(wert) - unten) * 3));
    };
    if (klasse == 1 || klasse == 2)
        t = mildern(t, 1233, 1857);
    else if (klasse == 4)
        t = mildern(t, 741, 1114);
    else if (klasse == 3)
        t = mildern(2 * t, 1482, 2228) / 2;
    return std::floor(std::max(double(t), 0.0));
}

double SoliFreigrenze(std::int16_t jahr, std::int16_t faktor) {
    // § 3 Abs. 3 SolZG: the exemption limit per single assessment
    static const double einzeln[] = {16956, 16956, 17543, 18130, 19950, 20350};
    // The guard keeps the index inside the table: a further year needs a new entry as well as a
    // higher upper bound.
    if (jahr < jahr2021 || jahr > jahr2026) return 0;
    return einzeln[jahr - jahr2021] * (faktor == 1 ? 1 : 2);
}

double Solizuschlag(double steuer, std::int16_t faktor, float satz, std::int16_t jahr) {
    const double p = satz;
    // The rate is in per cent, so the plain product is already 100 times the surcharge.
    if (jahr == 92) return p * steuer;
    if (jahr == 93 || jahr == 94) return 0;
    if (jahr >= 95 && jahr <= 120) {
        const std::int16_t grenze = static_cast<std::int16_t>((jahr <= 97    ? 1332
                                                               : jahr <= 101 ? 1836
                                                                             : 972) *
                                                              faktor);
        if (steuer <= grenze) return 0;
        // Just above the limit the surcharge climbs at 20 % of the excess instead of starting at
        // the full rate. In 2020, a single tax of 1000 at 5.5 % gives the lesser of 55 and 0.2 *
        // 28 = 5.60, returned as 560.
        const double z = std::max(std::min(steuer * p / 100, 0.2 * (steuer - grenze)), 0.0);
        return 100 * z;
    }
    if (jahr >= jahr2021 && jahr <= jahr2026) {
        const double F = SoliFreigrenze(jahr, faktor);
        if (steuer <= F) return 0;
        // In 2024 a single tax of 20000 exceeds the limit of 18130 by 1870; 11.9 % of that is
        // 222.53, below the full 1100 at 5.5 %, so 22253 is returned.
        return 100 * std::min(steuer * p / 100, 0.119 * (steuer - F));
    }
    return 0;
}

} // namespace rules
