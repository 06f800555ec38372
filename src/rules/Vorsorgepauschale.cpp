#include "rules/Vorsorgepauschale.h"

#include "rules/Beitraege.h"
#include "rules/Grundwerte.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"

#include <algorithm>
#include <cmath>

namespace rules {

namespace {

// 1992-2003: assumed expenses a·W, the Vorwegabzug v·f reduced by b·W, then
// the basic amount g·f and half the rest up to h·f.
struct Staffel {
    double a, b, v, g, h, s, schritt;
};

const Staffel* staffel(int jahr) {
    static const Staffel s1992{0.18, 0.12, 4000, 2340, 1170, 2000, 54};
    static const Staffel s1993{0.18, 0.16, 6000, 2610, 1305, 2000, 54};
    static const Staffel s1996{0.20, 0.16, 6000, 2610, 1305, 2214, 54};
    static const Staffel s2002{0.20, 0.16, 3068, 1334, 667, 1134, 36};
    if (jahr == 92) return &s1992;
    if (jahr >= 93 && jahr <= 95) return &s1993;
    if (jahr >= 96 && jahr <= 101) return &s1996;
    if (jahr == 102 || jahr == 103) return &s2002;
    return nullptr;
}

double gestaffelt(const Staffel& p, double f, double W, int tabelle, int jahr) {
    double S;
    if (tabelle == 0) {
        const double A = p.a * W;
        const double V = std::max(p.v * f - p.b * W, 0.0);
        const double P2 = std::min(A - V, p.g * f);
        const double H = (A - V - P2) / 2;
        const double P3 = std::min(H, p.h * f);
        S = std::min(A, V + P2 + P3);
    } else if (tabelle == 1) {
        S = std::min(p.a * W, p.s * f);
    } else {
        S = 0;
    }
    S = std::max(S, 0.0);
    if (jahr <= 101) return std::floor(S / 54) * 54;
    // The 36-euro steps belong to the tables of 2002 and 2003 only.
    const int rechenjahr = grundwerte().Rechenjahr;
    if (rechenjahr == 102 || rechenjahr == 103) return std::floor(S / 36) * 36;
    return std::floor(S);
}

double aufCent(double x) {
    return std::floor(x * 100) / 100;
}

double vorsorge2004(double f, double& W, int tabelle) {
    W = aufCent(W);
    const double A = aufCent(0.2 * W);
    double r;
    if (tabelle == 0) {
        const double V = std::max(aufCent(3068 * f - 0.16 * W), 0.0);
        if (A <= V) {
            r = A;
        } else {
            const double R = aufCent(A - V);
            if (R <= 1334 * f) {
                r = std::floor(V + R);
            } else {
                const double H = std::floor((R - 1334 * f) / 2 * 100 + 0.99) / 100;
                r = H <= 667 * f ? std::floor(V + 1334 * f + H) : std::floor(V + 1334 * f + 667 * f);
            }
        }
    } else if (tabelle == 1) {
        r = A > 1134 * f ? 1134 * f : std::floor(A);
    } else {
        r = 0;
    }
    return std::max(r, 0.0);
}

// 2005-2009: the rule of 2004 as the comparison amount.
double altesRecht(double f, double W, int tabelle, int jahr) {
    const double A = 0.2 * W;
    const double aufrunden = jahr <= 106 ? 0.99 : 0.0;
    if (tabelle == 0) {
        const double V = std::max(3068 * f - 0.16 * W, 0.0);
        double X;
        if (A <= V) {
            X = A;
        } else {
            const double R = A - V;
            if (R <= 1334 * f) {
                X = V + R;
            } else {
                const double H = std::floor((R - 1334 * f) / 2 * 100 + 0.99) / 100;
                X = H <= 667 * f ? V + 1334 * f + H : V + 1334 * f + 667 * f;
            }
        }
        return std::floor(X + aufrunden);
    }
    if (tabelle == 1) return A > 1134 * f ? 1134 * f : std::floor(A + aufrunden);
    return 0;
}

// Annual health ceilings 2010-2026 for the health and care partial amount.
double krankenGrenze(int jahr) {
    static const double G[] = {45000, 44550, 45900, 47250, 48600, 49500, 50850, 52200, 53100,
                               54450, 56250, 58050, 58050, 59850, 62100, 66150, 69750};
    return G[jahr - 110];
}

// 2010-2026: what the employee pays for health and care insurance.
double kvpvTeilbetrag(double W, int jahr) {
    const auto& b = beitragswerte();
    const auto& s = steuerwerte();
    const int monat = grundwerte().Rechenmonat;
    const bool sachsen = b.PVAufteilung == 2;
    const bool ab2023Juli = jahr > 123 || (jahr == 123 && monat >= 7);
    const double Wc = std::min(W, krankenGrenze(jahr));
    const double zusatz = b.KVZusatzsatz;

    if (s.PrivatKV == 0) {
        double k;
        if (jahr == 110)
            k = 0.076;
        else if (jahr <= 114)
            k = 0.079;
        else if (jahr <= 118)
            k = 0.07 + zusatz / 100;
        else
            k = 0.07 + zusatz / 200;

        double e;
        if (jahr <= 112)
            e = sachsen ? 0.01475 : 0.00975;
        else if (jahr <= 114)
            e = sachsen ? 0.01525 : 0.01025;
        else if (jahr <= 116)
            e = sachsen ? 0.01675 : 0.01175;
        else if (jahr <= 118)
            e = sachsen ? 0.01775 : 0.01275;
        else if (!ab2023Juli)
            e = sachsen ? 0.02025 : 0.01525;
        else if (jahr <= 124)
            e = sachsen ? 0.022 : 0.017;
        else
            e = sachsen ? 0.023 : 0.018;

        double z = 0;
        if (s.PVKinderlos == 1)
            z = jahr <= 121 ? 0.0025 : ab2023Juli ? 0.006 : 0.0035;
        else if (jahr > 124 || (jahr == 124 && monat >= 4))
            z = double(b.PVZuschlag) / 100;
        return Wc * (k + e + z);
    }

    if (s.LStKlasse == 6) return 0;
    const double P = 12 * s.PrivatKVPVBeitrag;
    if (double(b.PVErstattung) + double(b.KVErstattung) <= 0) return P;
    double a;
    if (jahr == 110)
        a = 0.067;
    else if (jahr <= 118)
        a = 0.07;
    else if (jahr <= 122)
        a = 0.07 + zusatz / 200;
    else if (jahr == 123)
        a = 0.078;
    else
        a = 0.0785;

    double d;
    if (jahr <= 112)
        d = sachsen ? 0.00475 : 0.00975;
    else if (jahr <= 114)
        d = sachsen ? 0.00525 : 0.01025;
    else if (jahr <= 116)
        d = sachsen ? 0.00675 : 0.01175;
    else if (jahr <= 118)
        d = sachsen ? 0.00775 : 0.01275;
    else if (!ab2023Juli)
        d = sachsen ? 0.01025 : 0.01525;
    else
        d = sachsen ? 0.012 : 0.017;
    return P - Wc * (a + d);
}

// 2005-2009: the new rule (a rising share of the pension contribution plus
// 11 % up to 1500·f) against the old one.
double vorsorge2005Bis2009(double f, double& W, int tabelle, int jahr) {
    struct Satz {
        double C, p, r;
    };
    static const Satz saetze[] = {
        {62400, 0.20, 0.0975}, {63000, 0.24, 0.0975}, {63000, 0.28, 0.0995},
        {63600, 0.32, 0.0995}, {64800, 0.36, 0.0995},
    };
    const Satz& q = saetze[jahr - 105];
    if (steuerwerte().Versorgungsbezug > 0) W += 900;
    const double O = altesRecht(f, W, tabelle, jahr);
    double RV = 0;
    if (tabelle == 0) {
        W = std::min(std::max(W, 0.0), q.C);
        RV = W * q.p * q.r;
    }
    const double N = std::floor(RV + std::min(0.11 * W, 1500 * f) + 0.99);
    return std::max(N > O ? N : O, 0.0);
}

// 2010-2025 (and code 127): partial amounts for pension and for health and
// care, at least the minimum amount.
double vorsorgeTeilbetraege(double f, double& W, int tabelle, int jahr) {
    const double K = Vorsorgepauschale2005(
        static_cast<std::int16_t>(f), W, static_cast<std::int16_t>(tabelle), static_cast<std::int16_t>(jahr));
    double p, r;
    double c = 0.999;
    if (jahr <= 122) {
        static const double anteil[] = {0.40, 0.44, 0.48, 0.52, 0.56, 0.60, 0.64,
                                        0.68, 0.72, 0.76, 0.80, 0.84, 0.88};
        static const double satz[] = {0.0995, 0.0995, 0.098, 0.0945, 0.0945, 0.0935, 0.0935,
                                      0.0935, 0.093,  0.093, 0.093,  0.093,  0.093};
        p = anteil[jahr - 110];
        r = satz[jahr - 110];
        if (jahr <= 114) c = 0.99;
    } else {
        p = 1;
        r = 0.093;
    }
    double RV = 0;
    if (tabelle == 0) {
        W = std::min(W, 12 * double(jahresparameter().BBGRente));
        RV = W * p * r;
    }
    const bool hoch = steuerwerte().LStKlasse == 3 || (jahr == 110 && f == 2);
    const double M = std::min(0.12 * W, hoch ? 3000.0 : 1900.0);
    if (W == 0) return 0;
    return std::max(std::floor(M + RV + c), std::floor(RV + K + c));
}

// 2026: computed directly from the rates in use, without rounding.
double vorsorge2026(double W) {
    const auto& jp = jahresparameter();
    const auto& b = beitragswerte();
    const auto& s = steuerwerte();
    const double rvGrenze = 12 * double(jp.BBGRente);
    const double RV = jp.RVSatz == 0 ? 0 : std::min(W, rvGrenze) * double(jp.RVSatz) / 200;
    double Q;
    if (b.KVSatz == 0 || s.PrivatKV == 1) {
        Q = s.LStKlasse == 6
                ? 0
                : std::max(12 * s.PrivatKVPVBeitrag - 12 * (double(b.PVErstattung) + double(b.KVErstattung)),
                           0.0);
    } else {
        const double e = b.PVAufteilung == 2 ? 0.023 : 0.018;
        Q = std::min(W, 69750.0) * (0.07 + double(b.KVZusatzsatz) / 200 + e + double(b.PVZuschlag) / 100);
    }
    double ergebnis = Q + RV;
    if (jp.AVSatz != 0 && s.LStKlasse != 6) {
        const double AV = std::min(W, rvGrenze) * double(jp.AVSatz) / 200;
        const double T = std::min(Q + AV, 1900.0);
        if (T + RV > ergebnis) ergebnis = T + RV;
    }
    return ergebnis;
}

} // namespace

double VorsorgepauschaleBerechnen(std::int16_t faktor, double& lohn, std::int16_t tabelle,
                                  std::int16_t jahr) {
    const double f = faktor;
    if (const Staffel* p = staffel(jahr)) return gestaffelt(*p, f, lohn, tabelle, jahr);
    if (jahr == 104) return vorsorge2004(f, lohn, tabelle);
    if (jahr >= 105 && jahr <= 109) return vorsorge2005Bis2009(f, lohn, tabelle, jahr);
    if ((jahr >= 110 && jahr <= 125) || jahr == 127) return vorsorgeTeilbetraege(f, lohn, tabelle, jahr);
    if (jahr == 126) return vorsorge2026(lohn);
    return 0;
}

double Vorsorgepauschale2005(std::int16_t faktor, double lohn, std::int16_t tabelle, std::int16_t jahr) {
    if (jahr >= 105 && jahr <= 109) return altesRecht(faktor, lohn, tabelle, jahr);
    if (jahr >= 110 && jahr <= 126) return kvpvTeilbetrag(lohn, jahr);
    return 0;
}

} // namespace rules
