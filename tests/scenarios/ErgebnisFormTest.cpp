// The results window after a real scenario run, as a user works with it:
// the table and its invariants, the employer view, the charts and their
// settings, the clipboard table, the printout, the low-pay refusal, the logo,
// the size and place, and the way back.
#include "ErgebnisFall.h"

#include "../platform/UserInput.h"
#include "analysis/Analysewerte.h"
#include "analysis/Rahmenfenster.h"
#include "engine/Lohnwerte.h"
#include "netpay_window/Lohn.h"
#include "platform/Clipboard.h"
#include "platform/Numbers.h"
#include "platform/Printer.h"
#include "platform/Windows.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"
#include "scenarios/Fallkopf.h"
#include "scenarios/Szenarioergebnisse.h"
#include "scenarios/VWLKost.h"
#include "support/Bildschirmflaeche.h"
#include "support/Layoutpruefung.h"
#include "support/Logopruefung.h"
#include "support/LohnsteuerReferenz.h"
#include "support/PdfPrinter.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace szenariotest;
using platform::CCur;
using platform::Currency;
using scenarios::ErgebnisForm;
using scenarios::ergebniswerte;
using scenarios::szenarioergebnisse;

namespace {

const Fall Strassenfaelle[] = {
    vollerFall(),
    bruttoverzichtMitAlterDV(),
    vwlNurUebertrag(),
    {.name = "Zuschuss ohne Umwandlung", .brutto = 2600, .zuschuss = true, .zuschussFix = 50, .weg = 0},
};

using ErgebnisStrasse = ErgebnisFall;

// The table shows the run's columns, and its sums agree with each other.
TEST_F(ErgebnisStrasse, TabelleUndSummenEchterFaelle) {
    for (const Fall& f : Strassenfaelle) {
        SCOPED_TRACE(f.name);
        ErgebnisForm* e = anzeigen(f);
        ASSERT_NE(e, nullptr);
        const auto& r = szenarioergebnisse();
        EXPECT_TRUE(e->isVisible());
        EXPECT_FALSE(c->isVisible());
        const scenarios::Textspalte* spalten[4] = {&r.TexteBisher, &r.TexteVWLAG, &r.TexteVWLKomplett,
                                                   &r.TexteNeu};
        platform::ControlArray<platform::Label>* labels[4] = {&e->Label2, &e->Label3, &e->Label4, &e->Label5};
        for (int s = 0; s < 4; ++s)
            for (int i = 0; i < 20; ++i)
                EXPECT_EQ((*labels[s])[i].caption(), (*spalten[s])[std::size_t(i)]) << s << "/" << i;
        // Right-hand column: the four sources add up to the total payment.
        const double quellen = wert(e->BeiVWLAG.caption()) + wert(e->BeiVWLAN.caption()) +
                               wert(e->BeiVerzicht.caption()) + wert(e->BeiAGZusch.caption());
        EXPECT_NEAR(quellen, wert(e->AllesVVL.caption()), 0.011);
        EXPECT_EQ(e->AllesVVL.caption(), e->Label2[20].caption());
        // Bottom block: employer part + employee part = total.
        EXPECT_NEAR(wert(e->Label3[20].caption()) + wert(e->Label4[20].caption()),
                    wert(e->Label2[20].caption()), 0.001);
        // A net waiver lowers the payout by the amount waived.
        if (f.umwandlung && f.brutto1 == 0) {
            EXPECT_NEAR(wert(e->NettVerzi.caption()), -f.umwandlungBetrag, 0.02);
        }
        EXPECT_TRUE(e->caption().contains(QStringLiteral(" - Ergebnis ")));
        EXPECT_EQ(e->Label16.caption(), c->Combo3.text());
        EXPECT_EQ(ergebniswerte().ErgebnisOffen, 1);
        EXPECT_EQ(e->Command1[4].enabled(), f.vwlGesamt > 0); // "&VWL-Kosten"
        e->Command1[0].click();
        platform::windows().flushUnloaded();
        EXPECT_TRUE(c->isVisible());
        EXPECT_FALSE(platform::windows().isLoaded<ErgebnisForm>());
        EXPECT_EQ(ergebniswerte().ErgebnisOffen, 0);
    }
}

// "Nettoauswirkung" is the payout of "neu" less that of "bisher" as the two
// columns show them. A subsidy of 30 % on a waiver ending in 5 cents has half
// a cent (30 % of 100,05 € = 30,015 €), and so has the payout after it: the
// payout shows it rounded up, and the difference rounded on its own came out
// a cent further from 0 than the two payouts shown.
TEST_F(ErgebnisStrasse, NettoauswirkungAusDenGezeigtenAuszahlungen) {
    const Fall faelle[] = {
        {.name = "Bruttoverzicht 100,05 €, 30 %, Unterstützungskasse",
         .umwandlung = true,
         .umwandlungBetrag = 100.05,
         .brutto1 = 1,
         .zuschuss = true,
         .zuschussProzent = 30,
         .weg = 3},
        {.name = "Bruttoverzicht 212,35 €, 7,77 € und 30 %, Pensionskasse, Klasse IV",
         .brutto = 3850.58,
         .klasse = 4,
         .umwandlung = true,
         .umwandlungBetrag = 212.35,
         .brutto1 = 1,
         .zuschuss = true,
         .zuschussFix = 7.77,
         .zuschussProzent = 30,
         .weg = 1},
        {.name = "Bruttoverzicht 45,15 €, 30 % mit VWL, Direktversicherung, Klasse III",
         .brutto = 2777.77,
         .klasse = 3,
         .vwl = true,
         .vwlGesamt = 40,
         .vwlAG = 13.29,
         .umwandlung = true,
         .umwandlungBetrag = 45.15,
         .brutto1 = 1,
         .zuschuss = true,
         .zuschussProzent = 30,
         .weg = 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ErgebnisForm* e = anzeigen(f);
        ASSERT_NE(e, nullptr);
        // the payment has half a cent
        const Currency zahlung = szenarioergebnisse().BAVGesamtbeitrag;
        ASSERT_EQ(std::abs(zahlung.raw()) % 100, 50);
        const Currency bisher = CCur(wert(e->Label2[19].caption()));
        const Currency neu = CCur(wert(e->Label5[19].caption()));
        EXPECT_EQ(e->NettVerzi.caption(), rules::BetragFormat(neu - bisher));
        EXPECT_EQ(ergebniswerte().NettoWirkungText, e->NettVerzi.caption());
        e->Command1[0].click();
        platform::windows().flushUnloaded();
    }
}

// S0 of a class-4 case against the official wage-tax flow (May 2025,
// 4563.65, one child allowance, 2.5 % additional rate, church tax 9 %).
TEST_F(ErgebnisStrasse, LohnsteuerDerBisherigenAbrechnungNachReferenz) {
    const auto zeilen = xvktest::lohnsteuerReferenz();
    const xvktest::LohnsteuerReferenz* ref = nullptr;
    for (const auto& z : zeilen)
        if (z.jahr == 2025 && z.monat == 5 && z.klasse == 4 && z.kirche) ref = &z;
    ASSERT_NE(ref, nullptr);
    laden();
    v->Check1.setValue(1);
    v->Combo2.setListIndex(int(ref->kinderfreibetraege * 2));
    v->ZusKVCmb.setText(platform::str(ref->kvZusatz));
    Fall f{.name = "Referenz",
           .brutto = ref->brutto,
           .klasse = ref->klasse,
           .umwandlung = true,
           .umwandlungBetrag = 100};
    eingeben(f);
    ErgebnisForm* e = nochmal();
    ASSERT_NE(e, nullptr);
    EXPECT_NEAR(wert(e->Label2[9].caption()), ref->lohnsteuer, 0.005);
    EXPECT_NEAR(wert(e->Label2[11].caption()), ref->soli, 0.005);
    EXPECT_NEAR(wert(e->Label2[12].caption()), ref->kirchensteuer9, 0.005);
    EXPECT_EQ(e->StKlasse.caption(), QStringLiteral("Steuerklasse: 4/1"));
    EXPECT_EQ(e->MonatStaff.caption(), QStringLiteral("Mai - 2025"));
    // The waiver lowers the wage tax.
    EXPECT_LT(wert(e->Label5[9].caption()), wert(e->Label2[9].caption()));
}

// A church tax held at the Land's cap (3 % of the month's share of the
// taxable income) is a whole-cent amount with the fractions dropped, and the
// payout is the gross less the taxes and contributions the table shows: in
// Berlin 2019-09, class V, 5998,06 €, the cap of 152,005 € is 152,00 €.
struct Kappungsfall {
    const char* name;
    int jahr, monat, gruppe, land, klasse;
    double brutto, kvZusatz;
    double kirchensteuer;
    double auszahlung; // 0: only the sum is checked
};

TEST_F(ErgebnisStrasse, KirchensteuerAnDerKappungInGanzenCent) {
    constexpr int BerlinWest = 2, Hamburg = 4;
    const Kappungsfall faelle[] = {
        {"Berlin 2019-09", 2019, 9, 0, BerlinWest, 5, 5998.06, 1.5, 152.00, 2831.18},
        {"Berlin 2019-10", 2019, 10, 0, BerlinWest, 5, 4728.64, 1.5, 116.61, 0},
        {"Hamburg 2025-12", 2025, 12, 0, Hamburg, 5, 6809.00, 1.5, 166.31, 0},
    };
    laden();
    for (const auto& k : faelle) {
        SCOPED_TRACE(k.name);
        v->Landgruppe[k.gruppe].setValue(true);
        v->Kombi1.setListIndex(k.land);
        auto* jahre = static_cast<QComboBox*>(v->JahrCombo.widget());
        v->JahrCombo.setListIndex(jahre->findText(QString::number(k.jahr)));
        v->MonatCombo.setListIndex(k.monat - 1);
        v->Check1.setValue(1);
        v->ZusKVCmb.setText(platform::str(k.kvZusatz));
        eingeben({.name = k.name, .brutto = k.brutto, .klasse = k.klasse, .weg = -1});
        ErgebnisForm* e = nochmal();
        ASSERT_NE(e, nullptr);
        ASSERT_GT(engine::lohneingaben().KappungSatz, 0);
        // the cap, cut to whole cents, is what holds the church tax
        const double kappung = std::floor(double(engine::lohneingaben().KappungSatz) *
                                          double(engine::lohnergebnisse().ZvEMitKindern) / 12.0) /
                               100.0;
        EXPECT_DOUBLE_EQ(kappung, k.kirchensteuer);
        EXPECT_DOUBLE_EQ(wert(e->Label2[12].caption()), k.kirchensteuer);
        // gross less wage tax, flat taxes, surcharge, church tax and the four
        // contributions is the net shown, to the cent
        Currency netto = CCur(wert(e->Label2[0].caption()));
        for (int i = 9; i <= 16; ++i)
            netto -= CCur(wert(e->Label2[i].caption()));
        EXPECT_EQ(CCur(wert(e->Label2[17].caption())), netto);
        EXPECT_EQ(CCur(wert(e->Label2[19].caption())), netto);
        if (k.auszahlung != 0) {
            EXPECT_EQ(CCur(wert(e->Label2[19].caption())), CCur(k.auszahlung));
        }
        e->Command1[0].click();
        platform::windows().flushUnloaded();
    }
}

TEST_F(ErgebnisStrasse, ArbeitgebersichtUndZurueck) {
    ErgebnisForm* e = anzeigen(vollerFall());
    ASSERT_NE(e, nullptr);
    const QStringList vorher = tabelle(*e);
    const QString netto = e->NettVerzi.caption();
    e->Command1[3].click();
    EXPECT_FALSE(e->Command2.enabled());
    EXPECT_EQ(e->Command1[3].caption(), QStringLiteral("AN-&Sicht"));
    EXPECT_EQ(e->Command1[3].tag(), QStringLiteral("0"));
    EXPECT_EQ(e->SichtText.caption(), QStringLiteral("AG-Sicht"));
    EXPECT_EQ(e->SichtText.foreColor(), platform::OleColor(0x0000C0));
    EXPECT_EQ(e->Label1[17].caption(), QStringLiteral("Pauschalsteuer-AG:"));
    EXPECT_EQ(e->Label1[18].caption(), QStringLiteral("AG-Zuschuss best. BAV:"));
    EXPECT_EQ(e->Label1[19].caption(), QStringLiteral("Personalkosten:"));
    EXPECT_EQ(e->LabelVerz.caption(), QStringLiteral("Personalkostenauswirkung:"));
    const auto& r = szenarioergebnisse();
    for (int i = 9; i <= 19; ++i) {
        EXPECT_EQ(e->Label2[i].caption(), rules::BetragFormat(r.BetraegeBisher[std::size_t(i)])) << i;
        EXPECT_EQ(e->Label5[i].caption(), rules::BetragFormat(r.BetraegeNeu[std::size_t(i)])) << i;
    }
    // The employer pays no wage tax.
    EXPECT_EQ(wert(e->Label2[9].caption()), 0);
    EXPECT_EQ(e->NettVerzi.caption(), rules::BetragFormat(r.PersonalkostenDiff));
    // Rows 0 to 8 stay.
    EXPECT_EQ(e->Label2[8].caption(), r.TexteBisher[8]);
    // In the employer view the hint over the conversion cell stays.
    e->showStatus(QStringLiteral("vorher"));
    e->Label5_MouseMove(4);
    EXPECT_EQ(e->lblStatus.caption(), QStringLiteral("vorher"));

    e->Command1[3].click();
    EXPECT_EQ(tabelle(*e), vorher);
    EXPECT_EQ(e->NettVerzi.caption(), netto);
    EXPECT_TRUE(e->Command2.enabled());
    EXPECT_EQ(e->SichtText.foreColor(), platform::OleColor(0x008000));
    e->Label5_MouseMove(4);
    EXPECT_EQ(e->lblStatus.caption(),
              QStringLiteral("Diese Bruttozahlung bewirkt einen Nettoverzicht von ") + netto);
}

// What the window shows, read from its labels by their place on the screen:
// a label counts where it is shown and no chart lies over it.
struct Bildschirmtabelle {
    const ErgebnisForm& e;

    QRect platz(const QWidget& w) const { return QRect(w.mapTo(&e, QPoint(0, 0)), w.size()); }
    bool gezeigt(const QLabel& l) const {
        if (!l.isVisibleTo(&e)) return false;
        const QWidget* grafik = e.RMChartX1.widget();
        return !(grafik->isVisibleTo(&e) && platz(*grafik).contains(platz(l).center()));
    }
    // The shown labels whose top is `oben`, left to right.
    std::vector<const QLabel*> reihe(int oben) const {
        std::vector<const QLabel*> r;
        for (const QLabel* l : e.findChildren<QLabel*>())
            if (gezeigt(*l) && platz(*l).top() == oben) r.push_back(l);
        std::sort(r.begin(), r.end(),
                  [this](const QLabel* a, const QLabel* b) { return platz(*a).left() < platz(*b).left(); });
        return r;
    }
    int oben(const platform::Label& l) const { return platz(*l.widget()).top(); }
    int links(const platform::Label& l) const { return platz(*l.widget()).left(); }
    // The left edges of the columns the user reads: the row captions and
    // every result column whose head is shown, left of the sum column.
    std::vector<int> spalten() const {
        std::vector<int> x = {links(e.Label1[0])};
        for (const QLabel* l : reihe(oben(e.KopfLbl)))
            if (platz(*l).left() >= links(e.KopfLbl) && platz(*l).left() < links(e.Label10))
                x.push_back(platz(*l).left());
        return x;
    }
    // One line of the table in those columns, empty where a column shows
    // nothing in it.
    QString zeile(const platform::Label& beschriftung) const {
        const auto r = reihe(oben(beschriftung));
        QStringList zellen;
        for (int x : spalten()) {
            QString text;
            for (const QLabel* l : r)
                if (platz(*l).left() == x) text = l->text();
            zellen << text;
        }
        return zellen.join(u'\t');
    }
    // The amount shown at the right end of a caption's line.
    QString wertNeben(const platform::Label& beschriftung) const {
        const auto r = reihe(oben(beschriftung));
        return r.empty() || r.back() == beschriftung.widget() ? QString() : r.back()->text();
    }
};

// The copy, line by line and cell by cell, against the window.
void kopieWieGezeigt(ErgebnisForm& e, const QString& kopfzeile) {
    e.Command1[5].click();
    const QString text = platform::clipboardText();
    ASSERT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    QStringList zeilen = text.split(QStringLiteral("\r\n"));
    zeilen.removeLast();
    ASSERT_EQ(zeilen.size(), 34);
    const Bildschirmtabelle b{e};
    // The case's head; the lines 3, 4, 5 and 26 of the table carry an empty line after them.
    ASSERT_FALSE(e.StFrLbl.visible()); // no tax-free supplements in the case
    ASSERT_FALSE(e.AltLbl[0].visible());
    const QString leer;
    const QStringList kopf = {e.KundenName.caption(),
                              e.StKlasse.caption() + u'\t' + e.GKVsatz.caption() + u'\t' +
                                  e.MonatStaff.caption(),
                              e.Kirchsatz.caption() + u'\t' + e.Bundland.caption(),
                              QStringLiteral(" "),
                              leer,
                              e.SichtText.caption(),
                              leer,
                              kopfzeile,
                              leer};
    for (int i = 0; i < kopf.size(); ++i)
        EXPECT_EQ(zeilen[i], kopf[i]) << "Zeile " << i;
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(zeilen[9 + i], b.zeile(e.Label1[i])) << "Tabellenzeile " << i;
    EXPECT_EQ(zeilen[29], b.zeile(e.LabelVerz));
    EXPECT_EQ(zeilen[30], leer);
    EXPECT_EQ(zeilen[31], e.Label15.caption() + u' ' + e.Label16.caption() + QStringLiteral(":\t") +
                              b.wertNeben(e.Label14));
    EXPECT_EQ(zeilen[32], e.Label18.caption() + u'\t' + b.wertNeben(e.Label18));
    EXPECT_EQ(zeilen[33], e.Label19.caption() + u'\t' + b.wertNeben(e.Label19));
}

// 30 lines, tab-separated, in the view and column form shown: every cell as
// the window shows it, in both views, without and with the chart.
TEST_F(ErgebnisStrasse, TabelleAufDieZwischenablage) {
    ErgebnisForm* e = anzeigen(vollerFall());
    ASSERT_NE(e, nullptr);
    const QString vierSpalten =
        QStringLiteral("\tbisherige Abrechnung\tVWL AG wird BAV\tVWL komplett wird BAV\t"
                       "AN-Anteil als Nettoverzicht + AG-Zuschuss");
    const QString zweiSpalten = QStringLiteral("\tbisherige Abrechnung\tneue Abrechnung");
    e->SSOption1[0].setValue(true);
    {
        SCOPED_TRACE("AN-Sicht");
        ASSERT_EQ(e->SichtText.caption(), QStringLiteral("AN-Sicht"));
        kopieWieGezeigt(*e, vierSpalten);
    }
    {
        SCOPED_TRACE("AN-Sicht mit Grafik");
        e->SSOption1[1].setValue(true);
        kopieWieGezeigt(*e, zweiSpalten);
    }
    e->Command1[3].click();
    {
        SCOPED_TRACE("AG-Sicht mit Grafik");
        ASSERT_EQ(e->SichtText.caption(), QStringLiteral("AG-Sicht"));
        kopieWieGezeigt(*e, zweiSpalten);
    }
    {
        SCOPED_TRACE("AG-Sicht");
        e->SSOption1[0].setValue(true);
        kopieWieGezeigt(*e, vierSpalten);
    }
    // The lines read as the user reads them.
    e->Command1[5].click();
    const QStringList zeilen = platform::clipboardText().split(QStringLiteral("\r\n"));
    ASSERT_GE(zeilen.size(), 34);
    EXPECT_TRUE(zeilen[9 + 19].startsWith(QStringLiteral("Personalkosten:\t"))) << zeilen[28].toStdString();
    EXPECT_EQ(zeilen[29].section(u'\t', 0, 0), QStringLiteral("Personalkostenauswirkung:"));
    EXPECT_EQ(zeilen[33].section(u'\t', 0, 0), QStringLiteral("AN-Entgeltumwandlung"));
}

TEST_F(ErgebnisStrasse, GrafikwahlStilUndFormatKommenAusDerEinstellungsdatei) {
    ErgebnisForm* e = anzeigen(vollerFall());
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->RMChartX1.visible()); // "Grafik" default 0
    EXPECT_FALSE(e->Command1[6].enabled());
    EXPECT_FALSE(e->FuellerGF.visible());
    e->SSOption1[2].setValue(true);
    EXPECT_TRUE(e->RMChartX1.visible());
    EXPECT_TRUE(e->Command1[6].enabled());
    EXPECT_EQ(e->NettoKopfLbl.caption(), QStringLiteral("neue"));
    EXPECT_EQ(e->Label10.caption(), QStringLiteral("Summe"));
    EXPECT_EQ(e->GrafikReihen[0].name, QStringLiteral("Lohnverzicht"));
    // Style 3 (default) to 4 by a double click on the chart.
    xvktest::mouseDoubleClick(e->Diagramm->viewport());
    EXPECT_EQ(ergebniswerte().ErgebnisGrafikStil, 4);
    EXPECT_EQ(e->GrafikBalkenstil, 4);
    e->mnuBMP[0].trigger();
    const QString ini = einstellungsdatei();
    EXPECT_TRUE(ini.contains(QStringLiteral("Grafik=2\r\n"))) << ini.toStdString();
    EXPECT_TRUE(ini.contains(QStringLiteral("Grafiktyp=4\r\n")));
    EXPECT_TRUE(ini.contains(QStringLiteral("Grafikformat=0\r\n")));

    // The settings survive the window, not the program values.
    e->Command1[0].click();
    platform::windows().flushUnloaded();
    ergebniswerte().ErgebnisGrafikWahl = 0;
    ergebniswerte().ErgebnisGrafikStil = 0;
    ergebniswerte().ErgebnisGrafikFormat = 1;
    e = nochmal();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->SSOption1[2].value());
    EXPECT_TRUE(e->RMChartX1.visible());
    EXPECT_EQ(ergebniswerte().ErgebnisGrafikStil, 4);
    EXPECT_TRUE(e->mnuBMP[0].isChecked());
    EXPECT_FALSE(e->mnuBMP[1].isChecked());
    EXPECT_EQ(e->GrafikLinks, e->RMChartX1.left());

