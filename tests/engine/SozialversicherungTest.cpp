/*
 * Checks the employee's contributions, the SV gross, the note and the ceiling marks that
 * SozialversicherungAN leaves behind when no window is registered. A test usually loads the rules
 * of a month with monat(), changes single rates or inputs, sets the taxable pay with lohn(), calls
 * the function and reads the shared lohnergebnisse() and svAnzeige(). The order matters, because
 * monat() writes the health rates and switches such as PVZuschlagAn and would overwrite values set
 * earlier. Tables of hand-worked cases cover periods and limits, while the single tests also run
 * the function several times to see what carries over. The last test asks for the zone's upper
 * limit alone.
 */
#include "SozialversicherungFall.h"
#include "platform/Programmzustand.h"

#include "engine/Sozialversicherung.h"
#include "support/Testnamen.h"

#include <QString>
#include <ostream>

namespace {

using engine::lohneingaben;
using engine::lohnergebnisse;
using engine::SozialversicherungAN;
using engine::svAnzeige;
using svtest::SVTest;

// --- transition zone: the reduced base and the employee's own base ---------

struct Zonenfall {
    int jahr, monat;
    double entgelt;
    // The reduced base on which the total contribution is measured, for example 891.85 for a pay
    // of 1000 in 1/2023.
    double bemessung;
    double anBasis; // 0: not written (before October 2022)
};

// GoogleTest finds PrintTo by the type of its argument, so it has to stand in the same namespace
// as the struct. Without it a failing case would be shown as raw bytes.
void PrintTo(const Zonenfall& f, std::ostream* os) {
    *os << f.monat << "/" << f.jahr << " " << f.entgelt;
}

// Takes its state handling from SVTest and its case from the table below.
class GleitzoneBasis : public SVTest, public ::testing::WithParamInterface<Zonenfall> {};

TEST_P(GleitzoneBasis, ReducedBaseAndEmployeeBase) {
    const auto f = GetParam();
    monat(f.jahr, f.monat);
    lohn(f.entgelt);
    SozialversicherungAN();
    const auto& r = lohnergebnisse();
    // The tolerance of 1e-9 demands a base already rounded to the cent. An unrounded 960.437 in
    // place of 960.44 would fail.
    EXPECT_NEAR(r.GleitzoneBemessung.toDouble(), f.bemessung, 1e-9);
    // For months before October 2022 the table expects 0, so the function must leave this field as
    // the clean state has it.
    EXPECT_NEAR(r.GleitzoneANBasis.toDouble(), f.anBasis, 1e-9);
    // the SV gross ends holding the actual pay again
    EXPECT_DOUBLE_EQ(sv(), f.entgelt);
    // The reduced base must not leak into the fields for the actual pay; both keep the amount
    // passed to lohn().
    EXPECT_DOUBLE_EQ(r.GleitzoneEntgelt.toDouble(), f.entgelt);
    EXPECT_DOUBLE_EQ(r.SVBruttoTatsaechlich.toDouble(), f.entgelt);
}

// Several rows stand in pairs on both sides of a rule change: 6 and 7/2006, 6 and 7/2019, 9 and
// 10/2022. Worked for 3/2021 with limits 450 and 1300 and F 0.7509: the slope is 1300 / 850 - 450
// / 850 x 0.7509 = 1.13188, and 0.7509 x 450 + 1.13188 x 550 = 960.44. The employee's base from
// October 2022 starts at zero at the lower limit: in 8/2025 it is 2000 / 1444 x (1500 - 556) =
// 1307.48.
INSTANTIATE_TEST_SUITE_P(Zeitraeume, GleitzoneBasis,
                         ::testing::Values(Zonenfall{2003, 4, 600, 519.90, 0},  // 0.5995 x 400 + 1.4005 x 200
                                           Zonenfall{2006, 6, 600, 519.34, 0},  // F 0.5967
                                           Zonenfall{2006, 7, 600, 543.20, 0},  // F 0.716
                                           Zonenfall{2012, 5, 700, 674.91, 0},  // fixed slope 1.2509
                                           Zonenfall{2013, 5, 600, 532.64, 0},  // G 450, OG 850
                                           Zonenfall{2019, 6, 800, 786.31, 0},  // OG 850
                                           Zonenfall{2019, 7, 800, 735.57, 0},  // OG 1300, same F
                                           Zonenfall{2021, 3, 1000, 960.44, 0}, // worked value
                                           Zonenfall{2022, 9, 1000, 960.44, 0}, // still 450 / 1300 / 0.7509
                                           Zonenfall{2022, 10, 1000, 913.59, 711.11},
                                           Zonenfall{2023, 1, 1000, 891.85, 648.65}, // worked value
                                           Zonenfall{2025, 8, 1500, 1436.14, 1307.48}),
                         [](const ::testing::TestParamInfo<Zonenfall>& i) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and needs them to be unique. The cents are therefore cut off,
                             // and two rows with the same month and the same whole amount would
                             // clash.
                             return "M" + std::to_string(i.param.monat) + "_" + std::to_string(i.param.jahr) +
                                    "_" + std::to_string(int(i.param.entgelt));
                         });

TEST_F(SVTest, OldZoneFormOf2012AppliesIn2013UpTo450WithGleitzoneAlt) {
    monat(2013, 3);
    // The switch is what brings the limits 400 and 800 back in early 2013. Without it the month is
    // reckoned with 450 and 850.
    lohneingaben().GleitzoneAlt = 1;
    // a lower limit below 450 lets such a pay into the zone at all
    rules::jahresparameter().Geringfuegigkeitsgrenze = 400;
    // 440 lies above the lowered limit of 400, so it is no mini job, and below 450, where the old
    // form applies.
    lohn(440);
    SozialversicherungAN();
    EXPECT_NEAR(lohnergebnisse().GleitzoneBemessung.toDouble(), 353.78, 1e-9); // 0.7605 x 400 + 1.2395 x 40
    EXPECT_FLOAT_EQ(lohnergebnisse().GleitzoneObergrenze, 800);
}

// --- regime boundaries and the note Gleittext --------------------------------

struct Regimefall {
    // Serves both as the test's name and as the text of a failure message, so it should say which
    // side of the limit is meant.
    const char* name;
    int jahr, monat;
    double brutto; // taxable pay = SV gross
    // 0 switches the rule off. For miniJobRegel the table shows that -1 counts as on, just like 1.
    int miniJobRegel, gleitzoneRegel;
    bool zone;        // contributions on a reduced base
    bool sichtbar;    // Gleittext shown
    const char* text; // caption of Gleittext
};

void PrintTo(const Regimefall& f, std::ostream* os) {
    *os << f.name;
}

class Regime : public SVTest, public ::testing::WithParamInterface<Regimefall> {};

TEST_P(Regime, ChoiceAndNote) {
    const auto f = GetParam();
    monat(f.jahr, f.monat);
    lohneingaben().MiniJobRegel = static_cast<std::int16_t>(f.miniJobRegel);
    lohneingaben().GleitzoneRegel = static_cast<std::int16_t>(f.gleitzoneRegel);
    lohn(f.brutto);
    SozialversicherungAN();
    const auto& r = lohnergebnisse();
    // GleitzoneEntgelt is written in transition-zone months only
    EXPECT_EQ(r.GleitzoneEntgelt.raw() != 0, f.zone) << f.name;
    EXPECT_EQ(svAnzeige().GleittextSichtbar, f.sichtbar) << f.name;
    // The caption is compared even when the note is hidden. Normal pay, for instance, leaves
    // "Gleitzone!" behind an invisible note.
    EXPECT_EQ(svAnzeige().Gleittext, QString::fromUtf8(f.text)) << f.name;
}

