// The year switch of the net-pay window, driven through its year options on
// the loaded, hidden window.
#include "LohnLoadFall.h"

#include "engine/Lohnwerte.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Currency.h"
#include "platform/Dialoge.h"
#include "platform/Windows.h"
#include "rules/Beitraege.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"
#include "support/Testordner.h"

#include <QDir>

#include <vector>

using netpay_window::Lohn;

namespace lohntest {
namespace {

// Each test loads the hidden window once, sets its inputs through the window's own controls and
// then reads the result from two places: the captions and states of the controls, and the shared
// values of engine and rules. Those shared values are reached through references, so a test sees
// what a year switch wrote without fetching them again, and tests with several rows put them back
// between rows.
class LohnJahr : public LohnLaden {
protected:
    void SetUp() override {
        LohnLaden::SetUp();
        // This has to be set before laden(), so that the load already finds it. With -1 in
        // OhneWarnungen the pension check below expects no message.
        netpay_window::lohnstartwerte().OhneWarnungenVorgabe = -1;
        lohn = &laden();
    }
    // Selects the year (four digits) as the analysis windows do.
    void jahr(int j) { lohn->Option3D1[j - 1992].setValue(true); }
    // Gross in whole units and cents through the scroll bars.
    void brutto(int ganz, int cent = 0) {
        // The cents go in first, so that PfgEingabe already holds its part of the amount when
        // GeldEingabe changes.
        lohn->PfgEingabe.setValue(cent);
        lohn->GeldEingabe.setValue(ganz);
    }
    // Only borrowed from the reference laden() returns, so nothing here deletes it.
    Lohn* lohn = nullptr;
};

// The amounts are divided by 1.95583 and rounded to cents: 3000 DM become 1533.88, 1200 become
// 613.55, 100 become 51.13 and -50 become -25.56.
TEST_F(LohnJahr, From2001To2002TheAmountsBecomeEuro) {
    jahr(2001);
    brutto(3000);
    // A reference to the shared inputs, so the expectations after the switch read the converted
    // values through it.
    auto& e = engine::lohneingaben();
    e.Jahresfreibetrag = platform::CCur(1200);
    e.NettoBeAbzuege = {platform::CCur(100), platform::CCur(-50), platform::CCur(0)};
    EXPECT_TRUE(lohn->BruttoEinkommen.caption().endsWith(QStringLiteral(" DM")));
    EXPECT_EQ(lohn->Bezeichnung24.caption(), QStringLiteral("Pfg"));
    EXPECT_EQ(lohn->Bezeichnung25.caption(), QStringLiteral("DM"));

    jahr(2002);
    // Rechenjahr counts from 1900, so 2002 is 102.
    EXPECT_EQ(rules::grundwerte().Rechenjahr, 102);
    // The converted gross is split again over the two scroll bars, 1533 whole units and 88 cents.
    EXPECT_EQ(lohn->GeldEingabe.value(), 1533);
    EXPECT_EQ(lohn->PfgEingabe.value(), 88);
    EXPECT_DOUBLE_EQ(e.Bruttowert, 1533.88);
    EXPECT_EQ(e.Jahresfreibetrag, platform::CCur(613.55));
    EXPECT_EQ(e.NettoBeAbzuege[0], platform::CCur(51.13));
    EXPECT_EQ(e.NettoBeAbzuege[1], platform::CCur(-25.56));
    // The euro suffix has two spaces and the DM suffix one, so both take three characters.
    EXPECT_EQ(lohn->BruttoEinkommen.caption(), QStringLiteral("1.533,88  €"));
    EXPECT_EQ(lohn->Bezeichnung24.caption(), QStringLiteral("c"));
    EXPECT_EQ(lohn->Bezeichnung25.caption(), QStringLiteral("€"));
    EXPECT_TRUE(lohn->NettoE.caption().endsWith(QStringLiteral("  €")));
    EXPECT_EQ(engine::lohneingaben().ProfilGeaendert, 1);
}

// 16000 euro would be 31,293.28 DM, above the limit of 30,000.99 DM named in the message, so the
// gross keeps its number while the year still changes.
TEST_F(LohnJahr, BackToDMAboveTheLimitKeepsTheGrossAndSaysSo) {
    jahr(2002);
    brutto(16000);
    engine::lohneingaben().Jahresfreibetrag = platform::CCur(1000);
    // The answer has to be waiting before the switch, because the message comes up while jahr() is
    // still running.
    dialoge->answer(platform::vbOK);
    jahr(2001);
    const auto m = dialoge->messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].title, QStringLiteral("Abbruch"));
    EXPECT_EQ(m[0].icon, platform::vbCritical);
    EXPECT_EQ(
        m[0].text,
        QStringLiteral("Werteumrechnung nicht möglich, weil der DM-Wert größer als 30.000,99 DM wird!"));
    EXPECT_EQ(lohn->GeldEingabe.value(), 16000);
    // Despite the title of the message the switch itself goes through: the year is 2001
    // afterwards.
    EXPECT_EQ(rules::grundwerte().Rechenjahr, 101);
    // The other amounts went over to DM all the same.
    EXPECT_EQ(engine::lohneingaben().Jahresfreibetrag, platform::CCur(1955.83));
    EXPECT_TRUE(lohn->BruttoEinkommen.caption().endsWith(QStringLiteral(" DM")));
}

