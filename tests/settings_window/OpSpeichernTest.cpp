// "&Schließen": what the checks refuse, and what reaches the engine's values.
#include "settings_window/OpFall.h"

#include "../platform/UserInput.h"

#include <QApplication>

#include "engine/Lohnrechnen.h"
#include "platform/Dialoge.h"
#include "rules/Betragstexte.h"
#include <ostream>

using namespace xvktest;
using settings_window::Op;

namespace {

// Works Op as a user would and checks which input is refused and which values the engine ends up
// with. A test loads Op, sets controls, whose handlers may already write values or correct the
// input, and then closes the window with this helper: it clicks Befehl1, where the final checks
// run, and completes the unload. Accepted input ends with Op unloaded, so a test that wants to see
// the stored state loads Op anew; refused input leaves it loaded. The parametrised suite further
// down runs these checks case by case.
void schliessen(Op& op) {
    op.Befehl1.click();
    platform::windows().flushUnloaded();
}

} // namespace

TEST_F(OpFall, KirchensteuerSatzUndKappungErreichenDieWerte) {
    struct Fall {
        // The third case chooses 9 % without church tax duty: the rate is stored as 0, but the cap
        // of 4 is stored all the same.
        bool neun, pflicht;
        int kappung; // index of Option1 ... Option4
        float satz, kappungSatz;
    } faelle[] = {
        {false, true, 0, 8, 0}, {true, true, 2, 9, 3.5f}, {true, false, 3, 0, 4}, {false, true, 1, 8, 3}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Fall " << (&f - &faelle[0]));
        Op& op = laden();
        (f.neun ? op.Neun : op.Acht).setValue(true);
        op.Kirchensteuerpflichtig.setValue(f.pflicht ? 1 : 0);
        platform::OptionButton* k[] = {&op.Option1, &op.Option2, &op.Option3, &op.Option4};
        k[f.kappung]->setValue(true);
        schliessen(op);
        EXPECT_FALSE(geladen());
        EXPECT_FLOAT_EQ(engine::lohneingaben().Kirchensteuersatz, f.satz);
        EXPECT_FLOAT_EQ(engine::lohneingaben().KappungSatz, f.kappungSatz);
        // The next load shows what was stored.
        Op& wieder = laden();
        // Without the duty the stored rate is 0, which no longer tells whether 8 or 9 was chosen.
        // The option is therefore compared only for cases with the duty.
        if (f.pflicht) {
            EXPECT_TRUE((f.neun ? wieder.Neun : wieder.Acht).value());
        }
        EXPECT_EQ(wieder.Kirchensteuerpflichtig.value() != 0, f.pflicht);
        entladen();
    }
}

TEST_F(OpFall, KirchensteuerpflichtAbwaehlenSetztSatzSofortAufNull) {
    engine::lohneingaben().Kirchensteuersatz = 9;
    Op& op = laden();
    // Unticking writes 0 at once, without the window being closed. Ticking again does not bring
    // the 9 back; the rate is written from the chosen option on closing, as the test above relies
    // on.
    op.Kirchensteuerpflichtig.setValue(0);
    EXPECT_EQ(engine::lohneingaben().Kirchensteuersatz, 0);
    op.Kirchensteuerpflichtig.setValue(1);
    EXPECT_EQ(engine::lohneingaben().Kirchensteuersatz, 0);
}

TEST_F(OpFall, PauschaleKirchensteuerIndexNullJeNachJahr) {
    for (int y : {100, 101}) {
        jahr(y, 1);
        Op& op = laden();
        op.PauKir[0].setValue(true);
        schliessen(op);
        // The same option stands for two rates: index 0 is stored as 4.5 for 2000 and as 4.0 for
        // 2001. The meaning of an index therefore depends on the year in force when the window is
        // closed.
        EXPECT_FLOAT_EQ(engine::lohneingaben().PauschKiStSatz, y == 100 ? 4.5f : 4.0f) << y;
    }
}

// A single holds 200000.01 as 200000.015625, which shows as one cent more.
TEST_F(OpFall, GrosseEinmalzahlungBehaeltIhrenCent) {
    jahr(124, 6);
    engine::lohneingaben().Bruttowert = 3000;
    Op& op = laden();
    op.EinMalZahl.setText(QStringLiteral("200000,01"));
    schliessen(op);
    const auto& e = engine::lohneingaben();
    // The raw value counts ten-thousandths: 200000.01 x 10000 = 2000000100. Comparing it raw shows
    // that the amount did not pass through a single on its way.
    EXPECT_EQ(e.Einmalzahlung, platform::Currency::fromRaw(2000000100));
    engine::Lohnrechnen();
    const auto& lohn = platform::form<netpay_window::Lohn>();
    EXPECT_EQ(lohn.Einmal[0].caption(), QStringLiteral("200000,01 +"));
    // The one-off tax is worked out on it: the panel shows a tax.
    EXPECT_GT(engine::lohnergebnisse().EinmalLohnsteuer, 0.0f);
}

