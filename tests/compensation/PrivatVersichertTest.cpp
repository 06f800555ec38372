// A privately insured employee below the compulsory-insurance limit is
// computed privately in every window, and a case reached by another road
// (typed in another order, saved and loaded after a restart) gives the same
// figures in the results and the compensation window.
#include "ErgebnisFall.h"

#include "analysis/Analysewerte.h"
#include "compensation/Ausgleich.h"
#include "compensation/AusgleichRechnen.h"
#include "compensation/Ergebnisadapter.h"
#include "compensation/LeistungsVergleich.h"
#include "platform/Dialoge.h"
#include "platform/Numbers.h"
#include "platform/Programmzustand.h"
#include "platform/Windows.h"
#include "rules/Betragstexte.h"
#include "scenarios/ErgebnisForm.h"
#include "scenarios/cafe.h"
#include "support/PdfPrinter.h"

#include <QRegularExpression>

#include <cmath>

namespace {

using compensation::Ausgleich;
using compensation::leistungsvergleich;
using platform::CCur;
using scenarios::ErgebnisForm;
using szenariotest::wert;

// An amount to the cent, half up, as the law's shares are rounded.
double cent(double x) {
    return std::floor(x * 100 + 0.5) / 100;
}

// The insurance block of a case: typed amounts, private or voluntary.
struct Versicherung {
    bool privat = true;
    const char* kv = "760";
    const char* kvAG = "380";
    const char* pv = "64";
    const char* pvAG = "32";
    const char* gesamt = "824";
};

class PrivatVersichert : public szenariotest::ErgebnisFall {
protected:
    void SetUp() override {
        ErgebnisFall::SetUp();
        compensation::AusgleichAnbinden();
    }
    // Person, period and Land: Sachsen, class 3 with child allowance 2.
    void person(int jahr, int monat) {
        v->Geburtsdatum.setText(QStringLiteral("15.03.1984"));
        v->JahrCombo.setListIndex(jahr - 2006);
        v->MonatCombo.setListIndex(monat - 1);
        v->Landgruppe[1].setValue(true);
        v->Kombi1.setListIndex(3);
        v->Combo2.setListIndex(4);
    }
    void versicherung(const Versicherung& s) {
        v->Check4.setValue(1);
        v->privatchk.setValue(s.privat ? 1 : 0);
        v->FreiBeitrag.setText(QString::fromLatin1(s.kv));
        v->Erstatt.setText(QString::fromLatin1(s.kvAG));
        v->FreiPflege.setText(QString::fromLatin1(s.pv));
        v->ErstPflege.setText(QString::fromLatin1(s.pvAG));
        if (s.privat) v->GesamtPKPV.setText(QString::fromLatin1(s.gesamt));
    }
    // Pensionskasse, 400 gross waiver, the employer adds 15 % of it.
    static szenariotest::Fall umwandlung(double brutto) {
        szenariotest::Fall f;
        f.brutto = brutto;
        f.klasse = 3;
        f.umwandlung = true;
        f.umwandlungBetrag = 400;
        f.brutto1 = 1;
        f.zuschuss = true;
        f.zuschussProzent = 15;
        return f;
    }
    QString speichern() {
        const QString pfad = ordner.path() + QStringLiteral("/Fall.xvk");
        dialoge->answerText(pfad);
        v->mnuSpeichern.trigger();
        return pfad;
    }
    // The program ends and starts again on the same settings folder.
    void neuStarten() {
        platform::windows().unloadAll();
        platform::windows().flushUnloaded();
        dialoge.reset();
        platform::programmzustandZuruecksetzen();
        dialoge = std::make_unique<xvktest::ScriptedDialogs>();
        anbinden();
        scenarios::ErgebnisAnbinden();
        compensation::AusgleichAnbinden();
    }
    // After a new start: the file loaded, on to the module window.
    void wiederLaden(const QString& pfad) {
        neuStarten();
        v = &platform::form<analysis::Verdienst>();
        dialoge->answerText(pfad);
        v->mnuLaden.trigger();
        v->Command1[1].click();
        c = &platform::form<scenarios::cafe>();
    }
    // Every figure the results and compensation windows show for the case.
    struct Bild {
        QStringList tabelle, agSicht;
        QString kopf;
        QStringList leistungen;
        bool operator==(const Bild&) const = default;
    };
    Bild ablesen() {
        Bild b;
        ErgebnisForm* e = nochmal();
        if (!e) return b;
        b.tabelle = tabelle(*e);
        b.kopf = e->GKVsatz.caption();
        e->Command1[3].click();
        b.agSicht = tabelle(*e);
        e->Command1[3].click();
        e->Command2.click();
        if (!platform::windows().isLoaded<Ausgleich>()) return b;
        Ausgleich& a = platform::form<Ausgleich>();
        const auto& lv = leistungsvergleich();
        for (platform::Currency x :
             {lv.KGBruttoTagVorher, lv.KGPVAbzugVorher, lv.KGZahlTagVorher, lv.KGBruttoTagNachher,
              lv.KGPVAbzugNachher, lv.KGZahlTagNachher, lv.ALGTagVorher, lv.ALGTagNachher,
              lv.ElterngeldVorher, lv.ElterngeldNachher})
            b.leistungen << rules::BetragFormat(x);
        for (auto* t : {&a.sevText1, &a.sevText2, &a.sevText5, &a.sevText6, &a.AllesEffektTxt,
                        &a.KrankenEffektTxt, &a.MehrRentNetto})
            b.leistungen << t->text();
        a.Command1[0].click(); // back to the results
        platform::windows().flushUnloaded();
        return b;
    }
};

// 2026 (health 14,6 + 2,9, care 3,6, pension 18,6, unemployment 2,6; health
// ceiling 5 812,50, compulsory-insurance limit 6 450, 4 % of the pension
// ceiling 338), Sachsen, 5 200: below both limits. A privately insured
// employee (exempted from compulsory insurance) pays his premium to the
// insurer; the employer pays the typed subsidies 380 and 32 with the pay.
TEST_F(PrivatVersichert, UnterDerGrenzeDurchwegPrivat) {
    laden();
    person(2026, 5);
    versicherung({});
    v->PflegeKinderCmb.setText(QStringLiteral("2"));
    eingeben(umwandlung(5200));
    ErgebnisForm* e = nochmal();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GKVsatz.caption(), QStringLiteral("priv. KV (GS): ") + rules::BetragFormat(824.0));

