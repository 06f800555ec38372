#include "rules/Jahrestabellen.h"

#include "RegelZustand.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

using namespace rules;

namespace {

class JahrestabellenTest : public xvktest::RegelTest {};

int idx(int jahr) {
    return jahr - 1991;
}

// Every year where a value changes, and the months around each change within
// a year. Ceilings: pension general west/east, Knappschaft west/east, health
// west/east; limits: general west/east, Knappschaft west/east.
struct Jahresfall {
    int jahr, monat;
    int pausch;
    float rv, av, pv, knapp;
    float rvW, rvO, knW, knO, kvW, kvO;
    float gW, gO, gKW, gKO;
};

const Jahresfall kFaelle[] = {
    {1991, 1, 15, 17.7f, 6.8f, 0, 5.75f, 6500, 3400, 8000, 3400, 4875, 2250, 610, 320, 750, 400},
    {1992, 1, 15, 17.7f, 6.3f, 0, 5.75f, 6800, 4800, 8400, 5900, 5100, 3600, 610, 370, 750, 450},
    {1993, 1, 15, 17.5f, 6.5f, 0, 5.75f, 7200, 5300, 8900, 6500, 5400, 3975, 610, 450, 750, 560},
    {1994, 1, 15, 19.2f, 6.5f, 0, 6.3f, 7600, 5900, 9400, 7300, 5700, 4425, 610, 480, 750, 590},
    {1995, 1, 15, 18.6f, 6.5f, 1, 6.1f, 7800, 6400, 9600, 7800, 5850, 4800, 610, 500, 750, 610},
    {1996, 1, 20, 19.2f, 6.5f, 1.7f, 6.3f, 8000, 6800, 9800, 8400, 6000, 5100, 610, 520, 750, 640},
    {1997, 1, 20, 20.3f, 6.5f, 1.7f, 6.6f, 8200, 7100, 10100, 8700, 6150, 5325, 610, 520, 750, 640},
    {1998, 1, 20, 20.3f, 6.5f, 1.7f, 6.6f, 8400, 7000, 10300, 8600, 6300, 5250, 620, 520, 750, 630},
    {1999, 3, 20, 20.3f, 6.5f, 1.7f, 6.6f, 8500, 7200, 10400, 8800, 6375, 5400, 630, 530, 750, 640},
    {1999, 4, 20, 19.5f, 6.5f, 1.7f, 6.4f, 8500, 7200, 10400, 8800, 6375, 5400, 630, 630, 750, 750},
    {2000, 1, 20, 19.3f, 6.5f, 1.7f, 6.3f, 8600, 7100, 10600, 8700, 6450, 5325, 630, 630, 750, 750},
    {2001, 1, 20, 19.1f, 6.5f, 1.7f, 6.3f, 8700, 7300, 10700, 9000, 6525, 6525, 630, 630, 750, 750},
    {2002, 1, 20, 19.1f, 6.5f, 1.7f, 6.3f, 4500, 3750, 5550, 4650, 3375, 3375, 325, 325, 385, 385},
    {2003, 12, 20, 19.5f, 6.5f, 1.7f, 6.4f, 5100, 4250, 6250, 5250, 3450, 3450, 325, 325, 385, 385},
    {2004, 1, 20, 19.5f, 6.5f, 1.7f, 6.4f, 5150, 4350, 6350, 5350, 3487.5f, 3487.5f, 400, 400, 400, 400},
    {2005, 1, 20, 19.5f, 6.5f, 1.7f, 6.4f, 5200, 4400, 6400, 5400, 3525, 3525, 400, 400, 400, 400},
    {2006, 1, 20, 19.5f, 6.5f, 1.7f, 6.4f, 5250, 4400, 6450, 5400, 3562.5f, 3562.5f, 400, 400, 400, 400},
    {2007, 1, 20, 19.9f, 4.2f, 1.7f, 6.5f, 5250, 4550, 6450, 5550, 3562.5f, 3562.5f, 400, 400, 400, 400},
    {2008, 6, 20, 19.9f, 3.3f, 1.7f, 6.5f, 5300, 4500, 6550, 5550, 3600, 3600, 400, 400, 400, 400},
    {2008, 7, 20, 19.9f, 3.3f, 1.95f, 6.5f, 5300, 4500, 6550, 5550, 3600, 3600, 400, 400, 400, 400},
    {2009, 1, 20, 19.9f, 2.8f, 1.95f, 6.5f, 5400, 4550, 6650, 5600, 3675, 3675, 400, 400, 400, 400},
    {2010, 1, 20, 19.9f, 2.8f, 1.95f, 6.5f, 5500, 4650, 6800, 5700, 3750, 3750, 400, 400, 400, 400},
    {2011, 1, 20, 19.9f, 3, 1.95f, 6.5f, 5500, 4800, 6750, 5900, 3712.5f, 3712.5f, 400, 400, 400, 400},
    {2012, 1, 20, 19.6f, 3, 1.95f, 6.4f, 5600, 4800, 6900, 5900, 3825, 3825, 400, 400, 400, 400},
    {2013, 1, 20, 18.9f, 3, 2.05f, 6.2f, 5800, 4900, 7100, 6050, 3937.5f, 3937.5f, 450, 450, 450, 450},
    {2014, 1, 20, 18.9f, 3, 2.05f, 6.2f, 5950, 5000, 7300, 6150, 4050, 4050, 450, 450, 450, 450},
    {2015, 1, 20, 18.7f, 3, 2.35f, 6.1f, 6050, 5200, 7450, 6350, 4125, 4125, 450, 450, 450, 450},
    {2016, 1, 20, 18.7f, 3, 2.35f, 6.1f, 6200, 5400, 7650, 6650, 4237.5f, 4237.5f, 450, 450, 450, 450},
    {2017, 1, 20, 18.7f, 3, 2.55f, 6.1f, 6350, 5700, 7850, 7000, 4350, 4350, 450, 450, 450, 450},
    {2018, 1, 20, 18.6f, 3, 2.55f, 6.1f, 6500, 5800, 8000, 7150, 4425, 4425, 450, 450, 450, 450},
    {2019, 1, 20, 18.6f, 2.5f, 3.05f, 6.1f, 6700, 6150, 8200, 7600, 4537.5f, 4537.5f, 450, 450, 450, 450},
    {2020, 1, 20, 18.6f, 2.4f, 3.05f, 6.1f, 6900, 6450, 8450, 7900, 4687.5f, 4687.5f, 450, 450, 450, 450},
    {2021, 1, 20, 18.6f, 2.4f, 3.05f, 6.1f, 7100, 6700, 8700, 8250, 4837.5f, 4837.5f, 450, 450, 450, 450},
    {2022, 9, 20, 18.6f, 2.4f, 3.05f, 6.1f, 7050, 6750, 8650, 8350, 4837.5f, 4837.5f, 450, 450, 450, 450},
    {2022, 10, 20, 18.6f, 2.4f, 3.05f, 6.1f, 7050, 6750, 8650, 8350, 4837.5f, 4837.5f, 520, 520, 520, 520},
    {2023, 6, 20, 18.6f, 2.6f, 3.05f, 6.1f, 7300, 7100, 8950, 8700, 4987.5f, 4987.5f, 520, 520, 520, 520},
    {2023, 7, 20, 18.6f, 2.6f, 3.4f, 6.1f, 7300, 7100, 8950, 8700, 4987.5f, 4987.5f, 520, 520, 520, 520},
    {2024, 1, 20, 18.6f, 2.6f, 3.4f, 6.1f, 7550, 7450, 9300, 9200, 5175, 5175, 538, 538, 538, 538},
    {2025, 1, 20, 18.6f, 2.6f, 3.6f, 6.1f, 8050, 8050, 9900, 9900, 5512.5f, 5512.5f, 556, 556, 556, 556},
    {2026, 12, 20, 18.6f, 2.6f, 3.6f, 6.1f, 8450, 8450, 10400, 10400, 5812.5f, 5812.5f, 603, 603, 603, 603},
};

TEST_F(JahrestabellenTest, RatesCeilingsAndLimitsByYearAndMonth) {
    for (const auto& f : kFaelle) {
        monat(f.monat);
        SVWerteLaden();
        const auto& t = jahrestabellen();
        const int i = idx(f.jahr);
        SCOPED_TRACE(testing::Message() << f.jahr << "/" << f.monat);
        EXPECT_EQ(t.PauschsteuerTabelle(i), f.pausch);
        EXPECT_FLOAT_EQ(t.RVSatzTabelle(i), f.rv);
        EXPECT_FLOAT_EQ(t.AVSatzTabelle(i), f.av);
        EXPECT_FLOAT_EQ(t.PVSatzTabelle(i), f.pv);
        EXPECT_FLOAT_EQ(t.KnappZuschlagTabelle(i), f.knapp);
        EXPECT_EQ(t.BBGRentenTabelle(i, 0, 0), f.rvW);
        EXPECT_EQ(t.BBGRentenTabelle(i, 1, 0), f.rvO);
        EXPECT_EQ(t.BBGRentenTabelle(i, 0, 1), f.knW);
        EXPECT_EQ(t.BBGRentenTabelle(i, 1, 1), f.knO);
        EXPECT_EQ(t.BBGKrankenTabelle(i, 0), f.kvW);
        EXPECT_EQ(t.BBGKrankenTabelle(i, 1), f.kvO);
        EXPECT_EQ(t.GeringGrenzeTabelle(i, 0, 0), f.gW);
        EXPECT_EQ(t.GeringGrenzeTabelle(i, 1, 0), f.gO);
        EXPECT_EQ(t.GeringGrenzeTabelle(i, 0, 1), f.gKW);
        EXPECT_EQ(t.GeringGrenzeTabelle(i, 1, 1), f.gKO);
    }
}

TEST_F(JahrestabellenTest, DerivedCeilingsFollowPensionAndHealth) {
    monat(5);
    SVWerteLaden();
    const auto& t = jahrestabellen();
    for (int i = 0; i < TabellenJahre; ++i) {
        SCOPED_TRACE(1991 + i);
        for (int r = 0; r < 2; ++r) {
            SCOPED_TRACE(testing::Message() << "r " << r);
            EXPECT_EQ(t.BBGArbeitslosTabelle(i, r), t.BBGRentenTabelle(i, r, 0));
            if (1991 + i < 1995) {
                EXPECT_EQ(t.BBGPflegeTabelle(i, r), 0.0f);
                EXPECT_GT(t.BBGKrankenTabelle(i, r), 0.0f);
            } else {
                EXPECT_EQ(t.BBGPflegeTabelle(i, r), t.BBGKrankenTabelle(i, r));
            }
        }
        // health east equals west from 2001, pension only in 2025 and 2026
        EXPECT_EQ(t.BBGKrankenTabelle(i, 0) == t.BBGKrankenTabelle(i, 1), 1991 + i >= 2001);
        EXPECT_EQ(t.BBGRentenTabelle(i, 0, 0) == t.BBGRentenTabelle(i, 1, 0), 1991 + i >= 2025);
        // the third entry of every region and Knappschaft dimension is never written
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(testing::Message() << "k " << k);
            EXPECT_EQ(t.BBGRentenTabelle(i, 2, k), 0.0f);
            EXPECT_EQ(t.BBGRentenTabelle(i, k, 2), 0.0f);
            EXPECT_EQ(t.GeringGrenzeTabelle(i, 2, k), 0.0f);
            EXPECT_EQ(t.GeringGrenzeTabelle(i, k, 2), 0.0f);
        }
        EXPECT_EQ(t.BBGArbeitslosTabelle(i, 2), 0.0f);
        EXPECT_EQ(t.BBGKrankenTabelle(i, 2), 0.0f);
        EXPECT_EQ(t.BBGPflegeTabelle(i, 2), 0.0f);
    }
}