// With WechselAnpassen at 0 the numbers stay as they are and only the year changes, in both
// directions across the currency border.
TEST_F(LohnJahr, WithoutAdjustingNothingIsConverted) {
    netpay_window::lohnstartwerte().WechselAnpassen = 0;
    jahr(2001);
    brutto(3000);
    engine::lohneingaben().Jahresfreibetrag = platform::CCur(1200);
    jahr(2002);
    EXPECT_EQ(lohn->GeldEingabe.value(), 3000);
    EXPECT_EQ(engine::lohneingaben().Jahresfreibetrag, platform::CCur(1200));
    // The way back from euro to DM, where 3000 has to stay 3000 as well.
    jahr(1995);
    EXPECT_EQ(lohn->GeldEingabe.value(), 3000);
}

TEST_F(LohnJahr, CompanyPensionEntering2005GetsItsSVFreePart) {
    // One row: the way, the tax-free amount, the Knappschaft flag and the part expected to be free
    // of social contributions.
    struct Fall {
        std::int16_t weg;
        float steuerfrei;
        std::int16_t knappschaft;
        float svFrei;
    };
    // 4 % of 5200 a month is 208. Ways 3 and 4 are capped there, so 300 gives 208 while 150 stays
    // 150. Way 2 keeps its 300 uncapped, and way 1 with no amount gives 0.
    const Fall faelle[] = {// Knappschaft members too: the limit is 4 % of the general ceiling (west).
                           {3, 300, 0, 208},
                           {3, 150, 0, 150},
                           {2, 300, 0, 300},
                           {4, 300, 1, 208},
                           {1, 0, 0, 0}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.weg);
        // Going back to 2004 makes the later jahr(2005) a real change in each row, since the row
        // before ended in 2005. The inputs follow after it, so this first switch cannot alter
        // them.
        jahr(2004);
        auto& e = engine::lohneingaben();
        e.BAVWeg = f.weg;
        e.SteuerfreiBAV = platform::CCur(f.steuerfrei);
        // -1 is no result any row expects, so even the row expecting 0 shows that the switch wrote
        // the field.
        e.BAVSVFrei = platform::CCur(-1);
        rules::jahreseingaben().Knappschaft = f.knappschaft;
        jahr(2005);
        EXPECT_EQ(e.BAVSVFrei, platform::CCur(f.svFrei));
        // The same year again runs nothing of this.
        e.BAVSVFrei = platform::CCur(-1);
        // The handler is called directly with index 13, so it runs although 2005 is already
        // selected. The -1 put back before it has to survive.
        lohn->Option3D1_Click(2005 - 1992, -1);
        EXPECT_EQ(e.BAVSVFrei, platform::CCur(-1));
        // Both values are shared, so they are cleared before the next row goes back to 2004.
        e.BAVWeg = 0;
        rules::jahreseingaben().Knappschaft = 0;
    }
}

