// Tax class, children, constant rate, table type and the gross input box.
#include "LohnInputsFall.h"

#include "engine/Lohnwerte.h"
#include "platform/Dialoge.h"
#include "platform/Numbers.h"
#include "rules/Beitraege.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"

namespace lohntest {
namespace {

using netpay_window::lohnfensterwerte;

// Expected texts with umlauts or ß stand in the source as UTF-8 bytes and have to be decoded
// before they can equal a QString.
QString s(const char* text) {
    return QString::fromUtf8(text);
}

// One window goes through the classes 3, 5, 6 and 4 and then 3 again. The order matters: class 5
// locks the child options and the factor box, and class 4 has to release them.
TEST_F(LohnFenster, SteuerklasseSetztFreibetraege) {
    auto& e = engine::lohneingaben();
    // The options count in halves, so index 4 stands for 4 x 0.5 = 2.0 children. A count above 0
    // is needed here, or class 5 would have nothing to clear.
    lohn->Kinder[4].setValue(true);
    EXPECT_FLOAT_EQ(e.Kinderzahl, 2.0f);

    lohn->Steuerklasse[3].setValue(true);
    EXPECT_EQ(rules::steuerwerte().LStKlasse, 3);
    // Read from the year's parameters, not written as a number, so the check on the doubled
    // allowance holds for whatever the year supplies.
    const double grund = rules::jahresparameter().GrundfreibetragWert;
    EXPECT_EQ(lohn->Grundfreibetrag.caption(), rules::BetragGanzFormat(2.0 * grund));
    EXPECT_EQ(engine::lohnergebnisse().SonderausgabenFaktor, 1);

    lohn->Steuerklasse[5].setValue(true);
    EXPECT_TRUE(lohn->Kinder[0].value());
    EXPECT_EQ(e.Kinderzahl, 0.0f);
    // Kinder[0] is left out because it is the option that class 5 has just selected.
    for (int i = 1; i <= 9; ++i)
        EXPECT_FALSE(lohn->Kinder[i].enabled()) << i;
    EXPECT_FALSE(lohn->Faktorverf.enabled());

    lohn->Steuerklasse[6].setValue(true);
    EXPECT_EQ(lohn->Grundfreibetrag.caption(), rules::BetragGanzFormat(0.0));
    EXPECT_EQ(lohn->Sonderausgaben.caption(), rules::BetragGanzFormat(0.0));

    lohn->Steuerklasse[4].setValue(true);
    EXPECT_TRUE(lohn->Faktorverf.enabled());
    EXPECT_TRUE(lohn->Kinder[9].enabled());

    // Before 2010 class 3 doubles the special expenses.
    jahrMonat(2008, 3);
    // jahrMonat writes the program state and runs no handler of the window, so the class has to be
    // chosen again before 2008 takes effect. The factor, 1 for class 3 in 2025, is then 2.
    lohn->Steuerklasse[3].setValue(true);
    EXPECT_EQ(engine::lohnergebnisse().SonderausgabenFaktor, 2);
}

// December 2015 has allowances of its own. The basic and the household amounts are expected as
// fixed numbers, the child allowance as a surcharge on the year's half amount.
TEST_F(LohnFenster, Dezember2015Freibetraege) {
    jahrMonat(2015, 12);
    lohn->Steuerklasse[2].setValue(true);
    EXPECT_EQ(lohn->Grundfreibetrag.caption(), rules::BetragGanzFormat(8472.0));
    EXPECT_EQ(lohn->Haushaltsfreibetrag.caption(), rules::BetragGanzFormat(1908.0));
    lohn->Kinder[2].setValue(true);
    // December adds 72 to each half allowance. Kinder[2] means 1.0 child, and two halves of it
    // count here, so the caption lies 144 above twice KinderFBHalb.
    const double halb = rules::jahresparameter().KinderFBHalb + 72;
    EXPECT_EQ(lohn->Kinderfreibetraege.caption(), rules::BetragGanzFormat(2.0 * 1.0 * halb));
}

// Option 9 opens a box for a free count, which is cut down to the half below: 5,7 gives 5.5. The
// engine has the cut value as soon as the text changes.
TEST_F(LohnFenster, MehrKinderAufHalbeAbgerundet) {
    lohn->Kinder[9].setValue(true);
    EXPECT_TRUE(lohn->MehrKind.visible());
    lohn->MehrKind.setText(QStringLiteral("5,7"));
    EXPECT_FLOAT_EQ(engine::lohneingaben().Kinderzahl, 5.5f);
    // Called directly in place of a user leaving the box. After it the box shows the count that
    // the engine already holds.
    lohn->MehrKind_LostFocus();
    EXPECT_EQ(lohn->MehrKind.text(), QStringLiteral("5,5"));
    // Letters and negative counts are passed over: the count stays.
    lohn->MehrKind.setText(QStringLiteral("x"));
    lohn->MehrKind.setText(QStringLiteral("-3"));
    // One check after both entries is enough, since either of them getting through would have
    // replaced the 5.5.
    EXPECT_FLOAT_EQ(engine::lohneingaben().Kinderzahl, 5.5f);
}

TEST_F(LohnFenster, KindergeldAbwaehlenWarntNurMitWarnungen) {
    auto& e = engine::lohneingaben();
    jahrMonat(2014, 5);
    lohn->Kinder[2].setValue(true);
    e.KindergeldAlsAbzug = -1;
    // Index 2 is the third deduction, the one labelled "Netto-Be-/Abzug 3:". The 184 put there has
    // to be gone once the option is switched off.
    e.NettoBeAbzuege[2] = platform::CCur(184);
    // Queued before the option changes, because the message comes up inside setValue and needs its
    // answer waiting.
    dialoge->answer(platform::vbOK);
    lohn->Kindgeldwahl.setValue(0);
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_EQ(dialoge->messages()[0].title,
              s("Achtung: Anzeige der Maßstabsteuer für Soli u. Kirchensteuer"));
    EXPECT_TRUE(dialoge->messages()[0].text.startsWith(
        s("Die gleich angezeigte Steuer wird mit Kinderfreibeträgen")));
    EXPECT_EQ(e.NettoBeAbzuege[2], platform::CCur(0));
    EXPECT_EQ(e.KinderFBAbzug, 1);
    EXPECT_EQ(e.NettoAbzug3Text, s("Netto-Be-/Abzug 3:"));

    lohn->Kindgeldwahl.setValue(1);
    EXPECT_EQ(e.KinderFBAbzug, 0);
    // -1 switches the warnings off. No answer is queued for the next change, and the message count
    // has to stay at 1.
    e.OhneWarnungen = -1;
    lohn->Kindgeldwahl.setValue(0);
    EXPECT_EQ(dialoge->messages().size(), 1u);
}

// The same call switches the constant rate on and then off. The annual allowance of 1200 is 0 in
// between and has to come back unchanged, in the engine and in the caption.
TEST_F(LohnFenster, KonstanterSteuersatzParktDenFreibetrag) {
    auto& e = engine::lohneingaben();
    jahrMonat(2005, 4);
    e.Jahresfreibetrag = platform::CCur(1200);
    lohn->Steuersatzmoduswechsel();
    EXPECT_EQ(e.KonstSteuersatzAn, -1);
    EXPECT_EQ(lohn->Anfangsfeld.caption(), QStringLiteral("15 %"));
    EXPECT_TRUE(lohn->Anfangsfeld.visible());
    EXPECT_EQ(lohn->Steuerklassenwahl.caption(), QStringLiteral("Steuersatz"));
    EXPECT_EQ(e.Jahresfreibetrag, platform::CCur(0));
    EXPECT_FALSE(lohn->Steuerklasse[1].visible());
    lohn->Steuersatzmoduswechsel();
    EXPECT_EQ(e.KonstSteuersatzAn, 0);
    EXPECT_EQ(e.Jahresfreibetrag, platform::CCur(1200));
    EXPECT_EQ(lohn->SonstFreiBetrag.caption(), rules::BetragGanzFormat(1200.0));
    EXPECT_EQ(lohn->Steuerklassenwahl.caption(), QStringLiteral("Steuerklasse"));
}

// The monthly allowance typed into the box reaches the engine as twelve
// times its cents; a single held 12 x 1234,57 as 14814,8398.
TEST_F(LohnFenster, MonatsfreibetragErreichtDieRechnungAufDenCent) {
    // The month is rounded to the cent before it is multiplied. 99,999 becomes 100,00 and then
    // 1200, where 12 x 99,999 rounded at the end would give 1199,99. Negative amounts are taken as
    // well.
    struct Fall {
        const char* eingabe;
        platform::Currency jahr;
        const char* wiederAngeboten;
    } faelle[] = {{"123,45", platform::CCur(1481.40), "123,45"},
                  {"1234,57", platform::CCur(14814.84), "1234,57"},
                  {"-26,59", platform::CCur(-319.08), "-26,59"},
                  {"99,999", platform::CCur(1200), "100"}};
    auto& e = engine::lohneingaben();
    jahrMonat(2025, 4);
    for (const auto& f : faelle) {
        dialoge->answerText(s(f.eingabe));
        lohn->SonstFreiBetrag_Click();
        EXPECT_EQ(e.Jahresfreibetrag, f.jahr) << f.eingabe;
        // The caption shows whole units only: 1481,40 appears as 1481, while the engine keeps the
        // cents.
        EXPECT_EQ(lohn->SonstFreiBetrag.caption(), rules::BetragGanzFormat(platform::Int(f.jahr.toDouble())))
            << f.eingabe;
        // The box offers the monthly amount again as it was typed.
        dialoge->answerText(QString());
        // The empty answer leaves the stored allowance as it is, so this second click serves just
        // to read the default text on offer.
        lohn->SonstFreiBetrag_Click();
        EXPECT_EQ(dialoge->requests().back().defaultText, s(f.wiederAngeboten)) << f.eingabe;
        EXPECT_EQ(e.Jahresfreibetrag, f.jahr) << f.eingabe;
    }
}

TEST_F(LohnFenster, Bruttoabfrage) {
    auto& e = engine::lohneingaben();
    dialoge->answerText(QStringLiteral("2500,50"));
    // The typed amount is split over the two scroll bars, 2500 whole units and 50 hundredths.
    lohn->Bruttoabfrage(1);
    EXPECT_EQ(lohn->GeldEingabe.value(), 2500);
    EXPECT_EQ(lohn->PfgEingabe.value(), 50);
    EXPECT_EQ(dialoge->requests()[0].title, s("Eingabe in Euro"));

    // Above the scroll bars: they stay, with the warning.
    dialoge->answerText(QStringLiteral("45000")).answer(platform::vbOK);
    lohn->Bruttoabfrage(1);
    EXPECT_EQ(e.Bruttowert, 45000.0);
    EXPECT_EQ(lohn->GeldEingabe.value(), 2500);
    EXPECT_EQ(dialoge->messages().back().text,
              s("Bei Betätigung des Reglers springt der eingegebene Wert zurück!"));
    // The calculation has to take its gross from Bruttowert here, as the scroll bar still stands
    // at 2500.
    EXPECT_EQ(engine::lohnergebnisse().Rechenbrutto, platform::CCur(45000.0));

    // Above the limit and negative: asked again.
    dialoge->answerText(QStringLiteral("100000")).answer(platform::vbOK);
    dialoge->answerText(QStringLiteral("-5")).answer(platform::vbOK);
    dialoge->answerText(QStringLiteral("1234"));
    // This one call uses up all five answers: 100000 and its message, -5 and its message, then
    // 1234, which ends the asking.
    lohn->Bruttoabfrage(1);
    EXPECT_EQ(lohn->GeldEingabe.value(), 1234);
    EXPECT_EQ(e.Bruttowert, 1234.0);

    // Euro entry in a DM year.
    jahrMonat(2000, 1);
    dialoge->answerText(QStringLiteral("1000"));
    lohn->Bruttoabfrage(2);
    // 1000 Euro x 1.95583 = 1955.83 DM, which the scroll bars hold as 1955 and 83.
    EXPECT_DOUBLE_EQ(e.Bruttowert, 1955.83);
    EXPECT_EQ(lohn->GeldEingabe.value(), 1955);
    EXPECT_EQ(lohn->PfgEingabe.value(), 83);
}

TEST_F(LohnFenster, RechtsklickAufTabelleSchaltetBeitraegeAb) {
    auto& bw = rules::beitragswerte();
    // The bar counts tenths of a percent, so 146 is 14.6 %. It gives the right click a rate to
    // take away and the left click one to bring back.
    lohn->HBildlauf1.setValue(146);
    lohn->VorPausch_MouseDown(0, platform::RightButton);
    EXPECT_EQ(engine::lohneingaben().SVFreiModus, 2);
    EXPECT_EQ(rules::jahreseingaben().SVPflicht, 0);
    EXPECT_EQ(bw.KVSatz, 0.0f);
    EXPECT_EQ(lohn->HBildlauf1.value(), 0);
    EXPECT_FALSE(lohn->KVPLUSCmb.visible());
    EXPECT_FALSE(lohn->PVP.visible());

    // The left click undoes the right click before it: the rate, the bar and the two hidden
    // controls return, so the two halves of this test cannot change places.
    lohn->VorPausch_MouseDown(0, platform::LeftButton);
    EXPECT_EQ(engine::lohneingaben().SVFreiModus, 0);
    EXPECT_EQ(rules::jahreseingaben().SVPflicht, 1);
    EXPECT_FLOAT_EQ(bw.KVSatz, 14.6f);
    EXPECT_EQ(lohn->HBildlauf1.value(), 146);
    EXPECT_TRUE(lohn->KVPLUSCmb.visible());
    EXPECT_TRUE(lohn->PVP.visible());
}

} // namespace
} // namespace lohntest
