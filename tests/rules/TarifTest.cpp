#include "rules/Tarif.h"
#include "rules/Grundwerte.h"

#include "RegelZustand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace rules;

namespace {

class TarifTest : public xvktest::RegelTest {};

double grund(double x, int jahr, int flag = 1) {
    double f = 1.0;
    return Grundtarif(x, static_cast<std::int16_t>(jahr), static_cast<std::int16_t>(flag), f);
}

// The tariff values of 2005-2026 once more, evaluated independently in the
// plain form with long double, as the oracle for the zone borders.
struct Tarifzeile {
    int jahr, monat;
    long double G, A, B, Z3, C, E, Z4, K4, Z5, K5;
};

const Tarifzeile tarifzeilen[] = {
    {105, 1, 7664, 883.74L, 1500, 12740, 228.74L, 989, 52152, 7914, 0, 0},
    {107, 1, 7664, 883.74L, 1500, 12740, 228.74L, 989, 52152, 7914, 250001, 15414},
    {109, 1, 7834, 939.68L, 1400, 13140, 228.74L, 1007, 52552, 8064, 250401, 15576},
    {110, 1, 8004, 912.17L, 1400, 13470, 228.74L, 1038, 52882, 8172, 250731, 15694},
    {113, 1, 8130, 933.70L, 1400, 13470, 228.74L, 1014, 52882, 8196, 250731, 15718},
    {114, 1, 8354, 974.58L, 1400, 13470, 228.74L, 971, 52882, 8239, 250731, 15761},
    {115, 1, 8472, 997.60L, 1400, 13470, 228.74L, 948.68L, 52882, 8261.29L, 250731, 15783.19L},
    {116, 1, 8652, 993.62L, 1400, 13670, 225.40L, 952.48L, 53666, 8394.14L, 254447, 16027.52L},
    {117, 1, 8820, 1007.27L, 1400, 13770, 223.76L, 939.57L, 54058, 8475.44L, 256304, 16164.53L},
    {118, 1, 9000, 997.80L, 1400, 13997, 220.13L, 948.49L, 54950, 8621.75L, 260533, 16437.70L},
    {119, 1, 9168, 980.14L, 1400, 14255, 216.16L, 965.58L, 55961, 8780.90L, 265327, 16740.68L},
    {120, 1, 9408, 972.87L, 1400, 14533, 212.02L, 972.79L, 57052, 8963.74L, 270501, 17078.74L},
    {121, 1, 9744, 995.21L, 1400, 14754, 208.85L, 950.96L, 57919, 9136.63L, 274613, 17374.99L},
    {122, 5, 9984, 1008.70L, 1400, 14927, 206.43L, 938.24L, 58597, 9267.53L, 277826, 17602.28L},
    {122, 6, 10347, 1088.67L, 1400, 14927, 206.43L, 869.32L, 58597, 9336.45L, 277826, 17671.20L},
    {123, 1, 10908, 979.18L, 1400, 16000, 192.59L, 966.53L, 62810, 9972.98L, 277826, 18307.73L},
    {124, 1, 11604, 922.98L, 1400, 17006, 181.19L, 1025.38L, 66761, 10602.13L, 277826, 18936.88L},
    {125, 1, 12096, 932.30L, 1400, 17444, 176.64L, 1015.13L, 68481, 10911.92L, 277826, 19246.67L},
    {126, 1, 12348, 914.51L, 1400, 17800, 173.10L, 1034.87L, 69879, 11135.63L, 277826, 19470.38L},
};

double orakel(const Tarifzeile& r, long double x) {
    long double t;
    if (x <= r.G)
        t = 0;
    else if (x < r.Z3) {
        const long double y = (x - r.G) / 10000;
        t = (r.A * y + r.B) * y;
    } else if (x < r.Z4) {
        const long double z = (x - (r.Z3 - 1)) / 10000;
        t = (r.C * z + 2397) * z + r.E;
    } else if (r.Z5 == 0 || x < r.Z5) {
        t = 0.42L * x - r.K4;
    } else {
        t = 0.45L * x - r.K5;
    }
    // The tax is a decimal with at most ten places; the nudge keeps a whole
    // tax from falling one unit low through binary representation.
    return static_cast<double>(std::floor(t + 1e-7L));
}

// The yearly function of the row's year, as the class V/VI rule reaches it.
std::function<double(double)> jahresfunktion(int jahr) {
    return [jahr](double x) { return TarifDesJahres(x, static_cast<std::int16_t>(jahr)); };
}

} // namespace

