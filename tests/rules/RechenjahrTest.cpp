/*
 * Checks how the rules choose the values of a tax year. A test sets the month and the inputs,
 * calls Rechenjahrsetzen, WerteCashOrdnen or KommendesJahrLesen, and reads the result from shared
 * state such as jahresparameter() and jahrestabellen(). Because that state outlives a call, order
 * matters: SVWerteLaden fills the tables for the month set before it, and a year set afterwards
 * reads what that load left. Years are counted from 1900, so 126 is 2026. The last part writes its
 * own settings file and checks how it replaces the 2007 row of the tables.
 */
#include "rules/Rechenjahr.h"

#include "RegelZustand.h"
#include "platform/Errors.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrestabellen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

using namespace rules;

namespace {

// The two blanks before the sign belong to the label text, so an exact comparison fails if the
// spacing changes.
const QString Euro = QStringLiteral("  \u20AC");

class RechenjahrTest : public xvktest::RegelTest {
protected:
    // The base class goes first, then the tables are loaded, because several tests call
    // Rechenjahrsetzen or WerteCashOrdnen directly without going through setzen.
    void SetUp() override {
        RegelTest::SetUp();
        SVWerteLaden();
    }
    // Loads the tables for the month first, as every caller in the program does.
    static const Jahresparameter& setzen(int y, int m) {
        // The month must be set before the load, since rates that change within a year are put
        // into the tables for that month. The reference returned is to the shared parameters, so a
        // caller that keeps it also sees the results of later calls.
        monat(m);
        SVWerteLaden();
        Rechenjahrsetzen(static_cast<std::int16_t>(y));
        return jahresparameter();
    }
    // Gives the number of the error raised, or 0 when the year was accepted. An exception of
    // another type is not caught and fails the test.
    static int fehlerVon(std::int16_t y) {
        try {
            Rechenjahrsetzen(y);
        } catch (const platform::RuntimeError& e) {
            return e.number();
        }
        return 0;
    }
};

// Expected results for one year and month. The amounts are in marks up to 2001 and in euros from
// 2002, which is why the basic allowance drops from 14093 to 7235 between those rows. A care rate
// of 0 stands for the years before 1995.
struct Jahresfall {
    int jahr, monat;
    float grundfreibetrag;
    int kinderFBHalb, vor1996;
    float pvMonat, soli, jaeg, sonderausgaben;
};

// Every year in which a value changes, and the months around a change.
// Up to 2002 the compulsory-insurance limit is the western health ceiling.
const Jahresfall kJahre[] = {
    {93, 1, 5616, 2052, 1, 0, 0, 5400, 108},
    {94, 12, 5616, 2052, 1, 0, 0, 5700, 108},
    {95, 1, 5616, 2052, 1, 1, 7.5f, 5850, 108},
    {97, 1, 12095, 3456, 0, 1.7f, 7.5f, 6150, 108},
    {98, 1, 12365, 3456, 0, 1.7f, 5.5f, 6300, 108},
    {99, 1, 13067, 3456, 0, 1.7f, 5.5f, 6375, 108},
    {100, 1, 13499, 3456, 0, 1.7f, 5.5f, 6450, 108},
    {101, 1, 14093, 3456, 0, 1.7f, 5.5f, 6525, 108},
    {102, 1, 7235, 2904, 0, 1.7f, 5.5f, 3375, 36},
    {103, 1, 7235, 2904, 0, 1.7f, 5.5f, 3825, 36},
    {104, 1, 7664, 2904, 0, 1.7f, 5.5f, 3862.5f, 36},
    {105, 1, 7664, 2904, 0, 1.7f, 5.5f, 3900, 36},
    {106, 1, 7664, 2904, 0, 1.7f, 5.5f, 3937.5f, 36},
    {107, 1, 7664, 2904, 0, 1.7f, 5.5f, 3975, 36},
    {108, 6, 7664, 2904, 0, 1.7f, 5.5f, 4012.5f, 36},
    {108, 7, 7664, 2904, 0, 1.95f, 5.5f, 4012.5f, 36},
    {109, 1, 7834, 3012, 0, 1.95f, 5.5f, 4050, 36},
    {110, 1, 8004, 3504, 0, 1.95f, 5.5f, 4162.5f, 36},
    {111, 1, 8004, 3504, 0, 1.95f, 5.5f, 4125, 36},
    {112, 1, 8004, 3504, 0, 1.95f, 5.5f, 4237.5f, 36},
    {113, 1, 8130, 3504, 0, 2.05f, 5.5f, 4350, 36},
    {114, 1, 8354, 3504, 0, 2.05f, 5.5f, 4462.5f, 36},
    {115, 1, 8354, 3504, 0, 2.35f, 5.5f, 4575, 36},
    {116, 1, 8652, 3624, 0, 2.35f, 5.5f, 4687.5f, 36},
    {117, 1, 8820, 3678, 0, 2.55f, 5.5f, 4800, 36},
    {118, 1, 9000, 3714, 0, 2.55f, 5.5f, 4950, 36},
    {119, 1, 9168, 3810, 0, 3.05f, 5.5f, 5062.5f, 36},
    {120, 1, 9408, 3906, 0, 3.05f, 5.5f, 5212.5f, 36},
    {121, 1, 9744, 4194, 0, 3.05f, 5.5f, 5362.5f, 36},
    {122, 5, 9984, 4194, 0, 3.05f, 5.5f, 5362.5f, 36},
    {122, 6, 10347, 4194, 0, 3.05f, 5.5f, 5362.5f, 36},
    {123, 6, 10908, 4476, 0, 3.05f, 5.5f, 5550, 36},
    {123, 7, 10908, 4476, 0, 3.4f, 5.5f, 5550, 36},
    {124, 1, 11604, 4656, 0, 3.4f, 5.5f, 5775, 36},
    {125, 1, 12096, 4800, 0, 3.6f, 5.5f, 6150, 36},
    {126, 12, 12348, 4878, 0, 3.6f, 5.5f, 6450, 36},
};

TEST_F(RechenjahrTest, YearValuesByYearAndMonth) {
    for (const auto& f : kJahre) {
        SCOPED_TRACE(testing::Message() << f.jahr << "/" << f.monat);
        const auto& p = setzen(f.jahr, f.monat);
        EXPECT_EQ(grundwerte().Rechenjahr, f.jahr);
        EXPECT_EQ(p.GrundfreibetragWert, f.grundfreibetrag);
        EXPECT_EQ(p.KinderFBHalb, f.kinderFBHalb);
        EXPECT_EQ(p.KinderFBvor1996, f.vor1996);
        // Rates such as 1.95 have no exact binary form and are compared with a tolerance. The
        // amounts are whole or end in .5, which a float holds exactly, so EXPECT_EQ is enough for
        // them.
        EXPECT_FLOAT_EQ(p.PVSatzMonat, f.pvMonat);
        EXPECT_FLOAT_EQ(p.SoliSatz, f.soli);
        EXPECT_EQ(p.JAEGMonat, f.jaeg);
        EXPECT_EQ(p.SonderausgabenPausch, f.sonderausgaben);
    }
}

// The tables were loaded during 2026, whose limit is 6450. One call for 1995 without a fresh load
// must still give 5850, so nothing of the previous year may remain in the limit.
TEST_F(RechenjahrTest, LimitAfterOneCallIsTheYearsOwnHealthCeiling) {
    setzen(126, 1);
    monat(1);
    Rechenjahrsetzen(95); // single call, coming from 2026
    EXPECT_EQ(jahresparameter().JAEGMonat, 5850.0f);
}

// The values set beforehand show which fields a year leaves alone: 1992 keeps the surcharge but
// sets the monthly care rate to 0, and 1996 keeps the monthly care rate. For this reason kJahre
// has no rows for these two years.
TEST_F(RechenjahrTest, SurchargeOf1992AndCareRateOf1996AreLeftToTheMonthRules) {
    jahresparameter().SoliSatz = 7.5f;
    jahresparameter().PVSatzMonat = 0.5f;
    const auto& p = setzen(92, 8);
    EXPECT_FLOAT_EQ(p.SoliSatz, 7.5f);
    EXPECT_EQ(p.PVSatzMonat, 0.0f);

    jahresparameter().PVSatzMonat = 0.5f;
    // The result is not taken here because p already refers to the same shared object.
    setzen(96, 3);
    EXPECT_FLOAT_EQ(p.PVSatzMonat, 0.5f);
    EXPECT_FLOAT_EQ(p.PVSatz, 1.7f); // PVSatz1996 not set
    jahreseingaben().PVSatz1996 = 1.0f;
    setzen(96, 3);
    EXPECT_FLOAT_EQ(p.PVSatz, 1.0f);
    // PVSatz1996 is still 1.0 at this point, so getting 1.7 proves that the input has no effect on
    // 1997.
    setzen(97, 3);
    EXPECT_FLOAT_EQ(p.PVSatz, 1.7f);
}

// The rows come in pairs around a change within a year. From March to April 1999 the pension rate
// falls from 20.3 to 19.5 and the Knappschaft extra rate from 6.6 to 6.4, while the other two
// stay.
TEST_F(RechenjahrTest, RatesInUseFollowTheMonth) {
    struct Fall {
        int jahr, monat;
        float rv, av, pv, knapp;
    } faelle[] = {
        {99, 3, 20.3f, 6.5f, 1.7f, 6.6f},   {99, 4, 19.5f, 6.5f, 1.7f, 6.4f},
        {108, 6, 19.9f, 3.3f, 1.7f, 6.5f},  {108, 7, 19.9f, 3.3f, 1.95f, 6.5f},
        {123, 6, 18.6f, 2.6f, 3.05f, 6.1f}, {123, 7, 18.6f, 2.6f, 3.4f, 6.1f},
        {126, 1, 18.6f, 2.6f, 3.6f, 6.1f},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.jahr << "/" << f.monat);
        const auto& p = setzen(f.jahr, f.monat);
        EXPECT_FLOAT_EQ(p.RVSatz, f.rv);
        EXPECT_FLOAT_EQ(p.AVSatz, f.av);
        EXPECT_FLOAT_EQ(p.PVSatz, f.pv);
        EXPECT_FLOAT_EQ(p.KnappZuschlag, f.knapp);
    }
}

