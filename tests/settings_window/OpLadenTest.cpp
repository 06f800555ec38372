// The hidden load of Op: what it leaves in the program-wide values.
#include "settings_window/OpFall.h"

#include "engine/Arbeitgeberkosten.h"
#include "rules/Jahrestabellen.h"

using namespace xvktest;
using settings_window::Op;

namespace {

// Loads Op without showing it and checks what the load leaves in the rules values, the engine
// values and the window's own controls. A test first puts the program-wide state in place, then
// has Op loaded, and then compares; the order matters because the load reads that state and its
// handlers write to it. Loops over several years or cases unload Op at the end of a round, as it
// would otherwise stay loaded and the next round would not run the load again. Erwartung pairs an
// expected value with a function that reads the actual one later.
struct Erwartung {
    const char* name;
    double soll;
    double (*ist)();
};

} // namespace

// From the program's default values a load in 2024 leaves the settings the
// engine reads at their defaults and sets what the load itself sets.
TEST_F(OpFall, VersteckteLadungAusVorgabenLaesstDieWerteDesRechnens) {
    // Unlike laden(), this call also takes the window away again. The table below can therefore
    // read only program-wide values and the net-pay window, not Op's controls.
    settings_window::OpVerstecktLaden();
    platform::windows().flushUnloaded();
    EXPECT_FALSE(geladen());

    const auto& t = rules::jahrestabellen();
    // The yearly tables count from 1991, so 2024 is row 124 - 91 = 33. The next index is the
    // region, 0 for the west, which matches the Rechtskreis and RechtskreisKV of 0 expected below.
    const double bbgRente = t.BBGRentenTabelle(124 - 91, 0, 0);
    const double bbgKranken = t.BBGKrankenTabelle(124 - 91, 0);
    // The lambdas capture nothing and so convert to the plain function pointer in Erwartung; they
    // run in the loop, after the load. Values held as singles need an expectation written as a
    // single: 14.6f widened to double is about 14.60000038, and a plain 14.6 would fail the double
    // comparison.
    const Erwartung tabelle[] = {
        {"KVSatz", 14.6f, [] { return double(rules::beitragswerte().KVSatz); }},
        {"PVAufteilung", 1, [] { return double(rules::beitragswerte().PVAufteilung); }},
        {"Rechtskreis", 0, [] { return double(rules::jahreseingaben().Rechtskreis); }},
        {"RechtskreisKV", 0, [] { return double(rules::jahreseingaben().RechtskreisKV); }},
        {"Landnummer", 0, [] { return double(rules::jahreseingaben().Landnummer); }},
        {"Knappschaft", 0, [] { return double(rules::jahreseingaben().Knappschaft); }},
        {"SVPflicht", 1, [] { return double(rules::jahreseingaben().SVPflicht); }},
        {"DV363", 0, [] { return double(rules::jahreseingaben().DV363); }},
        {"Pauschsteuersatz", 20, [] { return double(rules::jahresparameter().Pauschsteuersatz); }},
        {"BBGRente", bbgRente, [] { return double(rules::jahresparameter().BBGRente); }},
        {"BBGKranken", bbgKranken, [] { return double(rules::jahresparameter().BBGKranken); }},
        {"KVArt", 0, [] { return double(engine::lohneingaben().KVArt); }},
        {"ImmerDaAn", 0, [] { return double(engine::lohneingaben().ImmerDaAn); }},
        {"EZVariante", 0, [] { return double(engine::lohneingaben().EZVariante); }},
        {"Maerzklausel", 0, [] { return double(engine::lohneingaben().Maerzklausel); }},
        {"Einmalzahlung", 0, [] { return double(engine::lohneingaben().Einmalzahlung); }},
        {"Rechenmonat", 1, [] { return double(rules::grundwerte().Rechenmonat); }},
        {"VWLEnthalten", 0, [] { return double(engine::lohneingaben().VWLEnthalten); }},
        {"VLUeberweisung", 0, [] { return double(engine::lohneingaben().VLUeberweisung); }},
        {"DVZahlart", 0, [] { return double(engine::lohneingaben().DVZahlart); }},
        {"DVBegrenzt", 0, [] { return double(engine::lohneingaben().DVBegrenzt); }},
        {"BAVWeg", 0, [] { return double(engine::lohneingaben().BAVWeg); }},
        {"Pauschal40bGrenze", 146, [] { return double(engine::lohneingaben().Pauschal40bGrenze); }},
        {"PauschKiStPflicht", 1, [] { return double(engine::lohneingaben().PauschKiStPflicht); }},
        {"PauschsteuerAN", 0, [] { return double(engine::lohneingaben().PauschsteuerAN); }},
        {"Kirchensteuersatz", 0, [] { return double(engine::lohneingaben().Kirchensteuersatz); }},
        {"InsolvenzFrei", 0, [] { return double(engine::lohneingaben().InsolvenzFrei); }},
        {"InsolvenzUmlagesatz", 0.06f, [] { return double(engine::lohnergebnisse().InsolvenzUmlagesatz); }},
        {"KurzfristAn", 0, [] { return double(engine::lohneingaben().KurzfristAn); }},
        {"SVBruttoAbweichendAn", 0, [] { return double(engine::lohneingaben().SVBruttoAbweichendAn); }},
        {"Ueber64", 0, [] { return double(engine::lohneingaben().Ueber64); }},
        {"AltersrentenBezieher", 0, [] { return double(engine::lohneingaben().AltersrentenBezieher); }},
        {"Versorgungsbezug", 0, [] { return double(rules::steuerwerte().Versorgungsbezug); }},
        {"PrivatKV", 0, [] { return double(rules::steuerwerte().PrivatKV); }},
        {"KammerProzent", 0, [] { return double(engine::lohneingaben().KammerProzent); }},
        {"SteuerfreiBetrag", 0, [] { return engine::lohneingaben().SteuerfreiBetrag.toDouble(); }},
        {"NettoBeAbzuege(1)", 0, [] { return double(engine::lohneingaben().NettoBeAbzuege[1]); }},
        {"HBildlauf1", 146, [] { return double(settings_window::lohn().HBildlauf1.value()); }},
    };
    for (const auto& z : tabelle)
        EXPECT_DOUBLE_EQ(z.ist(), z.soll) << z.name;
}