// A tax-free amount typed with cents lowers the contribution gross by
// exactly that much. As a single 1234,56 was 1234,5601, so a gross on a
// half cent of a contribution lost that cent: 3766,00 x 1,25 % = 47,075 and
// 3775,00 x 7,3 / 9,3 / 1,3 / 1,7 % all end on a half cent.
TEST_F(OpFall, SteuerfreieBAVBetraegeMitCentsTreffenDieBeitraege) {
    struct Fall {
        int jahr;
        // A pointer to a member, so that the same figures run through both text boxes;
        // (op.*f.feld) picks the box of the case.
        platform::TextBox Op::*feld;
        int euro, cent;
        double kv, rv, av, pv, netto;
    };
    const Fall faelle[] = {
        {119, &Op::SteuerFrei2, 5000, 56, 274.92, 350.24, 47.08, 57.43, 3605.11},
        {119, &Op::Steuerfrei3, 5000, 56, 274.92, 350.24, 47.08, 57.43, 3605.11},
        {124, &Op::SteuerFrei2, 5009, 56, 275.58, 351.08, 49.08, 64.18, 3753.39},
        {124, &Op::Steuerfrei3, 5009, 56, 275.58, 351.08, 49.08, 64.18, 3753.39},
    };
    for (const Fall& f : faelle) {
        frischerLohnzustand();
        auto& lohn = platform::form<netpay_window::Lohn>();
        // The fresh state forgets the window that shows the rules' captions, so it has to be
        // registered again after the reset, as SetUp does.
        rules::setLohnRegelAnzeige(&lohn);
        jahr(f.jahr, 6);
        rules::beitragswerte().KVSatz = 14.6f;
        Op& op = laden();
        (op.*f.feld).setText(QStringLiteral("1234,56"));
        // Built before the window is closed, because the name is read from a control of Op.
        const std::string was = std::to_string(1900 + f.jahr) + " " + (op.*f.feld).name().toStdString();
        schliessen(op);
        auto& e = engine::lohneingaben();
        // The two boxes fill different fields, one the BAV amount and the other the DV amount. The
        // sum covers both cases, as the field not typed into stays 0 after the reset.
        EXPECT_EQ(e.SteuerfreiBAV + e.SteuerfreiDV, platform::CCur(1234.56)) << was;
        e.Bruttowert = f.euro + f.cent / 100.0;
        lohn.GeldEingabe.setValue(f.euro);
        lohn.PfgEingabe.setValue(f.cent);
        engine::Lohnrechnen();
        // In 2019 this is 5000,56 - 1234,56 = 3766,00 and in 2024 it is 5009,56 - 1234,56 =
        // 3775,00. The subtraction is done in Currency and so is exact. From 3775,00 the pension
        // share of 9,3 % is 351,075, shown as 351,08.
        EXPECT_EQ(engine::lohnergebnisse().SVBruttoMonat,
                  platform::CCur(f.euro + f.cent / 100.0) - platform::CCur(1234.56))
            << was;
        EXPECT_EQ(lohn.KrankBei.caption(), rules::BetragFormat(f.kv)) << was;
        EXPECT_EQ(lohn.RentBei.caption(), rules::BetragFormat(f.rv)) << was;
        EXPECT_EQ(lohn.ArbeitslosBei.caption(), rules::BetragFormat(f.av)) << was;
        EXPECT_EQ(lohn.PflegeBei.caption(), rules::BetragFormat(f.pv)) << was;
        EXPECT_EQ(lohn.NettoE.caption(), rules::BetragFormat(f.netto)) << was;
    }
}

// Pay and one-off payment typed with cents enter the personnel costs as they
// are. A single held 4 080,20 + 12 345,67 as 16 425,8691 and, with the levies'
// fractions of a cent, the costs showed one cent less.
TEST_F(OpFall, PersonalkostenMitEinmalzahlungAufDenCent) {
    struct Fall {
        int jahr;
        int euro, cent;
        const char* personalkosten;
    } faelle[] = {
        {119, 4080, 20, "19.010,21  €"}, {119, 5731, 19, "19.523,34  €"}, {125, 4457, 93, "19.785,44  €"}};
    // There is no reset between the rounds, so what one case stored is still there in the next.
    // That is why the loop sets the year, the pay, the one-off payment and all three levy rates
    // again for each case.
    for (const auto& f : faelle) {
        jahr(f.jahr, 5);
        auto& lohn = platform::form<netpay_window::Lohn>();
        lohn.GeldEingabe.setValue(f.euro);
        lohn.PfgEingabe.setValue(f.cent);
        Op& op = laden();
        // With pay of 4 080,20 the exact sum is 16 425,87. The levy rates are typed with a decimal
        // comma, as in the program.
        op.EinMalZahl.setText(QStringLiteral("12345,67"));
        op.BGText.setText(QStringLiteral("1,37"));
        op.U1Text.setText(QStringLiteral("1,1"));
        op.U2Text.setText(QStringLiteral("0,24"));
        schliessen(op);
        engine::Lohnrechnen();
        EXPECT_EQ(lohn.NettoP.caption(), QString::fromUtf8(f.personalkosten)) << f.jahr << " " << f.euro;
    }
}

