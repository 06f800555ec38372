/*
 * Checks the employer's share of social contributions, the levies, the accident insurance and the
 * flat taxes that Arbeitgeberkosten works out for a month. Inputs and results live in shared
 * objects reached through lohneingaben and lohnergebnisse, so a test sets up the month with monat,
 * changes single switches or rates, and then runs the calculation. Arbeitgeberkosten reads the
 * employee's one-off parts back from the panel captions, which is why EinmalAnzeigen normally runs
 * just before it. Tests that write the captions themselves call Arbeitgeberkosten alone, because
 * EinmalAnzeigen would overwrite their texts.
 */
#include "SozialversicherungFall.h"
#include "platform/Programmzustand.h"

#include "engine/Arbeitgeberkosten.h"
#include "engine/EinmalAnzeigen.h"
#include "engine/Sozialversicherung.h"
#include "support/Testnamen.h"

#include <QString>
#include <ostream>

namespace {

using engine::Arbeitgeberkosten;
using engine::EinmalCaption;
using engine::EinmalCaptionSetzen;
using engine::lohneingaben;
using engine::lohnergebnisse;
using platform::CCur;

// Adds one step to the shared fixture: it runs the employer side without the employee side, so
// results such as RVBeitragAN hold only what a test puts there.
class AGTest : public svtest::SVTest {
protected:
    // The month after the employee side: SV gross W, the panels written.
    void stufe(double w) {
        // The same pay goes in as the month's SV gross, the actual SV gross and the taxable gross,
        // so a test that needs them to differ cannot use this helper. EinmalAnzeigen has to come
        // before Arbeitgeberkosten, which reads the captions it writes.
        auto& r = lohnergebnisse();
        r.SVBruttoMonat = CCur(w);
        r.SVBruttoTatsaechlich = CCur(w);
        r.SteuerbruttoMonat = CCur(w);
        engine::EinmalAnzeigen();
        Arbeitgeberkosten();
    }
};

TEST(InsolvenzUmlage, RateByYear) {
    const struct {
        int jahr;
        float satz;
    } faelle[] = {{2008, 0},     {2009, 0.1f},  {2010, 0.41f}, {2011, 0},     {2012, 0.04f}, {2013, 0.15f},
                  {2015, 0.15f}, {2016, 0.12f}, {2017, 0.09f}, {2018, 0.06f}, {2020, 0.06f}, {2021, 0.12f},
                  {2022, 0.09f}, {2023, 0.06f}, {2024, 0.06f}, {2025, 0.15f}, {2026, 0.15f}};
    // The function counts years from 1900, so 2025 is passed as 125. The table includes the years
    // with a rate of zero, 2008 and 2011, next to years that do have one.
    for (const auto& f : faelle)
        EXPECT_FLOAT_EQ(engine::InsolvenzUmlagesatzDesJahres(static_cast<std::int16_t>(f.jahr - 1900)),
                        f.satz)
            << f.jahr;
}

TEST_F(AGTest, InsolvencyExemptionClearsTheLevy) {
    monat(2025, 5, 2.5f);
    stufe(3000);
    EXPECT_FLOAT_EQ(lohnergebnisse().InsolvenzUmlagesatz, 0.15f);
    // 3000 x 0.15 % = 4.50.
    EXPECT_NEAR(lohnergebnisse().UmlageU3, 4.50, 1e-9);
    lohneingaben().InsolvenzFrei = 1;
    // The levy is only worked out again when the stage runs, so the switch needs a second call.
    // Starting from 4.50 shows that the exemption clears an amount already there and does not
    // merely skip the step.
    stufe(3000);
    EXPECT_EQ(lohnergebnisse().InsolvenzUmlagesatz, 0);
    EXPECT_EQ(lohnergebnisse().UmlageU3, 0);
}

// --- the employer's shares of the month -----------------------------------------

struct AGFall {
    const char* name;
    int jahr;
    // Additional health rate in percentage points, handed to monat; w is the monthly pay and the
    // last four fields are the employer's expected shares.
    float zusatz;
    double w;
    double kv, rv, av, pv;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the raw bytes of the struct.
void PrintTo(const AGFall& f, std::ostream* os) {
    *os << f.name;
}

class AGAnteile : public AGTest, public ::testing::WithParamInterface<AGFall> {};

TEST_P(AGAnteile, OfTheMonth) {
    const auto f = GetParam();
    monat(f.jahr, 5, f.zusatz);
    // For 2025 this gives KV 3000 x (14.6 + 2.5) / 200 = 256.50, RV 3000 x 9.3 % = 279.00, AV 3000
    // x 1.3 % = 39.00 and PV 3000 x 1.8 % = 54.00. At 9000 RV and AV stop at 8050, so RV is 8050 x
    // 9.3 % = 748.65; KV and PV are 0 because that pay is above the compulsory-insurance limit and
    // no subsidy is entered.
    stufe(f.w);
    const auto& r = lohnergebnisse();
    EXPECT_NEAR(r.AGAnteilKV, f.kv, 1e-4) << f.name;
    EXPECT_NEAR(r.AGAnteilRV, f.rv, 1e-4) << f.name;
    EXPECT_NEAR(r.AGAnteilAV, f.av, 1e-4) << f.name;
    EXPECT_NEAR(r.AGAnteilPV, f.pv, 1e-4) << f.name;
    // The tolerance is wider than for the single shares because the sum gathers the deviations of
    // all four.
    EXPECT_NEAR(r.AGAnteilSumme, f.kv + f.rv + f.av + f.pv, 1e-3) << f.name;
}

INSTANTIATE_TEST_SUITE_P(Jahre, AGAnteile,
                         ::testing::Values(AGFall{"2025", 2025, 2.5f, 3000, 256.50, 279.00, 39.00, 54.00},
                                           // from 2019 the employer pays half the additional rate, before not
                                           AGFall{"2019", 2019, 0.9f, 3000, 232.50, 279.00, 37.50, 45.75},
                                           AGFall{"2018", 2018, 0.9f, 3000, 219.00, 279.00, 45.00, 38.25},
                                           // above the pension ceiling, RV and AV stop there
                                           AGFall{"2025 above RV ceiling", 2025, 2.5f, 9000, 0, 748.65,
                                                  104.65, 0}),
                         xvktest::NachName());

TEST_F(AGTest, SaxonySplitLowersTheEmployersCareShare) {
    monat(2025, 5, 2.5f);
    rules::beitragswerte().PVAufteilung = 2;
    stufe(3000);
    EXPECT_NEAR(lohnergebnisse().AGAnteilPV, 39.00, 1e-4); // half of 3.6 - 1
}

// Without care insurance (an SV-free director) the Saxon split leaves the
// employer no care share, of the month or of a one-off payment.
TEST_F(AGTest, NoCareRateInSaxonyCostsTheEmployerNoCareShare) {
    monat(2025, 6, 2.5f);
    rules::beitragswerte().PVAufteilung = 2;
    // Taking the Saxon point off a rate of zero would give (0 - 1) / 2 %, a share of -15.00 on
    // 3000. The two zeros below rule out such a negative share, for the month and for the one-off
    // payment.
    rules::jahresparameter().PVSatz = 0;
    lohneingaben().Einmalzahlung = platform::CCur(1000);
    stufe(3000);
    EXPECT_EQ(lohnergebnisse().AGEinmalPV, 0);
    EXPECT_EQ(lohnergebnisse().AGAnteilPV, 0);
}

TEST_F(AGTest, KnappschaftEmployerPaysHalfTheRatePlusTheExtraRate) {
    // Set before monat, because the ceiling of the month depends on it; the assertion on 9900
    // stops the test if the switch did not take effect.
    rules::jahreseingaben().Knappschaft = 1;
    monat(2025, 5, 2.5f);
    ASSERT_FLOAT_EQ(rules::jahresparameter().BBGRente, 9900);
    stufe(3000);
    // AGSatzRV holds twice the employer's percentage: 2 x (9.3 + 6.1) = 30.8, which is then
    // applied as pay x rate / 200.
    EXPECT_FLOAT_EQ(lohnergebnisse().AGSatzRV, 30.8f);
    EXPECT_NEAR(lohnergebnisse().AGAnteilRV, 462.00, 1e-4); // 3000 x (9.3 + 6.1) %
    stufe(10000);
    EXPECT_NEAR(lohnergebnisse().AGAnteilRV, 1524.60, 1e-3); // capped at 9900
}

TEST_F(AGTest, EmployeeOver64WithoutOwnRVAndAVStillCostsTheEmployerHisHalf) {
    monat(2025, 5, 2.5f);
    // Zero rates stand for an employee who pays neither RV nor AV. The first run shows that the
    // employer then pays nothing either; with Ueber64 set he owes 9.3 % and 1.3 % of 3000 all the
    // same, so his rates cannot come from these two zeroed fields.
    rules::jahresparameter().RVSatz = 0;
    rules::jahresparameter().AVSatz = 0;
    stufe(3000);
    EXPECT_EQ(lohnergebnisse().AGAnteilRV, 0);
    lohneingaben().Ueber64 = 1;
    stufe(3000);
    EXPECT_NEAR(lohnergebnisse().AGAnteilRV, 279.00, 1e-4);
    EXPECT_NEAR(lohnergebnisse().AGAnteilAV, 39.00, 1e-4);
}

TEST_F(AGTest, EmployedPensionerCostsNoAVShare2017To2021) {
    const struct {
        // The years on both sides of the exemption are included: 2016 still costs 3000 x 1.5 % =
        // 45.00, and 2022 again 3000 x 1.2 % = 36.00.
        int jahr;
        double av;
    } faelle[] = {{2016, 45.00}, {2017, 0}, {2018, 0}, {2021, 0}, {2022, 36.00}};
    for (const auto& f : faelle) {
        monat(f.jahr, 5, 1.0f);
        lohneingaben().Ueber64 = 1;
        lohneingaben().AltersrentenBezieher = 1;
        stufe(3000);
        EXPECT_NEAR(lohnergebnisse().AGAnteilAV, f.av, 1e-4) << f.jahr;
    }
}

// 2025: health ceiling 5 512,50, compulsory-insurance limit 6 150. Above
// the limit, or with amounts that apply at every pay, the subsidies; between
// the two the member is compulsorily insured and the employer pays his
// statutory shares, 5 512,50 x (7,3 + 1,25) % = 471,32 and x 1,8 % = 99,23.
TEST_F(AGTest, PrivateInsuranceGivesTheSubsidies) {
    struct Fall {
        double brutto;
        std::int16_t immer;
        float kv, pv;
    } faelle[] = {{7000, 0, 400, 90}, {6000, 1, 400, 90}, {6000, 0, 471.32f, 99.23f}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.brutto << " immer " << f.immer);
        monat(2025, 5, 2.5f);
        auto& bw = rules::beitragswerte();
        // The subsidies of 400 and 90 differ clearly from the statutory shares, so the result
        // shows which of the two ways was taken.
        bw.FreiKVBeitrag = CCur(900);
        bw.KVErstattung = CCur(400);
        bw.FreiPVBeitrag = CCur(200);
        bw.PVErstattung = CCur(90);
        lohneingaben().ImmerDaAn = f.immer;
        stufe(f.brutto);
        // The unrounded share would be 471.31875. The float comparison is too tight to let that
        // pass as 471.32, so the amount has to come rounded to the cent; the same holds for 99.225
        // and 99.23.
        EXPECT_FLOAT_EQ(lohnergebnisse().AGAnteilKV, f.kv);
        EXPECT_FLOAT_EQ(lohnergebnisse().AGAnteilPV, f.pv);
    }
}

// --- one-off payment ---------------------------------------------------------------

TEST_F(AGTest, SharesOnAOneOffPayment) {
    monat(2025, 6, 2.5f);
    lohneingaben().Einmalzahlung = platform::CCur(1000);
    stufe(3000);
    // A reference to the shared results, so after the second stufe below it shows the new values
    // without being fetched again.
    const auto& r = lohnergebnisse();
    EXPECT_NEAR(r.AGEinmalKV, 85.50, 1e-4);
    EXPECT_NEAR(r.AGEinmalPV, 18.00, 1e-4);
    EXPECT_NEAR(r.AGEinmalRV, 93.00, 1e-4);
    EXPECT_NEAR(r.AGEinmalAV, 13.00, 1e-4);
    // The share of the month includes the one on the one-off payment: 256.50 + 85.50 = 342.00, and
    // for RV 279.00 + 93.00 = 372.00.
    EXPECT_NEAR(r.AGAnteilKV, 342.00, 1e-4);
    EXPECT_NEAR(r.AGAnteilRV, 372.00, 1e-4);
    EXPECT_NEAR(r.UmlageU3Einmal, 1.50, 1e-9);
    EXPECT_EQ(r.UmlageU1Einmal, 0);

    // a direct insurance paid out of it is taken off first
    lohneingaben().DVZahlart = 0;
    lohnergebnisse().BAVBetrag = platform::CCur(100);
    stufe(3000);
    // (1000 - 100) x 9.3 % = 83.70.
    EXPECT_NEAR(r.AGEinmalRV, 83.70, 1e-4);
}

TEST_F(AGTest, MarchClauseUsesLastYearsRatesAndCeilingsOverTwelveMonths) {
    monat(2025, 2, 2.5f);
    auto& e = lohneingaben();
    // Large enough to pass both twelve-month ceilings, 12 x 5175 = 62100 and 12 x 7550 = 90600, so
    // each expected share depends on the ceiling and not on the payment.
    e.Einmalzahlung = platform::CCur(100000);
    e.Maerzklausel = -1;
    // Last year's health rate is entered on its own. The expected 7.3 % is half of it, so the 2.5
    // points given to monat for this year do not enter.
    e.AltKVSatz = 14.6f;
    stufe(3000);
    const auto& r = lohnergebnisse();
    // 2024: KV/PV ceiling 5175, RV/AV 7550, PV rate 3.4
    EXPECT_NEAR(r.AGEinmalKV, 12 * 5175 * 0.073, 1e-3);
    EXPECT_NEAR(r.AGEinmalPV, 12 * 5175 * 0.017, 1e-3);
    EXPECT_NEAR(r.AGEinmalRV, 12 * 7550 * 0.093, 1e-3);
    EXPECT_NEAR(r.AGEinmalAV, 12 * 7550 * 0.013, 1e-3);
}

// --- mini jobs ------------------------------------------------------------------------

struct MiniFall {
    const char* name;
    int jahr, monat;
    // Goes into MiniJobSVArt and decides which contributions fall due and at what rate.
    int art;
    double w;
    double kv, rv, av, pv;
};

void PrintTo(const MiniFall& f, std::ostream* os) {
    *os << f.name;
}

class MiniAG : public AGTest, public ::testing::WithParamInterface<MiniFall> {};

TEST_P(MiniAG, EmployerSharesByKind) {
    const auto f = GetParam();
    monat(f.jahr, f.monat, 2.5f);
    lohneingaben().MiniJobSVArt = static_cast<std::int16_t>(f.art);
    stufe(f.w);
    const auto& r = lohnergebnisse();
    EXPECT_NEAR(r.AGAnteilKV, f.kv, 1e-4) << f.name;
    EXPECT_NEAR(r.AGAnteilRV, f.rv, 1e-4) << f.name;
    EXPECT_NEAR(r.AGAnteilAV, f.av, 1e-4) << f.name;
    EXPECT_NEAR(r.AGAnteilPV, f.pv, 1e-4) << f.name;
    // Holds for each kind, also for kind 3, where the employer does pay AV: he bears it whole and
    // leaves the employee nothing.
    EXPECT_EQ(r.ANAnteilAV, 0) << f.name;
}

// On a pay of 500 in 2025, kind 0 costs 13 % KV and 15 % RV, kind 1 only the 15 % RV, and kind 5
// costs 5 % each. Kind 2 takes the ordinary halves without AV: 500 x 8.55 % = 42.75. Kind 3 takes
// the full rates: 500 x 17.1 % = 85.50 and 500 x 18.6 % = 93.00. The two older cases pin earlier
// flat rates, 11 % and 12 % in May 2006, 10 % and 12 % in March 2003.
INSTANTIATE_TEST_SUITE_P(Arten, MiniAG,
                         ::testing::Values(MiniFall{"kind 0", 2025, 5, 0, 500, 65.00, 75.00, 0, 0},
                                           MiniFall{"kind 0, May 2006", 2006, 5, 0, 300, 33.00, 36.00, 0, 0},
                                           MiniFall{"kind 0, March 2003", 2003, 3, 0, 300, 30.00, 36.00, 0,
                                                    0},
                                           MiniFall{"kind 1", 2025, 5, 1, 500, 0, 75.00, 0, 0},
                                           MiniFall{"kind 2", 2025, 5, 2, 500, 42.75, 46.50, 0, 9.00},
                                           // KV 14.6 + the average additional rate 2.5
                                           MiniFall{"kind 3", 2025, 5, 3, 500, 85.50, 93.00, 13.00, 18.00},
                                           MiniFall{"kind 4", 2025, 5, 4, 500, 0, 0, 0, 0},
                                           MiniFall{"kind 5", 2025, 5, 5, 500, 25.00, 25.00, 0, 0}),
                         xvktest::NachName());

// The low earner (§ 20 Abs. 3 SGB IV): the employer bears the whole
// contributions, health at the general rate plus 0.9 up to 2014 and plus the
// year's average additional rate from 2015, care with the childless surcharge.
TEST_F(AGTest, LowEarnerCostsTheEmployerTheWholeContributions) {
    struct Fall {
        int jahr;
        bool kinderlos;
        // Care is expected as a rounded half, doubled: for 2014, 300 x 2.05 / 200 = 3.075 becomes
        // 3.08 and then 6.16, where the plain product would be 6.15. Likewise 2015 gives 3.525,
        // 3.53 and 7.06.
        double kv, pv;
    } faelle[] = {
        {2014, false, 46.50, 6.16},                               // 15.5; care 2.05
        {2014, true, 46.50, 6.90},                                // care 2.05 + 0.25
        {2015, false, 46.50, 7.06},                               // 14.6 + 0.9; care 2.35
        {2015, true, 46.50, 7.80},   {2024, false, 48.90, 10.20}, // 14.6 + 1.7; care 3.4
        {2024, true, 48.90, 12.00},                               // care 3.4 + 0.6
        {2026, false, 52.50, 10.80},                              // 14.6 + 2.9; care 3.6
        {2026, true, 52.50, 12.60},
    };
    for (const auto& f : faelle) {
        // Each round begins from a reset state, so the switches and results of the year before
        // cannot carry over.
        platform::programmzustandZuruecksetzen();
        // the health insurer's own additional rate plays no part here
        monat(f.jahr, 5, 3.0f);
        auto& bw = rules::beitragswerte();
        // Up to 2022 the childless surcharge is a fixed 0.25 with its own switch; from 2023 it
        // comes from the number of children. With two children the plain care rate is still
        // expected, 300 x 3.4 % = 10.20 in 2024.
        if (f.jahr < 2023) {
            bw.PVZuschlag = 0.25f;
            bw.PVZuschlagAn = f.kinderlos ? 1 : 0;
        } else {
            bw.PVZuschlag = rules::PVKinderFaktor(f.kinderlos ? 0 : 2);
        }
        lohneingaben().MiniJobSVArt = 3;
        stufe(300);
        const auto& r = lohnergebnisse();
        EXPECT_NEAR(r.AGAnteilKV, f.kv, 1e-4) << f.jahr << " kinderlos " << f.kinderlos;
        EXPECT_NEAR(r.AGAnteilPV, f.pv, 1e-4) << f.jahr << " kinderlos " << f.kinderlos;
        // The employee must be left with nothing, since the employer bears the whole
        // contributions.
        EXPECT_EQ(r.ANAnteilKV + r.ANAnteilPV + r.ANAnteilRV + r.ANAnteilAV, 0) << f.jahr;
    }
}

TEST_F(AGTest, MiniJobOfKindFourOwesNothingAlsoOnAOneOffPayment) {
    monat(2025, 12, 2.5f);
    lohneingaben().MiniJobSVArt = 4;
    lohneingaben().Einmalzahlung = platform::CCur(1000);
    stufe(500);
    const auto& r = lohnergebnisse();
    // The employer side exempts kind 4 from the one-off payment as well, while EinmalSVStufe on
    // the employee side still charges it 93.00 RV on 1000.
    EXPECT_EQ(r.AGEinmalRV, 0);
    EXPECT_EQ(r.AGEinmalAV, 0);
    EXPECT_EQ(r.AGAnteilSumme, 0);
}

TEST_F(AGTest, PensionTopUpOfTheOverview) {
    const struct {
        const char* name;
        int jahr;
        int art;
        double w;
        // The employee tops up from the employer's flat rate to the full pension rate: 500 x (18.6
        // - 15) % = 18.00 for kind 0, and 500 x (18.6 - 5) % = 68.00 for kind 5. Below the minimum
        // base the full rate applies to that base, but the employer's part only to the real pay:
        // at 20 in 2010 that is 19.9 % of 155 less 15 % of 20, or 27.845.
        double an;
    } faelle[] = {
        {"2013 kind 0 at 175", 2013, 0, 175, 18.9 * 1.75 - 26.25},
        {"2025 kind 0", 2025, 0, 500, 18.00},
        {"2025 kind 5", 2025, 5, 500, 68.00},
        // the overview gives kind 1 nothing up to 1.55 R in 2002-2012
        {"2010 kind 1 up to 1.55 R", 2010, 1, 20, 0},
        {"2010 kind 0 below 155", 2010, 0, 20, 19.9 * 1.55 - 3.00},
        // and reckons kind 5 against 5 % before 2002
        {"2001 kind 5", 2001, 5, 400, 56.40},
    };
    for (const auto& f : faelle) {
        monat(f.jahr, 5);
        lohneingaben().MiniJobSVArt = static_cast<std::int16_t>(f.art);
        lohneingaben().RVAufstocken = 1;
        stufe(f.w);
        // Results such as 6.825 and 27.845 have a third decimal, so this tolerance also pins that
        // the top-up is not rounded to the cent.
        EXPECT_NEAR(lohnergebnisse().ANAnteilRV, f.an, 1e-5) << f.name;
    }
}

TEST_F(AGTest, KindOneWithoutTopUpKeepsTheEmployeesRV) {
    monat(2025, 5, 2.5f);
    lohneingaben().MiniJobSVArt = 1;
    // An arbitrary marker, since the employee side does not run here. Kind 1 has to pass it on as
    // it stands; kind 0 without a top-up has to give 0 although the 7 was entered.
    lohnergebnisse().RVBeitragAN = 7;
    stufe(500);
    EXPECT_FLOAT_EQ(lohnergebnisse().ANAnteilRV, 7);
    lohneingaben().MiniJobSVArt = 0;
    stufe(500);
    EXPECT_EQ(lohnergebnisse().ANAnteilRV, 0);
}

// --- transition zone from October 2022 -----------------------------------------------

TEST_F(AGTest, ZoneSharesComeFromTheEmployeeSide) {
    monat(2023, 1, 1.6f);
    lohneingaben().BAVWeg = 0;
    // SozialversicherungAN works from this pay and has to run first, because it leaves the zone
    // shares and the reduced base that Arbeitgeberkosten picks up. stufe is not used, as it would
    // write over the SV gross.
    engine::lohnergebnisse().StpflMonatslohn = CCur(1000);
    engine::SozialversicherungAN();
    engine::EinmalAnzeigen();
    Arbeitgeberkosten();
    const auto& r = lohnergebnisse();
    EXPECT_NEAR(r.AGAnteilKV, 91.94, 1e-4);
    EXPECT_NEAR(r.AGAnteilRV, 105.56, 1e-4);
    EXPECT_NEAR(r.AGAnteilAV, 14.75, 1e-4);
    // U1 to U3 on the reduced base 891.85
    lohneingaben().U1Satz = 1.1;
    Arbeitgeberkosten();
    // 891.85 x 1.1 % = 9.81035, rounded to 9.81. Running Arbeitgeberkosten alone is enough,
    // because the employee side's results still stand.
    EXPECT_NEAR(r.UmlageU1, 9.81, 1e-9);
    // a short-term job takes them on the pay
    lohneingaben().KurzfristAn = 1;
    Arbeitgeberkosten();
    EXPECT_NEAR(r.UmlageU1, 11.00, 1e-9);
}

TEST_F(AGTest, MiniJobAfterAZoneMonthDoesNotTakeTheOldZoneShares) {
    monat(2023, 1, 1.6f);
    auto& r = lohnergebnisse();
    r.StpflMonatslohn = CCur(1000);
    engine::SozialversicherungAN();
    // Makes sure that an old zone share is really there; without it the check at the end would
    // prove nothing.
    ASSERT_NEAR(r.GleitzoneAGAnteilKV.toDouble(), 91.94, 1e-9);
    lohneingaben().MiniJobSVArt = 2;
    r.StpflMonatslohn = CCur(400);
    engine::SozialversicherungAN();
    engine::EinmalAnzeigen();
    Arbeitgeberkosten();
    EXPECT_NEAR(r.AGAnteilKV, 32.40, 1e-4); // 400 x 16.2 / 200
}

// --- levies, accident insurance, flat taxes ----------------------------------------------

TEST_F(AGTest, LeviesOnThePensionCeiling) {
    monat(2025, 5, 2.5f);
    lohneingaben().U1Satz = 1.1;
    lohneingaben().U2Satz = 0.24;
    stufe(3000);
    EXPECT_NEAR(lohnergebnisse().UmlageU1, 33.00, 1e-9);
    EXPECT_NEAR(lohnergebnisse().UmlageU2, 7.20, 1e-9);
    stufe(10000);
    // The pay counts only up to 8050: x 1.1 % = 88.55, x 0.24 % = 19.32, and x 0.15 % = 12.075,
    // which is rounded to 12.08.
    EXPECT_NEAR(lohnergebnisse().UmlageU1, 88.55, 1e-9);
    EXPECT_NEAR(lohnergebnisse().UmlageU2, 19.32, 1e-9);
    EXPECT_NEAR(lohnergebnisse().UmlageU3, 12.08, 1e-9);
}

TEST_F(AGTest, AccidentInsuranceBase) {
    monat(2025, 5, 2.5f);
    auto& e = lohneingaben();
    e.BGSatz = 1.5;
    e.SteuerfreiBetrag = platform::CCur(100);
    e.SteuerfreiBAV = platform::CCur(200);
    e.SteuerfreiDV = platform::CCur(50);
    // The sum of the three tax-free amounts above, 100 + 200 + 50, entered by hand because nothing
    // in this test adds them up.
    lohnergebnisse().SteuerfreiSumme = platform::CCur(350);
    stufe(3000);
    EXPECT_NEAR(lohnergebnisse().BGBeitrag, 50.25, 1e-9); // (3000 + 350) x 1.5 %
    // With this switch the 200 of SteuerfreiBAV drops out of the base: (3000 + 100 + 50) x 1.5 % =
    // 47.25.
    e.PKPFNurSteuerfrei = 1;
    stufe(3000);
    EXPECT_NEAR(lohnergebnisse().BGBeitrag, 47.25, 1e-9);
    // above the annual limit / 12 the base is that limit
    stufe(11800);
    // 1.5 % of 12000. The pay of 11800 alone lies below that, so the limit is reached only with
    // tax-free amounts counted in.
    EXPECT_NEAR(lohnergebnisse().BGBeitrag, 180.00, 1e-9);
}

TEST_F(AGTest, EmployersFlatTaxes) {
    monat(2025, 5, 2.5f);
    auto& e = lohneingaben();
    auto& r = lohnergebnisse();
    // Stays at 12 through the whole test. DVZahlart decides where it shows up: under the one-off
    // payment here, and under the regular pay once DVZahlart is 1.
    r.PauschsteuerANBetrag = 12;

    // mini job: 2 % of the taxable pay
    stufe(500);
    EXPECT_NEAR(r.AGPauschalsteuer, 10.00, 1e-4);
    EXPECT_FLOAT_EQ(r.PauschsteuerANEinmal, 12);
    EXPECT_EQ(r.PauschsteuerANLaufend, 0);

    // mini job with the 20 % flat tax, surcharge included
    e.MiniJobSteuerArt = 2;
    stufe(500);
    // 500 x 20 % = 100.00, plus the 5.5 % surcharge on it, 5.50.
    EXPECT_NEAR(r.AGPauschalsteuer, 105.50, 1e-4);

    // direct insurance paid with the pay, flat taxes taken over
    r.PauschalsteuerGesamt = 30;
    e.MiniJobSteuerArt = 0;
    e.DVZahlart = 1;
    stufe(3000);
    EXPECT_NEAR(r.AGPauschalsteuer, 30, 1e-4);
    EXPECT_FLOAT_EQ(r.PauschsteuerANLaufend, 12);
    // Now the employee bears the flat taxes, and the employer's amount falls to zero.
    e.PauschsteuerAN = 1;
    stufe(3000);
    EXPECT_EQ(r.AGPauschalsteuer, 0);

    // out of a one-off payment
    e.PauschsteuerAN = 0;
    e.DVZahlart = 0;
    // The same 30 moves from the monthly amount to the one-off amount, because with DVZahlart 0
    // the insurance is paid out of this payment.
    e.Einmalzahlung = platform::CCur(1000);
    stufe(3000);
    EXPECT_EQ(r.AGPauschalsteuer, 0);
    EXPECT_NEAR(r.AGPauschalsteuerEinmal, 30, 1e-4);

    // short-term job: 25 % with surcharge on the taxable pay
    e.Einmalzahlung = platform::CCur(0);
    rules::jahresparameter().Pauschsteuersatz = 25;
    stufe(1000);
    // 1000 x 25 % x 1.055 = 263.75. PauschalsteuerGesamt is still 30, but it is not added.
    EXPECT_NEAR(r.AGPauschalsteuer, 263.75, 1e-4);
}

// --- the one-off panels read back ----------------------------------------------------------

TEST_F(AGTest, NormalViewReadsTheEmployeesOneOffPartsFromThePanels) {
    monat(2025, 6, 2.5f);
    auto& e = lohneingaben();
    auto& r = lohnergebnisse();
    e.Einmalzahlung = platform::CCur(1000);
    // EinmalAnzeigen inside stufe turns these into captions and Arbeitgeberkosten converts the
    // captions back. Panel 0 holds the payment itself, so caption n lands in EinmalUebersicht[n -
    // 1]: tax from caption 1 in [0], KV from caption 4 in [3], RV from caption 5 in [4].
    r.EinmalLohnsteuer = 250;
    r.EinmalKVBeitrag = 85.5f;
    r.EinmalRVBeitrag = 93;
    stufe(3000);
    EXPECT_FLOAT_EQ(r.EinmalUebersicht[0], 250);
    EXPECT_FLOAT_EQ(r.EinmalUebersicht[3], 85.5f);
    EXPECT_FLOAT_EQ(r.EinmalUebersicht[4], 93);
    // Not read from a panel but worked out as the employer's RV share: 1000 x 9.3 %.
    EXPECT_NEAR(r.EinmalUebersicht[7], 93.00, 1e-4);

    // a panel that does not convert leaves its value; the next statements run
    EinmalCaptionSetzen(4, QStringLiteral("abc"));
    // Marks the slot that belongs to the unreadable caption 4. It has to stay 7, while caption 5
    // is still read and the levies after it are still worked out. stufe would replace both
    // captions, so only Arbeitgeberkosten is called.
    r.EinmalUebersicht[3] = 7;
    r.EinmalRVBeitrag = 50;
    EinmalCaptionSetzen(5, QStringLiteral("50,00"));
    e.BGSatz = 1.5;
    Arbeitgeberkosten();
    EXPECT_FLOAT_EQ(r.EinmalUebersicht[3], 7);
    EXPECT_FLOAT_EQ(r.EinmalUebersicht[4], 50);
    EXPECT_NEAR(r.BGBeitragEinmal, 15.00, 1e-9);
}

TEST_F(AGTest, EmptyFirstPanelBecomesZero) {
    monat(2025, 5, 2.5f);
    // EinmalAnzeigen is left out on purpose, so that caption 0 is empty when Arbeitgeberkosten
    // finds it and writes the 0 itself.
    lohnergebnisse().SVBruttoMonat = CCur(3000);
    Arbeitgeberkosten();
    EXPECT_EQ(EinmalCaption(0), QStringLiteral("0"));
}

TEST_F(AGTest, BracketedViewTakesTheOverviewsValues) {
    monat(2025, 6, 2.5f);
    auto& e = lohneingaben();
    auto& r = lohnergebnisse();
    e.EinmalKlammerAnsicht = -1;
    e.BGSatz = 1.5;
    e.KammerProzent = 0.15f;
    // Contains the one-off payment: 3000 regular pay plus the 1000 of the first caption.
    // Einmalzahlung is not set, so the 1000 can only come from the panel.
    r.SVBruttoMonat = CCur(4000);
    const char* texte[] = {"(1000,00)", "(100,00)", "(5,50)",  "(0,00)",
                           "(85,50)",   "(93,00)",  "(13,00)", "(18,00)"};
    for (int i = 0; i < 8; ++i)
        EinmalCaptionSetzen(i, QString::fromLatin1(texte[i]));
    Arbeitgeberkosten();
    // The captions from the second on, without brackets and moved down one slot; the first caption
    // is the payment and has no slot.
    const float erwartet[] = {100, 5.5f, 0, 85.5f, 93, 13, 18};
    for (int i = 0; i < 7; ++i)
        EXPECT_FLOAT_EQ(r.EinmalUebersicht[i], erwartet[i]) << i;
    EXPECT_FLOAT_EQ(r.AGEinmalKV, 85.5f);
    // the employer's parts on the last 1000 of the pay
    EXPECT_NEAR(r.AGEinmalPV, 18.00, 1e-4);
    EXPECT_NEAR(r.EinmalUebersicht[7], 93.00, 1e-4);
    EXPECT_NEAR(r.EinmalUebersicht[8], 13.00, 1e-4);
    // the levy rates are single precision and these amounts are not rounded
    EXPECT_NEAR(r.UmlageU3Einmal, 1.50, 1e-6);
    EXPECT_NEAR(r.BGBeitragEinmal, 15.00, 1e-9);
    EXPECT_NEAR(r.KammerbeitragEinmal, 1.50, 1e-5);
}

// A net one-off payment found by the monthly pay shows its shares in the
// bracketed panels; while it is in force the employer costs take them from there.
TEST_F(AGTest, NetOneOffPaymentInForceTakesTheBracketedValues) {
    monat(2025, 6, 2.5f);
    auto& e = lohneingaben();
    auto& r = lohnergebnisse();
    r.SVBruttoMonat = CCur(4000);
    const char* texte[] = {"(1000,00)", "(100,00)", "(5,50)",  "(0,00)",
                           "(85,50)",   "(93,00)",  "(13,00)", "(18,00)"};
    for (int i = 0; i < 8; ++i)
        EinmalCaptionSetzen(i, QString::fromLatin1(texte[i]));
    // The inactive round has to come first. Nothing resets the results between rounds, so after
    // the active round EinmalUebersicht[0] would already hold 100 and the check for 0 would not
    // start clean.
    for (std::int16_t aktiv : {std::int16_t(0), std::int16_t(-1)}) {
        e.NettoEinmalAktiv = aktiv;
        Arbeitgeberkosten();
        EXPECT_FLOAT_EQ(r.EinmalUebersicht[0], aktiv ? 100.0f : 0.0f) << aktiv;
        EXPECT_NEAR(r.EinmalUebersicht[7], aktiv ? 93.0 : 0.0, 1e-4) << aktiv;
        EXPECT_NEAR(r.AGEinmalPV, aktiv ? 18.0 : 0.0, 1e-4) << aktiv;
    }
}

} // namespace