// The boundary lies between the two years: with BAVWeg 1 stored, the load of 1998 sets it to 0 and
// hides Combo1, while the load of 1999 keeps both.
TEST_F(OpFall, Ladung1998SetztBAVWegZurueck1999Nicht) {
    for (int y : {98, 99}) {
        jahr(y, 1);
        // Set after the year and before the load, so that a 0 found afterwards comes from the
        // load.
        engine::lohneingaben().BAVWeg = 1;
        Op& op = laden();
        EXPECT_EQ(engine::lohneingaben().BAVWeg, y == 98 ? 0 : 1) << y;
        EXPECT_EQ(op.Combo1.visible(), y == 99) << y;
        entladen();
    }
}

// An eastern case: the handlers switch the Land list and the region, the load
// writes back what it put aside.
TEST_F(OpFall, OstfallBehaeltRegionenSaetzeUndGrenzen) {
    auto& je = rules::jahreseingaben();
    // SetUp has already set 2024 with the western defaults. The region and the Land go in first
    // and the year is set again, so that the values copied below belong to the eastern case.
    je.Rechtskreis = je.RechtskreisKV = je.RechtskreisRV = 1;
    je.Landnummer = 3; // Sachsen
    jahr(124, 1);
    // auto without a reference makes a copy here. With a reference the rate checks below would
    // compare the live values with themselves and could not fail.
    const auto jp = rules::jahresparameter();
    Op& op = laden();
    EXPECT_EQ(op.Kombi1.listCount(), 6);
    EXPECT_EQ(op.Kombi1.text(), QStringLiteral("Sachsen"));
    EXPECT_TRUE(op.NeueLaender.value() != 0);
    // je refers to the live values, so these checks see what the load wrote back after its
    // handlers had switched the region and the Land.
    EXPECT_EQ(je.RechtskreisKV, 1);
    EXPECT_EQ(je.RechtskreisRV, 1);
    EXPECT_EQ(je.Landnummer, 3);
    EXPECT_FLOAT_EQ(rules::jahresparameter().PVSatz, jp.PVSatz);
    EXPECT_FLOAT_EQ(rules::jahresparameter().RVSatz, jp.RVSatz);
    EXPECT_FLOAT_EQ(rules::jahresparameter().AVSatz, jp.AVSatz);
    EXPECT_FLOAT_EQ(rules::jahresparameter().BBGKranken,
                    rules::jahrestabellen().BBGKrankenTabelle(124 - 91, 1));
    EXPECT_EQ(op.Kammmax.text(), QStringLiteral("0"));
    EXPECT_EQ(op.KammBei.text(), QStringLiteral("0,0"));
}

