// The pension shares of a Knappschaft member in the transition zone from
// October 2022: he pays what the general insurance would ask of him, the
// employer the rest of the whole Knappschaft contribution on the reduced base.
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