TEST_F(OpFall, EinmalzahlungGenauUndMaerzklausel) {
    jahr(124, 2);
    Op& op = laden();
    op.EinMalZahl.setText(QStringLiteral("2000"));
    // The exact variant is what brings up Bezeichnung25, the box for the March clause, so it has
    // to be chosen before that box can be used.
    op.variante[1].setValue(true);
    EXPECT_EQ(engine::lohneingaben().EZVariante, 1);
    EXPECT_TRUE(op.Bezeichnung25.visible());
    op.Bezeichnung25.setValue(1);
    // The ticked box has the value 1, but the engine's flag is -1. Code that tests the flag must
    // compare with 0 or -1, not with 1.
    EXPECT_EQ(engine::lohneingaben().Maerzklausel, -1);
    // The clause looks back to the year before: for a calculation in 2024 the caption names
    // December 2023.
    EXPECT_EQ(op.Bezeichnung11.caption(), QStringLiteral("KV% Dez 2023"));
    op.SVtage.setText(QStringLiteral("60"));
    op.SVBisher.setText(QStringLiteral("12000"));
    schliessen(op);
    // A reference to the live values. The check after the month is changed, further down,
    // therefore sees the new state, not the one of this moment.
    const auto& e = engine::lohneingaben();
    EXPECT_EQ(e.Einmalzahlung, platform::Currency::fromUnits(2000));
    EXPECT_EQ(e.Maerzklausel, -1);
    EXPECT_EQ(e.SVTage, 60);
    EXPECT_EQ(e.SVBruttoBisher, platform::Currency::fromUnits(12000));
    // AltKV "0" takes the current health rate.
    EXPECT_FLOAT_EQ(e.AltKVSatz, 14.6f);

    Op& wieder = laden();
    // The stored variant and the stored flag of -1 bring back the option and the tick. Then typing
    // another month is enough to clear the flag and hide the box, without closing the window.
    EXPECT_TRUE(wieder.variante[1].value());
    EXPECT_NE(wieder.Bezeichnung25.value(), 0);
    // April ends the March clause.
    wieder.Monat.setText(QStringLiteral("4"));
    EXPECT_EQ(e.Maerzklausel, 0);
    EXPECT_FALSE(wieder.Bezeichnung25.visible());
}

TEST_F(OpFall, MaerzklauselBeschriftungNachJahr) {
    struct Fall {
        int y;
        const char* text;
    } faelle[] = {{106, "KV% Dez 2005"}, {108, "KV% Dez 2007 +0,9%"}, {115, "KV% Dez 2014"}};
    for (const auto& f : faelle) {
        jahr(f.y, 2);
        Op& op = laden();
        op.variante[1].setValue(true);
        // Ticking writes the flag at once, and the state is not reset between the years, so the
        // box may already be ticked after a load. Going to 0 first makes the 1 a change, so that
        // the handler runs and writes the caption for this year.
        op.Bezeichnung25.setValue(0);
        op.Bezeichnung25.setValue(1);
        EXPECT_EQ(op.Bezeichnung11.caption(), QString::fromUtf8(f.text)) << f.y;
        entladen();
    }
}

TEST_F(OpFall, ArbeitgeberumlagenUndInsolvenzgeld) {
    jahr(110, 1);
    Op& op = laden();
    op.U1Text.setText(QStringLiteral("1,6"));
    op.U2Text.setText(QStringLiteral("0,39"));
    op.BGText.setText(QStringLiteral("1,2"));
    // The box is ticked by default, and for 2010 its caption names 0,41 %, the rate found in
    // InsolvenzUmlagesatz after closing.
    EXPECT_NE(op.InsoChk.value(), 0);
    EXPECT_EQ(op.InsoChk.caption(), QStringLiteral("(InsoU) U3 0,41%"));
    schliessen(op);
    auto& e = engine::lohneingaben();
    // The levy rates are compared as doubles: 1.6 passed through a single would be about
    // 1.60000002 and fail. The insolvency rate below is compared as a single.
    EXPECT_DOUBLE_EQ(e.U1Satz, 1.6);
    EXPECT_DOUBLE_EQ(e.U2Satz, 0.39);
    EXPECT_DOUBLE_EQ(e.BGSatz, 1.2);
    EXPECT_FLOAT_EQ(engine::lohnergebnisse().InsolvenzUmlagesatz, 0.41f);

    Op& wieder = laden();
    wieder.InsoChk.setValue(0);
    // The flag has the opposite sense of the box: unticked means exempt, so InsolvenzFrei becomes
    // 1, and it does so at once. The rate of 0 is checked after the window has been closed.
    EXPECT_EQ(e.InsolvenzFrei, 1);
    schliessen(wieder);
    EXPECT_FLOAT_EQ(engine::lohnergebnisse().InsolvenzUmlagesatz, 0);
}

TEST_F(OpFall, InsolvenzgeldBeschriftung2011) {
    jahr(111, 1);
    Op& op = laden();
    EXPECT_EQ(op.InsoChk.caption(), QStringLiteral("(InsoU) U3 0%"));
    // A caption of 0 % does not mean exempt: in 2011 the rate itself is 0 while InsolvenzFrei
    // stays 0.
    EXPECT_EQ(engine::lohneingaben().InsolvenzFrei, 0);
}

TEST_F(OpFall, VWLEnthaltenOderZusaetzlich) {
    for (int enthalten : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "enthalten " << enthalten);
        jahr(124, 1);
        Op& op = laden();
        op.VermLeist[4].setValue(true);
        // Option 4 is the step of 40 and writes the total as soon as it is chosen. In the same way
        // ArbGebTeil[3] is an employer's share of 30.
        EXPECT_EQ(engine::lohneingaben().VLUeberweisung, platform::Currency::fromUnits(40));
        op.ArbGebTeil[3].setValue(true);
        EXPECT_TRUE(op.Frame3D3.visible());
        op.Enthalten[enthalten].setValue(true);
        schliessen(op);
        const auto& e = engine::lohneingaben();
        // The index of the option is the stored value, and 1 means paid on top of the gross, not
        // contained in it, whatever the field's name suggests. The net-pay window shows the
        // difference: "30,00+" for on top, "(30,00)" for contained.
        EXPECT_EQ(e.VWLEnthalten, enthalten);
        EXPECT_EQ(e.VLArbeitgeberanteil, platform::Currency::fromUnits(30));
        EXPECT_EQ(settings_window::lohn().VL.caption(),
                  enthalten ? QStringLiteral("30,00+") : QStringLiteral("(30,00)"));
        // Only the first five characters are compared, so the currency sign after the amount plays
        // no part.
        EXPECT_EQ(settings_window::lohn().VermLeistu.caption().left(5), QStringLiteral("40,00"));
    }
}

