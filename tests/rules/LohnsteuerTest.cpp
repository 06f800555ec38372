#include "rules/Lohnsteuer.h"
#include "rules/Beitraege.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrestabellen.h"
#include "rules/Rechenjahr.h"
#include "rules/Tarif.h"

#include "RegelZustand.h"

#include "support/LohnsteuerReferenz.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace rules;

namespace {

class LohnsteuerTest : public xvktest::RegelTest {};

double lst(double lohn, int klasse, int jahr, int tabelle = 0) {
    return Jahreslohnsteuer(lohn, static_cast<std::int16_t>(klasse), static_cast<std::int16_t>(tabelle),
                            static_cast<std::int16_t>(jahr));
}

double k56(double x, int jahr) {
    return LohnsteuerKlasse56(x, static_cast<std::int16_t>(jahr));
}

// The first income at which the 1993 tariff reaches `steuer`.
double einkommenMitTarif1993(double steuer) {
    double f = 1.0;
    double x = 5616;
    while (Grundtarif(x, 93, 1, f) < steuer)
        ++x;
    return x;
}

} // namespace

TEST_F(LohnsteuerTest, WageIsCutToTheTableStep) {
    struct Fall {
        int jahr;
        double lohn, gestuft;
    } faelle[] = {
        {96, 30000, 29972},     {100, 30000, 29972},    {101, 30000, 29970},   {102, 30000, 29988},
        {103, 30000.99, 29988}, {104, 30000.99, 30000}, {126, 45678.5, 45678},
    };
    for (const auto& f : faelle) {
        zeit(f.jahr, 1);
        double lohn = f.lohn;
        Jahreslohnsteuer(lohn, 1, 0, static_cast<std::int16_t>(f.jahr));
        EXPECT_EQ(lohn, f.gestuft) << f.jahr;
    }
}