// The rows sit on the limits themselves. In 5/2025 a pay of 556 is still a mini job and 556.01 is
// in the zone; 2000 is still reckoned by the zone formula but its note is already hidden, and
// 2000.01 has normal contributions. Switching a rule off changes the reckoning and the wording,
// yet the note stays visible. The caption also tells a pay exactly at the mini-job limit
// ("Mini-Job") from one below it ("MiniJob").
INSTANTIATE_TEST_SUITE_P(
    Grenzen, Regime,
    ::testing::Values(
        Regimefall{"at the limit: mini job", 2025, 5, 556, 1, 1, false, true, "Mini-Job"},
        Regimefall{"at the limit, rules off", 2025, 5, 556, 0, 1, false, true, "Mini-Job nicht angewandt!"},
        Regimefall{"below the limit", 2025, 5, 300, 1, 1, false, true, "MiniJob"},
        Regimefall{"below the limit, MiniJobRegel -1", 2025, 5, 300, -1, 1, false, true, "MiniJob"},
        Regimefall{"below the limit, rules off", 2025, 5, 300, 0, 1, false, true, "MiniJob nicht angewendet"},
        Regimefall{"one cent above the limit", 2025, 5, 556.01, 1, 1, true, true, "Übergangsbereich"},
        Regimefall{"zone, rules off", 2025, 5, 1000, 1, 0, false, true, "Übergangsber. nicht angewendet!"},
        Regimefall{"upper limit itself: zone formula, note hidden", 2025, 5, 2000, 1, 1, true, false,
                   "Gleitzone!"},
        Regimefall{"one cent above the upper limit", 2025, 5, 2000.01, 1, 1, false, false, "Gleitzone!"},
        Regimefall{"zone 2015", 2015, 5, 600, 1, 1, true, true, "Gleitzone"},
        Regimefall{"zone 2015, rules off", 2015, 5, 600, 1, 0, false, true, "Gleitzone nicht angewendet!"},
        Regimefall{"zone 2010", 2010, 5, 600, 1, 1, true, true, "Gleitzone"},
        Regimefall{"no zone before April 2003", 2003, 3, 600, 1, 1, false, false, "Gleitzone!"},
        Regimefall{"low pay in March 2003", 2003, 3, 200, 1, 1, false, true, "MiniJob"},
        Regimefall{"at the limit in March 2003", 2003, 3, 325, 1, 1, false, true,
                   "geringfügige Beschäftigung"},
        Regimefall{"at the limit 1998, rules off", 1998, 5, 620, 0, 1, false, true,
                   "geringf. Beschäft. nicht angew.!"},
        Regimefall{"no pay", 2025, 5, 0, 1, 1, false, false, "MiniJob"},
        Regimefall{"normal pay", 2025, 5, 3000, 1, 1, false, false, "Gleitzone!"}),
    xvktest::NachName());

// --- contributions under the normal rules ---------------------------------------

struct Normalfall {
    const char* name;
    int jahr, monat;
    // Additional health rate in percentage points. Who bears it depends on the year: the employee
    // alone in 2016, both sides by half in 2020.
    float zusatz;
    double brutto;
    // The employee's shares in euros, each rounded to the cent.
    double kv, rv, av, pv;
};

void PrintTo(const Normalfall& f, std::ostream* os) {
    *os << f.name;
}

class NormaleBeitraege : public SVTest, public ::testing::WithParamInterface<Normalfall> {};

// Runs pays outside the mini-job limit and the zone, so that the plain rates of the period are
// what is tested.
TEST_P(NormaleBeitraege, EmployeeShares) {
    const auto f = GetParam();
    monat(f.jahr, f.monat, f.zusatz);
    // monat() sets 14.6 for every year, but the 2004 row is worked with 14.0. The change has to
    // come after monat(): 3000 x 7 % = 210.00.
    if (f.jahr < 2005) rules::beitragswerte().KVSatz = 14.0f;
    lohn(f.brutto);
    SozialversicherungAN();
    const auto& r = lohnergebnisse();
    EXPECT_NEAR(r.KVBeitragAN, f.kv, 1e-9) << f.name;
    EXPECT_NEAR(r.RVBeitragAN, f.rv, 1e-9) << f.name;
    EXPECT_NEAR(r.AVBeitragAN, f.av, 1e-9) << f.name;
    EXPECT_NEAR(r.PVBeitragAN, f.pv, 1e-9) << f.name;
    // Outside the zone nothing is reduced, so the base equals the pay.
    EXPECT_NEAR(r.GleitzoneBemessung.toDouble(), f.brutto, 1e-9) << f.name;
}

// One row for each way of splitting the health rate. For 2016: 14.6 / 2 + 1.1 = 8.4 %, which is
// 252.00 on 3000; for 2020: (14.6 + 1.1) / 2 = 7.85 %, which is 235.50. The last row also fixes
// the rounding, as 5512.5 x 1.8 % = 99.225 becomes 99.23.
INSTANTIATE_TEST_SUITE_P(Zeitraeume, NormaleBeitraege,
                         ::testing::Values(
                             // before 7/2005 half of KVSatz (14.0); RV 19.5, AV 6.5, PV 1.7
                             Normalfall{"2004", 2004, 5, 0, 3000, 210.00, 292.50, 97.50, 25.50},
                             // 7/2005 to 2014: the 0.9 points on the employee alone (14.6 + 1.8)
                             Normalfall{"2012", 2012, 5, 0, 3000, 246.00, 294.00, 45.00, 29.25},
                             // 2015 to 2018: the whole additional rate on the employee
                             Normalfall{"2016", 2016, 5, 1.1f, 3000, 252.00, 280.50, 45.00, 35.25},
                             // from 2019 half of both
                             Normalfall{"2020", 2020, 5, 1.1f, 3000, 235.50, 279.00, 36.00, 45.75},
                             Normalfall{"2025", 2025, 5, 2.5f, 3000, 256.50, 279.00, 39.00, 54.00},
                             // RV and AV above their ceiling, KV exactly at its ceiling (not private)
                             Normalfall{"2025 at KV ceiling", 2025, 5, 2.5f, 5512.5, 471.32, 512.66, 71.66,
                                        99.23}),
                         xvktest::NachName());

TEST_F(SVTest, ChildlessSurchargeAndSaxonySplitRaiseTheEmployeesCareShare) {
    monat(2020, 5, 1.1f);
    // The surcharge is given as half of what is added to the rate, because the rate is halved
    // afterwards: (3.05 + 2 x 0.25) / 2 = 1.775 %. For May 2020 monat() leaves the switch off, so
    // it is turned on after that call.
    rules::beitragswerte().PVZuschlag = 0.25f;
    rules::beitragswerte().PVZuschlagAn = 1;
    lohn(3000);
    SozialversicherungAN();
    EXPECT_NEAR(lohnergebnisse().PVBeitragAN, 53.25, 1e-9); // 3.05 + 0.5 -> 1.775 %

    // PVZuschlag keeps its 0.25, so this run also shows that the switch alone decides whether the
    // surcharge counts. The Saxony split gives 2.025 % of 3000 = 60.75.
    rules::beitragswerte().PVZuschlagAn = 0;
    rules::beitragswerte().PVAufteilung = 2;
    SozialversicherungAN();
    EXPECT_NEAR(lohnergebnisse().PVBeitragAN, 60.75, 1e-9); // (3.05 + 1) / 2
}

