#include "rules/Jahreswechsel.h"
#include "rules/Versicherungsregeln.h"

#include "RegelZustand.h"
#include "rules/Jahrescodes.h"
#include "rules/Jahrestabellen.h"

#include <gtest/gtest.h>

using namespace rules;

namespace {

class JahreswechselTest : public xvktest::RegelTest {
protected:
    void SetUp() override {
        xvktest::RegelTest::SetUp();
        SVWerteLaden();
    }
};

TEST_F(JahreswechselTest, FixedHealthRateByHalfYearAndPensioners) {
    const struct {
        int jahr, monat;
        bool rentner;
        float satz;
    } faelle[] = {
        {jahr2009, 6, false, 14.6f}, {jahr2009, 6, true, 14.0f},  {jahr2009, 7, false, 14.0f},
        {jahr2009, 7, true, 13.4f},  {jahr2010, 1, false, 14.0f}, {jahr2010, 12, true, 13.4f},
        {jahr2011, 1, false, 14.6f}, {jahr2011, 1, true, 14.0f},  {jahr2026, 12, false, 14.6f},
    };
    for (const auto& f : faelle)
        EXPECT_FLOAT_EQ(FesterKVSatz(f.jahr, f.monat, f.rentner), f.satz) << f.jahr << "/" << f.monat;
    EXPECT_FALSE(KVSatzGesetzlich(jahr2008));
    EXPECT_TRUE(KVSatzGesetzlich(jahr2009));
}

TEST_F(JahreswechselTest, SpecialContributionFromJuly2005To2014) {
    const struct {
        int jahr, monat;
        bool im;
    } faelle[] = {{jahr2004, 12, false}, {jahr2005, 6, false}, {jahr2005, 7, true},  {jahr2010, 1, true},
                  {jahr2014, 12, true},  {jahr2015, 1, false}, {jahr2026, 12, false}};
    for (const auto& f : faelle)
        EXPECT_EQ(KVSonderbeitragImSatz(f.jahr, f.monat), f.im) << f.jahr << "/" << f.monat;
}

// § 3 Nr. 63 EStG and § 1 Abs. 1 Nr. 9 SvEV measure on the general pension
// ceiling (west), for Knappschaft members and the east as well.
TEST_F(JahreswechselTest, CompanyPensionLimitsOnTheGeneralCeiling) {
    const struct {
        int jahr;
        float vier, aufstockung;
    } faelle[] = {{jahr2005, 208, 1800}, {jahr2017, 254, 1800}, {jahr2018, 260, 3120}, {jahr2025, 322, 3864}};
    for (std::int16_t knappschaft : {0, 1})
        for (std::int16_t rechtskreis : {0, 1}) {
            jahreseingaben().Knappschaft = knappschaft;
            jahreseingaben().Rechtskreis = rechtskreis;
            for (const auto& f : faelle) {
                EXPECT_FLOAT_EQ(BAVVierProzent(f.jahr), f.vier) << f.jahr;
                EXPECT_FLOAT_EQ(Aufstockung63Jahr(f.jahr), f.aufstockung) << f.jahr;
            }
        }
}

TEST_F(JahreswechselTest, CareSurchargeBeforeJuly2023) {
    EXPECT_FLOAT_EQ(PVZuschlagKinderlos(jahr2004), 0);
    EXPECT_FLOAT_EQ(PVZuschlagKinderlos(jahr2005), 0.25f);
    EXPECT_FLOAT_EQ(PVZuschlagKinderlos(jahr2021), 0.25f);
    EXPECT_FLOAT_EQ(PVZuschlagKinderlos(jahr2022), 0.35f);
    EXPECT_FALSE(PVKinderAbschlag(jahr2023, 6));
    EXPECT_TRUE(PVKinderAbschlag(jahr2023, 7));
    EXPECT_TRUE(PVKinderAbschlag(jahr2024, 1));
}

TEST_F(JahreswechselTest, FlatTaxAndChurchTaxOfTheYear) {
    EXPECT_EQ(Pauschal40bGrenzeDesJahres(jahr1995), 250);
    EXPECT_EQ(Pauschal40bGrenzeDesJahres(jahr2001), 284);
    EXPECT_EQ(Pauschal40bGrenzeDesJahres(jahr2002), 146);
    EXPECT_FLOAT_EQ(BGGrenze(jahr2001, 84000), 144000);
    EXPECT_FLOAT_EQ(BGGrenze(jahr2002, 84000), 84000);
    EXPECT_FLOAT_EQ(KirchensteuersatzBremenHamburg(jahr2000), 8);
    EXPECT_FLOAT_EQ(KirchensteuersatzBremenHamburg(jahr2001), 9);
    const struct {
        int land, jahr;
        float satz;
    } faelle[] = {{4, jahr2000, 4.5f}, {4, jahr2001, 4.0f}, {10, jahr2000, 7.0f}, {10, jahr2001, 6.0f},
                  {0, jahr2004, 7.0f}, {0, jahr2005, 6.5f}, {0, jahr2010, 6.5f},  {0, jahr2011, 6.0f},
                  {0, jahr2017, 6.0f}, {0, jahr2018, 5.5f}, {7, jahr2018, 1.23f}};
    for (const auto& f : faelle)
        EXPECT_FLOAT_EQ(PauschKiStSatzWest(f.land, f.jahr, 1.23f), f.satz) << f.land << " " << f.jahr;
}

TEST_F(JahreswechselTest, RulesThatChangeWithinAYear) {
    EXPECT_FLOAT_EQ(SoliSatz1992(6), 7.5f);
    EXPECT_FLOAT_EQ(SoliSatz1992(7), 0);
    EXPECT_TRUE(AlteMinijobRegeln(jahr1998, 12));
    EXPECT_TRUE(AlteMinijobRegeln(jahr1999, 3));
    EXPECT_FALSE(AlteMinijobRegeln(jahr1999, 4));
    EXPECT_FALSE(MinijobreformAb(jahr2003, 3));
    EXPECT_TRUE(MinijobreformAb(jahr2003, 4));
    EXPECT_FLOAT_EQ(Geringfuegigkeitsgrenze2003(3), 325);
    EXPECT_FLOAT_EQ(Geringfuegigkeitsgrenze2003(4), 400);
    EXPECT_FLOAT_EQ(PVSatz2008(6), 1.7f);
    EXPECT_FLOAT_EQ(PVSatz2008(7), 1.95f);
    EXPECT_FLOAT_EQ(PVSatz1996(6), 1.0f);
    EXPECT_FLOAT_EQ(PVSatz1996(7), 1.7f);
    EXPECT_FLOAT_EQ(RVSatz1999(3), 20.3f);
    EXPECT_FLOAT_EQ(RVSatz1999(4), 19.5f);
    EXPECT_FLOAT_EQ(GeringGrenzeOst1999(3, false), 530);
    EXPECT_FLOAT_EQ(GeringGrenzeOst1999(4, true), 750);
}

} // namespace
