/*
 * Checks how amounts become printed text and how that text is read back, together with the
 * rounding and column helpers around it. The formatters take the year and the euro display flag
 * from shared base values and append a suffix of exactly three characters; the readers cut three
 * characters without looking at the year, so both sides depend on that length. Two kinds of
 * rounding occur: the formatters round halves away from zero, while the separate rounding function
 * always moves them upward.
 */
#include "rules/Betragstexte.h"

#include "platform/Errors.h"
#include "rules/Grundwerte.h"

#include <gtest/gtest.h>

using platform::CCur;
using namespace rules;

namespace {

// Two blanks and the sign make three characters, the same length as " DM" and "EUR".
const QString Euro = QStringLiteral("  \u20AC");

class BetragstexteTest : public ::testing::Test {
protected:
    // The base values are global, so they are reset before and after each test; otherwise the year
    // set here would leak into later tests.
    void SetUp() override { grundwerte() = Grundwerte{}; }
    void TearDown() override { grundwerte() = Grundwerte{}; }
    void jahr(int code, int euroAlsText = 0) {
        grundwerte().Rechenjahr = static_cast<std::int16_t>(code);
        grundwerte().EuroAlsText = static_cast<std::int16_t>(euroAlsText);
    }
};

// Up to code 101 the suffix is DM and the flag has no effect. From 102 on, any nonzero flag, 1 as
// well as -1, selects the letters instead of the sign.
TEST_F(BetragstexteTest, SuffixFollowsYearAndDisplayFlag) {
    struct Case {
        int jahr, euroAlsText;
        QString erwartet;
    } cases[] = {
        {101, 0, QStringLiteral("1.234,50 DM")},     {101, -1, QStringLiteral("1.234,50 DM")},
        {92, 0, QStringLiteral("1.234,50 DM")},      {102, 0, QStringLiteral("1.234,50") + Euro},
        {124, 0, QStringLiteral("1.234,50") + Euro}, {124, -1, QStringLiteral("1.234,50EUR")},
        {124, 1, QStringLiteral("1.234,50EUR")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Fall " << (&c - &cases[0]));
        jahr(c.jahr, c.euroAlsText);
        EXPECT_EQ(BetragFormat(1234.5), c.erwartet) << c.jahr << " " << c.euroAlsText;
        EXPECT_EQ(BetragFormat(CCur(1234.5)), c.erwartet);
        EXPECT_EQ(BetragFormat(QStringLiteral("1234,5")), c.erwartet);
    }
}

TEST_F(BetragstexteTest, StandardAndWholeFormats) {
    jahr(124);
    // The whole format has no thousands separators and rounds the amount itself. Halves go away
    // from zero, so -2.5 gives -3, and a value that rounds to zero loses its minus sign: -0.004
    // prints as 0,00.
    struct Case {
        double wert;
        QString standard, ganz;
    } cases[] = {
        {0, QStringLiteral("0,00"), QStringLiteral("0")},
        {-5, QStringLiteral("-5,00"), QStringLiteral("-5")},
        {1234567.891, QStringLiteral("1.234.567,89"), QStringLiteral("1234568")},
        {1234.5, QStringLiteral("1.234,50"), QStringLiteral("1235")},
        {-2.5, QStringLiteral("-2,50"), QStringLiteral("-3")},
        {0.005, QStringLiteral("0,01"), QStringLiteral("0")},
        {-0.005, QStringLiteral("-0,01"), QStringLiteral("0")},
        {-0.004, QStringLiteral("0,00"), QStringLiteral("0")},
        {999.995, QStringLiteral("1.000,00"), QStringLiteral("1000")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BetragFormat(c.wert), c.standard + Euro) << c.wert;
        EXPECT_EQ(BetragGanzFormat(c.wert), c.ganz + Euro) << c.wert;
    }
    EXPECT_EQ(BetragGanzFormat(CCur(-2.5)), QStringLiteral("-3") + Euro);
    EXPECT_EQ(BetragGanzFormat(QStringLiteral("1.234,5")), QStringLiteral("1235") + Euro);
}

TEST_F(BetragstexteTest, NonNumericTextKeptWithSuffix) {
    jahr(101);
    EXPECT_EQ(BetragFormat(QStringLiteral("abc")), QStringLiteral("abc DM"));
}

// The text carries only the rounded amount, so reading returns the rounded value and not the
// original: 0.125 comes back as 0.13, or as 0 from the whole format.
TEST_F(BetragstexteTest, ReadingBackGivesAmountRoundedToCentsWhateverSuffix) {
    struct Case {
        double wert, cent, ganz;
    } cases[] = {
        {0, 0, 0},
        {-5, -5, -5},
        {1234.5, 1234.5, 1235},
        {1234567.891, 1234567.89, 1234568},
        {0.125, 0.13, 0},
        {-0.125, -0.13, 0},
        {99999.994, 99999.99, 100000},
        {42.005, 42.01, 42},
        {-2.5, -2.5, -3},
    };
    // Each pair is a year code and a display flag; together they produce all three suffixes.
    const int jahre[][2] = {{101, 0}, {124, 0}, {124, -1}};
    for (const auto& j : jahre) {
        SCOPED_TRACE(testing::Message() << "jahr " << j[0] << " " << j[1]);
        jahr(j[0], j[1]);
        // Taking the suffix from a formatted zero keeps the loop independent of the year under
        // test.
        const QString zusatz = BetragFormat(0.0).right(3);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "wert " << c.wert);
            const QString t = BetragFormat(c.wert);
            EXPECT_TRUE(t.endsWith(zusatz));
            EXPECT_DOUBLE_EQ(BetragLesen(t), c.cent) << t.toStdString();
            EXPECT_DOUBLE_EQ(BetragLesen(BetragGanzFormat(c.wert)), c.ganz) << c.wert;
        }
    }
}

