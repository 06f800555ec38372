/*
 * Pins limits and rates that depend on the year, and partly on the month, by calling each rule
 * just before and just after a change, so a boundary moved by one step fails.
 */
#include "rules/Versicherungsregeln.h"

#include "rules/Jahrescodes.h"

#include <gtest/gtest.h>

using namespace rules;

namespace {

TEST(Versicherungsregeln, Pauschal40bGrenze) {
    EXPECT_EQ(Pauschal40bGrenzeDesJahres(jahr1995), 250);
    EXPECT_EQ(Pauschal40bGrenzeDesJahres(jahr1996), 284);
    EXPECT_EQ(Pauschal40bGrenzeDesJahres(jahr2001), 284);
    EXPECT_EQ(Pauschal40bGrenzeDesJahres(jahr2002), 146);
    EXPECT_EQ(Pauschal40bGrenzeDesJahres(jahr2026), 146);
}

TEST(Versicherungsregeln, GleitzoneObergrenzeNachJahrUndMonat) {
    // With alt set to 1, January 2013 still gives the earlier 800 instead of 850.
    struct Fall {
        std::int16_t jahr, monat, alt;
        float grenze;
    } faelle[] = {{jahr2012, 12, 0, 800},  {jahr2013, 1, 0, 850},  {jahr2013, 1, 1, 800},
                  {jahr2019, 6, 0, 850},   {jahr2019, 7, 0, 1300}, {jahr2022, 9, 0, 1300},
                  {jahr2022, 10, 0, 1600}, {jahr2023, 1, 0, 2000}, {jahr2026, 1, 0, 2000}};
    for (const auto& f : faelle)
        EXPECT_FLOAT_EQ(GleitzoneObergrenze(f.jahr, f.monat, f.alt), f.grenze) << f.jahr << "/" << f.monat;
}

TEST(Versicherungsregeln, KVStandardsatzUndMiniJobUndVWL) {
    EXPECT_FLOAT_EQ(KVStandardsatz(jahr2009, 6, false), 14.6f);
    EXPECT_FLOAT_EQ(KVStandardsatz(jahr2009, 7, false), 14.0f);
    EXPECT_FLOAT_EQ(KVStandardsatz(jahr2010, 1, true), 13.4f);
    EXPECT_FLOAT_EQ(KVStandardsatz(jahr2011, 1, true), 14.0f);
    EXPECT_FALSE(MiniJobRegeln(jahr2003, 3));
    EXPECT_TRUE(MiniJobRegeln(jahr2003, 4));
    // Year and month must be compared together: January 2004 counts although 1 is below 4, and
    // December 2002 does not although 12 is above it.
    EXPECT_TRUE(MiniJobRegeln(jahr2004, 1));
    EXPECT_FALSE(MiniJobRegeln(jahr2002, 12));
    EXPECT_EQ(VWLSchritt(jahr2001), 13);
    EXPECT_EQ(VWLSchritt(jahr2002), 10);
}

} // namespace
