// The before/after comparison on real cases: the before column, one column
// per route, the questions and refusals, and the case put back afterwards.
#include "VergleichFall.h"

#include "platform/Dialoge.h"
#include "platform/Numbers.h"
#include "rules/Beitraege.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"

using namespace comparisons;
using netpay_window::LohnFeld;

namespace vergleichtest {
namespace {

using VornachmitVWLTest = VergleichFall;

// A employee in 2025 converts 200 €: the U-Kasse, LAZ, Pensionskasse and
// §3 Nr. 63 columns have contributions on 3 800 € (all 200 € within 4 % of
// the ceiling, 322 €); the §40b column flat-taxes 146 € of it at 20 % and
// leaves the contributions; every column measures against the before state.
TEST_F(VornachmitVWLTest, Fall2025ColumnsPerRoute) {
    fall({});
    const QString nettoVorher = steuerung->text(LohnFeld::NettoE);
    dialoge->answerText(QStringLiteral("0")).answerText(QStringLiteral("200"));
    ASSERT_TRUE(vergleichen());
    const auto& s = spalten();
    const auto& vor = v().VorherWerte;
    EXPECT_EQ(vor.KrankBei, QStringLiteral("342,00  €"));
    EXPECT_EQ(vor.NettoE, nettoVorher);
    EXPECT_EQ(s.NettoE[6], nettoVorher);
    for (int i : {int(WegUKasse), int(WegPensionskasse), int(WegPensionsfonds), int(WegLAZ), int(WegDV363),
                  SpalteZusageVor2005}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.KrankBei[i], QStringLiteral("324,90  €")); // 8,55 % of 3 800
        EXPECT_EQ(s.RentBei[i], QStringLiteral("353,40  €"));
        EXPECT_EQ(s.ArbeitslosBei[i], QStringLiteral("49,40  €"));
        EXPECT_EQ(s.PauschAnz[i], QStringLiteral("0,00  €"));
        EXPECT_NEAR(wert(s.Effektiv[i]), wert(nettoVorher) - wert(s.NettoE[i]), 1e-9);
        EXPECT_NEAR(wert(s.NettoMehr[i]), 200 - wert(s.Effektiv[i]), 1e-9);
        EXPECT_LT(wert(s.Steuern[i]), wert(vor.Steuern));
    }
    // §40b: 146 € flat-taxed at 20 % = 29,20 €; the surcharge 5,5 % of it =
    // 1,606, cents cut: 1,60; church tax at the flat rate of Niedersachsen
    // (the settings' Land), 6 % = 1,752: 1,75. Together 32,55 €.
    EXPECT_EQ(s.KrankBei[WegDV40b], QStringLiteral("342,00  €"));
    EXPECT_EQ(s.PauschAnz[WegDV40b], QStringLiteral("32,55  €"));
    EXPECT_NEAR(wert(s.Effektiv[WegDV40b]), wert(nettoVorher) - wert(s.NettoE[WegDV40b]), 1e-9);
    // the window shows the before column and the amount
    EXPECT_EQ(v().Vergleichsbetrag, 200);
    EXPECT_EQ(v().VergleichAnlagebetrag, 200);
    EXPECT_EQ(engine::lohneingaben().AGZuschussBAV, platform::CCur(0));
}

// Above the tax-free limit: from 2005 the Pensionskasse is tax-free up to
// 4 % plus the top-up and SV-free up to 4 %; before 2005 the whole amount is
// tax-free, the part above 4 % flat-taxed and liable to contributions.
TEST_F(VornachmitVWLTest, AboveTheLimitsOfThePensionskasse) {
    fall({.jahr = 2025});
    dialoge->answerText(QStringLiteral("0")).answerText(QStringLiteral("1000"));
    ASSERT_TRUE(vergleichen());
    // contributions on 4 000 − 322
    EXPECT_EQ(spalten().KrankBei[WegPensionskasse], QStringLiteral("314,47  €"));
    EXPECT_EQ(spalten().PauschAnz[WegPensionskasse], QStringLiteral("0,00  €"));
    // the U-Kasse: SV-free only up to 322 as well, the tax on 3 000
    EXPECT_EQ(spalten().KrankBei[WegUKasse], QStringLiteral("314,47  €"));
    EXPECT_LT(wert(spalten().Steuern[WegUKasse]), wert(spalten().Steuern[WegPensionskasse]));

    fall({.jahr = 2004, .brutto = 2500, .kvSatz = 14.0f, .kvZusatz = 0});
    const QString kvFrei206 = rules::BetragFormat(rules::SVBeitragsanteil(
        platform::CCur(2500.0 - 206), rules::jahresparameter().BBGKranken, rules::beitragswerte().KVSatz));
    dialoge->answerText(QStringLiteral("0")).answerText(QStringLiteral("300"));
    ASSERT_TRUE(vergleichen());
    // 4 % of 5 150 = 206 SV-free; 94 flat-taxed at 20 % = 18,80, the
    // surcharge 5,5 % = 1,034: 1,03, church tax 6 % = 1,128: 1,12; 20,95 €.
    EXPECT_EQ(spalten().KrankBei[WegPensionskasse], kvFrei206);
    EXPECT_EQ(spalten().PauschAnz[WegPensionskasse], QStringLiteral("20,95  €"));
    // before 2005 the promise makes no difference; the Pensionsfonds has its own run
    EXPECT_EQ(spalten().NettoE[SpalteZusageVor2005], spalten().NettoE[WegPensionskasse]);
    EXPECT_EQ(spalten().PauschAnz[WegPensionsfonds], QStringLiteral("0,00  €"));
    EXPECT_EQ(spalten().KrankBei[WegPensionsfonds], kvFrei206);
}

// 2005: the Pensionsfonds column repeats the Pensionskasse; a promise before
// 2005 has no top-up, so 300 € are tax-free only up to 208 €.
TEST_F(VornachmitVWLTest, Fall2005PromiseBeforeAndAfter) {
    fall({.jahr = 2005, .brutto = 3000, .kvSatz = 14.2f, .kvZusatz = 0});
    dialoge->answerText(QStringLiteral("0")).answerText(QStringLiteral("300"));
    ASSERT_TRUE(vergleichen());
    const auto& s = spalten();
    EXPECT_EQ(s.NettoE[WegPensionsfonds], s.NettoE[WegPensionskasse]);
    EXPECT_EQ(s.NettoE[WegDV363], s.NettoE[WegPensionskasse]);
    EXPECT_GT(wert(s.Steuern[SpalteZusageVor2005]), wert(s.Steuern[WegPensionskasse]));
    EXPECT_EQ(s.KrankBei[SpalteZusageVor2005], s.KrankBei[WegPensionskasse]);
}

// The §40b column flat-taxes the year's limit whatever the amount above it.
TEST_F(VornachmitVWLTest, DirectInsuranceAboveItsLimitIsCut) {
    QString pauschal[2];
    const char* betraege[] = {"146", "300"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(testing::Message() << "i " << i);
        fall({});
        dialoge->answerText(QStringLiteral("0")).answerText(QString::fromLatin1(betraege[i]));
        ASSERT_TRUE(vergleichen());
        pauschal[i] = spalten().PauschAnz[WegDV40b];
    }
    EXPECT_EQ(pauschal[0], pauschal[1]);
    EXPECT_NE(pauschal[0], QStringLiteral("0,00  €"));
}

// The LAZ column keeps the employer's shares of the before state.
TEST_F(VornachmitVWLTest, LazColumnKeepsTheEmployerSharesBefore) {
    fall({});
    dialoge->answerText(QStringLiteral("0")).answerText(QStringLiteral("200"));
    ASSERT_TRUE(vergleichen());
    const auto& ag = v().VergleichAGAnteile;
    const auto& vor = v().VorherWerte;
    EXPECT_EQ(ag.KV[WegLAZ], vor.AGKV);
    EXPECT_EQ(ag.RV[WegLAZ], vor.AGRV);
    EXPECT_EQ(ag.AV[WegLAZ], vor.AGAV);
    EXPECT_EQ(ag.PV[WegLAZ], vor.AGPV);
    EXPECT_LT(ag.KV[WegUKasse], vor.AGKV);
    EXPECT_GT(vor.AGKV, platform::Currency{});
}

// An amount of 0 is a comparison without conversion; an amount equal to the
// subsidy is taken; one just below it is refused and asked again.
TEST_F(VornachmitVWLTest, AmountZeroAndAmountAgainstTheSubsidy) {
    fall({});
    dialoge->answerText(QStringLiteral("0")).answerText(QStringLiteral("0"));
    ASSERT_TRUE(vergleichen());
    EXPECT_EQ(spalten().NettoE[WegUKasse], v().VorherWerte.NettoE);
    EXPECT_EQ(spalten().Effektiv[WegUKasse], QStringLiteral("0,00  €"));

    fall({});
    dialoge->answerText(QStringLiteral("50"))
        .answerText(QStringLiteral("49,99"))
        .answer(platform::vbOK)
        .answerText(QStringLiteral("50"));
    ASSERT_TRUE(vergleichen([](Vornach2& f) {
        // the VWL share contained in the gross follows the subsidy
        EXPECT_EQ(f.AGZUBAV.caption(), QStringLiteral("50,00  € +0,00"));
        EXPECT_EQ(engine::lohneingaben().AGZuschussBAV, platform::CCur(50.0));
    }));
    const auto m = dialoge->messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].text,
              QStringLiteral("Der gesamte Anlagebetrag in Höhe von 49,99  € ist geringer\rals der "
                             "AG-Zuschuss zur BAV in Höhe von 50,00  €.\rDies führt zu keiner sinnvollen "
                             "Berechnung.\rBitte korrigieren Sie den Anlagebetrag!"));
    EXPECT_EQ(engine::lohneingaben().AGZuschussBAV, platform::CCur(0));
    // the subsidy is paid on top of the gross: the after gross is 4 050
    EXPECT_EQ(spalten().KrankBei[WegUKasse], QStringLiteral("342,00  €"));
}

