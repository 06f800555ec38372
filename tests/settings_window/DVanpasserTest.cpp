// The BAV limit adjustment and the BAV amount dialog with the worked limits.
#include "settings_window/OpFall.h"

#include "platform/Dialoge.h"
#include <ostream>

using namespace xvktest;
using settings_window::BAV;
using settings_window::Op;

namespace {

// The route's contribution as the dialog enters it.
void route(Op& op, int weg, const char* betrag) {
    // The contribution is entered as a negative deduction: "-300" later shows up as 300 in
    // SteuerFrei2. The route index goes in first, so the amount is entered with its route already
    // chosen.
    op.Combo1.setListIndex(weg);
    op.SonstAbzug[1].setText(QString::fromUtf8(betrag));
}

} // namespace

TEST_F(OpFall, DVanpasserTutWaehrendDerLadungNichts) {
    Op& op = laden();
    // With Geladen at 0, DVanpasser must return without writing. The 7 is a marker that a
    // contribution of 300 would not produce, so finding it again shows that nothing was
    // calculated.
    op.Geladen = 0;
    route(op, 3, "-300");
    op.SteuerFrei2.setText(QStringLiteral("7"));
    op.DVanpasser();
    EXPECT_EQ(op.SteuerFrei2.text(), QStringLiteral("7"));
}

TEST_F(OpFall, Pensionskasse2004) {
    // Years count from 1900, so 104 is 2004. The 300 stays tax-free in full, the SV-free part
    // stops at 206, and the remaining 300 - 206 = 94 goes to PKPauschalteil.
    jahr(104, 1);
    Op& op = laden();
    route(op, 3, "-300");
    op.DVanpasser();
    EXPECT_EQ(op.SteuerFrei2.text(), QStringLiteral("300"));
    EXPECT_EQ(op.SVFrei2.text(), QStringLiteral("206"));
    EXPECT_EQ(engine::lohneingaben().PKPauschalteil, platform::CCur(94));
}

TEST_F(OpFall, DirektversicherungNach363Vor2004WirdZurueckgesetzt) {
    jahr(103, 1);
    Op& op = laden();
    // The flag is set directly in the inputs, past the controls. Entering an amount in DirektVers
    // must then clear it and leave both exempt amounts at 0; DVanpasser is not called here, so the
    // change of the text has to do it.
    rules::jahreseingaben().DV363 = 1;
    op.DirektVers.setText(QStringLiteral("100"));
    EXPECT_EQ(rules::jahreseingaben().DV363, 0);
    EXPECT_EQ(op.Steuerfrei3.text(), QStringLiteral("0"));
    EXPECT_EQ(op.SVFrei3.text(), QStringLiteral("0"));
}

struct Pk2005 {
    const char* name;
    // Any other value is the index into AltNeu: 0 picks the § 40b contract, 1 the one under § 3
    // Nr. 63.
    int dv363;         // -1: no direct insurance
    bool zuHoch;       // the tax-free sum exceeds 4 % plus the top-up
    const char* frei2; // SteuerFrei2
    const char* frei3; // Steuerfrei3
};

// GoogleTest finds this overload by argument-dependent lookup and shows the case name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const Pk2005& f, std::ostream* os) {
    *os << f.name;
}

class OpPensionskasse2005 : public OpFall, public ::testing::WithParamInterface<Pk2005> {};