    // "aus" hides the chart and the fill-pattern box again.
    e->SSOption1[0].setValue(true);
    EXPECT_FALSE(e->RMChartX1.visible());
    EXPECT_FALSE(e->FuellerGF.visible());
    EXPECT_EQ(e->Label7.caption(), QStringLiteral("Nettoverzicht"));
}

TEST_F(ErgebnisStrasse, GrafikKopierenAlsBildUndVektorbild) {
    ErgebnisForm* e = anzeigen(vollerFall());
    ASSERT_NE(e, nullptr);
    e->SSOption1[1].setValue(true);
    e->mnuBMP[0].trigger();
    e->Command1[6].click();
    const QImage bild = platform::clipboardImage();
    ASSERT_FALSE(bild.isNull());
    EXPECT_EQ(bild.size(), e->Diagramm->size());
    e->mnuBMP[1].trigger();
    e->Command1[6].click();
    EXPECT_TRUE(platform::clipboardSvg().contains("<svg"));
    // A stored format other than 0 and 1 leaves the clipboard empty.
    ergebniswerte().ErgebnisGrafikFormat = 7;
    e->Command1[6].click();
    EXPECT_TRUE(platform::clipboardImage().isNull());
    EXPECT_TRUE(platform::clipboardSvg().isEmpty());
}

