#include "platform/Numbers.h"
#include "platform/Currency.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

using namespace platform;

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
    EXPECT_EQ((CCur(0.0003) * CCur(0.5)).raw(), 2);
    EXPECT_EQ((CCur(-0.0003) * CCur(0.5)).raw(), -2);
    EXPECT_EQ(CCur(1234.56) * 3, CCur(3703.68));
    EXPECT_THROW(Currency::fromRaw(INT64_MAX) + Currency::fromRaw(1), RuntimeError);
    EXPECT_THROW(CCur(1e300), RuntimeError);
}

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

TEST(Numbers, ParseAndWholeNumberConversions) {
    EXPECT_EQ(parseNumber(QStringLiteral("1.234,50")), 1234.5);
    EXPECT_EQ(parseNumber(QStringLiteral(" -5,25 ")), -5.25);
    EXPECT_FALSE(parseNumber(QStringLiteral("")));
    EXPECT_FALSE(parseNumber(QStringLiteral("12a")));
    EXPECT_FALSE(parseNumber(QStringLiteral("1,2,3")));
    EXPECT_THROW(toDouble(QStringLiteral("abc")), RuntimeError);

    EXPECT_EQ(CInt(QStringLiteral("2,5")), 2);
    EXPECT_EQ(CInt(QStringLiteral("3,5")), 4);
    EXPECT_EQ(CInt(-2.5), -2);
    EXPECT_THROW(CInt(32767.5), RuntimeError);
    EXPECT_EQ(CLng(2147483647.0), 2147483647);

    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Fix(-2.5), -2);
    EXPECT_EQ(val(QStringLiteral(" 12.5abc")), 12.5);
    EXPECT_EQ(val(QStringLiteral("x")), 0);
    EXPECT_EQ(str(0.1 + 0.2), QStringLiteral("0,3"));
    // A single shows at most seven digits; as a double it would show its noise.
    EXPECT_EQ(str(0.35f), QStringLiteral("0,35"));
    EXPECT_EQ(str(static_cast<double>(0.35f)), QStringLiteral("0,349999994039536"));
    EXPECT_EQ(str(-1.7f), QStringLiteral("-1,7"));
}