// The message needs three things: a BAVWeg that is set, OhneWarnungen other than -1, and a year
// late enough. 1998 stays silent even with warnings on.
TEST_F(LohnJahr, CompanyPensionCheckOnlyWithWarningsOn) {
    auto& e = engine::lohneingaben();
    e.BAVWeg = 1;
    struct Fall {
        std::int16_t ohneWarnungen;
        int jahr;
        bool meldung;
    };
    // Both 0 and 1 count as warnings on; only -1 silences the check. Each row has a year of its
    // own, so each call of jahr() is a real switch.
    const Fall faelle[] = {{-1, 2010, false}, {0, 2011, true}, {1, 2012, true}, {0, 1998, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.jahr);
        e.OhneWarnungen = f.ohneWarnungen;
        // The old dialog script is destroyed before the new one is built. Assigning the new one
        // directly would have both alive for a moment. The fresh script also starts without the
        // messages of the row before.
        dialoge.reset();
        dialoge = std::make_unique<xvktest::ScriptedDialogs>();
        bavSeiten = 0;
        // An answer is queued only where a message is expected.
        if (f.meldung) dialoge->answer(platform::vbOK);
        jahr(f.jahr);
        const auto m = dialoge->messages();
        // The size is asserted first because m[0] is read below.
        ASSERT_EQ(m.size(), f.meldung ? 1u : 0u);
        EXPECT_EQ(bavSeiten, f.meldung ? 1 : 0);
        if (f.meldung) {
            EXPECT_EQ(m[0].title, QStringLiteral("Achtung!"));
            EXPECT_EQ(m[0].icon, platform::vbExclamation);
            EXPECT_EQ(m[0].text,
                      QStringLiteral("Bitte prüfen Sie wegen des Jahreswechsels die Einstellungen für BAV!"));
        }
    }
    // While a profile is opened nothing is asked.
    e.OhneWarnungen = 0;
    // OhneWarnungen is 0 and BAVWeg still 1, so a switch to 2013 would ask if this flag were not
    // set. The last row left no message behind, so the empty list speaks for this switch alone.
    netpay_window::lohnstartwerte().ProfilLadenAktiv = 1;
    jahr(2013);
    EXPECT_TRUE(dialoge->messages().empty());
    // The shared flag and the warning setting go back to their quiet values at the end.
    netpay_window::lohnstartwerte().ProfilLadenAktiv = 0;
    e.OhneWarnungen = -1;
}

// Up to 2017 the top-up is the fixed 1800 a year, 150 a month. In 2018 it is 4 % of the yearly
// ceiling of 78,000, which is 3120, or 260 a month.
TEST_F(LohnJahr, TopUpUnderParagraph63FollowsThePensionCeiling) {
    auto& e = engine::lohneingaben();
    jahr(2017);
    EXPECT_FLOAT_EQ(e.Aufstockung63Jahr, 1800);
    EXPECT_FLOAT_EQ(e.Aufstockung63Monat, 150);
    jahr(2018);
    EXPECT_FLOAT_EQ(e.Aufstockung63Jahr, 3120);
    EXPECT_FLOAT_EQ(e.Aufstockung63Monat, 260);
    // The same for Knappschaft members: § 3 Nr. 63 EStG measures on the
    // general pension ceiling (west) for everyone.
    rules::jahreseingaben().Knappschaft = 1;
    // The step back to 2017 makes the next call a real switch to 2018, now with the Knappschaft
    // flag set.
    jahr(2017);
    jahr(2018);
    EXPECT_FLOAT_EQ(e.Aufstockung63Jahr, 3120);
    EXPECT_FLOAT_EQ(e.Aufstockung63Monat, 260);
}