// Refusals in their order, and a cancelled question: nothing runs, the
// window does not stay behind.
TEST_F(VornachmitVWLTest, RefusalsAndCancelledQuestions) {
    struct Ablehnung {
        std::function<void()> setzen;
        const char* titel;
        const char* anfang;
    };
    auto& e = engine::lohneingaben();
    const Ablehnung faelle[] = {
        {[&] { e.SteuerfreiDV = platform::CCur(10); }, "Abbruch",
         "Bitte vor der Berechnung steuerfreien Betrag"},
        {[&] { e.NettoBeAbzuege[1] = platform::CCur(-5); }, "Abbruch",
         "Bitte vor der Berechnung steuerfreien Betrag"},
        {[&] {
             e.SVBruttoAbweichend = platform::CCur(100);
             e.SVBruttoAbweichendAn = 1;
         },
         "Abbruch", "Vergleich bei fest"},
        {[&] { e.Einmalzahlung = platform::CCur(100); }, "Abbruch",
         "Vergleich nur ohne Einmalzahlungen möglich!"},
    };
    for (const Ablehnung& a : faelle) {
        SCOPED_TRACE(testing::Message() << "Fall " << (&a - &faelle[0]));
        fall({});
        const auto vorher = e;
        a.setzen();
        const int laeufe = lohn->Rechenlaeufe;
        dialoge->answer(platform::vbOK);
        EXPECT_FALSE(vergleichen());
        const auto m = dialoge->messages();
        ASSERT_FALSE(m.empty());
        EXPECT_EQ(m.back().title, QString::fromUtf8(a.titel));
        EXPECT_TRUE(m.back().text.startsWith(QString::fromUtf8(a.anfang))) << m.back().text.toStdString();
        EXPECT_EQ(m.back().icon, platform::vbCritical);
        EXPECT_EQ(lohn->Rechenlaeufe, laeufe);
        EXPECT_FALSE(platform::windows().isLoaded<Vornach2>());
        e = vorher;
    }
    // above the gross
    fall({.brutto = 150});
    dialoge->answerText(QStringLiteral("0")).answerText(QStringLiteral("151")).answer(platform::vbOK);
    EXPECT_FALSE(vergleichen());
    EXPECT_EQ(dialoge->messages().back().text, QStringLiteral("Keine sinnvolle Berechnung möglich!"));
    // cancelled: the subsidy question, the amount question
    dialoge->cancel();
    EXPECT_FALSE(vergleichen());
    dialoge->answerText(QStringLiteral("0")).cancel();
    EXPECT_FALSE(vergleichen());
    EXPECT_EQ(e.AGZuschussBAV, platform::CCur(0));
    EXPECT_EQ(e.BAVNurSteuerfrei, 1);
}

