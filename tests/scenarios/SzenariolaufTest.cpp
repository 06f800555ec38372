// The scenario run through the real hidden net-pay window, started with the
// module window's button after the case was typed into the input and module
// windows.
#include "SzenarioFall.h"

#include "analysis/Analysewerte.h"
#include "engine/Lohnwerte.h"
#include "netpay_window/Lohn.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Numbers.h"
#include "platform/Windows.h"
#include "rules/BAVFoerderung.h"
#include "rules/Beitraege.h"
#include "scenarios/Szenariolauf.h"

#include <QTimer>

#include <array>

#include <cmath>

using namespace szenariotest;
using platform::CCur;
using platform::Currency;
using scenarios::szenarioergebnisse;

namespace {

const scenarios::Textspalte& spalte(int i) {
    auto& r = szenarioergebnisse();
    const scenarios::Textspalte* s[] = {&r.TexteBisher, &r.TexteVWLAG, &r.TexteVWLKomplett, &r.TexteNeu};
    return *s[i];
}

// Real cases; the route Pensionskasse unless said.
const Fall Faelle[] = {
    {.name = "ohne Module", .brutto = 2850.55, .weg = -1},
    {.name = "VWL auffüllen", .brutto = 3200, .vwl = true, .vwlGesamt = 40, .vwlAG = 26.59},
    vwlNurUebertrag(),
    vollerFall(),
    {.name = "Nettoverzicht gekappt",
     .brutto = 5200,
     .klasse = 4,
     .umwandlung = true,
     .umwandlungBetrag = 450},
    bruttoverzichtMitAlterDV(),
    {.name = "Unterstützungskasse, alte §40b",
     .brutto = 6100,
     .altArt = 0,
     .altBetrag = 146.37,
     .altAG = 20,
     .umwandlung = true,
     .umwandlungBetrag = 300,
     .weg = 3},
    {.name = "Zuschuss ohne Umwandlung",
     .brutto = 2600,
     .zuschuss = true,
     .zuschussFix = 50,
     .zuschussProzent = 20,
     .weg = 0},
};

class Szenariolauf : public SzenarioFall {
protected:
    void SetUp() override {
        SzenarioFall::SetUp();
        laden();
    }
};

// In every case: each column's net less the VWL transfer is its payout, S1
// and S2 keep the payout of S0 while they fill up, a Nettoverzicht lowers the
// payout by its amount, and the payment stays within the highest funded one.
TEST_F(Szenariolauf, InvariantenInEchtenFaellen) {
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.name);
        eingeben(f);
        ASSERT_TRUE(rechnen());
        const auto& r = szenarioergebnisse();
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(testing::Message() << "i " << i);
            const auto& s = spalte(i);
            for (int z = 0; z < 20; ++z)
                ASSERT_FALSE(s[std::size_t(z)].isEmpty()) << "Spalte " << i << " Zeile " << z;
            for (int z = 20; z < 30; ++z)
                EXPECT_TRUE(s[std::size_t(z)].isEmpty()) << "z " << z;
            EXPECT_NEAR(wert(s[17]) - wert(s[18]), wert(s[19]), 0.001) << "Spalte " << i;
        }
        for (int z = 0; z < 16; ++z)
            EXPECT_FALSE(r.TexteOhneVWL[std::size_t(z)].isEmpty()) << "z " << z;
        EXPECT_EQ(r.TexteOhneVWL[13], r.TexteOhneVWL[15]);
        const double s0 = wert(spalte(0)[19]);
        if (f.vwlArt == 0) {
            EXPECT_NEAR(wert(spalte(1)[19]), s0, 0.01);
            EXPECT_NEAR(wert(spalte(2)[19]), s0, 0.01);
        }
        if (f.umwandlung && f.brutto1 == 0 && r.KuerzungErfolgt == 0) {
            EXPECT_NEAR(wert(spalte(2)[19]) - wert(spalte(3)[19]), f.umwandlungBetrag, 0.005);
        }
        EXPECT_LE(r.BAVGesamtbeitrag, r.MaxFoerderSumme);
        // the payment's make-up adds up to the payment
        const double teile =
            wert(spalte(3)[2]) + wert(spalte(3)[3]) + wert(spalte(3)[4]) + wert(spalte(3)[5]);
        EXPECT_NEAR(teile, r.BAVGesamtbeitrag.toDouble(), 0.005);
        EXPECT_TRUE(r.Ungenau.isEmpty());
        EXPECT_EQ(r.PersonalkostenDiff, r.BetraegeNeu[19] - r.BetraegeBisher[19]);
    }
    EXPECT_TRUE(dialoge->messages().empty());
}