TEST_F(ErgebnisStrasse, AusdruckAlsPdf) {
    ErgebnisForm* e = anzeigen(vollerFall());
    ASSERT_NE(e, nullptr);
    {
        xvktest::PdfPrinter pdf;
        e->SSOption1[0].setValue(true);
        e->Command1[2].click();
        pdfSpeichern(pdf.path(), QStringLiteral("ergebnis_druck"));
        const QStringList seiten = pdf.pages();
        ASSERT_EQ(seiten.size(), 1);
        const QString s = seiten[0].simplified();
        EXPECT_TRUE(s.contains(analysis::programmwerte().Programmtitel)) << s.toStdString();
        EXPECT_TRUE(s.contains(QStringLiteral("Durchführungsweg: ") + c->Combo3.text()));
        EXPECT_TRUE(s.contains(QStringLiteral("VWL ganz")));
        EXPECT_TRUE(s.contains(QStringLiteral("Lohnsteuer:")));
        EXPECT_TRUE(s.contains(e->Label5[9].caption().simplified()));
        EXPECT_TRUE(s.contains(
            (QStringLiteral("Der Arbeitnehmer leistet einen Nettoverzicht von: ") + e->NettVerzi.caption())
                .simplified()));
        EXPECT_TRUE(s.contains(
            (QStringLiteral("Gesamtbetrag der Zahlung: ") + e->Label2[20].caption()).simplified()));
        EXPECT_TRUE(s.contains(analysis::Versionstext()));
        EXPECT_FALSE(s.contains(QStringLiteral("Personalkostenübersicht")));
    }
    {
        // With a chart and in the employer view; the clipboard stays as it was.
        platform::setClipboardText(QStringLiteral("des Benutzers"));
        xvktest::PdfPrinter pdf;
        e->SSOption1[1].setValue(true);
        e->Command1[3].click();
        e->Command1[2].click();
        pdfSpeichern(pdf.path(), QStringLiteral("ergebnis_druck_ag_grafik"));
        const QString s = pdf.text().simplified();
        EXPECT_TRUE(s.contains(QStringLiteral("Personalkostenübersicht")));
        EXPECT_TRUE(s.contains(QStringLiteral("Personalkosten:")));
        EXPECT_FALSE(s.contains(QStringLiteral("VWL ganz")));
        EXPECT_EQ(platform::clipboardText(), QStringLiteral("des Benutzers"));
        const auto woerter = pdf.words();
        ASSERT_FALSE(woerter.empty());
        const auto* titel = xvktest::findWord(woerter[0], QStringLiteral("Personalkostenübersicht"));
        ASSERT_NE(titel, nullptr);
        EXPECT_NEAR(titel->xMm, 70, 1);
    }
}