    // Employee: the member's part of the typed totals, 760 - 380 and 64 - 32,
    // before and after the conversion; pension and unemployment on the pay
    // liable to contributions: 5 200, and 5 200 + 60 - 338 = 4 922 after.
    const double svNeu = 5200 + 60 - 338;
    EXPECT_EQ(wert(e->Label5[8].caption()), svNeu);
    struct Zeile {
        int zeile;
        double bisher, neu;
    };
    const Zeile an[] = {{13, 380, 380},
                        {14, cent(5200 * 0.093), cent(svNeu * 0.093)},
                        {15, cent(5200 * 0.013), cent(svNeu * 0.013)},
                        {16, 32, 32}};
    for (const Zeile& z : an) {
        SCOPED_TRACE(z.zeile);
        EXPECT_EQ(wert(e->Label2[z.zeile].caption()), z.bisher);
        EXPECT_EQ(wert(e->Label5[z.zeile].caption()), z.neu);
    }
    // The net pay is what the rows leave, the wage tax with the premium.
    for (auto* spalte : {&e->Label2, &e->Label5}) {
        double netto = wert((*spalte)[6].caption());
        for (int i = 2; i <= 5; ++i)
            netto -= wert((*spalte)[i].caption());
        for (int i = 9; i <= 16; ++i)
            netto -= wert((*spalte)[i].caption());
        EXPECT_NEAR(wert((*spalte)[19].caption()), netto, 0.001);
    }
    // Employer: the same subsidies, his shares of pension and unemployment.
    e->Command1[3].click();
    for (const Zeile& z : an) {
        SCOPED_TRACE(z.zeile);
        EXPECT_EQ(wert(e->Label2[z.zeile].caption()), z.bisher);
        EXPECT_EQ(wert(e->Label5[z.zeile].caption()), z.neu);
    }
    EXPECT_NEAR(wert(e->Label2[19].caption()), 5200 + 380 + 483.60 + 67.60 + 32, 0.001);
    EXPECT_NEAR(wert(e->Label5[19].caption()), 5260 + 380 + cent(svNeu * 0.093) + cent(svNeu * 0.013) + 32,
                0.001);
    e->Command1[3].click();

