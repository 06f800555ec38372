/*
 * Checks the limits for company pension contributions against figures worked out by hand. The
 * fixture lets its base class prepare the shared state before it loads the contribution values, so
 * each test starts from the same figures. The tests then walk tables of cases and put the year or
 * the amount into the failure message.
 */
#include "rules/BAVGrenzen.h"

#include "RegelZustand.h"
#include "rules/Jahrescodes.h"

#include <gtest/gtest.h>

using namespace rules;

namespace {

class BAVGrenzenTest : public xvktest::RegelTest {
protected:
    void SetUp() override {
        RegelTest::SetUp();
        SVWerteLaden();
    }
};

// 4 % and the top-up of the general pension ceiling, west (monthly 7 550 in
// 2024, 6 350 in 2017), whatever the Knappschaft and region of the employee.
TEST_F(BAVGrenzenTest, VierProzentUndAufstockung) {
    // In 2005 and 2017 the top-up is a fixed 1800 a year; from 2018 it is a second 4 %, so 2018
    // gives 12 x 260 = 3120.
    struct Fall {
        std::int16_t jahr;
        double vier, aufstockungJahr;
    } faelle[] = {{jahr2017, 254, 1800}, {jahr2018, 260, 3120}, {jahr2024, 302, 3624}, {jahr2005, 208, 1800}};
    for (std::int16_t knappschaft : {0, 1}) {
        jahreseingaben().Knappschaft = knappschaft;
        jahreseingaben().Rechtskreis = knappschaft;
        for (const auto& f : faelle) {
            EXPECT_DOUBLE_EQ(BAVVierProzentGanz(f.jahr), f.vier) << f.jahr;
            EXPECT_FLOAT_EQ(Aufstockung63Jahr(f.jahr), f.aufstockungJahr) << f.jahr;
            EXPECT_FLOAT_EQ(Aufstockung63Monat(f.jahr), f.aufstockungJahr / 12) << f.jahr;
        }
    }
}

TEST_F(BAVGrenzenTest, ZusatzbetragNachZusageUndPauschalbesteuerung) {
    // The expected values are monthly: 1800 / 12 = 150 in 2005, and 302 - 100 = 202 in 2024.
    struct Fall {
        std::int16_t jahr;
        bool nach2004;
        double pauschal40b, erwartet;
    } faelle[] = {
        {jahr2004, true, 0, 0}, // no top-up before 2005
        {jahr2005, true, 0, 150},    {jahr2005, false, 0, 0},
        {jahr2017, true, 100, 0},    // § 40b excludes the top-up
        {jahr2018, false, 0, 260},   // 8 % for every promise
        {jahr2024, false, 100, 202}, // less what § 40b flat-taxes
        {jahr2024, true, 400, 0},    // never below nothing
    };
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(BAVZusatzbetrag(f.jahr, f.nach2004, f.pauschal40b), f.erwartet) << f.jahr;
}

TEST_F(BAVGrenzenTest, DirektversicherungNach363) {
    // With 4 % at 302 in 2024, the tax-free part is capped at 8 % = 604 and the contribution-free
    // part at 302, so 400 gives 400 and 302. The tax-only flag lowers the first cap to 302 and
    // leaves nothing contribution-free. Without the cap the full 700 passes.
    struct Fall {
        double betrag;
        bool nurSteuerfrei, begrenzt;
        double steuerfrei, svfrei;
    } faelle[] = {
        {700, false, true, 604, 302}, {200, false, true, 200, 200},  {400, false, true, 400, 302},
        {700, true, true, 302, 0},    {700, false, false, 700, 700}, {700, true, false, 700, 0},
    };
    for (const auto& f : faelle) {
        const auto r = DV363Freibetraege(jahr2024, f.betrag, f.nurSteuerfrei, f.begrenzt);
        EXPECT_DOUBLE_EQ(r.steuerfrei, f.steuerfrei) << f.betrag;
        EXPECT_DOUBLE_EQ(r.svfrei, f.svfrei) << f.betrag;
    }
}

} // namespace
