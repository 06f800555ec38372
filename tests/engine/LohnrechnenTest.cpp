// The recalculation of the net-pay window: inputs, taxable income, taxes,
// net pay and the result panels.
#include "LohnrechnenFall.h"

#include "engine/Ergebnis.h"
#include "engine/Lohnrechnen.h"
#include "engine/Lohnwerte.h"
#include "engine/Steuerstufen.h"
#include "platform/Numbers.h"
#include "rules/Beitraege.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Kirchensteuer.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"
#include "rules/Tarif.h"

#include <cmath>

namespace enginetest {
namespace {

using engine::lohneingaben;
using engine::lohnergebnisse;

class Lohnrechnen : public LohnFixture {
protected:
    // Sum of everything the result panels take from the gross.
    double abzuegeLautPanels() const {
        return betrag(lohn->Steuern.caption()) + betrag(lohn->SoliBei.caption()) +
               betrag(lohn->KirchSteuer.caption()) + betrag(lohn->KrankBei.caption()) +
               betrag(lohn->RentBei.caption()) + betrag(lohn->ArbeitslosBei.caption()) +
               betrag(lohn->PflegeBei.caption()) + betrag(lohn->PauschAnz.caption());
    }
};

// --- gross and year set-up -----------------------------------------------------------

TEST_F(Lohnrechnen, BruttoUeber30000AusBruttowertSonstAusDenBildlaufleisten) {
    Fall f;
    f.brutto = 30000.99;
    rechne(f);
    EXPECT_EQ(lohnergebnisse().Rechenbrutto, platform::CCur(30000.99));
    // The scroll bars win up to 30000.99 even when Bruttowert says otherwise.
    lohneingaben().Bruttowert = 30000.99;
    lohn->GeldEingabe.setValue(2500);
    lohn->PfgEingabe.setValue(5);
    engine::Lohnrechnen();
    EXPECT_EQ(lohnergebnisse().Rechenbrutto, platform::CCur(2500.05));
    lohneingaben().Bruttowert = 35000.5;
    engine::Lohnrechnen();
    EXPECT_EQ(lohnergebnisse().Rechenbrutto, platform::CCur(35000.5));
}

TEST_F(Lohnrechnen, BesondereTabelleSchaltetRentenArbeitslosenPflegesatzAb) {
    Fall f;
    f.kvZusatz = 2.5f;
    setze(f);
    lohneingaben().BesondereLStTabelle = 1;
    engine::Lohnrechnen();
    EXPECT_EQ(rules::jahresparameter().RVSatz, 0.0f);
    EXPECT_EQ(rules::jahresparameter().AVSatz, 0.0f);
    EXPECT_EQ(rules::jahresparameter().PVSatz, 0.0f);
    EXPECT_EQ(rules::beitragswerte().KVZusatzsatz, 0.0f);
    EXPECT_EQ(betrag(lohn->RentBei.caption()), 0.0);
    lohneingaben().BesondereLStTabelle = 0;
    engine::Lohnrechnen();
    EXPECT_FLOAT_EQ(rules::beitragswerte().KVZusatzsatz, 2.5f);
    EXPECT_GT(rules::jahresparameter().RVSatz, 0.0f);
}

TEST_F(Lohnrechnen, VermoegenswirksameLeistungBis1998Auf78Begrenzt) {
    struct Fallzeile {
        int jahr;
        float erwartet;
    };
    for (const Fallzeile& z : {Fallzeile{1998, 78.0f}, Fallzeile{1999, 100.0f}}) {
        xvktest::rechenwerteZuruecksetzen();
        Fall f;
        f.jahr = z.jahr;
        setze(f);
        lohneingaben().VLUeberweisung = platform::Currency::fromUnits(100);
        engine::Lohnrechnen();
        EXPECT_EQ(lohneingaben().VLUeberweisung, platform::CCur(z.erwartet)) << z.jahr;
        EXPECT_EQ(lohn->VermLeistu.caption(), rules::BetragFormat(double(z.erwartet))) << z.jahr;
        EXPECT_TRUE(lohn->VermLeistu.caption().endsWith(QStringLiteral(" DM"))) << z.jahr;
    }
}

TEST_F(Lohnrechnen, DirektversicherungBegrenztAufPauschalgrenze) {
    struct Fallzeile {
        int jahr;
        std::int16_t grenze;
        float erwartet;
    };
    for (const Fallzeile& z :
         {Fallzeile{2018, 146, 146.0f}, Fallzeile{2018, 120, 120.0f}, Fallzeile{2019, 120, 146.0f}}) {
        xvktest::rechenwerteZuruecksetzen();
        Fall f;
        f.jahr = z.jahr;
        setze(f);
        lohneingaben().DirektVersBetrag = platform::CCur(200);
        lohneingaben().DVBegrenzt = 1;
        lohneingaben().Pauschal40bGrenze = z.grenze;
        engine::Lohnrechnen();
        EXPECT_EQ(lohnergebnisse().BAVBetrag, platform::CCur(z.erwartet)) << z.jahr << " " << z.grenze;
    }
}

TEST_F(Lohnrechnen, KammerbeitragBremenUndSaarland) {
    struct Fallzeile {
        int jahr;
        int land;
        double brutto;
        bool beitrag;
    };
    // Bremen: none below 250 from 2004; Saarland: none up to the mini-job limit from 2004.
    const Fallzeile faelle[] = {
        {2004, 3, 240.00, false}, {2003, 3, 240.00, true}, {2004, 3, 250.00, true},
        {2010, 9, 400.00, false}, {2010, 9, 400.01, true}, {2010, 7, 3000.0, false},
    };
    for (const auto& z : faelle) {
        xvktest::rechenwerteZuruecksetzen();
        Fall f;
        f.jahr = z.jahr;
        f.land = z.land;
        f.brutto = z.brutto;
        setze(f);
        lohneingaben().KammerProzent = 0.15f;
        lohneingaben().KammerAb = 0;
        engine::Lohnrechnen();
        const float kb = lohnergebnisse().KammerbeitragMonat;
        if (z.beitrag)
            EXPECT_FLOAT_EQ(kb, float(platform::Int(z.brutto * 0.15) / 100.0)) << z.jahr << " " << z.brutto;
        else
            EXPECT_EQ(kb, 0.0f) << z.jahr << " " << z.land << " " << z.brutto;
    }
}

TEST_F(Lohnrechnen, PauschalversteuerteDirektversicherungImSteuerbrutto) {
    struct Fallzeile {
        std::int16_t zahlart;
        std::int16_t begrenzt;
        double aenderung;
    };
    // 180 in addition with the limit 146: 34 taxable; unlimited: nothing; out of the pay: -146 / -180.
    const Fallzeile faelle[] = {{0, 1, 34.0}, {0, 0, 0.0}, {1, 1, -146.0}, {1, 0, -180.0}};
    for (const auto& z : faelle) {
        xvktest::rechenwerteZuruecksetzen();
        Fall f;
        f.jahr = 2018;
        setze(f);
        auto& e = lohneingaben();
        e.DirektVersBetrag = platform::CCur(180);
        e.DVZahlart = z.zahlart;
        e.DVBegrenzt = z.begrenzt;
        e.Pauschal40bGrenze = 146;
        engine::Jahresvorbereitung();
        engine::Steuerbrutto();
        const platform::Currency vorher = lohnergebnisse().SteuerbruttoMonat;
        engine::Kammerbeitrag();
        engine::Altersentlastung();
        engine::Direktversicherung();
        EXPECT_EQ(lohnergebnisse().SteuerbruttoMonat, vorher + platform::CCur(z.aenderung))
            << z.zahlart << " " << z.begrenzt;
    }
}

TEST_F(Lohnrechnen, PauschalsteuernDesArbeitnehmersNurBisMaerz1999) {
    for (int monat : {3, 4}) {
        xvktest::rechenwerteZuruecksetzen();
        Fall f;
        f.jahr = 1999;
        f.monat = monat;
        setze(f);
        auto& e = lohneingaben();
        e.DirektVersBetrag = platform::CCur(200);
        e.Pauschal40bGrenze = 284;
        e.PauschsteuerAN = 1;
        e.AlteMinijobRegeln = monat < 4 ? 1 : 0;
        engine::Jahresvorbereitung();
        rules::jahresparameter().Pauschsteuersatz = 20;
        engine::Steuerbrutto();
        const platform::Currency vorher = lohnergebnisse().SteuerbruttoMonat;
        engine::Kammerbeitrag();
        engine::Altersentlastung();
        engine::Direktversicherung();
        // 20 % flat wage tax on 200 plus surcharge: 40 and 2.20.
        const double abzug = monat < 4 ? 40.0 + 2.2 : 0.0;
        EXPECT_EQ(lohnergebnisse().SteuerbruttoMonat, vorher - platform::CCur(abzug)) << monat;
    }
}

TEST_F(Lohnrechnen, KeinSteuerbruttoKeinJahreslohn) {
    Fall f;
    f.brutto = 0;
    rechne(f);
    EXPECT_EQ(lohnergebnisse().JahresArbeitslohn, 0.0f);
    EXPECT_EQ(betrag(lohn->Steuern.caption()), 0.0);
    EXPECT_EQ(lohn->Prozent.caption(), QStringLiteral("0,00%"));
    EXPECT_FLOAT_EQ(lohnergebnisse().Nettoquote, 100.0f);
}

TEST_F(Lohnrechnen, Dezember2015KlasseZweiEntlastungUndKinderfreibetrag) {
    Fall f;
    f.jahr = 2015;
    f.monat = 12;
    f.klasse = 2;
    f.kinder = 1;
    rechne(f);
    EXPECT_EQ(lohnergebnisse().KinderFBFaktor, 2);
    EXPECT_EQ(lohn->Haushaltsfreibetrag.caption(), rules::BetragGanzFormat(1908.0));
    EXPECT_EQ(lohn->Kinderfreibetraege.caption(),
              rules::BetragGanzFormat(2.0 * (rules::jahresparameter().KinderFBHalb + 72)));
    f.monat = 11;
    rechne(f);
    EXPECT_EQ(lohn->Haushaltsfreibetrag.caption(), rules::BetragGanzFormat(1308.0));
}

TEST_F(Lohnrechnen, Grundfreibetrag2022KlasseDreiMaiUndJuni) {
    Fall f;
    f.jahr = 2022;
    f.klasse = 3;
    f.monat = 5;
    rechne(f);
    EXPECT_EQ(lohn->Grundfreibetrag.caption(), rules::BetragGanzFormat(19968.0));
    f.monat = 6;
    rechne(f);
    EXPECT_EQ(lohn->Grundfreibetrag.caption(), rules::BetragGanzFormat(20694.0));
}

// 2026 classes V and VI take 125 % and 75 % of the income in whole euros
// before the tariff (official program flow 2026): 2026-08, class V, childless,
// additional rate 2.69 %, no church tax.
TEST_F(Lohnrechnen, KlasseFuenf2026MitGanzenEuroVorDemTarif) {
    Fall f;
    f.jahr = 2026;
    f.monat = 8;
    f.klasse = 5;
    f.brutto = 3291.19;
    f.kinderlos = true;
    f.kvZusatz = 2.69f;
    rechne(f);
    EXPECT_EQ(lohn->Steuern.caption(), rules::BetragFormat(714.83));
}

// --- tariff stage on given taxable incomes ------------------------------------------

class Steuerstufe : public LohnFixture {
protected:
    // Runs stages 1 to 6 for the case, then replaces the two taxable incomes.
    void vorbereiten(const Fall& f, float zvE, float zvEKinder) {
        setze(f);
        engine::Jahresvorbereitung();
        engine::Steuerbrutto();
        engine::Kammerbeitrag();
        engine::Altersentlastung();
        engine::Direktversicherung();
        engine::ZuVersteuerndesEinkommen();
        lohnergebnisse().ZvELohnsteuer = zvE;
        lohnergebnisse().ZvEMitKindern = zvEKinder;
    }
    static double monat(double jahr) { return platform::Int(jahr * 100.0 / 12.0) / 100.0; }
    static double tarif(double x, int jahr) {
        return rules::Grundtarif(x, std::int16_t(jahr), rules::steuerwerte().OhneZusatztabelle,
                                 rules::steuerwerte().FaktorKlasse4);
    }
};

TEST_F(Steuerstufe, KlasseDreiHalbiertUndVerdoppelt) {
    Fall f;
    f.jahr = 2010;
    f.klasse = 3;
    vorbereiten(f, 40001, 40001);
    engine::Steuerstufen();
    // Twice the tax on half the income: 2010 tariff at 20 000, (228.74 z + 2 397) z
    // + 1 038 with z = 0.6531, is 2 701; twice that 5 402, a month 450.16.
    EXPECT_DOUBLE_EQ(lohnergebnisse().LohnsteuerWert, 450.16);
}

TEST_F(Steuerstufe, Dezember2015KlasseZwei) {
    Fall f;
    f.jahr = 2015;
    f.monat = 12;
    f.klasse = 2;
    vorbereiten(f, 30000, 30000);
    engine::Steuerstufen();
    // The 2015 tariff at 30 000 (5 536) less eleven months of its difference to
    // the 2014 tariff at 30 600 (5 748): 5 536 - 11 x 212 = 3 204, a month 267.00.
    EXPECT_DOUBLE_EQ(lohnergebnisse().LohnsteuerWert, 267.0);
    f.monat = 11;
    vorbereiten(f, 30000, 30000);
    engine::Steuerstufen();
    // The 2014 tariff at 30 000: 5 558, a month 463.16.
    EXPECT_DOUBLE_EQ(lohnergebnisse().LohnsteuerWert, 463.16);
}

TEST_F(Steuerstufe, Dezember2024MassstabsteuerMitNeuemTarif) {
    Fall f;
    f.jahr = 2024;
    f.monat = 12;
    f.kinder = 2;
    vorbereiten(f, 40000, 30000);
    engine::Steuerstufen();
    // The revised tariff at 30 000 - 456 (4 281) less eleven months of the
    // difference to the first one at 30 000 (4 446): 4 281 - 11 x 165 = 2 466,
    // a month 205.50.
    EXPECT_DOUBLE_EQ(lohnergebnisse().Massstabsteuer, 205.5);
}

TEST_F(Steuerstufe, KonstanterSteuersatz) {
    Fall f;
    f.brutto = 2000;
    setze(f);
    lohneingaben().KonstSteuersatzAn = 1;
    lohneingaben().KonstSteuersatz = 0.14f;
    engine::Lohnrechnen();
    EXPECT_DOUBLE_EQ(lohnergebnisse().LohnsteuerWert, 280.0);
    EXPECT_EQ(lohn->niftometer11.floodPercent(), 14);
    EXPECT_FLOAT_EQ(lohnergebnisse().Grenzsteuersatz, 14.0f);
}

TEST_F(Steuerstufe, KurzfristigeBeschaeftigungOhneLohnsteuer) {
    Fall f;
    f.brutto = 3000;
    setze(f);
    engine::Lohnrechnen();
    EXPECT_GT(lohnergebnisse().LohnsteuerWert, 0.0);
    vorbereiten(f, 30000, 30000);
    rules::jahresparameter().Pauschsteuersatz = 25;
    engine::Steuerstufen();
    EXPECT_EQ(lohnergebnisse().LohnsteuerWert, 0.0);
    EXPECT_EQ(lohnergebnisse().SoliBetrag, 0.0);
}

// Short-term employment: the year's flat rate of every recalculation must not
// take the 25 % away that Op set.
TEST_F(Lohnrechnen, KurzfristigeBeschaeftigungBleibtBeiJederNeuberechnung) {
    Fall f;
    f.jahr = 2024;
    f.brutto = 1500;
    setze(f);
    lohneingaben().KurzfristAn = 1;
    rules::jahresparameter().Pauschsteuersatz = 25;
    engine::Lohnrechnen();
    EXPECT_EQ(rules::jahresparameter().Pauschsteuersatz, 25);
    EXPECT_EQ(lohnergebnisse().LohnsteuerWert, 0.0);
    EXPECT_EQ(lohnergebnisse().SoliBetrag, 0.0);
    // 25 % plus the surcharge of 5.5 % of it, borne by the employer
    EXPECT_NEAR(lohnergebnisse().AGPauschalsteuer, 1500 * 0.25 * 1.055, 1e-3);
    // without the flag the year's rate comes back
    lohneingaben().KurzfristAn = 0;
    engine::Lohnrechnen();
    EXPECT_EQ(rules::jahresparameter().Pauschsteuersatz, 20);
    EXPECT_GT(lohnergebnisse().LohnsteuerWert, 0.0);
}

// From 2021 the surcharge on a one-off payment is due only above the year's
// exemption limit, doubled in class III.
TEST_F(Steuerstufe, SoliAufEinmalzahlungNachFreigrenzeDesJahresUndDerKlasse) {
    struct Z {
        int jahr, klasse;
        double brutto;
        bool soli;
    } zeilen[] = {
        // 2024 class III: the year's tax with the payment lies below 36 260
        {2024, 3, 10000, false},
        {2024, 1, 10000, true},
        // 2023 class I: between 16 956 and 17 543
        {2023, 1, 6190, false},
        {2023, 1, 6300, true},
        // 2021: the same pay lies above 16 956
        {2021, 1, 5900, true},
    };
    for (const auto& z : zeilen) {
        Fall f;
        f.jahr = z.jahr;
        f.klasse = z.klasse;
        f.brutto = z.brutto;
        setze(f);
        lohneingaben().Einmalzahlung = platform::CCur(5000);
        engine::Lohnrechnen();
        const auto& r = lohnergebnisse();
        const double grenze = rules::SoliFreigrenze(std::int16_t(z.jahr - 1900), z.klasse == 3 ? 2 : 1);
        ASSERT_GT(r.EinmalLohnsteuer, 0.0f) << z.jahr << " " << z.brutto;
        EXPECT_EQ(double(r.EinmalJahressteuer) > grenze, z.soli) << z.jahr << " " << r.EinmalJahressteuer;
        // every row lies above the limit of 2021, which was once taken for every year and class
        EXPECT_GT(r.EinmalJahressteuer, 16956.0f) << z.jahr << " " << z.brutto;
        const float erwartet =
            z.soli
                ? float(platform::Int(double(rules::jahresparameter().SoliSatz * r.EinmalLohnsteuer)) / 100.0)
                : 0.0f;
        EXPECT_FLOAT_EQ(r.EinmalSoli, erwartet) << z.jahr << " class " << z.klasse << " " << z.brutto;
    }
}

TEST_F(Steuerstufe, KirchensteuerKappung) {
    Fall f;
    f.kirche = 20; // high enough for the cap to bind
    vorbereiten(f, 200000, 60000);
    lohneingaben().KappungSatz = 3;
    engine::Steuerstufen();
    EXPECT_DOUBLE_EQ(lohnergebnisse().Kirchensteuer, 150.0);
}

TEST_F(Steuerstufe, MindestkirchensteuerNachLand) {
    // Find an income whose church tax is just below 0.15 a month.
    double x = 12096;
    double kist = 0;
    while (kist < 0.10) {
        x += 1;
        kist = platform::Int(9.0 * monat(tarif(x, 125))) / 100.0;
    }
    struct Fallzeile {
        int rechtskreis;
        int land;
        int klasse;
        float zvE;
        double erwartet;
    };
    const Fallzeile faelle[] = {
        {0, 5, 1, float(x), 0.15}, // Hessen: a church tax above 0 is raised
        {0, 5, 1, 5000.0f, 0.0},   // Hessen: 0 stays 0
        {0, 10, 1, 5000.0f, 0.15}, // Schleswig-Holstein: class I even without wage tax
        {0, 4, 1, 5000.0f, 0.0},   // Hamburg: needs wage tax
        {0, 4, 1, float(x), 0.15}, // Hamburg with wage tax
        {1, 2, 5, 50.0f, 0.15},    // east, class V: some wage tax, church tax below the minimum
    };
    for (const auto& z : faelle) {
        xvktest::rechenwerteZuruecksetzen();
        Fall f;
        f.jahr = 2025;
        f.klasse = z.klasse;
        f.kirche = 9;
        f.rechtskreis = z.rechtskreis;
        f.land = z.land;
        vorbereiten(f, z.zvE, z.zvE);
        rules::steuerpauschalen().MindestKirchensteuer = 0.15f;
        engine::Steuerstufen();
        EXPECT_NEAR(lohnergebnisse().Kirchensteuer, z.erwartet, 1e-6) << z.land << " " << z.zvE;
    }
}

TEST_F(Steuerstufe, EinmalzahlungNachJahresbezug) {
    Fall f;
    f.jahr = 2025;
    f.monat = 3;
    f.brutto = 3000;
    f.kirche = 8;
    setze(f);
    auto& e = lohneingaben();
    e.Einmalzahlung = platform::CCur(5000);
    e.EZVariante = 1;
    e.SteuerBruttoBisher = platform::CCur(6000);
    engine::Lohnrechnen();
    // The year's pay projected from the months so far: 12 x (6000 + 3000) / 3
    // = 36 000, with the one-off payment 41 000. Worked by hand for 2025,
    // class I, statutory insurance (additional health rate 2.5 %, care 1.8 %,
    // pension 9.3 %): employee allowance 1 230 and special-expense allowance 36;
    // provision allowance 36 000 x (9.3 % + 7.0 % + 1.25 % + 1.8 %) = 6 966,
    // resp. 41 000 x 19.35 % = 7 933.50, up to 7 934; taxable income 27 768 and
    // 31 800; tariff (176.64 z + 2 397) z + 1 015.13 with z = (x - 17 443) / 10 000:
    // 3 678 and 4 820. The one-off tax is the difference, 1 142; church tax 8 %.
    EXPECT_FLOAT_EQ(lohnergebnisse().EinmalLohnsteuer, 1142.0f);
    EXPECT_FLOAT_EQ(lohnergebnisse().EinmalKirchensteuer, 91.36f);
}

// --- net pay -----------------------------------------------------------------------

// The low earner: the employer's whole contributions enter the personnel
// costs with the year's average additional health rate and, for the
// childless, the care surcharge.
TEST_F(Lohnrechnen, PersonalkostenDesGeringverdieners) {
    struct Z {
        int jahr;
        bool kinderlos;
        double satz; // PV + RV + KV + AV of the employer
    } zeilen[] = {
        {2024, true, 4.0 + 18.6 + 16.3 + 2.6},
        {2024, false, 3.4 + 18.6 + 16.3 + 2.6},
        // Health 15.5 % (14.6 + the employee's 0.9, all of it the employer's
        // here), care 2.05, pension 18.9, unemployment 3.0: 39.45 % of 300 =
        // 6.15 + 56.70 + 46.50 + 9.00 = 118.35.
        {2014, false, 2.05 + 18.9 + 15.5 + 3.0},
    };
    for (const auto& z : zeilen) {
        Fall f;
        f.jahr = z.jahr;
        f.kinderlos = z.kinderlos;
        f.brutto = 300;
        setze(f);
        lohneingaben().MiniJobSVArt = 3;
        engine::Lohnrechnen();
        const auto& r = lohnergebnisse();
        const double abgaben = r.BGBeitrag + r.UmlageU1 + r.UmlageU2 + r.UmlageU3 + r.KammerbeitragMonat;
        EXPECT_NEAR(r.Personalkostenwert - abgaben, 300 + 300 * z.satz / 100, 1e-3)
            << z.jahr << " kinderlos " << z.kinderlos;
    }
}

TEST_F(Lohnrechnen, NettoGleichBruttoMinusAbzuegeUeberJahreUndKlassen) {
    struct Fallzeile {
        int jahr, monat, klasse;
        double brutto;
        float kinder;
        float kirche;
        int rechtskreis;
    };
    const Fallzeile faelle[] = {
        {1992, 3, 1, 4000, 0, 9, 0},   {1995, 7, 3, 6000, 1, 8, 0},  {1998, 12, 4, 5200, 0.5f, 9, 1},
        {2001, 6, 5, 3100, 0, 0, 0},   {2002, 1, 1, 2500, 0, 9, 0},  {2004, 5, 2, 1800, 1, 0, 1},
        {2008, 9, 6, 2200, 0, 9, 0},   {2012, 2, 3, 7000, 2, 8, 0},  {2015, 12, 2, 3300, 1, 9, 0},
        {2019, 8, 4, 4100, 1, 9, 0},   {2021, 4, 1, 9000, 0, 0, 0},  {2022, 10, 1, 1200, 0, 9, 0},
        {2023, 8, 3, 5500, 2, 9, 1},   {2024, 12, 1, 4800, 2, 8, 0}, {2025, 6, 5, 2600, 0, 9, 0},
        {2026, 11, 1, 15000, 0, 9, 0}, {2026, 1, 1, 520, 0, 0, 0},   {2013, 5, 1, 700, 0, 0, 0},
    };
    for (const auto& z : faelle) {
        SCOPED_TRACE(testing::Message() << "Fall " << (&z - &faelle[0]));
        xvktest::rechenwerteZuruecksetzen();
        Fall f;
        f.jahr = z.jahr;
        f.monat = z.monat;
        f.klasse = z.klasse;
        f.brutto = z.brutto;
        f.kinder = z.kinder;
        f.kirche = z.kirche;
        f.rechtskreis = z.rechtskreis;
        f.land = z.rechtskreis == 0 ? 7 : 2;
        setze(f);
        auto& e = lohneingaben();
        e.NettoBeAbzuege = {platform::CCur(-25.5), platform::CCur(10), platform::CCur(0)};
        e.VLUeberweisung = platform::Currency::fromUnits(40);
        engine::Lohnrechnen();
        const double netto = betrag(lohn->NettoE.caption());
        const double erwartet = z.brutto - abzuegeLautPanels() + betrag(lohn->SonstigZuegli.caption()) - 40.0;
        EXPECT_NEAR(netto, erwartet, 0.005) << z.jahr << "/" << z.monat << " class " << z.klasse;
        EXPECT_TRUE(
            lohn->NettoE.caption().endsWith(z.jahr < 2002 ? QStringLiteral(" DM") : QStringLiteral("  €")));
        EXPECT_FALSE(lohnergebnisse().Tortenwerte[10].contains(QLatin1Char(',')));
        EXPECT_DOUBLE_EQ(lohnergebnisse().Tortenwerte[10].toDouble(), lohnergebnisse().NettoWert);
        // the employer carries at least the gross
        EXPECT_GE(lohnergebnisse().Personalkostenwert + 0.005, z.brutto) << z.jahr;
    }
}

TEST_F(Lohnrechnen, DirektversicherungAusDemLohnMindertNetto) {
    Fall f;
    f.brutto = 3000;
    setze(f);
    engine::Lohnrechnen();
    const double ohne = lohnergebnisse().NettoWert;
    const double pkOhne = lohnergebnisse().Personalkostenwert;
    auto& e = lohneingaben();
    e.DirektVersBetrag = platform::CCur(100);
    rules::jahreseingaben().DV363 = 1;
    e.DVZahlart = 0;
    engine::Lohnrechnen();
    // In addition to the pay: the net is untouched, the employer pays it.
    EXPECT_NEAR(lohnergebnisse().NettoWert, ohne, 0.005);
    EXPECT_NEAR(lohnergebnisse().Personalkostenwert, pkOhne + 100.0, 0.005);
}

TEST_F(Lohnrechnen, PauschsteuerTraegtArbeitgeber) {
    Fall f;
    setze(f);
    auto& e = lohneingaben();
    e.DirektVersBetrag = platform::CCur(100);
    e.PKPauschalteil = platform::CCur(0);
    e.PauschsteuerAN = 0;
    engine::Lohnrechnen();
    EXPECT_EQ(betrag(lohn->PauschAnz.caption()), 0.0);
    EXPECT_EQ(lohnergebnisse().Tortenwerte[3], QStringLiteral("0"));
}

TEST_F(Lohnrechnen, KeinFensterKeineRechnung) {
    lohn.reset();
    lohnergebnisse().NettoWert = 123;
    engine::Lohnrechnen();
    EXPECT_EQ(lohnergebnisse().NettoWert, 123.0);
}

} // namespace
} // namespace enginetest
