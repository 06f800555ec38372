/*
 * Checks the insolvency levy rate against a fixed table covering 1992 and each year from 2008 to
 * 2027; a failure prints the year code.
 */
#include "rules/Umlagen.h"

#include "rules/Jahrescodes.h"

#include <gtest/gtest.h>

using namespace rules;

TEST(UmlagenTest, InsolvencyLevyRateByYear) {
    // The zero for 2011 sits between 0.41 and 0.04, so a rule that carried the previous rate
    // forward would fail.
    const struct {
        std::int16_t jahr;
        float satz;
    } faelle[] = {{jahr1992, 0},     {jahr2008, 0},     {jahr2009, 0.1f},  {jahr2010, 0.41f},
                  {jahr2011, 0},     {jahr2012, 0.04f}, {jahr2013, 0.15f}, {jahr2014, 0.15f},
                  {jahr2015, 0.15f}, {jahr2016, 0.12f}, {jahr2017, 0.09f}, {jahr2018, 0.06f},
                  {jahr2019, 0.06f}, {jahr2020, 0.06f}, {jahr2021, 0.12f}, {jahr2022, 0.09f},
                  {jahr2023, 0.06f}, {jahr2024, 0.06f}, {jahr2025, 0.15f}, {jahr2026, 0.15f},
                  {jahr2027, 0.15f}};
    for (const auto& f : faelle)
        EXPECT_FLOAT_EQ(InsolvenzgeldumlageDesJahres(f.jahr), f.satz) << f.jahr;
}