TEST_F(OpFall, PendlerSiehtOstgrenzeUndPendlerwort) {
    auto& je = rules::jahreseingaben();
    // Only the health insurance region is eastern; Rechtskreis stays 0. jahr() is not called again
    // after this, so the eastern ceiling checked below has to come from the load itself.
    je.RechtskreisKV = 1;
    Op& op = laden();
    EXPECT_TRUE(op.Pendelwort.visible());
    EXPECT_FLOAT_EQ(rules::jahresparameter().BBGKranken,
                    rules::jahrestabellen().BBGKrankenTabelle(124 - 91, 1));
    EXPECT_EQ(je.RechtskreisKV, 1);
    EXPECT_EQ(je.Rechtskreis, 0);
}

// East Berlin in 2000: the load reads the eastern ceilings in its own step,
// but re-selecting Berlin in the Land list (after the region box moved the
// list to Sachsen-Anhalt) sets the year again, and from 1995 all of Berlin
// has the western health and care ceilings.
TEST_F(OpFall, OstberlinEndetMitDenBerlinerGrenzen2000) {
    auto& je = rules::jahreseingaben();
    je.Rechtskreis = je.RechtskreisKV = je.RechtskreisRV = 1;
    je.Landnummer = 0;
    jahr(100, 1);
    // A copy of the values as the year switch left them, to show that the detour over
    // Sachsen-Anhalt ends where it began.
    const auto vorher = rules::jahresparameter();
    Op& op = laden();
    EXPECT_EQ(op.Kombi1.text(), QStringLiteral("Berlin"));
    EXPECT_EQ(je.Landnummer, 0);
    EXPECT_FLOAT_EQ(rules::jahresparameter().BBGKranken, vorher.BBGKranken);
    // Row 100 - 91 = 9 with region 0: the western health ceiling applies although RechtskreisKV is
    // 1. The pension ceiling below is read with region 1 and stays eastern, so the two must not be
    // taken from one common region index.
    EXPECT_FLOAT_EQ(rules::jahresparameter().BBGKranken,
                    rules::jahrestabellen().BBGKrankenTabelle(100 - 91, 0));
    EXPECT_FLOAT_EQ(rules::jahresparameter().BBGRente,
                    rules::jahrestabellen().BBGRentenTabelle(100 - 91, 1, 0));
}

