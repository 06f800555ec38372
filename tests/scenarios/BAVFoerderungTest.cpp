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

// 2024: health 14,6, care 3,4, pension 18,6, unemployment 2,6.
TEST(BAVFoerderung, AGSVAnteilMitSachsen) {
    rules::SVWerteLaden();
    EXPECT_FLOAT_EQ(rules::AGSVAnteilProzent(124, 14.6f, 0, 3), 19.6f);
    EXPECT_FLOAT_EQ(rules::AGSVAnteilProzent(124, 14.6f, 1, 2), 19.6f);
    EXPECT_FLOAT_EQ(rules::AGSVAnteilProzent(124, 14.6f, 1, 3), 19.1f);
    // a year outside the tables counts with rates of 0
    EXPECT_FLOAT_EQ(rules::AGSVAnteilProzent(80, 14.6f, 0, 0), 7.3f);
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