// The VWL dissolved into the BAV: the employer's VWL share paid on top goes
// into the gross as a subsidy, the VWL saving stops.
TEST_F(VornachmitVWLTest, VwlDissolvedIntoTheBav) {
    fall({});
    auto& e = engine::lohneingaben();
    e.VLUeberweisung = platform::Currency::fromUnits(40);
    e.VLArbeitgeberanteil = platform::CCur(26.59);
    e.VWLEnthalten = 1;
    steuerung->rechnen();
    v().OhneVWLAufloesung = 0;
    dialoge->answerText(QStringLiteral("26,59")).answerText(QStringLiteral("100"));
    ASSERT_TRUE(vergleichen([](Vornach2& f) {
        EXPECT_EQ(f.KopfText.text(), QStringLiteral("Aufwendungen zur Entgeltumwandlung bei VWL-Auflösung"));
        EXPECT_EQ(f.caption(), QStringLiteral("Vorher-Nachher-Vergleich mit VWL-Auflösung - 2025"));
        EXPECT_EQ(f.AGVWLZu.caption(), QStringLiteral("+ 26,59  €"));
        EXPECT_EQ(f.AGZUBAV.caption(), QStringLiteral("+ 26,59  €"));
        EXPECT_EQ(f.VWL[0].caption(), QStringLiteral("40,00  €"));
        EXPECT_EQ(f.VWL[1].caption(), QStringLiteral("0,00  €"));
    }));
    const auto prompt = dialoge->requests()[0];
    EXPECT_EQ(prompt.title, QStringLiteral("AG-Zuschuss für BAV ändern"));
    EXPECT_EQ(prompt.defaultText, QStringLiteral("26,59"));
    EXPECT_TRUE(prompt.text.contains(QStringLiteral("in Form einer Lohnerhöhung")));
    // after: gross 4 026,59 less 100 SV-free, no VWL deducted from the net
    EXPECT_EQ(spalten().KrankBei[WegUKasse], QStringLiteral("335,72  €")); // 8,55 % of 3 926,59
    EXPECT_EQ(e.VLUeberweisung, platform::Currency::fromUnits(40));
    EXPECT_EQ(e.VLArbeitgeberanteil, platform::CCur(26.59));
}