TEST_P(OpPensionskasse2005, GrenzenUndSummenpruefung) {
    const auto& p = GetParam();
    jahr(105, 1);
    // The expected amounts rest on this ceiling: 4 % of 5200 is 208, and the top-up of 150 makes
    // 358. Checking it first separates a wrong table from a wrong calculation. The first index is
    // the year less 91.
    ASSERT_FLOAT_EQ(rules::jahrestabellen().BBGRentenTabelle(105 - 91, 0, 0), 5200);
    Op& op = laden();
    // A sum too high (358 + 100 above 208 + 150) is told twice: by the change
    // of SteuerFrei2 and at the end of DVanpasser. No other dialog comes.
    const std::size_t meldungen = p.zuHoch ? 2 : 0;
    ScriptedDialogs d;
    // The answers are queued before any control is touched, because the first message already
    // comes while the amounts are being entered.
    for (std::size_t i = 0; i < meldungen; ++i)
        d.answer(platform::vbOK);
    op.Neu05.setValue(1);
    // The kind of contract is chosen before the amount, so that the amount is entered under the
    // right rules. Without direct insurance the controls keep their loaded state.
    if (p.dv363 >= 0) {
        op.AltNeu[p.dv363].setValue(true);
        op.DirektArt[1].setValue(true);
        op.DirektVers.setText(QStringLiteral("100"));
    }
    // 400 lies above both possible limits, 208 and 358, so the limit and not the contribution
    // decides the result.
    route(op, 3, "-400");
    op.DVanpasser();
    EXPECT_EQ(op.SteuerFrei2.text(), QString::fromUtf8(p.frei2));
    EXPECT_EQ(op.SVFrei2.text(), QStringLiteral("208"));
    EXPECT_EQ(op.Steuerfrei3.text(), QString::fromUtf8(p.frei3));
    EXPECT_EQ(engine::lohneingaben().PKPauschalteil, platform::CCur(0));
    // The count is checked on its own, since the loop below would pass without a single message.
    ASSERT_EQ(d.messages().size(), meldungen);
    for (const auto& m : d.messages()) {
        EXPECT_EQ(m.title, QStringLiteral("Unzulässige Werte!"));
        EXPECT_EQ(m.text, QStringLiteral("Summe der steuerfreien BAV-Beiträge\rzu hoch, bitte korrigieren!"));
    }
}