// Amounts typed as "anderer Wert" keep their cents: a single holds 1234,57
// as 1234,5699, and paid on top of 1 900,43 the gross of exactly 3 135,00
// then rounds each half-cent contribution down.
TEST_F(OpFall, VWLAndererWertBehaeltSeineCent) {
    netpay_window::Lohn& l = settings_window::lohn();
    l.GeldEingabe.setValue(1900);
    l.PfgEingabe.setValue(43);
    Op& op = laden();
    // Index 7 is the free amount in both groups: VermLeist[7] goes with the box AndVerm for the
    // total and ArbGebTeil[7] with Text1 for the employer's share. The total is entered first,
    // because a share above it is refused.
    op.VermLeist[7].setValue(true);
    op.AndVerm.setText(QStringLiteral("1241,68"));
    op.ArbGebTeil[7].setValue(true);
    op.Text1.setText(QStringLiteral("1234,57"));
    op.Enthalten[1].setValue(true);
    schliessen(op);
    const auto& e = engine::lohneingaben();
    EXPECT_EQ(e.VLUeberweisung, platform::Currency::fromRaw(12416800));
    EXPECT_EQ(e.VLArbeitgeberanteil, platform::Currency::fromRaw(12345700));
    // This test does not call Lohnrechnen itself. Moving the euro box to 1901 and back is a real
    // change of value and makes the net-pay window calculate with the amounts just stored.
    l.GeldEingabe.setValue(1901);
    l.GeldEingabe.setValue(1900);
    // 1 900,43 + 1 234,57 = 3 135,00, raw 31350000. The employer's share counts towards the gross
    // here because Enthalten[1] was chosen.
    EXPECT_EQ(engine::lohnergebnisse().SteuerbruttoMonat, platform::Currency::fromRaw(31350000));
    // 2024: 7,3 %, 9,3 %, 1,3 % and 1,7 % of 3 135,00 all end on half a cent.
    struct Anzeige {
        const char* was;
        const platform::Panel3D& panel;
        const char* text;
    };
    // The figures hang together: the four contributions come to 614,48, and 3 135,00 - 614,48 -
    // 360,50 wage tax - 1 241,68 transferred leaves 918,34 net. A change of one cent in a
    // contribution therefore also shows in the net pay.
    const Anzeige anzeigen[] = {
        {"KV", l.KrankBei, "228,86  €"},
        {"RV", l.RentBei, "291,56  €"},
        {"AV", l.ArbeitslosBei, "40,76  €"},
        {"PV", l.PflegeBei, "53,30  €"},
        {"LSt", l.Steuern, "360,50  €"},
        {"Netto", l.NettoE, "918,34  €"},
        {"Personalkosten", l.NettoP, "3.751,36  €"},
        {"VWL-AG", l.VL, "1234,57+"},
        {"VWL", l.VermLeistu, "1.241,68  €"},
    };
    for (const Anzeige& a : anzeigen)
        EXPECT_EQ(a.panel.caption(), QString::fromUtf8(a.text)) << a.was;
}

// An amount typed with thousands points goes in key by key: the beginning of
// a grouped amount stays while it is typed and the amount in force with it;
// a key after which no amount can follow is taken back. A point never makes
// "1.0" ten.
TEST_F(OpFall, BetraegeMitTausenderpunktenKommenTasteFuerTasteAn) {
    Op& op = laden();
    op.showForm();
    op.VermLeist[7].setValue(true);
    // Types into a box key by key, so that the change handler sees the intermediate states too;
    // setText with the whole amount would skip them. Whatever the handler leaves in the emptied
    // box is selected first, so that the first key replaces it.
    auto tippen = [](platform::TextBox& feld, const char* text) {
        feld.setText(QString());
        feld.setSelStart(0);
        feld.setSelLength(int(feld.text().size()));
        xvktest::typeText(feld.widget(), QString::fromUtf8(text));
    };
    const auto& e = engine::lohneingaben();
    struct Fall {
        // Typed keys, the text that remains and the amount in force. In "12.3456,5" the 6 is taken
        // back and typing goes on, which leaves "12.345,5".
        const char* getippt;
        const char* danach;
        double wert;
    } faelle[] = {
        {"1.241,68", "1.241,68", 1241.68},
        {"3.800", "3.800", 3800},
        // "1." and "1.0" are on their way to "1.000": the "1" is in force.
        {"1.0", "1.0", 1},
        // The fourth digit of a group is taken back.
        {"1.2345", "1.234", 1234},
        {"12.3456,5", "12.345,5", 12345.5},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.getippt);
        tippen(op.AndVerm, f.getippt);
        EXPECT_EQ(op.AndVerm.text(), QString::fromUtf8(f.danach));
        EXPECT_EQ(e.VLUeberweisung, platform::CCur(f.wert));
    }
    // Left with "1.0", the box shows the amount in force: the "1".
    QApplication::setActiveWindow(&op);
    // The box needs the focus first, since the correction happens when the focus leaves it.
    // processEvents lets Qt deliver the focus changes before the text is checked.
    op.AndVerm.setFocus();
    QApplication::processEvents();
    tippen(op.AndVerm, "1.0");
    op.Monat.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(op.AndVerm.text(), QStringLiteral("1"));
    EXPECT_EQ(e.VLUeberweisung, platform::CCur(1));
    // The employer's share: "3." stays as it is typed, nothing else is.
    tippen(op.AndVerm, "9.999");
    // The total stands at 9.999 by now, so the shares typed next stay below it and are not refused
    // for being too high.
    op.ArbGebTeil[7].setValue(true);
    tippen(op.Text1, "3.");
    EXPECT_EQ(op.Text1.text(), QStringLiteral("3."));
    tippen(op.Text1, "3.500");
    EXPECT_EQ(op.Text1.text(), QStringLiteral("3.500"));
    tippen(op.Text1, "3.5000");
    // Text1 treats a surplus digit differently from AndVerm: the digit is not taken back, the box
    // falls to "0" instead of keeping "3.500".
    EXPECT_EQ(op.Text1.text(), QStringLiteral("0"));
    op.hideForm();
}