TEST_F(SVTest, PensionPaymentsAreFreeOfRVAndAVFrom2005Only) {
    // Set before monat() and not repeated later, so both runs below work with the same 500.
    rules::steuerwerte().Versorgungsbezug = 500;
    monat(2025, 5, 2.5f);
    lohn(3000);
    SozialversicherungAN();
    // The 500 are taken off the pay first: 2500 x 9.3 % = 232.50 and 2500 x 1.3 % = 32.50.
    EXPECT_NEAR(lohnergebnisse().RVBeitragAN, 232.50, 1e-9);
    EXPECT_NEAR(lohnergebnisse().AVBeitragAN, 32.50, 1e-9);
    EXPECT_NEAR(lohnergebnisse().KVBeitragAN, 256.50, 1e-9); // KV keeps the whole SV gross

    // Neither the pay nor the 500 is set again. In 2004 the whole 3000 is liable, and 9.75 % of it
    // is 292.50.
    monat(2004, 5);
    SozialversicherungAN();
    EXPECT_NEAR(lohnergebnisse().RVBeitragAN, 292.50, 1e-9);
}

TEST_F(SVTest, ZeroRatesGiveNoContribution) {
    monat(2025, 5, 2.5f);
    // The rates are cleared after monat(), which would put the 14.6 back.
    rules::beitragswerte().KVSatz = 0;
    rules::jahresparameter().PVSatz = 0;
    rules::jahresparameter().AVSatz = 0;
    lohn(3000);
    SozialversicherungAN();
    EXPECT_EQ(lohnergebnisse().KVBeitragAN, 0);
    EXPECT_EQ(lohnergebnisse().PVBeitragAN, 0);
    EXPECT_EQ(lohnergebnisse().AVBeitragAN, 0);
    // Pension keeps its rate and so shows that the run was an ordinary month and that a zero rate
    // affects its own branch alone.
    EXPECT_NEAR(lohnergebnisse().RVBeitragAN, 279.00, 1e-9);
}

// Above the ceiling but up to the compulsory-insurance limit (2025: 6 150)
// the member stays compulsory and pays the statutory share of the ceiling.
TEST_F(SVTest, PrivateValuesReplaceKVAndPVOnlyAboveTheCompulsoryLimitOrAlways) {
    monat(2025, 5, 2.5f);
    auto& bw = rules::beitragswerte();
    // The private member's own cost is the contribution less the refund: 900 - 400 = 500 for
    // health and 200 - 90 = 110 for care.
    bw.FreiKVBeitrag = platform::CCur(900);
    bw.KVErstattung = platform::CCur(400);
    bw.FreiPVBeitrag = platform::CCur(200);
    bw.PVErstattung = platform::CCur(90);
    // The pays below are chosen around this limit. If the year rules held another value, the
    // checks would no longer test the boundary, so the test stops here.
    ASSERT_FLOAT_EQ(rules::jahresparameter().JAEGMonat, 6150);
    // At the ceiling, one cent above it and at the limit itself the share stays 5512.5 x 8.55 % =
    // 471.32, although private values are already entered.
    for (double brutto : {5512.5, 5512.51, 6150.0}) {
        lohn(brutto);
        SozialversicherungAN();
        EXPECT_NEAR(lohnergebnisse().KVBeitragAN, 471.32, 1e-9) << brutto;
    }

    // One cent above the limit is enough to switch both branches to the private values.
    lohn(6150.01);
    SozialversicherungAN();
    EXPECT_NEAR(lohnergebnisse().KVBeitragAN, 500, 1e-4);
    EXPECT_NEAR(lohnergebnisse().PVBeitragAN, 110, 1e-4);

    // With ImmerDaAn the private values also apply to a pay of 3000, far below the limit.
    lohneingaben().ImmerDaAn = 1;
    lohn(3000);
    SozialversicherungAN();
    EXPECT_NEAR(lohnergebnisse().KVBeitragAN, 500, 1e-4);
}

// --- contributions in the transition zone -------------------------------------

TEST_F(SVTest, ZoneContributionsUpToSeptember2022) {
    monat(2021, 3, 1.3f);
    rules::beitragswerte().PVZuschlag = 0.25f;
    rules::beitragswerte().PVZuschlagAn = 1; // childless
    lohn(1000);
    SozialversicherungAN();
    // A reference to the shared results, so after the second run below it shows the new figures.
    const auto& r = lohnergebnisse();
    // 2 x H(960.44) - H(1000) per branch
    // 960.44 x 15.9 / 200 = 76.35498 lies below the half cent and rounds
    // once, to 76.35: 2 x 76.35 - 79.50
    EXPECT_NEAR(r.KVBeitragAN, 73.20, 1e-9);
    // Care also carries the surcharge, reckoned apart on the reduced base: 2 x 14.65 - 15.25 =
    // 14.05, plus 960.44 x 0.25 % = 2.40.
    EXPECT_NEAR(r.PVBeitragAN, 16.45, 1e-9);
    EXPECT_NEAR(r.AVBeitragAN, 11.06, 1e-9);
    // 960.44 x 9.3 % rounds to 89.32, and 2 x 89.32 - 93.00 = 85.64. Doubling before rounding
    // could give another cent.
    EXPECT_NEAR(r.RVBeitragAN, 85.64, 1e-9);

    // topping up: the full half on the actual pay
    lohneingaben().RVAufstocken = 1;
    SozialversicherungAN();
    // Topping up drops the reduction for pension: 1000 x 9.3 % = 93.00.
    EXPECT_NEAR(r.RVBeitragAN, 93.00, 1e-9);
}

TEST_F(SVTest, ZoneContributionsFromOctober2022) {
    monat(2023, 1, 1.6f);
    auto& bw = rules::beitragswerte();
    bw.PVZuschlag = 0.35f;
    bw.PVZuschlagAn = 1; // childless: surcharge on the total base
    lohn(1000);
    SozialversicherungAN();
    const auto& r = lohnergebnisse();
    // From October 2022 the employee pays half the rate on his own base: 648.65 x 8.1 % = 52.54.
    EXPECT_NEAR(r.KVBeitragAN, 52.54, 1e-9);
    // The employer bears the rest of the total. 891.85 x 8.1 % rounds to 72.24, doubled 144.48,
    // less 52.54 leaves 91.94.
    EXPECT_NEAR(r.GleitzoneAGAnteilKV.toDouble(), 91.94, 1e-9);
    // Two bases meet here: 648.65 x 1.525 % = 9.89 on the employee's own base and 891.85 x 0.35 %
    // = 3.12 for the surcharge on the reduced one.
    EXPECT_NEAR(r.PVBeitragAN, 13.01, 1e-9);
    // The surcharge stays out of the employer's remainder: 2 x 13.60 - 9.89 = 17.31.
    EXPECT_NEAR(r.GleitzoneAGAnteilPV.toDouble(), 17.31, 1e-9);
    EXPECT_NEAR(r.AVBeitragAN, 8.43, 1e-9);
    EXPECT_NEAR(r.GleitzoneAGAnteilAV.toDouble(), 14.75, 1e-9);
    EXPECT_NEAR(r.RVBeitragAN, 60.32, 1e-9);
    EXPECT_NEAR(r.GleitzoneAGAnteilRV.toDouble(), 105.56, 1e-9);

    // topping up has no effect any more
    lohneingaben().RVAufstocken = 1;
    SozialversicherungAN();
    EXPECT_NEAR(r.RVBeitragAN, 60.32, 1e-9);

    // Saxony split switched on: the employee's own care rate is one point higher
    lohneingaben().RVAufstocken = 0;
    rules::jahreseingaben().Rechtskreis = 1;
    rules::jahreseingaben().Landnummer = 3;
    bw.PVAufteilung = 2;
    SozialversicherungAN();
    // The split raises the half rate to 2.025 %: 648.65 x 2.025 % = 13.14, plus the unchanged
    // surcharge of 3.12.
    EXPECT_NEAR(r.PVBeitragAN, 16.26, 1e-9);
}