TEST_F(LohnJahr, TaxFreeDirectInsuranceOfKnappschaftMembersUsesTheGeneralCeiling) {
    auto& e = engine::lohneingaben();
    auto& je = rules::jahreseingaben();
    // The inputs are filled in under 2024, so that the switch to 2025 has to work out the limits
    // from them.
    jahr(2024);
    je.Knappschaft = 1;
    je.DV363 = 1;
    e.DVZahlart = 1;
    e.DVBegrenzt = 1;
    e.BAVNurSteuerfrei = 0;
    // 2000 lies above both limits, so the results are the limits themselves and not the amount
    // paid.
    e.DirektVersBetrag = platform::CCur(2000);
    jahr(2025);
    // 2025: general ceiling 8050 a month, 4 % = 322 free of contributions,
    // 8 % = 644 free of tax; the Knappschaft ceiling (9900) plays no part.
    EXPECT_EQ(e.SVFreiBetrag3, platform::CCur(322));
    EXPECT_EQ(e.SteuerfreiDV, platform::CCur(644));
}

TEST_F(LohnJahr, HealthRateOfPensionersIn2009) {
    auto& e = engine::lohneingaben();
    e.Ueber64 = 1;
    e.AltersrentenBezieher = 1;
    // The month has to be set before the year, because the rate is worked out during the switch
    // and 2009 has different rates before and from July.
    rules::grundwerte().Rechenmonat = 7;
    jahr(2009);
    EXPECT_FLOAT_EQ(rules::beitragswerte().KVSatz, 13.4f);
    // The scroll bar counts in tenths of a percent, so 13.4 is 134. From 2009 it is disabled,
    // since the rate is no longer entered by hand.
    EXPECT_EQ(lohn->HBildlauf1.value(), 134);
    EXPECT_FALSE(lohn->HBildlauf1.enabled());
    EXPECT_EQ(lohn->SatzKrankK.caption(), QStringLiteral("13,4%+0,9%"));
}

// Euro amounts are multiplied by 1.95583 and rounded to two places, then divided again on the way
// back. 100 becomes 195.58, and 195.58 / 1.95583 = 99.998 rounds to 100 again. This holds for the
// currency fields and for the two float fields KammerAb and KammerMax alike.
TEST_F(LohnJahr, ConvertsEveryAmountOfTheCaseAtTheCurrencyBorder) {
    auto& e = engine::lohneingaben();
    jahr(2002);
    // 3000 euro are 5867.49 DM, below the conversion limit, so no message interrupts the switch.
    brutto(3000);
    e.SteuerfreiBetrag = platform::CCur(100);
    e.SteuerfreiBAV = platform::CCur(200);
    e.KammerAb = 300;
    e.KammerMax = 10;
    e.JanuarVersorgung = platform::CCur(1000);
    e.SonderVersorgung = platform::CCur(2000);
    jahr(2001);
    EXPECT_EQ(e.SteuerfreiBetrag, platform::CCur(195.58));
    EXPECT_EQ(e.SteuerfreiBAV, platform::CCur(391.17));
    EXPECT_FLOAT_EQ(e.KammerAb, 586.75f);
    EXPECT_FLOAT_EQ(e.KammerMax, 19.56f);
    EXPECT_EQ(e.JanuarVersorgung, platform::CCur(1955.83));
    EXPECT_EQ(e.SonderVersorgung, platform::CCur(3911.66));
    jahr(2002);
    EXPECT_EQ(e.SteuerfreiBetrag, platform::CCur(100));
    EXPECT_EQ(e.SteuerfreiBAV, platform::CCur(200));
    EXPECT_FLOAT_EQ(e.KammerAb, 300);
    EXPECT_FLOAT_EQ(e.KammerMax, 10);
    EXPECT_EQ(e.JanuarVersorgung, platform::CCur(1000));
    EXPECT_EQ(e.SonderVersorgung, platform::CCur(2000));
}