TEST_F(RechenjahrTest, RatesAreReadAsThePreviousLoadLeftThemExceptThePensionRateOf1999) {
    setzen(126, 1);
    // Changes the month without loading the tables again. PVSatzMonat follows the new month at
    // once and gives 3.4, but PVSatz comes from the January tables and is still 3.05.
    monat(7);
    Rechenjahrsetzen(123); // tables still hold January
    EXPECT_FLOAT_EQ(jahresparameter().PVSatzMonat, 3.4f);
    EXPECT_FLOAT_EQ(jahresparameter().PVSatz, 3.05f);
    Rechenjahrsetzen(123); // the first call reloaded them
    EXPECT_FLOAT_EQ(jahresparameter().PVSatz, 3.4f);

    setzen(126, 1);
    monat(4);
    // The pension rate is already that of April, 19.5, while the Knappschaft extra rate is still
    // the 6.6 of the January load. This is the exception named in the test.
    Rechenjahrsetzen(99);
    EXPECT_FLOAT_EQ(jahresparameter().RVSatz, 19.5f);
    EXPECT_FLOAT_EQ(jahresparameter().KnappZuschlag, 6.6f);
}

// In March 2003 the limit still depends on Knappschaft, 325 against 385. From April 2003 the rows
// expect one amount whatever the region, 400 at first and 520 in October 2022.
TEST_F(RechenjahrTest, LowEarnerLimitByRegionKnappschaftAndMonth) {
    struct Fall {
        int jahr, monat, rechtskreis, knappschaft;
        float grenze;
    } faelle[] = {
        {103, 3, 0, 0, 325}, {103, 3, 0, 1, 385}, {103, 4, 0, 0, 400},  {103, 4, 1, 1, 400},
        {99, 3, 1, 0, 530},  {99, 4, 1, 0, 630},  {99, 3, 1, 1, 640},   {99, 4, 1, 1, 750},
        {99, 3, 0, 0, 630},  {122, 9, 1, 1, 450}, {122, 10, 0, 0, 520}, {126, 1, 1, 0, 603},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.jahr << "/" << f.monat << " " << f.rechtskreis << f.knappschaft);
        jahreseingaben().Rechtskreis = static_cast<std::int16_t>(f.rechtskreis);
        jahreseingaben().Knappschaft = static_cast<std::int16_t>(f.knappschaft);
        EXPECT_EQ(setzen(f.jahr, f.monat).Geringfuegigkeitsgrenze, f.grenze);
    }
}

