// The rows of the net-pay report as both outputs compose them: the
// parameters by case, the income and levies block with and without the euro
// information, the personnel-cost block, the comment and the print-content
// modes.
#include "LohnBerichtFall.h"

#include "engine/Lohnwerte.h"
#include "netpay_window/Lohndatei.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Numbers.h"
#include "rules/Beitraege.h"
#include "rules/Betragstexte.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"

#include <cmath>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

using netpay_window::Berichtsziel;
using netpay_window::lohndateiwerte;
using netpay_window::lohnstartwerte;

namespace lohntest {
namespace {

const QString NL = QStringLiteral("\r\n");

// Rows compared as text, so a failure shows them readably.
template <class T> auto S(const T& t) {
    if constexpr (std::is_same_v<T, QString>)
        return t.toStdString();
    else
        return t;
}
#define EXPECT_ROW(a, b) EXPECT_EQ(S(a), S(b))

class LohnBericht : public LohnBerichtFall {
protected:
    engine::Lohneingaben& e = engine::lohneingaben();
};

// --- parameter rows, one case each ----------------------------------------------------

struct Parameterfall {
    const char* name;
    int jahr, monat;
    double brutto;
    // Sets the case on the loaded window; the gross is set afterwards.
    std::function<void(netpay_window::Lohn&, netpay_window::LohnSteuerung&)> setzen;
    std::vector<std::pair<int, QString>> zeilen;
};

void PrintTo(const Parameterfall& x, std::ostream* os) {
    *os << x.name;
}

void setzeMinijob(std::int16_t steuerArt, std::int16_t svArt) {
    engine::lohneingaben().MiniJobSteuerArt = steuerArt;
    engine::lohneingaben().MiniJobSVArt = svArt;
}

const Parameterfall parameterfaelle[] = {
    {"KonstanterSatz",
     2025,
     3,
     3000,
     [](netpay_window::Lohn& l, netpay_window::LohnSteuerung&) {
         l.Steuersatzmoduswechsel();
         l.OhnSol.setValue(1);
     },
     {{1, QStringLiteral("Berechnung erfolgt mit einem")},
      {2, QStringLiteral("konstanten Steuersatz von    14%")},
      {4, QStringLiteral("ohne Solidaritätszuschlag berechnet")},
      {5, QString()},
      {6, QString()}}},
    {"KlasseVierMitFaktor",
     2025,
     3,
     3000,
     [](netpay_window::Lohn&, netpay_window::LohnSteuerung& s) {
         s.steuerklasseWaehlen(4);
         s.faktorSetzen(0.95f);
         s.kinderfreibetraegeWaehlen(1.5);
     },
     {{2, QStringLiteral("Steuerklasse:      4 / 0,950     Kinderfreibeträge:       1,5")},
      {6,
       QStringLiteral("Höhe eines Kinderfreibetrages:") + QString(7, ' ') + QStringLiteral("     9600  €")}}},
    {"KlasseVierOhneFaktor",
     2025,
     3,
     3000,
     [](netpay_window::Lohn&, netpay_window::LohnSteuerung& s) { s.steuerklasseWaehlen(4); },
     {{2, QStringLiteral("Steuerklasse:              4     Kinderfreibeträge:         0")}, {6, QString()}}},
    {"OhneKirchensteuer",
     2025,
     3,
     3000,
     [](netpay_window::Lohn&, netpay_window::LohnSteuerung&) {
         engine::lohneingaben().Kirchensteuersatz = 0;
     },
     {{3, QStringLiteral("Kirchensteuerpflicht:            nein")}}},
    {"PrivatVersichert",
     2025,
     3,
     6000,
     [](netpay_window::Lohn&, netpay_window::LohnSteuerung&) {
         rules::steuerwerte().PrivatKV = 1;
         rules::steuerwerte().PrivatKVPVBeitrag = 812.4;
     },
     {{1, QStringLiteral(
              "allgemeine Lohnsteuertabelle, private Krankenv., Gesamtbeitrag (Grunds.): 812,40  €")}}},
    // Mini-jobs under the low-earner limit, by kind and period.
    {"MinijobVorApril2003",
     2002,
     6,
     300,
     [](netpay_window::Lohn&, netpay_window::LohnSteuerung&) { setzeMinijob(0, 0); },
     {{1, QString()},
      {2, QString()},
      {3, QString()},
      {4, QStringLiteral("MiniJob (geringfügige Beschäftigung)")},
      {5, QStringLiteral("steuerfrei")},
      {6, QStringLiteral("pauschale Abgaben KV 10% RV 12% durch AG")},
      {7, QString()},
      {8, QString()}}},
    {"Minijob2004",
     2004,
     6,
     300,
     [](netpay_window::Lohn&, netpay_window::LohnSteuerung&) { setzeMinijob(0, 0); },
     {{4, QStringLiteral("MiniJob (geringfügige Beschäftigung)")},
      {5, QStringLiteral("Pauschalsteuer 2% (AG)")},
      {6, QStringLiteral("pauschale Abgaben KV 11% RV 12% durch AG")}}},
    {"MinijobNurRVAb2006",
     2007,
     1,
     300,
     [](netpay_window::Lohn&, netpay_window::LohnSteuerung&) { setzeMinijob(2, 1); },
     {{5, QStringLiteral("Pauschalsteuer 20% (AG)")},
      {6, QStringLiteral("pauschale Abgaben RV 15% durch AG")}}},
    {"MinijobHaushalt",
     2025,
     3,
     300,
     [](netpay_window::Lohn&, netpay_window::LohnSteuerung&) { setzeMinijob(0, 5); },
     {{6, QStringLiteral("pauschale Abgaben KV 5% RV 5% durch AG")}, {7, QString()}}},
    {"MinijobSVFrei",
     2025,
     3,
     300,
     [](netpay_window::Lohn&, netpay_window::LohnSteuerung&) { setzeMinijob(0, 4); },
     {{6, QStringLiteral("SV-frei")}, {7, QString()}}},
    // The window's SV-free choice (right button on the tax table): no flat
    // levy whatever kind the settings hold.
    {"MinijobSVFreierGeschaeftsfuehrer",
     2025,
     3,
     300,
     [](netpay_window::Lohn& l, netpay_window::LohnSteuerung&) {
         setzeMinijob(0, 0);
         l.VorPausch_MouseDown(0, platform::RightButton);
     },
     {{6, QStringLiteral("SV-frei")}, {7, QString()}}},
    // The one-off payment by the exact method, with the March clause; a low
    // earner's line takes row 10 even then.
    {"EinmalzahlungGenauMitMaerzklausel",
     2025,
     3,
     3000,
     [](netpay_window::Lohn&, netpay_window::LohnSteuerung&) {
         auto& e = engine::lohneingaben();
         e.Einmalzahlung = platform::CCur(1000);
         e.EZVariante = 1;
         e.SteuerBruttoBisher = platform::CCur(6000);
         e.EinmalBisher = platform::CCur(250);
         e.SVTage = 60;
         e.SVBruttoBisher = platform::CCur(6000);
         e.RVBruttoBisher = platform::CCur(6000);
         e.AVBruttoBisher = platform::CCur(5900.5f);
         e.Maerzklausel = 1;
         e.AltKVSatz = 14.6f;
     },
     {{10, QStringLiteral("St-pfl. bisher: 6.000,00  €  EZ bisher: 250,00  € SV-Tage: 60")},
      {11, QStringLiteral("SV-pfl. bisher: KV: 6.000,00  € RV: 6.000,00  € AV: 5.900,50  €")},
      {12, QStringLiteral("Märzklausel mit vorjährigem KV-Beitragssatz von 14,6%") + NL},
      {17, QStringLiteral("davon Sonderzahlungen:            1.000,00  €")},
      {23, QStringLiteral("Steuerbrutto (Einmalzahlung):     1.000,00  €")}}},
    {"GeringverdienerMitEinmalzahlung",
     2025,
     3,
     300,
     [](netpay_window::Lohn&, netpay_window::LohnSteuerung&) {
         auto& e = engine::lohneingaben();
         e.Einmalzahlung = platform::CCur(100);
         e.EZVariante = 1;
         setzeMinijob(1, 3);
     },
     {{10, QStringLiteral("Geringverdiener (AG übernimmt 100% SV-Beiträge)")},
      {11, QStringLiteral("SV-pfl. bisher: KV: 0,00  € RV: 0,00  € AV: 0,00  €")},
      {12, NL}}},
};

class Parameterzeilen : public LohnBericht, public ::testing::WithParamInterface<Parameterfall> {};

TEST_P(Parameterzeilen, RowsOfTheCase) {
    const Parameterfall& p = GetParam();
    fall(p.jahr, p.monat, 1000);
    p.setzen(*lohn, *steuerung);
    bruttoNeu(p.brutto);
    const auto z = zeilen();
    for (const auto& [zeile, text] : p.zeilen)
        EXPECT_ROW(z[zeile], text) << "row " << zeile;
}

INSTANTIATE_TEST_SUITE_P(Fall, Parameterzeilen, ::testing::ValuesIn(parameterfaelle),
                         [](const ::testing::TestParamInfo<Parameterfall>& i) { return i.param.name; });

// --- rows 7 and 8: ceilings, rates, and where the two outputs differ --------------

TEST_F(LohnBericht, CeilingsAndRatesByYearAndOutput) {
    struct Fall {
        int jahr, monat;
        std::function<void()> setzen;
        QString zeile7Ende, vorschau8Ende, druck8Ende;
    };
    auto& je = rules::jahreseingaben();
    const Fall faelle[] = {
        // A ceiling with cents keeps them in both outputs (2020: 4687,50 €).
        {2020, 3, [] {}, QStringLiteral("KV+PV: 4.687,50  €"), QStringLiteral("KV: 15,7%  PV: 3,05%"),
         QStringLiteral("KV: 15,7%  PV: 3,05%")},
        {2005, 3, [] {}, QStringLiteral("KV+PV: 3525  €"), QStringLiteral("KV: 14,6%  PV: 1,7%"),
         QStringLiteral("KV: 14,6%  PV: 1,7%")},
        // The 0.9 points of the employee from July 2005 to 2014.
        {2014, 3, [] {}, QStringLiteral("KV+PV: 4050  €"), QStringLiteral("KV: 15,5%  PV: 2,05%"),
         QStringLiteral("KV: 15,5%  PV: 2,05%")},
        // Knappschaft: one rate, KVSatz + KVZusatzsatz, and the preview's
        // rate runs on without blanks.
        {2025, 3, [&] { je.Knappschaft = 1; }, QStringLiteral("KV+PV: 5.512,50  €"),
         QStringLiteral("KV: 16,3%PV: 3,60%"), QStringLiteral("KV: 16,3%  PV: 3,60%")},
        // Without health insurance from July 2005 the rate is 0 with its
        // comma (last: the rate stays 0 for the cases after it).
        {2025, 3, [] { rules::beitragswerte().KVSatz = 0; }, QStringLiteral("KV+PV: 5.512,50  €"),
         QStringLiteral("KV: 0,0% PV: 3,60%"), QStringLiteral("KV: 0,0%  PV: 3,60%")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.jahr);
        je.Knappschaft = 0;
        fall(f.jahr, f.monat, 1000, 14.6f, f.jahr >= 2015 && f.jahr != 2020 ? 1.7f : 0.0f);
        if (f.jahr == 2020) steuerung->kvZusatzSetzen(1.1f);
        f.setzen();
        bruttoNeu(3000);
        const auto vorschau = zeilen(Berichtsziel::Vorschau);
        const auto druck = zeilen(Berichtsziel::Drucker);
        EXPECT_TRUE(druck[7].startsWith(QStringLiteral("SV-Beitragsbemessungsgr.:  RV: ")))
            << druck[7].toStdString();
        EXPECT_TRUE(druck[7].endsWith(f.zeile7Ende)) << druck[7].toStdString();
        EXPECT_ROW(vorschau[7], druck[7]);
        EXPECT_TRUE(druck[8].startsWith(QStringLiteral("SV-Beitragssätze (ges.):   RV: ")))
            << druck[8].toStdString();
        EXPECT_TRUE(vorschau[8].endsWith(f.vorschau8Ende)) << vorschau[8].toStdString();
        EXPECT_TRUE(druck[8].endsWith(f.druck8Ende)) << druck[8].toStdString();
        EXPECT_ROW(druck[9],
                   je.Knappschaft ? QStringLiteral("Knappschaftliche Rentenversicherung") : QString());
    }
}

// The care rate of the childless: with the surcharge in two decimals up to
// 2022, the plain rate and the employee's surcharge text from 2023.
TEST_F(LohnBericht, CareRateOfTheChildless) {
    fall(2022, 5, 1000);
    steuerung->pflegeSetzen(true, 0);
    bruttoNeu(3000);
    EXPECT_TRUE(zeilen()[8].endsWith(QStringLiteral("PV: 3,40%"))) << zeilen()[8].toStdString();
    fall(2024, 5, 1000);
    steuerung->pflegeSetzen(true, 0);
    bruttoNeu(3000);
    EXPECT_TRUE(zeilen()[8].endsWith(QStringLiteral("PV: 3,4% PV-AN: + 0,6%"))) << zeilen()[8].toStdString();
    // Parents of three children under 25 get the discount appended.
    steuerung->pflegeSetzen(false, 3);
    bruttoNeu(3001);
    EXPECT_TRUE(zeilen()[8].endsWith(QStringLiteral("PV: 3,40% PV-AN: -0,5%"))) << zeilen()[8].toStdString();
}

// --- income and levies block ---------------------------------------------------------

// A plain euro-year block: every amount row is 45 characters, rules of 45
// "=", rows 23 and 28 empty without a one-off payment; the sums of the
// panels stand in their rows.
TEST_F(LohnBericht, PlainBlockOfAEuroYear) {
    lohnstartwerte().EuroInfoDruck = 1; // asked for, but a euro year
    fall(2025, 3, 3456.78);
    const auto z = zeilen();
    EXPECT_ROW(z[13], QStringLiteral("Einkommen und Abgaben:"));
    EXPECT_ROW(z[14], QString(45, '='));
    EXPECT_ROW(z[40], z[14]);
    EXPECT_ROW(z[42], z[14]);
    EXPECT_ROW(z[15], QStringLiteral("Monatseinkommen (Brutto):         3.456,78  €"));
    EXPECT_ROW(z[17], QStringLiteral("davon Sonderzahlungen:                0,00  €"));
    EXPECT_TRUE(z[23].isEmpty());
    EXPECT_TRUE(z[28].isEmpty());
    EXPECT_TRUE(z[33].isEmpty());
    EXPECT_ROW(z[24], rules::Feld32Links(QStringLiteral("Lohnsteuer:")) + QStringLiteral(" ") +
                          rules::Feld12(lohn->Steuern.caption()));
    EXPECT_ROW(z[41], QStringLiteral("Auszahlung                        ") + lohn->NettoE.caption());
    for (int i = 15; i <= 41; ++i)
        if (!z[i].isEmpty() && i != 40) {
            EXPECT_ROW(z[i].size(), 45) << "row " << i << " " << z[i].toStdString();
        }
}

// Net additions and deductions: the amount without sign, " +" for an addition.
TEST_F(LohnBericht, NetAdditionsAndDeductions) {
    fall(2025, 3, 1000);
    e.NettoBeAbzuege = {platform::CCur(-50), platform::CCur(0), platform::CCur(25.5)};
    e.NettoAbzug1Text = QStringLiteral("Vorschuss:");
    bruttoNeu(3000);
    const auto z = zeilen();
    EXPECT_ROW(z[36], QStringLiteral("Vorschuss:                           50,00  €"));
    EXPECT_ROW(z[37], QStringLiteral("Netto-Be-/Abzug 2:                    0,00  €"));
    EXPECT_ROW(z[38], QStringLiteral("Netto-Be-/Abzug 3:                   25,50  € +"));
}

// Above the health ceiling, or always with ImmerDaAn, the voluntary rows;
// exactly at the ceiling the statutory ones.
// A church tax held at the cap (3 % of the month's share of the taxable
// income, as the "Kirche" page sets it) is a whole-cent amount with the
// fractions dropped, and the payout is the gross less the parts the window and
// the report show. Berlin 2019-09, class V, 5998,06 €: 3 % of 60802 € / 12 =
// 152,005 €, held as 152,00 €; the payout 5998,06 - 1846,08 - 101,53 - 152,00
// - 365,27 - 557,82 - 74,98 - 69,20.
TEST_F(LohnBericht, ChurchTaxAtTheCapInWholeCents) {
    struct Fall {
        const char* name;
        int jahr, monat, land;
        double brutto;
        double kirchensteuer; // 3 % of the taxable income / 12, cut to the cent
        double auszahlung;    // 0: only the sum is checked
    } const faelle[] = {
        {"Berlin 2019-09", 2019, 9, 2, 5998.06, 152.00, 2831.18}, // 152,005
        {"Berlin 2019-10", 2019, 10, 2, 4728.64, 116.61, 0},      // 116,615
        {"Hamburg 2025-12", 2025, 12, 4, 6809.00, 166.31, 0},     // 166,3125
    };
    const auto betrag = [](const QString& text) { return platform::CCur(rules::BetragLesen(text)); };
    // the amount at the end of a report row
    const auto zeilenbetrag = [&](const QString& zeile) {
        return betrag(zeile.mid(zeile.lastIndexOf(QLatin1Char(' '), zeile.size() - 4) + 1));
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        rules::jahreseingaben().Landnummer = std::int16_t(f.land);
        e.Kirchensteuersatz = 9;
        e.KappungSatz = 3;
        fall(f.jahr, f.monat, f.brutto, 14.6f, 1.5f);
        steuerung->steuerklasseWaehlen(5);
        bruttoNeu(f.brutto);
        const auto& r = engine::lohnergebnisse();
        ASSERT_DOUBLE_EQ(std::floor(3.0 * double(r.ZvEMitKindern) / 12.0) / 100.0, f.kirchensteuer);
        EXPECT_EQ(platform::CCur(r.Kirchensteuer), platform::CCur(f.kirchensteuer));
        EXPECT_EQ(betrag(lohn->KirchSteuer.caption()), platform::CCur(f.kirchensteuer));

        platform::Currency netto = betrag(lohn->BruttoEinkommen.caption());
        for (const platform::Panel3D* p :
             {&lohn->Steuern, &lohn->PauschAnz, &lohn->SoliBei, &lohn->KirchSteuer, &lohn->KrankBei,
              &lohn->RentBei, &lohn->ArbeitslosBei, &lohn->PflegeBei})
            netto -= betrag(p->caption());
        EXPECT_EQ(betrag(lohn->NettoE.caption()), netto);
        if (f.auszahlung != 0) {
            EXPECT_EQ(netto, platform::CCur(f.auszahlung));
        }

        // the report prints the same church tax and payout
        const auto z = zeilen();
        EXPECT_EQ(zeilenbetrag(z[26]), platform::CCur(f.kirchensteuer)) << z[26].toStdString();
        EXPECT_EQ(zeilenbetrag(z[41]), netto) << z[41].toStdString();
    }
}

TEST_F(LohnBericht, VoluntaryHealthRows) {
    fall(2025, 3, 5512.50);
    auto z = zeilen();
    EXPECT_TRUE(z[29].startsWith(QStringLiteral("Krankenv.:"))) << z[29].toStdString();
    EXPECT_TRUE(z[32].startsWith(QStringLiteral("Pflegev.:"))) << z[32].toStdString();
    EXPECT_TRUE(z[33].isEmpty());

    bruttoNeu(6000);
    z = zeilen();
    const auto& bw = rules::beitragswerte();
    EXPECT_ROW(z[29], rules::Feld32Links(QStringLiteral("Krankenversicherung freiwillig:")) +
                          QStringLiteral(" ") + rules::Feld12(rules::BetragFormat(double(bw.FreiKVBeitrag))));
    EXPECT_TRUE(z[32].startsWith(QStringLiteral("Pflegeversicherung freiwillig:"))) << z[32].toStdString();
    EXPECT_TRUE(z[33].startsWith(QStringLiteral("Arbeitgebererstattung:"))) << z[33].toStdString();
    EXPECT_TRUE(z[33].endsWith(QStringLiteral("  € +"))) << z[33].toStdString();
    EXPECT_NEAR(rules::BetragLesen(z[33].mid(33, 12)), double(bw.KVErstattung) + double(bw.PVErstattung),
                0.006);

    e.ImmerDaAn = 1;
    bruttoNeu(3000);
    EXPECT_TRUE(zeilen()[29].startsWith(QStringLiteral("Krankenversicherung freiwillig:")));
}

// The Gleitzone note of row 27 from October 2022: inside the zone the
// employee's own base, exactly at the upper limit the reduced base, above
// it none; before October 2022 the reduced base.
TEST_F(LohnBericht, GleitzoneNoteAtTheLimit) {
    fall(2023, 3, 1000);
    EXPECT_ROW(zeilen()[27],
               QStringLiteral("SV-Brutto (Monat):                1.000,00  € Gleitz. für AN: 648,65  €"));
    bruttoNeu(2000);
    EXPECT_ROW(zeilen()[27],
               QStringLiteral("SV-Brutto (Monat):                2.000,00  € Gleitz. für AN: 2.000,00  €"));
    bruttoNeu(2000.01);
    EXPECT_ROW(zeilen()[27], QStringLiteral("SV-Brutto (Monat):                2.000,01  €"));

    // 2021: F 0,7509 on 450 plus (1300 / 850 - 450 / 850 x F) x 550 = 960,44.
    fall(2021, 3, 1000);
    EXPECT_ROW(zeilen()[27],
               QStringLiteral("SV-Brutto (Monat):                1.000,00  € Gleitz. für AN: 960,44  €"));
}

// A DM year asking for the euro information: 59-character rows with the euro
// value of each amount, and the VWL note in DM words; the same setting in a
// euro year gives the plain block.
TEST_F(LohnBericht, EuroInformationInADMYear) {
    lohnstartwerte().EuroInfoDruck = 1;
    fall(1998, 3, 1000);
    e.VLArbeitgeberanteil = platform::Currency::fromUnits(26);
    e.VWLEnthalten = 0;
    bruttoNeu(5000);
    const auto z = zeilen();
    EXPECT_ROW(z[13], QStringLiteral("Einkommen und Abgaben (Angaben in Euro zur Information):"));
    EXPECT_ROW(z[14], QString(59, '='));
    EXPECT_ROW(
        z[15],
        QStringLiteral("Monatseinkommen (Brutto):         5.000,00 DM   2.556,46  € (incl. 26 DM vwL-AG)"));
    for (int i : {16, 17, 18, 19, 20, 21, 22, 24, 25, 26, 27, 29, 30, 31, 32, 34, 35, 36, 37, 38, 39, 41}) {
        SCOPED_TRACE(z[i].toStdString());
        ASSERT_GE(z[i].size(), 59) << "row " << i;
        const double dm = rules::BetragLesen(z[i].mid(33, 12));
        EXPECT_ROW(z[i].mid(45, 14), rules::Feld14(rules::DMinEuroFormat(z[i].mid(33, 12))));
        EXPECT_NEAR(rules::BetragLesen(z[i].mid(45, 14)), dm / 1.95583, 0.0051);
    }
    // 1998 has no transition-zone note and this case no suffix: every row ends with its euro field.
    EXPECT_ROW(z[27].size(), 59);

    e.VWLEnthalten = 1;
    EXPECT_TRUE(zeilen()[15].endsWith(QStringLiteral(" + 26 DM (vwL-AG)")));
    lohnstartwerte().EuroInfoDruck = 0;
    EXPECT_TRUE(zeilen()[15].endsWith(QStringLiteral("5.000,00 DM + 26,00 DM (vwL-AG)")));
}

// --- comment and print-content modes --------------------------------------------------

TEST_F(LohnBericht, CommentRows) {
    fall(2025, 3, 3000);
    auto z = zeilen();
    EXPECT_TRUE(z[47].isEmpty());
    EXPECT_ROW(z[48], NL);
    EXPECT_TRUE(z[49].isEmpty());
    EXPECT_TRUE(z[53].isEmpty());

    const QString lang(200, QLatin1Char('x'));
    lohn->Kommentar.setText(QStringLiteral("Zeile 1\r\nZeile 2\r\n") + lang +
                            QStringLiteral("\r\nZeile 4\r\nZeile 5\r\n"
                                           "Zeile 6\r\nZeile 7"));
    z = zeilen();
    EXPECT_ROW(z[47], QStringLiteral("Zeile 1"));
    EXPECT_ROW(z[49], lang);
    EXPECT_ROW(z[51], QStringLiteral("Zeile 5"));
    // Lines 6 and 7 in one row, their breaks kept as no-break spaces.
    const QChar nb(0xA0);
    EXPECT_ROW(z[52], QStringLiteral("Zeile 6") + nb + QStringLiteral("Zeile 7") + nb + NL);
    EXPECT_TRUE(z[53].isEmpty());
}

// Mode 2 moves the comment before the parameters and drops the rates; mode
// 3 puts the personnel costs in place of the levies.
TEST_F(LohnBericht, PrintContentModes) {
    fall(2025, 3, 3000);
    lohn->Kommentar.setText(QStringLiteral("Herr Muster\r\nStand März"));
    lohndateiwerte().Zeile43Zusatz = QStringLiteral("Zusatz");
    const auto plain = zeilen();
    lohndateiwerte().Druckvariante = 2;
    const auto zwei = zeilen();
    EXPECT_TRUE(zwei[0].isEmpty());
    EXPECT_TRUE(zwei[1].isEmpty());
    EXPECT_ROW(zwei[2], NL);
    EXPECT_ROW(zwei[3], QStringLiteral("Herr Muster"));
    EXPECT_ROW(zwei[4], QStringLiteral("Stand März"));
    EXPECT_ROW(zwei[5], QString(NL));
    EXPECT_ROW(zwei[9], NL);
    for (int i = 10; i <= 14; ++i)
        EXPECT_ROW(zwei[i], plain[i - 9]) << i;
    for (int i = 15; i <= 52; ++i)
        EXPECT_ROW(zwei[i], plain[i - 9]) << i;
    EXPECT_ROW(zwei[52], QStringLiteral("Zusatz") + NL);
    for (const QString& r : zwei)
        EXPECT_FALSE(r.startsWith(QStringLiteral("Grenzsteuersatz"))) << r.toStdString();

    lohndateiwerte().Druckvariante = 3;
    const auto drei = zeilen();
    EXPECT_ROW(drei[22], QStringLiteral("Übersicht zu den Personalkosten:"));
    EXPECT_ROW(drei[23], QString(45, '='));
    EXPECT_ROW(drei[24], QStringLiteral("gezahltes Brutto:                 3.000,00  €"));
    EXPECT_ROW(drei[25], plain[16]); // the parts of the gross stay
    EXPECT_ROW(drei[30], QStringLiteral("dadurch entstehen folgende Lohnnebenkosten:"));
    EXPECT_ROW(drei[31].left(16), QStringLiteral("Pauschalsteuer: "));
    for (int i : {40, 42, 44})
        EXPECT_ROW(drei[i], drei[23]) << "Zeile " << i;
    // The non-wage costs add up what rows 31 to 39 show; the personnel costs
    // are the panel's.
    double summe = 0;
    for (int i = 31; i <= 39; ++i)
        summe += rules::BetragLesen(drei[i].mid(33, 12));
    EXPECT_NEAR(rules::BetragLesen(drei[41].mid(33, 12)), summe, 0.006);
    EXPECT_ROW(drei[43], QStringLiteral("Personalkosten:                   ") + lohn->NettoP.caption());
    EXPECT_NEAR(rules::BetragLesen(lohn->NettoP.caption()), 3000 + summe, 0.006);
    for (int i = 45; i <= 53; ++i)
        EXPECT_TRUE(drei[i].isEmpty()) << i;
}

// The personnel costs of a DM year with the euro information and a one-off
// payment leave the levies on it out; the LAZ route names its costs.
TEST_F(LohnBericht, PersonnelCostsWithEuroInformationAndOneOffPayment) {
    lohndateiwerte().Druckvariante = 3;
    fall(1998, 3, 1000);
    e.U1Satz = 2.5;
    e.BGSatz = 1.5;
    e.VLArbeitgeberanteil = platform::Currency::fromUnits(26);
    e.Einmalzahlung = platform::CCur(1000);
    bruttoNeu(5000);
    const auto& r = engine::lohnergebnisse();
    auto z = zeilen();
    // The accident insurance on the one-off payment: 1,5 % of 1000 DM.
    ASSERT_NEAR(r.BGBeitragEinmal, 15.0, 1e-9);
    EXPECT_TRUE(z[38].startsWith(QStringLiteral("Berufsgenossenschaft:")));
    EXPECT_NEAR(rules::BetragLesen(z[38].mid(33, 12)), r.BGBeitrag + 15.0, 0.006);
    EXPECT_GT(r.UmlageU1, 0);
    EXPECT_NEAR(rules::BetragLesen(z[36].mid(33, 12)), r.UmlageU1, 0.006);
    EXPECT_TRUE(z[24].endsWith(QStringLiteral(" (incl. 26,00 DM vwL-AG)"))) << z[24].toStdString();

    lohnstartwerte().EuroInfoDruck = 1;
    z = zeilen();
    EXPECT_ROW(z[22], QStringLiteral("Übersicht zu den Personalkosten (Angaben in Euro zur Information):"));
    EXPECT_ROW(z[23], QString(59, '='));
    EXPECT_ROW(z[24].size(), 59);
    EXPECT_NEAR(rules::BetragLesen(z[38].mid(33, 12)), r.BGBeitrag, 0.006);
    EXPECT_FALSE(z[24].contains(QStringLiteral("vwL"))) << z[24].toStdString();
    double summe = 0;
    for (int i = 31; i <= 39; ++i)
        summe += rules::BetragLesen(z[i].mid(33, 12));
    EXPECT_NEAR(rules::BetragLesen(z[41].mid(33, 12)), summe, 0.006);

    lohnstartwerte().EuroInfoDruck = 0;
    e.BAVWeg = 2;
    EXPECT_TRUE(zeilen()[31].startsWith(QStringLiteral("PauschalSt. + LAZ-K:")));
}

// The footer: on with "1", its line with the year and the print date.
TEST_F(LohnBericht, FooterRows) {
    fall(2025, 3, 3000);
    auto& st = lohnstartwerte();
    st.Fusszeilentext = QStringLiteral("\"Bruvanta V 34.00\"");
    st.Fusszeilen = {QStringLiteral("Kanzlei Muster"), QString(), QStringLiteral("Tel. 123"), QString()};
    st.Fusszeilenschalter = QStringLiteral("1");
    // The body's comment step empties row 53 after the footer was printed.
    EXPECT_TRUE(zeilen()[53].isEmpty());
    auto z = fusszeilen();
    EXPECT_ROW(z[53], QStringLiteral("\"Bruvanta V 34.00\" für Steuerjahr 2025 gedruckt am ") +
                          lohn->Bezeichnung23.caption());
    EXPECT_TRUE(z[54].isEmpty());
    EXPECT_ROW(z[55], QStringLiteral("Kanzlei Muster"));
    EXPECT_ROW(z[57], QStringLiteral("Tel. 123"));
    for (const char* aus : {"0", "-1"}) {
        st.Fusszeilenschalter = QString::fromLatin1(aus);
        z = fusszeilen();
        for (int i = 53; i <= 58; ++i)
            EXPECT_TRUE(z[i].isEmpty()) << aus << " " << i;
    }
}

} // namespace
} // namespace lohntest
