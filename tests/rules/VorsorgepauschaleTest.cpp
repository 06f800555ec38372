#include "rules/Vorsorgepauschale.h"
#include "rules/Beitraege.h"
#include "rules/Grundwerte.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"

#include "RegelZustand.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace rules;

namespace {

class VorsorgeTest : public xvktest::RegelTest {};

double vp(int faktor, double lohn, int tabelle, int jahr) {
    return VorsorgepauschaleBerechnen(static_cast<std::int16_t>(faktor), lohn,
                                      static_cast<std::int16_t>(tabelle), static_cast<std::int16_t>(jahr));
}

} // namespace

// 1992-2003: the staged rule, cut to the table step.
TEST_F(VorsorgeTest, StagedRuleBefore2004) {
    struct Fall {
        int rechenjahr, jahr, faktor, tabelle;
        double lohn, erwartet;
    } faelle[] = {
        // A 5400, V 400, P2 2340, P3 1170: S 3910, cut to 72 steps of 54
        {92, 92, 1, 0, 30000, 3888},
        {92, 92, 1, 0, 0, 0},
        // special table: min(0.18 W, 2000 f)
        {92, 92, 1, 1, 30000, 1998},
        {92, 92, 2, 1, 30000, 3996},
        {92, 92, 1, 1, 5000, 864},
        // any other table value gives nothing
        {92, 92, 1, 2, 30000, 0},
        // 1996: A 8000, V 0, P2 2610, P3 1305 -> 3915 -> 3888
        {96, 96, 1, 0, 40000, 3888},
        // 2002: A 6000, V 0, P2 1334, P3 667 -> 2001; 36-euro steps only in 2002/2003
        {102, 102, 1, 0, 30000, 1980},
        {126, 102, 1, 0, 30000, 2001},
        // 2002, W 12 345.67: S 2 447.9134
        {103, 102, 1, 0, 12345.67, 2412},
        {126, 102, 1, 0, 12345.67, 2447},
        {102, 103, 1, 1, 30000, 1116},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Fall " << (&f - &faelle[0]));
        zeit(f.rechenjahr, 1);
        double lohn = f.lohn;
        EXPECT_EQ(VorsorgepauschaleBerechnen(f.faktor, lohn, f.tabelle, f.jahr), f.erwartet)
            << f.rechenjahr << "/" << f.jahr << " " << f.lohn;
        EXPECT_EQ(lohn, f.lohn); // these years leave the wage alone
    }
    // a DM year gives whole table steps of 54
    zeit(95, 1);
    for (double w = 0; w < 150000; w += 1237.5) {
        for (int tabelle : {0, 1}) {
            const double r = vp(1, w, tabelle, 95);
            EXPECT_EQ(std::fmod(r, 54), 0) << w;
            EXPECT_GE(r, 0) << w;
        }
    }
}

TEST_F(VorsorgeTest, Year2004CutsToCents) {
    zeit(104, 1);
    struct Fall {
        int faktor, tabelle;
        double lohn, lohnDanach, erwartet;
    } faelle[] = {
        // A = V + R above the basic amount, H above 667: V + 1334 + 667
        {1, 0, 30000.567, 30000.56, 2001},
        // A <= V: A with its cents
        {1, 0, 5000.555, 5000.55, 1000.11},
        // R within 1334: V + R
        {1, 0, 12000, 12000, 2400},
        // H within 667: V 668, R 2332, H 499
        {1, 0, 15000, 15000, 2501},
        {1, 1, 30000, 30000, 1134},
        {2, 1, 30000, 30000, 2268},
        {1, 1, 5000.555, 5000.55, 1000},
        {1, 3, 30000, 30000, 0},
    };
    for (const auto& f : faelle) {
        double lohn = f.lohn;
        EXPECT_DOUBLE_EQ(VorsorgepauschaleBerechnen(f.faktor, lohn, f.tabelle, 104), f.erwartet) << f.lohn;
        EXPECT_DOUBLE_EQ(lohn, f.lohnDanach) << f.lohn;
    }
}