TEST_F(OpFall, ArbeitgeberanteilUeberDemGesamtwertWirdAbgelehnt) {
    Op& op = laden();
    op.VermLeist[4].setValue(true);
    // A stored share of 52 lies above the total of 40. Choosing the free amount offers it cut down
    // to the total, so the box starts at 40.
    engine::lohneingaben().VLArbeitgeberanteil = platform::Currency::fromUnits(52);
    op.ArbGebTeil[7].setValue(true);
    EXPECT_EQ(op.Text1.text(), QStringLiteral("40"));
    ScriptedDialogs d;
    // The answer has to be queued before the text is set, because the message appears while
    // setText runs. After it the box and VLArbeitgeberanteilAnders are back at 40.
    d.answer(platform::vbOK);
    op.Text1.setText(QStringLiteral("45"));
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0].title, QStringLiteral("Eingabe korrigieren!"));
    EXPECT_EQ(op.Text1.text(), QStringLiteral("40"));
    EXPECT_EQ(engine::lohneingaben().VLArbeitgeberanteilAnders, platform::Currency::fromUnits(40));
}

TEST_F(OpFall, AltersentlastungUndRentnersatz) {
    jahr(110, 1);
    Op& op = laden();
    // Written directly, without the pensioner box, so that ticking Jahr64 meets a pensioner
    // already stored. The handler then applies the reduced rate of 13.4 and sets the pension and
    // unemployment rates to 0.
    engine::lohneingaben().AltersrentenBezieher = 1;
    op.Jahr64.setValue(1);
    EXPECT_EQ(engine::lohneingaben().Ueber64, 1);
    EXPECT_FLOAT_EQ(rules::beitragswerte().KVSatz, 13.4f);
    EXPECT_EQ(rules::jahresparameter().RVSatz, 0);
    EXPECT_EQ(rules::jahresparameter().AVSatz, 0);
    // Ticking first makes the unticking a real change, whatever the box showed before. Unticking
    // returns to the full rate of 14.0 and to a pension rate above 0.
    op.AltersrenteChk.setValue(1);
    op.AltersrenteChk.setValue(0);
    EXPECT_FLOAT_EQ(rules::beitragswerte().KVSatz, 14.0f);
    EXPECT_GT(rules::jahresparameter().RVSatz, 0);
    op.Versorgung.setText(QStringLiteral("abc"));
    EXPECT_EQ(op.Versorgung.text(), QStringLiteral("0"));
}

TEST_F(OpFall, Rentnersatz2009NachMonat) {
    for (int m : {6, 7}) {
        jahr(109, m);
        Op& op = laden();
        // The pensioner box is offered only with the age relief ticked.
        op.Jahr64.setValue(1);
        op.AltersrenteChk.setValue(1);
        // Within 2009 the month decides: in June the pensioner's rate is still 14.0, from July it
        // is 13.4. The year alone is not enough to choose the rate.
        EXPECT_FLOAT_EQ(rules::beitragswerte().KVSatz, m == 6 ? 14.0f : 13.4f) << m;
        entladen();
    }
}

TEST_F(OpFall, GeburtsjahrUnter65LoeschtDieAltersentlastung) {
    jahr(106, 1);
    Op& op = laden();
    op.Jahr64.setValue(1);
    op.Combo3.setListIndex(2); // 1941: 65 at the end of 2005
    EXPECT_EQ(engine::lohneingaben().Ueber64, 1);
    EXPECT_EQ(engine::lohneingaben().GeburtsjahrIndex, 2);
    // A year of birth that is too late for the relief undoes the whole choice: Ueber64, the tick,
    // the list position and the stored index all go back to 0. Index 3 is not kept, not even in
    // the list.
    op.Combo3.setListIndex(3); // 1942
    EXPECT_EQ(engine::lohneingaben().Ueber64, 0);
    EXPECT_EQ(op.Jahr64.value(), 0);
    EXPECT_EQ(op.Combo3.listIndex(), 0);
    EXPECT_EQ(engine::lohneingaben().GeburtsjahrIndex, 0);
}

TEST_F(OpFall, VersorgungsbeginnListeReichtBis2026) {
    Op& op = laden();
    // The 23 entries run from index 0 to 22, and 2026 is the last. The stored value is the list
    // index, not the year, so inserting an entry further up would change what stored values mean.
    EXPECT_EQ(op.Combo2.listCount(), 23);
    EXPECT_EQ(op.Combo2.list(22), QStringLiteral("2026"));
    op.Combo2.setListIndex(22);
    EXPECT_EQ(engine::lohneingaben().VersorgungsbeginnIndex, 22);
}