// DV363 makes no difference in 1995 or 2004. In the 2005 and 2026 rows the value 1 gives a rate of
// 0 and the value 0 keeps 20.
TEST_F(RechenjahrTest, FlatTaxRateByYearAndDirectInsuranceKind) {
    struct Fall {
        int jahr, dv363, satz;
    } faelle[] = {{95, 0, 15},  {95, 1, 15}, {96, 1, 20},  {101, 1, 20}, {104, 1, 20},
                  {104, 0, 20}, {105, 1, 0}, {105, 0, 20}, {126, 1, 0},  {126, 0, 20}};
    for (const auto& f : faelle) {
        jahreseingaben().DV363 = static_cast<std::int16_t>(f.dv363);
        EXPECT_EQ(setzen(f.jahr, 1).Pauschsteuersatz, f.satz) << f.jahr << " " << f.dv363;
    }
}

TEST_F(RechenjahrTest, CeilingsByRegionAndTheBerlinRule) {
    struct Fall {
        int jahr, kv, rv, land, knappschaft;
        float rente, kranken, pflege, arbeitslos;
    } faelle[] = {
        {94, 1, 1, 0, 0, 5900, 4425, 0, 5900},     // Berlin east before 1995: east ceilings
        {95, 1, 1, 0, 0, 6400, 5850, 5850, 6400},  // from 1995 the western health ceiling
        {95, 1, 1, 1, 0, 6400, 4800, 4800, 6400},  // Brandenburg stays east
        {95, 0, 1, 1, 1, 7800, 5850, 5850, 6400},  // commuter: health west, pension east
        {124, 0, 1, 3, 1, 9200, 5175, 5175, 7450}, // Knappschaft east
        {124, 0, 0, 3, 1, 9300, 5175, 5175, 7550}, {100, 1, 0, 4, 0, 8600, 5325, 5325, 8600},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.jahr << " KV " << f.kv << " RV " << f.rv << " Land " << f.land);
        // Each row sets all four inputs, because they are shared state and would otherwise carry
        // over from the row before.
        auto& e = jahreseingaben();
        e.RechtskreisKV = static_cast<std::int16_t>(f.kv);
        e.RechtskreisRV = static_cast<std::int16_t>(f.rv);
        e.Landnummer = static_cast<std::int16_t>(f.land);
        e.Knappschaft = static_cast<std::int16_t>(f.knappschaft);
        const auto& p = setzen(f.jahr, 1);
        EXPECT_EQ(p.BBGRente, f.rente);
        EXPECT_EQ(p.BBGKranken, f.kranken);
        EXPECT_EQ(p.BBGPflege, f.pflege);
        // The unemployment ceiling follows the pension region but not Knappschaft: in the 2024
        // east row pension has 9200 and unemployment the general 7450.
        EXPECT_EQ(p.BBGArbeitslos, f.arbeitslos);
    }
}

