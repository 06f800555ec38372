// The benefit losses of a salary conversion, read from the results window's
// captions: pay liable to insurance, unemployment benefit, sick pay and
// parental benefit before and after.
#include "compensation/LeistungsVergleich.h"

#include "Leistungsfall.h"
#include "analysis/Analysewerte.h"
#include "engine/Lohnwerte.h"
#include "rules/Beitraege.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrestabellen.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

using compensation::leistungsvergleich;
using compensation::LeistungsVergleichBerechnen;
using platform::CCur;

namespace {

class LeistungsVergleichTest : public ::testing::Test {
protected:
    void jahr(int j, int monat = 1) { testsupport::leistungsjahr(j, monat); }
    void zeilen(double svVorher, double nettoVorher, double svNachher, double nettoNachher) {
        testsupport::leistungszeilen(ergebnis, svVorher, nettoVorher, svNachher, nettoNachher);
    }
    bool rechnen() { return LeistungsVergleichBerechnen(ergebnis); }

    testsupport::ErgebnisVorlage ergebnis;
};

TEST_F(LeistungsVergleichTest, OhneGeburtsdatumMeldungUndFeld) {
    jahr(2026);
    zeilen(3000, 2000, 2800, 1900);
    analysis::falleingaben().Geburtsdatumtext.clear();
    leistungsvergleich().SVEntgeltVorher = CCur(1234);

    xvktest::ScriptedDialogs dialoge;
    dialoge.answer(platform::vbOK);
    EXPECT_FALSE(rechnen());
    ASSERT_EQ(dialoge.messages().size(), 1u);
    EXPECT_EQ(dialoge.messages()[0].text, QStringLiteral("Kein Geburtsdatum angegeben!"));
    EXPECT_TRUE(ergebnis.geburtsdatumSichtbar);
    EXPECT_EQ(leistungsvergleich().SVEntgeltVorher, CCur(1234)); // nothing computed

    // the date typed into the results window: the second click runs through
    analysis::falleingaben().Geburtsdatumtext = QStringLiteral("03.04.1980");
    EXPECT_TRUE(rechnen());
    EXPECT_FALSE(ergebnis.geburtsdatumSichtbar);
    EXPECT_EQ(leistungsvergleich().SVEntgeltVorher, CCur(3000));
    EXPECT_EQ(leistungsvergleich().SVEntgeltMinderung, CCur(200));
    EXPECT_EQ(leistungsvergleich().BAVMonatsbeitrag, CCur(100));
    EXPECT_EQ(leistungsvergleich().NettoAufwand, CCur(45.5));
}

TEST_F(LeistungsVergleichTest, BeitragsbemessungsgrenzenUndSVFreierGF) {
    // 2023 west: pension ceiling 7 300, health ceiling 4 987.50 a month
    // (Sozialversicherungs-Rechengrößenverordnung 2023).
    jahr(2023);
    zeilen(8000, 4200, 7800, 4100);
    ASSERT_TRUE(rechnen());
    const auto& v = leistungsvergleich();
    EXPECT_EQ(v.SVEntgeltVorher, CCur(7300));
    EXPECT_EQ(v.SVEntgeltNachher, CCur(7300));
    EXPECT_EQ(v.SVEntgeltMinderung, CCur(0));
    EXPECT_EQ(v.KVEntgeltVorher, CCur(4987.5));
    EXPECT_EQ(v.KVEntgeltMinderung, CCur(0));
    EXPECT_EQ(v.ALGMonatVerlust, CCur(0));

    // only the part of the conversion below the ceiling counts
    zeilen(7400, 4200, 7000, 4000);
    ASSERT_TRUE(rechnen());
    EXPECT_EQ(v.SVEntgeltMinderung, CCur(300));

    // the SV-free director: no insured pay, no unemployment or sick pay, but
    // a parental benefit from the net pay (2023: 4 200 - 83.33 = 4 116.67,
    // above the 2 769.23 limit; 2 769.23 x 0.65 = 1 799.9995 -> 1 800.00)
    analysis::falleingaben().Berufsstatus = 2;
    ASSERT_TRUE(rechnen());
    EXPECT_EQ(v.SVEntgeltVorher, CCur(0));
    EXPECT_EQ(v.SVEntgeltMinderung, CCur(0));
    EXPECT_EQ(v.ALGTagVorher, CCur(0));
    EXPECT_EQ(v.KGZahlTagVorher, CCur(0));
    EXPECT_EQ(v.KGTagVerlust, CCur(0));
    EXPECT_EQ(v.ElterngeldVorher, CCur(1800));
}

struct KGFall {
    const char* name;
    int jahr, monat;
    int rechtskreis, land;
    int kinderlos, kinderCode;
    double kvEntgelt, netto;
    double prozent70, prozent90, brutto, rv, av, pv, zahl;
};

void PrintTo(const KGFall& x, std::ostream* os) {
    *os << x.name;
}

// Sick pay (§ 47 SGB V): 70 % of the pay up to the health ceiling, at most
// 90 % of the net, a thirtieth a day; the employee's half of the pension and
// unemployment rate and the care share are taken off (§ 3 Satz 1 Nr. 3
// SGB VI, § 26 Abs. 2 Nr. 1 SGB III, § 20 Abs. 1 Nr. 1 SGB XI).
const KGFall kgFaelle[] = {
    // July 2023: RV 18.6, AV 2.6, care 3.4 with 0.6 childless: 1.7 + 0.6 = 2.3;
    // 60 x 9.3 % = 5.58, 60 x 1.3 % = 0.78, 60 x 2.3 % = 1.38
    {"Juli2023_kinderlos", 2023, 7, 0, 0, 1, 0, 3000, 2000, 2100, 1800, 60, 5.58, 0.78, 1.38, 52.26},
    // June 2023: care 3.05 with 0.35 childless: 1.525 + 0.35 = 1.875;
    // 60 x 1.875 % = 1.125 -> 1.13
    {"Juni2023_kinderlos", 2023, 6, 0, 0, 1, 0, 3000, 2000, 2100, 1800, 60, 5.58, 0.78, 1.13, 52.51},
    // the health ceiling 4 987.50: 70 % = 3 491.25, 90 % of 3 500 = 3 150
    // -> 105.00 a day; care 105 x 1.7 % = 1.785 -> 1.79 (parent, code 2)
    {"Grenze2023", 2023, 7, 0, 0, 0, 2, 6000, 3500, 3491.25, 3150, 105, 9.77, 1.37, 1.79, 92.07},
    // 2024, two children under 25: care 3.4 / 2 - 0.25 = 1.45 (§ 55 Abs. 3
    // SGB XI); 60 x 1.45 % = 0.87
    {"2024_zweiKinder", 2024, 3, 0, 0, 0, 3, 3000, 2000, 2100, 1800, 60, 5.58, 0.78, 0.87, 52.77},
    // Sachsen 2019, childless: 3.05 / 2 + 0.5 + 0.25 = 2.275; 90 % of 1 900
    // = 1 710 -> 57.00; 57 x 9.3 % = 5.301, x 1.25 % = 0.7125, x 2.275 % = 1.29675
    {"Sachsen2019", 2019, 4, 1, 3, 1, 0, 3000, 1900, 2100, 1710, 57, 5.30, 0.71, 1.30, 49.69},
};

class Krankengeld : public LeistungsVergleichTest, public ::testing::WithParamInterface<KGFall> {};

TEST_P(Krankengeld, TagessatzUndAbzuege) {
    const KGFall& k = GetParam();
    jahr(k.jahr, k.monat);
    auto& j = rules::jahreseingaben();
    j.Rechtskreis = static_cast<std::int16_t>(k.rechtskreis);
    j.Landnummer = static_cast<std::int16_t>(k.land);
    auto& f = analysis::falleingaben();
    f.FallKinderlos = static_cast<std::int16_t>(k.kinderlos);
    f.FallPVKinderCode = static_cast<std::int16_t>(k.kinderCode);
    // the care rates as the input window leaves them for the year
    const auto saetze = rules::PVSaetzeAnalyse(rules::grundwerte().Rechenjahr,
                                               rules::grundwerte().Rechenmonat, f.FallPVKinderCode);
    rules::jahresparameter().PVSatz = saetze.PVSatz;
    f.PVKinderlosSatz = saetze.PVKinderlosSatz;
    zeilen(k.kvEntgelt, k.netto, k.kvEntgelt, k.netto);
    ASSERT_TRUE(rechnen());
    const auto& v = leistungsvergleich();
    EXPECT_EQ(v.KG70ProzentVorher, CCur(k.prozent70));
    EXPECT_EQ(v.KG90ProzentVorher, CCur(k.prozent90));
    EXPECT_EQ(v.KGBruttoTagVorher, CCur(k.brutto));
    EXPECT_EQ(v.KGRVAbzugVorher, CCur(k.rv));
    EXPECT_EQ(v.KGAVAbzugVorher, CCur(k.av));
    EXPECT_EQ(v.KGPVAbzugVorher, CCur(k.pv));
    EXPECT_EQ(v.KGZahlTagVorher, CCur(k.zahl));
    EXPECT_EQ(v.KGZahlTagNachher, CCur(k.zahl));
    EXPECT_EQ(v.KGTagVerlust, CCur(0));
}

INSTANTIATE_TEST_SUITE_P(Faelle, Krankengeld, ::testing::ValuesIn(kgFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

struct EGFall {
    const char* name;
    int jahr;
    double netto, basis;
    float rate;
    double elterngeld;
};

void PrintTo(const EGFall& x, std::ostream* os) {
    *os << x.name;
}

// Parental benefit (§ 2, § 2c BEEG): the net less a twelfth of the employee
// lump sum to cents (920 / 12 = 76.67 to 2012, 83.33 from 2013, 102.50 =
// 1 230 / 12 for births from 2024), income up to 2 700 (to 2010) or
// 2 769.23; 67 %, below 1 000 0.1 points more per full 2 euro, from 2011
// above 1 200 0.1 points less per full 2 euro down to 65 %; the benefit to
// cents, halves up; at least 300, at most 1 800.
const EGFall egFaelle[] = {
    {"2014_1100", 2014, 1100, 1016.67, 0.67f, 681.17},  // 681.1689
    {"2014_900", 2014, 900, 816.67, 0.761f, 621.49},    // +91 x 0.001: 621.48587
    {"2014_2800", 2014, 2800, 2716.67, 0.65f, 1765.84}, // 1 765.8355
    {"2014_2900", 2014, 2900, 2769.23, 0.65f, 1800},    // limit: 1 799.9995
    {"2012_1100", 2012, 1100, 1023.33, 0.67f, 685.63},  // 685.6311
    {"2012_950", 2012, 950, 873.33, 0.733f, 640.15},    // +63 x 0.001: 640.15089
    // 2011: 1 300 - 76.67 = 1 223.33, 23.33 / 2 -> 11 steps: 0.659;
    // 806.17447
    {"2011_1300", 2011, 1300, 1223.33, 0.659f, 806.17},
    // 2013: 1 216.67, 8 full 2-euro steps above 1 200: 0.662; 805.43554
    {"2013_1300", 2013, 1300, 1216.67, 0.662f, 805.44},
    // 2010: 2 900 - 76.67 above 2 700; 2 700 x 0.67 = 1 809 -> 1 800
    {"2010_Hoechstbetrag", 2010, 2900, 2700, 0.67f, 1800},
    // exact halves round up: 1 233.375 and 768.825
    {"2024_2000", 2024, 2000, 1897.50, 0.65f, 1233.38},
    {"2024_1250", 2024, 1250, 1147.50, 0.67f, 768.83},
    // 400 - 102.50 = 297.50 at 100 % -> the 300 minimum
    {"2024_Mindestbetrag", 2024, 400, 297.50, 1.0f, 300},
    // births 2023: lump sum of 1 January 2022, 1 000 -> 83.33
    {"2023_1300", 2023, 1300, 1216.67, 0.662f, 805.44},
};

class Elterngeld : public LeistungsVergleichTest, public ::testing::WithParamInterface<EGFall> {};

TEST_P(Elterngeld, BasisRateBetrag) {
    const EGFall& e = GetParam();
    jahr(e.jahr);
    zeilen(3000, e.netto, 3000, e.netto);
    ASSERT_TRUE(rechnen());
    const auto& v = leistungsvergleich();
    EXPECT_EQ(v.ElternNettoVorher, CCur(e.netto));
    EXPECT_EQ(v.ElternBasisVorher, CCur(e.basis));
    EXPECT_FLOAT_EQ(v.ElternErsatzrateVorher, e.rate);
    EXPECT_EQ(v.ElterngeldVorher, CCur(e.elterngeld));
    EXPECT_EQ(v.ElterngeldNachher, CCur(e.elterngeld));
}

INSTANTIATE_TEST_SUITE_P(Faelle, Elterngeld, ::testing::ValuesIn(egFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

struct ALGFall {
    const char* name;
    int jahr;
    int klasse;
    float kinderFB;
    double svEntgelt;
    double bemessung, pauschale, leistungsentgelt, tag;
};

void PrintTo(const ALGFall& x, std::ostream* os) {
    *os << x.name;
}

// Unemployment benefit (§§ 149, 153 SGB III): twelve months' pay per
// calendar day, less the flat 21 % (to 2018) or 20 % (from 2019) and the
// wage tax; 60 %, with a child 67 %; each step to cents, halves up (§ 338
// SGB III). The pays are chosen so low that the taxable income stays below
// the basic allowance (no wage tax, no surcharge), the class II case only
// with the relief of the year (4 260 in 2026).
const ALGFall algFaelle[] = {
    // 12 x 900 / 365 = 29.589 -> 29.59; 21 %: 6.2139 -> 6.21; 23.38 x 0.60
    // = 14.028
    {"2018_21Prozent", 2018, 1, 0, 900, 29.59, 6.21, 23.38, 14.03},
    // 20 %: 5.918 -> 5.92; 23.67 x 0.60 = 14.202
    {"2019_20Prozent", 2019, 1, 0, 900, 29.59, 5.92, 23.67, 14.20},
    // with a child: 23.67 x 0.67 = 15.8589
    {"2019_mitKind", 2019, 1, 1, 900, 29.59, 5.92, 23.67, 15.86},
    // 12 x 1 600 / 365 = 52.6027 -> 52.60; annual 18 936 less the lump sum
    // 1 230, the relief 4 260, 36 and the provident allowance: below 12 348
    // (with the old 1 380 it would not be); 20 %: 10.52; 42.08 x 0.67 =
    // 28.1936 (28.20 from the unrounded 42.0822 would not be 67 % of the
    // shown 42,08)
    {"2026_Klasse2", 2026, 2, 0.5f, 1600, 52.60, 10.52, 42.08, 28.19},
};

class Arbeitslosengeld : public LeistungsVergleichTest, public ::testing::WithParamInterface<ALGFall> {};

TEST_P(Arbeitslosengeld, TagessatzOhneSteuer) {
    const ALGFall& a = GetParam();
    jahr(a.jahr);
    auto& f = analysis::falleingaben();
    f.FallStKlasse = static_cast<std::int16_t>(a.klasse);
    f.FallKinderFB = a.kinderFB;
    zeilen(a.svEntgelt, 1500, a.svEntgelt, 1500);
    ASSERT_TRUE(rechnen());
    const auto& v = leistungsvergleich();
    EXPECT_EQ(v.ALGBemessungVorher, CCur(a.bemessung));
    EXPECT_EQ(v.ALGLohnsteuerVorher, CCur(0));
    EXPECT_EQ(v.ALGSoliVorher, CCur(0));
    EXPECT_EQ(v.ALGBemessungVorher - v.ALGLeistungsentgeltVorher, CCur(a.pauschale));
    EXPECT_EQ(v.ALGLeistungsentgeltVorher, CCur(a.leistungsentgelt));
    EXPECT_EQ(v.ALGTagVorher, CCur(a.tag));
}

INSTANTIATE_TEST_SUITE_P(Faelle, Arbeitslosengeld, ::testing::ValuesIn(algFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LeistungsVergleichTest, ArbeitslosengeldVerlustUndSteuerklassen) {
    jahr(2019);
    // 800: 26.3014, 20 % 5.2603, 21.0411 x 0.60 = 12.6247 -> 12.62;
    // 900 gives 14.20 a day: 30 x 1.58 = 47.40 a month
    zeilen(900, 1500, 800, 1450);
    ASSERT_TRUE(rechnen());
    const auto& v = leistungsvergleich();
    EXPECT_EQ(v.ALGTagNachher, CCur(12.62));
    EXPECT_EQ(v.ALGMonatVerlust, CCur(47.40));

    // the same pay in class I is taxed where class II with its relief is not
    jahr(2026);
    zeilen(1600, 1500, 1600, 1500);
    auto& f = analysis::falleingaben();
    f.FallKinderFB = 0.5f;
    f.FallStKlasse = 1;
    ASSERT_TRUE(rechnen());
    EXPECT_GT(v.ALGLohnsteuerVorher, CCur(0));
    const auto tagKlasse1 = v.ALGTagVorher;
    f.FallStKlasse = 2;
    ASSERT_TRUE(rechnen());
    EXPECT_EQ(v.ALGLohnsteuerVorher, CCur(0));
    EXPECT_GT(v.ALGTagVorher, tagKlasse1);
}

// The benefit's wage tax follows the flow in force at the start of the year
// (§ 153 Abs. 1 Satz 2 Nr. 2 SGB III), whatever month the analysis is for.
// December 2024, class II, 8 200 (capped at the pension ceiling 7 550):
// 12 x 7 550 / 365 = 248.22 a day; with the January flow the daily tax is
// 51.73 and the benefit 98.39 (the December catch-up flow on an annual
// wage gave 50.57 and 99.16).
TEST_F(LeistungsVergleichTest, ArbeitslosengeldSteuerNachDemFlussVomJahresanfang) {
    jahr(2024, 12);
    auto& f = analysis::falleingaben();
    f.FallStKlasse = 2;
    f.FallKinderFB = 1;
    rules::beitragswerte().KVZusatzsatz = 1.7f; // the average rate of 2024
    zeilen(8200, 5000, 8000, 4900);
    ASSERT_TRUE(rechnen());
    const auto& v = leistungsvergleich();
    EXPECT_EQ(v.ALGBemessungVorher, CCur(248.22));
    EXPECT_EQ(v.ALGLohnsteuerVorher, CCur(51.73));
    EXPECT_EQ(v.ALGTagVorher, CCur(98.39));

    // Every month of a year whose flow changed within it (June 2022: basic
    // allowance and lump sum; July 2023: care rates; April 2024: the care
    // discount for children; December 2024: the catch-up) gives the figures
    // of January, in every class.
    struct Fall {
        int jahr, klasse;
        float kinderFB;
        double sv;
    };
    const Fall faelle[] = {{2022, 1, 0, 3500},    {2022, 3, 1, 5200}, {2022, 5, 0, 2900}, {2023, 1, 0, 4100},
                           {2023, 4, 1, 3333.33}, {2023, 6, 0, 2500}, {2024, 1, 2, 3500}, {2024, 3, 2, 6400},
                           {2024, 5, 0, 3200},    {2024, 2, 1, 8200}, {2015, 1, 0, 3000}, {2015, 5, 0, 3200}};
    for (const Fall& fall : faelle) {
        platform::Currency januar[4]{};
        for (int monat = 1; monat <= 12; ++monat) {
            SCOPED_TRACE(testing::Message()
                         << fall.jahr << "-" << monat << " Klasse " << fall.klasse << " " << fall.sv);
            jahr(fall.jahr, monat);
            f.FallStKlasse = std::int16_t(fall.klasse);
            f.FallKinderFB = fall.kinderFB;
            rules::beitragswerte().KVZusatzsatz = 1.3f;
            // two children under 25: the care discount counted from April 2024
            rules::beitragswerte().PVZuschlag = fall.kinderFB >= 2 ? -0.25f : 0;
            zeilen(fall.sv, 2500, fall.sv - 250, 2400);
            ASSERT_TRUE(rechnen());
            const platform::Currency jetzt[4] = {v.ALGLohnsteuerVorher, v.ALGSoliVorher, v.ALGTagVorher,
                                                 v.ALGTagNachher};
            ASSERT_EQ(rules::grundwerte().Rechenmonat, monat) << "the month is left as it was";
            for (int i = 0; i < 4; ++i) {
                if (monat == 1)
                    januar[i] = jetzt[i];
                else
                    EXPECT_EQ(jetzt[i], januar[i]) << "figure " << i;
            }
        }
    }
}

// 2015 started on the 2014 tariff (basic allowance 8 354); the raised 8 472
// came only with the December flow. Class I, 972 a month, additional health
// rate 0.9: 12 x 972 / 365 = 31.96 a day, annual wage Int(360 x 31.96) =
// 11 505. Provident allowance: pension part 11 505 x 60 % x 9.35 % =
// 645.43, minimum 12 % = 1 380.60, together 2 026.03 -> 2 027 (health and
// care 9.075 % = 1 044.07 with the pension part is less). Taxable 11 505 -
// 2 027 - 1 000 - 36 = 8 442; 2014 tariff: y = 0.0088, (974.58 y + 1 400) y =
// 12.39 -> 12 a year, Int(1 200 / 360) / 100 = 0.03 a day (the 2015 tariff
// would give 0). 21 % of 31.96 = 6.7116 -> 6.71; 31.96 - 6.71 - 0.03 =
// 25.22; x 60 % = 15.132 -> 15.13.
TEST_F(LeistungsVergleichTest, ArbeitslosengeldSteuer2015NachDemTarifVomJahresanfang) {
    for (int monat : {1, 7, 12}) {
        SCOPED_TRACE(monat);
        jahr(2015, monat);
        auto& b = rules::beitragswerte();
        b.KVZusatzsatz = 0.9f;
        b.PVAufteilung = 1;
        b.PVZuschlag = 0;
        rules::steuerwerte().PVKinderlos = 0;
        rules::steuerwerte().PrivatKV = 0;
        engine::lohneingaben().BesondereLStTabelle = 0;
        zeilen(972, 800, 972, 800);
        ASSERT_TRUE(rechnen());
        const auto& v = leistungsvergleich();
        EXPECT_EQ(v.ALGBemessungVorher, CCur(31.96));
        EXPECT_EQ(v.ALGPauschaleVorher, CCur(6.71));
        EXPECT_EQ(v.ALGLohnsteuerVorher, CCur(0.03));
        EXPECT_EQ(v.ALGSoliVorher, CCur(0));
        EXPECT_EQ(v.ALGLeistungsentgeltVorher, CCur(25.22));
        EXPECT_EQ(v.ALGTagVorher, CCur(15.13));
    }
}

} // namespace