// The 0.9 points of the employee (July 2005 to 2014) are named in the rate
// caption only while they existed.
TEST_F(LohnJahr, HealthRateCaptionNamesTheSpecialContributionOnlyWhileItExisted) {
    const struct {
        int jahr, monat;
        const char* text;
    } faelle[] = {{2005, 6, "14,0%"},       {2005, 7, "14,0%+0,9%"}, {2008, 12, "14,0%+0,9%"},
                  {2014, 12, "14,6%+0,9%"}, {2015, 1, "14,6%"},      {2026, 5, "14,6%"}};
    for (const auto& f : faelle) {
        // Year and month as one number in the trace, for example 200507 for July 2005.
        SCOPED_TRACE(f.jahr * 100 + f.monat);
        lohn->Monatsgeber.setValue(f.monat);
        jahr(f.jahr);
        // Before 2009 the rate comes from the scroll bar, where 140 means 14.0 %. From 2009 the
        // bar is disabled and the rate follows from the year.
        if (f.jahr < 2009) lohn->HBildlauf1.setValue(140);
        EXPECT_EQ(lohn->SatzKrankK.caption(), QString::fromUtf8(f.text));
        // The month input shows the same.
        lohn->Monatsgeber.setValue(f.monat == 1 ? 2 : f.monat - 1);
        // The detour over a neighbouring month makes this a real change of value. July 2005 is
        // reached from June, so the 0.9 points have to appear in the caption through the month
        // alone.
        lohn->Monatsgeber.setValue(f.monat);
        EXPECT_EQ(lohn->SatzKrankK.caption(), QString::fromUtf8(f.text));
    }
}