// The capped case: the payment is cut to the highest funded amount, and the
// cut falls on the conversion.
TEST_F(Szenariolauf, NettoverzichtWirdGekappt) {
    eingeben(Faelle[4]);
    ASSERT_TRUE(rechnen());
    const auto& r = szenarioergebnisse();
    EXPECT_EQ(r.KuerzungErfolgt, -1);
    EXPECT_EQ(r.KuerzungAG, 0);
    EXPECT_EQ(r.BAVGesamtbeitrag, r.MaxFoerderSumme);
    EXPECT_EQ(r.MaxFoerderSumme, CCur(322 + 322)); // 2025: 4 % and the top-up of 4 %
    EXPECT_EQ(analysis::modulwerte().UmwandlungBetrag, r.MaxFoerderSumme);
    EXPECT_EQ(r.KuerzungAN, r.NettoRunde - r.NettoRundeNeu);
    EXPECT_LT(r.KuerzungAN, CCur(450));
}

// A second run of the same case starts S0 from the case, not from the panels
// the capped S3 left: both runs give the same columns.
TEST_F(Szenariolauf, ZweiterLaufRechnetS0Neu) {
    eingeben(Faelle[4]);
    ASSERT_TRUE(rechnen());
    const auto erst = szenarioergebnisse().TexteBisher;
    const auto neu = szenarioergebnisse().TexteNeu;
    c->Text3.setText(QStringLiteral("450"));
    ASSERT_TRUE(rechnen());
    EXPECT_EQ(szenarioergebnisse().TexteBisher, erst);
    EXPECT_EQ(szenarioergebnisse().TexteNeu, neu);
}

// Bruttoverzicht of 100 with 20 fixed and 10 % on the conversion alone, no
// VWL: the subsidy is 30 and the payment 130.
TEST_F(Szenariolauf, BruttoverzichtMitZuschuss) {
    eingeben({.brutto = 3000,
              .umwandlung = true,
              .umwandlungBetrag = 100,
              .brutto1 = 1,
              .zuschuss = true,
              .zuschussFix = 20,
              .zuschussProzent = 10,
              .zuschussBasis = 1});
    c->showForm();
    ASSERT_TRUE(rechnen());
    EXPECT_FALSE(c->isVisible()); // the results window takes its place
    const auto& r = szenarioergebnisse();
    EXPECT_EQ(r.AGZuschussBetrag, CCur(30));
    EXPECT_EQ(r.BAVGesamtbeitrag, CCur(130));
    EXPECT_EQ(r.KuerzungErfolgt, 0);
    EXPECT_EQ(analysis::modulwerte().UmwandlungBetrag, CCur(100));
    EXPECT_EQ(wert(r.TexteNeu[4]), 100);
    EXPECT_EQ(wert(r.TexteNeu[5]), 30);
}

// VWL module on, no conversion, a subsidy above the maximum: the subsidy is
// cut to the maximum less the S2 payment, and no conversion appears that
// nobody entered.
TEST_F(Szenariolauf, KappungDesZuschussesOhneDoppeltenVWLAnteil) {
    eingeben(
        {.brutto = 3500, .vwl = true, .vwlGesamt = 40, .vwlAG = 26.59, .zuschuss = true, .zuschussFix = 900});
    ASSERT_TRUE(rechnen());
    const auto& r = szenarioergebnisse();
    EXPECT_EQ(r.KuerzungErfolgt, -1);
    EXPECT_EQ(r.KuerzungAG, 1);
    EXPECT_EQ(r.BAVGesamtbeitrag, r.MaxFoerderSumme);
    EXPECT_EQ(r.AGZuschussBetrag, r.MaxFoerderSumme - (r.BAVnachVWLKomplett - r.BAVausVWLAG));
    EXPECT_EQ(wert(r.TexteNeu[4]), 0); // "Beitrag aus Verzicht:"
    EXPECT_NEAR(wert(r.TexteNeu[2]) + wert(r.TexteNeu[3]) + wert(r.TexteNeu[5]), r.MaxFoerderSumme.toDouble(),
                0.005);
}