TEST_F(SVTest, ZoneDiscountFromJuly2023IsTakenOnTheEmployeesBase) {
    monat(2023, 7, 1.6f);
    auto& bw = rules::beitragswerte();
    // A negative value is a discount. monat() has already set PVZuschlagAn for July 2023, so it
    // takes effect without further switching.
    bw.PVZuschlag = -0.25f; // two children
    lohn(1000);
    SozialversicherungAN();
    // H(648.65, 3.4) - 2 x H(648.65, 0.25)
    EXPECT_NEAR(lohnergebnisse().PVBeitragAN, 9.41, 1e-9);
    // The discount does not touch the employer. His share is 2 x 15.16 - 11.03 = 19.29; the 28.70
    // is the total of 30.32 with the discount of 1.62 already taken off.
    EXPECT_NEAR(lohnergebnisse().GleitzoneAGAnteilPV.toDouble(), 28.70 - 9.41, 1e-9);
}

// Employee and employer shares of pension and care in the zone from October
// 2022, worked by hand from the law: the employee pays half the rate on his
// own base, rounded once (pension 9.3 %); a childless surcharge is his alone,
// at its full rate on the reduced total base; a discount for children lowers
// his care rate on his own base, rounded once; the Saxony split (0.5 points
// more for the employee) follows the switch, not the Land. The employer pays
// the total (half rate on the reduced base, rounded, doubled) less the
// employee's share without surcharge or discount.
struct Zonenanteil {
    const char* name;
    int jahr, monat;
    double entgelt;
    float zuschlag; // PVZuschlag: surcharge (+) or discount (-) in points
    int zuschlagAn; // PVZuschlagAn
    int aufteilung; // PVAufteilung: 2 = Saxony split
    int rechtskreis, land, knappschaft;
    // The two bases the shares are built on: the reduced total base and the employee's smaller own
    // base.
    double bemessung, anBasis;
    // Expected shares in euros: AN is the employee, AG the employer.
    double rvAN, rvAG, pvAN, pvAG;
};

void PrintTo(const Zonenanteil& f, std::ostream* os) {
    *os << f.name;
}

// Covers the cases where surcharge, discount, Saxony split and Knappschaft meet in one month.
class ZonenanteileAb2022 : public SVTest, public ::testing::WithParamInterface<Zonenanteil> {};

TEST_P(ZonenanteileAb2022, PensionAndCareRoundedOnce) {
    const auto f = GetParam();
    auto& je = rules::jahreseingaben();
    // The three fields take the same side, so no case mixes east and west between the branches.
    je.Rechtskreis = je.RechtskreisKV = je.RechtskreisRV = static_cast<std::int16_t>(f.rechtskreis);
    je.Landnummer = static_cast<std::int16_t>(f.land);
    je.Knappschaft = static_cast<std::int16_t>(f.knappschaft);
    // The additional health rate is the same for all cases. It has no bearing on the expected
    // values, as health is not checked here.
    monat(f.jahr, f.monat, 1.7f);
    auto& bw = rules::beitragswerte();
    bw.PVZuschlag = f.zuschlag;
    // Must follow monat(), which sets this switch by the month. The rows of 2022 and early 2023
    // need their own value, for example 1 for a childless employee in 10/2022.
    bw.PVZuschlagAn = static_cast<std::int16_t>(f.zuschlagAn);
    bw.PVAufteilung = static_cast<std::int16_t>(f.aufteilung);
    lohn(f.entgelt);
    SozialversicherungAN();
    const auto& r = lohnergebnisse();
    // The shares are worked from these two bases. If one is wrong the case ends here, and no cent
    // differences that merely follow from it are reported.
    ASSERT_NEAR(r.GleitzoneBemessung.toDouble(), f.bemessung, 1e-9);
    ASSERT_NEAR(r.GleitzoneANBasis.toDouble(), f.anBasis, 1e-9);
    EXPECT_NEAR(r.RVBeitragAN, f.rvAN, 1e-9);
    EXPECT_NEAR(r.GleitzoneAGAnteilRV.toDouble(), f.rvAG, 1e-9);
    EXPECT_NEAR(r.PVBeitragAN, f.pvAN, 1e-9);
    // The case "5_2024 1234,57 drei Kinder" has the same 22.76 as the one without children, which
    // shows that a discount leaves the employer's share alone.
    EXPECT_NEAR(r.GleitzoneAGAnteilPV.toDouble(), f.pvAG, 1e-9);
}