// Without a printer every printout asks for its own PDF file (its kind and
// the date proposed in the documents folder), the status line says where it
// went, no printout replaces another unasked, and a cancelled choice prints
// nothing.
TEST_F(ErgebnisStrasse, OhneDruckerFragtJederAusdruckNachSeinerDatei) {
    ErgebnisForm* e = anzeigen(vollerFall());
    ASSERT_NE(e, nullptr);
    xvktest::PdfPrinter neu;
    auto& drucker = platform::printer();
    drucker.setPdfOutput(QString());
    QTemporaryDir ordner;
    const QString ergebnisPdf = ordner.filePath(QStringLiteral("Ergebnis Meier.pdf"));
    const QString kostenPdf = ordner.filePath(QStringLiteral("VWL Meier.pdf"));
    const QString heute = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    // The test's own documents folder, named by the desktop's folder list in
    // its settings folder.
    const QString dokumente = SzenarioFall::ordner.filePath(QStringLiteral("Dokumente"));
    ASSERT_TRUE(QDir().mkpath(dokumente));
    QFile ordnerliste(SzenarioFall::ordner.filePath(QStringLiteral("user-dirs.dirs")));
    ASSERT_TRUE(ordnerliste.open(QIODevice::WriteOnly));
    ordnerliste.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(dokumente) + "\"\n");
    ordnerliste.close();
    ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), dokumente);

    dialoge->answerText(ergebnisPdf);
    e->Command1[2].click();
    ASSERT_EQ(dialoge->requests().size(), 1u);
    const platform::DialogRequest frage = dialoge->requests()[0];
    EXPECT_EQ(frage.kind, platform::DialogKind::SaveFile);
    EXPECT_EQ(frage.defaultText, QStringLiteral("Ergebnis ") + heute + QStringLiteral(".pdf"));
    EXPECT_EQ(frage.folder, dokumente);
    EXPECT_TRUE(frage.overwritePrompt);
    EXPECT_EQ(frage.defaultExtension, QStringLiteral("pdf"));
    EXPECT_TRUE(xvktest::pdfText(ergebnisPdf).contains(QStringLiteral("Gesamtbetrag der Zahlung")));
    EXPECT_EQ(e->lblStatus.caption(), QStringLiteral("Ausdruck als PDF-Datei gespeichert: ") + ergebnisPdf);

    e->Command1[4].click();
    auto& kosten = platform::form<scenarios::VWLKost>();
    dialoge->answerText(kostenPdf);
    kosten.Command1[1].click();
    ASSERT_EQ(dialoge->requests().size(), 2u);
    EXPECT_EQ(dialoge->requests()[1].defaultText,
              QStringLiteral("VWL-Kosten ") + heute + QStringLiteral(".pdf"));
    EXPECT_TRUE(xvktest::pdfText(kostenPdf).contains(QStringLiteral("Kosten vermögenswirksamer Leistungen")));
    EXPECT_TRUE(xvktest::pdfText(ergebnisPdf).contains(QStringLiteral("Gesamtbetrag der Zahlung")));
    EXPECT_EQ(kosten.lblStatus.caption(), QStringLiteral("Ausdruck als PDF-Datei gespeichert: ") + kostenPdf);

    const int auftraege = drucker.finishedJobs();
    dialoge->cancel();
    kosten.Command1[1].click();
    EXPECT_EQ(dialoge->requests().size(), 3u);
    EXPECT_TRUE(dialoge->messages().empty());
    EXPECT_FALSE(drucker.jobOpen());
    EXPECT_EQ(drucker.finishedJobs(), auftraege);
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(ErgebnisStrasse, Dezember2015FragtVorDemDruck) {
    ErgebnisForm* e = anzeigen(vollerFall());
    ASSERT_NE(e, nullptr);
    auto& g = rules::grundwerte();
    const auto jahr = g.Rechenjahr, monat = g.Rechenmonat;
    g.Rechenjahr = 115;
    g.Rechenmonat = 12;
    {
        xvktest::PdfPrinter pdf;
        dialoge->answer(platform::vbNo);
        e->Command1[2].click();
        EXPECT_TRUE(pdf.text().isEmpty());
        ASSERT_EQ(dialoge->messages().size(), 1u);
        EXPECT_EQ(dialoge->messages()[0].title, QStringLiteral("Achtung!"));
    }
    {
        g.Rechenmonat = 11;
        xvktest::PdfPrinter pdf;
        e->Command1[2].click();
        EXPECT_FALSE(pdf.text().isEmpty());
        EXPECT_EQ(dialoge->messages().size(), 1u);
    }
    g.Rechenjahr = jahr;
    g.Rechenmonat = monat;
}