// The factors act as switches and do not scale the rate. In the last row 0.5 and 2 still give the
// full 2.6 and 3.6, and an SVPflicht of -1 counts as switched on like 1.
TEST_F(RechenjahrTest, SwitchedOffContributionsZeroOnlyTheirRates) {
    struct Fall {
        std::int16_t svPflicht;
        float av, pv, rv, knapp;
        float erwRV, erwAV, erwPV, erwKnapp;
    } faelle[] = {
        // without a pension rate no Knappschaft extra rate, whatever its own factor says
        {0, 1, 1, 1, 1, 0, 0, 0, 0},           {1, 0, 1, 1, 1, 18.6f, 0, 3.6f, 6.1f},
        {1, 1, 0, 1, 1, 18.6f, 2.6f, 0, 6.1f}, {1, 1, 1, 0, 1, 0, 2.6f, 3.6f, 0},
        {1, 1, 1, 1, 0, 18.6f, 2.6f, 3.6f, 0}, {-1, 0.5f, 2, 1, 1, 18.6f, 2.6f, 3.6f, 6.1f},
    };
    for (const auto& f : faelle) {
        // The row number comes from the distance between addresses, so the loop has to run by
        // reference. With a copy the subtraction would be meaningless.
        SCOPED_TRACE(testing::Message() << "Fall " << (&f - &faelle[0]));
        auto& e = jahreseingaben();
        e.SVPflicht = f.svPflicht;
        e.AVFaktor = f.av;
        e.PVFaktor = f.pv;
        e.RVFaktor = f.rv;
        e.KnappFaktor = f.knapp;
        const auto& p = setzen(126, 1);
        EXPECT_FLOAT_EQ(p.RVSatz, f.erwRV);
        EXPECT_FLOAT_EQ(p.AVSatz, f.erwAV);
        EXPECT_FLOAT_EQ(p.PVSatz, f.erwPV);
        EXPECT_FLOAT_EQ(p.KnappZuschlag, f.erwKnapp);
        EXPECT_EQ(p.BBGRente, 8450.0f); // ceilings stay
        EXPECT_EQ(p.BBGKranken, 5812.5f);
    }
}

