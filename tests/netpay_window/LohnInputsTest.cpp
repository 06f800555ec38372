// The driven inputs of the net-pay window: what each handler stores, shows
// and refuses, and that only a change of value recalculates.
#include "LohnInputsFall.h"

#include "engine/Lohnwerte.h"
#include "platform/Dialoge.h"
#include "platform/Numbers.h"
#include "rules/Beitraege.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"

#include <functional>

namespace lohntest {
namespace {

using netpay_window::Lohn;
using netpay_window::lohnfensterwerte;

// Decodes the UTF-8 of the source, which the expected messages with umlauts and the texts from the
// case tables need.
QString s(const char* text) {
    return QString::fromUtf8(text);
}

// --- recalculation only on a change of value ------------------------------------------

struct Eingabe {
    // Names the row in the trace of a failed check, since the rows share the same test lines.
    const char* name;
    std::function<void(Lohn&)> gleich;  // sets the value the control already has
    std::function<void(Lohn&)> anderer; // sets another valid value
};

// The rows run in this order on one window, and what a row changes stays for the next. The second
// function therefore needs a value the control does not hold at that point, such as 2500 against
// the 3000 from SetUp. The first one reads the control when it is called, so it fits before and
// after the change.
const Eingabe eingaben[] = {
    {"GeldEingabe", [](Lohn& l) { l.GeldEingabe.setValue(l.GeldEingabe.value()); },
     [](Lohn& l) { l.GeldEingabe.setValue(2500); }},
    {"PfgEingabe", [](Lohn& l) { l.PfgEingabe.setValue(l.PfgEingabe.value()); },
     [](Lohn& l) { l.PfgEingabe.setValue(37); }},
    {"HBildlauf1", [](Lohn& l) { l.HBildlauf1.setValue(l.HBildlauf1.value()); },
     [](Lohn& l) { l.HBildlauf1.setValue(120); }},
    {"Monatsgeber", [](Lohn& l) { l.Monatsgeber.setValue(l.Monatsgeber.value()); },
     [](Lohn& l) { l.Monatsgeber.setValue(5); }},
    {"Faktorverf", [](Lohn& l) { l.Faktorverf.setText(l.Faktorverf.text()); },
     [](Lohn& l) { l.Faktorverf.setText(QStringLiteral("0,9")); }},
    {"PVP", [](Lohn& l) { l.PVP.setValue(l.PVP.value()); }, [](Lohn& l) { l.PVP.setValue(1); }},
    {"PflegeKinderCmb", [](Lohn& l) { l.PflegeKinderCmb.setText(l.PflegeKinderCmb.text()); },
     [](Lohn& l) { l.PflegeKinderCmb.setText(QStringLiteral("2")); }},
    {"KVPLUSCmb", [](Lohn& l) { l.KVPLUSCmb.setText(l.KVPLUSCmb.text()); },
     [](Lohn& l) { l.KVPLUSCmb.setText(QStringLiteral("1,7")); }},
};

// neueLaeufe returns the runs since its last call and starts counting afresh, so each check below
// sees the runs of its own step alone.
TEST_F(LohnFenster, GleicherWertRechnetNichtNeuAndererWertSchon) {
    for (const auto& e : eingaben) {
        SCOPED_TRACE(e.name);
        e.gleich(*lohn);
        EXPECT_EQ(neueLaeufe(), 0);
        e.anderer(*lohn);
        // At least one run, not exactly one: the table leaves open how many a change may cost.
        EXPECT_GE(neueLaeufe(), 1);
        // Repeated after the change, so that the comparison is known to use the current value and
        // not the one from the start.
        e.gleich(*lohn);
        EXPECT_EQ(neueLaeufe(), 0);
    }
}

// --- gross -------------------------------------------------------------------------------

struct Endstand {
    // What the user reads plus the gross kept in the engine, so that two ways of entering the same
    // gross can be compared in one check.
    QString netto, steuer, brutto;
    double bruttowert;
    // Compares bruttowert exactly, without a tolerance: both ways end on the same 4321 and 55 and
    // must give the identical double.
    bool operator==(const Endstand&) const = default;
};

// The captions go into strings of the result, so a state taken earlier can still be compared after
// the window has moved on.
Endstand endstand(const Lohn& l) {
    return {l.NettoE.caption(), l.Steuern.caption(), l.BruttoEinkommen.caption(),
            engine::lohneingaben().Bruttowert};
}

// The gross is entered once directly and twice in three steps: one unit too low, the cents, then
// the right unit. The end has to be the same, and the number of runs shows which steps were real
// changes.
TEST_F(LohnFenster, BruttoInDreiSchrittenGleichDirektemSetzen) {
    // Directly: whole units and cents.
    lohn->GeldEingabe.setValue(4321);
    lohn->PfgEingabe.setValue(55);
    const Endstand direkt = endstand(*lohn);
    // 4321 whole units and 55 hundredths make 4321.55.
    EXPECT_EQ(direkt.bruttowert, 4321.55);
    EXPECT_EQ(direkt.brutto, rules::BetragFormat(4321.55));

    // As the scenario run forces it with the same gross: each step recalculates once.
    neueLaeufe();
    // The detour over 4320 makes the bar change even when it already stands at 4321, so the
    // handler is sure to run.
    lohn->GeldEingabe.setValue(4320);
    lohn->PfgEingabe.setValue(55);
    lohn->GeldEingabe.setValue(4321);
    EXPECT_EQ(neueLaeufe(), 2); // the cents were already 55
    EXPECT_EQ(endstand(*lohn), direkt);

    // From another gross: three changes, three recalculations, the same end.
    lohn->GeldEingabe.setValue(1000);
    // Both bars now differ from the target, so that all three steps below change a value.
    lohn->PfgEingabe.setValue(10);
    neueLaeufe();
    lohn->GeldEingabe.setValue(4320);
    lohn->PfgEingabe.setValue(55);
    lohn->GeldEingabe.setValue(4321);
    EXPECT_EQ(neueLaeufe(), 3);
    EXPECT_EQ(endstand(*lohn), direkt);
}

// The cent bar may stand at 100: 2000 + 100/100 = 2001. The sum has to agree in the stored gross,
// in the caption and in the calculation.
TEST_F(LohnFenster, HundertHundertstelSindEinGanzer) {
    lohn->GeldEingabe.setValue(2000);
    lohn->PfgEingabe.setValue(100);
    EXPECT_EQ(engine::lohneingaben().Bruttowert, 2001.0);
    EXPECT_EQ(lohn->BruttoEinkommen.caption(), rules::BetragFormat(2001.0));
    EXPECT_EQ(engine::lohnergebnisse().Rechenbrutto, platform::CCur(2001.0));
}

TEST_F(LohnFenster, EingegebenerBruttoUeberReglerWeichtDemRegler) {
    auto& e = engine::lohneingaben();
    // A drag without change event recalculates with the typed gross first.
    e.Bruttowert = 45000;
    // The run still uses the 45000. Afterwards Bruttowert is back at 3000, the position the bar
    // has had since SetUp.
    lohn->GeldEingabe_Scroll();
    EXPECT_EQ(engine::lohnergebnisse().Rechenbrutto, platform::CCur(45000.0));
    EXPECT_EQ(e.Bruttowert, 3000.0);

    // A change sets it to 0 before the recalculation: the scroll bars count.
    e.Bruttowert = 45000;
    // Unlike the scroll above, the change drops the typed 45000 before the run, so 2800 is what
    // gets calculated and stored.
    lohn->GeldEingabe.setValue(2800);
    EXPECT_EQ(engine::lohnergebnisse().Rechenbrutto, platform::CCur(2800.0));
    EXPECT_EQ(e.Bruttowert, 2800.0);
    EXPECT_EQ(e.ProfilGeaendert, 1);
}

// --- health rate -------------------------------------------------------------------------

TEST_F(LohnFenster, KrankenkassensatzVor2009VomRegler) {
    // The two months of 2005 lie on either side of the added 0,9%: March is without it, July has
    // it.
    struct Fall {
        int jahr, monat;
        const char* text;
    } faelle[] = {{2008, 1, "14,6%+0,9%"}, {2005, 3, "14,6%"}, {2005, 7, "14,6%+0,9%"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.jahr * 100 + f.monat);
        jahrMonat(f.jahr, f.monat);
        // From the second row on the bar already stands at 146. Going to 100 first makes the next
        // line a change, without which the handler would not run for the new year and month.
        lohn->HBildlauf1.setValue(100);
        lohn->HBildlauf1.setValue(146);
        // The bar counts in tenths, 146 for 14.6 %, and before 2009 it stays enabled because it
        // sets the rate.
        EXPECT_FLOAT_EQ(rules::beitragswerte().KVSatz, 14.6f);
        EXPECT_EQ(lohn->SatzKrankK.caption(), s(f.text));
        EXPECT_TRUE(lohn->HBildlauf1.enabled());
    }
}

TEST_F(LohnFenster, KrankenkassensatzAb2009Fest) {
    // regler is the bar position expected afterwards, ten times satz. In both pairs with and
    // without rentner the rate is 0.6 lower with it: 14.6 against 14.0 and 14.0 against 13.4.
    struct Fall {
        int jahr, monat;
        bool rentner;
        int regler;
        float satz;
    } faelle[] = {{2012, 3, false, 146, 14.6f},  {2012, 3, true, 140, 14.0f},  {2009, 5, false, 146, 14.6f},
                  {2009, 10, false, 140, 14.0f}, {2009, 10, true, 134, 13.4f}, {2010, 1, false, 140, 14.0f}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.jahr * 100 + f.monat);
        jahrMonat(f.jahr, f.monat);
        // Written for every row, also with 0, so that a row with rentner does not carry over into
        // the next.
        engine::lohneingaben().Ueber64 = f.rentner ? 1 : 0;
        engine::lohneingaben().AltersrentenBezieher = f.rentner ? 1 : 0;
        // Takes 200 or 201, whichever the bar does not hold, so that the handler runs. It then has
        // to push the bar back to the fixed rate.
        lohn->HBildlauf1.setValue(lohn->HBildlauf1.value() == 200 ? 201 : 200);
        EXPECT_EQ(lohn->HBildlauf1.value(), f.regler);
        EXPECT_FLOAT_EQ(rules::beitragswerte().KVSatz, f.satz);
        EXPECT_FALSE(lohn->HBildlauf1.enabled());
        EXPECT_EQ(lohn->SatzKrankK.caption(),
                  platform::formatFixed(f.satz, 1, false) + QStringLiteral("%+0,9%"));
        EXPECT_FALSE(lohn->mnuGKVWechsel.isVisible());
    }
    // Contributions switched off: 0 and "0%".
    rules::beitragswerte().KVSatz = 0;
    // A rate of 0 has to win over the bar and over the fixed rate of the year: the 80 is thrown
    // back to 0 and no 8 % results.
    lohn->HBildlauf1.setValue(80);
    EXPECT_EQ(lohn->HBildlauf1.value(), 0);
    EXPECT_EQ(rules::beitragswerte().KVSatz, 0.0f);
    EXPECT_EQ(lohn->SatzKrankK.caption(), QStringLiteral("0%"));
}

// --- month ----------------------------------------------------------------------------------

TEST_F(LohnFenster, MonatSetztJahresregelnDesMonats) {
    // The months are set on both sides of each rule's limit, the later one first in 1999, 1996 and
    // 2005. This shows that the handler also takes a rule back.
    auto& w = lohnfensterwerte();
    auto& e = engine::lohneingaben();
    jahrMonat(1999, 1);
    // Preset with the rate of the other part of the year, so that the 19.5 for April can only come
    // from the handler. The March check does the same the other way round.
    rules::jahresparameter().RVSatz = 20.3f;
    lohn->Monatsgeber.setValue(4);
    // The year is held as an offset from 1900, here 99, and has to appear with four digits. The
    // month has no leading zero.
    EXPECT_EQ(lohn->Monat.caption(), QStringLiteral("4-1999"));
    EXPECT_EQ(w.Monatstext, QStringLiteral("4-1999"));
    EXPECT_FLOAT_EQ(w.RVSatzMonat, 19.5f);
    EXPECT_EQ(e.AlteMinijobRegeln, 0);
    rules::jahresparameter().RVSatz = 19.5f;
    lohn->Monatsgeber.setValue(3);
    EXPECT_FLOAT_EQ(w.RVSatzMonat, 20.3f);
    EXPECT_EQ(e.AlteMinijobRegeln, 1);

    jahrMonat(2003, 1);
    // Any value other than 0 serves here, as the handler has to clear it for February 2003.
    e.MiniJobSVArt = 5;
    lohn->Monatsgeber.setValue(2);
    EXPECT_EQ(e.MiniJobSVArt, 0);
    EXPECT_EQ(lohn->Monat.caption(), QStringLiteral("2-2003"));

    jahrMonat(1996, 1);
    rules::jahreseingaben().SVPflicht = 0;
    lohn->Monatsgeber.setValue(7);
    // July 1996 has 1.7 and June 1.0, here with SVPflicht at 0.
    EXPECT_FLOAT_EQ(rules::jahreseingaben().PVSatz1996, 1.7f);
    lohn->Monatsgeber.setValue(6);
    EXPECT_FLOAT_EQ(rules::jahreseingaben().PVSatz1996, 1.0f);

    jahrMonat(2005, 1);
    lohn->Monatsgeber.setValue(7);
    EXPECT_EQ(rules::beitragswerte().KVSonderbeitrag, 1);
    lohn->Monatsgeber.setValue(6);
    EXPECT_EQ(rules::beitragswerte().KVSonderbeitrag, 0);
}

TEST_F(LohnFenster, Dezember2024UndGKVWechsel) {
    jahrMonat(2024, 1);
    lohn->Monatsgeber.setValue(12);
    EXPECT_TRUE(lohn->Dez24.visible());
    EXPECT_TRUE(lohn->mnuGKVWechsel.isVisible());
    // Dez24 belongs to December alone and has to disappear again in November of the same year.
    lohn->Monatsgeber.setValue(11);
    EXPECT_FALSE(lohn->Dez24.visible());
    jahrMonat(2013, 1);
    lohn->Monatsgeber.setValue(3);
    EXPECT_FALSE(lohn->mnuGKVWechsel.isVisible());
}

TEST_F(LohnFenster, HinweisDezember2015NurMitWarnungen) {
    auto& w = lohnfensterwerte();
    jahrMonat(2015, 1);
    engine::lohneingaben().OhneWarnungen = -1;
    lohn->Monatsgeber.setValue(12);
    EXPECT_TRUE(dialoge->requests().empty());
    // A suppressed message must not count as shown, or it would be missing once the warnings are
    // switched on.
    EXPECT_EQ(w.Dez2015Hinweis, 0);

    // Back to November first: setting 12 again would be no change, and the message hangs on the
    // change of month.
    lohn->Monatsgeber.setValue(11);
    engine::lohneingaben().OhneWarnungen = 0;
    // The single answer for the load phase. The second change to December below queues none,
    // because no message may come there.
    dialoge->answer(platform::vbOK);
    lohn->Monatsgeber.setValue(12);
    ASSERT_EQ(dialoge->messages().size(), 1u);
    const auto m = dialoge->messages()[0];
    EXPECT_EQ(m.title, s("Hinweis: Kumulierende rückwirkende Lohnsteuerberechnung!"));
    EXPECT_EQ(m.icon, platform::vbInformation);
    EXPECT_TRUE(
        m.text.startsWith(s("Die Berechnung für den Monat Dezember 2015 berücksichtigt die kumulierten "
                            "Änderungen der rückwirkenden Steuersenkungen ab 1.1.2015! ")));
    EXPECT_TRUE(m.text.endsWith(s("Abschalten dieser Meldung im Menü Ansicht/ohne Warnungen!")));
    EXPECT_EQ(w.Dez2015Hinweis, 1);

    // During the load (Startfertig 0) only once.
    lohn->Monatsgeber.setValue(11);
    lohn->Monatsgeber.setValue(12);
    EXPECT_EQ(dialoge->messages().size(), 1u);
    // After it, at every such month change.
    w.Startfertig = 1;
    lohn->Monatsgeber.setValue(11);
    dialoge->answer(platform::vbOK);
    lohn->Monatsgeber.setValue(12);
    EXPECT_EQ(dialoge->messages().size(), 2u);
}

TEST_F(LohnFenster, PflegeKinderNachMonat) {
    auto& w = lohnfensterwerte();
    // July 2023, childless: the combo ends hidden with "0".
    jahrMonat(2023, 1);
    rules::steuerwerte().PVKinderlos = 1;
    w.PVElternflag = 0;
    w.PVKinderVorgabe = 2;
    // The preset count is 2, yet the childless mark takes precedence: the surcharge is 0.6 and the
    // count does not show.
    lohn->Monatsgeber.setValue(7);
    EXPECT_FALSE(lohn->PflegeKinderCmb.visible());
    EXPECT_EQ(lohn->PflegeKinderCmb.text(), QStringLiteral("0"));
    EXPECT_FLOAT_EQ(rules::beitragswerte().PVZuschlag, 0.6f);
    EXPECT_EQ(lohn->PVP.caption(), QStringLiteral("+0,6%"));

    // A parent with two children under 25 from the scenario's count.
    rules::steuerwerte().PVKinderlos = 0;
    w.PVElternflag = 1;
    w.PVKinderVorgabe = 2;
    // September, because the control still stands at 7 and a second 7 would not run the handler.
    lohn->Monatsgeber.setValue(9);
    EXPECT_TRUE(lohn->PflegeKinderCmb.visible());
    // The code is the count plus one, so two children give 3. The reduction starts with the second
    // child at 0,25%.
    EXPECT_EQ(rules::beitragswerte().PVKinderCode, 3);
    EXPECT_EQ(lohn->PVP.caption(), QStringLiteral("-0,25%"));

    // A month of 2005 ... 2022 clears the count through the combo.
    jahrMonat(2010, 1);
    lohn->Monatsgeber.setValue(2);
    EXPECT_EQ(w.PVKinderVorgabe, 0);
    EXPECT_FALSE(lohn->PflegeKinderCmb.visible());
    // In 2010 the surcharge is 0.25, and its caption has no plus sign, unlike those of 2023.
    EXPECT_FLOAT_EQ(rules::beitragswerte().PVZuschlag, 0.25f);
    EXPECT_EQ(lohn->PVP.caption(), QStringLiteral("0,25%"));
}

// --- class IV factor ------------------------------------------------------------------------------

TEST_F(LohnFenster, FaktorWirdGeprueft) {
    rules::steuerwerte().LStKlasse = 4;
    lohn->Faktorverf.setText(QStringLiteral("0,95"));
    EXPECT_DOUBLE_EQ(rules::steuerwerte().FaktorKlasse4, 0.95);
    EXPECT_TRUE(dialoge->requests().empty());

    // A factor above 1 has a message of its own. Letters, zero and negative numbers share the
    // other one.
    struct Fall {
        const char* text;
        const char* meldung;
    } abgelehnt[] = {
        {"1,2", "Faktor kann nicht größer als 1 sein! Bitte korrekt eingeben!"},
        {"abc", "Der Faktor muss eine Zahl größer als 0 und höchstens 1 sein! Bitte korrekt eingeben!"},
        {"0", "Der Faktor muss eine Zahl größer als 0 und höchstens 1 sein! Bitte korrekt eingeben!"},
        {"-0,5", "Der Faktor muss eine Zahl größer als 0 und höchstens 1 sein! Bitte korrekt eingeben!"},
    };
    for (const auto& f : abgelehnt) {
        SCOPED_TRACE(f.text);
        dialoge->answer(platform::vbOK);
        // The messages pile up over the rows, so the number before is kept. Exactly one more may
        // come: writing the old factor back into the box must not raise a second.
        const std::size_t vorher = dialoge->messages().size();
        lohn->Faktorverf.setText(s(f.text));
        ASSERT_EQ(dialoge->messages().size(), vorher + 1);
        const auto m = dialoge->messages().back();
        EXPECT_EQ(m.text, s(f.meldung));
        EXPECT_EQ(m.title, s("Korrektur wird verlangt!"));
        EXPECT_EQ(m.icon, platform::vbCritical);
        // The factor in force stays, also for the recalculation.
        EXPECT_EQ(lohn->Faktorverf.text(), QStringLiteral("0,950"));
        EXPECT_DOUBLE_EQ(rules::steuerwerte().FaktorKlasse4, 0.95);
    }
    // An empty box is no error. It stands for the factor 1, which is written into the box without
    // a message.
    lohn->Faktorverf.setText(QString());
    EXPECT_EQ(lohn->Faktorverf.text(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(rules::steuerwerte().FaktorKlasse4, 1.0);
}

// The handler gets the key by reference and sets it to 0 to swallow it. A key that is let through
// keeps its code.
TEST_F(LohnFenster, FaktorTastenNurZiffernUndKomma) {
    // 8 is the backspace key, which has to work for corrections.
    for (int k : {int('0'), int('9'), 8, int(',')}) {
        SCOPED_TRACE(testing::Message() << "Taste " << k);
        int taste = k;
        lohn->Faktorverf_KeyPress(taste);
        EXPECT_EQ(taste, k);
    }
    // The point and the minus sign are refused along with letters and Enter (13), so the comma is
    // the one separator that can be typed. Text set directly does not pass through here, which is
    // why the test before checks "-0,5" itself.
    for (int k : {int('a'), int('.'), int('-'), 13}) {
        int taste = k;
        lohn->Faktorverf_KeyPress(taste);
        EXPECT_EQ(taste, 0) << k;
    }
}

// --- additional health rate ------------------------------------------------------------------------

TEST_F(LohnFenster, Zusatzbeitrag) {
    lohn->KVPLUSCmb.setText(QStringLiteral("1,7"));
    EXPECT_FLOAT_EQ(rules::beitragswerte().KVZusatzsatz, 1.7f);
    EXPECT_EQ(engine::lohneingaben().ProfilGeaendert, 1);
    // A rate that is too high is not replaced by the one before, as the factor is, but falls to 0.
    for (const char* zuHoch : {"6,4", "7"}) {
        SCOPED_TRACE(zuHoch);
        dialoge->answer(platform::vbOK);
        lohn->KVPLUSCmb.setText(s(zuHoch));
        ASSERT_FALSE(dialoge->messages().empty());
        EXPECT_EQ(dialoge->messages().back().text, s("Zusatzbeitrag über 6% wird nicht akzeptiert!"));
        EXPECT_EQ(lohn->KVPLUSCmb.text(), QStringLiteral("0"));
        EXPECT_EQ(rules::beitragswerte().KVZusatzsatz, 0.0f);
        // Puts a rate above 0 back, so that the 0 expected in the next round has to come from the
        // refusal.
        lohn->KVPLUSCmb.setText(QStringLiteral("2"));
    }
    const std::size_t meldungen = dialoge->messages().size();
    // Letters and negative rates also end at 0, but without a message: no answer is queued, and
    // the message count has to stay the same.
    for (const char* kein : {"abc", "-1"}) {
        lohn->KVPLUSCmb.setText(s(kein));
        EXPECT_EQ(lohn->KVPLUSCmb.text(), QStringLiteral("0")) << kein;
        EXPECT_EQ(rules::beitragswerte().KVZusatzsatz, 0.0f) << kein;
        lohn->KVPLUSCmb.setText(QStringLiteral("2"));
    }
    EXPECT_EQ(dialoge->messages().size(), meldungen);
}

// --- care insurance ------------------------------------------------------------------------------

TEST_F(LohnFenster, KinderlosUndKinderUnter25Juli2024) {
    auto& w = lohnfensterwerte();
    jahrMonat(2024, 7);
    // Ticked and cleared again, so that the box is left unticked by its own handler, whatever
    // state it started in.
    lohn->PVP.setValue(1);
    lohn->PVP.setValue(0);
    lohn->PflegeKinderCmb.setText(QStringLiteral("3"));
    // Three children give code 4 and 2 x 0,25% = 0,5% off, as the first child brings no reduction.
    EXPECT_EQ(rules::beitragswerte().PVKinderCode, 4);
    EXPECT_EQ(lohn->PVP.caption(), QStringLiteral("-0,5%"));
    EXPECT_EQ(lohn->lblStatus.caption(),
              s("PV-Abschlag nach Elterneigenschaft und 3 Kindern unter 25 Jahren!"));
    EXPECT_TRUE(lohn->PflegeKinderCmb.visible());

    // The tick for childless overrides the three children: the count and the code go to 0, and the
    // surcharge replaces the reduction.
    lohn->PVP.setValue(1);
    EXPECT_FALSE(lohn->PflegeKinderCmb.visible());
    EXPECT_EQ(w.PVKinderzahl, 0);
    EXPECT_EQ(rules::beitragswerte().PVKinderCode, 0);
    EXPECT_EQ(lohn->PVP.caption(), QStringLiteral("+0,6%"));
    EXPECT_EQ(lohn->PVStatustext(), s("Häkchen = PV-Zuschlag von 0,6% für Kinderlose im Alter über 23!"));

    // A parent without children under 25 to count: code 1, 0%.
    lohn->PVP.setValue(0);
    // Code 0 stands for childless with the surcharge, code 1 for a parent with neither surcharge
    // nor reduction, so the two must not be confused.
    EXPECT_EQ(rules::beitragswerte().PVKinderCode, 1);
    EXPECT_EQ(lohn->PVP.caption(), QStringLiteral("0%"));
}

TEST_F(LohnFenster, KinderzahlWirdBegrenzt) {
    auto& w = lohnfensterwerte();
    jahrMonat(2024, 7);
    lohn->PflegeKinderCmb.setText(QStringLiteral("2"));
    EXPECT_EQ(w.PVKinderVorgabe, 2);
    // Counts above 5 are cut to 5, and the cut value is also what PVKinderVorgabe keeps.
    lohn->PflegeKinderCmb.setText(QStringLiteral("7"));
    EXPECT_EQ(lohn->PflegeKinderCmb.text(), QStringLiteral("5"));
    EXPECT_EQ(w.PVKinderzahl, 5);
    EXPECT_EQ(w.PVKinderVorgabe, 5);
    lohn->PflegeKinderCmb.setText(QStringLiteral("xy"));
    EXPECT_EQ(lohn->PflegeKinderCmb.text(), QStringLiteral("0"));
    EXPECT_EQ(w.PVKinderzahl, 0);
    // The last count entered through the combo is the one before the letters.
    EXPECT_EQ(w.PVKinderVorgabe, 5);
    // A negative count is taken as 0, which for a parent means code 1.
    lohn->PflegeKinderCmb.setText(QStringLiteral("-2"));
    EXPECT_EQ(lohn->PflegeKinderCmb.text(), QStringLiteral("0"));
    EXPECT_EQ(rules::beitragswerte().PVKinderCode, 1);
}

TEST_F(LohnFenster, Maerz2023BleibtBeimZuschlag) {
    jahrMonat(2023, 3);
    // No count, from none to the highest, may change the surcharge in March 2023, while the same
    // entries bring reductions in July 2024.
    for (const char* n : {"0", "3", "5"}) {
        lohn->PflegeKinderCmb.setText(s(n));
        EXPECT_FLOAT_EQ(rules::beitragswerte().PVZuschlag, 0.35f) << n;
        EXPECT_EQ(lohn->PVP.caption(), QStringLiteral("+0,35%")) << n;
    }
    // Ticked, cleared and the month chosen again: the same caption with its comma.
    for (int haken : {1, 0}) {
        lohn->PVP.setValue(haken);
        EXPECT_EQ(lohn->PVP.caption(), QStringLiteral("+0,35%")) << haken;
    }
    jahrMonat(2023, 4);
    EXPECT_EQ(lohn->PVP.caption(), QStringLiteral("+0,35%"));
    // The status text has to name the rate of the period, 0,35% here against 0,6% in July 2024.
    EXPECT_EQ(lohn->PVStatustext(), s("Häkchen = PV-Zuschlag von 0,35% für Kinderlose im Alter über 23!"));
}

} // namespace
} // namespace lohntest