// A § 40b contract costs the top-up and leaves 208. A § 3 Nr. 63 contract keeps 358 here and adds
// its own 100, which is what makes the sum too high. The lambda turns the names into test names,
// so they must be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(Faelle, OpPensionskasse2005,
                         ::testing::Values(Pk2005{"ohneDV", -1, 0, "358", "0"},
                                           Pk2005{"DV40b", 0, 0, "208", "0"},
                                           Pk2005{"DV363", 1, 1, "358", "100"}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(OpFall, PensionsfondsNurSteuerfreiOhneZusageNach2004) {
    jahr(110, 1);
    Op& op = laden();
    engine::lohneingaben().PKPFNurSteuerfrei = 1;
    op.Neu05.setValue(0);
    route(op, 4, "-300");
    op.DVanpasser();
    EXPECT_EQ(op.SteuerFrei2.text(), QStringLiteral("0"));
    EXPECT_EQ(op.SVFrei2.text(), QStringLiteral("0"));
}

TEST_F(OpFall, Grenze363MitUndOhneNurSteuerfrei) {
    jahr(111, 1);
    ASSERT_FLOAT_EQ(rules::jahrestabellen().BBGRentenTabelle(111 - 91, 0, 0), 5500);
    Op& op = laden();
    op.AltNeu[1].setValue(true);
    // 4 % of 5500 is 220, and with the top-up of 150 this gives 370. Ticking the box below takes
    // the 220 away and leaves 150.
    EXPECT_EQ(engine::lohneingaben().Pauschal40bGrenze, 370);
    EXPECT_EQ(rules::jahresparameter().Pauschsteuersatz, 0);
    // The focus index is set to the box before its value changes, here and for the second box, so
    // that both agree as they would after a real click.
    op.FreiCheckFokus = 0;
    op.FreiCheck[0].setValue(1);
    EXPECT_EQ(engine::lohneingaben().BAVNurSteuerfrei, 1);
    EXPECT_EQ(engine::lohneingaben().PKPFNurSteuerfrei, 0);
    EXPECT_EQ(engine::lohneingaben().Pauschal40bGrenze, 150);
    EXPECT_EQ(op.FreiCheck[0].foreColor(), platform::ColorRed);
    // Clicking the other box swaps the pair.
    op.FreiCheckFokus = 1;
    op.FreiCheck[1].setValue(1);
    EXPECT_EQ(engine::lohneingaben().BAVNurSteuerfrei, 0);
    EXPECT_EQ(engine::lohneingaben().PKPFNurSteuerfrei, 1);
    EXPECT_EQ(op.FreiCheck[0].value(), 0);
}

TEST_F(OpFall, Grenze40bIm1998) {
    jahr(98, 1);
    Op& op = laden();
    // The selection moves away from AltNeu[0] and back, so the last step is a change of value
    // whatever state loading left behind. The limit is in DM because the year lies before the
    // euro.
    op.AltNeu[0].setValue(false);
    op.AltNeu[1].setEnabled(true);
    op.AltNeu[1].setValue(true);
    op.AltNeu[0].setValue(true);
    EXPECT_EQ(op.Bezeichnung35.caption(),
              QStringLiteral("max. 284 DM monatl., größerer Betrag als Teil von Einmalbezug"));
}

TEST_F(OpFall, SonstigerAbzugMitMinuszeichen) {
    Op& op = laden();
    // A lone minus sign is completed to "-0" with the caret behind the zero, so typing can go on:
    // a 5 then gives "-05", which is read as -5.
    op.SonstAbzug[0].setText(QStringLiteral("-"));
    EXPECT_EQ(op.SonstAbzug[0].text(), QStringLiteral("-0"));
    EXPECT_EQ(op.SonstAbzug[0].selStart(), 2);
    op.SonstAbzug[0].setText(QStringLiteral("-05"));
    EXPECT_EQ(engine::lohneingaben().NettoBeAbzuege[0], platform::CCur(-5));
    // A trailing character that is not a digit is dropped, and an emptied field falls back to "0".
    op.SteuerFrei2.setText(QStringLiteral("12x"));
    EXPECT_EQ(op.SteuerFrei2.text(), QStringLiteral("12"));
    op.SteuerFrei2.setText(QString());
    EXPECT_EQ(op.SteuerFrei2.text(), QStringLiteral("0"));
}

// --- the dialog -----------------------------------------------------------------------

namespace {

// The user types `betrag` and accepts.
void dialogAntwort(const QString& betrag) {
    // The hook runs after this function has returned, so the amount is captured by value. The hook
    // has to be set before the click that opens the dialog.
    platform::setModalHook([betrag](platform::Form& f) {
        auto* d = dynamic_cast<BAV*>(&f);
        ASSERT_NE(d, nullptr);
        d->BAVwert.setText(betrag);
        d->Befehl1[1].click();
    });
}

} // namespace

TEST_F(OpFall, DialogUnterstuetzungskasse) {
    jahr(111, 1);
    Op& op = laden();
    dialogAntwort(QStringLiteral("300"));
    // The button index is one less than the route stored in BAVWeg: 0 gives 1, 2 gives 3. The
    // amount is typed as a positive number and stored negated; the tax-free part is uncapped here,
    // while the SV-free part stops at 4 % of 5500 = 220.
    op.Befehl3_Click(0);
    EXPECT_EQ(op.SonstAbzug[1].text(), QStringLiteral("-300"));
    EXPECT_EQ(op.BenennungAbzug[1].text(), QStringLiteral("Beitrag U-Kasse:"));
    EXPECT_EQ(op.SteuerFrei2.text(), QStringLiteral("300"));
    EXPECT_EQ(op.SVFrei2.text(), QStringLiteral("220"));
    EXPECT_EQ(engine::lohneingaben().BAVWeg, 1);
    EXPECT_EQ(engine::lohneingaben().NettoBeAbzuege[1], platform::CCur(-300));
    // Closing stores the tax-free and SV-free amounts of the route.
    op.Befehl1.click();
    EXPECT_EQ(engine::lohneingaben().SteuerfreiBAV, platform::CCur(300));
    EXPECT_EQ(engine::lohneingaben().BAVSVFrei, platform::CCur(220));
}

TEST_F(OpFall, DialogPensionskasse2004UndZuruecksetzen) {
    jahr(104, 1);
    Op& op = laden();
    dialogAntwort(QStringLiteral("300"));
    op.Befehl3_Click(2);
    EXPECT_EQ(op.SteuerFrei2.text(), QStringLiteral("300"));
    EXPECT_EQ(op.SVFrei2.text(), QStringLiteral("206"));
    EXPECT_EQ(engine::lohneingaben().PKPauschalteil, platform::CCur(94));
    EXPECT_EQ(engine::lohneingaben().BAVWeg, 3);

    // Accepting an empty amount removes the route: the deduction, its label and both exempt
    // amounts return to their defaults.
    dialogAntwort(QString());
    op.Befehl3_Click(2);
    EXPECT_EQ(op.SonstAbzug[1].text(), QStringLiteral("0"));
    EXPECT_EQ(op.BenennungAbzug[1].text(), QStringLiteral("Netto-Be-/Abzug 2:"));
    EXPECT_EQ(op.SteuFreiBen.text(), QStringLiteral("davon steuerfrei im Monat:"));
    EXPECT_EQ(op.SteuerFrei2.text(), QStringLiteral("0"));
    EXPECT_EQ(op.SVFrei2.text(), QStringLiteral("0"));
    EXPECT_EQ(engine::lohneingaben().BAVWeg, 0);
}

TEST_F(OpFall, DialogSteuerklasse6WirdAbgelehnt) {
    rules::steuerwerte().LStKlasse = 6;
    Op& op = laden();
    // The refusal must come before the dialog opens, so the hook itself reports a failure if it is
    // reached. The message box is answered separately through ScriptedDialogs.
    platform::setModalHook([](platform::Form&) { ADD_FAILURE() << "Dialog darf nicht erscheinen"; });
    ScriptedDialogs d;
    d.answer(platform::vbOK);
    op.Befehl3_Click(2);
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0].title, QStringLiteral("Berechnung nicht zulässig!"));
    EXPECT_EQ(engine::lohneingaben().BAVWeg, 0);
}