// The childless box, its flag and the children code always agree, whatever
// order year, month and box are set in; the care contribution follows.
TEST_F(LohnJahr, ChildlessSurchargeFollowsTheBoxThroughYearsAndMonths) {
    // The steps a row can contain. Haken and KeinHaken tick and untick the childless box and
    // ignore their number.
    enum Schritt { Jahr, Monat, Haken, KeinHaken, Kinder };
    struct Aktion {
        Schritt was;
        int wert;
    };
    // The state expected after the last step. Code 0 stands for childless, 1 for a parent without
    // a reduction and 3 for two children.
    struct Fall {
        const char* name;
        std::vector<Aktion> aktionen;
        bool kinderlos;
        std::int16_t code;
        float zuschlag;
        // Half the care rate plus the surcharge, times 3000. In 2025 that is 2.4 % = 72.00
        // childless, 1.8 % = 54.00 for a parent and 1.55 % = 46.50 with two children. In July 2023
        // it is 2.3 % = 69.00 childless.
        double pflege; // employee's care contribution of 3000 a month
    };
    // 2025: 3.6 % care rate, half 1.8 %, + 0.6 childless, - 0.25 per child from the second.
    // 2023 from July: 3.4 %, half 1.7 %.
    const Fall faelle[] = {
        {"tick 2016, switch to 2025",
         {{Monat, 3}, {Jahr, 2016}, {Haken, 0}, {Jahr, 2025}},
         true,
         0,
         0.6f,
         72.00},
        {"tick 2025, untick 2016, back to 2025",
         {{Monat, 3}, {Jahr, 2025}, {Haken, 0}, {Jahr, 2016}, {KeinHaken, 0}, {Jahr, 2025}},
         false,
         1,
         0.0f,
         54.00},
        {"untick 2025, 2016, 2025",
         {{Monat, 3}, {Jahr, 2025}, {Haken, 0}, {KeinHaken, 0}, {Jahr, 2016}, {Jahr, 2025}},
         false,
         1,
         0.0f,
         54.00},
        {"tick June 2023, July 2023",
         {{Monat, 6}, {Jahr, 2023}, {Haken, 0}, {Monat, 7}},
         true,
         0,
         0.6f,
         69.00},
        {"tick 2016, June 2023, July 2023",
         {{Monat, 6}, {Jahr, 2016}, {Haken, 0}, {Jahr, 2023}, {Monat, 7}},
         true,
         0,
         0.6f,
         69.00},
        {"tick 2016, July 2023 by year",
         {{Monat, 7}, {Jahr, 2016}, {Haken, 0}, {Jahr, 2023}},
         true,
         0,
         0.6f,
         69.00},
        {"two children 2025, 2016 keeps none to count, 2025",
         {{Monat, 3}, {Jahr, 2025}, {Kinder, 2}, {Jahr, 2016}, {Jahr, 2025}, {Kinder, 2}},
         false,
         3,
         -0.25f,
         46.50},
        {"children, then ticked", {{Monat, 3}, {Jahr, 2025}, {Kinder, 3}, {Haken, 0}}, true, 0, 0.6f, 72.00},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each row starts as a parent with no children entered, in 2024. No row begins with 2024,
        // so its first year step is a real switch. The month is carried over from the row before,
        // which is why each row sets it first.
        lohn->PVP.setValue(0);
        lohn->PflegeKinderCmb.setText(QStringLiteral("0"));
        jahr(2024);
        brutto(3000);
        // The steps go through the controls in the order given, because the order is what the test
        // is about: the handlers of year, month and box each have to leave the three values in
        // agreement.
        for (const auto& a : f.aktionen) {
            switch (a.was) {
            case Jahr:
                jahr(a.wert);
                break;
            case Monat:
                lohn->Monatsgeber.setValue(a.wert);
                break;
            case Haken:
                lohn->PVP.setValue(1);
                break;
            case KeinHaken:
                lohn->PVP.setValue(0);
                break;
            case Kinder:
                lohn->PflegeKinderCmb.setText(QString::number(a.wert));
                break;
            }
        }
        const auto& b = rules::beitragswerte();
        EXPECT_EQ(lohn->PVP.value() != 0, f.kinderlos);
        // PVKinderlos and PVElternflag are opposites: a ticked box gives 1 and 0, an unticked one
        // 0 and 1.
        EXPECT_EQ(rules::steuerwerte().PVKinderlos, f.kinderlos ? 1 : 0);
        EXPECT_EQ(netpay_window::lohnfensterwerte().PVElternflag, f.kinderlos ? 0 : 1);
        EXPECT_EQ(b.PVKinderCode, f.code);
        EXPECT_FLOAT_EQ(b.PVZuschlag, f.zuschlag);
        // The panel is compared as text, so rounding and currency suffix have to match as well.
        EXPECT_EQ(lohn->PflegeBei.caption(), rules::BetragFormat(f.pflege));
    }
}

TEST_F(LohnJahr, ResetLeavesAParentWithTheBoxUnticked) {
    jahr(2025);
    lohn->PVP.setValue(1);
    // Code 0 proves that the tick took effect, so the reset below has something to undo.
    ASSERT_EQ(rules::beitragswerte().PVKinderCode, 0);
    lohn->WerteZuruecksetzen();
    EXPECT_EQ(rules::steuerwerte().PVKinderlos, 0);
    EXPECT_EQ(netpay_window::lohnfensterwerte().PVElternflag, 1);
    EXPECT_EQ(rules::beitragswerte().PVKinderCode, 1);
}

