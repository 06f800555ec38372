#include "rules/Vorsorgepauschale.h"

#include "rules/Beitraege.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrescodes.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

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

// Exact decimal arithmetic for the partial amounts: amounts in cents, rates
// in units of 10^-7, products in units of 10^-9 euro.
constexpr std::int64_t kEinheitenJeCent = 10'000'000;

std::int64_t inCent(double betrag) {
    return std::llround(betrag * 100);
}

// A rate of the settings (a single such as 1.1) in units of 10^-7, taken to
// four decimals as rates are given: satz / teiler.
std::int64_t satzAnteil(float satz, int teiler) {
    return std::llround(double(satz) * 10000) * (1000 / teiler);
}

// Floor of a / b for b > 0.
std::int64_t abgerundet(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// 2010-2026: what the employee pays for health and care insurance, in units
// of 10^-9 euro.
std::int64_t kvpvTeilbetragEinheiten(double W, int jahr) {
    const auto& b = beitragswerte();
    const auto& s = steuerwerte();
    const int monat = grundwerte().Rechenmonat;
    const bool sachsen = b.PVAufteilung == 2;
    const bool ab2023Juli = jahr > 123 || (jahr == 123 && monat >= 7);
    const std::int64_t Wc = inCent(std::min(W, krankenGrenze(jahr)));
    const float zusatz = b.KVZusatzsatz;

    if (s.PrivatKV == 0) {
        std::int64_t k;
        if (jahr == 110)
            k = 760000;
        else if (jahr <= 114)
            k = 790000;
        else if (jahr <= 118)
            k = 700000 + satzAnteil(zusatz, 100);
        else
            k = 700000 + satzAnteil(zusatz, 200);

        std::int64_t e;
        if (jahr <= 112)
            e = sachsen ? 147500 : 97500;
        else if (jahr <= 114)
            e = sachsen ? 152500 : 102500;
        else if (jahr <= 116)
            e = sachsen ? 167500 : 117500;
        else if (jahr <= 118)
            e = sachsen ? 177500 : 127500;
        else if (!ab2023Juli)
            e = sachsen ? 202500 : 152500;
        else if (jahr <= 124)
            e = sachsen ? 220000 : 170000;
        else
            e = sachsen ? 230000 : 180000;

        std::int64_t z = 0;
        if (s.PVKinderlos == 1)
            z = jahr <= 121 ? 25000 : ab2023Juli ? 60000 : 35000;
        else if (jahr > 124 || (jahr == 124 && monat >= 4))
            z = satzAnteil(b.PVZuschlag, 100);
        return Wc * (k + e + z);
    }

    if (s.LStKlasse == 6) return 0;
    const std::int64_t P = inCent(12 * s.PrivatKVPVBeitrag) * kEinheitenJeCent;
    if (b.PVErstattung + b.KVErstattung <= platform::Currency{}) return P;
    std::int64_t a;
    if (jahr == 110)
        a = 670000;
    else if (jahr <= 118)
        a = 700000;
    else if (jahr <= 122)
        a = 700000 + satzAnteil(zusatz, 200);
    else if (jahr == 123)
        a = 780000;
    else
        a = 785000;

    std::int64_t d;
    if (jahr <= 112)
        d = sachsen ? 47500 : 97500;
    else if (jahr <= 114)
        d = sachsen ? 52500 : 102500;
    else if (jahr <= 116)
        d = sachsen ? 67500 : 117500;
    else if (jahr <= 118)
        d = sachsen ? 77500 : 127500;
    else if (!ab2023Juli)
        d = sachsen ? 102500 : 152500;
    else
        d = sachsen ? 120000 : 170000;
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
// care, at least the minimum amount. Each part is cut to cents, then the sum
// is rounded up to whole euros, as the official program flow does.
double vorsorgeTeilbetraege(double f, double& W, int tabelle, int jahr) {
    // health and care, the premium less the employer's share cut toward zero
    // (code 127 has no health part)
    const std::int64_t kEinheiten = jahr <= jahr2026 ? kvpvTeilbetragEinheiten(W, jahr) : 0;
    const std::int64_t K = kEinheiten / kEinheitenJeCent;
    // share of the pension contribution counted (hundredths) and the
    // employee's pension rate (ten-thousandths)
    std::int64_t p, r;
    if (jahr <= 122) {
        static const std::int64_t anteil[] = {40, 44, 48, 52, 56, 60, 64, 68, 72, 76, 80, 84, 88};
        static const std::int64_t satz[] = {995, 995, 980, 945, 945, 935, 935, 935, 930, 930, 930, 930, 930};
        p = anteil[jahr - 110];
        r = satz[jahr - 110];
    } else {
        p = 100;
        r = 930;
    }
    std::int64_t RV = 0;
    if (tabelle == 0) {
        W = std::min(W, 12 * double(jahresparameter().BBGRente));
        RV = abgerundet(abgerundet(inCent(W) * p, 100) * r, 10000);
    }
    const bool hoch = steuerwerte().LStKlasse == 3 || (jahr == 110 && f == 2);
    const std::int64_t M = std::min(abgerundet(inCent(W) * 12, 100), std::int64_t(hoch ? 300000 : 190000));
    if (W == 0) return 0;
    const auto aufEuro = [](std::int64_t cent) { return double(-abgerundet(-cent, 100)); };
    return std::max(aufEuro(M + RV), aufEuro(RV + K));
}

// 2026: the partial amounts from the rates in use, each cut to cents, the
// sum rounded up to whole euros, as the official program flow does. A rate
// of the settings such as 18.6 is no exact binary number, so everything is
// counted in whole units of 10^-9 euro. The special table (`tabelle` 1) is
// for those outside the pension and unemployment insurance: neither part.
double vorsorge2026(double W, int tabelle) {
    const auto& jp = jahresparameter();
    const auto& b = beitragswerte();
    const auto& s = steuerwerte();
    const std::int64_t Wc = inCent(W);
    const std::int64_t rvLohn = std::min(Wc, inCent(12 * double(jp.BBGRente)));
    const auto cent = [](std::int64_t einheiten) { return abgerundet(einheiten, kEinheitenJeCent); };
    const bool allgemein = tabelle == 0;
    const std::int64_t RV = allgemein ? cent(rvLohn * satzAnteil(jp.RVSatz, 200)) : 0;
    std::int64_t Q;
    if (b.KVSatz == 0 || s.PrivatKV == 1) {
        Q = s.LStKlasse == 6 ? 0
                             : std::max(inCent(12 * s.PrivatKVPVBeitrag) -
                                            inCent(12 * (b.PVErstattung + b.KVErstattung).toDouble()),
                                        std::int64_t(0));
    } else {
        const std::int64_t satz = 700000 + satzAnteil(b.KVZusatzsatz, 200) +
                                  (b.PVAufteilung == 2 ? 230000 : 180000) + satzAnteil(b.PVZuschlag, 100);
        Q = cent(std::min(Wc, inCent(krankenGrenze(jahr2026))) * satz);
    }
    std::int64_t summe = Q + RV;
    if (allgemein && jp.AVSatz != 0 && s.LStKlasse != 6) {
        const std::int64_t AV = cent(rvLohn * satzAnteil(jp.AVSatz, 200));
        summe = std::max(summe, std::min(Q + AV, std::int64_t(190000)) + RV);
    }
    return double(-abgerundet(-summe, 100));
}

} // namespace

double VorsorgepauschaleBerechnen(std::int16_t faktor, double& lohn, std::int16_t tabelle,
                                  std::int16_t jahr) {
    const double f = faktor;
    if (const Staffel* p = staffel(jahr)) return gestaffelt(*p, f, lohn, tabelle, jahr);
    if (jahr == 104) return vorsorge2004(f, lohn, tabelle);
    if (jahr >= 105 && jahr <= 109) return vorsorge2005Bis2009(f, lohn, tabelle, jahr);
    if ((jahr >= 110 && jahr <= 125) || jahr == 127) return vorsorgeTeilbetraege(f, lohn, tabelle, jahr);
    if (jahr == 126) return vorsorge2026(lohn, tabelle);
    return 0;
}

double Vorsorgepauschale2005(std::int16_t faktor, double lohn, std::int16_t tabelle, std::int16_t jahr) {
    if (jahr >= 105 && jahr <= 109) return altesRecht(faktor, lohn, tabelle, jahr);
    if (jahr >= 110 && jahr <= 126) return double(kvpvTeilbetragEinheiten(lohn, jahr)) / 1e9;
    return 0;
}

} // namespace rules