// The following year: with no amount every column is the year change alone,
// the same as the window computes in the next year; the heading says so.
TEST_F(VornachmitVWLTest, FollowingYearWithoutAmount) {
    einstellung(QStringLiteral("VorNach"), QStringLiteral("Folgejahr"), QStringLiteral("-1"));
    netpay_window::lohnstartwerte().FolgejahrAbfrage = -1;
    fall({.jahr = 2017, .brutto = 3000, .kvSatz = 14.6f, .kvZusatz = 1.1f});
    dialoge->answerText(QStringLiteral("0")).answerText(QStringLiteral("0"));
    ASSERT_TRUE(vergleichen([](Vornach2& f) {
        EXPECT_EQ(f.KopfText.text(), QStringLiteral("Jahreswechseleffekt 2017 auf 2018"));
        EXPECT_EQ(f.Label6.caption(), QStringLiteral("2017"));
        EXPECT_EQ(f.Label8.caption(), QStringLiteral("2018"));
        EXPECT_FALSE(f.Combo1.visible());
    }));
    EXPECT_EQ(rules::grundwerte().Rechenjahr, 117);
    const QString nachher = spalten().NettoE[WegUKasse];
    fall({.jahr = 2018, .brutto = 3000, .kvSatz = 14.6f, .kvZusatz = 1.1f});
    EXPECT_EQ(nachher, steuerung->text(LohnFeld::NettoE));
    // from 2021 the option no longer moves the year
    fall({.jahr = 2021, .brutto = 3000, .kvSatz = 14.6f, .kvZusatz = 1.3f});
    const QString netto2021 = steuerung->text(LohnFeld::NettoE);
    dialoge->answerText(QStringLiteral("0")).answerText(QStringLiteral("0"));
    ASSERT_TRUE(vergleichen([](Vornach2& f) { EXPECT_FALSE(f.Label8.visible()); }));
    EXPECT_EQ(spalten().NettoE[WegUKasse], netto2021);
}