TEST_F(RechenjahrTest, CareLabelTurnsBlackFor1992To1994) {
    xvktest::LohnCaptions anzeige;
    setLohnRegelAnzeige(&anzeige);
    for (int y : {92, 93, 94})
        setzen(y, 1);
    // One call for each of the three years. The second loop must leave the count at 3.
    EXPECT_EQ(anzeige.schwarz, 3);
    for (int y : {95, 96, 126})
        setzen(y, 1);
    EXPECT_EQ(anzeige.schwarz, 3);
}

TEST_F(RechenjahrTest, YearOrRegionOutsideTheTablesIsASubscriptError) {
    EXPECT_EQ(fehlerVon(127), platform::ErrSubscript);
    EXPECT_EQ(grundwerte().Rechenjahr, 127); // set before the failing read
    // The tables begin with 1991, so 1990 would be row -1. 127 lies just past the last year, 2026.
    EXPECT_EQ(fehlerVon(90), platform::ErrSubscript);
    // 2020 itself is a valid year, so this error comes from the region alone.
    jahreseingaben().RechtskreisRV = 3;
    EXPECT_EQ(fehlerVon(120), platform::ErrSubscript);
    jahreseingaben().RechtskreisRV = 2; // the unused third entry reads 0
    EXPECT_EQ(fehlerVon(120), 0);
    EXPECT_EQ(jahresparameter().BBGRente, 0.0f);
}

// --- WerteCashOrdnen ---

class Verdienstlabels : public WerteCashAnzeige {
public:
    // Optional, so that a label that was not set can be told from one set to an empty text.
    std::optional<QString> l18, l21, l24;
    void Label18Setzen(const QString& c) override { l18 = c; }
    void Label21Setzen(const QString& c) override { l21 = c; }
    void Label24Setzen(const QString& c) override { l24 = c; }
};