// Every year from 1992 to 2026 through its option: the year, its captions
// and the states of the year-dependent controls.
TEST_F(LohnJahr, ControlStatesForEveryYear) {
    brutto(2500);
    for (int j = 1992; j <= 2026; ++j) {
        SCOPED_TRACE(j);
        jahr(j);
        // The years are compared as they are stored, counted from 1900: 92 for 1992 up to 126 for
        // 2026.
        const int y = j - 1900;
        const auto m = rules::grundwerte().Rechenmonat;
        EXPECT_EQ(rules::grundwerte().Rechenjahr, y);
        // Exactly one of the 35 options is red, the one of the current year. For 2005 that is
        // index 13.
        for (int i = 0; i <= 34; ++i)
            EXPECT_EQ(lohn->Option3D1[i].foreColor(),
                      i == j - 1992 ? platform::ColorRed : platform::ColorBlack) << "i " << i;
        EXPECT_TRUE(lohn->caption().contains(QStringLiteral("%1 [").arg(j)));
        EXPECT_EQ(lohn->Monat.caption(), QStringLiteral("%1-%2").arg(m).arg(j));
        EXPECT_EQ(lohn->mnuUmwid[3].isVisible(), y >= 105);
        EXPECT_EQ(lohn->mnuUmwidmung.isEnabled(), y >= 102);
        EXPECT_EQ(lohn->EURO_Knopf.visible(), y < 102);
        EXPECT_EQ(lohn->mnuneteur.isVisible(), y < 102);
        EXPECT_EQ(lohn->Bezeichnung24.caption(), y >= 102 ? QStringLiteral("c") : QStringLiteral("Pfg"));
        EXPECT_EQ(lohn->Bezeichnung25.caption(), y >= 102 ? QStringLiteral("€") : QStringLiteral("DM"));
        EXPECT_EQ(lohn->Bezeichnung28.caption(), y >= 102 ? QStringLiteral("Summe Kinder+Betreuungs-FB")
                                                          : QStringLiteral("Summe der Kinderfreibeträge"));
        EXPECT_EQ(lohn->Bezeichnung12.caption(),
                  y <= 103 ? QStringLiteral("Haushaltsfreibetrag")
                           : QStringLiteral("Entlastungsbetr. f. Alleinerziehende"));
        for (QAction* a : {&lohn->mnualterver, &lohn->mnugenion, &lohn->mnuvornach})
            EXPECT_EQ(a->isEnabled(), y >= 99);
        // The care surcharge as a short number, not the binary noise of a single.
        if (y >= 105 && y <= 122) {
            // 0.25 % from 2005 to 2021 and 0.35 % in 2022. Later years are left out of this check.
            EXPECT_EQ(lohn->PVP.caption(), y <= 121 ? QStringLiteral("0,25%") : QStringLiteral("0,35%"));
        }
        // Three changes share the 2010 border: Faktorverf appears, the frame of the tax classes
        // grows by 125 and its option 6 moves 240 to the right.
        EXPECT_EQ(lohn->Faktorverf.visible(), y >= 110);
        EXPECT_EQ(lohn->Steuerklassenwahl.width(), y >= 110 ? 1455 : 1330);
        EXPECT_EQ(lohn->Steuerklasse[6].left(), y >= 110 ? 1020 : 780);
        // The scroll bar and the list for the additional rate replace each other in 2015. From
        // 2009 to 2014 the bar is still visible but disabled.
        EXPECT_EQ(lohn->HBildlauf1.visible(), y < 115);
        EXPECT_EQ(lohn->KVPLUSCmb.visible(), y >= 115);
        EXPECT_EQ(lohn->HBildlauf1.enabled(), y <= 108);
        // Hidden only from 2009 to 2013.
        EXPECT_EQ(lohn->mnuGKVWechsel.isVisible(), y <= 108 || y > 113);
        EXPECT_EQ(lohn->PVP.visible(), y >= 105);
        EXPECT_EQ(lohn->Dez24.visible(), y == 124 && m == 12);
        // 250 DM before 1996, 284 DM up to 2001, then 146 euro. The last is an amount of its own,
        // since 284 / 1.95583 would give 145.21.
        EXPECT_EQ(engine::lohneingaben().Pauschal40bGrenze, y < 96 ? 250 : (y <= 101 ? 284 : 146));
        EXPECT_EQ(rules::beitragswerte().Ab2005, y >= 105 ? 1 : 0);
        // The two flags overlap: from 2005 to 2014 both are 1.
        EXPECT_EQ(rules::beitragswerte().VorJahr2015, y < 115 ? 1 : 0);
        // The gross panel carries the suffix of the year and the amount stays.
        const QString bruttoText = lohn->BruttoEinkommen.caption();
        EXPECT_TRUE(bruttoText.endsWith(y >= 102 ? QStringLiteral("  €") : QStringLiteral(" DM")))
            << bruttoText.toStdString();
        EXPECT_TRUE(
            lohn->NettoE.caption().endsWith(y >= 102 ? QStringLiteral("  €") : QStringLiteral(" DM")));
        EXPECT_TRUE(
            lohn->Steuern.caption().endsWith(y >= 102 ? QStringLiteral("  €") : QStringLiteral(" DM")));
    }
}