TEST_F(OpFall, KurzfristigeBeschaeftigungSchaltetAllesAbUndZurueck) {
    rules::beitragswerte().KVZusatzsatz = 1.7f;
    Op& op = laden();
    // A copy of the rate before the switch, while jp below is a reference to the live values. This
    // lets the end of the test compare the restored rate with the original one.
    const float rv = rules::jahresparameter().RVSatz;
    op.Kurzfrist.setValue(1);
    const auto& jp = rules::jahresparameter();
    // Short-term employment raises the flat tax from the default of 20 to 25 and shows the social
    // insurance rates as 0.
    EXPECT_EQ(jp.Pauschsteuersatz, 25);
    EXPECT_EQ(engine::lohneingaben().KurzfristAn, 1);
    for (platform::Label* l : {&op.SatzKrank, &op.SatzPflege, &op.SatzRente, &op.SatzArbeitslos})
        EXPECT_EQ(l->caption(), QStringLiteral("0")) << l->name().toStdString();
    EXPECT_EQ(settings_window::lohn().KVPLUSCmb.text(), QStringLiteral("0"));
    op.Kurzfrist.setValue(0);
    EXPECT_FLOAT_EQ(rules::beitragswerte().KVSatz, 14.6f);
    // The extra rate showed as 0 in the net-pay window in the meantime. Unticking has to bring
    // back the 1.7 set before the load, in the value as well as in the list.
    EXPECT_FLOAT_EQ(rules::beitragswerte().KVZusatzsatz, 1.7f);
    EXPECT_FLOAT_EQ(jp.RVSatz, rv);
    EXPECT_EQ(settings_window::lohn().KVPLUSCmb.text(), QStringLiteral("1,7"));
}

TEST_F(OpFall, BundeslandSetztKirchensteuerVorschlaege) {
    // For entry 0 the proposed flat rate option moves with the year: index 4 in 2010, 3 in 2011
    // and 2 in 2018, where the minimum amount also falls from 0,30 to 0,00.
    struct Fall {
        int y, land;
        bool neun;
        int pauschal;
        const char* mini;
    } faelle[] = {{105, 4, true, 0, "0,30"},  {100, 4, false, 0, "0,60"}, {110, 0, false, 4, "0,30"},
                  {111, 0, false, 3, "0,30"}, {118, 0, false, 2, "0,00"}, {100, 10, true, 5, "0,60"},
                  {101, 10, true, 3, "0,60"}};
    for (const auto& f : faelle) {
        jahr(f.y, 1);
        // Choosing the Land already selected would run nothing.
        rules::jahreseingaben().Landnummer = f.land == 1 ? 2 : 1;
        Op& op = laden();
        op.Kombi1.setListIndex(f.land);
        EXPECT_EQ(op.Neun.value(), f.neun) << f.y << " " << f.land;
        EXPECT_TRUE(op.PauKir[f.pauschal].value()) << f.y << " " << f.land;
        if (f.y != 101) {
            EXPECT_EQ(op.MiniBeKir.text(), QString::fromUtf8(f.mini)) << f.y << " " << f.land;
        }
        entladen();
    }
}

TEST_F(OpFall, NeueLaenderUndSachsen) {
    Op& op = laden();
    // The region box exchanges the contents of the Land list, so the same index means another Land
    // before and after. Index 3 is Sachsen only while the box is ticked.
    op.NeueLaender.setValue(1);
    EXPECT_EQ(rules::jahreseingaben().Rechtskreis, 1);
    EXPECT_EQ(op.Kombi1.text(), QStringLiteral("Sachsen-Anhalt"));
    op.Kombi1.setListIndex(3);
    // In Sachsen employees carry a larger part of the care contribution because no public holiday
    // was given up for it. Hence the split of 2 and the cleared Feiertagskompensation.
    EXPECT_EQ(rules::beitragswerte().PVAufteilung, 2);
    EXPECT_EQ(op.Feiertagskompensation.value(), 0);
    op.NeueLaender.setValue(0);
    // Leaving the east selects a western Land, and the care split has to go back to 1 with it;
    // otherwise the Saxon split would remain in force.
    EXPECT_EQ(op.Kombi1.text(), QStringLiteral("Niedersachsen"));
    EXPECT_EQ(rules::beitragswerte().PVAufteilung, 1);
    // Two clicks on a commuter button return to the group's ceilings.
    op.Umschulung[0].click();
    EXPECT_TRUE(op.Pendelwort.visible());
    op.Umschulung[0].click();
    EXPECT_FALSE(op.Pendelwort.visible());
}

// --- the checks of the store ------------------------------------------------------

struct Ablehnung {
    const char* name;
    int jahr, monat;
    // Runs on the loaded window, after the year is set and before Befehl1 is clicked. It may set
    // controls as well as engine values.
    void (*vorbereiten)(Op&);
    const char* meldung; // nullptr: accepted
};

// GoogleTest finds this function through the namespace of Ablehnung, so it has to stay beside that
// type. Without it, a failure would print the bytes of the struct instead of the case's name.
void PrintTo(const Ablehnung& f, std::ostream* os) {
    *os << f.name;
}

// Adds the parameter to the fixture of the other tests, so the cases start from the same fresh
// state.
class OpAblehnung : public OpFall, public ::testing::WithParamInterface<Ablehnung> {};

TEST_P(OpAblehnung, MeldungUndFensterBleibtOffen) {
    const auto& a = GetParam();
    jahr(a.jahr, a.monat);
    Op& op = laden();
    a.vorbereiten(op);
    // Created after the preparation, so messages() holds what the click brings up.
    ScriptedDialogs d;
    d.allowUnqueued();
    op.Befehl1.click();
    platform::windows().flushUnloaded();
    if (a.meldung) {
        ASSERT_FALSE(d.messages().empty());
        // The last message is compared, since other notes may come before the refusal. A refusal
        // also has to leave the window loaded, so that the user can correct the input.
        EXPECT_EQ(d.messages().back().text, QString::fromUtf8(a.meldung));
        EXPECT_TRUE(geladen());
    } else {
        // An accepted case must close without a message; one that appears is reported with its
        // text, which shows the check that fired.
        for (const auto& m : d.messages())
            ADD_FAILURE() << m.text.toStdString();
        EXPECT_FALSE(geladen());
    }
}