// 2005-2009: the new rule against the old one.
TEST_F(VorsorgeTest, Years2005To2009CompareNewAndOldRule) {
    zeit(105, 1);
    struct Fall {
        int jahr, tabelle;
        float versorgung;
        double lohn, lohnDanach, erwartet;
    } faelle[] = {
        // RV 585 + 1500 + 0.99 -> 2085 beats the old 2001
        {105, 0, 0, 30000, 30000, 2085},
        // pension payments raise the wage by 900, then the cap 62 400 applies
        {105, 0, 100, 30000, 30900, 2103},
        {105, 0, 100, 70000, 62400, 2717},
        // negative wages become 0 with the general table
        {105, 0, 0, -500, 0, 0},
        // special table: no pension part; min(0.11 W, 1500) + 0.99 against
        // 1134 or the rounded 20 %
        {105, 1, 0, 5000, 5000, 1000},
        {105, 1, 0, 5000.5, 5000.5, 1001},
        {107, 1, 0, 5000.5, 5000.5, 1000},
        {107, 1, 0, 30000, 30000, 1500},
        {107, 1, 100, 70000, 70900, 1500},
        // 2009: 36 % of 9.95 % of the capped wage
        {109, 0, 0, 80000, 64800, std::floor(64800 * 0.36 * 0.0995 + 1500 + 0.99)},
    };
    for (const auto& f : faelle) {
        steuerwerte().Versorgungsbezug = f.versorgung;
        double lohn = f.lohn;
        EXPECT_EQ(VorsorgepauschaleBerechnen(1, lohn, f.tabelle, f.jahr), f.erwartet)
            << f.jahr << " " << f.lohn;
        EXPECT_DOUBLE_EQ(lohn, f.lohnDanach) << f.jahr << " " << f.lohn;
    }
    // the old rule alone
    steuerwerte().Versorgungsbezug = 0;
    EXPECT_EQ(Vorsorgepauschale2005(1, 30000, 0, 105), 2001);
    EXPECT_EQ(Vorsorgepauschale2005(1, 30000, 1, 106), 1134);
    EXPECT_EQ(Vorsorgepauschale2005(1, 30000, 2, 106), 0);
    // 2007-2009 cut where 2005/2006 round up: A = V + R = 2000.10
    EXPECT_EQ(Vorsorgepauschale2005(1, 10000.5, 0, 105), 2001);
    EXPECT_EQ(Vorsorgepauschale2005(1, 10000.5, 0, 107), 2000);
}

// 2010-2025: pension part plus the larger of the health/care part and the
// minimum amount.
TEST_F(VorsorgeTest, PartialAmounts2010To2025) {
    auto& jp = jahresparameter();
    auto& b = beitragswerte();
    auto& s = steuerwerte();
    jp.BBGRente = 6900;
    b.KVZusatzsatz = 1.1f;
    zeit(120, 5);
    double lohn = 50000;
    // RV 3 720, KV/PV 50 000 x 0.09075 = 4 537.5
    EXPECT_EQ(VorsorgepauschaleBerechnen(1, lohn, 0, 120), 8258);
    EXPECT_EQ(lohn, 50000);
    // the wage is capped at twelve pension ceilings and written back
    lohn = 100000;
    const double hoch = VorsorgepauschaleBerechnen(1, lohn, 0, 120);
    EXPECT_EQ(lohn, 82800);
    // RV 66 240 x 0.093 = 6 160.32, KV/PV 56 250 x 0.09075 = 5 104.6875 cut
    // to 5 104.68: 11 265.00 needs no rounding up
    EXPECT_EQ(hoch, 11265);
    // special table: no pension part, wage left as it is; 5 104.68 up to 5 105
    lohn = 100000;
    EXPECT_EQ(VorsorgepauschaleBerechnen(1, lohn, 1, 120), 5105);
    EXPECT_EQ(lohn, 100000);

    // privately insured: the premium less the employer's statutory share; a
    // premium below it falls back on the minimum amount
    s.PrivatKV = 1;
    s.PrivatKVPVBeitrag = 300;
    b.KVErstattung = platform::CCur(300);
    lohn = 50000;
    EXPECT_EQ(VorsorgepauschaleBerechnen(1, lohn, 0, 120), 5620);
    lohn = 0;
    EXPECT_EQ(VorsorgepauschaleBerechnen(1, lohn, 0, 120), 0);
    // without employer subsidies the whole premium counts
    b.KVErstattung = platform::CCur(0);
    s.PrivatKVPVBeitrag = 600;
    lohn = 50000;
    EXPECT_EQ(VorsorgepauschaleBerechnen(1, lohn, 0, 120), 3720 + 7200);
    // class 6 privately insured: no health part at all
    s.LStKlasse = 6;
    EXPECT_EQ(Vorsorgepauschale2005(1, 50000, 0, 120), 0);
}