TEST_F(TarifTest, WorkedValues2024FirstVersion) {
    monat(5);
    struct Fall {
        double x, grund, tarif;
    } faelle[] = {
        {11604, 0, 0},
        {11605, 0, 0},
        {11704, 14, 14},
        {20000, 1759, 1759},
        {30000, 4446, 4446},
        {50000, 10906, 10906},
        {100000, 31397, 31397},
        {300000, 116063, 116063},
        // the plain and the truncating form part by one unit here
        {27202, 3658, 3657},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(grund(f.x, 124), f.grund) << f.x;
        EXPECT_EQ(Tarif2024(f.x), f.tarif) << f.x;
        EXPECT_EQ(Tarif2024Faktor(f.x, 124, 0, 1.0), f.grund) << f.x;
    }
}

TEST_F(TarifTest, WorkedValuesOtherYears) {
    struct Fall {
        int jahr, monat, flag;
        double x, erwartet;
    } faelle[] = {
        {126, 1, 1, 69878, 18213},
        {126, 1, 1, 69879, 18213},
        {117, 1, 1, 256303, 99171},
        {117, 1, 1, 256304, 99172},
        {122, 5, 1, 20000, 2207},
        {122, 6, 1, 20000, 2138},
        // 2001 taxes the middle of the 54-DM step
        {101, 1, 1, 54000, 10980},
        {101, 1, 1, 14067, 10},
        // December 2024: the revised tax less eleven months of the difference
        {124, 12, 1, 30000, 4038},
        {124, 12, 1, 11800, 0},
        {124, 12, 1, 11600, 0},
        // 1994 additional table, applied with flag 0 up to its upper limit
        {94, 1, 0, 11069, 0},
        {94, 1, 0, 11070, 33},
        {94, 1, 0, 13607, 1578},
        {94, 1, 0, 13608, 1564},
        {94, 1, 1, 11069, 1049},
        {94, 1, 1, 11070, 1049},
        {94, 1, 1, 13607, 1564},
        {94, 1, 1, 13608, 1564},
        // nothing below zero
        {126, 1, 1, 0, 0},
        {126, 1, 1, -5000, 0},
        {92, 1, 1, -5000, 0},
    };
    for (const auto& f : faelle) {
        monat(f.monat);
        EXPECT_EQ(grund(f.x, f.jahr, f.flag), f.erwartet) << f.jahr << " " << f.monat << " " << f.x;
    }
    monat(1);
    EXPECT_EQ(Tarif2001(54027), 10980);
    EXPECT_EQ(Tarif2001(14094), 10);
    monat(5);
    EXPECT_EQ(Tarif2022(20000), 2207);
    monat(6);
    EXPECT_EQ(Tarif2022(20000), 2138);
}

TEST_F(TarifTest, AdditionalTable1995) {
    // Up to 11 555 free; above it 2.5 times what exceeds 1 135, up to 15 173.
    EXPECT_EQ(grund(11555, 95, 0), 0);
    const double t = grund(11556, 95, 1);
    EXPECT_EQ(grund(11556, 95, 0), std::floor((t - 1135) * 2.5));
    EXPECT_EQ(grund(15174, 95, 0), grund(15174, 95, 1));
    EXPECT_EQ(grund(15173, 95, 0), std::floor((grund(15173, 95, 1) - 1135) * 2.5));
    // 1993 and 1996 have no additional table in the tariff itself
    EXPECT_EQ(grund(12000, 93, 0), grund(12000, 93, 1));
    EXPECT_EQ(grund(13000, 96, 0), grund(13000, 96, 1));
}

