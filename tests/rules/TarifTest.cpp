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

// Worked values of the tariff of 2005-2026, one version after another: the
// published formula of each year (income-tax act, section 32a), evaluated in
// exact decimal arithmetic and rounded down to the euro, at the tax-free
// amount and the start of zone 2, every zone border (n - 1, n, n + 1) and one
// income inside zones 2 and 3. 2022 has the version up to May and the one
// from June, 2024 the first one and the revised one of December. The figures
// agree with the worked values above, and in each version the zones of the
// formula meet within a euro, so none of its constants is mistyped.
// Year code, first month of the version, income, tax.
struct Tarifwert {
    int jahr, monat;
    double x, steuer;
};

// clang-format off
const Tarifwert tarifwerte[] = {
    {105, 1, 7664, 0}, {105, 1, 7665, 0}, {105, 1, 7666, 0}, {105, 1, 10202, 437}, {105, 1, 12739, 988},
    {105, 1, 12740, 989}, {105, 1, 12741, 989}, {105, 1, 32446, 6601}, {105, 1, 52151, 13989},
    {105, 1, 52152, 13989}, {105, 1, 52153, 13990}, {105, 1, 150000, 55086},
    {107, 1, 7664, 0}, {107, 1, 7665, 0}, {107, 1, 7666, 0}, {107, 1, 10202, 437}, {107, 1, 12739, 988},
    {107, 1, 12740, 989}, {107, 1, 12741, 989}, {107, 1, 32446, 6601}, {107, 1, 52151, 13989},
    {107, 1, 52152, 13989}, {107, 1, 52153, 13990}, {107, 1, 250000, 97086}, {107, 1, 250001, 97086},
    {107, 1, 250002, 97086},
    {109, 1, 7834, 0}, {109, 1, 7835, 0}, {109, 1, 7836, 0}, {109, 1, 10487, 437}, {109, 1, 13139, 1007},
    {109, 1, 13140, 1007}, {109, 1, 13141, 1007}, {109, 1, 32846, 6619}, {109, 1, 52551, 14007},
    {109, 1, 52552, 14007}, {109, 1, 52553, 14008}, {109, 1, 250400, 97104}, {109, 1, 250401, 97104},
    {109, 1, 250402, 97104},
    {110, 1, 8004, 0}, {110, 1, 8005, 0}, {110, 1, 8006, 0}, {110, 1, 10737, 450}, {110, 1, 13469, 1037},
    {110, 1, 13470, 1038}, {110, 1, 13471, 1038}, {110, 1, 33176, 6650}, {110, 1, 52881, 14038},
    {110, 1, 52882, 14038}, {110, 1, 52883, 14038}, {110, 1, 250730, 97134}, {110, 1, 250731, 97134},
    {110, 1, 250732, 97135},
    {113, 1, 8130, 0}, {113, 1, 8131, 0}, {113, 1, 8132, 0}, {113, 1, 10800, 440}, {113, 1, 13469, 1013},
    {113, 1, 13470, 1014}, {113, 1, 13471, 1014}, {113, 1, 33176, 6626}, {113, 1, 52881, 14014},
    {113, 1, 52882, 14014}, {113, 1, 52883, 14014}, {113, 1, 250730, 97110}, {113, 1, 250731, 97110},
    {113, 1, 250732, 97111},
    {114, 1, 8354, 0}, {114, 1, 8355, 0}, {114, 1, 8356, 0}, {114, 1, 10912, 421}, {114, 1, 13469, 971},
    {114, 1, 13470, 971}, {114, 1, 13471, 971}, {114, 1, 33176, 6583}, {114, 1, 52881, 13971},
    {114, 1, 52882, 13971}, {114, 1, 52883, 13971}, {114, 1, 250730, 97067}, {114, 1, 250731, 97067},
    {114, 1, 250732, 97068},
    {115, 1, 8472, 0}, {115, 1, 8473, 0}, {115, 1, 8474, 0}, {115, 1, 10971, 412}, {115, 1, 13469, 948},
    {115, 1, 13470, 948}, {115, 1, 13471, 949}, {115, 1, 33176, 6560}, {115, 1, 52881, 13948},
    {115, 1, 52882, 13949}, {115, 1, 52883, 13949}, {115, 1, 250730, 97045}, {115, 1, 250731, 97045},
    {115, 1, 250732, 97046},
    {116, 1, 8652, 0}, {116, 1, 8653, 0}, {116, 1, 8654, 0}, {116, 1, 11161, 413}, {116, 1, 13669, 952},
    {116, 1, 13670, 952}, {116, 1, 13671, 952}, {116, 1, 33668, 6647}, {116, 1, 53665, 14145},
    {116, 1, 53666, 14145}, {116, 1, 53667, 14146}, {116, 1, 254446, 98473}, {116, 1, 254447, 98473},
    {116, 1, 254448, 98474},
    {117, 1, 8820, 0}, {117, 1, 8821, 0}, {117, 1, 8822, 0}, {117, 1, 11295, 408}, {117, 1, 13769, 939},
    {117, 1, 13770, 939}, {117, 1, 13771, 940}, {117, 1, 33914, 6676}, {117, 1, 54057, 14228},
    {117, 1, 54058, 14228}, {117, 1, 54059, 14229}, {117, 1, 256303, 99171}, {117, 1, 256304, 99172},
    {117, 1, 256305, 99172},
    {118, 1, 9000, 0}, {118, 1, 9001, 0}, {118, 1, 9002, 0}, {118, 1, 11498, 411}, {118, 1, 13996, 948},
    {118, 1, 13997, 948}, {118, 1, 13998, 948}, {118, 1, 34473, 6779}, {118, 1, 54949, 14456},
    {118, 1, 54950, 14457}, {118, 1, 54951, 14457}, {118, 1, 260532, 100801}, {118, 1, 260533, 100802},
    {118, 1, 260534, 100802},
    {119, 1, 9168, 0}, {119, 1, 9169, 0}, {119, 1, 9170, 0}, {119, 1, 11711, 419}, {119, 1, 14254, 965},
    {119, 1, 14255, 965}, {119, 1, 14256, 966}, {119, 1, 35108, 6904}, {119, 1, 55960, 14722},
    {119, 1, 55961, 14722}, {119, 1, 55962, 14723}, {119, 1, 265326, 102656}, {119, 1, 265327, 102656},
    {119, 1, 265328, 102656},
    {120, 1, 9408, 0}, {120, 1, 9409, 0}, {120, 1, 9410, 0}, {120, 1, 11970, 422}, {120, 1, 14532, 972},
    {120, 1, 14533, 973}, {120, 1, 14534, 973}, {120, 1, 35792, 7027}, {120, 1, 57051, 14997},
    {120, 1, 57052, 14998}, {120, 1, 57053, 14998}, {120, 1, 270500, 104646}, {120, 1, 270501, 104646},
    {120, 1, 270502, 104647},
    {121, 1, 9744, 0}, {121, 1, 9745, 0}, {121, 1, 9746, 0}, {121, 1, 12249, 413}, {121, 1, 14753, 950},
    {121, 1, 14754, 951}, {121, 1, 14755, 951}, {121, 1, 36336, 7097}, {121, 1, 57918, 15188},
    {121, 1, 57919, 15189}, {121, 1, 57920, 15189}, {121, 1, 274612, 106200}, {121, 1, 274613, 106200},
    {121, 1, 274614, 106201},
    {122, 5, 9984, 0}, {122, 5, 9985, 0}, {122, 5, 9986, 0}, {122, 5, 12455, 407}, {122, 5, 14926, 938},
    {122, 5, 14927, 938}, {122, 5, 14928, 938}, {122, 5, 36762, 7156}, {122, 5, 58596, 15342},
    {122, 5, 58597, 15343}, {122, 5, 58598, 15343}, {122, 5, 277825, 107418}, {122, 5, 277826, 107419},
    {122, 5, 277827, 107419},
    {122, 6, 10347, 0}, {122, 6, 10348, 0}, {122, 6, 10349, 0}, {122, 6, 12637, 377}, {122, 6, 14926, 869},
    {122, 6, 14927, 869}, {122, 6, 14928, 869}, {122, 6, 36762, 7087}, {122, 6, 58596, 15273},
    {122, 6, 58597, 15274}, {122, 6, 58598, 15274}, {122, 6, 277825, 107350}, {122, 6, 277826, 107350},
    {122, 6, 277827, 107350},
    {123, 1, 10908, 0}, {123, 1, 10909, 0}, {123, 1, 10910, 0}, {123, 1, 13454, 419}, {123, 1, 15999, 966},
    {123, 1, 16000, 966}, {123, 1, 16001, 967}, {123, 1, 39405, 7632}, {123, 1, 62809, 16406},
    {123, 1, 62810, 16407}, {123, 1, 62811, 16407}, {123, 1, 277825, 106713}, {123, 1, 277826, 106713},
    {123, 1, 277827, 106714},
    {124, 1, 11604, 0}, {124, 1, 11605, 0}, {124, 1, 11606, 0}, {124, 1, 14305, 445}, {124, 1, 17005, 1025},
    {124, 1, 17006, 1025}, {124, 1, 17007, 1025}, {124, 1, 41883, 8110}, {124, 1, 66760, 17437},
    {124, 1, 66761, 17437}, {124, 1, 66762, 17437}, {124, 1, 277825, 106084}, {124, 1, 277826, 106084},
    {124, 1, 277827, 106085},
    {124, 12, 11784, 0}, {124, 12, 11785, 0}, {124, 12, 11786, 0}, {124, 12, 14395, 430},
    {124, 12, 17005, 991}, {124, 12, 17006, 991}, {124, 12, 17007, 991}, {124, 12, 41883, 8075},
    {124, 12, 66760, 17402}, {124, 12, 66761, 17403}, {124, 12, 66762, 17403}, {124, 12, 277825, 106050},
    {124, 12, 277826, 106050}, {124, 12, 277827, 106051},
    {125, 1, 12096, 0}, {125, 1, 12097, 0}, {125, 1, 12098, 0}, {125, 1, 14770, 441}, {125, 1, 17443, 1015},
    {125, 1, 17444, 1015}, {125, 1, 17445, 1015}, {125, 1, 42962, 8282}, {125, 1, 68480, 17849},
    {125, 1, 68481, 17850}, {125, 1, 68482, 17850}, {125, 1, 277825, 105774}, {125, 1, 277826, 105775},
    {125, 1, 277827, 105775},
    {126, 1, 12348, 0}, {126, 1, 12349, 0}, {126, 1, 12350, 0}, {126, 1, 15074, 449}, {126, 1, 17799, 1034},
    {126, 1, 17800, 1035}, {126, 1, 17801, 1035}, {126, 1, 43839, 8450}, {126, 1, 69878, 18213},
    {126, 1, 69879, 18213}, {126, 1, 69880, 18213}, {126, 1, 277825, 105550}, {126, 1, 277826, 105551},
    {126, 1, 277827, 105551},
};
// clang-format on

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

// Every zone border of 2005-2026 against the worked values; the yearly
// functions (truncating form) may lie at most one unit below.
TEST_F(TarifTest, ZoneBorders2005To2026) {
    for (const auto& w : tarifwerte) {
        SCOPED_TRACE(testing::Message() << w.jahr << "/" << w.monat << " x=" << w.x);
        monat(w.monat);
        double t = 0;
        if (w.jahr == 124 && w.monat == 12) {
            // December 2024 reads the revised version for its own part.
            EXPECT_EQ(Tarif2024neuFaktor(w.x, 124, 0, 1.0), w.steuer);
            t = Tarif2024neu(w.x);
        } else {
            EXPECT_EQ(grund(w.x, w.jahr), w.steuer);
            t = jahresfunktion(w.jahr)(w.x);
        }
        EXPECT_LE(t, w.steuer);
        EXPECT_GE(t, w.steuer - 1);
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
