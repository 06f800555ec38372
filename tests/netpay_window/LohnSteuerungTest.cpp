// Driving the hidden net-pay window through its one facade: the hand-over
// order, the steps of the gross, and the results read back by name.
#include "LohnLoadFall.h"

#include "engine/Lohnwerte.h"
#include "netpay_window/LohnSteuerung.h"
#include "netpay_window/Lohnstart.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"

#include <optional>
#include <ostream>

using netpay_window::Bruttolauf;
using netpay_window::LohnFeld;

namespace lohntest {
namespace {

class LohnSteuerungTest : public LohnGesteuert {
protected:
    void SetUp() override {
        LohnGesteuert::SetUp();
        steuerung->serieBeginnen();
    }
};

TEST_F(LohnSteuerungTest, CaseGoesInInTheOrderTheWindowNeeds) {
    netpay_window::LohnFall fall;
    fall.kvSatz = 14.6f;
    fall.jahr = 2024;
    fall.monat = 7;
    fall.faktor = 0.9f;
    fall.kinderlos = false;
    fall.pflegeKinder = 2;
    fall.kvZusatz = 1.7f;
    bool nachKVSatz = false, vorKVZusatz = false;
    steuerung->fallUebergeben(fall, {.nachKVSatz =
                                         [&] {
                                             nachKVSatz = true;
                                             // The health rate is in, the year not yet.
                                             EXPECT_EQ(lohn->HBildlauf1.value(), 146);
                                             EXPECT_FALSE(lohn->Option3D1[2024 - 1992].value());
                                         },
                                     .vorKVZusatz =
                                         [&] {
                                             vorKVZusatz = true;
                                             // Everything but the additional rate, and no unsaved change.
                                             EXPECT_EQ(lohn->PflegeKinderCmb.text(), QStringLiteral("2"));
                                             EXPECT_NE(lohn->KVPLUSCmb.text(), QStringLiteral("1,7"));
                                             EXPECT_EQ(engine::lohneingaben().ProfilGeaendert, 0);
                                         }});
    EXPECT_TRUE(nachKVSatz);
    EXPECT_TRUE(vorKVZusatz);
    EXPECT_TRUE(lohn->Option3D1[2024 - 1992].value());
    EXPECT_EQ(rules::grundwerte().Rechenjahr, 124);
    EXPECT_EQ(lohn->Monatsgeber.value(), 7);
    EXPECT_EQ(lohn->Faktorverf.text(), QStringLiteral("0,9"));
    EXPECT_EQ(lohn->PVP.value(), 0);
    EXPECT_EQ(lohn->KVPLUSCmb.text(), QStringLiteral("1,7"));
    EXPECT_EQ(steuerung->text(LohnFeld::Monat), QStringLiteral("7-2024"));
}

struct Bruttofall {
    double betrag;
    double gezeigt; // the gross the window takes
};

void PrintTo(const Bruttofall& b, std::ostream* os) {
    *os << b.betrag;
}

class LohnSteuerungBrutto : public LohnSteuerungTest, public ::testing::WithParamInterface<Bruttofall> {};

// Whole units plus the cents rounded to two places; 99.5 cents and more give
// the next whole unit; a gross of 0 is a case like any other.
TEST_P(LohnSteuerungBrutto, WindowTakesWholeUnitsAndCents) {
    const Bruttofall& b = GetParam();
    for (Bruttolauf lauf : {Bruttolauf::Erster, Bruttolauf::Weiterer}) {
        SCOPED_TRACE(testing::Message() << "Lauf " << int(lauf));
        engine::lohneingaben().ProfilGeaendert = 1;
        steuerung->bruttoSetzen(platform::CCur(b.betrag), lauf);
        EXPECT_NEAR(steuerung->betrag(LohnFeld::BruttoEinkommen), b.gezeigt, 1e-9);
        EXPECT_EQ(engine::lohneingaben().ProfilGeaendert, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Betraege, LohnSteuerungBrutto,
                         ::testing::Values(Bruttofall{3456.78, 3456.78}, Bruttofall{345.0, 345.0},
                                           Bruttofall{2999.994, 2999.99}, Bruttofall{2999.995, 3000.0},
                                           Bruttofall{1000.999, 1001.0}, Bruttofall{0.0, 0.0},
                                           Bruttofall{0.25, 0.25}),
                         [](const ::testing::TestParamInfo<Bruttofall>& i) {
                             return "B" + std::to_string(int(i.param.betrag * 1000));
                         });

// A later run recalculates even when the gross keeps its whole units; a
// first run only when a control changes.
TEST_F(LohnSteuerungTest, LaterRunRecalculatesForTheSameWholeUnits) {
    steuerung->bruttoSetzen(platform::CCur(2500.50), Bruttolauf::Erster);
    int vorher = lohn->Rechenlaeufe;
    steuerung->bruttoSetzen(platform::CCur(2500.50), Bruttolauf::Erster);
    EXPECT_EQ(lohn->Rechenlaeufe, vorher);
    steuerung->bruttoSetzen(platform::CCur(2500.50), Bruttolauf::Weiterer);
    EXPECT_GT(lohn->Rechenlaeufe, vorher);
    vorher = lohn->Rechenlaeufe;
    steuerung->bruttoSetzen(platform::CCur(2500.75), Bruttolauf::Weiterer);
    EXPECT_GT(lohn->Rechenlaeufe, vorher);
    EXPECT_NEAR(steuerung->betrag(LohnFeld::BruttoEinkommen), 2500.75, 1e-9);
}

// Every field by its name is the panel of that name, and money panels read
// back through the one money-text reader.
TEST_F(LohnSteuerungTest, ResultsReadBackByName) {
    steuerung->fallUebergeben({.kvSatz = 14.6f, .jahr = 2025, .monat = 3, .kvZusatz = 2.5f});
    steuerung->bruttoSetzen(platform::CCur(4321.09), Bruttolauf::Erster);
    const std::pair<LohnFeld, const platform::Panel3D*> panels[] = {
        {LohnFeld::BruttoEinkommen, &lohn->BruttoEinkommen},
        {LohnFeld::Steuern, &lohn->Steuern},
        {LohnFeld::PauschAnz, &lohn->PauschAnz},
        {LohnFeld::SoliBei, &lohn->SoliBei},
        {LohnFeld::KirchSteuer, &lohn->KirchSteuer},
        {LohnFeld::KrankBei, &lohn->KrankBei},
        {LohnFeld::RentBei, &lohn->RentBei},
        {LohnFeld::ArbeitslosBei, &lohn->ArbeitslosBei},
        {LohnFeld::PflegeBei, &lohn->PflegeBei},
        {LohnFeld::SonstigZuegli, &lohn->SonstigZuegli},
        {LohnFeld::VermLeistu, &lohn->VermLeistu},
        {LohnFeld::VL, &lohn->VL},
        {LohnFeld::NettoE, &lohn->NettoE},
        {LohnFeld::NettoP, &lohn->NettoP}};
    for (const auto& [feld, panel] : panels) {
        SCOPED_TRACE(panel->name().toStdString());
        EXPECT_EQ(steuerung->text(feld), panel->caption());
        // The employer's VWL share stays empty without one.
        if (feld == LohnFeld::VL && panel->caption().isEmpty()) continue;
        EXPECT_EQ(steuerung->betrag(feld), rules::BetragLesen(panel->caption()));
    }
    EXPECT_GT(steuerung->betrag(LohnFeld::Steuern), 0);
    EXPECT_GT(steuerung->betrag(LohnFeld::NettoE), 2000);
    EXPECT_EQ(steuerung->netto(), platform::CCur(rules::BetragLesen(lohn->NettoE.caption())));
}

// The window the program's windows drive is the registered one.
TEST_F(LohnSteuerungTest, ProgramWindowIsTheLoadedOne) {
    EXPECT_EQ(&netpay_window::lohnSteuerung().fenster(), lohn);
}

} // namespace
} // namespace lohntest
