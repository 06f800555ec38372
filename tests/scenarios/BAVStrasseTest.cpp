// BAV figures of real cases by year and month, typed into the input and
// module windows, run with the module window's button and read back from the
// results window: the free parts of an existing contract, an old § 40b
// contract beside a new one, the mini-job limit of the month, the employer's
// share offered, the care total of a voluntarily insured childless member and
// the health share above the ceiling.
#include "ErgebnisFall.h"

#include "analysis/Analysewerte.h"
#include "analysis/Main.h"
#include "analysis/Modulanbindung.h"
#include "platform/Numbers.h"
#include "platform/Windows.h"
#include "rules/Rechenjahr.h"
#include "scenarios/Szenarioergebnisse.h"

using namespace szenariotest;
using platform::CCur;
using platform::Currency;
using scenarios::ErgebnisForm;
using scenarios::szenarioergebnisse;

namespace {

class BAVStrasse : public ErgebnisFall {
protected:
    // The input window loaded at the clock `heute`, set to the case's period
    // and additional health rate before the module window takes over.
    void starten(QDate heute, int jahr, int monat, double kvZusatz = -1) {
        analysis::startumgebung().Heute = [heute] { return heute; };
        v = &platform::form<analysis::Verdienst>();
        zeitraum(jahr, monat, kvZusatz);
        analysis::modulanbindung().Zeigen(v->left(), v->top());
        c = &platform::form<scenarios::cafe>();
    }
    void zeitraum(int jahr, int monat, double kvZusatz = -1) {
        v->JahrCombo.setListIndex(jahr - 2006);
        v->MonatCombo.setListIndex(monat - 1);
        if (kvZusatz >= 0) v->ZusKVCmb.setText(platform::str(kvZusatz));
    }
    // Runs the case typed in; the results window, or nullptr after a refusal.
    ErgebnisForm* laufen() { return nochmal(); }
    // Back to the module window, as its button "zurück" does.
    static void zurueck(ErgebnisForm* e) {
        e->Command1[0].click();
        platform::windows().flushUnloaded();
    }
    static double summe(const scenarios::Betragsspalte& s, int von, int bis) {
        double x = 0;
        for (int i = von; i <= bis; ++i)
            x += s[std::size_t(i)].toDouble();
        return x;
    }
};

// An existing Pensionskasse under § 3 Nr. 63 and no module: the free parts
// come from the case year (4 % + 150 up to 2017, 8 % from 2018), whatever
// ran before, and S3 equals S0 in every row.
TEST_F(BAVStrasse, BestehendePensionskasseNachFalljahr) {
    struct Jahr {
        int jahr;
        double beitrag, steuerfrei;
    };
    const Jahr jahre[] = {{2017, 700, 404}, {2018, 700, 520}, {2024, 700, 604}, {2025, 650, 644}};
    starten(QDate(2025, 5, 15), 2025, 5);
    const auto pruefen = [&](const Jahr& j) {
        SCOPED_TRACE(j.jahr);
        zeitraum(j.jahr, 5);
        eingeben({.brutto = 4000, .altArt = 2, .altBetrag = j.beitrag, .weg = -1});
        ErgebnisForm* e = laufen();
        ASSERT_NE(e, nullptr);
        const auto& r = szenarioergebnisse();
        EXPECT_EQ(r.AltSteuerfrei, CCur(j.steuerfrei));
        EXPECT_EQ(r.MaxFoerderSumme, Currency{});
        EXPECT_EQ(r.KuerzungErfolgt, 0);
        EXPECT_FALSE(e->Label6.visible());
        EXPECT_EQ(wert(e->Label2[7].caption()), 4000 - j.steuerfrei);
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(e->Label5[i].caption(), e->Label2[i].caption()) << i;
        zurueck(e);
    };
    for (const Jahr& j : jahre)
        pruefen(j);
    // a refused case in between, then the other way round
    eingeben({.brutto = 3000, .vwl = true, .vwlGesamt = 40, .vwlAG = 20});
    c->Combo3.setListIndex(-1);
    dialoge->answer(platform::vbOK);
    EXPECT_EQ(laufen(), nullptr);
    for (int k = 3; k >= 0; --k)
        pruefen(jahre[k]);
}

// 2024, an old § 40b direct insurance of 146 paid by the employee and a
// gross waiver of 500 by Pensionskasse: the room is 604 - 146 = 458 tax-free,
// the SV-free part stays 302, and the waiver is cut to 458.
TEST_F(BAVStrasse, Alte40bSenktDenRaumAb2018) {
    starten(QDate(2025, 5, 15), 2024, 5);
    eingeben({.brutto = 4000,
              .altArt = 0,
              .altBetrag = 146,
              .umwandlung = true,
              .umwandlungBetrag = 500,
              .brutto1 = 1});
    ErgebnisForm* e = laufen();
    ASSERT_NE(e, nullptr);
    const auto& r = szenarioergebnisse();
    EXPECT_EQ(r.MaxFoerderSumme, CCur(458));
    EXPECT_EQ(r.BAVGesamtbeitrag, CCur(458));
    EXPECT_EQ(r.NeuSteuerfrei, CCur(458));
    EXPECT_EQ(r.NeuSVFrei, CCur(302));
    EXPECT_EQ(r.KuerzungErfolgt, -1);
    EXPECT_TRUE(e->Label6.caption().contains(QStringLiteral("Summe von 458,00")));
    EXPECT_EQ(wert(e->Label5[7].caption()), 4000 - 458); // tax gross
    EXPECT_EQ(wert(e->Label5[8].caption()), 4000 - 302); // contribution gross
}

// The mini-job limit of the case's month: gross 600 and a net waiver of 100
// leave 465,95, a mini-job in October 2022 (limit 520), not in September
// (450), whichever month the program started in.
TEST_F(BAVStrasse, MiniJobGrenzeDesMonats) {
    for (const QDate start : {QDate(2022, 5, 15), QDate(2022, 11, 15)}) {
        SCOPED_TRACE(start.toString(Qt::ISODate).toStdString());
        starten(start, 2022, 10);
        const Fall f{.brutto = 600, .umwandlung = true, .umwandlungBetrag = 100};
        eingeben(f);
        dialoge->answer(platform::vbOK);
        EXPECT_EQ(laufen(), nullptr);
        ASSERT_FALSE(dialoge->messages().empty());
        EXPECT_EQ(
            dialoge->messages().back().text,
            QStringLiteral("Nach Entgeltumwandlung liegt das SV-Brutto im MiniJob-Bereich bis 520,00  € "
                           "ohne gesetzliche KV, daher wird die Berechnung abgebrochen!"));
        zeitraum(2022, 9);
        eingeben(f);
        ErgebnisForm* e = laufen();
        ASSERT_NE(e, nullptr);
        // The transition zone up to September 2022: 450,01 to 1 300, F 0,7509
        // (30 / 39,95). The employee pays the whole contribution on the base
        // less the employer's half on the pay. Before, at 600: base 0,7509 *
        // 450 + (1300 / 850 - 450 / 850 * 0,7509) * 150 = 507,69; health 15,9 %
        // 2 * 40,36 - 47,70 = 33,02, pension 2 * 47,22 - 55,80 = 38,64,
        // unemployment 2,4 %: 2 * 6,09 - 7,20 = 4,98, care 3,05 %: 2 * 7,74 -
        // 9,15 = 6,33, Bremen's chamber 0,15 % = 0,90: net 516,13. A net
        // waiver of 100 leaves a pay of 465,95: base 337,905 + 1,13188 * 15,95
        // = 355,96; health 2 * 28,30 - 37,04 = 19,56, pension 2 * 33,10 -
        // 43,33 = 22,87, unemployment 2 * 4,27 - 5,59 = 2,95, care 2 * 5,43 -
        // 7,11 = 3,75, chamber 0,69 (cents cut): net 416,13.
        EXPECT_DOUBLE_EQ(wert(e->Label2[17].caption()), 516.13);
        EXPECT_DOUBLE_EQ(wert(e->Label5[8].caption()), 465.95);
        EXPECT_DOUBLE_EQ(wert(e->Label5[13].caption()), 19.56);
        EXPECT_DOUBLE_EQ(wert(e->Label5[14].caption()), 22.87);
        EXPECT_DOUBLE_EQ(wert(e->Label5[17].caption()), 416.13);
        zurueck(e);
        platform::windows().unloadAll();
        platform::windows().flushUnloaded();
        dialoge.reset();
        dialoge = std::make_unique<xvktest::ScriptedDialogs>();
    }
}

// The employer's share offered in the module window is what the employer
// view saves per 100 € waived: from 2019 with half of the additional health
// rate, in Sachsen with the employer's smaller care part.
struct AGJahr {
    const char* name;
    int jahr;
    double zusatz;
    bool sachsen;
    const char* anteil;
    double prozent;
};

void PrintTo(const AGJahr& a, std::ostream* os) {
    *os << a.name;
}

class BAVAGAnteil : public BAVStrasse, public ::testing::WithParamInterface<AGJahr> {};

TEST_P(BAVAGAnteil, WieDieArbeitgebersicht) {
    const AGJahr j = GetParam();
    analysis::startumgebung().Heute = [] { return QDate(2025, 5, 15); };
    v = &platform::form<analysis::Verdienst>();
    if (j.sachsen) {
        v->Landgruppe[1].setValue(true);
        v->Kombi1.setListIndex(3);
    }
    zeitraum(j.jahr, 5, j.zusatz);
    analysis::modulanbindung().Zeigen(v->left(), v->top());
    c = &platform::form<scenarios::cafe>();
    c->Form_Activate(); // as the window comes to the front
    EXPECT_TRUE(c->Label16.caption().startsWith(QStringLiteral("AG-SV-Anteil beträgt ") +
                                                QString::fromUtf8(j.anteil) + QStringLiteral("%!")))
        << c->Label16.caption().toStdString();
    eingeben({.brutto = 3000, .umwandlung = true, .umwandlungBetrag = 100, .brutto1 = 1});
    ASSERT_NE(laufen(), nullptr);
    const auto& r = szenarioergebnisse();
    const double ersparnis = summe(r.BetraegeBisher, 13, 16) - summe(r.BetraegeNeu, 13, 16);
    // four shares, each rounded to the cent
    EXPECT_NEAR(ersparnis, j.prozent, 0.02);
}

INSTANTIATE_TEST_SUITE_P(Jahre, BAVAGAnteil,
                         ::testing::Values(AGJahr{"J2019", 2019, 0.9, false, "19,825", 19.825},
                                           AGJahr{"J2024", 2024, 1.7, false, "20,45", 20.45},
                                           AGJahr{"J2024Sachsen", 2024, 1.7, true, "19,95", 19.95},
                                           AGJahr{"J2025", 2025, 2.5, false, "20,95", 20.95},
                                           AGJahr{"J2026", 2026, 2.9, false, "21,15", 21.15}),
                         [](const auto& info) { return std::string(info.param.name); });

// The share offered stays that of the case year whatever ran before: the
// run loads the net-pay window, which starts at the year of the clock, and
// the module window may come to the front while the run yields to the event
// queue. Before a run, back from the results, through the input window and
// forward again, and after a run of another year, the offer equals what the
// employer view saves per 100 € waived.
TEST_F(BAVStrasse, AGSVAnteilNachDemLauf) {
    starten(QDate(2025, 5, 15), 2019, 5, 0.9);
    // The offer as the module window shows it now.
    const auto angebot = [&] {
        const QString knopf = c->Command3.caption();
        EXPECT_TRUE(knopf.endsWith(QStringLiteral("% einsetzen --->"))) << knopf.toStdString();
        const QString anteil = knopf.left(knopf.indexOf(QLatin1Char('%')));
        EXPECT_TRUE(c->Label16.caption().startsWith(QStringLiteral("AG-SV-Anteil beträgt ") + anteil +
                                                    QStringLiteral("%!")))
            << c->Label16.caption().toStdString();
        EXPECT_EQ(platform::str(analysis::modulwerte().AGSVAnteilProzent), anteil);
        return anteil;
    };
    // A gross waiver of 100, the module window brought to the front once
    // the run first yields, and back to the module window; the employer
    // view's saving in the four contribution rows, before less after.
    const auto ersparnis = [&] {
        eingeben({.brutto = 3000, .umwandlung = true, .umwandlungBetrag = 100, .brutto1 = 1});
        int vorn = 0;
        QMetaObject::invokeMethod(
            c,
            [&] {
                ++vorn;
                c->Form_Activate();
            },
            Qt::QueuedConnection);
        ErgebnisForm* e = laufen();
        EXPECT_EQ(vorn, 1);
        EXPECT_NE(e, nullptr);
        if (!e) return 0.0;
        e->Command1[3].click();
        EXPECT_EQ(e->SichtText.caption(), QStringLiteral("AG-Sicht"));
        double x = 0;
        for (int i = 13; i <= 16; ++i)
            x += wert(e->Label2[i].caption()) - wert(e->Label5[i].caption());
        zurueck(e);
        return x;
    };
    // Back to the input window, perhaps another year, and forward again.
    const auto ueberDenVerdienst = [&](int jahr, double zusatz) {
        c->Command1[0].click();
        ASSERT_TRUE(v->isVisible());
        if (jahr) zeitraum(jahr, 5, zusatz);
        v->Command1[1].click(); // "Eingaben zum Aufwand für BAV"
        ASSERT_TRUE(c->isVisible());
        c->Form_Activate(); // as it comes to the front
    };
    struct Jahr {
        int jahr;
        double zusatz;
        const char* anteil;
        double ersparnis;
    };
    const Jahr j2019{2019, 0.9, "19,825", 19.82}, j2024{2024, 1.7, "20,45", 20.45};
    const auto pruefen = [&](const Jahr& j) {
        SCOPED_TRACE(j.jahr);
        const QString anteil = QString::fromLatin1(j.anteil);
        EXPECT_EQ(angebot(), anteil) << "before the run";
        const double x = ersparnis();
        EXPECT_NEAR(x, j.ersparnis, 0.005);
        EXPECT_NEAR(platform::toDouble(anteil), x, 0.006);
        EXPECT_EQ(angebot(), anteil) << "back from the results";
        ueberDenVerdienst(0, 0);
        EXPECT_EQ(angebot(), anteil) << "through the input window";
    };
    c->Form_Activate(); // first shown, as it comes to the front
    pruefen(j2019);
    ueberDenVerdienst(2024, 1.7);
    pruefen(j2024);
    // after a run of another year
    ueberDenVerdienst(2019, 0.9);
    pruefen(j2019);
}

// A voluntarily insured childless member bears the whole childless
// surcharge: 2025, 5 512,50 × (3,6 % + 0,6 %) = 231,53 in the input window,
// less the employer's subsidy 99,23 in the run.
TEST_F(BAVStrasse, PflegeFreiwilligKinderlos) {
    starten(QDate(2025, 5, 15), 2025, 5);
    v->PVP.setValue(1);
    EXPECT_EQ(v->FreiPflege.text(), QStringLiteral("231,53"));
    EXPECT_EQ(v->ErstPflege.text(), QStringLiteral("99,23"));
    for (int individuell : {0, 1}) {
        SCOPED_TRACE(individuell);
        v->Check4.setValue(individuell);
        eingeben({.brutto = 7000, .weg = -1});
        ErgebnisForm* e = laufen();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(wert(e->Label2[16].caption()), 132.30);
        EXPECT_EQ(wert(e->Label5[16].caption()), 132.30);
        zurueck(e);
    }
    // 2018: 4 425 × (2,55 % + 0,25 %)
    v->Check4.setValue(0);
    zeitraum(2018, 5);
    EXPECT_EQ(v->FreiPflege.text(), QStringLiteral("123,90"));
}

// 2018, above the health ceiling of 4 425: a compulsory member below the
// compulsory-insurance limit of 4 950 pays 4 425 × (7,3 % + 1,0 %); a
// voluntary member above it, with 1,5 %, 4 425 × (7,3 % + 1,5 %), each
// rounded once.
TEST_F(BAVStrasse, KrankenversicherungUeberDerGrenze2018) {
    struct Fall2018 {
        double brutto, zusatz, kv;
    };
    starten(QDate(2025, 5, 15), 2018, 5);
    for (const Fall2018& f : {Fall2018{4550, 1.0, 367.28}, Fall2018{5000, 1.5, 389.40}}) {
        SCOPED_TRACE(f.brutto);
        v->ZusKVCmb.setText(platform::str(f.zusatz));
        eingeben({.brutto = f.brutto, .weg = -1});
        ErgebnisForm* e = laufen();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(wert(e->Label2[13].caption()), f.kv);
        EXPECT_EQ(wert(e->Label5[13].caption()), f.kv);
        zurueck(e);
    }
}

} // namespace