TEST_F(BetragstexteTest, ReaderRejectsTextsThatAreNoMoneyText) {
    // Once three characters are cut, none of these leaves a number, and the reader must report a
    // type mismatch instead of returning 0.
    const QString schlecht[] = {QString(), QStringLiteral("DM"), QStringLiteral("abc DM"),
                                QStringLiteral("   ")};
    for (const auto& t : schlecht) {
        SCOPED_TRACE(t.toStdString());
        try {
            BetragLesen(t);
            // This records the failure without leaving the loop, so the remaining texts are still
            // tried.
            ADD_FAILURE() << "no error for " << t.toStdString();
        } catch (const platform::RuntimeError& e) {
            EXPECT_EQ(e.number(), platform::ErrTypeMismatch);
        }
    }
    // A suffix that is not three characters long is read wrongly: "5 €" loses the 5.
    EXPECT_THROW(BetragLesen(QStringLiteral("5 \u20AC")), platform::RuntimeError);
}

TEST_F(BetragstexteTest, DMinEuroAlwaysCarriesEuroSuffix) {
    jahr(101, 0);
    const QString dm = BetragFormat(1955.83);
    EXPECT_EQ(dm, QStringLiteral("1.955,83 DM"));
    EXPECT_EQ(DMinEuroFormat(dm), QStringLiteral("1.000,00") + Euro);
    // The year is still a DM year, yet the flag now decides the suffix, because the converted
    // amount is in euros: 1955.83 / 1.95583 = 1000.
    grundwerte().EuroAlsText = -1;
    EXPECT_EQ(DMinEuroFormat(dm), QStringLiteral("1.000,00EUR"));
    // Any three-character suffix is cut, the year is not consulted.
    jahr(124, 0);
    EXPECT_EQ(DMinEuroFormat(QStringLiteral("-3.911,66xyz")), QStringLiteral("-2.000,00") + Euro);
    EXPECT_EQ(DMinEuroFormat(QStringLiteral("0,00 DM")), QStringLiteral("0,00") + Euro);
}

// The value is scaled, raised by one half and cut downward: -0.125 becomes -12.5, then -12, giving
// -0.12. The formatters print the same amount as -0,13, so the two are not interchangeable.
TEST(Runden, HalvesGoUpwardAlsoForNegativeValues) {
    struct Case {
        double wert;
        int mode;
        double erwartet;
    } cases[] = {
        {0.125, 2, 0.13},       {-0.125, 2, -0.12},
        {-2.5, 0, -2},          {2.5, 0, 3},
        {-2.4, 0, -2},          {-2.6, 0, -3},
        {0.4999, 0, 0},         {1.0005, 3, 1.001},
        {-1.0005, 3, -1.0},     {1.00005, 4, 1.0001},
        {1.234567, 5, 1.23457}, {0, 2, 0},
        {-0.005, 2, 0},         {123456.785, 2, 123456.79},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Runden(c.wert, c.mode), c.erwartet) << c.wert << " " << c.mode;
}