TEST_F(OpFall, DialogHinweisAufVersicherungspflicht) {
    jahr(124, 1);
    auto& e = engine::lohneingaben();
    // The pay starts 50 above the monthly threshold, and the contribution of 100 takes it 50
    // below, which is what calls for the notice.
    e.Bruttowert = rules::jahresparameter().JAEGMonat + 50;
    Op& op = laden();
    dialogAntwort(QStringLiteral("100"));
    ScriptedDialogs d;
    d.answer(platform::vbOK);
    op.Befehl3_Click(0);
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_TRUE(
        d.messages()[0].text.startsWith(QStringLiteral("Bitte beachten Sie einen möglichen Übergang")));
}

TEST_F(OpFall, DialogZeigtDieVierProzentGrenze) {
    jahr(111, 1);
    Op& op = laden();
    QString text;
    platform::setModalHook([&text](platform::Form& f) {
        auto& d = dynamic_cast<BAV&>(f);
        // The caption is copied while the dialog is open and compared after it has closed.
        // Befehl1[0] leaves without accepting, so BAVWeg stays 0.
        text = d.Bezeichnung1[4].caption();
        d.Befehl1[0].click();
    });
    op.Befehl3_Click(3);
    EXPECT_EQ(text, QStringLiteral("Im Jahr  2011:  220  €  pro Monat"));
    EXPECT_EQ(engine::lohneingaben().BAVWeg, 0);
}

// The dialog has a fixed border; its content must still get its full size.
TEST_F(OpFall, DialogHatSeineVolleGroesse) {
    jahr(111, 1);
    Op& op = laden();
    QSize groesse;
    platform::setModalHook([&](platform::Form& f) {
        groesse = f.QWidget::size();
        auto& d = dynamic_cast<BAV&>(f);
        d.Befehl1[0].click();
    });
    op.Befehl3_Click(0);
    // The division gives a width of 434 pixels; for the height a lower bound is enough.
    EXPECT_EQ(groesse.width(), 6510 / 15);
    EXPECT_GT(groesse.height(), 240);
}

// --- the limits of 2018 on --------------------------------------------------------