TEST_F(RechenjahrTest, InputWindowShowsCeilingsAndLimitOfItsYear) {
    Verdienstlabels labels;
    jahr(124);
    WerteCashOrdnen(124, &labels);
    const auto& p = jahresparameter();
    EXPECT_EQ(labels.l18, QStringLiteral("7.550,00") + Euro);
    EXPECT_EQ(labels.l21, QStringLiteral("5.175,00") + Euro);
    EXPECT_EQ(labels.l24, QStringLiteral("5.775,00") + Euro);
    EXPECT_EQ(p.BBGArbeitslos, 7550.0f);
    EXPECT_EQ(p.BBGPflege, 5175.0f);
    EXPECT_EQ(p.Geringfuegigkeitsgrenze, 538.0f);

    // east, Knappschaft
    jahreseingaben().Rechtskreis = 1;
    // The region comes from Rechtskreis here; RechtskreisKV and RechtskreisRV, which choose it for
    // Rechenjahrsetzen, are not touched.
    jahreseingaben().Landnummer = 3;
    jahreseingaben().Knappschaft = 1;
    WerteCashOrdnen(124, &labels);
    EXPECT_EQ(labels.l18, QStringLiteral("9.200,00") + Euro);
    // The pension label shows the Knappschaft amount of 9200, while the unemployment ceiling stays
    // at the general eastern amount.
    EXPECT_EQ(p.BBGArbeitslos, 7450.0f);

    // the limit label follows Rechenjahr and is left outside 2006-2026
    labels.l24.reset();
    // 2005 is one year below the range, while the argument stays 2024. Label 18 is still written
    // and label 24 is not, so the two follow different years.
    jahr(105);
    WerteCashOrdnen(124, &labels);
    EXPECT_FALSE(labels.l24.has_value());
    EXPECT_TRUE(labels.l18.has_value());
}

TEST_F(RechenjahrTest, InputWindowSetsAllowancesOnlyUpTo2019) {
    auto& p = jahresparameter();
    // Fills the fields with numbers that are no real yearly values. A field that still holds its
    // number after the call was not written.
    const auto vorbelegen = [&] {
        p.GrundfreibetragWert = 1;
        p.KinderFBHalb = 2;
        p.KinderFBvor1996 = 1;
        p.SoliSatz = 3;
        p.PVSatz = 4;
        p.Pauschsteuersatz = 5;
        p.SonderausgabenPausch = 6;
        p.Geringfuegigkeitsgrenze = 7;
    };
    jahreseingaben().DV363 = 1;
    jahreseingaben().SVPflicht = 0; // rates are not switched off here
    vorbelegen();
    monat(6);
    // Without a display the labels are skipped, but the values are still set.
    WerteCashOrdnen(108, nullptr);
    EXPECT_EQ(p.GrundfreibetragWert, 7664.0f);
    EXPECT_EQ(p.KinderFBHalb, 2904);
    EXPECT_EQ(p.KinderFBvor1996, 0);
    EXPECT_FLOAT_EQ(p.SoliSatz, 5.5f);
    EXPECT_FLOAT_EQ(p.PVSatz, 1.7f);
    // DV363 is 1, which gives 0 in Rechenjahrsetzen from 2005 on. The input window ignores it and
    // keeps 20.
    EXPECT_EQ(p.Pauschsteuersatz, 20);
    EXPECT_EQ(p.SonderausgabenPausch, 36.0f);
    monat(7);
    WerteCashOrdnen(108, nullptr);
    EXPECT_FLOAT_EQ(p.PVSatz, 1.95f);
    WerteCashOrdnen(119, nullptr);
    EXPECT_EQ(p.GrundfreibetragWert, 9168.0f);

    vorbelegen();
    // From 2020 the allowances, surcharge and care rate keep their preset numbers. The flat tax
    // rate, special expenses, ceilings and low-earner limit are still written.
    WerteCashOrdnen(120, nullptr);
    EXPECT_EQ(p.GrundfreibetragWert, 1.0f);
    EXPECT_EQ(p.KinderFBHalb, 2);
    EXPECT_EQ(p.KinderFBvor1996, 1);
    EXPECT_EQ(p.SoliSatz, 3.0f);
    EXPECT_EQ(p.PVSatz, 4.0f);
    EXPECT_EQ(p.Pauschsteuersatz, 20);
    EXPECT_EQ(p.SonderausgabenPausch, 36.0f);
    EXPECT_EQ(p.BBGRente, 6900.0f);
    EXPECT_EQ(p.Geringfuegigkeitsgrenze, 450.0f);
}