TEST_F(TarifTest, FactorIsAppliedFrom2010AndResetBefore) {
    monat(3);
    double f = 0.9;
    EXPECT_EQ(Grundtarif(30000, 124, 0, f), 4001);
    EXPECT_EQ(f, 0.9);
    EXPECT_EQ(Tarif2024Faktor(30000, 124, 0, 0.9), 4001);
    // December: the factor applies to the December figure
    monat(12);
    f = 0.9;
    EXPECT_EQ(Grundtarif(30000, 124, 0, f), std::floor(4038 * 0.9));
    EXPECT_EQ(Tarif2024neuFaktor(30000, 124, 0, 1.0), 4412);
    EXPECT_EQ(Tarif2024neuFaktor(11784, 124, 0, 1.0), 0);
    EXPECT_EQ(Tarif2024Faktor(11604, 124, 0, 1.0), 0);
    // a year before 2010 ignores the factor and resets the caller's variable
    for (int jahr : {92, 96, 101, 105, 109}) {
        f = 0.9;
        const double t = Grundtarif(60000, static_cast<std::int16_t>(jahr), 1, f);
        EXPECT_EQ(f, 1.0) << jahr;
        EXPECT_EQ(t, grund(60000, jahr)) << jahr;
    }
    f = 0.8;
    Grundtarif(60000, 110, 1, f);
    EXPECT_EQ(f, 0.8);
}

// Every zone border of 2005-2026 (x = n - 1, n, n + 1) against the plain
// formulas evaluated independently; the yearly functions (truncating form)
// may lie at most one unit below.
TEST_F(TarifTest, ZoneBorders2005To2026) {
    for (const auto& r : tarifzeilen) {
        monat(r.monat);
        std::vector<long double> grenzen = {r.G + 1, r.Z3, r.Z4};
        if (r.Z5 > 0) grenzen.push_back(r.Z5);
        const auto funktion = jahresfunktion(r.jahr);
        for (long double n : grenzen) {
            for (long double x = n - 1; x <= n + 1; ++x) {
                const double erwartet = orakel(r, x);
                EXPECT_EQ(grund(double(x), r.jahr), erwartet)
                    << r.jahr << "/" << r.monat << " x=" << double(x);
                const double t = funktion(double(x));
                EXPECT_LE(t, erwartet) << r.jahr << " x=" << double(x);
                EXPECT_GE(t, erwartet - 1) << r.jahr << " x=" << double(x);
            }
        }
    }
    // December 2024 reads the revised version for its own part
    monat(12);
    const Tarifzeile neu = {124,     12,      11784, 954.80L,   1400,   17006,
                            181.19L, 991.21L, 66761, 10636.31L, 277826, 18971.06L};
    for (double x : {11785.0, 17005.0, 17006.0, 66760.0, 66761.0, 277825.0, 277826.0}) {
        EXPECT_EQ(Tarif2024neuFaktor(x, 124, 0, 1.0), orakel(neu, x)) << x;
        EXPECT_LE(Tarif2024neu(x), orakel(neu, x)) << x;
        EXPECT_GE(Tarif2024neu(x), orakel(neu, x) - 1) << x;
    }
}