// The mini-job limit of the calculation year (556 € in 2025), not 450 €.
TEST_F(ErgebnisStrasse, NiedriglohnWirdAbgelehnt) {
    ErgebnisForm* e = anzeigen({.name = "Minijob", .brutto = 520, .zuschuss = true, .zuschussFix = 10});
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->Gehtnichtframe.visible());
    EXPECT_EQ(e->Gehtnichtframe.width(), 10400);
    EXPECT_FALSE(e->Command1[2].visible());
    EXPECT_FALSE(e->Command1[3].visible());
    EXPECT_TRUE(e->Command1[5].visible());
    const double grenze = double(rules::jahresparameter().Geringfuegigkeitsgrenze);
    EXPECT_EQ(grenze, 556.0);
    EXPECT_TRUE(e->Label17.caption().startsWith(
        QStringLiteral("Das Programm ist für Berechnungen im Niedriglohnbereich nicht vorgesehen!\n")));
    EXPECT_TRUE(e->Label17.caption().contains(rules::BetragGanzFormat(grenze) + QStringLiteral(" liegen!")));
    EXPECT_TRUE(e->Label17.caption().contains(QStringLiteral("Mit Ihren Einstellungen liegt es bei ") +
                                              e->Label5[8].caption() + QStringLiteral(".")));
    bildSpeichern(*e, QStringLiteral("ergebnis_niedriglohn"));
    EXPECT_EQ(testsupport::layoutFehler(*e), QStringList());
}

TEST_F(ErgebnisStrasse, LogoGroessen) {
    struct Logo {
        int breite, hoehe;
        int twipsBreite, twipsHoehe;
    };
    // Wide logos 1875 twips wide, others 645 twips high; 937.5 rounds to even.
    const Logo logos[] = {
        {3000, 600, 1875, 375}, {200, 200, 645, 645}, {400, 200, 1875, 938}, {100, 300, 215, 645}};
    laden();
    eingeben(vollerFall());
    for (const Logo& l : logos) {
        SCOPED_TRACE(l.breite);
        const QString pfad = ordner.path() + QStringLiteral("/logo%1.png").arg(l.breite);
        QImage bild(l.breite, l.hoehe, QImage::Format_RGB32);
        bild.fill(Qt::darkRed);
        ASSERT_TRUE(bild.save(pfad));
        auto& x = analysis::xvkEinstellungen();
        x.Logodatei = pfad;
        x.LogoZeigAn = 1;
        ErgebnisForm* e = nochmal();
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->Image4.visible());
        EXPECT_EQ(e->Image4.width(), l.twipsBreite);
        EXPECT_EQ(e->Image4.height(), l.twipsHoehe);
        EXPECT_FLOAT_EQ(ergebniswerte().LogoVerhaeltnis, float(l.hoehe) / float(l.breite));
        EXPECT_EQ(e->Image4.left() + e->Image4.width(), 8595 + 1875);
        e->Command1[0].click();
        platform::windows().flushUnloaded();
    }
}