// --- KommendesJahrLesen ---

class KommendesJahrTest : public RechenjahrTest {
protected:
    QTemporaryDir ordner;
    void SetUp() override {
        RechenjahrTest::SetUp();
        ASSERT_TRUE(ordner.isValid());
        // Points the settings folder at a temporary directory, which is deleted with the fixture,
        // so each test starts without a file.
        grundwerte().Einstellungsordner = ordner.path();
    }
    // The file is closed when f goes out of scope, so the content is complete before
    // KommendesJahrLesen opens it. A failed ASSERT leaves only this helper, not the calling test.
    void schreiben(const QByteArray& inhalt) {
        QFile f(QDir(ordner.path()).filePath(QStringLiteral("bruvanta.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    // Row of 2007 in the tables, 16, counted from 1991 as row 0. This is the row that
    // KommendesJahrLesen overwrites.
    static constexpr int s = 2007 - 1991;
};

TEST_F(KommendesJahrTest, MissingFileGivesTheDefaultsUntilTheNextLoad) {
    KommendesJahrLesen();
    const auto& t = jahrestabellen();
    const auto& f = folgezeitraum();
    EXPECT_EQ(grundwerte().IniDatei, QDir(ordner.path()).filePath(QStringLiteral("bruvanta.ini")));
    EXPECT_EQ(t.BBGKrankenTabelle(s, 0), 4050.0f);
    EXPECT_EQ(t.BBGPflegeTabelle(s, 1), 4050.0f);
    EXPECT_EQ(t.BBGRentenTabelle(s, 0, 0), 5950.0f);
    // One pension setting fills both the pension and the unemployment ceiling, just as one health
    // setting fills health and care.
    EXPECT_EQ(t.BBGArbeitslosTabelle(s, 0), 5950.0f);
    EXPECT_EQ(t.BBGRentenTabelle(s, 1, 0), 5000.0f);
    EXPECT_EQ(t.BBGArbeitslosTabelle(s, 1), 5000.0f);
    EXPECT_FLOAT_EQ(t.RVSatzTabelle(s), 18.9f);
    EXPECT_FLOAT_EQ(t.AVSatzTabelle(s), 3.0f);
    EXPECT_FLOAT_EQ(t.PVSatzTabelle(s), 2.05f);
    EXPECT_EQ(t.GeringGrenzeTabelle(s, 0, 0), 450.0f);
    EXPECT_EQ(t.GeringGrenzeTabelle(s, 1, 1), 450.0f);
    EXPECT_EQ(t.BBGRentenTabelle(s, 0, 1), 7300.0f);
    EXPECT_EQ(t.BBGRentenTabelle(s, 1, 1), 6150.0f);
    EXPECT_FLOAT_EQ(t.KnappZuschlagTabelle(s), 6.4f);
    EXPECT_EQ(t.PauschsteuerTabelle(s), 20); // never from the settings
    EXPECT_EQ(f.FolgeKinderFBHalb, QStringLiteral("5888"));
    EXPECT_EQ(f.FolgeKVSatz, QStringLiteral("14,6"));
    EXPECT_EQ(f.FolgeFreiwKVBeitrag, QStringLiteral("0"));
    EXPECT_EQ(f.FolgeAGErstattungPV, QStringLiteral("0"));
    EXPECT_EQ(f.FolgeSoliSatz, QStringLiteral("5,5"));
    EXPECT_FLOAT_EQ(f.KammerProzentVorgabe, 0.15f);
    EXPECT_EQ(f.KammerAbVorgabe, 0.0f);
    EXPECT_EQ(f.KammerMaxVorgabe, 0.0f);
    // Guards the access to the third entry below. The key and default lists still hold the
    // Kammerbeitrag section, which is read last.
    ASSERT_GE(f.IniSchluessel.size(), 3);
    EXPECT_EQ(f.IniSchluessel[2], QStringLiteral("maximal"));
    EXPECT_EQ(f.IniVorgaben[0], QStringLiteral("0,15"));

    // A normal load puts the built-in 2007 values back, so the settings apply only until then.
    SVWerteLaden();
    EXPECT_EQ(t.BBGKrankenTabelle(s, 0), 3562.5f);
    EXPECT_EQ(t.BBGRentenTabelle(s, 1, 1), 5550.0f);
}

TEST_F(KommendesJahrTest, ValuesAreReadWithDecimalCommaAndCutAfterSixCharacters) {
    // The lower-case rvb is still found, and the quotes around 6000 are removed. KVA has seven
    // digits and loses its last one.
    schreiben("[folgender Zeitraum]\r\nrvb=18,95\r\nKVA=1234567\r\nKVN=\r\nHKFB=\"6000\"\r\n"
              "KNAZUP=6,45\r\nSOL=5,50000\r\n[Kammerbeitrag]\r\nProzent=0,125\r\nmaximal=123456\r\n"
              "ab=10\r\n");
    KommendesJahrLesen();
    const auto& t = jahrestabellen();
    const auto& f = folgezeitraum();
    EXPECT_FLOAT_EQ(t.RVSatzTabelle(s), 18.95f);
    EXPECT_EQ(t.BBGKrankenTabelle(s, 0), 123456.0f);
    EXPECT_EQ(t.BBGKrankenTabelle(s, 1), 0.0f); // empty becomes 0
    EXPECT_FLOAT_EQ(t.KnappZuschlagTabelle(s), 6.45f);
    EXPECT_EQ(t.BBGRentenTabelle(s, 0, 0), 5950.0f); // missing key: default
    EXPECT_EQ(f.FolgeKinderFBHalb, QStringLiteral("6000"));
    // This value is kept as text, so the cut is visible: seven characters become six.
    EXPECT_EQ(f.FolgeSoliSatz, QStringLiteral("5,5000"));
    EXPECT_FLOAT_EQ(f.KammerProzentVorgabe, 0.125f);
    EXPECT_EQ(f.KammerAbVorgabe, 10.0f);
    EXPECT_EQ(f.KammerMaxVorgabe, 12345.0f); // five characters taken
}

TEST_F(KommendesJahrTest, ValueThatIsNoNumberEndsTheRoutineThere) {
    schreiben("[folgender Zeitraum]\r\nKVA=4100\r\nKVN=4200\r\nRVA=abc\r\nRVN=5100\r\nHKFB=7000\r\n"
              "[Kammerbeitrag]\r\nProzent=0,2\r\n");
    // Loads the built-in values first, so that a field left alone can be told from one given a
    // default: 5250 against 5950 for the western pension ceiling.
    SVWerteLaden();
    try {
        KommendesJahrLesen();
        FAIL() << "no error raised";
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.number(), platform::ErrTypeMismatch);
    }
    const auto& t = jahrestabellen();
    // What was read before the bad value stays in the tables; nothing is rolled back. The row is
    // then part new and part built-in.
    EXPECT_EQ(t.BBGKrankenTabelle(s, 0), 4100.0f);
    EXPECT_EQ(t.BBGPflegeTabelle(s, 1), 4200.0f);
    EXPECT_EQ(t.BBGRentenTabelle(s, 0, 0), 5250.0f); // built-in value stays
    // RVN is a valid 5100 but comes after the bad RVA, so it is not taken over. The same holds for
    // HKFB and the Kammerbeitrag section.
    EXPECT_EQ(t.BBGRentenTabelle(s, 1, 0), 4550.0f);
    EXPECT_TRUE(folgezeitraum().FolgeKinderFBHalb.isEmpty());
    EXPECT_EQ(folgezeitraum().KammerProzentVorgabe, 0.0f);
}

} // namespace