// west NRW = 0/7, east Sachsen = 1/3, Thüringen = 1/5
INSTANTIATE_TEST_SUITE_P(
    Faelle, ZonenanteileAb2022,
    ::testing::Values(
        // 10/2022: 520 / 1600, F 0.7009; 790.37 x 1.4815 -> 400.55 x 9.3 % = 37.2512
        Zonenanteil{"10_2022 790,37", 2022, 10, 790.37, 0, 0, 1, 0, 7, 0, 673.77, 400.55, 37.25, 88.07, 6.11,
                    14.43},
        Zonenanteil{"10_2022 1373,20", 2022, 10, 1373.20, 0, 0, 1, 0, 7, 0, 1340.54, 1264.00, 117.55, 131.79,
                    19.28, 21.60},
        Zonenanteil{"10_2022 944,46", 2022, 10, 944.46, 0, 0, 1, 0, 7, 0, 850.05, 628.83, 58.48, 99.62, 9.59,
                    16.33},
        // childless 0.35: 19.28 + 1340.54 x 0.35 % (4.6919)
        Zonenanteil{"10_2022 1373,20 kinderlos", 2022, 10, 1373.20, 0.35f, 1, 1, 0, 7, 0, 1340.54, 1264.00,
                    117.55, 131.79, 23.97, 21.60},
        // 2023: 520 / 2000, F 0.6922
        Zonenanteil{"3_2023 890,37", 2023, 3, 890.37, 0, 0, 1, 0, 7, 0, 770.37, 500.50, 46.55, 96.73, 7.63,
                    15.87},
        Zonenanteil{"3_2023 1133,11", 2023, 3, 1133.11, 0, 0, 1, 0, 7, 0, 1039.36, 828.53, 77.05, 116.27,
                    12.64, 19.06},
        Zonenanteil{"3_2023 1703,26 kinderlos", 2023, 3, 1703.26, 0.35f, 1, 1, 0, 7, 0, 1671.17, 1599.00,
                    148.71, 162.13, 30.23, 26.60},
        // from 7/2023: 3.4 %, surcharge 0.6, discount 0.25 from the second child
        Zonenanteil{"8_2023 874,01 kinderlos", 2023, 8, 874.01, 0.6f, 1, 1, 0, 7, 0, 752.24, 478.39, 44.49,
                    95.43, 12.64, 17.45},
        Zonenanteil{"8_2023 1275,06 drei Kinder", 2023, 8, 1275.06, -0.5f, 1, 1, 0, 7, 0, 1196.66, 1020.35,
                    94.89, 127.69, 12.24, 23.33},
        Zonenanteil{"8_2023 1909,44 zwei Kinder", 2023, 8, 1909.44, -0.25f, 1, 1, 0, 7, 0, 1899.65, 1877.62,
                    174.62, 178.72, 27.23, 32.66},
        // 2024: 538 / 2000, F 0.6846; 16.20 + 1145.73 x 0.6 % (6.8744) and 952.90 x 1.2 % (11.4348)
        Zonenanteil{"5_2024 1234,57 kinderlos", 2024, 5, 1234.57, 0.6f, 1, 1, 0, 7, 0, 1145.73, 952.90, 88.62,
                    124.48, 23.07, 22.76},
        Zonenanteil{"5_2024 1234,57 drei Kinder", 2024, 5, 1234.57, -0.5f, 1, 1, 0, 7, 0, 1145.73, 952.90,
                    88.62, 124.48, 11.43, 22.76},
        Zonenanteil{"5_2024 633,94 zwei Kinder", 2024, 5, 633.94, -0.25f, 1, 1, 0, 7, 0, 475.39, 131.24,
                    12.21, 76.21, 1.90, 13.93},
        Zonenanteil{"5_2024 724,98", 2024, 5, 724.98, 0, 1, 1, 0, 7, 0, 577.00, 255.79, 23.79, 83.53, 4.35,
                    15.27},
        Zonenanteil{"5_2024 541,96", 2024, 5, 541.96, 0, 1, 1, 0, 7, 0, 372.73, 5.42, 0.50, 68.82, 0.09,
                    12.59},
        Zonenanteil{"5_2024 1594,96 fuenf Kinder", 2024, 5, 1594.96, -1.0f, 1, 1, 0, 7, 0, 1547.95, 1445.91,
                    134.47, 153.45, 10.12, 28.06},
        // 2025: 556 / 2000, F 0.6683, 3.6 %; 614.96 x 9.3 % = 57.1913
        Zonenanteil{"5_2025 1000", 2025, 5, 1000, 0, 1, 1, 0, 7, 0, 872.28, 614.96, 57.19, 105.05, 11.07,
                    20.33},
        // Knappschaft: 2 x round(872.28 x 12.35 %) - 57.19
        Zonenanteil{"5_2025 1000 Knappschaft", 2025, 5, 1000, 0, 1, 1, 0, 7, 1, 872.28, 614.96, 57.19, 158.27,
                    11.07, 20.33},
        Zonenanteil{"5_2025 1000 Ost", 2025, 5, 1000, 0, 1, 1, 1, 1, 0, 872.28, 614.96, 57.19, 105.05, 11.07,
                    20.33},
        Zonenanteil{"5_2025 890,68 kinderlos", 2025, 5, 890.68, 0.6f, 1, 1, 0, 7, 0, 749.00, 463.55, 43.11,
                    96.21, 12.83, 18.62},
        Zonenanteil{"5_2025 590,27 drei Kinder", 2025, 5, 590.27, -0.5f, 1, 1, 0, 7, 0, 410.22, 47.47, 4.41,
                    71.89, 0.62, 13.91},
        Zonenanteil{"5_2025 890,68 zwei Kinder", 2025, 5, 890.68, -0.25f, 1, 1, 0, 7, 0, 749.00, 463.55,
                    43.11, 96.21, 7.19, 18.62},
        Zonenanteil{"5_2025 1614,66", 2025, 5, 1614.66, 0, 1, 1, 0, 7, 0, 1565.45, 1466.29, 136.36, 154.82,
                    26.39, 29.97},
        // 2026: 603 / 2000, F 0.6619
        Zonenanteil{"3_2026 952,62", 2026, 3, 952.62, 0, 1, 1, 0, 7, 0, 799.77, 500.53, 46.55, 102.21, 9.01,
                    19.79},
        Zonenanteil{"3_2026 1003,13 kinderlos", 2026, 3, 1003.13, 0.6f, 1, 1, 0, 7, 0, 857.65, 572.84, 53.27,
                    106.25, 15.46, 20.57},
        Zonenanteil{"3_2026 842,99 vier Kinder", 2026, 3, 842.99, -0.75f, 1, 1, 0, 7, 0, 674.14, 343.58,
                    31.95, 93.45, 3.61, 18.08},
        Zonenanteil{"3_2026 1459,72 zwei Kinder", 2026, 3, 1459.72, -0.25f, 1, 1, 0, 7, 0, 1380.87, 1226.51,
                    114.07, 142.77, 19.01, 27.64},
        // 2 x round(1380.87 x 12.35 %) - 114.07
        Zonenanteil{"3_2026 1459,72 Ost Knappschaft", 2026, 3, 1459.72, 0, 1, 1, 1, 4, 1, 1380.87, 1226.51,
                    114.07, 227.01, 22.08, 27.64},
        // the split by the switch: Thüringen with it on, Sachsen with it off
        Zonenanteil{"5_2024 1234,57 Thueringen geteilt", 2024, 5, 1234.57, 0, 1, 2, 1, 5, 0, 1145.73, 952.90,
                    88.62, 124.48, 20.96, 18.00},
        Zonenanteil{"5_2024 1234,57 Sachsen ungeteilt", 2024, 5, 1234.57, 0, 1, 1, 1, 3, 0, 1145.73, 952.90,
                    88.62, 124.48, 16.20, 22.76},
        Zonenanteil{"5_2024 1234,57 Sachsen kinderlos", 2024, 5, 1234.57, 0.6f, 1, 2, 1, 3, 0, 1145.73,
                    952.90, 88.62, 124.48, 27.83, 18.00},
        Zonenanteil{"5_2024 1234,57 Sachsen drei Kinder", 2024, 5, 1234.57, -0.5f, 1, 2, 1, 3, 0, 1145.73,
                    952.90, 88.62, 124.48, 16.20, 18.00},
        Zonenanteil{"10_2022 1373,20 Sachsen kinderlos", 2022, 10, 1373.20, 0.35f, 1, 2, 1, 3, 0, 1340.54,
                    1264.00, 117.55, 131.79, 30.29, 15.28},
        Zonenanteil{"5_2025 890,68 Sachsen zwei Kinder", 2025, 5, 890.68, -0.25f, 1, 2, 1, 3, 0, 749.00,
                    463.55, 43.11, 96.21, 9.50, 16.30}),
    xvktest::NachName());

TEST_F(SVTest, PensionerInTheZonePaysNoRVAndAV) {
    monat(2023, 1, 1.6f);
    // The switch removes the employee's share in both branches. It is an input of its own and does
    // not depend on the month.
    lohneingaben().AltersrentenBezieher = 1;
    lohn(1000);
    SozialversicherungAN();
    const auto& r = lohnergebnisse();
    EXPECT_EQ(r.RVBeitragAN, 0);
    EXPECT_EQ(r.AVBeitragAN, 0);
    // half the table rates on the reduced base
    EXPECT_NEAR(r.GleitzoneAGAnteilRV.toDouble(), 82.94, 1e-9);
    // The employer does not take over the employee's part. He pays one half, 891.85 x 1.3 % =
    // 11.59, and not the doubled total that is shared out for other employees.
    EXPECT_NEAR(r.GleitzoneAGAnteilAV.toDouble(), 11.59, 1e-9);
}