// A logo of every shape at the largest size the settings take covers none
// of the printout's words, in either view: it keeps its corner and its
// proportions and is as large as the words around it leave room for; the
// default and the smallest size print as set where they have room.
TEST_F(ErgebnisStrasse, LogoVerdecktKeinenText) {
    struct Logo {
        const char* name;
        int breite, hoehe;
        int maximum;
    };
    const Logo logos[] = {{"quadratisch", 200, 200, 60},
                          {"breit", 600, 100, 60},
                          {"hoch", 100, 600, 60},
                          {"quadratisch36", 200, 200, 36},
                          {"winzig", 200, 200, 1}};
    laden();
    Fall fall = vollerFall();
    fall.altArt = 1;
    fall.altBetrag = 146;
    fall.altAG = 46;
    eingeben(fall);
    // The long lines of the case: supplements with a benefit in kind, an existing BAV with its subsidy.
    v->FrZuschl.setText(QStringLiteral("1234,56"));
    v->GeldWerterV.setText(QStringLiteral("250,5"));
    const QColor farbe(255, 0, 255);
    auto& x = analysis::xvkEinstellungen();
    for (const Logo& l : logos) {
        const QString pfad = ordner.path() + QStringLiteral("/logo_%1.png").arg(QLatin1String(l.name));
        ASSERT_TRUE(xvktest::logobild(l.breite, l.hoehe, farbe).save(pfad));
        x.Logodatei = pfad;
        x.LogoDruckAn = 1;
        x.LogoMaximum = std::int16_t(l.maximum);
        for (const bool agSicht : {false, true}) {
            SCOPED_TRACE(std::string(l.name) + (agSicht ? " AG-Sicht" : " AN-Sicht"));
            ErgebnisForm* e = nochmal();
            ASSERT_NE(e, nullptr);
            if (agSicht) e->Command1[3].click();
            xvktest::PdfPrinter pdf;
            e->Command1[2].click();
            const QString name = QStringLiteral("ergebnis_logo_%1%2")
                                     .arg(QLatin1String(l.name), agSicht ? QStringLiteral("_ag") : QString());
            pdfSpeichern(pdf.path(), name);
            const QString s = pdf.text().simplified();
            ASSERT_TRUE(s.contains(QStringLiteral("geldwerter Vorteil: 250,50"))) << s.toStdString();
            ASSERT_TRUE(s.contains(QStringLiteral("AG-Zuschuss von 46,00"))) << s.toStdString();
            const QString bilder = qEnvironmentVariable("XVK_BILDER");
            EXPECT_TRUE(xvktest::logoFrei(pdf.path(), farbe, double(l.hoehe) / l.breite, l.maximum,
                                          bilder.isEmpty() ? QString()
                                                           : bilder + u'/' + name + QStringLiteral(".png")));
            e->Command1[0].click();
            platform::windows().flushUnloaded();
        }
    }
}

TEST_F(ErgebnisStrasse, OeffnetWoEsGeschlossenWurde) {
    testsupport::Bildschirmflaeche bildschirm(QRect(0, 0, 1920, 1200));
    ErgebnisForm* e = anzeigen(vollerFall());
    ASSERT_NE(e, nullptr);
    // Without a kept place: centred over the module window.
    EXPECT_NEAR(e->left() + e->width() / 2, c->left() + c->width() / 2, 60);
    e->move(2400, 1800, e->width(), e->height());
    e->Command1[0].click();
    platform::windows().flushUnloaded();
    EXPECT_EQ(analysis::programmwerte().ErgebnisLeft, 2400);
    EXPECT_EQ(analysis::programmwerte().ErgebnisTop, 1800);
    // The net-pay window went with the results window.
    EXPECT_FALSE(platform::windows().isLoaded<netpay_window::Lohn>());
    e = nochmal();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->left(), 2400);
    EXPECT_EQ(e->top(), 1800);
}

// Enlarged 1,5fach on a 1600 x 1000 screen, the place it was closed at would
// put its button row below the screen's edge: it opens wholly on the screen,
// as far left as it was.
TEST_F(ErgebnisStrasse, GemerkterOrtBleibtAufDemBildschirm) {
    testsupport::Bildschirmflaeche bildschirm(QRect(0, 0, 1600, 1000));
    laden();
    eingeben(vollerFall());
    analysis::startumgebung().Bildschirm = [] { return QSize(1600, 1000); };
    auto& pw = analysis::programmwerte();
    pw.Fenstergross = -1;
    pw.Zoomstufe = 1;
    pw.ErgebnisLeft = 413 * 15;
    pw.ErgebnisTop = 147 * 15;
    ErgebnisForm* e = nochmal();
    ASSERT_NE(e, nullptr);
    // Step 1 is lowered to step 0 on this screen: still enlarged, by 1.25.
    EXPECT_EQ(e->ZoomstufeErgebnis, 0);
    EXPECT_GT(e->height(), 11610);
    const QRect rahmen = e->frameGeometry();
    ASSERT_GT(147 + rahmen.height(), 1000) << "the remembered place must not fit";
    EXPECT_TRUE(QRect(0, 0, 1600, 1000).contains(rahmen)) << rahmen.y() << " + " << rahmen.height();
    EXPECT_EQ(rahmen.left(), 413);
    // The button row is on the screen.
    const QRect knopf(e->Command1[0].widget()->mapToGlobal(QPoint(0, 0)), e->Command1[0].widget()->size());
    EXPECT_LE(knopf.bottom(), 999);
}

// The enlargement never goes below factor 1, however small the screen.
TEST_F(ErgebnisStrasse, ZoomstufeNieUnterNull) {
    laden();
    eingeben(vollerFall());
    auto& pw = analysis::programmwerte();
    struct Fall {
        int hoehePixel, zoom, erwartet;
    };
    // 1080 pixels = 16200 twips: 1.75 x 11610 = 20317.5 and 1.5 x 11610 =
    // 17415 are too high, step 0 is the last; 1800 pixels = 27000 twips take
    // step 2; 600 pixels = 9000 twips would go below 0 and stop at 0.
    const Fall faelle[] = {{1080, 2, 0}, {1800, 2, 2}, {600, 2, 0}, {600, 1, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.hoehePixel);
        analysis::startumgebung().Bildschirm = [f] { return QSize(1920, f.hoehePixel); };
        pw.Fenstergross = -1;
        pw.Zoomstufe = std::int16_t(f.zoom);
        ErgebnisForm* e = nochmal();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->ZoomstufeErgebnis, f.erwartet);
        e->Command1[0].click();
        platform::windows().flushUnloaded();
    }
}

// The typed case is not saved: the question offers to save it, "Abbrechen"
// stays, "Nein" ends without saving.
TEST_F(ErgebnisStrasse, SchliessenFragtNachDemProgrammende) {
    ErgebnisForm* e = anzeigen(vollerFall());
    ASSERT_NE(e, nullptr);
    dialoge->answer(platform::vbCancel);
    e->close();
    EXPECT_TRUE(platform::windows().isLoaded<ErgebnisForm>());
    EXPECT_TRUE(e->isVisible());
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_EQ(dialoge->messages()[0].text,
              QStringLiteral("Die Änderungen am Berechnungsfall sind nicht gespeichert.\n"
                             "Geänderten Berechnungsfall vor dem Beenden speichern?"));
    EXPECT_EQ(dialoge->messages()[0].buttonSet, platform::vbYesNoCancel);
    dialoge->answer(platform::vbNo);
    e->close();
    platform::windows().flushUnloaded();
    EXPECT_FALSE(platform::windows().isLoaded<ErgebnisForm>());
    EXPECT_FALSE(platform::windows().isLoaded<scenarios::cafe>());
    EXPECT_FALSE(platform::windows().isLoaded<analysis::Verdienst>());
    EXPECT_FALSE(platform::windows().isLoaded<netpay_window::Lohn>());
    EXPECT_EQ(dialoge->messages().size(), 2u);
}

TEST_F(ErgebnisStrasse, FallSpeichernSchreibtDasProfil) {
    ErgebnisForm* e = anzeigen(vollerFall());
    ASSERT_NE(e, nullptr);
    analysis::xvkEinstellungen().Werteordnerpfad = ordner.path() + QStringLiteral("/");
    const QString datei = ordner.path() + QStringLiteral("/Fall1.xvk");
    dialoge->cancel();
    e->mnuSpeich.trigger();
    EXPECT_FALSE(QFile::exists(datei));
    dialoge->answerText(datei);
    e->mnuSpeich.trigger();
    EXPECT_TRUE(QFile::exists(datei));
    EXPECT_EQ(analysis::programmwerte().Dateipfad, datei);
    EXPECT_EQ(dialoge->requests().back().title, QStringLiteral("Analyseprofil speichern"));
    // The caption names the file now, not "[neu]".
    EXPECT_TRUE(e->caption().endsWith(QStringLiteral(" - Ergebnis [Fall1.xvk]")))
        << e->caption().toStdString();
}

