// Contributions and employer costs through the whole recalculation on the
// hidden net-pay window: what the analysis windows read back.
#include "LohnrechnenFall.h"

#include "engine/Arbeitgeberkosten.h"
#include "engine/LohnFenster.h"
#include "engine/Lohnrechnen.h"
#include "engine/Lohnwerte.h"
#include "platform/Colors.h"

namespace enginetest {
namespace {

// The tests share the window `lohn` of the fixture. They set up a Fall, run the recalculation and
// then check both what the panels show and the unrounded figures in lohnergebnisse().
class SVLohnrechnen : public LohnFixture {};

TEST_F(SVLohnrechnen, NormalMonthPanelsAndEmployerShares) {
    Fall f;
    f.jahr = 2025;
    f.monat = 5;
    f.brutto = 3000;
    f.kvZusatz = 2.5f;
    rechne(f);
    // Half of 14.6 + 2.5 is 8.55 %, and 3000 x 8.55 % = 256.50. The other panels follow the same
    // way with 9.3 %, 1.3 % and 1.8 %.
    EXPECT_DOUBLE_EQ(betrag(lohn->KrankBei.caption()), 256.50);
    EXPECT_DOUBLE_EQ(betrag(lohn->RentBei.caption()), 279.00);
    EXPECT_DOUBLE_EQ(betrag(lohn->ArbeitslosBei.caption()), 39.00);
    EXPECT_DOUBLE_EQ(betrag(lohn->PflegeBei.caption()), 54.00);
    const auto& r = engine::lohnergebnisse();
    EXPECT_NEAR(r.AGAnteilKV, 256.50, 1e-4);
    EXPECT_NEAR(r.AGAnteilRV, 279.00, 1e-4);
    // A pay of 3000 lies above the transition zone and carries no one-off payment, so both the
    // note and the first one-off panel have to be hidden.
    EXPECT_FALSE(lohn->Gleittext.visible());
    EXPECT_FALSE(lohn->Einmal(0).visible());
    EXPECT_EQ(lohn->Bezeichnung8.foreColor(), platform::ColorBlack);
}

TEST_F(SVLohnrechnen, AboveTheCeilingsTheLabelsAreMarked) {
    Fall f;
    f.brutto = 9000;
    rechne(f);
    // The mark colour is asked from the window and not written out here, so the test holds
    // whatever colour the window uses.
    const auto grenzfarbe = engine::lohnFenster()->Grenzfarbe();
    EXPECT_EQ(lohn->Bezeichnung8.foreColor(), grenzfarbe);
    EXPECT_EQ(lohn->Bezeichnung11.foreColor(), grenzfarbe);
    EXPECT_TRUE(lohn->Bezeichnung7.fontUnderline());
    EXPECT_DOUBLE_EQ(betrag(lohn->RentBei.caption()), 748.65); // 8050 x 9.3 %
}

TEST_F(SVLohnrechnen, MiniJobShowsItsNoteAndOnlyEmployerLevies) {
    Fall f;
    f.brutto = 500;
    rechne(f);
    EXPECT_DOUBLE_EQ(betrag(lohn->KrankBei.caption()), 0);
    EXPECT_DOUBLE_EQ(betrag(lohn->RentBei.caption()), 0);
    EXPECT_TRUE(lohn->Gleittext.visible());
    EXPECT_TRUE(lohn->Gleitshape.visible());
    // The caption without a hyphen belongs to a pay below the limit. 500 is under the 556 of 2025.
    EXPECT_EQ(lohn->Gleittext.caption(), QStringLiteral("MiniJob"));
    EXPECT_NEAR(engine::lohnergebnisse().AGAnteilRV, 75.00, 1e-4); // 15 %
    EXPECT_NEAR(engine::lohnergebnisse().AGAnteilKV, 65.00, 1e-4); // 13 %
}

// The SV-free managing director (the net-pay window's SV-free choice) paid at
// the mini-job limit: no flat levy of 13 % and 15 % (556,00 €: 72,28 € and
// 83,40 €, personnel costs 723,63 €; 449,99 € in 1/2013: 58,50 € and 67,50 €).
// The personnel costs are the pay and the levies that follow the employment:
// the insolvency levy of 0,15 %.
TEST_F(SVLohnrechnen, SVFreeDirectorAtTheMiniJobLimitCostsNoFlatLevy) {
    // The insolvency levy is rounded to the cent: 556.00 x 0.15 % = 0.834 gives 0.83, and 449.99 x
    // 0.15 % = 0.674985 gives 0.67.
    const struct {
        int jahr, monat;
        double brutto, insolvenz;
    } faelle[] = {{2025, 5, 556.00, 0.83}, {2013, 1, 449.99, 0.67}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.jahr);
        Fall f;
        f.jahr = fall.jahr;
        f.monat = fall.monat;
        f.brutto = fall.brutto;
        setze(f);
        // The case is only set before this click. No separate recalculation follows, so the
        // figures read below are those the right click on VorPausch leaves.
        lohn->VorPausch_MouseDown(0, platform::RightButton);
        const auto& r = engine::lohnergebnisse();
        EXPECT_EQ(r.AGAnteilKV, 0);
        EXPECT_EQ(r.AGAnteilRV, 0);
        EXPECT_EQ(r.AGAnteilSumme, 0);
        EXPECT_EQ(r.ANAnteilSumme, 0);
        EXPECT_DOUBLE_EQ(betrag(lohn->KrankBei.caption()), 0);
        EXPECT_DOUBLE_EQ(betrag(lohn->RentBei.caption()), 0);
        EXPECT_NEAR(r.UmlageU3, fall.insolvenz, 1e-9);
        EXPECT_EQ(r.UmlageU1 + r.UmlageU2 + r.BGBeitrag, 0);
        // NettoP shows the personnel costs here, in 5/2025 556.00 + 0.83 = 556.83.
        EXPECT_DOUBLE_EQ(betrag(lohn->NettoP.caption()), fall.brutto + fall.insolvenz);
    }
}

TEST_F(SVLohnrechnen, TransitionZoneMonth) {
    Fall f;
    f.brutto = 1000;
    f.kvZusatz = 2.5f;
    rechne(f);
    // employee base 2000 / 1444 x (1000 - 556) = 614.96; 9.3 % of it is 57.1913
    EXPECT_DOUBLE_EQ(betrag(lohn->RentBei.caption()), 57.19);
    EXPECT_TRUE(lohn->Gleittext.visible());
    EXPECT_EQ(lohn->Gleittext.caption(), QStringLiteral("Übergangsbereich"));
}

TEST_F(SVLohnrechnen, OneOffPaymentPanels) {
    Fall f;
    f.monat = 6;
    f.brutto = 3000;
    setze(f);
    // The one-off payment goes straight into the engine's inputs, between setting the case and
    // calling Lohnrechnen.
    engine::lohneingaben().Einmalzahlung = platform::CCur(1000);
    engine::Lohnrechnen();
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(lohn->Einmal(i).visible()) << i;
    EXPECT_EQ(lohn->Einmal(0).caption(), QStringLiteral("1000,00 +"));
    EXPECT_EQ(lohn->Einmal(5).caption(), QStringLiteral("93,00"));
    // The pension panel holds the sum of both parts: 279.00 on the monthly 3000 and 93.00 on the
    // one-off 1000.
    EXPECT_DOUBLE_EQ(betrag(lohn->RentBei.caption()), 372.00);
    EXPECT_NEAR(engine::lohnergebnisse().AGEinmalRV, 93.00, 1e-4);

    // The second run uses the same window. Taking the payment back must hide the eight panels and
    // also reset their captions, or old amounts would stay readable.
    engine::lohneingaben().Einmalzahlung = platform::CCur(0);
    engine::Lohnrechnen();
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(lohn->Einmal(i).visible()) << i;
        EXPECT_EQ(lohn->Einmal(i).caption(), QStringLiteral("0,00")) << i;
    }
    EXPECT_DOUBLE_EQ(betrag(lohn->RentBei.caption()), 279.00);
}