// Only modes 0, 2, 3, 4 and 5 round. Others, including 1, give 0 for every argument type, so a
// wrong mode loses the amount instead of passing it through unrounded.
TEST(Runden, ModesWithoutDecimalsGiveZero) {
    for (int mode : {1, 6, 7, -1, 100})
        for (double w : {0.0, 1.5, -3.25, 1e9}) {
            EXPECT_EQ(Runden(w, mode), 0.0) << mode;
            EXPECT_EQ(Runden(CCur(w), mode), 0.0) << mode;
            EXPECT_EQ(Runden(static_cast<float>(w), mode), 0.0) << mode;
        }
}

TEST(Runden, ProductFormedInTheArgumentsOwnType) {
    // 0.285 is below the half in double (28.499999...), exactly the half as currency.
    EXPECT_DOUBLE_EQ(Runden(0.285, 2), 0.28);
    EXPECT_DOUBLE_EQ(Runden(CCur(0.285), 2), 0.29);
    EXPECT_DOUBLE_EQ(Runden(CCur(-0.285), 2), -0.28);
    EXPECT_DOUBLE_EQ(Runden(platform::Currency::fromRaw(-12345), 3), -1.234); // -1234.5 goes up
    EXPECT_DOUBLE_EQ(Runden(CCur(2.5), 0), 3);
    EXPECT_DOUBLE_EQ(Runden(CCur(-2.5), 0), -2);
    // A currency value has four decimals, so rounding to five leaves it unchanged.
    EXPECT_DOUBLE_EQ(Runden(platform::Currency::fromRaw(123457), 5), 12.3457);
    // Single: 0.145f * 100 in single is 14.5 exactly, in double below the half.
    EXPECT_DOUBLE_EQ(Runden(0.145f, 2), 0.15);
    // Widened to double, the same value times 100 is about 14.4999996 and rounds down. A
    // conversion before the call can therefore change the result by a cent.
    EXPECT_DOUBLE_EQ(Runden(static_cast<double>(0.145f), 2), 0.14);
}

// The number in the name is the field width; shorter texts are filled with blanks on the left, or
// on the right in the left-aligned variant.
TEST(Feld, RightAndLeftAlignedFields) {
    const QString acht = QStringLiteral("1.234,50");
    EXPECT_EQ(Feld12(acht), QStringLiteral("    ") + acht);
    EXPECT_EQ(Feld14(acht), QString(6, QLatin1Char(' ')) + acht);
    EXPECT_EQ(Feld24(acht), QString(16, QLatin1Char(' ')) + acht);
    EXPECT_EQ(Feld28(acht), QString(20, QLatin1Char(' ')) + acht);
    EXPECT_EQ(Feld48(acht), QString(40, QLatin1Char(' ')) + acht);
    EXPECT_EQ(Feld32Links(QStringLiteral("Brutto")),
              QStringLiteral("Brutto") + QString(26, QLatin1Char(' ')));
    EXPECT_EQ(Feld12(QString()), QString(12, QLatin1Char(' ')));
    // Numbers are written with a decimal comma and without padding zeros, so 12.5 fills four of
    // the twelve places.
    EXPECT_EQ(Feld12(12.5), QStringLiteral("        12,5"));
    EXPECT_EQ(Feld32Links(-3.0), QStringLiteral("-3") + QString(30, QLatin1Char(' ')));
    // Longer texts are not cut: no digit of an amount may get lost.
    const QString lang = QStringLiteral("1.234.567.890,12  \u20AC");
    EXPECT_EQ(Feld12(lang), lang);
    EXPECT_EQ(Feld32Links(QString(40, QLatin1Char('x'))), QString(40, QLatin1Char('x')));
}

TEST(NullAbschneiden, CutsAtFirstNul) {
    QString komma = QStringLiteral(",");
    // A QString stores its length, so these NULs are real content that would otherwise be carried
    // along into later output.
    komma.append(QString(5, QChar(u'\0')));
    EXPECT_EQ(NullAbschneiden(komma), QStringLiteral(","));
    QString vorn(3, QChar(u'\0'));
    vorn += QStringLiteral("abc");
    // A NUL at the very start leaves nothing. QString treats null and empty as equal here, so
    // either result passes.
    EXPECT_EQ(NullAbschneiden(vorn), QString());
    QString mitte = QStringLiteral("ab");
    mitte += QChar(u'\0');
    mitte += QStringLiteral("cd");
    EXPECT_EQ(NullAbschneiden(mitte), QStringLiteral("ab"));
    EXPECT_EQ(NullAbschneiden(QStringLiteral("ohne")), QStringLiteral("ohne"));
}

} // namespace