TEST_F(ErgebnisStrasse, StatustexteUeberDenSpalten) {
    ErgebnisForm* e = anzeigen(vollerFall());
    ASSERT_NE(e, nullptr);
    e->Label3_MouseMove(2);
    EXPECT_EQ(e->lblStatus.caption(),
              QStringLiteral("ehemaliger Beitrag des AG zu VWL, jetzt als Beitrag zur BAV"));
    e->Label3_MouseMove(19);
    EXPECT_EQ(e->lblStatus.caption(),
              QStringLiteral("Gleiche Nettoauszahlung bei AG-VWL-Umwidmung von ") + e->Label3[2].caption() +
                  QStringLiteral(" und AN-Entgeltumwandlung von ") + e->Label3[3].caption());
    e->Label3_MouseMove(20);
    EXPECT_EQ(e->lblStatus.caption(),
              e->Label3[20].caption() + QStringLiteral(" = ") + e->BeiVWLAG.caption() +
                  QStringLiteral(" aus ehem. AG-Anteil an VWL sowie ") + e->BeiAGZusch.caption() +
                  QStringLiteral(" als freiwilliger AG-Zuschuss"));
    e->Label3_MouseMove(7);
    EXPECT_EQ(e->lblStatus.caption(), QString());
    EXPECT_EQ(e->Command1[5].hint(),
              QStringLiteral("Tabelle wird als Text kopiert z.B. zum Einfügen in anderen Anwendungen."));
}

TEST_F(ErgebnisStrasse, GeburtsdatumGehtAnDieEingaben) {
    ErgebnisForm* e = anzeigen(vollerFall());
    ASSERT_NE(e, nullptr);
    e->Geburtsdatum.setText(QStringLiteral("12.03.1970"));
    EXPECT_EQ(analysis::falleingaben().Geburtsdatumtext, QStringLiteral("12.03.1970"));
    EXPECT_EQ(v->Geburtsdatum.text(), QStringLiteral("12.03.1970"));
}

TEST_F(ErgebnisStrasse, AusgleichKnopfRuftDieAnbindung) {
    int aufrufe = 0;
    scenarios::szenarioanbindung().Ausgleich = [&] { ++aufrufe; };
    laden();
    analysis::xvkEinstellungen().AusgleichAn = 2;
    eingeben(vollerFall());
    ErgebnisForm* e = nochmal();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->Command2.visible());
    e->Command2.click();
    EXPECT_EQ(aufrufe, 1);
}

// The header lines' forms, after the designed caption. The care surcharge
// or discount is the one this employee bears: up to June 2023 the childless
// surcharge for the childless only (a parent in March 2023 pays none, though
// the rate of the surcharge is 0,35), from July 2023 the value of the
// children code (code = children under 25 + 1 for a parent; 4: -0,5).
TEST(ErgebnisKopf, GKVsatzZeile) {
    struct Fall {
        const char* name;
        int jahr, monat, status, privat, kinderlos, code;
        float satz, zusatz;
        const char* text;
    };
    const Fall faelle[] = {
        {"bis 2014 fester Zusatz", 114, 5, 0, 0, 1, 0, 14.6f, 0.9f, "GKV-Beitrag: 14,6%+0,9%"},
        {"ab 2015 aus dem Zusatzbeitrag", 115, 5, 0, 0, 0, 1, 14.6f, 0.9f, "GKV-Beitrag: 14,6%+0,9%"},
        {"2022 kinderlos ohne Zusatzzeile", 122, 5, 0, 0, 1, 0, 14.6f, 1.3f, "GKV-Beitrag: 14,6%+1,3%"},
        {"Maerz 2023 Elternteil", 123, 3, 0, 0, 0, 1, 14.6f, 1.6f, "GKV-Beitrag: 14,6%+1,6%"},
        {"Maerz 2023 kinderlos", 123, 3, 0, 0, 1, 0, 14.6f, 1.6f, "GKV-Beitrag: 14,6%+1,6%   PV-AN +0,35%"},
        {"Juli 2023 kinderlos", 123, 7, 0, 0, 1, 0, 14.6f, 1.6f, "GKV-Beitrag: 14,6%+1,6%   PV-AN +0,6%"},
        {"Juli 2023 ein Kind", 123, 7, 0, 0, 0, 2, 14.6f, 1.6f, "GKV-Beitrag: 14,6%+1,6%"},
        {"2024 drei Kinder", 124, 5, 0, 0, 0, 4, 14.6f, 1.7f, "GKV-Beitrag: 14,6%+1,7%   PV-AN -0,5%"},
        {"2025 zwei Kinder", 125, 5, 0, 0, 0, 3, 14.6f, 2.5f, "GKV-Beitrag: 14,6%+2,5%   PV-AN -0,25%"},
        {"Gesellschafter vor 2010", 109, 5, 2, 0, 1, 0, 14.6f, 0, "nicht SV-pflichtig"},
        {"privat vor 2010", 109, 5, 0, 1, 1, 0, 14.6f, 0, "priv. KV"},
    };
    const std::int16_t monatVorher = rules::grundwerte().Rechenmonat;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        rules::grundwerte().Rechenmonat = std::int16_t(f.monat);
        analysis::Falleingaben e;
        e.Falljahr = std::int16_t(f.jahr);
        e.Berufsstatus = std::int16_t(f.status);
        e.FallPrivatKV = std::int16_t(f.privat);
        e.FallKinderlos = std::int16_t(f.kinderlos);
        e.FallPVKinderCode = std::int16_t(f.code);
        e.FallKVSatz = f.satz;
        e.FallKVZusatz = f.zusatz;
        // a rate another window left behind does not count
        e.PVKinderlosSatz = 0.35f;
        EXPECT_EQ(scenarios::GKVsatzText(e, QStringLiteral("GKV-Beitrag: ")), QString::fromUtf8(f.text));
    }
    rules::grundwerte().Rechenmonat = monatVorher;
    analysis::Falleingaben e;
    e.Falljahr = 125;
    e.FallPrivatKV = 1;
    e.FallPKPVBeitrag = 512.3;
    EXPECT_EQ(scenarios::GKVsatzText(e, QString()),
              QStringLiteral("priv. KV (GS): ") + rules::BetragFormat(512.3));
    e.Berufsstatus = 2;
    EXPECT_EQ(scenarios::GKVsatzText(e, QString()),
              QStringLiteral("nicht SV-pfl., priv. KV (GS): ") + rules::BetragFormat(512.3));
}