// The cases stand in pairs around the limits: 150 is refused and 150,01 accepted in 2003, while
// 100 passes in 2004. The names become part of the test names, where GoogleTest demands that they
// are unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Pruefungen, OpAblehnung,
    ::testing::Values(
        Ablehnung{
            "C1_150_2003", 103, 1, [](Op& op) { op.EinMalZahl.setText(QStringLiteral("150")); },
            "Sonderzahlungen bis 150,00  € sind direkt dem Brutto zuzurechnen! Bitte Löschen und dem Brutto "
            "zurechnen!"},
        Ablehnung{"C1_15001_2003", 103, 1, [](Op& op) { op.EinMalZahl.setText(QStringLiteral("150,01")); },
                  nullptr},
        Ablehnung{"C1_100_2004", 104, 1, [](Op& op) { op.EinMalZahl.setText(QStringLiteral("100")); },
                  nullptr},
        Ablehnung{
            "C2", 124, 1,
            [](Op& op) {
                // These two options have the direct insurance paid out of the one-off payment.
                // None is entered, which is what the check refuses.
                op.AltNeu[1].setValue(true);
                op.DirektArt[0].setValue(true);
            },
            "Keine Einmalzahlung angegeben, die für Direktversicherung erforderlich ist, bitte korrigieren!"},
        Ablehnung{"C3", 124, 1,
                  [](Op& op) {
                      op.Kurzfrist.setValue(1);
                      op.DirektVers.setText(QStringLiteral("50"));
                  },
                  "Bei kurzfristger Beschäftigung ist Direktversicherung nicht möglich! Bitte korrigieren!"},
        Ablehnung{"C4", 124, 1, [](Op& op) { op.Versorgung.setText(QStringLiteral("100")); },
                  "Versorgungsbezüge größer als Bruttobezüge! Bitte korrigieren!"},
        Ablehnung{"C5", 124, 1,
                  [](Op& op) {
                      // The same 100 without a gross amount is refused as larger than the pay, see
                      // C4. The gross of 3000 gets past that check, so that the next one, for the
                      // missing start year, is reached.
                      engine::lohneingaben().Bruttowert = 3000;
                      op.Versorgung.setText(QStringLiteral("100"));
                  },
                  "Feld für erstmaligen Versorgungsbezug darf nicht leer sein! Bitte korrigieren!"},
        Ablehnung{"C6_91", 124, 3,
                  [](Op& op) {
                      op.EinMalZahl.setText(QStringLiteral("1000"));
                      op.variante[1].setValue(true);
                      // The limit of 30 days a month applies with the March clause off: for March
                      // it is 3 x 30 = 90, so 91 is one too many and 90 in the next case is still
                      // accepted.
                      op.Bezeichnung25.setValue(0);
                      op.SVtage.setText(QStringLiteral("91"));
                  },
                  "Anzahl der SV-Tage zu hoch, maximal 90 (30 pro Monat) möglich! Bitte korrigieren!"},
        Ablehnung{"C6_90", 124, 3,
                  [](Op& op) {
                      op.EinMalZahl.setText(QStringLiteral("1000"));
                      op.variante[1].setValue(true);
                      op.Bezeichnung25.setValue(0);
                      op.SVtage.setText(QStringLiteral("90"));
                  },
                  nullptr},
        Ablehnung{"C6_Maerz", 124, 3,
                  [](Op& op) {
                      op.EinMalZahl.setText(QStringLiteral("1000"));
                      op.variante[1].setValue(true);
                      // With the clause ticked the limit of the current month does not apply, and
                      // 360 days, twelve months of 30, are accepted in March.
                      op.Bezeichnung25.setValue(1);
                      op.SVtage.setText(QStringLiteral("360"));
                  },
                  nullptr},
        Ablehnung{"C7", 124, 1,
                  [](Op& op) {
                      // A payment of 100 is there, so the check for a missing payment is passed;
                      // it is then too small for the 200 of insurance.
                      op.EinMalZahl.setText(QStringLiteral("100"));
                      op.AltNeu[1].setValue(true);
                      op.DirektArt[0].setValue(true);
                      op.DirektVers.setText(QStringLiteral("200"));
                  },
                  "Einmalzahlung reicht für Zahlung in Direktversicherung nicht aus, bitte korrigieren!"}),
    [](const ::testing::TestParamInfo<Ablehnung>& i) { return std::string(i.param.name); });

TEST_F(OpFall, C5WechseltAufDieVersorgungsseite) {
    engine::lohneingaben().Bruttowert = 3000;
    Op& op = laden();
    op.Versorgung.setText(QStringLiteral("100"));
    ScriptedDialogs d;
    d.answer(platform::vbOK);
    op.Befehl1.click();
    // The refusal also leads to the place of the mistake: page 4 comes to the front and the
    // window's caption takes that page's name.
    EXPECT_EQ(op.SSTab1.tab(), 4);
    EXPECT_EQ(op.caption(), QStringLiteral("Versorgung"));
}