// The year is the index plus 1992. The handler is called directly, so no mouse movement is needed.
TEST_F(LohnJahr, HoverNamesTheYear) {
    const struct {
        int index;
        const char* text;
    } faelle[] = {{13, "Schaltet auf das Jahr 2005 um!"},
                  {7, "Schaltet auf das Jahr 1999 um!"},
                  {34, "Schaltet auf das Jahr 2026 um!"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Fall " << (&f - &faelle[0]));
        lohn->Option3D1_MouseMove(f.index);
        EXPECT_EQ(lohn->lblStatus.caption(), QString::fromUtf8(f.text));
    }
}

// From 2015 the rate's row sits right above the additional rate, in the
// place of the hidden rate scroll bar; before, above the bar. At both sizes.
TEST_F(LohnJahr, HealthRateRowsFollowTheYear) {
    lohn->showForm();
    for (bool gross : {false, true}) {
        SCOPED_TRACE(gross);
        if (gross) lohn->mnuFenstergross_Click();
        // Measured again at each size, because the distance between the rows grows with the
        // window.
        const int zeile = lohn->KVPLUSCmb.top() - lohn->HBildlauf1.top();
        // The order crosses the 2015 border upwards, downwards and upwards again, so a row that
        // moved has to move back too.
        for (int j : {2010, 2025, 2014, 2015}) {
            SCOPED_TRACE(j);
            jahr(j);
            if (j < 2015) {
                EXPECT_TRUE(lohn->HBildlauf1.visible());
                // Before 2015 the distance is ten elevenths of the row, in whole numbers: a row of
                // 330 would give 300.
                EXPECT_EQ(lohn->HBildlauf1.top() - lohn->SatzKrankK.top(), zeile * 10 / 11);
            } else {
                EXPECT_FALSE(lohn->HBildlauf1.visible());
                EXPECT_EQ(lohn->KVPLUSCmb.top() - lohn->SatzKrankK.top(), zeile);
            }
            // The caption stays level with its value.
            EXPECT_EQ(lohn->KrankText.top() - lohn->SatzKrankK.top(), gross ? 45 : 30);
            // The size is part of the name, as in lohn-kv-2010.png and lohn-kv-2010-gross.png, so
            // the second pass does not overwrite the first.
            const QString bild =
                xvktest::testdatei(QStringLiteral("lohn-kv-%1%2.png").arg(j).arg(gross ? "-gross" : ""));
            ASSERT_TRUE(lohn->grabToPng(bild));
        }
    }
    lohn->hideForm();
}

// Pictures of the shown window at both sizes, for looking at.
TEST_F(LohnJahr, ShownWindowAtNormalAndEnlargedSize) {
    jahr(2025);
    brutto(3500, 50);
    lohn->showForm();
    const QString normal = xvktest::testdatei(QStringLiteral("lohn-normal.png"));
    ASSERT_TRUE(lohn->grabToPng(normal));
    lohn->mnuFenstergross_Click();
    ASSERT_TRUE(lohn->mnuFenstergross.isChecked());
    const QString gross = xvktest::testdatei(QStringLiteral("lohn-gross.png"));
    ASSERT_TRUE(lohn->grabToPng(gross));
    // The width of 1455, valid from 2010, times 1.5 is 2182.5. The integer division gives 2182,
    // and the 1 added makes it the rounded-up 2183.
    EXPECT_EQ(lohn->Steuerklassenwahl.width(), 1455 * 3 / 2 + 1);
    lohn->hideForm();
}

} // namespace
} // namespace lohntest