// Each partial amount is cut to cents before the sum is rounded up to whole
// euros, as the official program flow does; a fraction left after the cut
// rounds up, however small.
TEST_F(VorsorgeTest, PartsAreCutToCentsBeforeRoundingUp) {
    auto& jp = jahresparameter();
    auto& b = beitragswerte();
    struct Fall {
        int jahr, monat;
        float zusatz;
        double lohn, bbgRente, erwartet;
    } faelle[] = {
        // 2020: RV 6 160.32 + KV/PV 5 104.6875 -> 5 104.68: 11 265
        {120, 4, 1.1f, 91144.92, 6900, 11265},
        // 2017: RV 30 007 x 0.68 x 0.0935 = 1 907.845... -> 1 907.84; KV/PV
        // 30 007 x 0.09375 = 2 813.156... -> 2 813.15: 4 720.99 -> 4 721
        // (uncut 4 721.0016 would give 4 722)
        {117, 3, 1.1f, 30007, 6350, 4721},
        // 2017: the cut parts sum to 4 732.00 exactly: nothing to round up
        {117, 3, 1.1f, 30077, 6350, 4732},
        // the minimum amount cut too: RV 930.00837 -> 930.00, 12 % of
        // 10 000.09 = 1 200.0108 -> 1 200.01: 2 130.01 -> 2 131
        {124, 5, 1.7f, 10000.09, 7550, 2131},
    };
    for (const auto& f : faelle) {
        zeit(f.jahr, f.monat);
        jp.BBGRente = static_cast<float>(f.bbgRente);
        b.KVZusatzsatz = f.zusatz;
        double lohn = f.lohn;
        EXPECT_EQ(VorsorgepauschaleBerechnen(1, lohn, 0, static_cast<std::int16_t>(f.jahr)), f.erwartet)
            << f.jahr << " " << f.lohn;
    }
}

TEST_F(VorsorgeTest, MinimumAmountCap) {
    // A private premium of 0 leaves the minimum amount to decide.
    auto& s = steuerwerte();
    s.PrivatKV = 1;
    jahresparameter().BBGRente = 5500;
    struct Fall {
        int jahr, faktor, klasse;
        double erwartet;
    } faelle[] = {
        // 2010: factor 2 alone raises the cap to 3000; RV 30 000 x 0.4 x 0.0995
        {110, 2, 1, 4194},
        {110, 1, 1, 3094},
        {110, 1, 3, 4194},
        // 2011: only class III does
        {111, 2, 1, 3214},
        {111, 2, 3, 4314},
    };
    for (const auto& f : faelle) {
        zeit(f.jahr, 1);
        s.LStKlasse = static_cast<std::int16_t>(f.klasse);
        EXPECT_EQ(vp(f.faktor, 30000, 0, f.jahr), f.erwartet)
            << f.jahr << " f" << f.faktor << " k" << f.klasse;
    }
}

TEST_F(VorsorgeTest, CareRatesByMonth) {
    auto& b = beitragswerte();
    auto& s = steuerwerte();
    jahresparameter().BBGRente = 7550;
    struct Fall {
        int jahr, monat;
        float zusatz;
        std::int16_t kinderlos, aufteilung;
        float zuschlag;
        double erwartet;
    } faelle[] = {
        // 2023 June/July: care 0.01525 -> 0.017, childless 0.0035 -> 0.006
        {123, 6, 1.6f, 1, 1, 0, 3720 + 3870},
        {123, 7, 1.6f, 1, 1, 0, 3720 + 4040},
        // Saxony split: half a point more for the employee
        {123, 6, 1.6f, 1, 2, 0, 3720 + 4070},
        // 2024: the child adjustment enters from April
        {124, 3, 1.7f, 0, 1, -0.25f, 3720 + 3820},
        {124, 4, 1.7f, 0, 1, -0.25f, 3720 + 3720},
        // childless: the surcharge, not the adjustment
        {124, 4, 1.7f, 1, 1, 0.6f, 3720 + 4060},
        // 2025: care 0.018
        {125, 1, 2.5f, 0, 1, 0, 3720 + 4020},
    };
    for (const auto& f : faelle) {
        zeit(f.jahr, f.monat);
        b.KVZusatzsatz = f.zusatz;
        b.PVZuschlag = f.zuschlag;
        b.PVAufteilung = f.aufteilung;
        s.PVKinderlos = f.kinderlos;
        EXPECT_EQ(vp(1, 40000, 0, f.jahr), f.erwartet) << f.jahr << "/" << f.monat;
    }
}