TEST(ErgebnisKopf, SteuerklassenZeile) {
    struct Fall {
        int klasse;
        float kinder;
        double faktor4, faktor;
        const char* text;
    };
    const Fall faelle[] = {
        {3, 1, 1.0, 1.0, "Steuerklasse: 3/1"},
        {1, 0.5f, 1.0, 1.0, "Steuerklasse: 1/0,5"},
        // Class 4 without the factor method keeps the plain form.
        {4, 0, 1.0, 1.0, "Steuerklasse: 4/0"},
        {4, 0, 0.95, 0.95, "St.-Klasse: 4/0,950/0"},
        {4, 1.5f, 0.912, 0.912, "St.-Klasse: 4/0,912/1,5"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        auto& e = analysis::falleingaben();
        e.FallStKlasse = std::int16_t(f.klasse);
        e.FallKinderFB = f.kinder;
        e.FallFaktor = f.faktor;
        rules::steuerwerte().FaktorKlasse4 = f.faktor4;
        EXPECT_EQ(scenarios::Steuerklassentext(), QString::fromUtf8(f.text));
    }
}

// What the settings file holds for the chart choice, as the window reads it:
// two characters' buffer; a value that is no number keeps the choice made
// before (here the 5 of the previous window).
TEST_F(ErgebnisStrasse, GespeicherteGrafikwahl) {
    struct Fall {
        const char* eintrag;
        bool grafik;
        int option; // -1: none chosen
    };
    const Fall faelle[] = {{"Grafik=12", true, 1}, {"Grafik=5", false, -1}, {"Grafik=x", false, -1}};
    laden();
    eingeben(vollerFall());
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eintrag);
        einstellungen(QStringLiteral("[XVK]\n") + QString::fromLatin1(f.eintrag) + QStringLiteral("\n"));
        ErgebnisForm* e = nochmal();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->RMChartX1.visible(), f.grafik);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(e->SSOption1[i].value(), i == f.option) << i;
        if (f.option == -1) {
            // Nothing chosen: the designed state stays.
            EXPECT_EQ(e->Label10.caption(), QStringLiteral("AG Zuschuss"));
            EXPECT_TRUE(e->FuellerGF.visible());
            EXPECT_TRUE(e->Command1[6].enabled());
        }
        e->Command1[0].click();
        platform::windows().flushUnloaded();
    }
}

// A printer that cannot be opened: the error is reported and the job
// cancelled, for both printouts.
TEST_F(ErgebnisStrasse, DruckfehlerBrichtDenAuftragAb) {
    ErgebnisForm* e = anzeigen(vollerFall());
    ASSERT_NE(e, nullptr);
    xvktest::PdfPrinter pdf;
    platform::printer().setPdfOutput(QStringLiteral("/proc/kein/ordner/druck.pdf"));
    dialoge->answer(platform::vbOK);
    e->Command1[2].click();
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_EQ(dialoge->messages()[0].title, QStringLiteral("Druckerproblem"));
    // A file that cannot be written is named with its cause, not put down to
    // fonts or printer ports.
    EXPECT_TRUE(
        dialoge->messages()[0].text.contains(QStringLiteral("druck.pdf“ kann nicht gespeichert werden!")))
        << dialoge->messages()[0].text.toStdString();
    EXPECT_TRUE(dialoge->messages()[0].text.contains(QStringLiteral("Grund: ")));
    EXPECT_FALSE(dialoge->messages()[0].text.contains(QStringLiteral("USB")));
    EXPECT_FALSE(platform::printer().jobOpen());
    e->Command1[4].click();
    dialoge->answer(platform::vbOK);
    platform::form<scenarios::VWLKost>().Command1[1].click();
    EXPECT_EQ(dialoge->messages().size(), 2u);
    EXPECT_FALSE(platform::printer().jobOpen());
}

// Printed amounts are compared without their run of blanks: the PDF text
// does not keep the two blanks before the currency sign.
// Looked at: no clipped caption in any state, at normal size and enlarged.
TEST_F(ErgebnisStrasse, AnsichtenOhneAbgeschnitteneTexte) {
    laden();
    Fall f = vollerFall();
    f.altArt = 1;
    f.altBetrag = 100;
    eingeben(f);
    // A screen high enough for step 1 (factor 1.5).
    analysis::startumgebung().Bildschirm = [] { return QSize(1920, 1400); };
    auto& pw = analysis::programmwerte();
    for (int zoom : {0, 1}) {
        pw.Fenstergross = std::int16_t(zoom == 0 ? 0 : -1);
        pw.Zoomstufe = std::int16_t(zoom);
        ErgebnisForm* e = nochmal();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->ZoomstufeErgebnis, zoom);
        const QString stufe = QString::number(zoom);
        const auto pruefen = [&](const QString& name) {
            SCOPED_TRACE(name.toStdString());
            bildSpeichern(*e, QStringLiteral("ergebnis_") + name + stufe);
            EXPECT_EQ(testsupport::layoutFehler(*e), QStringList());
        };
        e->SSOption1[0].setValue(true);
        pruefen(QStringLiteral("ohne_grafik"));
        e->SSOption1[1].setValue(true);
        pruefen(QStringLiteral("grafik1"));
        e->SSOption1[2].setValue(true);
        e->FuellerGF.setValue(1);
        pruefen(QStringLiteral("grafik2"));
        e->FuellerGF.setValue(0);
        e->Command1[3].click();
        pruefen(QStringLiteral("ag_sicht"));
        e->Command1[0].click();
        platform::windows().flushUnloaded();
    }
}

// Chart 1 chosen before, drawn again as the window opens, at normal size
// and enlarged: the legend lies under the plot and within the chart, also
// when the enlargement grows the chart after the drawing.
TEST_F(ErgebnisStrasse, LegendeUnterDemDiagrammBeimOeffnen) {
    laden();
    eingeben(vollerFall());
    analysis::startumgebung().Bildschirm = [] { return QSize(1920, 1400); };
    auto& pw = analysis::programmwerte();
    for (int zoom : {0, 1}) {
        SCOPED_TRACE(zoom);
        pw.Fenstergross = std::int16_t(zoom == 0 ? 0 : -1);
        pw.Zoomstufe = std::int16_t(zoom);
        ErgebnisForm* e = nochmal();
        ASSERT_NE(e, nullptr);
        e->SSOption1[1].setValue(true);
        e->Command1[0].click();
        platform::windows().flushUnloaded();
        e = nochmal();
        ASSERT_NE(e, nullptr);
        ASSERT_TRUE(e->RMChartX1.visible());
        e->showForm();
        QApplication::processEvents();
        bildSpeichern(*e, QStringLiteral("ergebnis_grafik1_beim_oeffnen") + QString::number(zoom));
        const QChart* c = e->Diagramm->chart();
        ASSERT_NE(c, nullptr);
        const QRectF legende = c->legend()->geometry();
        const QRectF plot = c->plotArea();
        EXPECT_NEAR(c->size().height(), e->Diagramm->height(), 2);
        EXPECT_GT(legende.top(), plot.bottom()) << legende.top() << " / " << plot.bottom();
        EXPECT_LE(legende.bottom(), c->size().height());
        EXPECT_NEAR(legende.width(), c->size().width() - 8, 1);
        e->Command1[0].click();
        platform::windows().flushUnloaded();
    }
}

} // namespace