// 2014: the question names the 0,9 % all insurers charged; the new rate is
// shown but the runs of 2014 stay at 0,9.
TEST_F(VornachmitVWLTest, Year2014ChangeOfInsurer) {
    netpay_window::lohnstartwerte().GKVAbfrage = -1;
    fall({.jahr = 2014, .brutto = 3000, .kvSatz = 15.5f, .kvZusatz = 0});
    const float satz = rules::beitragswerte().KVSatz;
    dialoge->answerText(QStringLiteral("0")).answerText(QStringLiteral("4")).answer(platform::vbOK);
    dialoge->answerText(QStringLiteral("1,2")).answerText(QStringLiteral("100"));
    ASSERT_TRUE(vergleichen([satz](Vornach2& f) {
        EXPECT_TRUE(f.GKVvor.visible());
        EXPECT_EQ(f.GKVvor.caption(), platform::str(satz) + QStringLiteral("+0,9 %"));
        EXPECT_EQ(f.GKVnach.caption(), platform::str(satz) + QStringLiteral("+1,2 %"));
    }));
    const auto& r = dialoge->requests();
    EXPECT_TRUE(r[1].text.startsWith(
        QStringLiteral("Der Zusatzbeitragssatz der gesetzlichen Krankenversicherung beträgt 0,9 %.")));
    EXPECT_EQ(r[2].text, QStringLiteral("Wert 4 nicht zulässig!"));
    EXPECT_FLOAT_EQ(v().KVZusatzsatzNeu, 1.2f);
    // 2014 has no insurer's own rate: the U-Kasse column differs from before only by the conversion
    EXPECT_EQ(spalten().KrankBei[WegUKasse],
              rules::BetragFormat(rules::SVBeitragsanteil(platform::CCur(2900.0), 4050, satz + 0.9f * 2)));
}

// From 2015 the new insurer's additional rate counts in the after runs only.
TEST_F(VornachmitVWLTest, ChangeOfInsurerFrom2015) {
    netpay_window::lohnstartwerte().GKVAbfrage = -1;
    fall({.jahr = 2025, .brutto = 3000, .kvSatz = 14.6f, .kvZusatz = 2.5f});
    dialoge->answerText(QStringLiteral("0"))
        .answerText(QStringLiteral("1,5"))
        .answerText(QStringLiteral("0"));
    ASSERT_TRUE(vergleichen());
    EXPECT_EQ(v().VorherWerte.KrankBei, QStringLiteral("256,50  €"));      // 8,55 %
    EXPECT_EQ(spalten().KrankBei[WegUKasse], QStringLiteral("241,50  €")); // 8,05 %
    EXPECT_EQ(lohn->KVPLUSCmb.text(), QStringLiteral("2,5"));
    EXPECT_FLOAT_EQ(rules::beitragswerte().KVZusatzsatz, 2.5f);
}