TEST_F(LohnsteuerTest, AllowancesWrittenByEveryCall) {
    struct Fall {
        int jahr, monat, klasse;
        float sonderausgaben, entlastung;
    } faelle[] = {
        {95, 1, 2, 108, 5616}, {101, 1, 2, 108, 5616}, {102, 1, 2, 36, 2340},  {104, 1, 2, 36, 1308},
        {114, 1, 2, 36, 1308}, {115, 11, 2, 36, 1308}, {115, 12, 2, 36, 1908}, {116, 1, 2, 36, 1908},
        {121, 1, 2, 36, 1908}, {122, 1, 2, 36, 4008},  {123, 1, 2, 36, 4260},  {126, 1, 2, 36, 4260},
        {126, 1, 1, 36, 0},    {96, 1, 3, 108, 0},     {126, 1, 7, 36, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Fall " << (&f - &faelle[0]));
        zeit(f.jahr, f.monat);
        steuerwerte().EntlastungsbetragKl2 = -1;
        jahresparameter().SonderausgabenPausch = -1;
        const double t = lst(40000, f.klasse, f.jahr);
        EXPECT_EQ(jahresparameter().SonderausgabenPausch, f.sonderausgaben) << f.jahr << " k" << f.klasse;
        EXPECT_EQ(steuerwerte().EntlastungsbetragKl2, f.entlastung)
            << f.jahr << "/" << f.monat << " k" << f.klasse;
        if (f.klasse == 7) {
            EXPECT_EQ(t, 0);
        }
    }
}

TEST_F(LohnsteuerTest, WorkedAnnualTaxes) {
    // 1996, class 1: stepped wage 29 972, Vorsorgepauschale on the step top
    // 30 025: 4 860; income 29 972 - 2 000 - 108 - 4 860 = 23 004 = 426 steps;
    // tariff 2 943.
    zeit(96, 1);
    EXPECT_EQ(lst(30000, 1, 96), 2943);
    // class 3: 59 996 - 2 000 - 216 - 9 774 = 48 006; half 23 976 -> 2 x 3 214
    EXPECT_EQ(lst(60000, 3, 96), 6428);
    // class 4 is class 1 (without factor); class 2 is lower by the relief
    EXPECT_EQ(lst(30000, 4, 96), 2943);
    EXPECT_LT(lst(30000, 2, 96), 2943);
    // class 6 before 2010 taxes the whole stepped wage, class 5 less the AN allowance
    zeit(105, 1);
    EXPECT_EQ(lst(20000, 6, 105), k56(20000, 105));
    EXPECT_EQ(lst(20000, 5, 105), k56(20000 - 920, 105));
    // from 2010 classes 5 and 6 deduct the Vorsorgepauschale
    zeit(120, 1);
    jahresparameter().BBGRente = 6900;
    EXPECT_LT(lst(20000, 6, 120), k56(20000, 120));
    // a negative income gives nothing
    EXPECT_EQ(lst(500, 1, 120), 0);
    EXPECT_EQ(lst(0, 6, 120), 0);
}

TEST_F(LohnsteuerTest, FactorOfClassFour) {
    jahresparameter().BBGRente = 7550;
    zeit(124, 5);
    const double ohne = lst(40000, 4, 124);
    steuerwerte().FaktorKlasse4 = 0.9;
    EXPECT_EQ(lst(40000, 4, 124), std::floor(ohne * 0.9));
    EXPECT_EQ(steuerwerte().FaktorKlasse4, 0.9);
    // before 2010 the tariff puts the program's factor back to 1.0
    zeit(105, 5);
    const double t = lst(40000, 4, 105);
    EXPECT_EQ(steuerwerte().FaktorKlasse4, 1.0);
    EXPECT_EQ(lst(40000, 1, 105), t);
}

TEST_F(LohnsteuerTest, YearCode115FollowsTheCalculationYear) {
    // With Rechenjahr 2015 the Vorsorgepauschale of 2015 applies to any year
    // code (the 2015 table with December relief was computed so).
    jahresparameter().BBGRente = 6050;
    beitragswerte().KVZusatzsatz = 0.9f;
    zeit(115, 1);
    const double mit2015 = lst(40000, 1, 114);
    zeit(114, 1);
    const double mit2014 = lst(40000, 1, 114);
    EXPECT_NE(mit2015, mit2014);
}

TEST_F(LohnsteuerTest, EmployeeAllowanceOfTheCalculationYear) {
    // From Rechenjahr 2022 the allowance of that year replaces the one of j.
    jahresparameter().BBGRente = 7050;
    zeit(121, 1);
    const double j121 = lst(40000, 1, 121);
    zeit(122, 6);
    const double mitRechenjahr = lst(40000, 1, 121);
    // 200 more allowance in 2021's tariff zone 3 saves tax
    EXPECT_LT(mitRechenjahr, j121);
    zeit(122, 5);
    EXPECT_EQ(lst(40000, 1, 121), j121);
}

TEST_F(LohnsteuerTest, ClassFiveSixBaseTax) {
    zeit(124, 5);
    struct Fall {
        int jahr;
        double x, erwartet;
    } faelle[] = {
        // the 14 % minimum (0.14 lies just above its decimal value)
        {124, 5000, 700},
        {124, 10000, 1400},
        // at W1 the minimum 1 859 beats 2 x 929
        {124, 13279, 1859},
        // 0.16 lies just below: 800 becomes 799
        {104, 5000, 799},
        {124, 0, 0},
        {124, -100, 0},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Klasse56Tarif(f.x, static_cast<std::int16_t>(f.jahr)), f.erwartet) << f.jahr << " " << f.x;
    EXPECT_EQ(Klasse56Tarif2024(13279), 1859);
    EXPECT_EQ(Klasse56Tarif2024neu(5000), 700);
}

TEST_F(LohnsteuerTest, ClassFiveSixRule) {
    struct Fall {
        int jahr, monat;
        double x, erwartet;
    } faelle[] = {
        // 2024: min(1 859 + 6 721 x 0.42, 4 952)
        {124, 5, 20000, 4681},
        // above W2: 9 980 + 6 620 x 0.42
        {124, 5, 40000, 12760},
        // December 2024: 12 762 - 11 x (12 760 - 12 762)
        {124, 12, 40000, 12784},
        // above W3: 9 980 + 188 880 x 0.42 + 12 x 0.45 = 89 315 exactly (in
        // binary doubles 89 314.99...)
        {124, 5, 222272, 89315},
        {124, 5, 0, 0},
    };
    for (const auto& f : faelle) {
        zeit(f.jahr, f.monat);
        EXPECT_EQ(k56(f.x, f.jahr), f.erwartet) << f.jahr << "/" << f.monat << " " << f.x;
    }
    // 2017 above W3: the 45 % step (a step of 50 and of 100 gives whole cents)
    zeit(117, 1);
    EXPECT_EQ(k56(300000, 117),
              std::floor(Klasse56Tarif(27029, 117) + (205043 - 27029) * 0.42 + (300000 - 205043) * 0.45));
    // 2022: W1 of the month
    zeit(122, 5);
    const double mai = k56(11700, 122);
    zeit(122, 6);
    EXPECT_NE(mai, k56(11700, 122));
}

// The step rates 0.42 and 0.45 are exact in every branch: where the product
// is whole it must not slip a unit low (0.42 held in binary is 0.41999...).
TEST_F(LohnsteuerTest, ClassFiveSixStepRatesAreExact) {
    struct Fall {
        int jahr;
        double x, erwartet;
    } faelle[] = {
        // between W1 and W2: 1 859 + 6 700 x 0.42 = 4 673 (below K(x))
        {124, 19979, 4673},
        // above W2: 9 980 + 6 600 x 0.42 = 12 752
        {124, 39980, 12752},
        // above W3: 9 980 + 188 880 x 0.42 + 20 x 0.45 = 89 318
        {124, 222280, 89318},
    };
    for (const auto& f : faelle) {
        zeit(f.jahr, 5);
        EXPECT_EQ(k56(f.x, f.jahr), f.erwartet) << f.jahr << " " << f.x;
    }
    // Every 50 euros above W2 add exactly 21.
    for (int jahr : {115, 120, 123, 126}) {
        zeit(jahr, 5);
        double w2 = jahr == 115 ? 26441 : jahr == 120 ? 28526 : jahr == 123 ? 31404 : 34939;
        const double basis = k56(w2, jahr);
        for (int k = 1; k <= 40; ++k)
            EXPECT_EQ(k56(w2 + 50 * k, jahr), basis + 21 * k) << jahr << " +" << 50 * k;
    }
}

TEST_F(LohnsteuerTest, ClassFiveSixAddsTheStepMidpoint) {
    struct Fall {
        int jahr;
        double x, danach;
    } faelle[] = {{101, 54000, 54027}, {102, 30000, 30018}, {103, 30000, 30018},
                  {104, 30000, 30000}, {100, 30000, 30000}, {99, 30000, 30000}};
    for (const auto& f : faelle) {
        double x = f.x;
        LohnsteuerKlasse56(x, static_cast<std::int16_t>(f.jahr));
        EXPECT_EQ(x, f.danach) << f.jahr;
    }
    // 2001, 54 027 is above W2 = 53 784
    double x = 54000;
    EXPECT_EQ(LohnsteuerKlasse56(x, 101),
              std::floor(Klasse56Tarif(53784, 101) + (54027 - 53784) * double(0.485f)));
}

TEST_F(LohnsteuerTest, ClassFiveSixBefore2000) {
    double f = 1.0;
    const auto T = [&](double v, int jahr) { return Grundtarif(v, static_cast<std::int16_t>(jahr), 1, f); };
    // below W: twice the tariff difference
    const double D = 2 * (T(1.25 * 40000, 96) - T(0.75 * 40000, 96));
    EXPECT_EQ(k56(40000, 96), std::max(D, std::floor(double(0.259f) * 40000)));
    // above W: the value at W plus 53 %
    const double DW = 2 * (T(1.25 * 62856, 96) - T(0.75 * 62856, 96));
    EXPECT_EQ(k56(100000, 96), std::floor(DW + (100000 - 62856) * double(0.53f)));
    // low incomes: the minimum rate
    EXPECT_EQ(k56(5000, 93), std::floor(double(0.19f) * 5000));
    EXPECT_EQ(k56(-1, 93), 0);
}

TEST_F(LohnsteuerTest, Relief1993) {
    const double x1300 = einkommenMitTarif1993(1300);
    const double x1000 = einkommenMitTarif1993(1000);
    const double x1900 = einkommenMitTarif1993(1900);
    const double x700 = einkommenMitTarif1993(700);
    struct Fall {
        double x;
        int flag, klasse;
        double erwartet;
    } faelle[] = {
        {x1300, 0, 1, 201},
        {x1000, 0, 1, 0},
        {x1900, 0, 1, 1900},
        {x1300, 1, 1, 1300},
        {x1300, 0, 2, 201},
        {x1000, 0, 4, 777},
        {x700, 0, 4, 0},
        {x1300, 0, 4, 1300},
        // class 3: twice the tax against the doubled limits, then halved
        {x1000, 0, 3, 777},
        {x700, 0, 3, 0},
        {x1300, 0, 3, 1300},
        {x1000, 0, 5, 1000},
        {x1000, 0, 6, 1000},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Fall " << (&f - &faelle[0]));
        steuerwerte().FaktorKlasse4 = 0.8;
        EXPECT_EQ(
            Tarif1993Milderung(f.x, static_cast<std::int16_t>(f.flag), static_cast<std::int16_t>(f.klasse)),
            f.erwartet)
            << f.x << " k" << f.klasse;
        // the 1993 tariff resets the program's factor
        EXPECT_EQ(steuerwerte().FaktorKlasse4, 1.0);
    }
}

TEST_F(LohnsteuerTest, SolidaritySurcharge) {
    struct Fall {
        int jahr, faktor;
        float satz;
        double steuer, erwartet;
    } faelle[] = {
        {92, 1, 3.75f, 10000, 37500},
        {93, 1, 7.5f, 10000, 0},
        {94, 1, 7.5f, 10000, 0},
        // 1995: limit 1 332, 20 % of the excess
        {95, 1, 7.5f, 1332, 0},
        {95, 1, 7.5f, 2000, 13360},
        {95, 2, 7.5f, 2664, 0},
        {98, 1, 5.5f, 1836, 0},
        {98, 2, 5.5f, 4000, 6560},
        {101, 1, 5.5f, 10000, 55000},
        {120, 1, 5.5f, 972, 0},
        {120, 1, 5.5f, 1000, 560},
        {120, 1, 5.5f, 10000, 55000},
        {121, 1, 5.5f, 16956, 0},
        {121, 2, 5.5f, 33912, 0},
        {124, 1, 5.5f, 18130, 0},
        {124, 1, 5.5f, 20000, 22253},
        {124, 2, 5.5f, 20000, 0},
        {124, 1, 5.5f, 100000, 550000},
        {125, 1, 5.5f, 19950, 0},
        {126, 1, 5.5f, 20350, 0},
        {126, 2, 5.5f, 40701, 11.9},
    };
    for (const auto& f : faelle)
        EXPECT_NEAR(Solizuschlag(f.steuer, static_cast<std::int16_t>(f.faktor), f.satz,
                                 static_cast<std::int16_t>(f.jahr)),
                    f.erwartet, 1e-6)
            << f.jahr << " " << f.steuer;
}

TEST_F(LohnsteuerTest, SurchargeExemptionLimitOfTheYear) {
    struct Fall {
        int jahr, faktor;
        double grenze;
    } faelle[] = {
        {121, 1, 16956}, {122, 1, 16956}, {123, 1, 17543}, {124, 1, 18130}, {124, 2, 36260},
        {125, 1, 19950}, {126, 1, 20350}, {126, 2, 40700}, {120, 1, 0},     {127, 1, 0},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(SoliFreigrenze(static_cast<std::int16_t>(f.jahr), static_cast<std::int16_t>(f.faktor)),
                  f.grenze)
            << f.jahr << " " << f.faktor;
}

// Monthly wage tax and surcharge of the official program flow (2015-2026),
// reproduced from the annual routines: twelve months' pay, statutory
// insurance in the west, general table.
namespace {

using Referenzfall = xvktest::LohnsteuerReferenz;

struct Monatswerte {
    double lohnsteuer = 0, soli = 0;
};

// The month's tax and surcharge as the engine derives them from the annual
// routines, in calculation month `monat`.
Monatswerte monatswerte(const Referenzfall& r, int monat) {
    const auto j = static_cast<std::int16_t>(r.jahr - 1900);
    grundwerte().Rechenjahr = j;
    grundwerte().Rechenmonat = static_cast<std::int16_t>(monat);
    SVWerteLaden();
    Rechenjahrsetzen(j);
    auto& b = beitragswerte();
    b.KVSatz = 14.6f;
    b.KVZusatzsatz = static_cast<float>(r.kvZusatz);
    const bool ab2023Juli = j > 123 || (j == 123 && monat >= 7);
    b.PVZuschlag = ab2023Juli ? PVKinderFaktor(r.kinderlos ? 0 : 2) : 0.0f;
    steuerwerte().LStKlasse = static_cast<std::int16_t>(r.klasse);
    steuerwerte().PVKinderlos = static_cast<std::int16_t>(r.kinderlos);

    // 2015 to November the engine taxes with the 2014 tariff (the raise came
    // in December, retroactively); the Vorsorgepauschale is 2015's.
    const int tarifjahr = (j == 115 && monat < 12) ? 114 : j;
    double lohn = std::round(r.brutto * 100) * 12 / 100;
    const double jahressteuer = lst(lohn, r.klasse, tarifjahr);
    Monatswerte m;
    m.lohnsteuer = std::floor(jahressteuer * 100 / 12) / 100;
    const double soli100 = Solizuschlag(jahressteuer, r.klasse == 3 ? 2 : 1, jahresparameter().SoliSatz, j);
    // the twelfth rounded to four decimals, then cut to cents
    m.soli = std::floor(std::round(soli100 / 12 * 10000) / 10000) / 100;
    return m;
}

bool gleich(double a, double b) {
    return std::abs(a - b) < 0.001;
}

} // namespace

TEST_F(LohnsteuerTest, ReferenceFiguresOfTheOfficialProgramFlow) {
    // Rows where the annual routine gives another figure, with ours: it takes
    // the Vorsorgepauschale on the wage of the table step, cut to whole euros,
    // the official flow (and the engine, which passes the wage with its cents)
    // on the wage with cents: one euro less allowance.
    // - 2023/3: 53 675 instead of 53 675.88.
    // - 2019/8 class V: 34 567 instead of 34 567.32 gives a Vorsorgepauschale
    //   of 5 632 (2 443.19 + 3 188.80) instead of 5 633, and the class V base
    //   tax climbs by two euros for that one euro of income.
    struct Bekannt {
        int jahr, monat, klasse;
        double brutto, unsere;
    } bekannt[] = {
        {2023, 3, 4, 4472.99, 720.08},
        {2019, 8, 5, 2880.61, 694.5},
    };
    const auto faelle = xvktest::lohnsteuerReferenz();
    ASSERT_EQ(faelle.size(), 240u);
    int soliFaelle = 0, ersteVersion2022 = 0;
    QStringList abweichungen;
    for (const auto& r : faelle) {
        xvktest::frischerRegelzustand();
        const QString fall =
            QStringLiteral("%1/%2 Kl.%3 %4").arg(r.jahr).arg(r.monat).arg(r.klasse).arg(r.brutto);
        Monatswerte m = monatswerte(r, r.monat);
        if (r.jahr == 2022 && r.monat < 6 && !gleich(m.lohnsteuer, r.lohnsteuer)) {
            // The figures follow the flow published in June 2022 for the whole
            // year; the program keeps the first tariff and allowance in
            // January to May. With the June rules it must agree.
            ++ersteVersion2022;
            EXPECT_GT(m.lohnsteuer, r.lohnsteuer) << fall.toStdString();
            m = monatswerte(r, 6);
        }
        const Bekannt* b = nullptr;
        for (const auto& k : bekannt)
            if (k.jahr == r.jahr && k.monat == r.monat && k.klasse == r.klasse && gleich(k.brutto, r.brutto))
                b = &k;
        if (b) {
            EXPECT_TRUE(gleich(m.lohnsteuer, b->unsere)) << fall.toStdString() << ": " << m.lohnsteuer;
            EXPECT_FALSE(gleich(m.lohnsteuer, r.lohnsteuer)) << fall.toStdString() << " agrees now";
            continue;
        }
        if (!gleich(m.lohnsteuer, r.lohnsteuer))
            abweichungen
                << QStringLiteral("%1: LSt %2 statt %3").arg(fall).arg(m.lohnsteuer).arg(r.lohnsteuer);
        if (r.kinderfreibetraege == 0) {
            ++soliFaelle;
            if (!gleich(m.soli, r.soli))
                abweichungen << QStringLiteral("%1: Soli %2 statt %3").arg(fall).arg(m.soli).arg(r.soli);
        }
    }
    EXPECT_EQ(ersteVersion2022, 7);
    EXPECT_GT(soliFaelle, 100);
    EXPECT_TRUE(abweichungen.isEmpty()) << abweichungen.size() << " Abweichungen:\n"
                                        << abweichungen.join('\n').toStdString();
}