// The 4 % of § 3 Nr. 63 EStG and § 1 Abs. 1 Nr. 9 SvEV are taken from the
// general pension ceiling, west, also for Knappschaft members: 2024 gives
// 4 % of 90 600 / 12 = 302, not 4 % of the Knappschaft ceiling (372).
TEST_F(OpFall, KnappschaftMisstDieBAVGrenzenAnDerAllgemeinenBBG) {
    jahr(124, 1);
    rules::jahreseingaben().Knappschaft = 1;
    // This confirms that the table does hold a separate Knappschaft ceiling, so a limit taken from
    // it would show up as 372 instead of 302.
    ASSERT_FLOAT_EQ(rules::jahrestabellen().BBGRentenTabelle(124 - 91, 0, 1), 9300);
    Op& op = laden();
    dialogAntwort(QStringLiteral("500"));
    op.Befehl3_Click(0);
    EXPECT_EQ(op.SteuerFrei2.text(), QStringLiteral("500"));
    EXPECT_EQ(op.SVFrei2.text(), QStringLiteral("302"));
    EXPECT_EQ(op.FreiCheck[0].caption(), QStringLiteral("nur steuerfrei (max. 302€)"));

    // A direct insurance by salary conversion: 8 % tax-free, 4 % SV-free.
    op.DVBegrenzung.setValue(1);
    // 700 exceeds both limits, so each field shows its own cap: 8 % of 7550 is 604, 4 % is 302.
    op.AltNeu[1].setValue(true);
    op.DirektArt[1].setValue(true);
    op.DirektVers.setText(QStringLiteral("700"));
    EXPECT_EQ(op.Steuerfrei3.text(), QStringLiteral("604"));
    EXPECT_EQ(op.SVFrei3.text(), QStringLiteral("302"));
}

struct Zusage2018 {
    const char* name;
    int jahr;
    int nach2004; // ZusageNach2004
    int dv40b;    // monthly direct insurance under § 40b, 0 none
    const char* frei2;
};

void PrintTo(const Zusage2018& z, std::ostream* os) {
    *os << z.name;
}

class OpZusageVor2005 : public OpFall, public ::testing::WithParamInterface<Zusage2018> {};

// From 2018 § 3 Nr. 63 EStG grants 8 % for every promise, less what is
// flat-taxed under § 40b (old version); up to 2017 the top-up of 1 800 a year
// was for promises after 2004 without a § 40b contract only.
TEST_P(OpZusageVor2005, PensionskasseSteuerfrei) {
    const auto& p = GetParam();
    jahr(p.jahr, 1);
    Op& op = laden();
    ScriptedDialogs d;
    d.allowUnqueued();
    op.Neu05.setValue(p.nach2004);
    if (p.dv40b > 0) {
        op.AltNeu[0].setValue(true);
        op.DirektVers.setText(QString::number(p.dv40b));
    }
    // 1000 is above every limit in the table below, so SteuerFrei2 shows the limit itself.
    route(op, 3, "-1000");
    op.DVanpasser();
    EXPECT_EQ(op.SteuerFrei2.text(), QString::fromUtf8(p.frei2));
}

// For 2024, 8 % of 7550 is 604, and 100 under § 40b leaves 504. For 2017, 4 % of 6350 is 254, and
// 1800 / 12 = 150 on top gives 404. In 2017 a § 40b contract removes the whole top-up instead of
// being deducted by its amount, hence 254 again.
INSTANTIATE_TEST_SUITE_P(Faelle, OpZusageVor2005,
                         ::testing::Values(Zusage2018{"vor2005Im2024", 124, 0, 0, "604"},
                                           Zusage2018{"nach2004Im2024", 124, 1, 0, "604"},
                                           Zusage2018{"vor2005Mit40bIm2024", 124, 0, 100, "504"},
                                           Zusage2018{"vor2005Im2017", 117, 0, 0, "254"},
                                           Zusage2018{"nach2004Im2017", 117, 1, 0, "404"},
                                           Zusage2018{"nach2004Mit40bIm2017", 117, 1, 100, "254"}),
                         [](const auto& i) { return std::string(i.param.name); });