TEST_F(OpFall, EinmalzahlungOhneBetragLoeschtSVpflichtigeTeile) {
    auto& r = engine::lohnergebnisse();
    auto& e = engine::lohneingaben();
    // A start value of 50 makes the reset visible; with 0 the test would pass even if the load
    // cleared nothing.
    r.EinmalSVpflichtigKV = r.EinmalSVpflichtigRV = r.EinmalSVpflichtigAV = 50;
    laden();
    EXPECT_EQ(r.EinmalSVpflichtigKV, 0);
    EXPECT_EQ(r.EinmalSVpflichtigAV, 0);
    entladen();

    e.Einmalzahlung = platform::CCur(1000);
    // The first load has cleared these, so they are set again. With a one-off payment of 1000
    // stored the load keeps the 50, even though the box svpflichtigKV shows 0.
    r.EinmalSVpflichtigKV = r.EinmalSVpflichtigRV = r.EinmalSVpflichtigAV = 50;
    Op& op = laden();
    EXPECT_EQ(r.EinmalSVpflichtigKV, 50);
    EXPECT_EQ(op.svpflichtigKV.caption(), QStringLiteral("0"));
    EXPECT_EQ(e.Einmalzahlung, platform::Currency::fromUnits(1000));
}

// Before 2005 a BAV amount that stood in the general tax-free box moves to
// the BAV column.
TEST_F(OpFall, SteuerfreiBetragWandertVor2005InDieBAVSpalte) {
    for (int y : {104, 105}) {
        SCOPED_TRACE(testing::Message() << "jahr " << y);
        // The 2004 round moves its amount to SteuerfreiBAV. Without a fresh state that 100 would
        // still be there in the 2005 round, which expects 0.
        frischerLohnzustand();
        jahr(y, 1);
        auto& e = engine::lohneingaben();
        e.BAVWeg = 1;
        // The deduction of 100 from net pay stands beside a tax-free amount of the same size. In
        // 2004 the load moves the 100 from SteuerfreiBetrag to SteuerfreiBAV and the general box
        // shows 0; in 2005 both stay as stored.
        e.NettoBeAbzuege[1] = platform::CCur(-100);
        e.SteuerfreiBetrag = platform::CCur(100);
        Op& op = laden();
        if (y == 104) {
            EXPECT_EQ(e.SteuerfreiBetrag, platform::Currency{});
            EXPECT_EQ(e.SteuerfreiBAV, platform::CCur(100));
            EXPECT_EQ(op.SteuerFrei.text(), QStringLiteral("0"));
        } else {
            EXPECT_EQ(e.SteuerfreiBetrag, platform::CCur(100));
            EXPECT_EQ(e.SteuerfreiBAV, platform::CCur(0));
        }
        entladen();
    }
}

TEST_F(OpFall, LadungLaesstSteuerUndSVfreieBetraegeUndRoteFreiCheck) {
    auto& e = engine::lohneingaben();
    rules::jahreseingaben().DV363 = 1;
    e.DVZahlart = 1;
    e.SteuerfreiDV = platform::CCur(300);
    e.SVFreiBetrag3 = platform::CCur(10);
    // The flag shows in the red colour of FreiCheck[0]. Loading must colour the box without
    // changing the flag, just as filling the text boxes must not lose the amounts behind them.
    e.BAVNurSteuerfrei = 1;
    e.DirektVersBetrag = platform::CCur(500);
    Op& op = laden();
    EXPECT_EQ(op.Steuerfrei3.text(), QStringLiteral("300"));
    EXPECT_EQ(op.SVFrei3.text(), QStringLiteral("10"));
    EXPECT_EQ(op.FreiCheck[0].foreColor(), platform::ColorRed);
    EXPECT_EQ(e.BAVNurSteuerfrei, 1);
    EXPECT_EQ(op.Geladen, 1);
}

