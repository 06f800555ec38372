// The year rules behind the net-pay report's rows: the mini-job's flat
// levies and flat tax by period and the health rate the employee pays.
#include "rules/Berichtsregeln.h"

#include <gtest/gtest.h>

namespace {

struct Periode {
    int jahr, monat;
    int kv, rv, steuer;
};

// The first and last month of each period.
TEST(Berichtsregeln, MinijobLeviesAndFlatTaxByPeriod) {
    const Periode faelle[] = {
        {102, 12, 10, 12, 0}, {103, 3, 10, 12, 0}, {103, 4, 11, 12, 2},
        {106, 6, 11, 12, 2},  {106, 7, 13, 15, 2}, {125, 1, 13, 15, 2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.jahr << "/" << f.monat);
        const auto s = rules::MinijobPauschalsaetze(f.jahr, f.monat);
        EXPECT_EQ(s.kv, f.kv);
        EXPECT_EQ(s.rv, f.rv);
        EXPECT_EQ(rules::MinijobPauschsteuerProzent(0, f.jahr, f.monat), f.steuer);
        EXPECT_EQ(rules::MinijobPauschsteuerProzent(2, f.jahr, f.monat), 20);
    }
}

// Up to 2014 the special 0.9 points, from 2015 the insurer's additional rate.
TEST(Berichtsregeln, HealthRateWithTheEmployeesPart) {
    EXPECT_NEAR(rules::KVGesamtsatz(14.0f, 1.7f, 114), 14.9, 1e-6);
    EXPECT_NEAR(rules::KVGesamtsatz(14.6f, 1.7f, 115), 16.3, 1e-6);
    EXPECT_NEAR(rules::KVGesamtsatz(14.6f, 0.0f, 125), 14.6, 1e-6);
}

} // namespace
