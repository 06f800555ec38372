#include "rules/Kindergeld.h"

#include "RegelZustand.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

using platform::CCur;
using namespace rules;

namespace {

class KindergeldTest : public xvktest::RegelTest {};

TEST_F(KindergeldTest, MonthlyChildBenefitByYearAndChildren) {
    struct Fall {
        float kinder;
        int berechtigt, jahr, monat;
        double erwartet;
    } faelle[] = {
        {0, -1, 118, 1, 0},
        {2, 0, 118, 1, 0},
        {2, 1, 118, 1, 0},
        {0.4f, -1, 118, 1, 0},
        {0.5f, -1, 118, 1, 194},
        {4.5f, -1, 118, 1, 1038},
        {3, -1, 119, 6, 588},
        {3, -1, 119, 7, 618},
        {3, -1, 93, 1, 420},
        {4, -1, 95, 1, 660},
        {4, -1, 96, 1, 1050},
        {2, -1, 98, 1, 440},
        {4, -1, 99, 1, 1150},
        {2, -1, 101, 1, 540},
        {4, -1, 102, 1, 641},
        {1, -1, 108, 12, 154},
        {3, -1, 109, 1, 498},
        {4, -1, 114, 1, 773},
        {3, -1, 115, 1, 570},
        {3, -1, 116, 1, 576},
        {3, -1, 117, 1, 582},
        {4, -1, 120, 1, 853},
        {3, -1, 121, 1, 663},
        {4, -1, 122, 12, 913},
        {5, -1, 123, 1, 1250},
        {5, -1, 124, 12, 1250},
        // § 66 EStG: 255 in 2025, 259 from 2026, the same for every child
        {1, -1, 125, 1, 255},
        {5, -1, 125, 1, 1275},
        {1, -1, 126, 1, 259},
        {5, -1, 126, 1, 1295},
        {4.5f, -1, 126, 1, 1295},
    };
    for (const auto& f : faelle) {
        monat(f.monat);
        EXPECT_DOUBLE_EQ(KindergeldBetrag(f.kinder, static_cast<std::int16_t>(f.berechtigt),
                                          static_cast<std::int16_t>(f.jahr)),
                         f.erwartet)
            << f.kinder << " " << f.berechtigt << " " << f.jahr << "/" << f.monat;
    }
}

struct Entlastungsfall {
    int jahr, ueber64;
    float bezug;
    double lohn;
    int beginn, geburt;
    double sonder, januar;
    double erwartet;
};

TEST_F(KindergeldTest, OldAgeReliefPerMonth) {
    const Entlastungsfall faelle[] = {
        // before 2005: 40 % of the month, rounded up to the cent, capped
        {103, 1, 0, 2000, 0, 0, 0, 0, 159},
        {101, 1, 0, 2000, 0, 0, 0, 0, 310},
        {101, 1, 0, 500, 0, 0, 0, 0, 200},
        {101, 0, 1000, 3000, 0, 0, 0, 0, 400},
        {101, 0, 2000, 3000, 0, 0, 0, 0, 500},
        {102, 0, 2000, 3000, 0, 0, 0, 0, 256},
        {104, 0, 100.01f, 3000, 0, 0, 0, 0, 40.01},
        {104, 1, 1000, 3000, 0, 0, 0, 0, 415},
        {104, 0, 500, 500, 0, 0, 0, 500, 200},
        // from 2005: annual amounts of the start-year row, per month
        {105, 0, 500, 500, 0, 0, 0, 500, 275},
        {124, 0, 500, 500, 1, 0, 0, 500, 275},
        {124, 0, 500, 500, 0, 0, 0, 500, 275},
        {124, 0, 50, 50, 1, 0, 0, 50, 50},
        {124, 0, 500, 500, 20, 0, 0, 500, 93.5},
        {124, 0, 100, 100, 1, 0, 300, 100, 125},
        {126, 0, 500, 500, 22, 0, 0, 500, 88}, // 12.8 %: 768 + 288
        // over 64, row of the year after the 64th birthday; born 1958: 14 %, at most 665
        {124, 1, 0, 3000, 0, 19, 0, 0, 665.0 / 12},
        {124, 1, 0, 300, 0, 20, 0, 0, 490.0 / 12}, // 13.6 % of 3600 = 489.6, up to 490
        {124, 1, 0, 3000, 0, 0, 0, 0, 1900.0 / 12},
    };
    for (const auto& f : faelle) {
        EXPECT_NEAR(
            Versorgungsfreibetrag(static_cast<std::int16_t>(f.jahr), static_cast<std::int16_t>(f.ueber64),
                                  f.bezug, CCur(f.lohn), static_cast<std::int16_t>(f.beginn),
                                  static_cast<std::int16_t>(f.geburt), CCur(f.sonder), CCur(f.januar)),
            f.erwartet, 1e-9)
            << f.jahr << " " << f.ueber64 << " " << f.bezug << " " << f.lohn << " " << f.beginn;
    }
}

TEST_F(KindergeldTest, PensionAllowanceIsRoundedUpToTheCent) {
    // 13.6 % of 12 x 123.45 = 201.4704 -> 201.48; Zuschlag 306
    EXPECT_NEAR(Versorgungsfreibetrag(124, 0, 123.45f, CCur(123.45), 20, 0, CCur(0), CCur(123.45)),
                (201.48 + 306) / 12, 1e-9);
}

TEST_F(KindergeldTest, RowBeyondTheTableIsASubscriptError) {
    try {
        Versorgungsfreibetrag(124, 0, 500, CCur(500), 23, 0, CCur(0), CCur(500));
        FAIL() << "no error raised";
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.number(), platform::ErrSubscript);
    }
}

} // namespace