// An existing § 3 Nr. 63 contract that uses up the tax-free limit: the
// employer's VWL part still goes into the BAV in S1, and the S1 column
// deducts that payment, so the payout stays that of S0. The VWL alone then
// exceeds the funded maximum (0): the run refuses instead of showing a
// negative employer subsidy.
TEST_F(Szenariolauf, S1ZiehtDieZahlungAbNichtNurDenSteuerfreienTeil) {
    eingeben({.brutto = 3300, .altArt = 1, .altBetrag = 644, .vwl = true, .vwlGesamt = 40, .vwlAG = 40});
    dialoge->answer(platform::vbOK);
    EXPECT_FALSE(rechnen());
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_TRUE(dialoge->messages()[0].text.startsWith(
        QStringLiteral("Bereits durch die Umwidmung der VWL-Zahlungen wird der maximal\n")));
    const auto& r = szenarioergebnisse();
    EXPECT_EQ(r.MaxFoerderSumme, Currency{});
    EXPECT_EQ(r.NeuSteuerfrei, Currency{});
    EXPECT_GT(r.BAVnachVWLAG, CCur(39));
    EXPECT_NEAR(wert(r.TexteVWLAG[19]), wert(r.TexteBisher[19]), 0.01);
    EXPECT_NEAR(wert(r.TexteVWLAG[3]) + wert(r.TexteVWLAG[2]), r.BAVnachVWLAG.toDouble(), 0.005);
}

// An existing Unterstützungskasse: tax-free whole, SV-free within the limit
// plus the employer's part.
TEST_F(Szenariolauf, BestehendeUnterstuetzungskasse) {
    eingeben({.brutto = 3000, .altArt = 4, .altBetrag = 500, .altAG = 100, .weg = -1});
    ASSERT_TRUE(rechnen());
    const auto& r = szenarioergebnisse();
    EXPECT_EQ(r.AltSteuerfrei, CCur(500));
    EXPECT_EQ(r.AltSVFrei, CCur(322 + 100));
    // the whole payment is deducted from the net, the gross includes the employer's part
    EXPECT_EQ(wert(r.TexteBisher[6]), 3100);
    EXPECT_EQ(wert(r.TexteBisher[8]), 3100 - 422);
}

// The employer view: shares of the net-pay calculation, the flat taxes the
// employer takes over for an old § 40b contract, the personnel cost.
TEST_F(Szenariolauf, ArbeitgebersichtMitPauschsteuer) {
    eingeben({.brutto = 3000, .altArt = 0, .altBetrag = 146.37, .weg = -1});
    v->Check2.setValue(1);
    v->Check1.setValue(1);
    ASSERT_TRUE(rechnen());
    const auto& r = szenarioergebnisse();
    const auto& e = engine::lohnergebnisse();
    const Currency pausch = rules::Pauschsteuer40b(CCur(146.37), engine::lohneingaben().PauschKiStSatz);
    EXPECT_GE(pausch, CCur(29.27 + 1.60));
    for (const auto* s : {&r.BetraegeBisher, &r.BetraegeNeu}) {
        EXPECT_EQ((*s)[17], pausch);
        EXPECT_EQ((*s)[19], (*s)[13] + (*s)[14] + (*s)[15] + (*s)[16] + (*s)[17] + CCur(3000));
    }
    EXPECT_EQ(r.BetraegeNeu[13], CCur(double(e.AGAnteilKV)));
    EXPECT_EQ(r.BetraegeOhneVWL[13], pausch);
    EXPECT_EQ(r.BetraegeOhneVWL[15], r.BetraegeOhneVWL[9] + r.BetraegeOhneVWL[10] + r.BetraegeOhneVWL[11] +
                                         r.BetraegeOhneVWL[12] + pausch + CCur(3000));
    EXPECT_EQ(wert(r.TexteBisher[10]), 0); // no flat taxes on the employee's side
    // Without the tick the flat taxes fall on the employee.
    v->Check2.setValue(0);
    ASSERT_TRUE(rechnen());
    EXPECT_EQ(r.BetraegeBisher[17], Currency{});
    EXPECT_GE(wert(r.TexteBisher[10]), 29.27);
}