TEST_F(JahrestabellenTest, MonthZeroGivesStartOfYearAndLateMonthTheLaterValues) {
    monat(0);
    SVWerteLaden();
    EXPECT_FLOAT_EQ(jahrestabellen().RVSatzTabelle(idx(1999)), 20.3f);
    EXPECT_EQ(jahrestabellen().GeringGrenzeTabelle(idx(2022), 0, 0), 450.0f);
    monat(13);
    SVWerteLaden();
    EXPECT_FLOAT_EQ(jahrestabellen().RVSatzTabelle(idx(1999)), 19.5f);
    EXPECT_FLOAT_EQ(jahrestabellen().PVSatzTabelle(idx(2023)), 3.4f);
    EXPECT_EQ(jahrestabellen().GeringGrenzeTabelle(idx(2022), 1, 1), 520.0f);
}

TEST_F(JahrestabellenTest, EveryCellIsZeroBeforeTheFirstLoadAndAReloadRestoresChangedCells) {
    auto& t = jahrestabellen();
    EXPECT_EQ(t.BBGKrankenTabelle(idx(2007), 0), 0.0f);
    EXPECT_EQ(t.PauschsteuerTabelle(idx(2026)), 0);
    SVWerteLaden();
    t.BBGKrankenTabelle(idx(2007), 0) = 4050;
    t.RVSatzTabelle(idx(2007)) = 18.95f;
    SVWerteLaden();
    EXPECT_EQ(t.BBGKrankenTabelle(idx(2007), 0), 3562.5f);
    EXPECT_FLOAT_EQ(t.RVSatzTabelle(idx(2007)), 19.9f);
}

TEST_F(JahrestabellenTest, IndexOutsideTheTableIsASubscriptError) {
    SVWerteLaden();
    const auto& t = jahrestabellen();
    const auto fehler = [](auto&& lesen) {
        try {
            lesen();
        } catch (const platform::RuntimeError& e) {
            return e.number();
        }
        return 0;
    };
    EXPECT_EQ(fehler([&] { (void)t.RVSatzTabelle(36); }), platform::ErrSubscript);
    EXPECT_EQ(fehler([&] { (void)t.RVSatzTabelle(-1); }), platform::ErrSubscript);
    EXPECT_EQ(fehler([&] { (void)t.BBGKrankenTabelle(0, 3); }), platform::ErrSubscript);
    EXPECT_EQ(fehler([&] { (void)t.BBGRentenTabelle(35, 0, 3); }), platform::ErrSubscript);
    EXPECT_EQ(fehler([&] { (void)t.GeringGrenzeTabelle(35, 2, 2); }), 0);
}

} // namespace