    // The subsidy page offers the employer's pension and unemployment shares
    // alone: (18,6 + 2,6) / 2.
    c->Form_Activate();
    EXPECT_EQ(c->Command3.caption(), QStringLiteral("10,6% einsetzen --->"));

    // No sick pay of the statutory insurance, on screen and on paper.
    e->Command2.click();
    ASSERT_TRUE(platform::windows().isLoaded<Ausgleich>());
    Ausgleich& a = platform::form<Ausgleich>();
    const auto& lv = leistungsvergleich();
    EXPECT_EQ(lv.KGZahlTagVorher, CCur(0));
    EXPECT_EQ(lv.KGZahlTagNachher, CCur(0));
    EXPECT_GT(lv.ALGTagVorher, lv.ALGTagNachher);
    xvktest::PdfPrinter pdf;
    a.Command1[1].click();
    const QString seite = pdf.text().simplified();
    EXPECT_TRUE(
        seite.contains(QStringLiteral("Priv. KV-Beitrag: ") + rules::BetragFormat(824.0).simplified()))
        << seite.toStdString();
    EXPECT_FALSE(seite.contains(QStringLiteral("Krankenvers.-Satz"))) << seite.toStdString();
    EXPECT_FALSE(seite.contains(QStringLiteral("von Ihrer gesetzlichen Krankenversicherung Krankengeld")));
    EXPECT_TRUE(seite.contains(QStringLiteral("kein Krankengeld der gesetzlichen Krankenversicherung")));
}

// In the transition zone (2026: 603,01 to 2 000) too: a part-timer exempted
// from compulsory insurance pays his typed amounts, 300 - 130 and 40 - 20,
// and his employer the subsidies 130 and 20, no zone shares.
TEST_F(PrivatVersichert, AuchInDerGleitzone) {
    laden();
    person(2026, 5);
    versicherung({.kv = "300", .kvAG = "130", .pv = "40", .pvAG = "20", .gesamt = "340"});
    szenariotest::Fall f;
    f.brutto = 1500;
    f.weg = -1;
    eingeben(f);
    ErgebnisForm* e = nochmal();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(wert(e->Label2[13].caption()), 170);
    EXPECT_EQ(wert(e->Label2[16].caption()), 20);
    e->Command1[3].click();
    EXPECT_EQ(wert(e->Label2[13].caption()), 130);
    EXPECT_EQ(wert(e->Label2[16].caption()), 20);
}

// The same case statutorily insured: "privat" unticked (and so no longer
// "immer"), the law's shares on 5 200: health 14,6 / 2 + 2,9 / 2 = 8,75 %,
// care in Sachsen 3,6 / 2 + 0,5 - 0,25 for two children under 25 = 2,05 %.
TEST_F(PrivatVersichert, OhneHaekchenGesetzlich) {
    laden();
    person(2026, 5);
    versicherung({});
    v->PflegeKinderCmb.setText(QStringLiteral("2"));
    v->privatchk.setValue(0);
    EXPECT_TRUE(v->Check5.enabled());
    v->Check5.setValue(0);
    eingeben(umwandlung(5200));
    ErgebnisForm* e = nochmal();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(wert(e->Label2[13].caption()), 455.00);
    EXPECT_EQ(wert(e->Label2[16].caption()), 106.60);
    EXPECT_TRUE(e->GKVsatz.caption().endsWith(QStringLiteral("14,6%+2,9%   PV-AN -0,25%")))
        << e->GKVsatz.caption().toStdString();
    c->Form_Activate();
    // (14,6 + 2,9 + 3,6 - 1 + 18,6 + 2,6) / 2
    EXPECT_EQ(c->Command3.caption(), QStringLiteral("20,65% einsetzen --->"));
}