// Health and care partial amount: the rate table of every period.
TEST_F(VorsorgeTest, HealthAndCarePartByPeriod) {
    auto& b = beitragswerte();
    b.KVZusatzsatz = 1.0f;
    struct Fall {
        int jahr, monat;
        double lohn, satz;
    } faelle[] = {
        {110, 1, 40000, 0.076 + 0.00975}, {111, 1, 50000, 0.079 + 0.00975}, {113, 1, 40000, 0.079 + 0.01025},
        {115, 1, 40000, 0.08 + 0.01175},  {117, 1, 40000, 0.08 + 0.01275},  {119, 1, 40000, 0.075 + 0.01525},
        {123, 6, 40000, 0.075 + 0.01525}, {123, 7, 40000, 0.075 + 0.017},   {125, 1, 40000, 0.075 + 0.018},
        {126, 1, 40000, 0.075 + 0.018},
    };
    for (const auto& f : faelle) {
        zeit(f.jahr, f.monat);
        EXPECT_NEAR(Vorsorgepauschale2005(1, f.lohn, 0, f.jahr),
                    std::min(f.lohn, f.jahr == 111 ? 44550.0 : 1e9) * f.satz, 1e-3)
            << f.jahr;
    }
    // capped at the annual health ceiling of the year
    zeit(126, 1);
    EXPECT_NEAR(Vorsorgepauschale2005(1, 100000, 0, 126), 69750 * (0.075 + 0.018), 1e-3);
    // years outside 2005-2026
    EXPECT_EQ(Vorsorgepauschale2005(1, 40000, 0, 104), 0);
    EXPECT_EQ(Vorsorgepauschale2005(1, 40000, 0, 127), 0);
}

// 2026: each part at the decimal rates, cut to cents, the sum rounded up to
// whole euros. Rates of 2.9 % additional health and 18.6 % pension: the
// health and care rate is 7 + 1.45 + 1.8 = 10.25 %, the pension 9.3 %.
TEST_F(VorsorgeTest, Year2026) {
    auto& jp = jahresparameter();
    auto& b = beitragswerte();
    auto& s = steuerwerte();
    zeit(126, 1);
    jp.BBGRente = 8450;
    jp.RVSatz = 18.6f;
    jp.AVSatz = 2.6f;
    b.KVSatz = 14.6f;
    b.KVZusatzsatz = 2.9f;
    struct Fall {
        std::int16_t klasse, privat;
        double lohn, erwartet;
    } faelle[] = {
        // health/care part 4 100 plus RV 3 720; the unemployment comparison stays below
        {1, 0, 40000, 7820},
        // small wage: min(1 025 + 130, 1 900) + 930 is larger than 1 025 + 930
        {1, 0, 10000, 2085},
        // class 6: no unemployment comparison
        {6, 0, 10000, 1955},
        // privately insured in class 6: RV alone
        {6, 1, 10000, 930},
        // privately insured: premium 500 less subsidies 200, plus RV, AV capped
        {1, 1, 40000, 12 * 300 + 3720},
        // 30 000 at 9.3 % is 2 790 exactly, not a binary hair above
        {1, 0, 30000, 3075 + 2790},
        // 123.45 a year: 12.65 (12.653625) + 11.48 (11.48085) = 24.13, up to 25
        {6, 0, 123.45, 25},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Fall " << (&f - &faelle[0]));
        s.LStKlasse = f.klasse;
        s.PrivatKV = f.privat;
        s.PrivatKVPVBeitrag = 500;
        b.KVErstattung = platform::CCur(150);
        b.PVErstattung = platform::CCur(50);
        double lohn = f.lohn;
        EXPECT_EQ(VorsorgepauschaleBerechnen(1, lohn, 0, 126), f.erwartet) << f.klasse << " " << f.lohn;
        EXPECT_EQ(lohn, f.lohn);
    }
    // the ceilings cap both the pension and the health part: 69 750 x 10.25 %
    // = 7 149.375 cut to 7 149.37, 101 400 x 9.3 % = 9 430.20, up to 16 580
    s.LStKlasse = 1;
    s.PrivatKV = 0;
    EXPECT_EQ(vp(1, 200000, 0, 126), 16580);
    // the special table: no pension and no unemployment part
    EXPECT_EQ(vp(1, 40000, 1, 126), 4100);
    // switched-off pension insurance
    jp.RVSatz = 0;
    EXPECT_EQ(vp(1, 40000, 0, 126), 4100);
}

TEST_F(VorsorgeTest, YearsOutsideTheRules) {
    for (int jahr : {0, 91, 128, 200})
        EXPECT_EQ(vp(1, 30000, 0, jahr), 0) << jahr;
    // code 127 follows 2023-2025 without a health part
    jahresparameter().BBGRente = 8000;
    EXPECT_EQ(vp(1, 30000, 0, 127), std::floor(1900 + 30000 * 0.093 + 0.999));
}
