// Years, capital, annuity values and pension gap of the compensation step,
// apart from the window.
#include "compensation/AusgleichRechnen.h"

#include "platform/Currency.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace compensation;
using platform::CCur;
using platform::Currency;

namespace {

// A payment made at the start of each month earns 12 + 11 + ... + 1 = 78 months of interest, or
// 6.5 payments for a full year. One year thus yields payment x (12 + 6.5 x rate), at 200 and 6 %
// 200 x 12.39 = 2478, and the years compound on that.
TEST(KapitalTest, CapitalCompoundsYearlyWithSimpleInterestWithinTheYear) {
    struct Fall {
        const char* name;
        double beitrag;
        float zins; // per cent, as the window keeps it (single)
        int jahre;
        double erwartet;
    } faelle[] = {
        // 100 x 12.195 x 47.5754...: the single-precision rate gives ...2188,
        // to cents 58 018.22 as shown.
        {"100 a month, 3 %, 30 years", 100, 3.0f, 30, 58018.22},
        {"one year: twelve payments and half a year's interest", 200, 6.0f, 1, 200 * (12 + 6.5 * 0.06)},
        {"no years", 100, 3.0f, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const float faktor = f.zins / 100;
        // The plain sum of the payments, 100 x 360 = 36000 in the first row, is an argument of its
        // own; the caller works it out.
        const Currency summe = CCur(f.beitrag) * std::int64_t(12 * f.jahre);
        // The comparison is exact, so the result has to come back already rounded to cents.
        EXPECT_EQ(KapitalBerechnen(CCur(f.beitrag), faktor, f.jahre, summe), CCur(f.erwartet));
    }
}

// Without a positive rate the sum handed in comes back as it is, here 150 x 300 = 45000; the
// compound formula would divide by zero at rate 0.
TEST(KapitalTest, NoInterestGivesTheSumOfThePayments) {
    const Currency summe = CCur(150) * std::int64_t(12 * 25);
    for (float faktor : {0.0f, -0.01f})
        EXPECT_EQ(KapitalBerechnen(CCur(150), faktor, 25, summe), summe) << faktor;
}

TEST(KapitalTest, AnnuityValuesOfTheWorkedCases) {
    struct Fall {
        std::int16_t alter, jahr;
        float zins;
        std::int16_t geschlecht;
        double erwartet;
    } faelle[] = {
        {65, 1970, 2.0f, 1, 3.8166},
        {67, 1970, 2.25f, 1, 4.1327},
        {67, 1970, 2.25f, 0, 3.7827},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Fall " << (&f - &faelle[0]));
        // RentWert takes the rate by reference and may write to it, so each call gets a variable
        // of its own.
        float z = f.zins;
        const auto v = RentWert(f.alter, f.jahr, z, f.geschlecht);
        ASSERT_TRUE(v.has_value());
        // Half a unit of the fourth decimal, the precision of the expected values.
        EXPECT_NEAR(*v, f.erwartet, 0.00005) << f.alter << " " << f.zins << " " << f.geschlecht;
    }
}

// The rate grid: 2.0, 2.5 ... 5.5 %; between two grid rates the value lies
// on the straight line, unless the rate is within 0.01 of a grid rate.
TEST(KapitalTest, AnnuityValueBetweenTheGridRates) {
    // Dereferences the result unchecked, so it suits only rates up to 5.5, above which RentWert
    // returns nothing.
    auto wert = [](float zins, std::int16_t geschlecht = 1) {
        float z = zins;
        return *RentWert(65, 1975, z, geschlecht);
    };
    const double v20 = wert(2.0f), v25 = wert(2.5f), v30 = wert(3.0f), v55 = wert(5.5f);
    EXPECT_LT(v20, v25);
    EXPECT_LT(v25, v30);
    // Snapped to the grid rate: interpolated, 2.004 would lie 0.008 of the step above v20.
    EXPECT_DOUBLE_EQ(wert(2.004f), v20);
    EXPECT_DOUBLE_EQ(wert(2.996f), v30);
    EXPECT_NEAR(wert(2.25f), (v20 + v25) / 2, 1e-12);
    // 2.99 is no longer snapped to 3.0: (2.99 - 2.5) / 0.5 = 0.98 of the step. The tolerance is
    // wider than for 2.25 because 2.99 has no exact single-precision form.
    EXPECT_NEAR(wert(2.99f), v25 + 0.98 * (v30 - v25), 1e-6);
    EXPECT_DOUBLE_EQ(wert(5.5f), v55);
    EXPECT_DOUBLE_EQ(wert(5.499f, 0), wert(5.5f, 0));
    float z = 3.0f;
    // An unknown code gives a value of 0, not an empty result as a rate too high does.
    EXPECT_EQ(RentWert(65, 1975, z, 2), 0.0) << "unknown sex code";
}

TEST(KapitalTest, PayoutRateBelowTwoIsRaisedAndWrittenBack) {
    for (float zins : {1.5f, 0.0f, 2.0f}) {
        float z = zins;
        const auto v = RentWert(65, 1980, z, 0);
        // The caller's variable holds the rate really used afterwards; 2.0 itself stays as it is.
        EXPECT_EQ(z, 2.0f) << zins;
        float zwei = 2.0f;
        EXPECT_EQ(v, RentWert(65, 1980, zwei, 0)) << zins;
    }
}

TEST(KapitalTest, PayoutRateBeyondTheTableIsRefused) {
    for (float zins : {5.51f, 6.0f, 12.0f}) {
        float z = zins;
        EXPECT_FALSE(RentWert(65, 1980, z, 1).has_value()) << zins;
        // A refused rate is left untouched, unlike one that is too low.
        EXPECT_EQ(z, zins);
    }
    EXPECT_EQ(RentenzinsZuHochMeldung(6.0f),
              QStringLiteral("Für einen Zins in der Rentenphase von 6 % gibt es keine Rentenwerte (höchstens "
                             "5,5 %)! Die BAV-Rente wird nicht geschätzt."));
}

// The values are monthly pension per 1000 of capital, hence the division by 1000; the deduction of
// 1 % applies before rounding.
TEST(KapitalTest, EstimatedPensionBySexAndUnisexMix) {
    const Currency kapital = CCur(50000);
    float z = 3.0f;
    const double vm = *RentWert(66, 1980, z, 1), vf = *RentWert(66, 1980, z, 0);
    Schaetzung s;
    s.startalter = 66;
    s.geburtsjahr = 1980;
    s.abschlag = 0.01f;
    s.geschlecht = 1;
    // the pension is paid in cents: the estimate is rounded half up
    const auto cent = [](double x) { return CCur(std::floor(x * 100 + 0.5) / 100); };
    EXPECT_EQ(*BAVRenteSchaetzen(kapital, s, z), cent(50000 * ((1 - 0.01f) * vm) / 1000));
    s.geschlecht = 0;
    EXPECT_EQ(*BAVRenteSchaetzen(kapital, s, z), cent(50000 * ((1 - 0.01f) * vf) / 1000));
    // From here the sex code, still 0, has no say: both values are weighted by their percentages.
    s.unisex = true;
    s.mannProzent = 50;
    s.frauProzent = 50;
    EXPECT_EQ(*BAVRenteSchaetzen(kapital, s, z), cent(50000 * ((vm + vf) / 2 * (1 - 0.01f)) / 1000));
    float hoch = 6;
    // The refusal by RentWert reaches the caller as an empty estimate.
    EXPECT_FALSE(BAVRenteSchaetzen(kapital, s, hoch).has_value());
}

// First row: 1980 + 65 = 2045, less 2026 gives 19 years; 1980 + 67 - 2026 gives 21. Years already
// past count as 0, while the starting year itself is kept, as 2022 shows.
TEST(KapitalTest, YearsAndSumsFromTheAnalysisYear) {
    struct Fall {
        const char* name;
        int startalter, geburtsjahr, analysejahr, eintritt;
        int abJahr, jahreBAV, jahreGesetz;
    } faelle[] = {
        {"ordinary", 65, 1980, 2026, 67, 2045, 19, 21},
        {"BAV start before the analysis year", 60, 1962, 2026, 67, 2022, 0, 3},
        {"past the retirement age", 60, 1955, 2026, 66, 2015, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Laufzeit l = LaufzeitBerechnen(f.startalter, f.geburtsjahr, f.analysejahr, f.eintritt,
                                             CCur(123.45), CCur(61.5));
        EXPECT_EQ(l.RenteAbJahr, f.abJahr);
        EXPECT_EQ(l.JahreBisBAVRente, f.jahreBAV);
        EXPECT_EQ(l.JahreBisGesetzRente, f.jahreGesetz);
        // Both sums run over the years to the BAV pension, not to the statutory one: 123.45 x 12 x
        // 19 = 28146.60 in the first row.
        EXPECT_EQ(l.Einzahlungssumme, CCur(123.45 * 12 * f.jahreBAV));
        EXPECT_EQ(l.NettoEinzahlungen, CCur(61.5 * 12 * f.jahreBAV));
    }
}

// Pension points lost a year = 12 x drop / 51944 (average pay 2026) to the
// five decimals the pension-gap window shows, each worth 40,79 € a month,
// times the years, to cents: the gap is what the shown figures give.
TEST(KapitalTest, PensionGapFromTheDropOfThePensionLiablePay) {
    struct Fall {
        double minderung;
        int jahre;
        std::int64_t punkte; // 10^-5 points a year
        double erwartet;
    } faelle[] = {
        // 1200 / 51944 = 0.023101...: 0.02310 x 40.79 x 20 = 18.84498
        // (from the unrounded points it would be 18.85)
        {100, 20, 2310, 18.84},
        {100, 0, 2310, 0},
        {0, 30, 0, 0},
        // 3000 / 51944 = 0.057754...: 0.05775 x 40.79 x 35 = 82.4467875
        {250, 35, 5775, 82.45},
        // 12 x 123.45 / 51944 = 0.028519...: 0.02852 x 40.79 x 47 = 54.6765476
        {123.45, 47, 2852, 54.68},
        // 12 x 0.19 / 51944 = 0.0000438...: 0.00004 x 40.79 x 40 = 0.065264
        {0.19, 40, 4, 0.07},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.minderung);
        // Points are compared as whole numbers, 2310 standing for 0.02310, so no floating-point
        // error enters. They do not depend on the years: the row with 0 years still has 2310, only
        // its gap is 0.
        EXPECT_EQ(RentenpunkteJahr(CCur(f.minderung)), f.punkte);
        EXPECT_EQ(RentenpunkteJahr(CCur(-f.minderung)), -f.punkte) << "symmetric for a rise";
        // The gap is the same for both values of rk.
        for (int rk : {0, 1})
            EXPECT_EQ(RentenlueckeBerechnen(CCur(f.minderung), f.jahre, rk), CCur(f.erwartet)) << rk;
    }
}

} // namespace
