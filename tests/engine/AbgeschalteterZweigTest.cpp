// A branch of social insurance switched off (its rate 0) or a managing
// director free of social insurance: no contribution to that branch on either
// side, in the transition zone as outside it, for the month, on a one-off
// payment and as a subsidy to the privately insured. In the zone from October
// 2022 the employer's share is the total on the reduced base less the
// employee's: a branch switched off must leave no total behind, neither the
// care surcharge nor the additional health rate.
#include "LohnrechnenFall.h"
#include "SozialversicherungFall.h"

#include "engine/Arbeitgeberkosten.h"
#include "engine/EinmalAnzeigen.h"
#include "engine/Lohnrechnen.h"
#include "engine/Lohnwerte.h"
#include "engine/Sozialversicherung.h"
#include "platform/Currency.h"
#include "rules/Beitraege.h"
#include "rules/Rechenjahr.h"
#include "support/Testnamen.h"

#include <ostream>

namespace {

using engine::lohneingaben;
using engine::lohnergebnisse;

// RenteGeladen: the pension rate 0 with the Knappschaft factor left at 1, as
// a loaded data file leaves them. SVFreiMitKVSatz: free of social insurance
// with a health rate another box chose since (the settings window's
// pensioner boxes set 14,6 or 14,0).
enum class Zweig { Pflege, Kranken, Rente, RenteGeladen, Arbeitslos, SVFrei, SVFreiMitKVSatz };

struct Abgeschaltet {
    const char* name;
    Zweig zweig;
    int jahr, monat, rechtskreis, land;
    bool sachsen;  // the Saxony split of the care rate
    int kinder;    // children under 25; 0 = childless
    double brutto; // in the zone unless the name says otherwise
    bool knappschaft = false;
    bool rentner = false;    // over 64 and drawing an old-age pension
    bool aufstocken = false; // the mini-job pension top-up ticked
};

void PrintTo(const Abgeschaltet& f, std::ostream* os) {
    *os << f.name;
}

// How the employer is charged besides the month itself.
enum class Art { Monat, Einmalzahlung, Zuschuss };

class AbgeschalteterZweig : public enginetest::LohnFixture,
                            public ::testing::WithParamInterface<Abgeschaltet> {
protected:
    void rechnen(const Abgeschaltet& f, Art art) {
        enginetest::Fall fall;
        fall.jahr = f.jahr;
        fall.monat = f.monat;
        fall.rechtskreis = f.rechtskreis;
        fall.land = f.land;
        fall.brutto = f.brutto;
        fall.kinderlos = f.kinder == 0;
        fall.kvZusatz = 2.5f;
        setze(fall);
        auto& bw = rules::beitragswerte();
        auto& je = rules::jahreseingaben();
        bw.PVAufteilung = f.sachsen ? 2 : 1;
        if (f.kinder > 0) {
            bw.PVKinderCode = static_cast<std::int16_t>(f.kinder + 1);
            bw.PVZuschlag = rules::PVKinderFaktor(bw.PVKinderCode);
        }
        switch (f.zweig) {
        case Zweig::Pflege:
            je.PVFaktor = 0;
            break;
        case Zweig::Kranken:
            // the additional rate stays in its box, as the settings leave it
            bw.KVSatz = 0;
            break;
        case Zweig::Rente:
            je.RVFaktor = 0;
            je.KnappFaktor = 0;
            break;
        case Zweig::RenteGeladen:
            je.RVFaktor = 0;
            je.KnappFaktor = 1;
            break;
        case Zweig::Arbeitslos:
            je.AVFaktor = 0;
            break;
        case Zweig::SVFrei:
            je.SVPflicht = 0;
            je.KnappFaktor = 0;
            bw.KVSatz = 0;
            break;
        case Zweig::SVFreiMitKVSatz:
            je.SVPflicht = 0;
            je.KnappFaktor = 0;
            bw.KVSatz = f.rentner ? 14.0f : 14.6f;
            break;
        }
        je.Knappschaft = f.knappschaft ? 1 : 0;
        auto& e = lohneingaben();
        e.Ueber64 = f.rentner ? 1 : 0;
        e.AltersrentenBezieher = f.rentner ? 1 : 0;
        e.RVAufstocken = f.aufstocken ? 1 : 0;
        e.Einmalzahlung = platform::CCur(art == Art::Einmalzahlung ? 500 : 0);
        e.ImmerDaAn = art == Art::Zuschuss ? 1 : 0;
        e.KVArt = 3;
        engine::Lohnrechnen();
    }
};

TEST_P(AbgeschalteterZweig, NoContributionOnEitherSide) {
    const auto f = GetParam();
    for (Art art : {Art::Monat, Art::Einmalzahlung, Art::Zuschuss}) {
        SCOPED_TRACE(static_cast<int>(art));
        rechnen(f, art);
        const auto& r = lohnergebnisse();
        const bool alle = f.zweig == Zweig::SVFrei || f.zweig == Zweig::SVFreiMitKVSatz;
        if (alle || f.zweig == Zweig::Pflege) {
            EXPECT_EQ(r.PVBeitragAN, 0);
            EXPECT_EQ(r.ANAnteilPV, 0);
            EXPECT_EQ(r.AGAnteilPV, 0);
            EXPECT_EQ(r.AGEinmalPV, 0);
        }
        if (alle || f.zweig == Zweig::Kranken) {
            EXPECT_EQ(r.KVBeitragAN, 0);
            EXPECT_EQ(r.ANAnteilKV, 0);
            EXPECT_EQ(r.AGAnteilKV, 0);
            EXPECT_EQ(r.AGEinmalKV, 0);
        }
        const bool rente = f.zweig == Zweig::Rente || f.zweig == Zweig::RenteGeladen;
        if (alle || rente) {
            EXPECT_EQ(r.RVBeitragAN, 0);
            EXPECT_EQ(r.AGAnteilRV, 0);
            EXPECT_EQ(r.AGEinmalRV, 0);
        }
        if (alle || f.zweig == Zweig::Arbeitslos) {
            EXPECT_EQ(r.AVBeitragAN, 0);
            EXPECT_EQ(r.AGAnteilAV, 0);
            EXPECT_EQ(r.AGEinmalAV, 0);
        }
        if (alle || rente) EXPECT_EQ(r.ANAnteilRV, 0);
        if (alle || f.zweig == Zweig::Arbeitslos) EXPECT_EQ(r.ANAnteilAV, 0);
        if (alle) {
            EXPECT_EQ(r.ANAnteilSumme, 0);
            EXPECT_EQ(r.AGAnteilSumme, 0);
            EXPECT_EQ(r.SVBeitragSumme, 0);
        }
    }
}

// Nordrhein-Westfalen 0/7, Sachsen 1/3, Brandenburg 1/4. The figures in the
// comments are what the employer would be charged if the zone's total kept
// the care surcharge or discount (on the reduced base or the employee's base;
// 5/2025, 1200 €: 1097,83 € and 891,97 €) or the additional health rate of a
// branch switched off.
INSTANTIATE_TEST_SUITE_P(
    Faelle, AbgeschalteterZweig,
    ::testing::Values(
        // 0,6 % of 1097,83 € = 6,59 €
        Abgeschaltet{"Pflege 5_2025 Sachsen kinderlos", Zweig::Pflege, 2025, 5, 1, 3, true, 0, 1200.00},
        // the discount of 0,5 points on 891,97 €: -4,46 €
        Abgeschaltet{"Pflege 5_2025 Sachsen drei Kinder", Zweig::Pflege, 2025, 5, 1, 3, true, 3, 1200.00},
        Abgeschaltet{"Pflege 5_2025 Brandenburg drei Kinder", Zweig::Pflege, 2025, 5, 1, 4, false, 3,
                     1200.00},
        // 0,6 % of the reduced base 1445,93 €: 8,68 €
        Abgeschaltet{"Pflege 11_2023 West kinderlos", Zweig::Pflege, 2023, 11, 0, 7, false, 0, 1500.00},
        Abgeschaltet{"Pflege 10_2022 West kinderlos", Zweig::Pflege, 2022, 10, 0, 7, false, 0, 900.00},
        Abgeschaltet{"Pflege 5_2025 West kinderlos ausserhalb", Zweig::Pflege, 2025, 5, 0, 7, false, 0,
                     3000.00},
        // twice 1,25 % of 1097,83 €: 27,44 €
        Abgeschaltet{"Kranken 5_2025 West", Zweig::Kranken, 2025, 5, 0, 7, false, 2, 1200.00},
        Abgeschaltet{"Kranken 5_2025 West ausserhalb", Zweig::Kranken, 2025, 5, 0, 7, false, 2, 3000.00},
        Abgeschaltet{"Kranken 3_2021 West", Zweig::Kranken, 2021, 3, 0, 7, false, 0, 800.00},
        Abgeschaltet{"Rente 5_2025 Ost", Zweig::Rente, 2025, 5, 1, 4, false, 0, 1200.00},
        Abgeschaltet{"Rente Knappschaft 5_2025 West", Zweig::Rente, 2025, 5, 0, 7, false, 0, 1200.00, true},
        Abgeschaltet{"Rente Knappschaft 5_2018 West", Zweig::Rente, 2018, 5, 0, 7, false, 0, 600.00, true},
        Abgeschaltet{"Arbeitslos 5_2025 West", Zweig::Arbeitslos, 2025, 5, 0, 7, false, 0, 1200.00},
        Abgeschaltet{"SV frei 5_2025 Sachsen kinderlos", Zweig::SVFrei, 2025, 5, 1, 3, true, 0, 1200.00},
        Abgeschaltet{"SV frei 5_2025 Sachsen drei Kinder", Zweig::SVFrei, 2025, 5, 1, 3, true, 3, 1200.00},
        Abgeschaltet{"SV frei 5_2025 Brandenburg drei Kinder", Zweig::SVFrei, 2025, 5, 1, 4, false, 3,
                     1200.00},
        Abgeschaltet{"SV frei 11_2023 West kinderlos", Zweig::SVFrei, 2023, 11, 0, 7, false, 0, 1500.00},
        Abgeschaltet{"SV frei 3_2021 West kinderlos Knappschaft", Zweig::SVFrei, 2021, 3, 0, 7, false, 0,
                     800.00, true},
        Abgeschaltet{"SV frei 5_2025 West ausserhalb", Zweig::SVFrei, 2025, 5, 0, 7, false, 0, 3000.00},
        // At the mini-job limit the flat levies would be 13 % and 15 % of the
        // pay (556,00 €: 72,28 € and 83,40 €; 449,99 €: 58,50 € and 67,50 €),
        // the top-up 3,6 % less (-20,02 €) on a pension rate of 0.
        Abgeschaltet{"SV frei 5_2025 Minijob", Zweig::SVFrei, 2025, 5, 0, 7, false, 2, 556.00},
        Abgeschaltet{"SV frei 1_2013 Minijob", Zweig::SVFrei, 2013, 1, 0, 7, false, 0, 449.99},
        Abgeschaltet{"SV frei 5_2025 Minijob Aufstockung", Zweig::SVFrei, 2025, 5, 0, 7, false, 0, 556.00,
                     false, false, true},
        Abgeschaltet{"SV frei 5_2025 Minijob Knappschaft", Zweig::SVFrei, 2025, 5, 0, 7, false, 0, 300.00,
                     true},
        // Drawing an old-age pension, the employer's own shares of a pensioner
        // on the zone's reduced base would be 18,6 % and 2,6 % over two
        // (1097,83 €: 102,10 € and 14,27 €; 10/2022, 900 €: 74,32 € and 9,59 €).
        Abgeschaltet{"SV frei Rentner 5_2025 Zone", Zweig::SVFrei, 2025, 5, 0, 7, false, 0, 1200.00, false,
                     true},
        Abgeschaltet{"SV frei Rentner 10_2022 Zone", Zweig::SVFrei, 2022, 10, 0, 7, false, 0, 900.00, false,
                     true},
        Abgeschaltet{"SV frei Rentner 5_2025 Zone Knappschaft", Zweig::SVFrei, 2025, 5, 0, 7, false, 0,
                     1200.00, true, true},
        Abgeschaltet{"SV frei Rentner 3_2021 Zone", Zweig::SVFrei, 2021, 3, 0, 7, false, 0, 800.00, false,
                     true},
        Abgeschaltet{"SV frei Rentner 5_2025 ausserhalb", Zweig::SVFrei, 2025, 5, 0, 7, false, 0, 3000.00,
                     false, true},
        Abgeschaltet{"SV frei Rentner 5_2025 Minijob", Zweig::SVFrei, 2025, 5, 0, 7, false, 0, 556.00, false,
                     true},
        // With the health rate left at 14,6 (14,0 for a pensioner) each side
        // would pay 7,3 % of 3 000 €: 219,00 €; of the zone's base in 5/2025
        // (1 200 €: 1 097,83 €) the total 160,28 €; the mini job's flat levy
        // 13 % of 556 €: 72,28 €.
        Abgeschaltet{"SV frei KV-Satz 5_2025 ausserhalb", Zweig::SVFreiMitKVSatz, 2025, 5, 0, 7, false, 0,
                     3000.00},
        Abgeschaltet{"SV frei KV-Satz 5_2025 Zone", Zweig::SVFreiMitKVSatz, 2025, 5, 0, 7, false, 2, 1200.00},
        Abgeschaltet{"SV frei KV-Satz 3_2021 Zone", Zweig::SVFreiMitKVSatz, 2021, 3, 1, 3, true, 0, 800.00},
        Abgeschaltet{"SV frei KV-Satz 5_2025 Minijob", Zweig::SVFreiMitKVSatz, 2025, 5, 0, 7, false, 0,
                     556.00},
        Abgeschaltet{"SV frei KV-Satz Rentner 5_2025 ausserhalb", Zweig::SVFreiMitKVSatz, 2025, 5, 0, 7,
                     false, 0, 3000.00, false, true},
        Abgeschaltet{"SV frei KV-Satz Rentner 10_2022 Zone", Zweig::SVFreiMitKVSatz, 2022, 10, 0, 7, false, 0,
                     900.00, false, true},
        // A pension rate of 0 switches the Knappschaft extra rate off too, as
        // a loaded file leaves it (its factor still 1): 6,1 % of 3000 €, of
        // the ceiling, of the zone's base 1097,83 € and over two of 600 €
        // would remain (183,00 €, 549,00 €, 66,96 €, 36,60 €).
        Abgeschaltet{"Rente Knappschaft Faktor 5_2025 ausserhalb", Zweig::RenteGeladen, 2025, 5, 0, 7, false,
                     0, 3000.00, true},
        Abgeschaltet{"Rente Knappschaft Faktor 5_2025 ueber der Grenze", Zweig::RenteGeladen, 2025, 5, 0, 7,
                     false, 0, 9000.00, true},
        Abgeschaltet{"Rente Knappschaft Faktor 5_2025 Zone", Zweig::RenteGeladen, 2025, 5, 0, 7, false, 0,
                     1200.00, true},
        Abgeschaltet{"Rente Knappschaft Faktor 5_2018 Zone", Zweig::RenteGeladen, 2018, 5, 0, 7, false, 0,
                     600.00, true}),
    xvktest::NachName());

// The employer's cost of a LAZ deposit holds no care share without care
// insurance, also under the Saxony split (whose employer rate would otherwise
// turn negative). 5/2025, 200 € into the account: half of 14,6 + 2,5 + 18,6 +
// 2,6 points of it (health with its additional rate, pension, unemployment).
using LAZOhnePflege = svtest::SVTest;

TEST_F(LAZOhnePflege, SaxonySplitLeavesNoCareShare) {
    monat(2025, 5, 2.5f);
    rules::beitragswerte().PVAufteilung = 2;
    rules::jahresparameter().PVSatz = 0;
    auto& e = lohneingaben();
    e.BAVWeg = 2;
    e.NettoBeAbzuege[1] = platform::CCur(-200);
    lohn(3000);
    engine::SozialversicherungAN();
    EXPECT_NEAR(lohnergebnisse().LAZKosten, 14.60 + 2.50 + 18.60 + 2.60, 1e-9);
}

// The bracketed view of a one-off payment derives the employer's care part
// from the month's share; without care insurance it is 0, also in Saxony.
TEST_F(LAZOhnePflege, BracketedOneOffViewHoldsNoCarePart) {
    monat(2025, 6, 2.5f);
    rules::beitragswerte().PVAufteilung = 2;
    rules::jahresparameter().PVSatz = 0;
    auto& e = lohneingaben();
    auto& r = lohnergebnisse();
    e.EinmalKlammerAnsicht = -1;
    r.SVBruttoMonat = platform::CCur(4000);
    const char* texte[] = {"(1000,00)", "(100,00)", "(5,50)",  "(0,00)",
                           "(85,50)",   "(93,00)",  "(13,00)", "(0,00)"};
    for (int i = 0; i < 8; ++i)
        engine::EinmalCaptionSetzen(i, QString::fromLatin1(texte[i]));
    engine::Arbeitgeberkosten();
    EXPECT_EQ(r.AGAnteilPV, 0);
    EXPECT_EQ(r.AGEinmalPV, 0);
}

} // namespace