// A single holds 1 358,18 as 1 358,1801: VWL amounts typed with cents reach
// every amount of the run, and the net of S4 with the saving added back, in
// whole cents.
TEST_F(Szenariolauf, VWLBetraegeBleibenCentgenau) {
    const Fall faelle[] = {
        {.name = "1 358,18", .brutto = 2500, .vwlGesamt = 1371.59, .vwlAG = 1358.18},
        {.name = "1 432,44", .brutto = 2500, .vwlGesamt = 1445.85, .vwlAG = 1432.44},
    };
    auto ganzeCent = [](Currency c) { return c.raw() % 100 == 0; };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        eingeben(f);
        ASSERT_TRUE(rechnen());
        const auto& r = szenarioergebnisse();
        EXPECT_TRUE(ganzeCent(r.NettoOhneVWL)) << r.NettoOhneVWL.toDouble();
        for (const auto* s : {&r.BetraegeBisher, &r.BetraegeOhneVWL, &r.BetraegeVWLAG, &r.BetraegeVWLKomplett,
                              &r.BetraegeNeu})
            for (std::size_t z = 0; z < s->size(); ++z)
                EXPECT_TRUE(ganzeCent((*s)[z])) << z << ": " << (*s)[z].toDouble();
    }
}

// A voluntarily insured member's contributions and the employer's subsidies
// typed with odd cents reach the engine to the cent (a single holds 1 234,57
// as 1 234,5699); the run shows the member's shares and the employer's
// subsidies from them, above the health ceiling and, ticked "immer", below.
TEST_F(Szenariolauf, FreiwilligeBeitraegeCentgenau) {
    using B = rules::Beitragswerte;
    const std::array<Currency B::*, 4> felder = {&B::FreiKVBeitrag, &B::KVErstattung, &B::FreiPVBeitrag,
                                                 &B::PVErstattung};
    struct Beitraege {
        double brutto;
        int immer;
        std::array<double, 4> betraege; // health, its subsidy, care, its subsidy
        double kvAN, pvAN;
    } faelle[] = {
        {7000, 0, {1234.57, 503.47, 2047.13, 99.23}, 731.10, 1947.90},
        {3000, 1, {1049.99, 421.73, 287.49, 71.61}, 628.26, 215.88},
    };
    for (const Beitraege& f : faelle) {
        SCOPED_TRACE(f.brutto);
        v->Check4.setValue(1);
        v->Check5.setValue(f.immer);
        const std::array<platform::TextBox*, 4> boxen = {&v->FreiBeitrag, &v->Erstatt, &v->FreiPflege,
                                                         &v->ErstPflege};
        for (std::size_t i = 0; i < 4; ++i)
            boxen[i]->setText(platform::str(f.betraege[i]));
        eingeben({.brutto = f.brutto, .weg = -1});
        ASSERT_TRUE(rechnen());
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(rules::beitragswerte().*felder[i], CCur(f.betraege[i])) << i;
        const auto& r = szenarioergebnisse();
        EXPECT_EQ(wert(r.TexteBisher[13]), f.kvAN);
        EXPECT_EQ(wert(r.TexteBisher[16]), f.pvAN);
        // the employer view carries the subsidies
        EXPECT_EQ(r.BetraegeBisher[13], CCur(f.betraege[1]));
        EXPECT_EQ(r.BetraegeBisher[16], CCur(f.betraege[3]));
    }
}