TEST_F(OpFall, GleitzonenhinweiseAendernRegelUndEinmalzahlung) {
    jahr(124, 5);
    engine::lohneingaben().Bruttowert = 1500;
    {
        Op& op = laden();
        op.EinMalZahl.setText(QStringLiteral("600"));
        // The two halves have dialogs of their own, so that the count of messages starts from 0 in
        // both.
        ScriptedDialogs d;
        d.answer(platform::vbOK);
        op.Befehl1.click();
        ASSERT_EQ(d.messages().size(), 1u);
        EXPECT_EQ(d.messages()[0].title, QStringLiteral("Wichtiger Hinweis"));
        EXPECT_TRUE(d.messages()[0].text.contains(QStringLiteral("über dem Grenzwert")));
        // 1500 + 600 = 2100 lies above the limit of 2000 for 2024, so the rule is switched off. It
        // is a note rather than a refusal.
        EXPECT_EQ(engine::lohneingaben().GleitzoneRegel, 0);
        platform::windows().flushUnloaded();
    }
    {
        // Starting from 1 makes the change to -1 visible. 1500 + 400 = 1900 stays below the limit,
        // and here the one-off payment is dropped to 0 as well.
        engine::lohneingaben().GleitzoneRegel = 1;
        Op& op = laden();
        op.EinMalZahl.setText(QStringLiteral("400"));
        ScriptedDialogs d;
        d.answer(platform::vbOK);
        op.Befehl1.click();
        ASSERT_EQ(d.messages().size(), 1u);
        EXPECT_TRUE(d.messages()[0].text.contains(QStringLiteral("unter dem Grenzwert")));
        EXPECT_EQ(engine::lohneingaben().Einmalzahlung, platform::Currency{});
        EXPECT_EQ(engine::lohneingaben().GleitzoneRegel, -1);
    }
}

TEST_F(OpFall, EinmalzahlungImMinijobWirdAbgelehnt) {
    jahr(110, 1);
    auto& e = engine::lohneingaben();
    e.Bruttowert = 300;
    Op& op = laden();
    ScriptedDialogs d;
    // Queued before the text is set, because this refusal comes from the box itself while the
    // amount is entered, not from the closing checks. The box and the stored payment both end at
    // 0.
    d.answer(platform::vbOK);
    op.EinMalZahl.setText(QStringLiteral("500"));
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0].title, QStringLiteral("Bitte beachten!"));
    EXPECT_TRUE(d.messages()[0].text.contains(QStringLiteral("oder in der Gleitzone zwischen")));
    EXPECT_EQ(op.EinMalZahl.text(), QStringLiteral("0"));
    EXPECT_EQ(e.Einmalzahlung, platform::Currency{});
    // Inside the transition zone after 2003 the payment is taken.
    e.Bruttowert = 600;
    op.EinMalZahl.setText(QStringLiteral("500"));
    EXPECT_EQ(e.Einmalzahlung, platform::Currency::fromUnits(500));
}

TEST_F(OpFall, DirektversicherungWirdAufDieGrenzeBegrenzt) {
    jahr(104, 1);
    Op& op = laden();
    op.DVBegrenzung.setValue(1);
    op.DirektVers.setText(QStringLiteral("200"));
    schliessen(op);
    // The amount typed stays stored in full. The cap acts on the result: BAVBetrag is 146, the
    // default of Pauschal40bGrenze, so removing the cap later would not need the amount typed
    // again.
    EXPECT_EQ(engine::lohneingaben().DirektVersBetrag, platform::CCur(200));
    EXPECT_EQ(engine::lohnergebnisse().BAVBetrag, platform::CCur(146));
}

TEST_F(OpFall, NeunStattAchtProzentErreichtDieKirchensteuerDesLohnfensters) {
    // 2024 in Bavaria: 8 % is the Land's rate, 9 % only by choice.
    auto& e = engine::lohneingaben();
    netpay_window::Lohn& l = settings_window::lohn();
    // The pay starts at 3000, so that setting 4000 later is a change and makes the window
    // recalculate with the stored rate.
    l.GeldEingabe.setValue(3000);

    Op& op = laden();
    op.Kombi1.setListIndex(1);
    ASSERT_EQ(op.Kombi1.text(), QStringLiteral("Bayern"));
    ASSERT_TRUE(op.Acht.value());
    op.Kirchensteuerpflichtig.setValue(1);
    schliessen(op);
    ASSERT_FALSE(geladen());
    EXPECT_FLOAT_EQ(e.Kirchensteuersatz, 8);
    // The next recalculation: 8 % of the month's wage tax of 573,83 €, cut to the cent.
    l.GeldEingabe.setValue(4000);
    // Kept for the second half: the wage tax must be the same there, so that a different church
    // tax can come only from the rate.
    const double lohnsteuer = engine::lohnergebnisse().LohnsteuerWert;
    // 573,83 x 8 % = 45,9064, shown as 45,90; rounding would give 45,91.
    EXPECT_EQ(l.KirchSteuer.caption(), QStringLiteral("45,90  €"));
    // Back to 3000, or the second 4000 would be no change and the panel would keep the old church
    // tax.
    l.GeldEingabe.setValue(3000);

    Op& wieder = laden();
    EXPECT_TRUE(wieder.Acht.value());
    wieder.Neun.setValue(true);
    schliessen(wieder);
    EXPECT_FLOAT_EQ(e.Kirchensteuersatz, 9);
    // Same gross, same wage tax: now 9 % of it.
    l.GeldEingabe.setValue(4000);
    EXPECT_DOUBLE_EQ(engine::lohnergebnisse().LohnsteuerWert, lohnsteuer);
    // 573,83 x 9 % = 51,6447, cut to 51,64.
    EXPECT_EQ(l.KirchSteuer.caption(), QStringLiteral("51,64  €"));
}
