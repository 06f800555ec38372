// The BAV commands of the net-pay window's menu "&Berechnungen" on real
// cases: route comparisons, the extrapolations, the statistics, pay rises,
// LAZ comparisons and the VWL conversion, each with its refusals and the
// case it leaves; and the menu itself.
#include "VergleichFall.h"

#include "netpay_window/Vergleichsfenster.h"
#include "platform/Dialoge.h"
#include "platform/Windows.h"
#include "rules/Beitraege.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "support/Layoutpruefung.h"

#include <QMenu>

using netpay_window::LohnFeld;
using netpay_window::Vergleichsfenster;

namespace vergleichtest {
namespace {

const QStringList BAVFlags = {QStringLiteral("BAVNurSteuerfrei"), QStringLiteral("PKPFNurSteuerfrei")};

class BerechnungenTest : public VergleichFall {
protected:
    // Runs a command; true when it showed the second comparison window, which
    // is checked for clipped or overlapping texts and then closed.
    bool zeigt(const std::function<void()>& befehl,
               const std::function<void(Vergleichsfenster&)>& imFenster = {}) {
        bool gezeigt = false;
        platform::setModalHook([&](platform::Form& form) {
            auto* f = dynamic_cast<Vergleichsfenster*>(&form);
            ASSERT_NE(f, nullptr);
            gezeigt = true;
            f->showForm();
            const QStringList fehler = testsupport::layoutFehler(*f);
            EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
            if (imFenster) imFenster(*f);
            if (!f->unloaded()) f->Befehl1.click();
        });
        befehl();
        platform::setModalHook(nullptr);
        platform::windows().flushUnloaded();
        return gezeigt;
    }
    QString letzteMeldung() const {
        const auto m = dialoge->messages();
        return m.empty() ? QString() : m.back().title + QStringLiteral(": ") + m.back().text;
    }
};

// One contribution through every route, against paying it out of the net:
// the reference column loses exactly the contribution; each route's gain and
// net cost come from the reference. 2004 flat-taxes the Pensionskasse part
// above 4 % and runs its own Pensionsfonds; from 2005 the Pensionsfonds is the
// Pensionskasse; the DM year caps the §40b part at 284 DM, not 146.
TEST_F(BerechnungenTest, RouteComparisonByYear) {
    struct Jahr {
        int jahr;
        double brutto, beitrag;
        float kvZusatz;
    };
    for (const Jahr& j : {Jahr{2025, 4000, 200, 2.5f}, Jahr{2005, 2500, 300, 0}, Jahr{2004, 2500, 300, 0},
                          Jahr{2000, 5000, 300, 0}}) {
        SCOPED_TRACE(j.jahr);
        fall({.jahr = j.jahr, .brutto = j.brutto, .kvSatz = 14.0f, .kvZusatz = j.kvZusatz});
        const Fallstand vorher;
        dialoge->answerText(QString::number(j.beitrag));
        ASSERT_TRUE(zeigt([&] { lohn->mnualterver_Click(); },
                          [&](Vergleichsfenster& f) {
                              EXPECT_EQ(f.SonstigZuegli[0].caption(), rules::BetragFormat(-j.beitrag));
                              EXPECT_EQ(f.NettoE[0].caption(), spalten().NettoE[7]);
                          }));
        const auto& s = spalten();
        EXPECT_NEAR(wert(s.NettoE[7]), wert(vorher.netto) - j.beitrag, 0.005);
        for (int i = 0; i < 7; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(wert(s.NettoMehr[i]), wert(s.NettoE[i]) - wert(s.NettoE[7]), 0.005);
            EXPECT_NEAR(wert(s.Effektiv[i]), j.beitrag - wert(s.NettoMehr[i]), 0.005);
            EXPECT_EQ(s.Beitrag[i], rules::BetragFormat(-j.beitrag));
        }
        EXPECT_GT(wert(s.NettoMehr[2]), 0); // the U-Kasse saves taxes and contributions
        const double pkPausch = wert(s.PauschAnz[3]);
        if (j.jahr == 2004) {
            // 94 above 4 % of 5 150 flat-taxed at 20 % = 18,80, surcharge 5,5 % =
            // 1,034: 1,03, church tax at Niedersachsen's flat 6 % = 1,128: 1,12.
            EXPECT_DOUBLE_EQ(pkPausch, 20.95);
            EXPECT_EQ(s.PauschAnz[4], QStringLiteral("0,00  €"));
            EXPECT_NE(s.NettoE[4], s.NettoE[3]);
        } else {
            EXPECT_EQ(pkPausch, 0);
            EXPECT_EQ(s.NettoE[4], s.NettoE[3]);
        }
        if (j.jahr == 2000) {
            // 284 DM at 20 % = 56,80, surcharge 5,5 % = 3,124: 3,12, church tax
            // 6 % = 3,408: 3,40; 63,32 DM.
            EXPECT_DOUBLE_EQ(wert(s.PauschAnz[0]), 63.32);
        }
        EXPECT_EQ(s.NettoE[6], s.NettoE[3]);
        vorher.pruefen(BAVFlags);
        EXPECT_EQ(engine::lohneingaben().Serienlauf, 0);
    }
}

// Refusals R1 to R7 and the contribution above the gross: a message, no
// window, the case untouched. A negative second net deduction is refused too.
TEST_F(BerechnungenTest, RouteComparisonRefusals) {
    auto& e = engine::lohneingaben();
    struct Fallweise {
        const char* titel;
        const char* textAnfang;
        int symbol;
        std::function<void()> einrichten;
        std::function<void()> aufheben;
    };
    const Fallweise faelle[] = {
        {"Vergleich nicht sinnvoll möglich!", "Die Berechnung für den Monat Dezember 2015",
         platform::vbInformation,
         [&] {
             fall({.jahr = 2015, .monat = 12});
             e.OhneWarnungen = 0;
         },
         [&] { e.OhneWarnungen = -1; }},
        {"Berechnung nicht zulässig!", "Bei Steuerklasse 6", platform::vbCritical,
         [&] { fall({.klasse = 6}); }, [&] { steuerung->steuerklasseWaehlen(1); }},
        {"Berechnung nicht möglich", "Brutto-Einkommen liegt über 30000  €!", platform::vbCritical,
         [&] {
             fall({});
             e.Bruttowert = 30500;
         },
         [&] { e.Bruttowert = 4000; }},
        {"Eingabe erforderlich!", "Bitte geben Sie zunächst einen Bruttobetrag", platform::vbCritical,
         [&] {
             fall({});
             steuerung->bruttoSetzen(platform::CCur(0.0), netpay_window::Bruttolauf::Erster);
         },
         [] {}},
        {"Abbruch", "Vergleich nur ohne Einmalzahlungen möglich!", platform::vbCritical,
         [&] {
             fall({});
             e.Einmalzahlung = platform::CCur(100);
         },
         [&] { e.Einmalzahlung = platform::CCur(0); }},
        {"Abbruch", "Bitte vor der Berechnung steuerfreien Betrag", platform::vbCritical,
         [&] {
             fall({});
             e.NettoBeAbzuege[1] = platform::CCur(-50);
         },
         [&] { e.NettoBeAbzuege[1] = platform::CCur(0); }},
        {"Abbruch", "Vergleich bei fest vorgegebenem SV-Brutto", platform::vbCritical,
         [&] {
             fall({});
             e.SVBruttoAbweichend = platform::CCur(1000);
             e.SVBruttoAbweichendAn = 1;
         },
         [&] { e.SVBruttoAbweichendAn = 0; }},
    };
    for (const Fallweise& f : faelle) {
        SCOPED_TRACE(f.titel);
        f.einrichten();
        const Fallstand vorher;
        dialoge->answer(platform::vbOK);
        EXPECT_FALSE(zeigt([&] { lohn->mnualterver_Click(); }));
        const auto m = dialoge->messages();
        ASSERT_FALSE(m.empty());
        EXPECT_EQ(m.back().title, QString::fromUtf8(f.titel));
        EXPECT_TRUE(m.back().text.startsWith(QString::fromUtf8(f.textAnfang))) << m.back().text.toStdString();
        EXPECT_EQ(m.back().icon, f.symbol);
        vorher.pruefen();
        f.aufheben();
    }
    // December 2015 with warnings off: refused without a word
    fall({.jahr = 2015, .monat = 12});
    const auto anzahl = dialoge->requests().size();
    EXPECT_FALSE(zeigt([&] { lohn->mnualterver_Click(); }));
    EXPECT_EQ(dialoge->requests().size(), anzahl);
    // a contribution above the gross, after the question
    fall({.brutto = 1000});
    dialoge->answerText(QStringLiteral("1500")).answer(platform::vbOK);
    EXPECT_FALSE(zeigt([&] { lohn->mnualterver_Click(); }));
    EXPECT_EQ(letzteMeldung(), QStringLiteral("Bitte beachten!: Keine sinnvolle Berechnung möglich!"));
}

// From a net waiver: the U-Kasse contribution found costs the employee the
// waiver within 0.01; a negative waiver compares a contribution of 0; a
// direct insurance of the case comes back as it was, capped where it was.
TEST_F(BerechnungenTest, ExtrapolationFromANetWaiver) {
    fall({});
    const Fallstand vorher;
    dialoge->answerText(QStringLiteral("100"));
    ASSERT_TRUE(zeigt([&] { lohn->mnugenion_Click(); }));
    EXPECT_NEAR(wert(spalten().Effektiv[2]), 100, 0.01);
    EXPECT_GT(v().Vergleichsbetrag, 150); // taxes and contributions bear the rest
    vorher.pruefen(BAVFlags);

    dialoge->answerText(QStringLiteral("-20"));
    ASSERT_TRUE(zeigt([&] { lohn->mnugenion_Click(); }));
    EXPECT_EQ(v().Vergleichsbetrag, 0);
    EXPECT_EQ(spalten().NettoE[2], spalten().NettoE[7]);

    // a waiver of 0 asks for nothing
    dialoge->answerText(QStringLiteral("0"));
    EXPECT_FALSE(zeigt([&] { lohn->mnugenion_Click(); }));

    auto& e = engine::lohneingaben();
    e.DirektVersBetrag = platform::CCur(300);
    e.DVBegrenzt = 1;
    steuerung->rechnen();
    ASSERT_EQ(engine::lohnergebnisse().BAVBetrag, platform::CCur(146));
    const Fallstand mitDV;
    dialoge->answerText(QStringLiteral("100"));
    ASSERT_TRUE(zeigt([&] { lohn->mnugenion_Click(); }));
    mitDV.pruefen(BAVFlags);
    EXPECT_EQ(engine::lohnergebnisse().BAVBetrag, platform::CCur(146));
}

// The statistics: with the pay index 1992 runs 1 955,83 DM (1 000 €), 2002
// 1 275,00 € and 2007 1 463,00 €; every column in euro; 2005 takes the KV
// rate of the window's month; the case afterwards as it was.
TEST_F(BerechnungenTest, StatisticsOverTheYears) {
    fall({.jahr = 2025, .monat = 6, .brutto = 3210.98});
    const Fallstand vorher;
    dialoge->answerText(QStringLiteral("1000")).answer(platform::vbYes);
    ASSERT_TRUE(zeigt([&] { lohn->mnuStatistik_Click(); },
                      [](Vergleichsfenster& f) {
                          EXPECT_TRUE(f.caption().endsWith(
                              QStringLiteral(" (mittlere tarifliche Entgelterhöhungen berücksichtigt)")));
                      }));
    const auto& s = spalten();
    EXPECT_EQ(s.Brutto[0], QStringLiteral("1.000,00  €"));
    EXPECT_EQ(s.Brutto[10], QStringLiteral("1.275,00  €"));
    EXPECT_EQ(s.Brutto[15], QStringLiteral("1.463,00  €"));
    for (int i = 0; i < 16; ++i)
        for (const QString& t : {s.Brutto[i], s.Steuern[i], s.NettoE[i], s.NettoP[i], s.Kindergeld[i]})
            EXPECT_TRUE(t.endsWith(QStringLiteral("  €"))) << i << ": " << t.toStdString();
    EXPECT_EQ(s.KrankBei[13], QStringLiteral("99,05  €")); // 14,2 % of 1 395 in June 2005
    vorher.pruefen();
    EXPECT_EQ(engine::lohneingaben().Serienlauf, 0);

    // without the index every year runs the same pay; from July 2005 13,3 % + 0,9 %
    fall({.jahr = 2025, .monat = 7, .brutto = 3210.98});
    dialoge->answerText(QStringLiteral("1000")).answer(platform::vbNo);
    ASSERT_TRUE(zeigt([&] { lohn->mnuStatistik_Click(); }));
    for (int i : {0, 9, 10, 15})
        EXPECT_EQ(s.Brutto[i], QStringLiteral("1.000,00  €")) << i;
    EXPECT_EQ(s.KrankBei[13], QStringLiteral("75,50  €"));
    // above the 12 000 of the title: asked again
    dialoge->answerText(QStringLiteral("15000")).answerText(QString());
    EXPECT_FALSE(zeigt([&] { lohn->mnuStatistik_Click(); }));
}

// Pay rises of 200 from 2 000: columns 2 000 to 2 600, column k raised by k
// steps; a step taking the third rise above 30 000 is refused after column 0.
TEST_F(BerechnungenTest, PayRises) {
    fall({.brutto = 2000});
    const Fallstand vorher;
    dialoge->answerText(QStringLiteral("200"));
    ASSERT_TRUE(zeigt([&] { lohn->mnuerhoh_Click(); },
                      [](Vergleichsfenster& f) {
                          for (int k = 0; k < 4; ++k) {
                              SCOPED_TRACE(testing::Message() << "k " << k);
                              EXPECT_EQ(f.Effektiv[k].caption(), rules::BetragFormat(2000.0 + 200 * k)) << k;
                              EXPECT_EQ(f.SonstigZuegli[k].caption(),
                                        k == 0 ? rules::BetragFormat(0.0)
                                               : QStringLiteral("+") + rules::BetragFormat(200.0 * k));
                          }
                          EXPECT_FALSE(f.Grenzung.visible());
                      }));
    vorher.pruefen();

    fall({.brutto = 29500});
    const Fallstand hoch;
    dialoge->answerText(QStringLiteral("200")).answer(platform::vbOK);
    EXPECT_FALSE(zeigt([&] { lohn->mnuerhoh_Click(); }));
    EXPECT_EQ(letzteMeldung(), QStringLiteral("Abbruch: Überschreitung des Maximalwertes von 30000  €!"));
    hoch.pruefen();
}

// LAZ comparisons: class 6 only warns; the total search finds the employee's
// part that with the employer's LAZ cost makes up the total within 0.01.
TEST_F(BerechnungenTest, LazComparisons) {
    fall({.klasse = 6});
    const Fallstand vorher;
    dialoge->answer(platform::vbOK).answerText(QStringLiteral("200"));
    ASSERT_TRUE(zeigt([&] { lohn->mnuLebensAZ_Click(); },
                      [](Vergleichsfenster& f) {
                          EXPECT_EQ(f.SonstigZuegli[2].caption(), rules::BetragFormat(-200.0));
                          EXPECT_GT(wert(f.NettoP[2].caption()),
                                    200); // the deposit with the employer's share
                      }));
    EXPECT_EQ(dialoge->messages().front().icon, platform::vbExclamation);
    EXPECT_EQ(dialoge->messages().front().title, QStringLiteral("Berechnung nicht zulässig!"));
    vorher.pruefen(BAVFlags);

    fall({});
    const Fallstand gesamt;
    dialoge->answerText(QStringLiteral("300"));
    ASSERT_TRUE(zeigt([&] { lohn->mnuLAZnetto_Click(); }));
    EXPECT_NEAR(v().Vergleichsbetrag, 300, 0.01);
    gesamt.pruefen(BAVFlags);
}

// The U-Kasse and LAZ extrapolations leave the contribution found in the
// case: the net falls by the waiver within 0.01.
TEST_F(BerechnungenTest, UKasseAndLazExtrapolation) {
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        fall({});
        const Fallstand vorher;
        dialoge->answerText(QStringLiteral("100")).answer(platform::vbOK).answer(platform::vbNo);
        lohn->mnuukasse_Click(index);
        const auto& e = engine::lohneingaben();
        EXPECT_NEAR(engine::lohnergebnisse().NettoWert, wert(vorher.netto) - 100, 0.01);
        EXPECT_EQ(e.BAVWeg, index == 0 ? 1 : 2);
        EXPECT_EQ(e.NettoBeAbzuege[1], -e.SteuerfreiBAV);
        EXPECT_GT(e.SteuerfreiBAV, platform::CCur(150));
        EXPECT_EQ(e.NettoAbzug2Text, index == 0 ? QStringLiteral("Zahlung in U-Kasse:")
                                                : QStringLiteral("Zahlung auf LAZ-Konto:"));
        const auto m = dialoge->messages();
        ASSERT_EQ(m.size(), 2u);
        const double einzahlung = double(e.SteuerfreiBAV) + engine::lohnergebnisse().LAZKosten;
        EXPECT_EQ(m[0].title,
                  QStringLiteral("Nettolohnverzicht von 100,00  € im Monat ergibt Einzahlung von ") +
                      rules::BetragFormat(einzahlung));
        vorher.pruefen({"SteuerfreiBAV", "NettoBeAbzuege1", "BAVWeg", "Texte", "Netto", "BAVNurSteuerfrei",
                        "PKPFNurSteuerfrei"});
        steuerung->rechnen();
        engine::lohneingaben().SteuerfreiBAV = platform::CCur(0);
        engine::lohneingaben().NettoBeAbzuege[1] = platform::CCur(0);
        engine::lohneingaben().BAVWeg = 0;
        dialoge.reset();
        dialoge = std::make_unique<xvktest::ScriptedDialogs>();
    }
    // an empty answer or 0 changes nothing
    fall({});
    const Fallstand vorher;
    dialoge->answerText(QStringLiteral("0"));
    lohn->mnuukasse_Click(0);
    vorher.pruefen(BAVFlags);
}

// The VWL conversion in three steps keeps the employee's net: a share
// contained in the gross lowers it in step 1 and raises it again in step 3;
// a share paid on top raises it only in step 3; without a share two steps.
TEST_F(BerechnungenTest, VwlConversion) {
    struct Umwandlung {
        int item;
        float anteil;
        std::int16_t enthalten;
        int meldungen;
        double bruttoNachher;
    };
    for (const Umwandlung& u : {Umwandlung{1, 20, 0, 5, 3000}, Umwandlung{0, 20, 1, 5, 3020},
                                Umwandlung{2, 0, 0, 4, 3000}, Umwandlung{3, 26.59f, 0, 5, 3000}}) {
        SCOPED_TRACE(u.item);
        fall({.brutto = 3000});
        auto& e = engine::lohneingaben();
        e.VLUeberweisung = platform::Currency::fromUnits(40);
        e.VLArbeitgeberanteil = platform::CCur(u.anteil);
        e.VWLEnthalten = u.enthalten;
        e.SteuerfreiBAV = platform::CCur(0);
        e.NettoBeAbzuege[1] = platform::CCur(0);
        e.BAVWeg = 0;
        steuerung->rechnen();
        const double netto = engine::lohnergebnisse().NettoWert;
        for (int i = 0; i < u.meldungen; ++i)
            dialoge->answer(platform::vbOK);
        lohn->mnuUmwid_Click(u.item);
        EXPECT_EQ(dialoge->messages().size(), std::size_t(u.meldungen));
        EXPECT_EQ(e.VLUeberweisung, platform::Currency{});
        EXPECT_EQ(e.Bruttowert, u.bruttoNachher);
        EXPECT_NEAR(engine::lohnergebnisse().NettoWert, netto, 0.011);
        if (u.item != 2) {
            EXPECT_EQ(e.NettoBeAbzuege[1], -e.SteuerfreiBAV);
        }
        const std::int16_t wege[] = {1, 3, 4, 3};
        EXPECT_EQ(e.BAVWeg, wege[u.item]);
        EXPECT_EQ(netpay_window::lohnstartwerte().UmwidmungLaeuft, 0);
        EXPECT_TRUE(dialoge->messages().back().title.startsWith(
            QStringLiteral("Ergebnis der Umwandlung von VWL in ")));
        dialoge.reset();
        dialoge = std::make_unique<xvktest::ScriptedDialogs>();
        e.VWLEnthalten = 0;
    }
    // no VWL and no wish to enter them
    fall({});
    engine::lohneingaben().VLUeberweisung = {};
    engine::lohneingaben().NettoBeAbzuege[1] = platform::CCur(0);
    engine::lohneingaben().SteuerfreiBAV = platform::CCur(0);
    steuerung->rechnen();
    const Fallstand vorher;
    dialoge->answer(platform::vbNo);
    lohn->mnuUmwid_Click(0);
    EXPECT_EQ(dialoge->messages().back().title,
              QStringLiteral("Keine VWL zum Umwandeln in U-Kasse eingetragen!"));
    vorher.pruefen(BAVFlags);
}

// The menu: its items in order with separators and shortcuts, the hidden
// items of windows this program has not, and the enable states by year.
TEST_F(BerechnungenTest, CalculationMenuByYear) {
    fall({});
    netpay_window::lohnfensterwerte().LAZAnzeige = 0; // the LAZ items shown
    lohn->LAZausblendentun();
    lohn->showForm();
    QStringList eintraege;
    for (QAction* a : lohn->mnuTools->actions())
        eintraege << (a->isSeparator() ? QStringLiteral("-")
                                       : a->text().section(QLatin1Char('\t'), 0, 0) + QLatin1Char('|') +
                                             a->shortcut().toString());
    const QStringList erwartet = {
        "&Direkteingabe Brutto|Ctrl+D",
        "Direkteingabe &Netto|Ctrl+F6",
        "Direkteingabe Netto (E&UR)|Ctrl+E",
        "&Personalkosten|Ctrl+J",
        "Netto&einmalzahlung|Ctrl+F5",
        "&Anfangssteuersatz|Ctrl+F12",
        "-",
        "Lohnsteuer&tabellen|Ctrl+T",
        "L&ohnerhöhungen|Shift+F8",
        "-",
        "Vor&her/Nachher Altersvorsorge|Ctrl+Shift+F1",
        "Ver&gleich Altersvorsorge (brutto)|Ctrl+F2",
        "&Vergleich Altersvorsorge (netto)|Ctrl+Shift+F2",
        "&Hochrechnung AN-fin.. U-Kasse|Ctrl+F3",
        "Hochrechnung LA&Z-Konto|Ctrl+Shift+F9",
        "Vergleich LAZ-&Konto (brutto)|Ctrl+Shift+F11",
        "Vergleich LAZ-Konto (gesamt)|Ctrl+Shift+F12",
        "-",
        "&Umwidmung VWL|",
        "-",
        "Statistik 1992-&2007|Ctrl+Shift+F7",
        "-",
        "Taschen&rechner|Ctrl+R",
    };
    EXPECT_EQ(eintraege, erwartet);
    QStringList umwid;
    for (QAction* a : lohn->mnuUmwidmung.menu()->actions())
        umwid << a->text();
    EXPECT_EQ(umwid,
              (QStringList{"VWL in &U-Kasse\tUmsch+Strg+U", "VWL in Pensions&kasse\tUmsch+Strg+K",
                           "VWL in Pensions&fonds\tUmsch+Strg+F", "VWL in DV §3 Nr. 63\tUmsch+Strg+D"}));

    struct Stand {
        int jahr;
        bool bav, umwidmung, dv363, euroNetto;
    };
    for (const Stand& s : {Stand{1998, false, false, false, true}, Stand{1999, true, false, false, true},
                           Stand{2001, true, false, false, true}, Stand{2002, true, true, false, false},
                           Stand{2005, true, true, true, false}}) {
        SCOPED_TRACE(s.jahr);
        steuerung->jahrSetzen(s.jahr);
        for (QAction* a : {&lohn->mnualterver, &lohn->mnugenion, &lohn->mnuvornach, &lohn->mnuukasse[0],
                           &lohn->mnuukasse[1], &lohn->mnuLebensAZ, &lohn->mnuLAZnetto})
            EXPECT_EQ(a->isEnabled(), s.bav) << a->text().toStdString();
        EXPECT_EQ(lohn->mnuUmwidmung.isEnabled(), s.umwidmung);
        EXPECT_EQ(lohn->mnuUmwid[3].isVisible(), s.dv363);
        EXPECT_EQ(lohn->mnuneteur.isVisible(), s.euroNetto);
        EXPECT_EQ(lohn->mnuVorweg.text(), s.euroNetto ? QStringLiteral("Direkteingabe &Netto (DM)")
                                                      : QStringLiteral("Direkteingabe &Netto"));
    }

    // The statistics through the menu item, on the shown window.
    steuerung->jahrSetzen(2025);
    dialoge->answerText(QStringLiteral("1000")).answer(platform::vbNo);
    EXPECT_TRUE(zeigt([&] { lohn->mnuStatistik.trigger(); }));
    // the constant-rate mode switches on and off
    lohn->mnuAnfSteu.trigger();
    EXPECT_EQ(engine::lohneingaben().KonstSteuersatzAn != 0, true);
    lohn->mnuAnfSteu.trigger();
    EXPECT_EQ(engine::lohneingaben().KonstSteuersatzAn, 0);
}

// The comparison window after a real route comparison at 1.5 times.
TEST_F(BerechnungenTest, RouteWindowEnlarged) {
    fall({});
    lohn->mnuFenstergross.setChecked(true);
    dialoge->answerText(QStringLiteral("100"));
    EXPECT_TRUE(zeigt([&] { lohn->mnualterver_Click(); },
                      [](Vergleichsfenster& f) {
                          EXPECT_GT(f.width(), 1000);
                          EXPECT_TRUE(f.Steuern[7].visible());
                      }));
}

} // namespace
} // namespace vergleichtest
