#include "rules/Lohnsteuertabelle.h"

#include "platform/Numbers.h"
#include "rules/Jahrescodes.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"
#include "rules/Tarif.h"
#include "rules/Vorsorgepauschale.h"

#include <array>

namespace rules {

using platform::Int;

Tabellenfreibetraege TabellenfreibetraegeDesJahres(std::int16_t jahr, std::int16_t monat) {
    if (jahr <= jahr2001) return {5616, 108, 2000};
    if (jahr <= jahr2003) return {2340, 36, 1044};
    if (jahr <= jahr2011) return {1308, 36, 920};
    if (jahr <= jahr2014) return {1308, 36, 1000};
    if (jahr <= jahr2021) return {1908, 36, 1000};
    if (jahr == jahr2022) return {4008, 36, monat < 6 ? 1000.0f : 1200.0f};
    return {4260, 36, 1230};
}

Zeitraumwerte ZeitraumwerteDesJahres(int zeitraum, std::int16_t jahr) {
    // Start to 2000 / 2001 / from 2002, step to 2001 / from 2002, factor,
    // addition to 2007, whole units.
    struct Zeile {
        std::array<double, 3> start;
        std::array<double, 2> sprung;
        float faktor;
        float zuschlag;
        bool ganz;
    };
    static const Zeile zeilen[] = {
        {{4.65, 4.5, 3}, {4.5, 3}, 12.0f, 0.0067f, false},
        {{55.99, 54, 36}, {54, 36}, 1.0f, 0.0f, true},
        {{0.14, 0.15, 0.1}, {0.15, 0.1}, 360.0f, 0.0056f, false},
        {{1.07, 1.05, 0.7}, {1.05, 0.7}, float(360.0 / 7.0), 0.0089f, false},
    };
    const Zeile& z = zeilen[zeitraum >= 0 && zeitraum <= 3 ? zeitraum : 0];
    Zeitraumwerte w;
    w.Startvorgabe = z.start[jahr <= jahr2000 ? 0 : jahr == jahr2001 ? 1 : 2];
    w.Sprungvorgabe = z.sprung[jahr <= jahr2001 ? 0 : 1];
    w.Zeitraumfaktor = z.faktor;
    w.Bruttozuschlag = jahr <= jahr2007 ? z.zuschlag : 0.0f;
    w.CentGenau = z.ganz ? 0 : 1;
    w.Nachkommastellen = z.ganz ? 0 : 1;
    return w;
}

double Tabellenstufe(std::int16_t jahr) {
    if (jahr <= jahr2001) return 54;
    if (jahr <= jahr2003) return 36;
    return 1;
}

double Tabellenbrutto(const Tabellenvorgaben& v, int r) {
    const double g = v.Startwert + (r - 1) * v.Sprung;
    return v.Jahr >= jahr2001 && v.Jahr <= jahr2003 ? g - 0.01 : g;
}

namespace {

// The annual wage of one row: `a` on the table step, `X` the wage the
// Vorsorgepauschale is computed from.
struct Jahreslohn {
    double a = 0;
    double X = 0;
};

Jahreslohn jahreslohn(const Tabellenvorgaben& v, double g, bool kindertabelle) {
    const double s = Tabellenstufe(v.Jahr);
    const float faktor100 = v.Zeitraum.Zeitraumfaktor * 100.0f;
    double A = Int(double(faktor100) * (double(v.Zeitraum.Bruttozuschlag) + g)) / 100;
    Jahreslohn j;
    if (v.Jahr <= jahr2000) {
        A -= 2;
        j.a = Int(A / s) * s + 2;
        j.X = j.a + s - 1;
    } else {
        j.a = Int(A / s) * s;
        j.X = v.Jahr <= jahr2003 || kindertabelle ? j.a + s - 1 : A;
    }
    return j;
}

// The Vorsorgepauschale of a row. Each column gets the row's wage afresh:
// the routine may raise or cap the wage it is given.
double vorsorge(std::int16_t faktor, double X, const Tabellenvorgaben& v) {
    double lohn = X;
    return VorsorgepauschaleBerechnen(faktor, lohn, v.Tabellentyp, v.Jahr);
}

double grundtarif(double z, std::int16_t jahr) {
    auto& s = steuerwerte();
    return Grundtarif(z, jahr, s.OhneZusatztabelle, s.FaktorKlasse4);
}

double aufStufe(double z, double s) {
    return Int(z / s) * s;
}

// The annual tax of the all-classes column j (1 I/IV, 2 II, 3 III, 4 V, 5 VI).
double klassensteuer(int j, const Jahreslohn& lohn, const Tabellenvorgaben& v) {
    auto& st = steuerwerte();
    const std::int16_t y = v.Jahr;
    const double s = Tabellenstufe(y);
    const auto& f = v.Freibetraege;
    const double SA = f.SonderausgabenPausch, WK = f.WKPauschbetrag;
    switch (j) {
    case 1:
    case 2: {
        const double F = j == 1 ? SA + WK : double(f.EntlastungsbetragKl2) + WK + SA;
        if (j == 2) st.PVKinderlos = 0;
        st.LStKlasse = std::int16_t(j);
        const double V = vorsorge(1, lohn.X, v);
        st.PVKinderlos = v.PVKinderlos;
        const double z = aufStufe(lohn.a - F - V, s);
        return y == jahr1993 ? Tarif1993Milderung(z, st.OhneZusatztabelle, std::int16_t(j))
                             : grundtarif(z, y);
    }
    case 3: {
        const double F = y < jahr2010 ? 2 * SA + WK : SA + WK;
        st.LStKlasse = 3;
        const double V = vorsorge(2, lohn.X, v);
        const double z = aufStufe((lohn.a - F - V) / 2, s);
        return 2 * (y == jahr1993 ? Tarif1993Milderung(z, st.OhneZusatztabelle, 3) : grundtarif(z, y));
    }
    default: {
        double F;
        if (j == 4)
            F = y < jahr2010 ? WK : SA + WK;
        else
            F = y <= jahr2001 ? 2 : 0;
        double z = lohn.a - F;
        st.LStKlasse = std::int16_t(j == 4 ? 5 : 6);
        if (y >= jahr2010) z -= vorsorge(1, lohn.X, v);
        z = aufStufe(z, s);
        const double T = LohnsteuerKlasse56(z, y);
        // The class VI tables of 2002 and 2003 show no tax of exactly 3 euro a year.
        if (j == 5 && (y == jahr2002 || y == jahr2003) && T == 3) return 0;
        return T;
    }
    }
}

// The annual tax of the children table for `halbe` half allowances.
double kindersteuer(int halbe, const Jahreslohn& lohn, const Tabellenvorgaben& v) {
    auto& st = steuerwerte();
    const auto& jp = jahresparameter();
    const std::int16_t y = v.Jahr;
    const double s = Tabellenstufe(y);
    const auto& f = v.Freibetraege;
    const double SA = f.SonderausgabenPausch, WK = f.WKPauschbetrag;
    const int k = v.KinderKlasse;
    // Class III with one special-expenses allowance from 2010, as in the
    // all-classes table.
    double F;
    if (k == 2)
        F = double(f.EntlastungsbetragKl2) + WK + SA;
    else if (k == 3)
        F = y < jahr2010 ? 2 * SA + WK : SA + WK;
    else
        F = SA + WK;
    const double h = k == 4 ? 1 : 2;
    // In 2015 the child allowance rose by 72 for the year.
    const double e = y == jahr2015 ? 72 : 0;
    const double abzug = halbe * h * (jp.KinderFBHalb + e) / 2;
    st.LStKlasse = std::int16_t(k);
    if (k == 3) {
        const double V = vorsorge(2, lohn.X, v);
        const double z = aufStufe(((lohn.a - F - V) - abzug) / 2, s);
        return 2 * grundtarif(z, y);
    }
    st.PVKinderlos = k == 2 ? 0 : v.PVKinderlos;
    const double V = vorsorge(1, lohn.X, v);
    st.PVKinderlos = v.PVKinderlos;
    const double z = aufStufe((lohn.a - F - V) - abzug, s);
    return grundtarif(z, y);
}

// The text of one cell from the annual tax T.
QString zelle(double T, int splitting, int halbe, const Tabellenvorgaben& v) {
    const auto& jp = jahresparameter();
    const float zf = v.Zeitraum.Zeitraumfaktor;
    const double k = v.Zeitraum.CentGenau == 1 ? 100 : 1;
    const int stellen = v.Zeitraum.Nachkommastellen == 1 ? 2 : 0;
    const double p = Int(k * T / double(zf)) / k;
    const QString t = platform::formatFixed(p, stellen, false);
    switch (v.Tabellenwahl) {
    case 1: {
        const double S = Solizuschlag(T, std::int16_t(splitting), jp.SoliSatz, v.Jahr);
        // The surcharge is cut to cents, never rounded up.
        const double cent = Int(platform::roundFixed(S / double(zf), 3));
        return platform::formatStandard(cent / 100);
    }
    case 2:
    case 3: {
        const double prozent = v.Tabellenwahl == 2 ? 8 : 9;
        double basis = platform::roundFixed(p, stellen);
        if (v.Tabellenart == 1 && jp.KinderFBvor1996 != 0) {
            // Before 1996 every half child lowered the church-tax base by
            // 12.50 DM a month (half of it in class IV), for the table's period.
            const double h = v.KinderKlasse == 4 ? 1 : 2;
            basis -= halbe * h * 12.5 / 2 * 12 / double(zf);
        }
        // Fractions of a cent are dropped, as in the net-pay calculation.
        const double m = Int(platform::roundFixed(prozent * basis, 6)) / 100;
        return platform::formatFixed(m < 0 ? 0 : m, 2, false);
    }
    default:
        return t;
    }
}

} // namespace

std::vector<std::vector<QString>> LohnsteuertabelleBerechnen(const Tabellenvorgaben& v) {
    auto& st = steuerwerte();
    const bool kinder = v.Tabellenart == 1;
    const int spalten = kinder ? 6 : 5;
    std::vector<std::vector<QString>> zeilen;
    for (int r = 1; r < v.Zeilenzahl; ++r) {
        const double g = Tabellenbrutto(v, r);
        std::vector<QString> zeile{platform::formatFixed(g, 2, false)};
        const Jahreslohn lohn = jahreslohn(v, g, kinder);
        for (int j = 1; j <= spalten; ++j) {
            if (kinder) {
                const double T = kindersteuer(j, lohn, v);
                zeile.push_back(zelle(T, v.KinderKlasse == 3 ? 2 : 1, j, v));
            } else {
                const double T = klassensteuer(j, lohn, v);
                zeile.push_back(zelle(T, j == 3 ? 2 : 1, 0, v));
            }
        }
        zeilen.push_back(std::move(zeile));
    }
    st.LStKlasse = 0;
    st.PVKinderlos = v.PVKinderlos;
    return zeilen;
}

} // namespace rules