TEST_F(SVTest, SaarlandChamberLevyFollowsTheActualPayOfAZoneMonth) {
    monat(2025, 5, 2.5f);
    rules::jahreseingaben().Landnummer = 9;
    lohneingaben().KammerProzent = 0.15f;
    // A marker value: if the function did not write the levy, 99 would remain and the check below
    // would fail.
    lohnergebnisse().KammerbeitragMonat = 99;
    lohn(1500);
    SozialversicherungAN();
    // 1500 x 0.15 % = 2.25. On the reduced base of 1436.14 it would be 2.15, so the check tells
    // the two bases apart.
    EXPECT_NEAR(lohnergebnisse().KammerbeitragMonat, 2.25, 1e-6);

    // other Laender keep the value of the tax side
    rules::jahreseingaben().Landnummer = 7;
    // The first run has overwritten the marker, so it is set again. This time it has to survive
    // the call.
    lohnergebnisse().KammerbeitragMonat = 99;
    SozialversicherungAN();
    EXPECT_FLOAT_EQ(lohnergebnisse().KammerbeitragMonat, 99);
}

// --- mini jobs ------------------------------------------------------------------

struct Minijobfall {
    const char* name;
    int jahr, monat;
    // Goes into MiniJobSVArt. Kinds 0, 1 and 5 have a top-up amount in the table, kind 2 pays
    // ordinary contributions, and kinds 3 and 4 give zero even with the top-up switched on.
    int art;
    // 1 stands for an employee who tops up the pension contribution.
    int aufstocken;
    double brutto;
    // The employee's amounts in the order health, pension, unemployment, care.
    double kv, rv, av, pv;
};

void PrintTo(const Minijobfall& f, std::ostream* os) {
    *os << f.name;
}

class Minijob : public SVTest, public ::testing::WithParamInterface<Minijobfall> {};

// Shows what the employee pays in a mini job. Without a top-up that is nothing for kind 0, whereas
// kind 2 is charged health, pension and care.
TEST_P(Minijob, KindsAndTopUp) {
    const auto f = GetParam();
    monat(f.jahr, f.monat, 2.5f);
    lohneingaben().MiniJobSVArt = static_cast<std::int16_t>(f.art);
    lohneingaben().RVAufstocken = static_cast<std::int16_t>(f.aufstocken);
    lohn(f.brutto);
    SozialversicherungAN();
    const auto& r = lohnergebnisse();
    EXPECT_NEAR(r.KVBeitragAN, f.kv, 1e-5) << f.name;
    // The looser tolerance is needed because some expected values are not whole cents, such as
    // 18.9 x 1.75 - 26.25 = 6.825.
    EXPECT_NEAR(r.RVBeitragAN, f.rv, 1e-5) << f.name;
    EXPECT_NEAR(r.AVBeitragAN, f.av, 1e-5) << f.name;
    EXPECT_NEAR(r.PVBeitragAN, f.pv, 1e-5) << f.name;
}

// A top-up is the full pension contribution less the employer's flat part. In 2025 with 500 that
// is 500 x (18.6 - 15) % = 18.00 for kind 0 and 500 x (18.6 - 5) % = 68.00 for kind 5. Below the
// minimum base the full contribution is reckoned on 175 but the flat part on the actual pay: 100
// with kind 5 gives 32.55 - 5.00 = 27.55. One cent above that base the amount is rounded, so
// 175.01 x 3.9 % becomes 6.83.
INSTANTIATE_TEST_SUITE_P(
    Arten, Minijob,
    ::testing::Values(
        Minijobfall{"kind 0 without top-up", 2025, 5, 0, 0, 500, 0, 0, 0, 0},
        // 2013: R x 1.75 - Fixed(175 x 0.15) at the minimum base, Fixed(W x (R - 15) / 100) above
        Minijobfall{"2013 top-up at the minimum base", 2013, 5, 0, 1, 175, 0, 18.9 * 1.75 - 26.25, 0, 0},
        Minijobfall{"2013 top-up one cent above", 2013, 5, 1, 1, 175.01, 0, 6.83, 0, 0},
        Minijobfall{"2025 top-up kind 0", 2025, 5, 0, 1, 500, 0, 18.00, 0, 0},
        Minijobfall{"2025 top-up kind 5", 2025, 5, 5, 1, 500, 0, 68.00, 0, 0},
        Minijobfall{"2025 kind 5 at the minimum base", 2025, 5, 5, 1, 100, 0, 18.6 * 1.75 - 5.00, 0, 0},
        Minijobfall{"2010 top-up 15 %", 2010, 5, 0, 1, 300, 0, 14.70, 0, 0},
        Minijobfall{"2010 below the minimum base", 2010, 5, 1, 1, 100, 0, 19.9 * 1.55 - 15.00, 0, 0},
        Minijobfall{"2005 top-up 12 %", 2005, 5, 0, 1, 300, 0, 22.50, 0, 0},
        // DM years: up to 3 x R nothing, up to 300 the difference to 3 x R, above (R - 12) %
        Minijobfall{"2000 up to 3 R", 2000, 5, 0, 1, 50, 0, 0, 0, 0},
        Minijobfall{"2000 up to 300", 2000, 5, 0, 1, 100, 0, 19.3 * 3 - 12.00, 0, 0},
        Minijobfall{"2000 above 300", 2000, 5, 0, 1, 400, 0, 29.20, 0, 0},
        // ordinary contributions: KV, PV and RV, no AV
        Minijobfall{"kind 2", 2025, 5, 2, 0, 500, 42.75, 46.50, 0, 9.00},
        Minijobfall{"kind 3", 2025, 5, 3, 1, 500, 0, 0, 0, 0},
        Minijobfall{"kind 4", 2025, 5, 4, 1, 500, 0, 0, 0, 0}),
    xvktest::NachName());

TEST_F(SVTest, MiniJobRulesOffGiveNormalContributions) {
    monat(2025, 5, 2.5f);
    // 500 would be a mini job in 2025. With the rule off it pays from the first euro: 500 x 1.3 %
    // = 6.50 and 500 x 9.3 % = 46.50.
    lohneingaben().MiniJobRegel = 0;
    lohn(500);
    SozialversicherungAN();
    EXPECT_NEAR(lohnergebnisse().AVBeitragAN, 6.50, 1e-9);
    EXPECT_NEAR(lohnergebnisse().RVBeitragAN, 46.50, 1e-9);
}

// --- the tax-free but contribution-liable BAV part and the SV gross -------------

struct BAVFall {
    const char* name;
    int jahr;
    // The route and the switches that decide how the amounts below are treated; they are copied
    // unchanged into the inputs.
    int weg, dv363, dvZahlart, dvBegrenzt, nurSteuerfrei, pkpfNurSteuerfrei;
    // Monthly amounts. nettoBAV is negative where it stands for a deduction from the net pay.
    float steuerfreiBAV, steuerfreiDV, nettoBAV, zuschuss, direktVers;
    // Can be negative, as in the row where the SV gross ends 100 below the taxable pay.
    double zuschlag; // SV gross - taxable pay
};

void PrintTo(const BAVFall& f, std::ostream* os) {
    *os << f.name;
}