// 1992-2004: across every zone border the tariff moves by at most one unit,
// so a wrong coefficient, subtrahend or border shows as a jump. (1998 falls by
// one unit at 58 644: the two zone formulas of that year do not quite meet.)
// 1996-2003 start zone 2 with a jump: its offset lies one table step below.
TEST_F(TarifTest, ZoneBordersBefore2005AreContinuous) {
    struct Grenzen {
        int jahr;
        std::vector<double> n;
    } jahre[] = {
        {92, {5617, 8154, 120042}},     {93, {5617, 8154, 120042}},
        {94, {5617, 8154, 120042}},     {95, {5617, 8154, 120042}},
        {96, {55728, 120042}},          {97, {55728, 120042}},
        {98, {58644, 120042}},          {99, {17064, 66366, 120042}},
        {100, {17496, 114696}},         {101, {18090 - 27, 107568 - 27}},
        {102, {9252 - 18, 55008 - 18}}, {103, {9252 - 18, 55008 - 18}},
        {104, {7665, 12740, 52152}},
    };
    for (const auto& j : jahre) {
        for (double n : j.n) {
            const double a = grund(n - 2, j.jahr), b = grund(n - 1, j.jahr), c = grund(n, j.jahr),
                         d = grund(n + 1, j.jahr);
            for (double diff : {b - a, c - b, d - c}) {
                EXPECT_GE(diff, -1) << j.jahr << " " << n;
                EXPECT_LE(diff, 1) << j.jahr << " " << n;
            }
        }
        // the top zone is exactly linear for whole amounts
        const double top = j.n.back() + 10000;
        EXPECT_NEAR(grund(top + 1000, j.jahr) - grund(top, j.jahr),
                    1000 * (j.jahr <= 99    ? 0.53
                            : j.jahr == 100 ? 0.51
                            : j.jahr <= 103 ? 0.485
                                            : 0.45),
                    1)
            << j.jahr;
    }
    // the first taxed amounts of 1996-2003 (zone 2 starts with the tax of
    // half a table step)
    EXPECT_EQ(grund(12096, 96), 13);
    EXPECT_EQ(grund(7218, 102), 7);
    // the tax-free amounts
    for (auto [jahr, G] : std::vector<std::pair<int, double>>{
             {92, 5616}, {96, 12095}, {98, 12365}, {99, 13067}, {100, 13499}, {104, 7664}}) {
        EXPECT_EQ(grund(G, jahr), 0) << jahr;
        EXPECT_GE(grund(G + 200, jahr), 1) << jahr;
    }
}

// The yearly functions from 2001 agree with the table tariff within one unit
// (2001-2003 the table tariff adds the step midpoint itself).
TEST_F(TarifTest, YearlyFunctionsFollowTheTableTariff) {
    struct Fall {
        int jahr;
        double mitte;
    } faelle[] = {{101, 27}, {102, 18}, {103, 18}, {104, 0}, {105, 0}, {106, 0},
                  {107, 0},  {108, 0},  {109, 0},  {110, 0}, {111, 0}, {112, 0}};
    for (const auto& f : faelle) {
        const auto funktion = jahresfunktion(f.jahr);
        for (double x = 5000; x < 400000; x += 7919) {
            const double g = grund(x, f.jahr);
            const double t = funktion(x + f.mitte);
            EXPECT_LE(std::abs(g - t), 1) << f.jahr << " x=" << x;
        }
    }
    EXPECT_EQ(TarifDesJahres(50000, 100), 0);
    // 2007: 250 001 stays in the 42 % zone, with the same tax
    EXPECT_EQ(Tarif2007(250001), std::floor(0.42 * 250001 - 7914));
    EXPECT_EQ(Tarif2007(250002), std::floor(0.45 * 250002 - 15414));
    EXPECT_EQ(grund(250001, 107), std::floor(0.45 * 250001 - 15414));
}

// A fractional income between n - 1 and n: the table tariff up to 2013
// already takes the upper zone, the yearly functions from 2010 still the
// lower. At 13 469.5 the two zone formulas of 2010 and 2013 floor apart
// (2010: 1 037.65 against 1 038.12). Single precision keeps x exact.
TEST_F(TarifTest, FractionalIncomeAtAZoneBorder) {
    EXPECT_EQ(grund(13469.5, 110), 1038);
    EXPECT_EQ(grund(13469.5, 113), 1014);
    EXPECT_LE(Tarif2010(13469.5), 1037);
    EXPECT_LE(Tarif2013(13469.5), 1013);
    EXPECT_EQ(Tarif2010(13470), grund(13470, 110));
}

// Where the tax is exactly whole the result must not drop a unit through
// binary rounding: 2016, 0.42 x 53 667 - 8 394.14 = 14 146.00; and a factor
// product such as 5 130 x 0.7 = 3 591 (in binary 3 590.9999...).
TEST_F(TarifTest, ExactlyWholeTaxesStayWhole) {
    EXPECT_EQ(grund(53667, 116), 14146);
    EXPECT_EQ(Tarif2016(53667), 14146);
    double x = 20000;
    while (grund(x, 124) < 5130)
        ++x;
    ASSERT_EQ(grund(x, 124), 5130);
    double f = 0.7;
    EXPECT_EQ(Grundtarif(x, 124, 0, f), 3591);
    EXPECT_EQ(Tarif2024Faktor(x, 124, 0, 0.7), 3591);
}