// Voluntary amounts typed ("individuell", not "privat", not "immer") for a
// pay of 6 000 between the health ceiling 5 812,50 and the compulsory-
// insurance limit 6 450: the member is compulsorily insured, on both sides.
// Employee and employer each 5 812,50 x (14,6 + 2,9) / 2 % = 508,59 of
// health; the employer 5 812,50 x (3,6 - 1) / 2 % = 75,56 of care in Sachsen.
TEST_F(PrivatVersichert, FreiwilligZwischenDenGrenzenGesetzlichAufBeidenSeiten) {
    laden();
    person(2026, 5);
    versicherung({.privat = false, .kv = "1000", .kvAG = "400", .pv = "200", .pvAG = "60"});
    szenariotest::Fall f;
    f.brutto = 6000;
    f.weg = -1;
    eingeben(f);
    ErgebnisForm* e = nochmal();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(wert(e->Label2[13].caption()), 508.59);
    e->Command1[3].click();
    EXPECT_EQ(wert(e->Label2[13].caption()), 508.59);
    EXPECT_EQ(wert(e->Label2[16].caption()), 75.56);
}

// The SV-free director pays no contribution, so his employer saves none.
TEST_F(PrivatVersichert, GeschaeftsfuehrerOhneSVAnteil) {
    laden();
    v->StatusCash.setListIndex(2);
    c->Form_Activate();
    EXPECT_EQ(c->Command3.caption(), QStringLiteral("0% einsetzen --->"));
}

// "privat" belongs to the typed amounts that apply at every pay: it holds
// "immer", unticking "individuell" takes it away, and a case handed over or
// loaded as privately insured without "individuell" gets the typed mode.
TEST_F(PrivatVersichert, HaekchenGehoerenZusammen) {
    laden();
    v->Check4.setValue(1);
    v->privatchk.setValue(1);
    EXPECT_EQ(v->Check5.value(), 1);
    EXPECT_FALSE(v->Check5.enabled());
    EXPECT_EQ(analysis::falleingaben().IndividuellImmer, 1);
    v->Check5.setValue(0); // as a load of an older file would
    EXPECT_EQ(v->Check5.value(), 1);
    EXPECT_EQ(analysis::falleingaben().IndividuellImmer, 1);
    v->Check4.setValue(0);
    EXPECT_EQ(v->privatchk.value(), 0);
    EXPECT_EQ(analysis::falleingaben().FallPrivatKV, 0);
    EXPECT_EQ(v->Check5.value(), 0);
    v->privatchk.setValue(1);
    EXPECT_EQ(v->Check4.value(), 1);
    EXPECT_EQ(analysis::falleingaben().ZuschussAuto, 0);
    EXPECT_TRUE(v->privatchk.visible());
    EXPECT_EQ(analysis::falleingaben().FallPrivatKV, 1);
}