class BAVTeil : public SVTest, public ::testing::WithParamInterface<BAVFall> {};

// Fills the inputs after monat() and compares the SV gross with the fixed pay of 3000. The month
// is May throughout, so the year alone chooses the rules.
TEST_P(BAVTeil, SVGross) {
    const auto f = GetParam();
    monat(f.jahr, 5, 2.5f);
    auto& e = lohneingaben();
    e.BAVWeg = static_cast<std::int16_t>(f.weg);
    rules::jahreseingaben().DV363 = static_cast<std::int16_t>(f.dv363);
    e.DVZahlart = static_cast<std::int16_t>(f.dvZahlart);
    e.DVBegrenzt = static_cast<std::int16_t>(f.dvBegrenzt);
    e.BAVNurSteuerfrei = static_cast<std::int16_t>(f.nurSteuerfrei);
    e.PKPFNurSteuerfrei = static_cast<std::int16_t>(f.pkpfNurSteuerfrei);
    e.SteuerfreiBAV = platform::CCur(f.steuerfreiBAV);
    e.SteuerfreiDV = platform::CCur(f.steuerfreiDV);
    // Slot 1 of the net additions and deductions holds the BAV amount.
    e.NettoBeAbzuege[1] = platform::CCur(f.nettoBAV);
    e.AGZuschussBAV = platform::CCur(f.zuschuss);
    e.DirektVersBetrag = platform::CCur(f.direktVers);
    // Flat-tax limit for the direct insurance. With 180 paid and DVBegrenzt on, 180 - 146 = 34 are
    // added to the SV gross.
    e.Pauschal40bGrenze = 146;
    lohn(3000);
    SozialversicherungAN();
    // Example from the table: 400 by route 1 with a subsidy of 50 leaves 400 - (322 + 50) = 28
    // liable.
    EXPECT_NEAR(sv() - 3000, f.zuschlag, 1e-4) << f.name;
}

// 4 % of the west pension ceiling: 322 in 2025, 204 in 2003
INSTANTIATE_TEST_SUITE_P(
    Wege, BAVTeil,
    ::testing::Values(
        BAVFall{"U-Kasse within 4 %", 2025, 1, 0, 0, 0, 0, 0, 200, 0, -200, 0, 0, 0},
        BAVFall{"U-Kasse above 4 %: limit plus subsidy", 2025, 1, 0, 0, 0, 0, 0, 400, 0, -400, 50, 0, 28},
        BAVFall{"U-Kasse with DV 3.63 paid monthly", 2025, 1, 1, 1, 1, 0, 0, 500, 400, -100, 0, 400, 478},
        BAVFall{"Pensionskasse from 2005", 2025, 3, 1, 0, 0, 0, 0, 500, 0, -500, 0, 0, 178},
        BAVFall{"Pensionskasse, only tax-free, DV part", 2025, 3, 1, 0, 0, 0, 1, 100, 400, 0, 0, 0, 178},
        BAVFall{"Pensionskasse 2003", 2003, 3, 0, 0, 0, 0, 1, 300, 0, -250, 0, 0, 96},
        BAVFall{"Pensionsfonds 2003: T is not added", 2003, 4, 0, 0, 0, 0, 0, 300, 0, -250, 0, 0, 0},
        BAVFall{"LAZ: nothing", 2025, 2, 0, 0, 0, 0, 0, 300, 0, -300, 0, 0, 0},
        BAVFall{"no route, DV 3.63 larger than the tax-free part", 2025, 0, 1, 1, 0, 0, 0, 0, 100, 0, 0, 200,
                -100},
        BAVFall{"no route, DV 3.63 only tax-free", 2025, 0, 1, 1, 0, 1, 0, 0, 100, 0, 0, 200, 100},
        BAVFall{"direct insurance above the flat-tax limit", 2025, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 180, 34},
        BAVFall{"direct insurance not limited", 2025, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 180, 0},
        BAVFall{"before 2002 no part", 2001, 3, 0, 0, 0, 0, 0, 300, 0, -300, 0, 0, 0}),
    xvktest::NachName());

// The 4 % limit of a direct insurance beside the U-Kasse is measured on the
// general west pension ceiling also for a Knappschaft member (§ 1 Abs. 1 Nr. 9
// SvEV): 4 % of 7 550 = 302 in 2024, not 4 % of the Knappschaft's 9 300.
TEST_F(SVTest, KnappschaftMembersLimitIsTheGeneralWestCeiling) {
    // Both passes must give the same result. Measured on 9 300 the limit would be 372 and the
    // liable part 128, so the second pass would reveal the wrong ceiling.
    for (int knappschaft : {0, 1}) {
        // Puts the state back before each pass, so that the second one does not start with the
        // first one's inputs. It must come before the Knappschaft switch is set.
        platform::programmzustandZuruecksetzen();
        rules::jahreseingaben().Knappschaft = static_cast<std::int16_t>(knappschaft);
        monat(2024, 5, 1.7f);
        auto& e = lohneingaben();
        e.BAVWeg = 1;
        rules::jahreseingaben().DV363 = 1;
        e.DVZahlart = 1;
        e.DVBegrenzt = 1;
        e.SteuerfreiDV = platform::CCur(500);
        e.DirektVersBetrag = platform::CCur(500);
        lohn(3000);
        SozialversicherungAN();
        // SV-free 302 of the 500 tax-free: 198 stay liable
        EXPECT_NEAR(sv() - 3000, 198, 1e-4) << "Knappschaft " << knappschaft;
    }
}

TEST_F(SVTest, RoutesThreeAndFourClearTheTaxFreeSwitchesBefore2005) {
    monat(2003, 5);
    lohneingaben().BAVWeg = 3;
    // Both switches are set beforehand, so a zero after the call can come only from the function.
    lohneingaben().PKPFNurSteuerfrei = 1;
    lohneingaben().BAVNurSteuerfrei = 1;
    lohn(3000);
    SozialversicherungAN();
    // Here the function changes its inputs and not just its results. Code that reads these
    // switches after the call sees them cleared.
    EXPECT_EQ(lohneingaben().PKPFNurSteuerfrei, 0);
    EXPECT_EQ(lohneingaben().BAVNurSteuerfrei, 0);
}

TEST_F(SVTest, DifferingSVGrossReplacesEverything) {
    monat(2025, 5, 2.5f);
    auto& e = lohneingaben();
    // With this switch the entered 2500 is taken as the SV gross, and the taxable 3000 no longer
    // counts.
    e.SVBruttoAbweichendAn = 1;
    e.SVBruttoAbweichend = platform::CCur(2500);
    // These amounts are there to be ignored. Route 1 with 400 would otherwise exceed the 4 % limit
    // of 322 and raise the SV gross.
    e.BAVWeg = 1;
    e.SteuerfreiBAV = platform::CCur(400);
    e.NettoBeAbzuege[1] = platform::CCur(-400);
    e.DVBegrenzt = 1;
    e.DirektVersBetrag = platform::CCur(300);
    lohn(3000);
    SozialversicherungAN();
    EXPECT_DOUBLE_EQ(sv(), 2500);
    // The contributions follow the replaced gross too: 2500 x 9.3 % = 232.50.
    EXPECT_NEAR(lohnergebnisse().RVBeitragAN, 232.50, 1e-9);
}

// --- ceiling marks -------------------------------------------------------------

