/*
 * Checks how much of a one-off payment is liable to contributions and what the employee owes on
 * it. EinmalSVBrutto finds the liable part under the pro-rata ceiling, EinmalSVBeitrag takes half
 * the contribution on that part, and EinmalSVStufe does this for KV, RV, AV and PV and adds the
 * results to the month's contributions. The stage reads and writes the shared inputs and results,
 * and because it adds, running it twice on the same month counts the payment twice.
 */
#include "SozialversicherungFall.h"

#include "engine/Einmalzahlung.h"
#include "engine/Sozialversicherung.h"
#include "support/Testnamen.h"
#include <ostream>

namespace {

using engine::EinmalSVBeitrag;
using engine::EinmalSVBrutto;
using engine::EinmalSVStufe;
using engine::lohneingaben;
using engine::lohnergebnisse;
using platform::CCur;
using svtest::SVTest;

// --- the pro-rata ceiling ---------------------------------------------------------

struct Anteilfall {
    const char* name;
    float zahlung;
    double brutto, grenze;
    // variante picks the method: 0 reckons with the months so far, 1 with the SV days and the
    // earlier pay in bisher, 2 takes the whole payment without a ceiling.
    int monate, variante, tage;
    float bisher;
    float pflichtig;
};

TEST(EinmalSVBrutto, LiablePartUnderTheProRataCeiling) {
    // By days, the room is the ceiling x days / 30, less this month's pay and the earlier pay:
    // 24000 - 4000 - 17000 = 3000. A month's pay of 6000 uses up only 4000 of it, because it
    // counts at most up to the monthly ceiling. The result is never negative, not even for a
    // payment below zero.
    const Anteilfall faelle[] = {
        // 6 x 3000 + 8000 - 6 x 4000 = 2000 above the ceiling
        {"months: June", 8000, 3000, 4000, 6, 0, 0, 0, 6000},
        {"months: pay above the ceiling", 1000, 4500, 4000, 6, 0, 0, 0, 0},
        {"months: no pay, within 12 x c", 1000, 0, 4000, 12, 0, 0, 0, 1000},
        {"months: no pay, beyond 12 x c", 60000, 0, 4000, 12, 0, 0, 0, 48000},
        {"months: earlier pay ignored", 1000, 0, 4000, 12, 0, 0, 999999, 1000},
        // 180 days: pro-rata ceiling 24000 = 4000 + 20000 already used
        {"days: ceiling used up", 5000, 4000, 4000, 6, 1, 180, 20000, 0},
        {"days: room of 3000", 5000, 4000, 4000, 6, 1, 180, 17000, 3000},
        {"days: pay of the month capped", 5000, 6000, 4000, 6, 1, 180, 17000, 3000},
        {"days: all of it", 5000, 4000, 4000, 6, 1, 180, 15000, 5000},
        {"other method: all of it", 5000, 9000, 4000, 6, 2, 0, 0, 5000},
        {"nothing paid", 0, 1000, 4000, 6, 0, 0, 0, 0},
        {"payment used up by a direct insurance", -100, 1000, 4000, 6, 0, 0, 0, 0},
    };
    for (const auto& f : faelle) {
        EXPECT_FLOAT_EQ(EinmalSVBrutto(f.zahlung, CCur(f.brutto), static_cast<float>(f.grenze),
                                       static_cast<std::int16_t>(f.monate),
                                       static_cast<std::int16_t>(f.variante),
                                       static_cast<std::int16_t>(f.tage), f.bisher),
                        f.pflichtig)
            << f.name;
    }
}

TEST(EinmalSVBeitrag, HalfContributionOnTheLiablePartOnly) {
    // 6000 of the 8000 are liable, as in the table above: 6000 x 18.6 / 200 = 558.00.
    EXPECT_NEAR(EinmalSVBeitrag(8000, CCur(3000), 18.6f, 4000, 6, 0, 0, 0), 558.00, 1e-9);
    // the payment's own amount is never a ceiling
    EXPECT_NEAR(EinmalSVBeitrag(8000, CCur(0), 18.6f, 9000, 1, 0, 0, 0), 744.00, 1e-9);
    EXPECT_EQ(EinmalSVBeitrag(1000, CCur(4500), 18.6f, 4000, 6, 0, 0, 0), 0);
    EXPECT_EQ(EinmalSVBeitrag(-100, CCur(1000), 18.6f, 4000, 6, 2, 0, 0), 0);
}

// --- the one-off section of the recalculation -------------------------------------

class EinmalStufe : public SVTest {
protected:
    // June 2025, SV gross 3000, additional rate 2.5, monthly contributions of 100 each
    void SetUp() override {
        SVTest::SetUp();
        monat(2025, 6, 2.5f);
        auto& r = lohnergebnisse();
        r.SVBruttoMonat = CCur(3000);
        // Round amounts entered by hand, so that what the stage adds can be told apart from what
        // was there.
        r.KVBeitragAN = r.RVBeitragAN = r.AVBeitragAN = r.PVBeitragAN = 100;
    }
};

TEST_F(EinmalStufe, ContributionsAreAddedToTheMonth) {
    lohneingaben().Einmalzahlung = platform::CCur(20000);
    EinmalSVStufe();
    const auto& r = lohnergebnisse();
    // KV/PV: 6 x 3000 + 20000 - 6 x 5512.5 = 4925 above the ceiling
    EXPECT_FLOAT_EQ(r.EinmalSVpflichtigKV, 15075);
    // The RV ceiling leaves 6 x 8050 - 6 x 3000 = 30300 of room, so the whole payment is liable
    // for RV and AV.
    EXPECT_FLOAT_EQ(r.EinmalSVpflichtigRV, 20000);
    EXPECT_FLOAT_EQ(r.EinmalSVpflichtigAV, 20000);
    EXPECT_NEAR(r.EinmalKVBeitrag, 1288.91, 1e-3); // 15075 x 17.1 / 200
    EXPECT_NEAR(r.EinmalPVBeitrag, 271.35, 1e-3);
    EXPECT_NEAR(r.EinmalRVBeitrag, 1860.00, 1e-3);
    EXPECT_NEAR(r.EinmalAVBeitrag, 260.00, 1e-3);
    EXPECT_NEAR(r.KVBeitragAN, 1388.91, 1e-3);
    EXPECT_NEAR(r.RVBeitragAN, 1960.00, 1e-3);
    EXPECT_NEAR(r.AVBeitragAN, 360.00, 1e-3);
    EXPECT_NEAR(r.PVBeitragAN, 371.35, 1e-3);
}

TEST_F(EinmalStufe, WithoutPaymentNothingChanges) {
    auto& r = lohnergebnisse();
    // A marker: without a payment the stage has to leave old values alone and not set them to
    // zero.
    r.EinmalRVBeitrag = 12;
    EinmalSVStufe();
    EXPECT_FLOAT_EQ(r.EinmalRVBeitrag, 12);
    EXPECT_EQ(r.RVBeitragAN, 100);
}

TEST_F(EinmalStufe, DirectInsurancePaidOutOfThePaymentIsTakenOffFirst) {
    auto& e = lohneingaben();
    e.Einmalzahlung = platform::CCur(1000);
    e.DVZahlart = 0;
    lohnergebnisse().BAVBetrag = platform::CCur(100);
    EinmalSVStufe();
    EXPECT_FLOAT_EQ(lohnergebnisse().EinmalSVpflichtigRV, 900);
    EXPECT_NEAR(lohnergebnisse().EinmalRVBeitrag, 83.70, 1e-4);

    // Paid with the regular pay, the insurance no longer lowers the payment. Only the liable part
    // is compared, since this second run adds its contribution on top of the first.
    e.DVZahlart = 1;
    EinmalSVStufe();
    EXPECT_FLOAT_EQ(lohnergebnisse().EinmalSVpflichtigRV, 1000);
}

TEST_F(EinmalStufe, DirectInsuranceLargerThanThePaymentOwesNothing) {
    auto& e = lohneingaben();
    e.Einmalzahlung = platform::CCur(100);
    e.DVZahlart = 0;
    lohnergebnisse().BAVBetrag = platform::CCur(300);
    EinmalSVStufe();
    const auto& r = lohnergebnisse();
    // 100 - 300 is below zero; it has to count as no payment rather than lower the month's
    // contributions, which stay at 100.
    EXPECT_EQ(r.EinmalRVBeitrag, 0);
    EXPECT_EQ(r.EinmalSVpflichtigRV, 0);
    EXPECT_EQ(r.RVBeitragAN, 100);
}

TEST_F(EinmalStufe, VoluntarilyInsuredPayNoKVAndPVOnIt) {
    lohneingaben().Einmalzahlung = platform::CCur(1000);
    // Switches KV and PV off, including their liable part; RV and AV are owed as usual.
    lohneingaben().ImmerDaAn = 1;
    EinmalSVStufe();
    const auto& r = lohnergebnisse();
    EXPECT_EQ(r.EinmalKVBeitrag, 0);
    EXPECT_EQ(r.EinmalPVBeitrag, 0);
    EXPECT_EQ(r.EinmalSVpflichtigKV, 0);
    EXPECT_NEAR(r.EinmalRVBeitrag, 93.00, 1e-4);
    EXPECT_NEAR(r.EinmalAVBeitrag, 13.00, 1e-4);
}

TEST_F(EinmalStufe, CareRateFollowsSplitSurchargeAndSwitch) {
    auto& bw = rules::beitragswerte();
    lohneingaben().Einmalzahlung = platform::CCur(1000);
    const struct {
        // On 1000 the plain share is 3.6 / 2 = 1.8 %. Saxony gives (3.6 + 1) / 2 = 2.3 %. The
        // childless surcharge falls on the employee whole, 1.8 + 0.6 = 2.4 %. With a rate of zero
        // nothing is owed, even with the Saxon split and the surcharge both set.
        const char* name;
        int aufteilung;
        float zuschlag;
        float pvSatz;
        double pv;
    } faelle[] = {
        {"normal", 1, 0, 3.6f, 18.00},
        {"Saxony: one point more", 2, 0, 3.6f, 23.00},
        {"childless surcharge", 1, 0.6f, 3.6f, 24.00},
        {"care insurance off", 2, 0.6f, 0, 0},
    };
    for (const auto& f : faelle) {
        bw.PVAufteilung = static_cast<std::int16_t>(f.aufteilung);
        bw.PVZuschlag = f.zuschlag;
        bw.PVZuschlagAn = f.zuschlag != 0 ? 1 : 0;
        rules::jahresparameter().PVSatz = f.pvSatz;
        EinmalSVStufe();
        EXPECT_NEAR(lohnergebnisse().EinmalPVBeitrag, f.pv, 1e-4) << f.name;
    }
}

TEST_F(EinmalStufe, NoKVWithoutAHealthRate) {
    lohneingaben().Einmalzahlung = platform::CCur(1000);
    // The additional rate of 2.5 stays in place, but it must not yield a contribution of its own.
    rules::beitragswerte().KVSatz = 0;
    EinmalSVStufe();
    EXPECT_EQ(lohnergebnisse().EinmalKVBeitrag, 0);
    EXPECT_EQ(lohnergebnisse().KVBeitragAN, 100);
}

struct Maerzfall {
    const char* name;
    int jahr, monat;
    // Last year's health rate, entered as an input; the other rates and the ceilings follow from
    // the year.
    float altKV;
    int variante, tage;
    float svBisher;
    double kv, rv, av, pv;
    float pflichtigKV;
};

void PrintTo(const Maerzfall& f, std::ostream* os) {
    *os << f.name;
}

class Maerzklausel : public SVTest, public ::testing::WithParamInterface<Maerzfall> {};

TEST_P(Maerzklausel, PreviousYearsRatesAndCeilingsOverTwelveMonths) {
    const auto f = GetParam();
    monat(f.jahr, f.monat);
    auto& e = lohneingaben();
    e.Einmalzahlung = platform::CCur(1000);
    // Switches the whole stage to the previous year, so f.jahr 2007 is measured by the rates and
    // ceilings of 2006.
    e.Maerzklausel = -1;
    e.AltKVSatz = f.altKV;
    e.EZVariante = static_cast<std::int16_t>(f.variante);
    e.SVTage = static_cast<std::int16_t>(f.tage);
    e.SVBruttoBisher = platform::CCur(f.svBisher);
    // the month's own pay does not count against last year's ceiling
    lohnergebnisse().SVBruttoMonat = CCur(99999);
    EinmalSVStufe();
    const auto& r = lohnergebnisse();
    EXPECT_NEAR(r.EinmalKVBeitrag, f.kv, 1e-4) << f.name;
    EXPECT_NEAR(r.EinmalRVBeitrag, f.rv, 1e-4) << f.name;
    EXPECT_NEAR(r.EinmalAVBeitrag, f.av, 1e-4) << f.name;
    EXPECT_NEAR(r.EinmalPVBeitrag, f.pv, 1e-4) << f.name;
    EXPECT_NEAR(r.EinmalSVpflichtigKV, f.pflichtigKV, 1e-3) << f.name;
}

// February 2007 gives KV 1000 x (14.2 / 2 + 0.9) % = 80.00; a year earlier it is 71.00, without
// the 0.9. In the case by days the earlier pay leaves 500 of the yearly KV/PV ceiling, 12 x
// 3562.50, so KV is 500 x 8 % = 40.00 and PV 4.25, while RV and AV still apply to the full 1000.
INSTANTIATE_TEST_SUITE_P(
    Jahre, Maerzklausel,
    ::testing::Values(
        // 2006 rates (RV 19.5, AV 6.5, PV 1.7); from 2007 the KV rate carries the 0.9 points
        Maerzfall{"February 2007", 2007, 2, 14.2f, 0, 0, 0, 80.00, 97.50, 32.50, 8.50, 1000},
        Maerzfall{"2007 by SV days, ceiling nearly used", 2007, 2, 14.2f, 1, 360, 12 * 3562.5f - 500, 40.00,
                  97.50, 32.50, 4.25, 500},
        Maerzfall{"February 2006", 2006, 2, 14.2f, 0, 0, 0, 71.00, 97.50, 32.50, 8.50, 1000},
        // 2002: measured in DM against 2001 (RV 19.1), converted back to euro
        Maerzfall{"2002 in DM", 2002, 3, 13.5f, 0, 0, 0, 67.50, 95.50, 32.50, 8.50, 1000}),
    xvktest::NachName());

// Uses the base fixture, because the contributions of 100 that EinmalStufe enters would hide that
// the month itself costs nothing.
TEST_F(SVTest, MiniJobWithoutContributionsStillPaysOnAOneOffPayment) {
    monat(2025, 12, 2.5f);
    auto& e = lohneingaben();
    e.MiniJobSVArt = 4;
    e.Einmalzahlung = platform::CCur(1000);
    lohn(500);
    engine::SozialversicherungAN();
    ASSERT_EQ(lohnergebnisse().RVBeitragAN, 0);
    EinmalSVStufe();
    // The month adds 0, so this is the payment alone: 1000 x 9.3 %, and for KV 1000 x 17.1 / 200 =
    // 85.50.
    EXPECT_NEAR(lohnergebnisse().RVBeitragAN, 93.00, 1e-4);
    EXPECT_NEAR(lohnergebnisse().KVBeitragAN, 85.50, 1e-4);
}

} // namespace