TEST_F(OpFall, KVPBeschriftungUndSichtbarkeit) {
    // y is the year minus 1900. The first two cases differ only in the month: with no extra rate
    // the label is hidden in June 2005 and shown in July 2005. The captions differ by year down to
    // the blank before "AN", so they are compared as whole strings.
    struct Fall {
        int y, m;
        float zusatz;
        bool sichtbar;
        const char* text;
    } faelle[] = {{105, 6, 0, false, "+0,9% AN"},
                  {105, 7, 0, true, "+0,9% AN"},
                  {115, 1, 0.9f, true, "+0,9%AN"},
                  {119, 1, 0.9f, true, "+0,9%"}};
    for (const auto& f : faelle) {
        frischerLohnzustand();
        jahr(f.y, f.m);
        // Set after the fresh state and the year, directly before the load, so that neither step
        // can replace the case's value.
        rules::beitragswerte().KVZusatzsatz = f.zusatz;
        Op& op = laden();
        EXPECT_EQ(op.KVP.visible(), f.sichtbar) << f.y << "/" << f.m;
        EXPECT_EQ(op.KVP.caption(), QString::fromUtf8(f.text)) << f.y;
        entladen();
    }
}

TEST_F(OpFall, VWLOptionenNachBetragUndSchritt) {
    // A stored amount that matches one of the offered steps selects that option: 26 in 2001 gives
    // index 2, 40 in 2002 gives index 4. An amount without a step, such as 25 in 2002, goes to
    // index 7 and its text box, which is the text in anders.
    struct Fall {
        int y;
        float gesamt;
        int index;
        const char* anders;
    } faelle[] = {{101, 26, 2, nullptr}, {102, 25, 7, "25"}, {102, 40, 4, nullptr}, {101, 78, 6, nullptr}};
    for (const auto& f : faelle) {
        // f is a reference into faelle, so the pointer difference is the case number. With a copy
        // of the element the subtraction would be meaningless.
        SCOPED_TRACE(testing::Message() << "Fall " << (&f - &faelle[0]));
        frischerLohnzustand();
        jahr(f.y, 1);
        engine::lohneingaben().VLUeberweisung = platform::CCur(f.gesamt);
        Op& op = laden();
        EXPECT_TRUE(op.VermLeist[f.index].value()) << f.y << " " << f.gesamt;
        if (f.y == 101 && f.index == 2) {
            EXPECT_EQ(op.VermLeist[2].caption(), QStringLiteral("26 DM"));
        }
        if (f.anders) {
            EXPECT_EQ(op.AndVerm.text(), QString::fromUtf8(f.anders));
        }
        // The load selects an option, and choosing an option writes VLUeberweisung. The stored
        // amount has to come out of this unchanged.
        EXPECT_EQ(engine::lohneingaben().VLUeberweisung, platform::CCur(f.gesamt));
        entladen();
    }
}

TEST_F(OpFall, KirchensteuerOptionenNachGespeichertenSaetzen) {
    // The stored flat rate picks the option: 7 gives index 5 and 5.5 gives index 2. Both 4 and 4.5
    // give index 0, because that option stands for 4.5 in 2000 and for 4 in 2001.
    struct Fall {
        float pauschal;
        int index;
        float kappung;
    } faelle[] = {{7, 5, 3.5f}, {4, 0, 0}, {4.5f, 0, 3}, {9, 9, 4}, {5.5f, 2, 0}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Fall " << (&f - &faelle[0]));
        frischerLohnzustand();
        jahr(124, 1);
        auto& e = engine::lohneingaben();
        e.PauschKiStSatz = f.pauschal;
        e.KappungSatz = f.kappung;
        // No option stores the church tax duty by itself: a rate other than 0 makes the load tick
        // Kirchensteuerpflichtig, and 9 selects Neun.
        e.Kirchensteuersatz = 9;
        Op& op = laden();
        EXPECT_TRUE(op.PauKir[f.index].value()) << f.pauschal;
        EXPECT_TRUE(op.Neun.value());
        EXPECT_NE(op.Kirchensteuerpflichtig.value(), 0);
        platform::OptionButton* kappung[] = {&op.Option1, &op.Option2, &op.Option3, &op.Option4};
        // Turns the stored cap into the position in the array above: 0, 3, 3.5 and 4 become 0, 1,
        // 2 and 3, so 3.5 expects Option3. Comparing singles with == is sound here, since these
        // values are held exactly.
        const int ki = f.kappung == 0 ? 0 : f.kappung == 3 ? 1 : f.kappung == 3.5f ? 2 : 3;
        EXPECT_TRUE(kappung[ki]->value()) << f.kappung;
        entladen();
    }
}

