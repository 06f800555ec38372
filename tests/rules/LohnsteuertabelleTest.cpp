// The wage-tax tables of a year: the year allowances and period values they
// are built with, and the rules of single years and columns.
#include "RegelZustand.h"

#include "platform/Numbers.h"
#include "rules/Lohnsteuertabelle.h"
#include "rules/Tarif.h"
#include "rules/Vorsorgepauschale.h"

#include <cmath>

namespace {

using namespace rules;

class LohnsteuertabelleTest : public xvktest::RegelTest {
protected:
    // A table of the year with its own allowances and the period's values.
    static Tabellenvorgaben tabelle(std::int16_t jahr, int zeitraum, double start, double sprung) {
        Rechenjahrsetzen(jahr);
        Tabellenvorgaben v;
        v.Jahr = jahr;
        v.Startwert = start;
        v.Sprung = sprung;
        v.Zeitraum = ZeitraumwerteDesJahres(zeitraum, jahr);
        v.Freibetraege = TabellenfreibetraegeDesJahres(jahr, grundwerte().Rechenmonat);
        return v;
    }
    static double wert(const QString& zelle) { return platform::parseNumber(zelle).value_or(-1); }
};

TEST_F(LohnsteuertabelleTest, YearAllowances) {
    struct Fall {
        std::int16_t jahr, monat;
        float entlastung, sonderausgaben, werbungskosten;
    } faelle[] = {
        {92, 1, 5616, 108, 2000}, {101, 12, 5616, 108, 2000}, {102, 1, 2340, 36, 1044},
        {103, 1, 2340, 36, 1044}, {104, 1, 1308, 36, 920},    {111, 1, 1308, 36, 920},
        {112, 1, 1308, 36, 1000}, {114, 1, 1308, 36, 1000},   {115, 1, 1908, 36, 1000},
        {121, 1, 1908, 36, 1000}, {122, 5, 4008, 36, 1000},   {122, 6, 4008, 36, 1200},
        {123, 1, 4260, 36, 1230}, {126, 1, 4260, 36, 1230},
    };
    for (const auto& f : faelle) {
        const auto w = TabellenfreibetraegeDesJahres(f.jahr, f.monat);
        EXPECT_EQ(w.EntlastungsbetragKl2, f.entlastung) << f.jahr;
        EXPECT_EQ(w.SonderausgabenPausch, f.sonderausgaben) << f.jahr;
        EXPECT_EQ(w.WKPauschbetrag, f.werbungskosten) << f.jahr << "/" << f.monat;
    }
}

TEST_F(LohnsteuertabelleTest, PeriodValues) {
    struct Fall {
        int zeitraum;
        std::int16_t jahr;
        double start, sprung;
        float faktor, zuschlag;
        std::int16_t cent;
    } faelle[] = {
        {ZeitraumMonat, 100, 4.65, 4.5, 12, 0.0067f, 1},
        {ZeitraumMonat, 101, 4.5, 4.5, 12, 0.0067f, 1},
        {ZeitraumMonat, 107, 3, 3, 12, 0.0067f, 1},
        {ZeitraumMonat, 108, 3, 3, 12, 0, 1},
        {ZeitraumJahr, 98, 55.99, 54, 1, 0, 0},
        {ZeitraumJahr, 103, 36, 36, 1, 0, 0},
        {ZeitraumTag, 100, 0.14, 0.15, 360, 0.0056f, 1},
        {ZeitraumTag, 101, 0.15, 0.15, 360, 0.0056f, 1},
        {ZeitraumWoche, 95, 1.07, 1.05, float(360.0 / 7), 0.0089f, 1},
        {ZeitraumWoche, 126, 0.7, 0.7, float(360.0 / 7), 0, 1},
    };
    for (const auto& f : faelle) {
        const auto w = ZeitraumwerteDesJahres(f.zeitraum, f.jahr);
        EXPECT_EQ(w.Startvorgabe, f.start) << f.zeitraum << "/" << f.jahr;
        EXPECT_EQ(w.Sprungvorgabe, f.sprung) << f.zeitraum << "/" << f.jahr;
        EXPECT_EQ(w.Zeitraumfaktor, f.faktor) << f.zeitraum << "/" << f.jahr;
        EXPECT_EQ(w.Bruttozuschlag, f.zuschlag) << f.zeitraum << "/" << f.jahr;
        EXPECT_EQ(w.CentGenau, f.cent) << f.zeitraum << "/" << f.jahr;
        EXPECT_EQ(w.Nachkommastellen, f.cent) << f.zeitraum << "/" << f.jahr;
    }
}

// In 2002 and 2003 a class-VI tax of exactly 3 euro a year (that of the
// lowest step) is shown as 0; the amounts above it are shown as computed.
TEST_F(LohnsteuertabelleTest, ClassSixThreeEurosAreNoTaxIn2002And2003) {
    for (std::int16_t jahr : {std::int16_t(102), std::int16_t(103), std::int16_t(104)}) {
        const auto zeilen = LohnsteuertabelleBerechnen(tabelle(jahr, ZeitraumJahr, 36, 36));
        // 35.99 a year lies on the step 0 (2004: 35), 71.99 on the step 36 (71).
        const double stufe = Tabellenstufe(jahr);
        double z0 = platform::Int(35.99 / stufe) * stufe, z1 = platform::Int(71.99 / stufe) * stufe;
        const double t0 = LohnsteuerKlasse56(z0, jahr), t1 = LohnsteuerKlasse56(z1, jahr);
        if (jahr < 104) {
            ASSERT_EQ(t0, 3) << jahr;
            EXPECT_EQ(zeilen[0][5], QStringLiteral("0")) << jahr;
        } else {
            EXPECT_EQ(zeilen[0][5], QString::number(t0)) << jahr;
        }
        EXPECT_NE(t1, 3) << jahr;
        EXPECT_EQ(zeilen[1][5], QString::number(t1)) << jahr;
    }
}

// 1993: the class columns take the relief for low incomes; the children
// table takes the base tariff.
TEST_F(LohnsteuertabelleTest, ReliefOf1993InTheClassColumnsOnly) {
    auto v = tabelle(93, ZeitraumJahr, 12000, 540);
    const auto klassen = LohnsteuertabelleBerechnen(v);
    v.Tabellenart = 1;
    v.KinderKlasse = 1;
    const auto kinder = LohnsteuertabelleBerechnen(v);
    const std::int16_t flag = steuerwerte().OhneZusatztabelle;
    const int K = jahresparameter().KinderFBHalb;
    double f = 1;
    int gemildert = 0;
    for (std::size_t r = 0; r < klassen.size(); ++r) {
        // The yearly wage on the 1993 step and the taxable income of class I.
        const double g = wert(klassen[r][0]);
        const double a = platform::Int((platform::Int(100 * g) / 100 - 2) / 54) * 54 + 2;
        double X = a + 53;
        const double V = VorsorgepauschaleBerechnen(1, X, 0, 93);
        const double z = platform::Int((a - 108 - 2000 - V) / 54) * 54;
        const double milder = Tarif1993Milderung(z, flag, 1);
        gemildert += milder > 0 && milder < platform::Int(Grundtarif(z, 93, flag, f));
        EXPECT_EQ(wert(klassen[r][1]), milder) << g;
        const double zk = platform::Int((a - 108 - 2000 - V - K) / 54) * 54;
        EXPECT_EQ(wert(kinder[r][1]), platform::Int(Grundtarif(zk, 93, flag, f))) << g;
    }
    EXPECT_GT(gemildert, 0);
}

// 2015: every half child deducts the half allowance and 72.
TEST_F(LohnsteuertabelleTest, ChildrenTable2015DeductsTheRaise) {
    auto v = tabelle(115, ZeitraumMonat, 3000, 0);
    v.Tabellenart = 1;
    v.KinderKlasse = 1;
    const auto z = LohnsteuertabelleBerechnen(v);
    const double a = 36000;
    double X = a;
    const double V = VorsorgepauschaleBerechnen(1, X, 0, 115);
    const int K = jahresparameter().KinderFBHalb;
    ASSERT_GT(K, 0);
    double f = 1;
    for (int j = 1; j <= 6; ++j) {
        const double zj = platform::Int((a - 36 - 1000 - V) - j * 2 * (K + 72) / 2.0);
        const double T = Grundtarif(zj, 115, 0, f);
        EXPECT_EQ(z[0][std::size_t(j)], platform::formatFixed(platform::Int(100 * T / 12) / 100, 2, false))
            << j;
    }
}

// Before 1996 each half child lowers the church-tax base: 6.25 a month in
// class IV, never below 0; in a yearly table twelve times as much.
TEST_F(LohnsteuertabelleTest, ChurchTax1994ClassFourWithChildren) {
    for (int zeitraum : {ZeitraumMonat, ZeitraumJahr}) {
        auto v = tabelle(94, zeitraum, zeitraum == ZeitraumMonat ? 1000 : 12000,
                         zeitraum == ZeitraumMonat ? 90 : 1080);
        v.Tabellenart = 1;
        v.KinderKlasse = 4;
        const auto steuer = LohnsteuertabelleBerechnen(v);
        v.Tabellenwahl = 2;
        const auto kirche8 = LohnsteuertabelleBerechnen(v);
        v.Tabellenwahl = 3;
        const auto kirche9 = LohnsteuertabelleBerechnen(v);
        const double abzug = 6 * 6.25 * (zeitraum == ZeitraumMonat ? 1 : 12);
        bool nullGesehen = false, positivGesehen = false;
        for (std::size_t r = 0; r < steuer.size(); ++r) {
            const double t = wert(steuer[r][6]);
            const double basis = std::max(0.0, t - abzug);
            nullGesehen |= basis == 0;
            positivGesehen |= basis > 0;
            // Fractions of a cent are dropped (the base has whole cents).
            const double cent = std::round(basis * 100);
            EXPECT_EQ(kirche8[r][6], platform::formatFixed(std::floor(8 * cent / 100) / 100, 2, false))
                << zeitraum << "/" << r;
            EXPECT_EQ(kirche9[r][6], platform::formatFixed(std::floor(9 * cent / 100) / 100, 2, false))
                << zeitraum << "/" << r;
        }
        EXPECT_TRUE(nullGesehen && positivGesehen) << zeitraum;
    }
}

// The surcharge is cut to the cent: 5.5 % of an odd tax ends in half a cent,
// which is dropped.
TEST_F(LohnsteuertabelleTest, SurchargeCutToCents) {
    auto v = tabelle(102, ZeitraumJahr, 36000, 36);
    const auto steuer = LohnsteuertabelleBerechnen(v);
    v.Tabellenwahl = 1;
    const auto soli = LohnsteuertabelleBerechnen(v);
    int halbeCent = 0;
    for (std::size_t r = 0; r < steuer.size(); ++r) {
        SCOPED_TRACE(testing::Message() << "Zeile " << r);
        const double T = wert(steuer[r][1]);
        ASSERT_GT(T, 2000);
        const double cent = std::floor(T * 5.5); // 5.5 % in cents, exact for whole T
        halbeCent += std::fmod(T, 2) == 1;
        EXPECT_EQ(soli[r][1], platform::formatStandard(cent / 100)) << T;
    }
    EXPECT_GT(halbeCent, 0);
}

// A yearly table shows whole units; a monthly one cents.
TEST_F(LohnsteuertabelleTest, YearlyTableInWholeUnits) {
    const auto jahr = LohnsteuertabelleBerechnen(tabelle(103, ZeitraumJahr, 36, 36));
    const auto monat = LohnsteuertabelleBerechnen(tabelle(103, ZeitraumMonat, 3, 3));
    ASSERT_EQ(jahr.size(), 51u);
    EXPECT_EQ(jahr[50][0], QStringLiteral("1835,99"));
    for (const auto& zeile : jahr)
        for (std::size_t j = 1; j < zeile.size(); ++j)
            EXPECT_FALSE(zeile[j].contains(QLatin1Char(','))) << zeile[j].toStdString();
    EXPECT_EQ(monat[50][0], QStringLiteral("152,99"));
    EXPECT_TRUE(monat[50][1].contains(QLatin1Char(',')));
}

} // namespace
