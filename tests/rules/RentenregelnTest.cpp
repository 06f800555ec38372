#include "rules/Rentenregeln.h"

#include <gtest/gtest.h>

using namespace rules;

namespace {

// Retirement age by birth year (§ 235 SGB VI: one month a year from 1947,
// two months a year from 1959), counted up to whole years, with the hint for
// the years of the rise.
TEST(RentenregelnTest, RetirementAgeByBirthYear) {
    struct Fall {
        int jahr, alter;
        const char* monate; // the part of the hint after "von ", "" none
    } faelle[] = {
        {1946, 65, ""},
        {1947, 65, "65 Jahren und 1 Monaten. "},
        {1952, 65, "65 Jahren und 6 Monaten. "},
        {1953, 66, "65 Jahren und 7 Monaten. "},
        {1955, 66, "65 Jahren und 9 Monaten. "},
        {1957, 66, "65 Jahren und 11 Monaten. "},
        {1958, 66, "66 Jahren. "},
        {1959, 66, "66 Jahren und 2 Monaten. "},
        {1961, 66, "66 Jahren und 6 Monaten. "},
        {1962, 67, "66 Jahren und 8 Monaten. "},
        {1963, 67, "66 Jahren und 10 Monaten. "},
        {1964, 67, ""},
        {1990, 67, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.jahr);
        const Renteneintritt r = RenteneintrittNachJahrgang(f.jahr);
        EXPECT_EQ(r.alter, f.alter);
        const QString monate = QString::fromUtf8(f.monate);
        const QString erwartet =
            monate.isEmpty()
                ? QString()
                : QStringLiteral("Der Jahrgang %1 hat ein Renteneintrittsalter von ").arg(f.jahr) + monate +
                      QStringLiteral("Vereinfachend wird mit %1 Jahren ger.!").arg(f.alter);
        EXPECT_EQ(r.hinweis, erwartet);
    }
    EXPECT_EQ(RenteneintrittNachJahrgang(1955).hinweis,
              QStringLiteral("Der Jahrgang 1955 hat ein Renteneintrittsalter von 65 Jahren und 9 Monaten. "
                             "Vereinfachend wird mit 66 Jahren ger.!"));
}

// Taxable share of a pension (§ 22 Nr. 1 Satz 3 Buchst. a Doppelbuchst. aa
// EStG as amended in 2024): 50 % up to 2005, +2 a year to 80 % in 2020, +1 to
// 82 % in 2022, then +0,5 a year to 100 % in 2058; the half points stay.
TEST(RentenregelnTest, TaxableShareByPensionStart) {
    struct Fall {
        int jahr;
        double anteil;
    } faelle[] = {
        {1990, 50},   {2004, 50},   {2005, 50},  {2006, 52},   {2010, 60},   {2019, 78},
        {2020, 80},   {2021, 81},   {2022, 82},  {2023, 82.5}, {2024, 83},   {2025, 83.5},
        {2026, 84},   {2027, 84.5}, {2028, 85},  {2040, 91},   {2041, 91.5}, {2050, 96},
        {2051, 96.5}, {2057, 99.5}, {2058, 100}, {2059, 100},  {2080, 100},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Besteuerungsanteil(f.jahr), f.anteil) << f.jahr;
    // Every year from 2023 on is half a point above the year before.
    for (int y = 2023; y <= 2058; ++y)
        EXPECT_EQ(Besteuerungsanteil(y) - Besteuerungsanteil(y - 1), 0.5) << y;
}

// One value of a pension point in both regions since July 2023.
TEST(RentenregelnTest, PensionPointValueIsTheSameEastAndWest) {
    EXPECT_FLOAT_EQ(Rentenpunktwert(0), 40.79f);
    EXPECT_FLOAT_EQ(Rentenpunktwert(1), 40.79f);
}

} // namespace