// Every engine input is as it was after the comparison, also a flat-taxed
// Pensionskasse part and SV-free amounts of the case, after a change of
// insurer and a move into the following year; only the two flags of the
// tax-free BAV and DV363 keep what the comparison set.
TEST_F(VornachmitVWLTest, CaseIsPutBackAsItWas) {
    netpay_window::lohnstartwerte().GKVAbfrage = -1;
    netpay_window::lohnstartwerte().FolgejahrAbfrage = -1;
    fall({.jahr = 2020, .monat = 3, .brutto = 3456.78, .kvSatz = 14.6f, .kvZusatz = 1.1f});
    auto& e = engine::lohneingaben();
    e.PKPauschalteil = platform::CCur(50);
    e.BAVSVFrei = platform::CCur(30);
    e.SVFreiBetrag3 = platform::CCur(20);
    e.ZusageNach2004 = 1;
    e.DVBegrenzt = 1;
    e.Pauschal40bGrenze = 100;
    e.VLUeberweisung = platform::Currency::fromUnits(40);
    e.VLArbeitgeberanteil = platform::Currency::fromUnits(20);
    e.PKPFNurSteuerfrei = 1;
    steuerung->rechnen();
    const engine::Lohneingaben vorher = e;
    const auto bw = rules::beitragswerte();
    const auto g = rules::grundwerte();
    const QString netto = steuerung->text(LohnFeld::NettoE);
    ASSERT_EQ(rules::jahreseingaben().DV363, 1);
    const QString kvPlus = lohn->KVPLUSCmb.text();
    const int geld = lohn->GeldEingabe.value(), pfg = lohn->PfgEingabe.value();

    dialoge->answerText(QStringLiteral("20"))
        .answerText(QStringLiteral("0,7"))
        .answerText(QStringLiteral("300"));
    ASSERT_TRUE(vergleichen());

    struct BetragFeld {
        const char* name;
        platform::Currency engine::Lohneingaben::*feld;
    };
    const BetragFeld betraege[] = {
        {"DirektVersBetrag", &engine::Lohneingaben::DirektVersBetrag},
        {"PKPauschalteil", &engine::Lohneingaben::PKPauschalteil},
        {"SteuerfreiBAV", &engine::Lohneingaben::SteuerfreiBAV},
        {"SteuerfreiDV", &engine::Lohneingaben::SteuerfreiDV},
        {"BAVSVFrei", &engine::Lohneingaben::BAVSVFrei},
        {"SVFreiBetrag3", &engine::Lohneingaben::SVFreiBetrag3},
    };
    for (const BetragFeld& f : betraege)
        EXPECT_EQ(e.*f.feld, vorher.*f.feld) << f.name;
    EXPECT_EQ(e.SteuerfreiBetrag, vorher.SteuerfreiBetrag);
    EXPECT_EQ(e.Einmalzahlung, vorher.Einmalzahlung);
    EXPECT_EQ(e.VLUeberweisung, vorher.VLUeberweisung);
    EXPECT_EQ(e.VLArbeitgeberanteil, vorher.VLArbeitgeberanteil);
    struct KurzFeld {
        const char* name;
        std::int16_t engine::Lohneingaben::*feld;
    };
    const KurzFeld kurz[] = {
        {"DVZahlart", &engine::Lohneingaben::DVZahlart},
        {"DVBegrenzt", &engine::Lohneingaben::DVBegrenzt},
        {"Pauschal40bGrenze", &engine::Lohneingaben::Pauschal40bGrenze},
        {"BAVWeg", &engine::Lohneingaben::BAVWeg},
        {"ZusageNach2004", &engine::Lohneingaben::ZusageNach2004},
        {"Serienlauf", &engine::Lohneingaben::Serienlauf},
        {"VWLEnthalten", &engine::Lohneingaben::VWLEnthalten},
        {"ProfilGeaendert", &engine::Lohneingaben::ProfilGeaendert},
    };
    for (const KurzFeld& f : kurz)
        EXPECT_EQ(e.*f.feld, vorher.*f.feld) << f.name;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(e.NettoBeAbzuege[i], vorher.NettoBeAbzuege[i]) << i;
    EXPECT_EQ(e.Bruttowert, vorher.Bruttowert);
    EXPECT_EQ(e.AGZuschussBAV, platform::CCur(0));
    EXPECT_EQ(e.BAVNurSteuerfrei, 1);
    EXPECT_EQ(e.PKPFNurSteuerfrei, 0);
    EXPECT_EQ(rules::jahreseingaben().DV363, 0);
    EXPECT_EQ(rules::grundwerte().Rechenjahr, g.Rechenjahr);
    EXPECT_EQ(rules::beitragswerte().KVSatz, bw.KVSatz);
    EXPECT_EQ(rules::beitragswerte().KVZusatzsatz, bw.KVZusatzsatz);
    EXPECT_EQ(rules::beitragswerte().VorJahr2015, bw.VorJahr2015);
    EXPECT_EQ(lohn->KVPLUSCmb.text(), kvPlus);
    EXPECT_EQ(lohn->GeldEingabe.value(), geld);
    EXPECT_EQ(lohn->PfgEingabe.value(), pfg);
    // DV363 stays as the §40b run left it; with it put back the case computes as before
    rules::jahreseingaben().DV363 = 1;
    steuerung->rechnen();
    EXPECT_EQ(steuerung->text(LohnFeld::NettoE), netto);
    // the after runs were in 2021 with the new insurer's rate
    EXPECT_NE(spalten().KrankBei[WegUKasse], v().VorherWerte.KrankBei);
}

} // namespace
} // namespace vergleichtest
