// The free parts of a BAV payment, the highest funded payment, the
// employer's share of the contribution rates and the flat taxes of an old
// direct insurance, with the worked figures of the rules.
#include "rules/BAVFoerderung.h"
#include "rules/Grundwerte.h"
#include "rules/Jahrestabellen.h"

#include <gtest/gtest.h>

namespace {

using platform::CCur;
using platform::Currency;
using rules::NeueBAVEingaben;

Currency eur(double x) {
    return CCur(x);
}

struct Neufall {
    const char* name;
    NeueBAVEingaben e;
    double zahlung;
    double steuerfrei, svfrei, max;
};

NeueBAVEingaben eingaben(std::int16_t weg, std::int16_t altArt, double altBetrag = 0, double altSt = 0,
                         double altSV = 0, bool mitZuschuss = false, double zuschuss = 0, double brutto = 0) {
    NeueBAVEingaben e;
    e.wegNeu = weg;
    e.altArt = altArt;
    e.altBetrag = eur(altBetrag);
    e.altSteuerfrei = eur(altSt);
    e.altSVFrei = eur(altSV);
    e.grenze = eur(322);
    e.aufstockung = eur(150);
    e.mitZuschuss = mitZuschuss;
    e.zuschuss = eur(zuschuss);
    e.bruttoVorher = eur(brutto);
    return e;
}

TEST(BAVFoerderung, FreiteileDerNeuenZahlung) {
    const Neufall faelle[] = {
        {"ohne alte BAV, Pensionskasse", eingaben(1, -1), 500, 472, 322, 472},
        {"kein Weg gewählt wie §3 Nr. 63", eingaben(-1, -1), 500, 472, 322, 472},
        {"alte §40b", eingaben(1, 0), 500, 322, 322, 322},
        {"alte §3 Nr. 63 verbraucht die Grenzen", eingaben(1, 1, 400, 400, 322), 100, 72, 0, 72},
        {"alte U-Kasse, neue Pensionskasse", eingaben(1, 4, 0, 0, 0, false, 0, 3000), 500, 472, 322, 3000},
        {"neue U-Kasse in S1", eingaben(3, -1, 0, 0, 0, false, 0, 3100), 600, 600, 322, 3100},
        {"neue U-Kasse in S3: Zuschuss SV-frei ohne Grenze", eingaben(3, -1, 0, 0, 0, true, 100, 3100), 600,
         600, 422, 3100},
    };
    for (const auto& f : faelle) {
        const auto t = rules::NeueBAVFreiteile(f.e, eur(f.zahlung));
        EXPECT_EQ(t.steuerfrei, eur(f.steuerfrei)) << f.name;
        EXPECT_EQ(t.svfrei, eur(f.svfrei)) << f.name;
        EXPECT_EQ(t.maxFoerderung, eur(f.max)) << f.name;
    }
}

// From 2018 an old § 40b contract lowers the 8 % room by its flat-taxed
// contributions; up to 2017 it takes away the top-up. The SV-free 4 % stays.
TEST(BAVFoerderung, Alte40bVersicherungNachJahr) {
    rules::SVWerteLaden();
    struct {
        std::int16_t jahr;
        double grenze, aufstockung, alt40b, steuerfrei, svfrei;
    } const faelle[] = {
        {124, 302, 302, 146, 458, 302}, // 604 - 146
        {118, 260, 260, 146, 374, 260}, // 520 - 146
        {125, 322, 322, 100, 500, 322}, // room 544, payment 500 within it
        {117, 254, 150, 146, 254, 254}, // before 2018: the 4 % only
    };
    for (const auto& f : faelle) {
        auto e = eingaben(1, 0, f.alt40b);
        e.jahr = f.jahr;
        e.grenze = eur(f.grenze);
        e.aufstockung = eur(f.aufstockung);
        const auto t = rules::NeueBAVFreiteile(e, eur(500));
        EXPECT_EQ(t.steuerfrei, eur(f.steuerfrei)) << f.jahr;
        EXPECT_EQ(t.svfrei, eur(f.svfrei)) << f.jahr;
        EXPECT_EQ(t.maxFoerderung, f.jahr < 118 ? eur(f.grenze) : eur(f.grenze + f.aufstockung - f.alt40b))
            << f.jahr;
    }
}

// A second employment (class VI) frees nothing, whatever the route.
TEST(BAVFoerderung, KlasseSechsBefreitNichts) {
    for (std::int16_t weg : {-1, 1, 3}) {
        auto e = eingaben(weg, -1, 0, 0, 0, true, 100, 3100);
        e.klasse = 6;
        const auto t = rules::NeueBAVFreiteile(e, eur(500));
        EXPECT_EQ(t.steuerfrei, Currency{}) << weg;
        EXPECT_EQ(t.svfrei, Currency{}) << weg;
        EXPECT_EQ(t.maxFoerderung, Currency{}) << weg;
        e.klasse = 5;
        EXPECT_GT(rules::NeueBAVFreiteile(e, eur(500)).svfrei, Currency{}) << weg;
    }
}

// An existing contract whose free part exceeds the room (a top-up of
// another year): the highest funded payment is 0, not negative.
TEST(BAVFoerderung, HoechsteFoerderungNieNegativ) {
    const auto t = rules::NeueBAVFreiteile(eingaben(1, 2, 700, 592, 322), Currency{});
    EXPECT_EQ(t.maxFoerderung, Currency{});
    EXPECT_EQ(t.steuerfrei, Currency{});
}

TEST(BAVFoerderung, FreiteileDerBestehendenBAV) {
    struct {
        std::int16_t art;
        double betrag, zuschuss, grenze, steuerfrei, svfrei;
    } const faelle[] = {
        {-1, 0, 0, 250, 0, 0},      {0, 146.37, 20, 250, 0, 20},  {2, 400, 0, 322, 400, 322},
        {2, 700, 0, 322, 472, 322}, {4, 300, 100, 250, 300, 300}, {4, 300, 40, 250, 300, 290},
    };
    for (const auto& f : faelle) {
        const auto t = rules::AltBAVFreiteile(f.art, eur(f.betrag), eur(f.zuschuss), eur(f.grenze), eur(150));
        EXPECT_EQ(t.steuerfrei, eur(f.steuerfrei)) << f.art << " " << f.betrag;
        EXPECT_EQ(t.svfrei, eur(f.svfrei)) << f.art << " " << f.zuschuss;
    }
}

// 2024: health 14,6 + 1,7, care 3,4, pension 18,6, unemployment 2,6. From
// 2019 the employer pays half of the additional rate; before, it does not.
TEST(BAVFoerderung, AGSVAnteilMitSachsen) {
    rules::SVWerteLaden();
    EXPECT_FLOAT_EQ(rules::AGSVAnteilProzent(124, 14.6f, 1.7f, 0, 3), 20.45f);
    EXPECT_FLOAT_EQ(rules::AGSVAnteilProzent(124, 14.6f, 1.7f, 1, 2), 20.45f);
    EXPECT_FLOAT_EQ(rules::AGSVAnteilProzent(124, 14.6f, 1.7f, 1, 3), 19.95f);
    EXPECT_FLOAT_EQ(rules::AGSVAnteilProzent(119, 14.6f, 0.9f, 0, 0), 19.825f);
    EXPECT_FLOAT_EQ(rules::AGSVAnteilProzent(118, 14.6f, 1.0f, 0, 0), 19.375f);
    // a year outside the tables counts with rates of 0
    EXPECT_FLOAT_EQ(rules::AGSVAnteilProzent(80, 14.6f, 1.0f, 0, 0), 7.3f);
    // privately insured: the employer's fixed subsidies do not fall with the
    // pay, so pension and unemployment alone, (18,6 + 2,6) / 2, in Sachsen too
    EXPECT_FLOAT_EQ(rules::AGSVAnteilProzent(124, 14.6f, 1.7f, 0, 3, false), 10.6f);
    EXPECT_FLOAT_EQ(rules::AGSVAnteilProzent(124, 14.6f, 1.7f, 1, 3, false), 10.6f);
}

TEST(BAVFoerderung, PauschsteuernEinerAlten40bVersicherung) {
    EXPECT_EQ(rules::Pauschsteuer40b(eur(146.37), 7), eur(32.91));
    EXPECT_EQ(rules::Pauschsteuer40b(eur(146.37), 0), eur(29.27 + 1.60));
    EXPECT_EQ(rules::Pauschsteuer40b(Currency{}, 9), Currency{});
}

TEST(BAVFoerderung, VierProzentGrenzeAlsBetrag) {
    rules::SVWerteLaden();
    // 2025: 8 050 a month
    EXPECT_EQ(rules::BAVVierProzentBetrag(125), eur(322));
}

} // namespace