TEST_F(SVLohnrechnen, EmployerCostsReadTheBracketedPanelsOfTheWindow) {
    Fall f;
    f.monat = 6;
    f.brutto = 4000;
    rechne(f);
    // what the levy overview leaves in the panels
    const char* texte[] = {"(1000,00)", "(100,00)", "(5,50)",  "(0,00)",
                           "(85,50)",   "(93,00)",  "(13,00)", "(18,00)"};
    for (int i = 0; i < 8; ++i)
        lohn->Einmal(i).setCaption(QString::fromLatin1(texte[i]));
    // With this switch on, Arbeitgeberkosten takes the bracketed texts as its input, so the
    // captions must be set before the call.
    engine::lohneingaben().EinmalKlammerAnsicht = -1;
    engine::Arbeitgeberkosten();
    const auto& r = engine::lohnergebnisse();
    // The overview is shifted by one against the panels: entry 0 comes from panel 1 with (100,00),
    // entry 4 from panel 5 with (93,00).
    EXPECT_FLOAT_EQ(r.EinmalUebersicht[0], 100);
    EXPECT_FLOAT_EQ(r.EinmalUebersicht[4], 93);
    EXPECT_NEAR(r.EinmalUebersicht[7], 93.00, 1e-4); // RV on the last 1000 of 4000
    // 0.15 % of the one-off 1000 that panel 0 holds.
    EXPECT_NEAR(r.UmlageU3Einmal, 1.50, 1e-6);
    // Reading the panels must not rewrite them.
    EXPECT_EQ(lohn->Einmal(0).caption(), QStringLiteral("(1000,00)"));
}

} // namespace
} // namespace enginetest
