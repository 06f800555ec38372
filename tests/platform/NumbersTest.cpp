/*
 * Checks exact decimal amounts, number text with a decimal comma and thousands points, its
 * parsing, and the whole-number conversions. The first tests compare fixed tables of inputs with
 * expected results. The later ones run large sample sets against the C library: formattingSamples
 * supplies the values, referenceFormatFixed and referenceStr build the expected text through
 * snprintf, and strtod gives the expected value when parsing. The random generators have fixed
 * seeds, so a failing value turns up again on the next run. Several comparisons look at the bits
 * of a double, not its value, because == takes 0.0 and -0.0 as equal.
 */
#include "platform/Numbers.h"
#include "platform/Currency.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iomanip>
#include <random>
#include <string>
#include <vector>

using namespace platform;

// raw() counts ten-thousandths, so 2.5 is 25000. A tie goes to the even neighbour on both sides of
// zero: 1.03125 is 10312.5 ten-thousandths and becomes 10312, while 1.09375 is 10937.5 and becomes
// 10938.
TEST(Currency, ConversionRoundsTiesToEven) {
    struct Case {
        double in;
        std::int64_t raw;
    } cases[] = {
        // 1.03125 and 1.09375 are exact binary halves of a ten-thousandth.
        {1.03125, 10312},
        {1.09375, 10938},
        {-1.03125, -10312},
        {-1.09375, -10938},
        {2.5, 25000},
        {1234.5678, 12345678},
        {-7.00004, -70000},
        // 0.00015 is stored just below the half, so it goes down.
        {0.00015, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Currency::fromDouble(c.in).raw(), c.raw) << c.in;
}

TEST(Currency, ArithmeticIsExact) {
    // 0.1 + 0.2 is exactly 0.3 in currency, unlike in double.
    EXPECT_EQ(CCur(0.1) + CCur(0.2), CCur(0.3));
    // Product rounded back to four decimals, ties to even: 0.0001 * 0.5 = 0.00005 -> 0
    EXPECT_EQ((CCur(0.0001) * CCur(0.5)).raw(), 0);
    // Both factors are already whole ten-thousandths, 3 and 5000, so the product is an exact tie
    // of 1.5 and goes to the even 2. Converting the double 0.00015 gives 1 instead, because that
    // value lies below the half before any rounding.
    EXPECT_EQ((CCur(0.0003) * CCur(0.5)).raw(), 2);
    EXPECT_EQ((CCur(-0.0003) * CCur(0.5)).raw(), -2);
    EXPECT_EQ(CCur(1234.56) * 3, CCur(3703.68));
    // A sum past the 64-bit range must raise an error and not wrap round to a negative amount; the
    // next line asks the same of a double too large to convert.
    EXPECT_THROW(Currency::fromRaw(INT64_MAX) + Currency::fromRaw(1), RuntimeError);
    EXPECT_THROW(CCur(1e300), RuntimeError);
}

// The value is first taken at fifteen significant digits, then halves go away from zero, unlike
// the ties to even of Currency: 2.5 would stay 2 there, but -2.5 gives -3 here. A carry may add a
// digit and with it a group, as 999.995 becomes 1.000,00. A result that shows as zero has no minus
// sign, see -0.001.
TEST(Numbers, FormatFixedRoundsHalvesAwayFromZeroAfter15Digits) {
    struct Case {
        double in;
        int decimals;
        bool grouping;
        const char* out;
    } cases[] = {
        {1234.5, 2, true, "1.234,50"},
        {0, 2, true, "0,00"},
        {-5, 2, true, "-5,00"},
        {1234567.891, 2, true, "1.234.567,89"},
        {1234.5, 0, false, "1235"},
        {-2.5, 0, false, "-3"},
        {0.125, 2, true, "0,13"},
        {-0.125, 2, true, "-0,13"},
        // 1.005 is 1.00499999999999989... in binary; at 15 digits it is 1.005.
        {1.005, 2, true, "1,01"},
        {-0.001, 2, true, "0,00"},
        {999.995, 2, true, "1.000,00"},
        {0.5, 0, false, "1"},
        {0.4, 0, false, "0"},
        {123456789012.345, 2, true, "123.456.789.012,35"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatFixed(c.in, c.decimals, c.grouping), QString::fromUtf8(c.out)) << c.in;
}

// A thousands point stands only between groups of three digits before the
// decimal comma, the first group of one to three; any other point makes the
// text no number, never a number ten or a thousand times as large.
TEST(Numbers, GroupSeparatorOnlyBetweenGroupsOfThree) {
    // Accepted besides the grouped forms are blanks around the number, a plus sign, a comma with
    // no digit before it and a comma with none after it. Points may also be left out altogether,
    // as in 1234,5.
    const struct {
        const char* text;
        double wert;
    } zahlen[] = {
        {"1.234,56", 1234.56}, {"30.000", 30000},  {"3.800", 3800},
        {"3.800,00", 3800},    {"-1.234", -1234},  {"+12.345.678,9", 12345678.9},
        {"999.999", 999999},   {"1.000,", 1000},   {" 1.000 ", 1000},
        {"1234", 1234},        {"1234,5", 1234.5}, {",5", 0.5},
        {"0,5", 0.5},          {"1,", 1},          {"123.456,789", 123456.789},
    };
    for (const auto& z : zahlen) {
        SCOPED_TRACE(z.text);
        const auto v = parseNumber(QString::fromUtf8(z.text));
        ASSERT_TRUE(v.has_value());
        EXPECT_DOUBLE_EQ(*v, z.wert);
    }
    // A point is never read as a decimal mark: 0.5 fails for its group of one digit and 1234.567
    // for its first group of four. Blanks inside the number, exponents and hexadecimal forms are
    // refused as well.
    for (const char* keine :
         {"1.0",       "0.5",      "120.50",   "1.2345", ".5",      "1..000", "1.",    "1.000.",
          "1.00",      "1234.567", "1.234.56", "1.23,4", "1,234.5", "-.5",    "+.100", "1.000,5.0",
          "12.34.567", ".",        "-",        "1 000",  "1e3",     "1.0e3",  "0x10"}) {
        SCOPED_TRACE(keine);
        EXPECT_FALSE(parseNumber(QString::fromUtf8(keine)).has_value());
        EXPECT_THROW(toDouble(QString::fromUtf8(keine)), RuntimeError);
    }
    // Whole-number conversions read by the same rule.
    EXPECT_EQ(CInt(QStringLiteral("1.000")), 1000);
    EXPECT_THROW(CInt(QStringLiteral("1.0")), RuntimeError);
    EXPECT_THROW(CLng(QStringLiteral("0.5")), RuntimeError);
}

// What a box that judges every key keeps while a number is being typed.
TEST(Numbers, NumberBeingTyped) {
    // Each of these can still grow into a number that parseNumber takes: 3.80 lacks one digit to
    // 3.800, and 1.234.5 lacks two. A lone sign or comma counts too, though neither is a number
    // yet.
    for (const char* anfang :
         {"-", "+", "3", "3.", "3.8", "3.80", "3.800", "3.800,", "3.800,0", "1.234.5", ",", "-1.", "0,"}) {
        SCOPED_TRACE(anfang);
        EXPECT_TRUE(numberBeingTyped(QString::fromUtf8(anfang)));
    }
    // No further typing at the end can mend these. 1.2345 has four digits after its point, 1234.
    // has four before it, and in 1.0, the comma closes a group that holds one digit.
    for (const char* nie :
         {"1.2345", "1234.", "1..", ".", ".5", "1.0,", "3.800.0,", "a", "1,2,", "1,5.", "--", "1-"}) {
        SCOPED_TRACE(nie);
        EXPECT_FALSE(numberBeingTyped(QString::fromUtf8(nie)));
    }
}

TEST(Numbers, ParseAndWholeNumberConversions) {
    EXPECT_EQ(parseNumber(QStringLiteral("1.234,50")), 1234.5);
    EXPECT_EQ(parseNumber(QStringLiteral(" -5,25 ")), -5.25);
    // An empty text is no number; it does not count as zero.
    EXPECT_FALSE(parseNumber(QStringLiteral("")));
    EXPECT_FALSE(parseNumber(QStringLiteral("12a")));
    EXPECT_FALSE(parseNumber(QStringLiteral("1,2,3")));
    EXPECT_THROW(toDouble(QStringLiteral("abc")), RuntimeError);

    // Whole-number conversion sends ties to the even neighbour, so 2,5 gives 2 and 3,5 gives 4,
    // unlike formatFixed, which shows 2.5 without decimals as 3.
    EXPECT_EQ(CInt(QStringLiteral("2,5")), 2);
    EXPECT_EQ(CInt(QStringLiteral("3,5")), 4);
    EXPECT_EQ(CInt(-2.5), -2);
    // The tie between 32767 and 32768 goes to the even 32768, which is past the 16-bit range, so
    // the range has to be judged on the rounded value.
    EXPECT_THROW(CInt(32767.5), RuntimeError);
    EXPECT_EQ(CLng(2147483647.0), 2147483647);

    // Int goes down to the next lower whole number, Fix cuts the fraction off; the two differ for
    // negative values with a fraction.
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Fix(-2.5), -2);
    EXPECT_EQ(val(QStringLiteral(" 12.5abc")), 12.5);
    EXPECT_EQ(val(QStringLiteral("x")), 0);
    // The sum is 0.30000000000000004 as a double; at fifteen digits the tail disappears.
    EXPECT_EQ(str(0.1 + 0.2), QStringLiteral("0,3"));
    // A single shows at most seven digits; as a double it would show its noise.
    EXPECT_EQ(str(0.35f), QStringLiteral("0,35"));
    // Widening keeps the value the single really holds, so fifteen digits bring out its distance
    // from 0.35. The overload for float has to be the one called if the short text is wanted.
    EXPECT_EQ(str(static_cast<double>(0.35f)), QStringLiteral("0,349999994039536"));
    EXPECT_EQ(str(-1.7f), QStringLiteral("-1,7"));
}

namespace {

// The former rendering through the C library, kept as the reference the fast
// one must match digit for digit.
QString referenceFormatFixed(double value, int decimals, bool grouping) {
    // NaN is rendered as zero. Infinities skip the block below and keep the preset zeros, so they
    // come out as zero too.
    if (std::isnan(value)) value = 0;
    const bool negative = value < 0;
    const double a = std::fabs(value);
    std::string intPart = "0";
    std::string fracPart(static_cast<std::size_t>(decimals), '0');
    if (a != 0 && std::isfinite(a)) {
        char buf[64];
        // One digit before the point and fourteen after it make the fifteen significant digits;
        // the C library does this first rounding.
        std::snprintf(buf, sizeof buf, "%.14e", a);
        std::string s(buf), digits;
        const auto e = s.find('e');
        // The exponent plus one is the number of digits before the comma: 1234.5 has e+03 and so
        // four. For values below 0.1 it is negative, -1 for 0.05.
        const int intDigits = std::atoi(s.c_str() + e + 1) + 1;
        for (std::size_t i = 0; i < e; ++i)
            if (s[i] >= '0' && s[i] <= '9') digits.push_back(s[i]);
        // Counts the leading digits that survive. 1234.5 without decimals keeps four, and the
        // fifth digit, a 5, rounds the result up to 1235.
        const int keep = intDigits + decimals;
        std::string all = "0";
        // A negative count means the value is less than a tenth of the last place shown, so it is
        // zero without looking at a digit. A count of zero still has to go in: for 0.5 without
        // decimals the first digit alone decides, and the result is 1.
        if (keep >= 0) {
            std::string kept;
            for (int i = 0; i < keep; ++i)
                kept.push_back(i < int(digits.size()) ? digits[std::size_t(i)] : '0');
            if (keep < int(digits.size()) && digits[std::size_t(keep)] >= '5') {
                int i = int(kept.size()) - 1;
                // The carry runs left over the nines. 9.995 with two decimals keeps 999, which
                // turns to 000 and gets a 1 in front: 1000, read as 10,00. With no digit kept, the
                // loop ends at once and the 1 is inserted alone.
                while (i >= 0 && kept[std::size_t(i)] == '9')
                    kept[std::size_t(i--)] = '0';
                if (i >= 0)
                    ++kept[std::size_t(i)];
                else
                    kept.insert(kept.begin(), '1');
            }
            // Nothing is left when no digit was kept and none carried, as for 0.4 without
            // decimals; the preset "0" then stands.
            if (!kept.empty()) all = kept;
        }
        // Pads on the left so that the split below always finds a digit for the whole part: 0.05
        // with two decimals keeps just "5", which becomes "005" and then 0 and 05.
        if (int(all.size()) < decimals + 1) all.insert(0, std::size_t(decimals + 1) - all.size(), '0');
        intPart = all.substr(0, all.size() - std::size_t(decimals));
        fracPart = all.substr(all.size() - std::size_t(decimals));
        const auto nz = intPart.find_first_not_of('0');
        intPart = nz == std::string::npos ? "0" : intPart.substr(nz);
    }
    // Judged on the rounded digits and not on the value, so that -0.001 with two decimals loses
    // its minus.
    const bool isZero = intPart == "0" && fracPart.find_first_not_of('0') == std::string::npos;
    QString out;
    if (negative && !isZero) out += QLatin1Char('-');
    for (std::size_t i = 0; i < intPart.size(); ++i) {
        // A point goes in where the digits still to come are a multiple of three: in 1234567
        // before the 2 and before the 5.
        if (grouping && i > 0 && (intPart.size() - i) % 3 == 0) out += QLatin1Char('.');
        out += QLatin1Char(intPart[i]);
    }
    if (decimals > 0) out += QLatin1Char(',') + QString::fromLatin1(fracPart.c_str());
    return out;
}

// The former "%.*g" text where it has no exponent.
QString referenceStr(double value, int digits) {
    char buf[64];
    // %g drops trailing zeros as str does. It changes to an exponent below 1e-4 and from ten to
    // the power of digits upwards, so callers must keep the value between those limits.
    std::snprintf(buf, sizeof buf, "%.*g", digits, value);
    return QString::fromLatin1(buf).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Gathers the doubles on which rounding and digit counts are most likely to go wrong, for the
// tests that compare whole renderings. All values are finite, and both signs of each occur.
std::vector<double> formattingSamples() {
    std::vector<double> v;
    // Halves at every decimal count, and their neighbours one step away.
    for (int places = 0; places <= 8; ++places) {
        const double unit = std::pow(10.0, -places);
        for (long long k : {0LL, 1LL, 2LL, 4LL, 9LL, 99LL, 12344LL, 999999LL, 1234567LL}) {
            // For example k = 12344 with two places gives 123.445, or the double closest to it.
            // The two neighbours pushed after it lie one representable step below and above.
            const double half = (double(k) + 0.5) * unit;
            v.push_back(half);
            v.push_back(std::nextafter(half, 0.0));
            v.push_back(std::nextafter(half, 1e300));
        }
    }
    // Edges of fifteen digits: where the sixteenth digit decides, and where
    // rounding carries into a new leading digit.
    for (double x : {999999999999999.0,
                     99999999999999.95,
                     9999999999999.995,
                     0.999999999999999,
                     0.9999999999999995,
                     9.999999999999995,
                     1.000000000000005,
                     123456789012345.5,
                     12345678901234.55,
                     1234567890123.455,
                     4503599627370495.5,
                     1e15,
                     1e15 - 1,
                     1e-5,
                     9.99999999999999e-6,
                     0.00001234567890123456,
                     1e22,
                     1.7976931348623157e308,
                     4.9e-324,
                     2.2250738585072014e-308})
        v.push_back(x);
    for (int e = -7; e <= 18; ++e)
        v.push_back(std::pow(10.0, e));
    // Amounts as the program has them: cents, singles widened, sums.
    for (int i = 0; i < 1000; ++i)
        v.push_back(double(i * 37) / 100.0 + 0.005);
    for (float f : {0.35f, 1.7f, 4.6f, 1234.56f, 7.3f, 0.1f})
        v.push_back(double(f));
    // The generator starts from the same seed on each call, so every test that asks for samples
    // gets the same ones.
    std::mt19937_64 rng(20240611);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> exponent(-8, 17);
    std::uniform_int_distribution<std::uint64_t> anyBits;
    for (int i = 0; i < 4000; ++i)
        v.push_back(unit(rng) * std::pow(10.0, exponent(rng)));
    // Random bit patterns reach exponents far outside the range drawn above. Those that are
    // infinite or NaN are left out.
    for (int i = 0; i < 1000; ++i) {
        const std::uint64_t bits = anyBits(rng);
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (std::isfinite(d)) v.push_back(d);
    }
    // The size is taken before the loop because the loop appends to the same vector; testing
    // v.size() instead would never end.
    const std::size_t n = v.size();
    for (std::size_t i = 0; i < n; ++i)
        v.push_back(-v[i]);
    v.push_back(0.0);
    v.push_back(-0.0);
    return v;
}

} // namespace

TEST(Numbers, FormatFixedMatchesTheCLibraryRendering) {
    for (double x : formattingSamples())
        for (int decimals : {0, 1, 2, 4, 9})
            for (bool grouping : {false, true})
                ASSERT_EQ(formatFixed(x, decimals, grouping), referenceFormatFixed(x, decimals, grouping))
                    << std::setprecision(17) << x << " decimals " << decimals;
    // Amounts of every size the short path takes, and the near-halves it must
    // leave to the long one.
    std::mt19937_64 rng(11);
    // Divided by up to 1e9 below, these amounts run from billions down to a few units and
    // fractions of one.
    std::uniform_real_distribution<double> betrag(-2e9, 2e9), bruch(0.0, 1.0);
    std::uniform_int_distribution<int> stellen(0, 6), groesse(0, 9);
    for (int i = 0; i < 100000; ++i) {
        const int d = stellen(rng);
        double x = betrag(rng) / std::pow(10.0, groesse(rng));
        // Every third value is moved to within 5e-10 of a half in the last decimal shown, on
        // either side of it. There a shortcut that multiplies and rounds can pick another digit
        // than the fifteen-digit text does.
        if (i % 3 == 0) x = (std::floor(x * std::pow(10.0, d)) + 0.5 + (bruch(rng) - 0.5) * 1e-9) / std::pow(10.0, d);
        ASSERT_EQ(formatFixed(x, d, true), referenceFormatFixed(x, d, true))
            << std::setprecision(17) << x << " decimals " << d;
    }
}

// The rounding the engine takes from the number formats: the value the text
// shows, read back.
TEST(Numbers, RoundFixedIsTheValueTheTextShows) {
    for (double x : formattingSamples())
        for (int decimals : {0, 1, 2, 4, 9, 25}) {
            // Grouping is off, so the text read back is plain digits with a comma. The 25 decimals
            // in the list go far beyond the digits a double carries.
            const double expected = parseNumber(formatFixed(x, decimals, false)).value_or(0.0);
            const double got = roundFixed(x, decimals);
            // The bits are compared so that the sign of zero counts: -0.001 with two decimals
            // shows as 0,00, and roundFixed must then return plus zero.
            ASSERT_EQ(std::memcmp(&got, &expected, sizeof got), 0)
                << std::setprecision(17) << x << " decimals " << decimals << ": " << got << " vs "
                << expected;
        }
}

// Number boxes are read as the C library reads the same digits.
TEST(Numbers, ParseNumberReadsAsTheCLibrary) {
    std::mt19937_64 rng(7);
    // Fixed texts for the edges: a negative zero, leading zeros, more than fifteen digits, and
    // fractions with over twenty decimals.
    std::vector<std::string> texts = {"0",
                                      "-0",
                                      "1",
                                      "0,1",
                                      "0,3",
                                      "123,45",
                                      "999999999999999",
                                      "9999999999999999",
                                      "1234567890,12345",
                                      "0,0000000000000000000001",
                                      "0,00000000000000000000001",
                                      "00000,5",
                                      "-12,5",
                                      "4503599627370497"};
    std::uniform_int_distribution<int> digit(0, 9), length(1, 19), point(0, 20);
    for (int i = 0; i < 20000; ++i) {
        std::string t;
        const int n = length(rng), at = point(rng);
        for (int k = 0; k < n; ++k) {
            // The comma is set just before a digit and not at the start, so it neither leads nor
            // ends the text. If the drawn place is 0 or not below the length, the text is a whole
            // number.
            if (k == at && k > 0) t += ',';
            t += char('0' + digit(rng));
        }
        if (i % 3 == 0) t.insert(0, "-");
        texts.push_back(t);
    }
    for (const std::string& t : texts) {
        // strtod expects a point in the C locale, so it gets a copy with the comma exchanged.
        std::string c = t;
        std::replace(c.begin(), c.end(), ',', '.');
        const double expected = std::strtod(c.c_str(), nullptr);
        const auto got = parseNumber(QString::fromStdString(t));
        ASSERT_TRUE(got.has_value()) << t;
        // Equal bits mean equal rounding in the last place, and that "-0" is read as minus zero.
        ASSERT_EQ(std::memcmp(&*got, &expected, sizeof expected), 0) << t;
    }
}

TEST(Numbers, StrMatchesTheCLibraryRenderingBelowItsExponents) {
    for (double x : formattingSamples()) {
        const double a = std::fabs(x);
        // Within these limits %g with fifteen digits writes no exponent; samples outside them are
        // covered by fixed texts in the next test.
        if (a >= 1e-4 && a < 1e15) {
            ASSERT_EQ(str(x), referenceStr(x, 15)) << std::setprecision(17) << x;
        }
        const float f = float(x);
        const float af = std::fabs(f);
        // The upper limit is 1e7 here, since a single is shown with seven digits.
        if (af >= 1e-4f && af < 1e7f) {
            ASSERT_EQ(str(f), referenceStr(double(f), 7)) << std::setprecision(9) << f;
        }
    }
}

// Large values are filled with zeros and small ones written out in full. A double still stops at
// fifteen digits: 922337203685477.5 has sixteen and is shown as 922337203685478.
TEST(Numbers, StrWritesNoExponentAndReadsBack) {
    // The settings window writes its amounts through str and reads them back
    // through parseNumber, which takes no exponent.
    struct Case {
        double in;
        const char* out;
    } doubles[] = {
        {10000000, "10000000"},
        {922337203685477.5, "922337203685478"},
        {123456789012.34, "123456789012,34"},
        {1e15, "1000000000000000"},
        {1.5e20, "150000000000000000000"},
        {0.00001, "0,00001"},
        {-0.0000012345, "-0,0000012345"},
        {-0.0, "0"},
    };
    for (const auto& c : doubles) {
        EXPECT_EQ(str(c.in), QString::fromLatin1(c.out)) << c.in;
        // Compared with the value of the expected text and not with the input, because the text
        // may have lost digits beyond the fifteenth.
        EXPECT_EQ(toDouble(str(c.in)), toDouble(QString::fromLatin1(c.out))) << c.in;
    }
    // From 1e7 on a single is written with all its whole digits, so 12345678 is not cut to seven;
    // that is what lets the loop below ask for the very same single back.
    struct FloatCase {
        float in;
        const char* out;
    } singles[] = {
        {10000000.0f, "10000000"},   {12345678.0f, "12345678"},        {16777216.0f, "16777216"},
        {-99999990.0f, "-99999990"}, {1e20f, "100000000000000000000"}, {0.00001f, "0,00001"},
        {9999999.0f, "9999999"},
    };
    for (const auto& c : singles) {
        EXPECT_EQ(str(c.in), QString::fromLatin1(c.out)) << c.in;
        EXPECT_EQ(float(toDouble(str(c.in))), c.in) << c.in;
    }
    // Every magnitude a money amount can have, as double and as single.
    for (double amount = 0.01; amount < 9e14; amount *= 7.3) {
        ASSERT_FALSE(str(amount).contains(QLatin1Char('e'), Qt::CaseInsensitive)) << amount;
        ASSERT_FALSE(str(float(amount)).contains(QLatin1Char('e'), Qt::CaseInsensitive)) << amount;
        ASSERT_EQ(toDouble(str(amount)), std::stod(referenceStr(amount, 15).replace(',', '.').toStdString()))
            << amount;
        // Below 1e7 seven digits need not tell two neighbouring singles apart, so an exact return
        // is asked for just from here on.
        if (amount >= 1e7) {
            ASSERT_EQ(float(toDouble(str(float(amount)))), float(amount)) << amount;
        }
    }
}