// The refusals before anything is computed, with their texts.
TEST_F(Szenariolauf, AblehnungenVorDerRechnung) {
    eingeben({.brutto = 3000, .vwl = true, .vwlGesamt = 40, .vwlAG = 26.59, .weg = -1});
    c->Combo3.setListIndex(-1);
    dialoge->answer(platform::vbOK);
    EXPECT_FALSE(rechnen());
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_EQ(dialoge->messages()[0].text,
              QStringLiteral("Sie müssen noch einen Durchführungsweg für die BAV auswählen!"));

    c->Combo3.setListIndex(1);
    c->Text2.setText(QStringLiteral("50"));
    EXPECT_EQ(c->Text4.text(), QStringLiteral("-10"));
    dialoge->answer(platform::vbOK);
    EXPECT_FALSE(rechnen());
    EXPECT_EQ(dialoge->messages().back().text,
              QStringLiteral("Bitte VWL-Werte korrekt eingeben!\nAG-Zuschuss darf nicht größer als "
                             "Gesamtbetrag sein!"));

    // the mini-job limit itself counts as inside
    c->Text2.setText(QStringLiteral("0"));
    v->BruVer.setText(QStringLiteral("656"));
    c->WandlungChk.setValue(1);
    c->Text3.setText(QStringLiteral("100"));
    dialoge->answer(platform::vbOK);
    EXPECT_FALSE(rechnen());
    EXPECT_EQ(
        dialoge->messages().back().text,
        QStringLiteral("Nach Entgeltumwandlung liegt das SV-Brutto im MiniJob-Bereich bis 556,00  € ohne "
                       "gesetzliche KV, daher wird die Berechnung abgebrochen!"));
    EXPECT_EQ(dialoge->messages().back().title, QStringLiteral("Abbruch"));
    c->Text3.setText(QStringLiteral("99,99"));
    EXPECT_TRUE(rechnen());
    EXPECT_EQ(dialoge->messages().size(), 3u);
}

// A conversion larger than the pay is refused as such, by gross or by net
// waiver and for a trainee as well (whose mini-job check does not apply); a
// conversion of the whole pay leaves an SV gross of 0, which is the mini-job
// range.
TEST_F(Szenariolauf, UmwandlungUeberDemBrutto) {
    const QString ueber = QStringLiteral("Die Entgeltumwandlung von 5.000,00  € ist größer als der "
                                         "Bruttoverdienst von 3.800,00  €, daher wird die Berechnung "
                                         "abgebrochen!");
    for (const int status : {0, 1}) {
        for (const int brutto1 : {1, 0}) {
            SCOPED_TRACE(testing::Message() << "Status " << status << " Bruttoverzicht " << brutto1);
            eingeben({.brutto = 3800, .umwandlung = true, .umwandlungBetrag = 5000, .brutto1 = brutto1});
            v->StatusCash.setListIndex(status);
            dialoge->answer(platform::vbOK);
            EXPECT_FALSE(rechnen());
            ASSERT_FALSE(dialoge->messages().empty());
            EXPECT_EQ(dialoge->messages().back().text, ueber);
            EXPECT_EQ(dialoge->messages().back().title, QStringLiteral("Abbruch"));
            EXPECT_EQ(dialoge->messages().back().icon, platform::vbCritical);
        }
    }
    v->StatusCash.setListIndex(0);
    c->Text3.setText(QStringLiteral("3800"));
    dialoge->answer(platform::vbOK);
    EXPECT_FALSE(rechnen());
    EXPECT_TRUE(dialoge->messages().back().text.startsWith(
        QStringLiteral("Nach Entgeltumwandlung liegt das SV-Brutto im MiniJob-Bereich")));
}

// While the run works it yields to the event queue; a click on any of the
// three buttons then is not taken.
TEST_F(Szenariolauf, ZweiterKlickWaehrendDesLaufsTutNichts) {
    eingeben(Faelle[3]);
    bool geklickt = false;
    QTimer::singleShot(0, c, [&] {
        geklickt = true;
        EXPECT_TRUE(c->laeuft());
        c->Command1[2].click();
        c->Command1[1].click(); // no quit question
        c->Command1[0].click(); // stays
    });
    ASSERT_TRUE(rechnen());
    EXPECT_TRUE(geklickt);
    EXPECT_EQ(ergebnisGezeigt, 1);
    EXPECT_TRUE(dialoge->messages().empty());
    EXPECT_FALSE(c->laeuft());
}

// The net-pay window refuses to start (a start password not given): the run
// stops and the program goes on with the case.
TEST_F(Szenariolauf, NettofensterStartetNicht) {
    einstellungen(QStringLiteral("[Passwort]\nPass=pbkdf2-sha256$1$00$00\n"));
    netpay_window::lohnanbindung().Passwortabfrage = [] { return QString(); };
    eingeben(Faelle[1]);
    EXPECT_FALSE(rechnen());
    platform::windows().flushUnloaded();
    EXPECT_FALSE(platform::windows().isLoaded<netpay_window::Lohn>());
    EXPECT_FALSE(c->unloaded());
    EXPECT_FALSE(v->unloaded());
    EXPECT_EQ(analysis::falleingaben().FallBrutto, CCur(3200));
}

} // namespace