// March 2023, Sachsen, a parent (child allowance 2, not ticked childless):
// the care row has no surcharge, 3 000 x (3,05 / 2 + 0,5) % = 60,75, and so
// neither has the header on screen or on paper; ticked childless, both
// carry the 0,35 points: 3 000 x 2,375 % = 71,25.
TEST_F(PrivatVersichert, KopfZeigtNurDenZuschlagDesArbeitnehmers) {
    for (bool kinderlos : {false, true}) {
        SCOPED_TRACE(kinderlos);
        laden();
        person(2023, 3);
        v->PVP.setValue(kinderlos ? 1 : 0);
        szenariotest::Fall f;
        f.brutto = 3000;
        f.umwandlung = true;
        f.umwandlungBetrag = 400;
        f.weg = 0; // Direktversicherung
        eingeben(f);
        ErgebnisForm* e = nochmal();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(wert(e->Label2[16].caption()), kinderlos ? 71.25 : 60.75);
        const QString zuschlag = QStringLiteral("PV-AN +0,35%");
        EXPECT_EQ(e->GKVsatz.caption().contains(zuschlag), kinderlos) << e->GKVsatz.caption().toStdString();
        xvktest::PdfPrinter pdf;
        e->Command1[2].click();
        const QString seite = pdf.text().simplified();
        EXPECT_TRUE(seite.contains(QStringLiteral("Krankenvers.-Satz: 14,6%+1,6%"))) << seite.toStdString();
        EXPECT_EQ(seite.contains(zuschlag), kinderlos) << seite.toStdString();
        e->Command1[0].click(); // back to the module window
        platform::windows().flushUnloaded();
    }
}

// One case, three roads: the children for care typed before "individuell",
// after it, and saved, the program restarted and the file loaded. Every
// figure of the results window (both views) and of the compensation window
// is the same, and the care discount follows the children in every mode.
struct Weg {
    const char* name;
    Versicherung s;
    double brutto;
};

void PrintTo(const Weg& w, std::ostream* os) {
    *os << w.name;
}

class DreiWege : public PrivatVersichert, public ::testing::WithParamInterface<Weg> {};