TEST_F(SVTest, CeilingMarksStrictlyAboveTheCeilings) {
    monat(2025, 5, 2.5f);
    // Exactly at the health and care ceiling nothing is marked yet; one cent more sets both marks.
    lohn(5512.5);
    SozialversicherungAN();
    EXPECT_FALSE(svAnzeige().Bezeichnung7Grenze);
    EXPECT_FALSE(svAnzeige().Bezeichnung21Grenze);
    lohn(5512.51);
    SozialversicherungAN();
    EXPECT_TRUE(svAnzeige().Bezeichnung7Grenze);
    EXPECT_TRUE(svAnzeige().Bezeichnung21Grenze);
    EXPECT_FALSE(svAnzeige().Bezeichnung8Grenze);
    EXPECT_FALSE(svAnzeige().Bezeichnung7Unterstrichen); // limit 6150
    // One cent above 8050 marks the labels of pension and unemployment. The pay is now also above
    // 6150, so the health and care labels are underlined.
    lohn(8050.01);
    SozialversicherungAN();
    EXPECT_TRUE(svAnzeige().Bezeichnung8Grenze);
    EXPECT_TRUE(svAnzeige().Bezeichnung11Grenze);
    EXPECT_TRUE(svAnzeige().Bezeichnung7Unterstrichen);
    EXPECT_TRUE(svAnzeige().Bezeichnung21Unterstrichen);
}

TEST_F(SVTest, NoUnderlineBefore2003AndNoCareMarkBefore1995) {
    monat(2002, 5);
    lohn(9000);
    SozialversicherungAN();
    EXPECT_TRUE(svAnzeige().Bezeichnung7Grenze);
    // The compulsory-insurance limit gets its own underline from 2003 on. In 2002 a pay above the
    // ceiling is marked by colour alone.
    EXPECT_FALSE(svAnzeige().Bezeichnung7Unterstrichen);
    // The display values are shared with the run before, so the run for 1994 must itself leave the
    // care label unmarked.
    monat(1994, 5);
    lohn(9000);
    SozialversicherungAN();
    EXPECT_TRUE(svAnzeige().Bezeichnung7Grenze);
    EXPECT_FALSE(svAnzeige().Bezeichnung21Grenze);
}

// --- LAZ account -----------------------------------------------------------------

TEST_F(SVTest, LAZCostIsTheEmployersShareOnTheDeposit) {
    monat(2025, 5, 2.5f);
    auto& e = lohneingaben();
    e.BAVWeg = 2;
    // With route 2 the deposit into the account is the deduction in slot 1, hence the minus sign
    // for a deposit of 200.
    e.NettoBeAbzuege[1] = platform::CCur(-200);
    e.U1Satz = 1.1;
    e.U2Satz = 0.24;
    lohn(3000);
    SozialversicherungAN();
    // 1 % of 200 for each point of KV 14.6 + 2.5 additional, PV 3.6, RV 18.6,
    // AV 2.6, U1 2.2, U2 0.48 over two
    EXPECT_NEAR(lohnergebnisse().LAZKosten, 14.60 + 2.50 + 3.60 + 18.60 + 2.60 + 2.20 + 0.48, 1e-9);

    // The deduction of 200 stays in place and only the route changes. The cost must go back to
    // zero and not keep the previous amount.
    e.BAVWeg = 1;
    SozialversicherungAN();
    EXPECT_EQ(lohnergebnisse().LAZKosten, 0);
}

// The employer's shares on a deposit of 200 € at 3000 € a month, at the
// employer's own rates: from 2019 half the additional health rate (before, the
// employee bore it alone), for a Knappschaft member the whole extra rate of
// 6.1 points besides half the general 18.6.
TEST_F(SVTest, LAZCostHoldsTheEmployersHalfOfTheAdditionalRate) {
    // The levies U1 and U2 are left unset here, so 5/2025 comes to 41.90, which is the sum of the
    // test above without its 2.20 and 0.48.
    const struct {
        const char* name;
        int jahr, monat;
        float zusatz;
        bool knappschaft;
        double kosten;
    } faelle[] = {
        // 200 x (7.3 + 1.25 + 1.8 + 9.3 + 1.3) %
        {"5/2025", 2025, 5, 2.5f, false, 41.90},
        // 200 x (7.3 + 0.65 + 1.525 + 9.3 + 1.2) %
        {"3/2021", 2021, 3, 1.3f, false, 39.95},
        // 200 x (7.3 + 1.275 + 9.3 + 1.5) %: the additional rate is the employee's
        {"5/2018", 2018, 5, 1.0f, false, 38.75},
        // 200 x (7.3 + 1.25 + 1.8 + 9.3 + 6.1 + 1.3) %
        {"5/2025 Knappschaft", 2025, 5, 2.5f, true, 54.10},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Written in every pass, because the state is not reset between the cases and the switch
        // would otherwise carry over to a later row.
        rules::jahreseingaben().Knappschaft = f.knappschaft ? 1 : 0;
        monat(f.jahr, f.monat, f.zusatz);
        auto& e = lohneingaben();
        e.BAVWeg = 2;
        e.NettoBeAbzuege[1] = platform::CCur(-200);
        lohn(3000);
        SozialversicherungAN();
        // In 5/2018 the additional 1.0 is missing from the sum: 200 x 19.375 % = 38.75. With half
        // of it the cost would be 39.75.
        EXPECT_NEAR(lohnergebnisse().LAZKosten, f.kosten, 1e-9);
    }
}

TEST_F(SVTest, LAZCostOfAMiniJobMonthDoesNotKeepAnEarlierValue) {
    monat(2025, 5, 2.5f);
    lohneingaben().BAVWeg = 2;
    lohneingaben().NettoBeAbzuege[1] = platform::CCur(-100);
    lohn(3000);
    SozialversicherungAN();
    // Makes sure there is an earlier value to lose. If it were zero already, the last check would
    // prove nothing.
    ASSERT_GT(lohnergebnisse().LAZKosten, 0);
    // 500 turns the month into a mini job while route and deposit stay as they are, so the cost
    // must be cleared on this path as well.
    lohn(500);
    SozialversicherungAN();
    EXPECT_EQ(lohnergebnisse().LAZKosten, 0);
}

TEST_F(SVTest, UpperLimitOfTheZoneByPeriod) {
    const struct {
        // Goes into GleitzoneAlt. It lowers 1/2013 from 850 to 800 but leaves 7/2019 at 1300.
        int jahr, monat, alt;
        float grenze;
    } faelle[] = {{2012, 12, 0, 800}, {2013, 1, 0, 850},  {2013, 1, 1, 800},   {2019, 6, 0, 850},
                  {2019, 7, 1, 1300}, {2022, 9, 0, 1300}, {2022, 10, 0, 1600}, {2023, 1, 0, 2000}};
    for (const auto& f : faelle) {
        // Year and month are written directly, without monat(), since the limit needs no loaded
        // year rules. The year counts from 1900, so 2013 is stored as 113.
        rules::grundwerte().Rechenjahr = static_cast<std::int16_t>(f.jahr - 1900);
        rules::grundwerte().Rechenmonat = static_cast<std::int16_t>(f.monat);
        // Set in each pass, also to 0, so that the switch of one row does not act on the next.
        lohneingaben().GleitzoneAlt = static_cast<std::int16_t>(f.alt);
        EXPECT_FLOAT_EQ(engine::GleitzoneObergrenzeDesMonats(), f.grenze) << f.jahr << "/" << f.monat;
    }
}

} // namespace
