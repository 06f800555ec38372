/*
 * Checks how contributions are computed and rounded, from a single half share up to the complete
 * health and care contribution of a voluntarily insured employee. The simple rules are called with
 * plain arguments, while the others read the shared year parameters and contribution values, which
 * a test must fill before the call. The last group works through that state in both directions:
 * its fixture fills in the rates and ceilings, one call computes, and the results are read back
 * from the same shared values. Year codes count from 1900, so 124 is 2024.
 */
#include "rules/Beitraege.h"

#include "RegelZustand.h"
#include "rules/Jahrestabellen.h"
#include "rules/Rechenjahr.h"

#include <gtest/gtest.h>

using platform::CCur;
using namespace rules;

namespace {

class BeitraegeTest : public xvktest::RegelTest {};

// The share is the smaller of wage and ceiling times rate / 200, since the rate is the full
// percentage and each side pays half: 3000 x 14.6 / 200 = 219.00. A negative wage gives 0 and does
// not become a negative contribution.
TEST_F(BeitraegeTest, HalfShareUpToTheCeiling) {
    struct Fall {
        double lohn;
        float grenze, satz;
        double erwartet;
    } faelle[] = {
        {3000, 5000, 14.6f, 219.00}, {6000, 5000, 14.6f, 365.00},
        {5000, 5000, 14.6f, 365.00}, // equal values take the ceiling
        {3000, 5000, 0, 0},          {-3000, 5000, 0, 0},
        {1000, 5000, -0.5f, 2.50},                                // a negative rate gives a positive amount
        {2469, 5000, 1, 12.35},                                   // 12.345: a half cent rounds up
        {1000, 5000, 2.469f, 12.35},                              // 12.345: the rate as given
        {494, 5000, -5, 12.35},                                   // share -12.35 exactly
        {247, 5000, -10, 12.35},     {1000, 5000, -2.47f, 12.35}, // -12.3500002: cents of the magnitude
    };
    for (const auto& f : faelle) {
        EXPECT_DOUBLE_EQ(SVBeitragsanteil(CCur(f.lohn), f.grenze, f.satz), f.erwartet)
            << f.lohn << " " << f.grenze << " " << f.satz;
    }
}

// The order matters for a negative rate: the signed share is rounded half up first and loses its
// sign afterwards. Dropping the sign first would turn 1.235 into 1.24 instead of 1.23.
TEST_F(BeitraegeTest, NegativeRateTurnsTheSignAfterHalfUpRounding) {
    // share -1.235: half up gives -1.23, the magnitude 1.23
    EXPECT_DOUBLE_EQ(SVBeitragsanteil(CCur(247), 5000, -1), 1.23);
    // share +1.235 for the positive rate rounds up
    EXPECT_DOUBLE_EQ(SVBeitragsanteil(CCur(247), 5000, 1), 1.24);
    // the ceiling below the wage also with a negative rate
    EXPECT_DOUBLE_EQ(SVBeitragsanteil(CCur(9000), 5000, -0.5f), 12.50);
}

TEST_F(BeitraegeTest, ExactShareIsRoundedOnceToCents) {
    // The wages have up to four decimals, so the product can have more digits than a currency
    // value holds. Rounding to four places on the way would lift 12.3449995 to 12.3450 and then to
    // 12.35, one cent too much.
    struct Fall {
        double lohn;
        float grenze, satz;
        double erwartet;
    } faelle[] = {
        // 12.3449995 lies below the half cent: 12.34, no detour over 12.3450
        {2468.9999, 5000, 1, 12.34},
        {2468.9899, 5000, 1, 12.34},
        {2469, 5000, 1, 12.35}, // 12.345 exactly: half up
        // shares of five decimals just below the half cent
        {1000.89, 5000, 14.6f, 73.06}, // 73.06497
        {1002.94, 5000, 1.7f, 8.52},   // 8.52499
        {1005.43, 5000, 18.6f, 93.50}, // 93.50499
        {1002.95, 5000, 3.05f, 15.29}, // 15.2949875
        // a half cent with a rate the single holds a little low
        // (3.05 is 3.0499999523...): 1020 x 3.05 / 200 = 15.555
        {1020, 5000, 3.05f, 15.56},
        {1060, 5000, 3.05f, 16.17},
        // the ceiling as the base
        {9000, 1020, 3.05f, 15.56},
    };
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(SVBeitragsanteil(CCur(f.lohn), f.grenze, f.satz), f.erwartet)
            << f.lohn << " " << f.satz;
}

TEST_F(BeitraegeTest, AverageAdditionalHealthRateOfTheYear) {
    // The first and last entries lie just outside the table of years: 2014 and 2027 must give 0,
    // not the nearest known rate.
    const std::pair<int, float> faelle[] = {
        {114, 0},    {115, 0.9f}, {116, 1.1f}, {117, 1.1f}, {118, 1.0f}, {119, 0.9f}, {120, 1.1f},
        {121, 1.3f}, {122, 1.3f}, {123, 1.6f}, {124, 1.7f}, {125, 2.5f}, {126, 2.9f}, {127, 0},
    };
    for (const auto& [jahr, satz] : faelle)
        EXPECT_FLOAT_EQ(DurchschnittlicherZusatzbeitragssatz(static_cast<std::int16_t>(jahr)), satz) << jahr;
}

TEST_F(BeitraegeTest, LowEarnersHealthRate) {
    // The addition is 0.9 points from July 2005 to the end of 2014, and from 2015 the average
    // additional rate of the year: 14.6 + 1.7 = 16.3 in 2024. A rate of 0 stays 0 and attracts no
    // addition.
    struct Fall {
        int jahr, monat;
        float kvSatz, erwartet;
    } faelle[] = {
        {105, 6, 14.2f, 14.2f}, {105, 7, 13.3f, 14.2f}, {114, 12, 14.6f, 15.5f}, {115, 1, 14.6f, 15.5f},
        {124, 5, 14.6f, 16.3f}, {126, 1, 14.6f, 17.5f}, {124, 5, 0, 0}, // no statutory health insurance
    };
    for (const auto& f : faelle) {
        zeit(f.jahr, f.monat);
        EXPECT_FLOAT_EQ(GeringverdienerKVSatz(f.kvSatz), f.erwartet) << f.jahr << "/" << f.monat;
    }
}

// The surcharge is added once and in full, 3.4 + 0.6 = 4.0, and only if it is positive and both
// switches are set. Each step below takes away one of these conditions.
TEST_F(BeitraegeTest, LowEarnersCareRateWithTheChildlessSurcharge) {
    auto& b = beitragswerte();
    jahresparameter().PVSatz = 3.4f;
    b.Ab2005 = 1;
    b.PVZuschlagAn = 1;
    b.PVZuschlag = 0.6f;
    EXPECT_FLOAT_EQ(GeringverdienerPVSatz(), 4.0f);
    b.PVZuschlag = -0.25f; // a discount is the employee's, not the employer's
    EXPECT_FLOAT_EQ(GeringverdienerPVSatz(), 3.4f);
    b.PVZuschlag = 0.25f;
    b.PVZuschlagAn = 0; // a parent before July 2023
    EXPECT_FLOAT_EQ(GeringverdienerPVSatz(), 3.4f);
    b.PVZuschlagAn = 1;
    b.Ab2005 = 0;
    EXPECT_FLOAT_EQ(GeringverdienerPVSatz(), 3.4f);
    // Surcharge and switches are all in force again here, so the result of 0 shows that a missing
    // care rate suppresses the surcharge as well.
    jahresparameter().PVSatz = 0;
    b.Ab2005 = 1;
    EXPECT_FLOAT_EQ(GeringverdienerPVSatz(), 0.0f);
}

// Unlike the half share, this takes the full percentage and drops fractions of a cent instead of
// rounding: 3333.33 x 0.15 % is 4.999995 and gives 4.99. Negative amounts count as 0.
TEST_F(BeitraegeTest, PercentOfCappedAmountIsCutToCents) {
    struct Fall {
        double betrag;
        float grenze, satz;
        double erwartet;
    } faelle[] = {
        {2000.99, 5000, 0.15f, 3.00}, // 300.1485 cut to 300
        {-2000, 5000, 0.15f, 0},      {7000, 5000, 0.15f, 7.50},
        {5000, 5000, 0.15f, 7.50},    {3333.33, 5000, 0.15f, 4.99}, // 499.9995 cut to 499
        {1000, 5000, 0, 0},
    };
    for (const auto& f : faelle)
        EXPECT_NEAR(ProzentVonGrenze(CCur(f.betrag), f.grenze, f.satz), f.erwartet, 1e-6) << f.betrag;
}

TEST_F(BeitraegeTest, CareChildFactorFromCode) {
    // Codes 3 to 6 each take off another quarter point. Codes 1 and 2 and those outside 0 to 6
    // must give the neutral 0, so an unknown code changes no contribution.
    const std::pair<int, float> faelle[] = {{0, 0.6f},   {1, 0},     {2, 0}, {3, -0.25f}, {4, -0.5f},
                                            {5, -0.75f}, {6, -1.0f}, {7, 0}, {-1, 0},     {100, 0}};
    for (const auto& [code, faktor] : faelle)
        EXPECT_EQ(PVKinderFaktor(static_cast<std::int16_t>(code)), faktor) << code;
}

// Surcharge and discount appear from different dates: the surcharge is absent in December 2022 but
// printed in June 2023, the discount only from July 2023. A plus sign is followed by a blank, a
// minus sign is not.
TEST_F(BeitraegeTest, CareChildTextForPrintouts) {
    struct Fall {
        float wert;
        int jahr, monat;
        QString erwartet;
    } faelle[] = {
        {-0.25f, 123, 6, QString()},
        {0.6f, 123, 6, QStringLiteral(" PV-AN: + 0,6%")},
        {-0.25f, 123, 7, QStringLiteral(" PV-AN: -0,25%")},
        {0.6f, 123, 7, QStringLiteral(" PV-AN: + 0,6%")},
        {0, 123, 7, QString()},
        {-1.0f, 126, 1, QStringLiteral(" PV-AN: -1%")},
        {-0.75f, 124, 1, QStringLiteral(" PV-AN: -0,75%")},
        {0.6f, 122, 12, QString()},
        {-0.5f, 122, 12, QString()},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(PVKinderText(f.wert, static_cast<std::int16_t>(f.jahr), static_cast<std::int16_t>(f.monat)),
                  f.erwartet)
            << f.wert << " " << f.jahr << "/" << f.monat;
}

// Voluntarily insured employee in 2024 at the ceiling of 5175.
class PflegeBeitragTest : public BeitraegeTest {
protected:
    void SetUp() override {
        BeitraegeTest::SetUp();
        jahr(124);
        auto& p = jahresparameter();
        p.BBGKranken = 5175;
        p.BBGPflege = 5175;
        p.PVSatz = 3.4f;
        auto& b = beitragswerte();
        b.KVSatz = 14.6f;
        b.KVZusatzsatz = 1.7f;
        b.PVAufteilung = 1;
        b.PVZuschlag = 0.6f;
        b.PVZuschlagAn = 1;
        b.Ab2005 = 1;
        b.VorJahr2015 = 0;
        b.KVSonderbeitrag = 1;
        // No calculation here yields -9, so a field that still holds it afterwards was not
        // written. The mode tests depend on this marker.
        b.FreiKVBeitrag = b.KVErstattung = b.FreiPVBeitrag = b.PVErstattung = CCur(-9);
    }
};

TEST_F(PflegeBeitragTest, RoundingSchemesOfTheHealthPart) {
    // both rates 16.3: half share 421.7625 -> 421.76
    struct Fall {
        // The modes differ in where whole euros appear: mode 1 only in the total, mode 2 in
        // subsidy and total, mode 3 nowhere, so its total is 2 x 421.76 = 843.52.
        int modus;
        double erstattung, beitrag;
    } faelle[] = {{1, 421.76, 844}, {2, 422, 844}, {3, 421.76, 843.52}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Fall " << (&f - &faelle[0]));
        PflegeBeitragRechnen(static_cast<std::int16_t>(f.modus));
        const auto& b = beitragswerte();
        EXPECT_DOUBLE_EQ(b.KVErstattung.toDouble(), f.erstattung) << f.modus;
        EXPECT_DOUBLE_EQ(b.FreiKVBeitrag.toDouble(), f.beitrag) << f.modus;
        // care: employer 3.4 -> 87.975 -> 87.98; employee 3.4 + 2 x 0.6 = 4.6 -> 119.025
        // -> 119.03
        EXPECT_DOUBLE_EQ(b.PVErstattung.toDouble(), 87.98);
        // Employer and employee shares are rounded separately and then added: 87.98 + 119.03 =
        // 207.01, although 8 % of 5175 is exactly 207.00.
        EXPECT_DOUBLE_EQ(b.FreiPVBeitrag.toDouble(), 207.01);
    }
}

TEST_F(PflegeBeitragTest, ModeZeroChangesNothingAndModeFourOnlyCare) {
    PflegeBeitragRechnen(0);
    // This is a reference to the shared values, so the checks after the second call see what that
    // call wrote.
    const auto& b = beitragswerte();
    EXPECT_EQ(b.KVErstattung, CCur(-9));
    EXPECT_EQ(b.FreiKVBeitrag, CCur(-9));
    EXPECT_EQ(b.PVErstattung, CCur(-9));
    EXPECT_EQ(b.FreiPVBeitrag, CCur(-9));
    PflegeBeitragRechnen(4);
    EXPECT_EQ(b.KVErstattung, CCur(-9));
    EXPECT_EQ(b.FreiKVBeitrag, CCur(-9));
    EXPECT_DOUBLE_EQ(b.PVErstattung.toDouble(), 87.98);
    EXPECT_DOUBLE_EQ(b.FreiPVBeitrag.toDouble(), 207.01);
}

TEST_F(PflegeBeitragTest, NoStatutoryHealthRateClearsHealthValues) {
    // The additional rate of 1.7 stays set, so this also shows that it yields no contribution or
    // subsidy on its own.
    beitragswerte().KVSatz = 0;
    for (int modus : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "modus " << modus);
        PflegeBeitragRechnen(static_cast<std::int16_t>(modus));
        EXPECT_EQ(beitragswerte().KVErstattung, CCur(0));
        EXPECT_EQ(beitragswerte().FreiKVBeitrag, CCur(0));
    }
}

TEST_F(PflegeBeitragTest, SaxonySplitAndNoCareRate) {
    // This split moves one point from employer to employee: 3.4 - 1 = 2.4 and 3.4 + 1 + 2 x 0.6 =
    // 5.6. Both shares now come out in whole cents, so the total is 207.00 and not 207.01.
    beitragswerte().PVAufteilung = 2;
    PflegeBeitragRechnen(1);
    EXPECT_DOUBLE_EQ(beitragswerte().PVErstattung.toDouble(), 62.10);   // 2.4 %
    EXPECT_DOUBLE_EQ(beitragswerte().FreiPVBeitrag.toDouble(), 207.00); // + 5.6 %: 144.90
    beitragswerte().PVAufteilung = 1;
    jahresparameter().PVSatz = 0;
    PflegeBeitragRechnen(1);
    EXPECT_EQ(beitragswerte().FreiPVBeitrag, CCur(0));
    EXPECT_EQ(beitragswerte().PVErstattung, CCur(0));
}

// Care switched off (an SV-free director) in Saxony: the split must not turn
// into a subsidy of its own.
TEST_F(PflegeBeitragTest, NoCareRateInSaxonyLeavesNoSubsidy) {
    // Taking the point off a rate of 0 would leave -1, and the half-share rule turns negative
    // rates into positive amounts: 5175 at -1 would give 25.87.
    beitragswerte().PVAufteilung = 2;
    jahresparameter().PVSatz = 0;
    for (int modus : {1, 2, 3, 4}) {
        PflegeBeitragRechnen(static_cast<std::int16_t>(modus));
        EXPECT_EQ(beitragswerte().PVErstattung, CCur(0)) << modus;
        EXPECT_EQ(beitragswerte().FreiPVBeitrag, CCur(0)) << modus;
    }
}

TEST_F(PflegeBeitragTest, EmployerShareOfTheAdditionalRateOnlyFrom2019) {
    // 2014: employer 14.6 only; total 14.6 + 0.9 special contribution
    jahr(114);
    // The special contribution falls on the member alone, so the doubled member's rate is 14.6 + 2
    // x 0.9 = 16.4, half of which is 8.2 %.
    auto& b = beitragswerte();
    b.VorJahr2015 = 1;
    b.KVZusatzsatz = 0;
    jahresparameter().BBGKranken = 4050;
    jahresparameter().BBGPflege = 4050;
    PflegeBeitragRechnen(3);
    EXPECT_DOUBLE_EQ(b.KVErstattung.toDouble(), 295.65); // 4050 x 7.3 %
    // the member's 8.2 % rounded once: 332.10; the total 15.5 % is 627.75
    EXPECT_DOUBLE_EQ(b.FreiKVBeitrag.toDouble(), 627.75);
    // 2018: the additional rate is the employee's alone
    jahr(118);
    // The ceiling of 4050 is kept from the first part, so the subsidy must stay at 295.65 although
    // an additional rate now exists. The member pays 7.3 + 1.0 = 8.3 %, which is 336.15.
    b.VorJahr2015 = 0;
    b.KVZusatzsatz = 1.0f;
    PflegeBeitragRechnen(3);
    EXPECT_DOUBLE_EQ(b.KVErstattung.toDouble(), 295.65);
    EXPECT_DOUBLE_EQ(b.FreiKVBeitrag.toDouble(), 631.80); // 15.6 %: 315.90
}

} // namespace