TEST_F(OpFall, JedeLadungStelltDenKrankenkassenbalken) {
    // From 2009 the rate is fixed by law: the bar given 15.5 ends at the rate of the year.
    rules::beitragswerte().KVSatz = 15.5f;
    laden();
    // The bar counts in tenths of a percent, so 146 stands for 14.6 and 155 for 15.5. The check of
    // KVSatz shows that bar and rate agree after the load.
    EXPECT_EQ(settings_window::lohn().HBildlauf1.value(), 146);
    EXPECT_FLOAT_EQ(rules::beitragswerte().KVSatz, 14.6f);
    entladen();
    // Before 2009 the net-pay window takes the rate from the bar as it is.
    jahr(106, 1);
    rules::beitragswerte().KVSatz = 15.5f;
    laden();
    EXPECT_EQ(settings_window::lohn().HBildlauf1.value(), 155);
    EXPECT_FLOAT_EQ(rules::beitragswerte().KVSatz, 15.5f);
}

// The year switch of the net-pay window shows Op (its BAV check) before it
// sets the new year's values; Op still shows the new year's compulsory-
// insurance limit (2026: 77 400 / 12 = 6 450).
TEST_F(OpFall, JahreswechselZeigtDieVersicherungspflichtgrenzeDesNeuenJahres) {
    netpay_window::Lohn& l = platform::form<netpay_window::Lohn>();
    ScriptedDialogs d;
    d.allowUnqueued();
    // The year options of the net-pay window count from 1992, not from 1991 as the tables do: 2025
    // is index 125 - 92 = 33 and 2026 is 34.
    l.Option3D1[125 - 92].setValue(true);
    auto& e = engine::lohneingaben();
    // Set after the switch to 2025, so that the switch to 2026 below is the one these values act
    // on.
    e.BAVWeg = 1;
    e.OhneWarnungen = 0;
    QString grenze;
    bool gezeigt = false;
    // The caption is read while the window is being shown. The ASSERT in the hook leaves only the
    // lambda, so gezeigt is set after it: if another window came up, the flag stays false and the
    // check after the switch stops the test. The hook refers to locals of this body; TearDown
    // removes it.
    platform::setModalHook([&](platform::Form& f) {
        auto* op = dynamic_cast<Op*>(&f);
        ASSERT_NE(op, nullptr);
        gezeigt = true;
        grenze = op->Label21.caption();
    });
    l.Option3D1[126 - 92].setValue(true);
    ASSERT_TRUE(gezeigt);
    EXPECT_EQ(grenze, QStringLiteral("6.450,00  €"));
}

// The buttons whose windows are not part of this program are not offered,
// in no year: a click on them would do nothing.
TEST_F(OpFall, KeineKnoepfeOhneWirkung) {
    for (int j : {104, 105, 111, 125}) {
        SCOPED_TRACE(1900 + j);
        jahr(j, 1);
        Op& op = laden();
        // Qt reports a widget as not visible while its window is hidden, so without this the
        // checks would pass for buttons that are in fact offered. For the same reason the loop
        // brings all seven pages to the front in turn, as a control on a covered page also counts
        // as not visible.
        op.showForm();
        for (int seite = 0; seite < 7; ++seite) {
            op.SSTab1.setTab(seite);
            for (const platform::CommandButton* k : {&op.FoerdergrenzenCmd, &op.Command1, &op.Command3})
                EXPECT_FALSE(k->widget()->isVisible())
                    << k->caption().toStdString() << " auf Seite " << seite;
        }
        entladen();
    }
}
