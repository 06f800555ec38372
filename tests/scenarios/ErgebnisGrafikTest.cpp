// The axis and the data texts of the two result charts.
#include "scenarios/ErgebnisForm.h"

#include <gtest/gtest.h>

using scenarios::Balkenstil;
using scenarios::GrafikachseBerechnen;
using scenarios::Grafikeingaben;

namespace {

// Axis worked by hand: S = parts + the amount of a negative net effect;
// step t = the step of the last threshold S exceeds; q = Int(1.7 S / t);
// ticks q + 3; span (q + 2) t; minimum -t (Int(-net / t) + 1) for a
// negative net effect, else 0.
struct Achsfall {
    const char* name;
    std::array<double, 5> werte;
    double summe, schritt;
    int teilstriche;
    double minimum, maximum;
    int schriftDaten, schriftLabels;
    const char* titel;
};

const Achsfall Achsfaelle[] = {
    // S 0: t 1, q 0.
    {"alles null", {0, 0, 0, 0, 0}, 0, 1, 3, 0, 2, 8, 8, "Lohnerhalt!"},
    // S 250: t 40, q Int(10.625) = 10, span 480, minimum -40 (Int(2) + 1) = -120.
    {"Verzicht 80", {-80, 50, 40, 50, 30}, 250, 40, 13, -120, 360, 8, 8, "Lohnverzicht"},
    // S exactly 10 is not above 10: t 1, q 17.
    {"S gleich 10", {0, 10, 0, 0, 0}, 10, 1, 20, 0, 19, 8, 8, "Lohnerhalt!"},
    // S 10.5: t 2, q Int(8.925) = 8.
    {"S 10,5", {0, 10.5, 0, 0, 0}, 10.5, 2, 11, 0, 20, 8, 8, "Lohnerhalt!"},
    // S 590: t 100, q Int(10.03) = 10, span 1200: data font 7.
    {"Verzicht 250", {-250, 100, 100, 100, 40}, 590, 100, 13, -300, 900, 7, 8, "Lohnverzicht"},
    // A gain does not enter S: S 100 (not above 100), t 10, q 17.
    {"Lohnplus", {50, 100, 0, 0, 0}, 100, 10, 20, 0, 190, 8, 8, "Lohnplus"},
    // S 12000: t 4000, q Int(5.1) = 5, span 28000: both fonts 7.
    {"grosse Summe", {0, 12000, 0, 0, 0}, 12000, 4000, 8, 0, 28000, 7, 7, "Lohnerhalt!"},
    // A waiver that is a multiple of t still gets a further step: -40 with t 10.
    {"Verzicht Vielfaches", {-40, 20, 0, 0, 0}, 60, 10, 13, -50, 70, 8, 8, "Lohnverzicht"},
};

TEST(ErgebnisGrafik, AchseNachDenRechenfaellen) {
    for (const Achsfall& f : Achsfaelle) {
        SCOPED_TRACE(f.name);
        const auto a = GrafikachseBerechnen(f.werte);
        EXPECT_DOUBLE_EQ(a.summe, f.summe);
        EXPECT_DOUBLE_EQ(a.schritt, f.schritt);
        EXPECT_EQ(a.teilstriche, f.teilstriche);
        EXPECT_DOUBLE_EQ(a.minimum, f.minimum);
        EXPECT_DOUBLE_EQ(a.maximum, f.maximum);
        EXPECT_EQ(a.schriftDaten, f.schriftDaten);
        EXPECT_EQ(a.schriftLabels, f.schriftLabels);
        EXPECT_EQ(a.titel, QString::fromUtf8(f.titel));
    }
}

TEST(ErgebnisGrafik, ZahlenMitDezimalpunkt) {
    EXPECT_EQ(scenarios::Grafikzahl(12.5), QStringLiteral("12.5"));
    EXPECT_EQ(scenarios::Grafikzahl(-80), QStringLiteral("-80"));
    EXPECT_EQ(scenarios::Grafikzahl(1234.56), QStringLiteral("1234.56"));
}

TEST(ErgebnisGrafik, ReihenDerZahlungsaufteilung) {
    Grafikeingaben e;
    e.werte = {-80, 12.5, 26.71, 100, 25};
    const auto r = scenarios::GrafikreihenRW(e);
    const char* daten[5] = {"-80*0", "0*12.5", "0*26.71", "0*100", "0*25"};
    const char* namen[5] = {"AN-Effekt", "AG-VWL", "AN-VWL", "AN-Zahlung", "AG-Zuschuss"};
    const unsigned farben[5] = {0xFF00008Bu, 0x0000FF00u, 0x00FFFF00u, 0x000080FFu, 0x008080FFu};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(testing::Message() << "k " << k);
        EXPECT_EQ(r[std::size_t(k)].daten, QString::fromLatin1(daten[k]));
        EXPECT_EQ(r[std::size_t(k)].name, QString::fromLatin1(namen[k]));
        EXPECT_EQ(r[std::size_t(k)].farbe, farben[k]);
    }
}

TEST(ErgebnisGrafik, ReihenDerFinanzierungJeNettoeffekt) {
    struct Fall {
        const char* name;
        double netto;
        std::array<const char*, 3> daten; // series 1 to 3
    };
    // Savings: tax 30, SV 20; former VWL 13.29, subsidy 10. A covered gain of
    // 40 splits 16 (SV) and 24 (tax): rests 4 and 6.
    const Fall faelle[] = {
        {"Verzicht", -55.5, {"-55.5*55.5", "0*30", "0*20"}},
        {"Lohnerhalt", 0, {"-0*0", "0*30", "0*20"}},
        {"gedeckter Zuwachs", 40, {"0*0", "24*6", "16*4"}},
        {"ungedeckter Zuwachs", 60, {"0*0", "30*0", "20*0"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Grafikeingaben e;
        e.werte = {f.netto, 0, 0, 0, 10};
        e.werte2 = {f.netto < 0 ? -f.netto : 0, 30, 20, 13.29, 10};
        e.plusAusSV = 16;
        e.svRest = 4;
        e.plusAusSteuer = 24;
        e.steuerRest = 6;
        const auto r = scenarios::GrafikreihenRW2(e);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(r[std::size_t(k)].daten, QString::fromLatin1(f.daten[std::size_t(k)])) << k;
        EXPECT_EQ(r[3].daten, QStringLiteral("0*13.29"));
        EXPECT_EQ(r[4].daten, QStringLiteral("0*10"));
    }
}

TEST(ErgebnisGrafik, BalkenstilJeGrafikstil) {
    const int codes[6] = {6, 7, 9, 5, 4, 1};
    for (int stil = 0; stil <= 5; ++stil)
        EXPECT_EQ(Balkenstil(stil, 0), codes[stil]) << "stil " << stil;
    // A hand-edited style keeps the code of the previous drawing.
    EXPECT_EQ(Balkenstil(7, 0), 0);
    EXPECT_EQ(Balkenstil(8, 5), 5);
}

} // namespace