TEST_P(DreiWege, GleicheZahlen) {
    const Weg w = GetParam();
    laden();
    person(2026, 5);
    v->PflegeKinderCmb.setText(QStringLiteral("3"));
    versicherung(w.s);
    eingeben(umwandlung(w.brutto));
    const Bild kinderZuerst = ablesen();
    ASSERT_FALSE(kinderZuerst.leistungen.isEmpty());

    // Another start: "individuell" first, the children after it.
    neuStarten();
    laden();
    person(2026, 5);
    versicherung(w.s);
    v->PflegeKinderCmb.setText(QStringLiteral("3"));
    eingeben(umwandlung(w.brutto));
    const Bild kinderDanach = ablesen();
    EXPECT_TRUE(kinderDanach == kinderZuerst);

    const QString pfad = speichern();
    wiederLaden(pfad);
    const Bild geladen = ablesen();
    EXPECT_TRUE(geladen == kinderZuerst);
    EXPECT_EQ(geladen.kopf, kinderZuerst.kopf);
    EXPECT_EQ(geladen.tabelle, kinderZuerst.tabelle);
    EXPECT_EQ(geladen.agSicht, kinderZuerst.agSicht);
    EXPECT_EQ(geladen.leistungen, kinderZuerst.leistungen);

    const auto& lv = leistungsvergleich();
    if (w.s.privat) {
        EXPECT_EQ(geladen.kopf, QStringLiteral("priv. KV (GS): ") + rules::BetragFormat(824.0));
        EXPECT_EQ(lv.KGZahlTagVorher, CCur(0));
        return;
    }
    // A parent of three under 25 from July 2023: code 4, -0,5 points.
    EXPECT_TRUE(geladen.kopf.endsWith(QStringLiteral("   PV-AN -0,5%"))) << geladen.kopf.toStdString();
    // Care on the sick pay in Sachsen: 3,6 / 2 + 0,5 - 0,5 = 1,8 %.
    for (auto [tag, pv] : {std::pair{lv.KGBruttoTagVorher, lv.KGPVAbzugVorher},
                           std::pair{lv.KGBruttoTagNachher, lv.KGPVAbzugNachher}}) {
        EXPECT_GT(tag, CCur(0));
        EXPECT_EQ(pv, CCur(cent(tag.toDouble() * 0.018)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    , DreiWege,
    ::testing::Values(
        Weg{"FreiwilligUeberDerGrenze",
            {.privat = false, .kv = "1017,19", .kvAG = "508,59", .pv = "180,00", .pvAG = "75,56"},
            7000},
        Weg{"PrivatUnterDerGrenze", {}, 5200}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// Below the compulsory-insurance limit in other periods, regions and
// statuses: the member pays his typed totals less the subsidies (300 - 140
// and 40 - 18), the employer the subsidies 140 and 18, before and after the
// conversion; pension and unemployment on the pay at the year's rates (a
// trainee as anyone outside the zone). Saved, restarted and loaded, the
// results table is the same.
struct Zeitraum {
    const char* name;
    int jahr, monat, land, status;
    double brutto;
    double rv, av; // the employee's rates in %; 0 in the zone
};

void PrintTo(const Zeitraum& z, std::ostream* os) {
    *os << z.name;
}

class PrivatInAnderenZeitraeumen : public PrivatVersichert, public ::testing::WithParamInterface<Zeitraum> {};

TEST_P(PrivatInAnderenZeitraeumen, ZuschuesseUndEigenanteile) {
    const Zeitraum p = GetParam();
    laden();
    person(p.jahr, p.monat);
    v->Landgruppe[p.land].setValue(true);
    v->StatusCash.setListIndex(p.status);
    versicherung({.kv = "300", .kvAG = "140", .pv = "40", .pvAG = "18", .gesamt = "340"});
    szenariotest::Fall f;
    f.brutto = p.brutto;
    f.umwandlung = true;
    f.umwandlungBetrag = 100;
    f.weg = 0;
    eingeben(f);
    ErgebnisForm* e = nochmal();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GKVsatz.caption(), QStringLiteral("priv. KV (GS): ") + rules::BetragFormat(340.0));
    for (auto* spalte : {&e->Label2, &e->Label5}) {
        EXPECT_EQ(wert((*spalte)[13].caption()), 160);
        EXPECT_EQ(wert((*spalte)[16].caption()), 22);
    }
    if (p.rv > 0) {
        EXPECT_EQ(wert(e->Label2[14].caption()), cent(p.brutto * p.rv / 100));
        EXPECT_EQ(wert(e->Label2[15].caption()), cent(p.brutto * p.av / 100));
    }
    e->Command1[3].click();
    for (auto* spalte : {&e->Label2, &e->Label5}) {
        EXPECT_EQ(wert((*spalte)[13].caption()), 140);
        EXPECT_EQ(wert((*spalte)[16].caption()), 18);
    }
    e->Command1[3].click();
    const QStringList vorher = tabelle(*e);
    wiederLaden(speichern());
    ErgebnisForm* geladen = nochmal();
    ASSERT_NE(geladen, nullptr);
    EXPECT_EQ(tabelle(*geladen), vorher);
}

INSTANTIATE_TEST_SUITE_P(, PrivatInAnderenZeitraeumen,
                         ::testing::Values(Zeitraum{"West2015", 2015, 4, 0, 0, 3000, 9.35, 1.5},
                                           Zeitraum{"Sachsen2019", 2019, 4, 1, 0, 3000, 9.3, 1.25},
                                           Zeitraum{"WestMaerz2023", 2023, 3, 0, 0, 3000, 9.3, 1.3},
                                           Zeitraum{"WestAugust2023", 2023, 8, 0, 0, 3000, 9.3, 1.3},
                                           Zeitraum{"Azubi2019", 2019, 4, 0, 1, 1200, 9.3, 1.25},
                                           Zeitraum{"Zone2019", 2019, 4, 0, 0, 1000, 0, 0},
                                           Zeitraum{"Zone2025", 2025, 4, 0, 0, 1500, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The care surcharge or discount of the header against the care row, west,
// 3 000 €, the period picked, the children typed, and another month of the
// same year picked and left again: a month before July 2023 has no count of
// children, and none is left behind for the row to use while the header and
// the sick pay go by none. The same after save, restart and load.
struct Kopf {
    const char* name;
    int jahr, monat;
    int zwischenMonat; // picked and left again
    bool kinderlos;
    const char* kinder;
    double pvSatz; // the employee's care rate in %
    const char* kopfEnde;
};

void PrintTo(const Kopf& k, std::ostream* os) {
    *os << k.name;
}

class KopfUndPflegezeile : public PrivatVersichert, public ::testing::WithParamInterface<Kopf> {};

TEST_P(KopfUndPflegezeile, GleicherZuschlag) {
    const Kopf p = GetParam();
    laden();
    person(p.jahr, p.monat);
    v->Landgruppe[0].setValue(true);
    v->PVP.setValue(p.kinderlos ? 1 : 0);
    v->PflegeKinderCmb.setText(QString::fromLatin1(p.kinder));
    v->MonatCombo.setListIndex(p.zwischenMonat - 1);
    v->MonatCombo.setListIndex(p.monat - 1);
    szenariotest::Fall f;
    f.brutto = 3000;
    f.umwandlung = true;
    f.umwandlungBetrag = 100;
    f.weg = 0;
    eingeben(f);
    ErgebnisForm* e = nochmal();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(wert(e->Label2[16].caption()), cent(3000 * p.pvSatz / 100));
    EXPECT_TRUE(e->GKVsatz.caption().endsWith(QString::fromUtf8(p.kopfEnde)))
        << e->GKVsatz.caption().toStdString();
    const Bild vorher = ablesen();
    wiederLaden(speichern());
    const Bild nachher = ablesen();
    EXPECT_EQ(nachher.kopf, vorher.kopf);
    EXPECT_EQ(nachher.tabelle, vorher.tabelle);
    EXPECT_EQ(nachher.agSicht, vorher.agSicht);
    EXPECT_EQ(nachher.leistungen, vorher.leistungen);
}

// Care rates: 2015 2,35; 2022 and to June 2023 3,05 with 0,35 for the
// childless; from July 2023 3,4 with 0,6, less 0,25 per child from the second
// under 25 (at most 1,0); 2026 3,6. The employee's share is half the rate
// plus his surcharge or less his discount; 2015 without a header mark.
INSTANTIATE_TEST_SUITE_P(, KopfUndPflegezeile,
                         ::testing::Values(
                             // 3 children typed in September, March picked and left: none left
                             // (1,7 %: 51,00 €, not 36,00 € with a header saying no discount)
                             Kopf{"September2023UeberMaerz", 2023, 9, 3, false, "3", 1.7, "14,6%+1,6%"},
                             Kopf{"September2023UeberOktober", 2023, 9, 10, false, "3", 1.2, "PV-AN -0,5%"},
                             Kopf{"Mai2024UeberJanuar", 2024, 5, 1, false, "3", 1.2, "PV-AN -0,5%"},
                             Kopf{"Mai2025Zwei", 2025, 5, 1, false, "2", 1.55, "PV-AN -0,25%"},
                             Kopf{"Juni2023Kinderlos", 2023, 6, 2, true, "0", 1.875, "PV-AN +0,35%"},
                             Kopf{"Juli2023Kinderlos", 2023, 7, 8, true, "0", 2.3, "PV-AN +0,6%"},
                             Kopf{"Juli2023EinKind", 2023, 7, 7, false, "1", 1.7, "14,6%+1,6%"},
                             Kopf{"Januar2026Kinderlos", 2026, 1, 2, true, "0", 2.4, "PV-AN +0,6%"},
                             Kopf{"Januar2026FuenfKinder", 2026, 1, 2, false, "5", 0.8, "PV-AN -1%"},
                             Kopf{"Mai2022Kinderlos", 2022, 5, 1, true, "0", 1.875, "14,6%+1,3%"},
                             Kopf{"Mai2015Kinderlos", 2015, 5, 1, true, "0", 1.425, "14,6%+0,9%"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
