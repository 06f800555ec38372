// The pension shares of a Knappschaft member in the transition zone: he pays
// what the general insurance would ask of him, the employer the rest of the
// whole Knappschaft contribution on the reduced base.
#include "LohnrechnenFall.h"
#include "SozialversicherungFall.h"

#include "engine/Arbeitgeberkosten.h"
#include "engine/EinmalAnzeigen.h"
#include "engine/Lohnrechnen.h"
#include "engine/Lohnwerte.h"
#include "engine/Sozialversicherung.h"
#include "rules/Rechenjahr.h"
#include "support/Testnamen.h"

#include <ostream>

namespace {

using engine::lohnergebnisse;

// Worked by hand from the law for each case:
//   BE = F x G + (OG / (OG - G) - G / (OG - G) x F) x (AE - G), to cents
//   employee base = OG / (OG - G) x (AE - G), to cents
//   employee = round(employee base x 9.3 %)
//   total    = 2 x round(BE x 12.35 %)       (Knappschaft 24.7 %)
//   employer = total - employee
// G / OG / F: 10/2022 520 / 1600 / 0.7009; 2023 520 / 2000 / 0.6922;
// 2024 538 / 2000 / 0.6846; 2025 556 / 2000 / 0.6683; 2026 603 / 2000 / 0.6619.
struct KnappZone {
    const char* name;
    int jahr, monat, rechtskreis, land;
    double entgelt;
    double bemessung, anBasis, rvAN, rvAG;
};

void PrintTo(const KnappZone& f, std::ostream* os) {
    *os << f.name;
}

class KnappschaftImUebergangsbereich : public svtest::SVTest,
                                       public ::testing::WithParamInterface<KnappZone> {};

TEST_P(KnappschaftImUebergangsbereich, EmployerBearsTheRestOfTheKnappschaftRate) {
    const auto f = GetParam();
    auto& je = rules::jahreseingaben();
    je.Knappschaft = 1;
    je.Rechtskreis = je.RechtskreisKV = je.RechtskreisRV = static_cast<std::int16_t>(f.rechtskreis);
    je.Landnummer = static_cast<std::int16_t>(f.land);
    monat(f.jahr, f.monat, 1.7f);
    lohn(f.entgelt);
    engine::SozialversicherungAN();
    engine::EinmalAnzeigen();
    engine::Arbeitgeberkosten();
    const auto& r = lohnergebnisse();
    ASSERT_NEAR(r.GleitzoneBemessung.toDouble(), f.bemessung, 1e-9);
    ASSERT_NEAR(r.GleitzoneANBasis.toDouble(), f.anBasis, 1e-9);
    EXPECT_NEAR(r.RVBeitragAN, f.rvAN, 1e-9);
    EXPECT_NEAR(r.GleitzoneAGAnteilRV.toDouble(), f.rvAG, 1e-9);
    EXPECT_NEAR(r.AGAnteilRV, f.rvAG, 1e-4);
}

// west Nordrhein-Westfalen 0/7, east Brandenburg 1/4
INSTANTIATE_TEST_SUITE_P(
    Faelle, KnappschaftImUebergangsbereich,
    ::testing::Values(
        // 2 x round(112.828365) = 225.66; 711.11 x 9.3 % = 66.13
        KnappZone{"10_2022 1000 West", 2022, 10, 0, 7, 1000.00, 913.59, 711.11, 66.13, 159.53},
        // the upper limit: BE = AE; 2 x 197.60 - 148.80
        KnappZone{"12_2022 1600 Ost", 2022, 12, 1, 4, 1600.00, 1600.00, 1600.00, 148.80, 246.40},
        KnappZone{"5_2023 2000 West", 2023, 5, 0, 7, 2000.00, 2000.00, 2000.00, 186.00, 308.00},
        // 2 x round(75.930270) = 151.86; 310.81 x 9.3 % = 28.9053
        KnappZone{"5_2023 750 Ost", 2023, 5, 1, 4, 750.00, 614.82, 310.81, 28.91, 122.95},
        // 2 x round(141.496420) = 283.00; 952.89 x 9.3 % = 88.6188
        KnappZone{"5_2024 1234,56 West", 2024, 5, 0, 7, 1234.56, 1145.72, 952.89, 88.62, 194.38},
        // one cent above the mini-job limit: the employee's base is 0.01
        KnappZone{"5_2024 538,01 Ost", 2024, 5, 1, 4, 538.01, 368.33, 0.01, 0.00, 90.98},
        // 2 x round(135.582005) = 271.16; 891.97 x 9.3 % = 82.9532
        KnappZone{"5_2025 1200 West", 2025, 5, 0, 7, 1200.00, 1097.83, 891.97, 82.95, 188.21},
        // 2 x round(107.726580) = 215.46; 614.96 x 9.3 % = 57.1913
        KnappZone{"5_2025 1000 West", 2025, 5, 0, 7, 1000.00, 872.28, 614.96, 57.19, 158.27},
        // 2 x round(219.145810) = 438.30; 1722.99 x 9.3 % = 160.2381
        KnappZone{"5_2025 1800 Ost", 2025, 5, 1, 4, 1800.00, 1774.46, 1722.99, 160.24, 278.06},
        // 2 x round(49.293790) = 98.58
        KnappZone{"3_2026 603,01 West", 2026, 3, 0, 7, 603.01, 399.14, 0.01, 0.00, 98.58},
        // 2 x round(170.537445) = 341.08; 1226.51 x 9.3 % = 114.0654
        KnappZone{"3_2026 1459,72 Ost", 2026, 3, 1, 4, 1459.72, 1380.87, 1226.51, 114.07, 227.01}),
    xvktest::NachName());

// Before October 2022 the employee's share in the zone is twice half the
// general rate on the reduced base less half of it on the pay; a Knappschaft
// member pays that too, and the whole Knappschaft contribution is its rate on
// the reduced base, so the employer bears the rest (not his Knappschaft share
// on the pay). Worked by hand for each case:
//   BE = F x G + (OG / (OG - G) - G / (OG - G) x F) x (AE - G), to cents
//        (2003 to 2012 with the year's published slope in place of the bracket)
//   employee = 2 x round(BE x R / 2) - round(AE x R / 2)
//   total    = 2 x round(BE x K / 2)
//   employer = total - employee
// R / K (general / Knappschaft rate): 2003, 2006 19,5 / 25,9; 2009 19,9 /
// 26,4; 2012 19,6 / 26,0; 2013 18,9 / 25,1; 2015 18,7 / 24,8; from 2018
// 18,6 / 24,7.
// G / OG / F: 2003 400 / 800 / 0,5995 (slope 1,4005); 7/2006 0,716 (1,284);
// 2009 0,7472 (1,2528); 2012 0,7491 (1,2509); 2013 450 / 850 / 0,7605; 2015
// 0,7585; 2018 0,7547; 2021 and 9/2022 450 / 1300 / 0,7509.
struct KnappZoneAlt {
    const char* name;
    int jahr, monat, rechtskreis, land;
    double entgelt;
    double bemessung, rvAN, rvAG;
};

void PrintTo(const KnappZoneAlt& f, std::ostream* os) {
    *os << f.name;
}

class KnappschaftImAltenUebergangsbereich : public svtest::SVTest,
                                            public ::testing::WithParamInterface<KnappZoneAlt> {};

TEST_P(KnappschaftImAltenUebergangsbereich, EmployerBearsTheRestOfTheKnappschaftRate) {
    const auto f = GetParam();
    auto& je = rules::jahreseingaben();
    je.Knappschaft = 1;
    je.Rechtskreis = je.RechtskreisKV = je.RechtskreisRV = static_cast<std::int16_t>(f.rechtskreis);
    je.Landnummer = static_cast<std::int16_t>(f.land);
    monat(f.jahr, f.monat);
    lohn(f.entgelt);
    engine::SozialversicherungAN();
    engine::EinmalAnzeigen();
    engine::Arbeitgeberkosten();
    const auto& r = lohnergebnisse();
    ASSERT_NEAR(r.GleitzoneBemessung.toDouble(), f.bemessung, 1e-9);
    EXPECT_NEAR(r.RVBeitragAN, f.rvAN, 1e-9);
    EXPECT_NEAR(r.AGAnteilRV, f.rvAG, 1e-4);
    EXPECT_NEAR(r.ANAnteilRV, f.rvAN, 1e-4);
}

// west Nordrhein-Westfalen 0/7, east Brandenburg 1/4
INSTANTIATE_TEST_SUITE_P(
    Faelle, KnappschaftImAltenUebergangsbereich,
    ::testing::Values(
        // 0,5995 x 400 + 1,4005 x 0,01 = 239,81; 2 x 23,38 - 39,00 = 7,76;
        // 2 x round(31,055395) = 62,12 (16,15 % of the pay would be 64,60)
        KnappZoneAlt{"5_2003 400,01 West", 2003, 5, 0, 7, 400.01, 239.81, 7.76, 54.36},
        // 519,90; 2 x 50,69 - 58,50 = 42,88; 2 x round(67,327050) = 134,66
        KnappZoneAlt{"5_2003 600 Ost", 2003, 5, 1, 4, 600.00, 519.90, 42.88, 91.78},
        // the upper limit: BE = AE; 2 x 103,60 - 78,00
        KnappZoneAlt{"5_2003 800 West", 2003, 5, 0, 7, 800.00, 800.00, 78.00, 129.20},
        // 0,716 x 400 + 1,284 x 155,55 = 486,1262; 2 x 47,40 - 54,17 = 40,63;
        // 2 x round(62,953835) = 125,90
        KnappZoneAlt{"8_2006 555,55 West", 2006, 8, 0, 7, 555.55, 486.13, 40.63, 85.27},
        KnappZoneAlt{"8_2006 800 Ost", 2006, 8, 1, 4, 800.00, 800.00, 78.00, 129.20},
        // 612,08; 2 x 60,90 - 64,68 = 57,12; 2 x round(80,794560) = 161,58
        KnappZoneAlt{"3_2009 650 Ost", 2009, 3, 1, 4, 650.00, 612.08, 57.12, 104.46},
        // 299,652509; 2 x 29,37 - 39,20 = 19,54; 2 x round(38,954500) = 77,90
        KnappZoneAlt{"11_2012 400,01 West", 2012, 11, 0, 7, 400.01, 299.65, 19.54, 58.36},
        KnappZoneAlt{"11_2012 800 Ost", 2012, 11, 1, 4, 800.00, 800.00, 78.40, 129.60},
        // 342,237694; 2 x 32,34 - 42,53 = 22,15; 2 x round(42,951120) = 85,90
        KnappZoneAlt{"2_2013 450,01 Ost", 2013, 2, 1, 4, 450.01, 342.24, 22.15, 63.75},
        // 596,1125; 2 x 56,33 - 61,43 = 51,23; 2 x round(74,811805) = 149,62
        KnappZoneAlt{"2_2013 650 West", 2013, 2, 0, 7, 650.00, 596.11, 51.23, 98.39},
        // 2 x 106,68 - 80,33 (BE = AE)
        KnappZoneAlt{"2_2013 850 Ost", 2013, 2, 1, 4, 850.00, 850.00, 80.33, 133.03},
        // 341,337717; 2 x 31,92 - 42,08 = 21,76; 2 x round(42,326160) = 84,66
        KnappZoneAlt{"6_2015 450,01 West", 2015, 6, 0, 7, 450.01, 341.34, 21.76, 62.90},
        // 684,680625; 2 x 64,02 - 67,32 = 60,72; 2 x round(84,900320) = 169,80
        KnappZoneAlt{"6_2015 720 Ost", 2015, 6, 1, 4, 720.00, 684.68, 60.72, 109.08},
        // 2 x 105,40 - 79,48 (15,45 % of the pay would be 131,33)
        KnappZoneAlt{"6_2015 850 West", 2015, 6, 0, 7, 850.00, 850.00, 79.48, 131.32},
        // 0,7547 x 450 + (2,125 - 1,125 x 0,7547) x 0,01 = 339,627760;
        // 2 x 31,59 - 41,85 = 21,33; 2 x round(41,944305) = 83,88 (15,4 % of the pay
        // would be 69,30)
        KnappZoneAlt{"5_2018 450,01 West", 2018, 5, 0, 7, 450.01, 339.63, 21.33, 62.55},
        // 531,009375; 2 x 49,38 - 55,80 = 42,96; 2 x round(65,579735) = 131,16
        KnappZoneAlt{"5_2018 600 Ost", 2018, 5, 1, 4, 600.00, 531.01, 42.96, 88.20},
        // 2 x 104,98 - 79,05 (15,4 % of the pay would be 130,90)
        KnappZoneAlt{"5_2018 850 Ost", 2018, 5, 1, 4, 850.00, 850.00, 79.05, 130.91},
        // 337,916319; 2 x 31,43 - 41,85 = 21,01; 2 x round(41,733120) = 83,46
        KnappZoneAlt{"4_2021 450,01 Ost", 2021, 4, 1, 4, 450.01, 337.92, 21.01, 62.45},
        // 847,249412; 2 x 78,79 - 83,70 = 73,88; 2 x round(104,635375) = 209,28
        KnappZoneAlt{"4_2021 900 West", 2021, 4, 0, 7, 900.00, 847.25, 73.88, 135.40},
        KnappZoneAlt{"4_2021 1300 West", 2021, 4, 0, 7, 1300.00, 1300.00, 120.90, 200.20},
        KnappZoneAlt{"9_2022 450,01 West", 2022, 9, 0, 7, 450.01, 337.92, 21.01, 62.45},
        // 960,437059; 2 x 89,32 - 93,00 = 85,64; 2 x round(118,614340) = 237,22
        KnappZoneAlt{"9_2022 1000 Ost", 2022, 9, 1, 4, 1000.00, 960.44, 85.64, 151.58},
        KnappZoneAlt{"9_2022 1300 Ost", 2022, 9, 1, 4, 1300.00, 1300.00, 120.90, 200.20}),
    xvktest::NachName());

// A member who waived the zone rules for his pension pays half the general
// rate on the pay; the contribution is then reckoned on the pay alone, and
// the employer pays his Knappschaft share of it. 5/2018, 600 €: 9,3 % =
// 55,80, 15,4 % = 92,40.
TEST_F(KnappschaftImAltenUebergangsbereich, WaivedZoneRulesLeaveTheEmployerHisShareOfThePay) {
    auto& je = rules::jahreseingaben();
    je.Knappschaft = 1;
    je.Landnummer = 7;
    engine::lohneingaben().RVAufstocken = 1;
    monat(2018, 5);
    lohn(600);
    engine::SozialversicherungAN();
    engine::EinmalAnzeigen();
    engine::Arbeitgeberkosten();
    const auto& r = lohnergebnisse();
    EXPECT_NEAR(r.RVBeitragAN, 55.80, 1e-9);
    EXPECT_NEAR(r.AGAnteilRV, 92.40, 1e-4);
}

// At the zone's upper limit the employer's pension share and the personnel
// costs go on without a jump into the normal rules one cent above it.
class KnappschaftZonengrenze : public enginetest::LohnFixture {};

TEST_F(KnappschaftZonengrenze, NoJumpOfTheEmployersShareAtTheUpperLimit) {
    struct Fall {
        double brutto, agRV, personalkosten;
    };
    // 5/2023 NRW, 14.6 % + 1.6 %: 2000.00 is the last zone amount (BE = AE),
    // 2000.01 the first under the normal rules, 15.4 % of it 308.0015.
    // Personnel costs: pay + health 8.1 % (162.00) + pension 308.00 +
    // unemployment 1.3 % (26.00) + care 1.525 % (30.50) + insolvency levy
    // 0.06 % (1.20)
    for (const auto& f : {Fall{2000.00, 308.00, 2527.70}, Fall{2000.01, 308.00, 2527.71}}) {
        enginetest::Fall fall;
        fall.jahr = 2023;
        fall.monat = 5;
        fall.brutto = f.brutto;
        fall.kvZusatz = 1.6f;
        setze(fall);
        rules::jahreseingaben().Knappschaft = 1;
        engine::Lohnrechnen();
        const auto& r = lohnergebnisse();
        EXPECT_NEAR(r.RVBeitragAN, 186.00, 1e-9) << f.brutto;
        EXPECT_NEAR(r.AGAnteilRV, f.agRV, 1e-4) << f.brutto;
        EXPECT_NEAR(r.Personalkostenwert, f.personalkosten, 1e-4) << f.brutto;
    }
}

} // namespace
