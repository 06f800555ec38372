// The net waiver against the net payout that has to carry it, and the
// searches for a payment where the wage tax of class V moves in steps of
// 15 to 30 cents: real cases typed into the input and module windows and run
// with the module window's button.
#include "SzenarioFall.h"

#include "platform/Numbers.h"
#include "rules/Betragstexte.h"
#include "scenarios/Szenariolauf.h"

#include <QComboBox>

#include <cmath>

using namespace szenariotest;
using platform::CCur;
using platform::Currency;
using scenarios::szenarioergebnisse;

namespace {

struct Zeitraum {
    int jahr = 2025, monat = 5;
    bool kirche = false, kinderlos = false;
};

class NettoverzichtSuche : public SzenarioFall {
protected:
    void SetUp() override {
        SzenarioFall::SetUp();
        laden();
    }
    void eingeben(const Zeitraum& z, const Fall& f) {
        auto* jahre = static_cast<QComboBox*>(v->JahrCombo.widget());
        v->JahrCombo.setListIndex(jahre->findText(QString::number(z.jahr)));
        v->MonatCombo.setListIndex(z.monat - 1);
        v->Check1.setValue(z.kirche ? 1 : 0);
        v->PVP.setValue(z.kinderlos ? 1 : 0);
        SzenarioFall::eingeben(f);
    }
    // The payout rows of the columns S0 ... S3.
    static double auszahlung(int s) {
        const auto& r = szenarioergebnisse();
        const scenarios::Textspalte* spalten[] = {&r.TexteBisher, &r.TexteVWLAG, &r.TexteVWLKomplett,
                                                  &r.TexteNeu};
        return wert((*spalten[s])[19]);
    }
    static QString betrag(double x) { return rules::BetragFormat(x); }
    // "Nettoauswirkung" of the results window: payout of S3 less that of S0.
    static Currency nettoauswirkung() {
        const auto& r = szenarioergebnisse();
        return r.NettoNachher - r.BAVGesamtbeitrag - r.NettoVorher;
    }
};

// A waiver the net payout cannot carry is refused on every route where no
// cap keeps the payout at or above 0: the message names the waiver, the net
// payout it is taken from and the payout that would be left (that payout
// less the waiver, when all of it is waived). No results window opens.
TEST_F(NettoverzichtSuche, VerzichtUeberDerNettoauszahlungWirdAbgelehnt) {
    const Fall faelle[] = {
        {.name = "Unterstützungskasse, Klasse I", .umwandlung = true, .umwandlungBetrag = 2400, .weg = 3},
        {.name = "Unterstützungskasse, Klasse V, bis an das Brutto",
         .brutto = 8000,
         .klasse = 5,
         .umwandlung = true,
         .umwandlungBetrag = 5000,
         .weg = 3},
        {.name = "Bruttoverzicht über die Nettoauszahlung",
         .umwandlung = true,
         .umwandlungBetrag = 2440,
         .brutto1 = 1,
         .weg = 3},
        {.name = "mit VWL und Zuschuss",
         .vwl = true,
         .vwlGesamt = 40,
         .vwlAG = 26.59,
         .umwandlung = true,
         .umwandlungBetrag = 2100,
         .zuschuss = true,
         .zuschussFix = 20,
         .zuschussProzent = 15,
         .weg = 3},
        {.name = "VWL nur Übertrag",
         .vwl = true,
         .vwlGesamt = 40,
         .vwlAG = 26.59,
         .vwlArt = 1,
         .umwandlung = true,
         .umwandlungBetrag = 2100,
         .weg = 3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        eingeben({}, f);
        dialoge->answer(platform::vbOK);
        const std::size_t vorher = dialoge->messages().size();
        EXPECT_FALSE(rechnen());
        ASSERT_EQ(dialoge->messages().size(), vorher + 1);
        const auto m = dialoge->messages().back();
        EXPECT_EQ(m.title, QStringLiteral("Abbruch"));
        // the waiver is taken from the payout of "VWL komplett", which is that of S0 unless only transferred
        const double traeger = auszahlung(2);
        if (f.vwlArt == 0) EXPECT_NEAR(traeger, auszahlung(0), 0.01);
        const double rest = auszahlung(3);
        EXPECT_LT(rest, 0);
        if (f.brutto1 == 0 && szenarioergebnisse().KuerzungErfolgt == 0)
            EXPECT_NEAR(rest, traeger - f.umwandlungBetrag, 0.005);
        const QString art = f.brutto1 ? QStringLiteral("Bruttoverzicht") : QStringLiteral("Nettoverzicht");
        EXPECT_EQ(m.text,
                  QStringLiteral("Der ") + art + QStringLiteral(" von ") + betrag(f.umwandlungBetrag) +
                      QStringLiteral(" ist höher, als die Nettoauszahlung von ") + betrag(traeger) +
                      QStringLiteral(" tragen kann: es bliebe eine Nettoauszahlung von ") + betrag(rest) +
                      QStringLiteral(". Eine sinnvolle Berechnung ist daher nicht möglich, die "
                                     "Berechnung wird abgebrochen!\n\nBitte verringern Sie den ") +
                      art + QStringLiteral("."));
    }
    EXPECT_EQ(ergebnisGezeigt, 0);
}

// The first figures of the case above: 2025, class I, 3 000 €, no church
// tax, the route Unterstützungskasse, whose funded maximum is the gross.
TEST_F(NettoverzichtSuche, UnterstuetzungskasseMitVerzichtUeberDemNetto) {
    eingeben({}, {.umwandlung = true, .umwandlungBetrag = 2400, .weg = 3});
    dialoge->answer(platform::vbOK);
    EXPECT_FALSE(rechnen());
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_EQ(szenarioergebnisse().MaxFoerderSumme, CCur(3000));
    EXPECT_EQ(szenarioergebnisse().TexteBisher[19], betrag(2060.50));
    EXPECT_TRUE(
        dialoge->messages().back().text.contains(QStringLiteral("2.060,50  € tragen kann: es bliebe "
                                                                "eine Nettoauszahlung von -339,50  €")));
}

// A waiver the net payout carries exactly leaves a payout of 0,00 and runs;
// one cent more is refused. On a § 3 route the same waiver is capped at the
// funded maximum (2025: 8 % of 8 050 € = 644 €) and the payout stays above 0.
TEST_F(NettoverzichtSuche, VerzichtGleichDerNettoauszahlung) {
    for (const int klasse : {1, 5}) {
        SCOPED_TRACE(klasse);
        const double brutto = klasse == 1 ? 3000 : 8000;
        eingeben({}, {.brutto = brutto, .klasse = klasse, .weg = 3});
        ASSERT_TRUE(rechnen());
        const double netto = auszahlung(0);
        const std::size_t meldungen = dialoge->messages().size();

        eingeben(
            {},
            {.brutto = brutto, .klasse = klasse, .umwandlung = true, .umwandlungBetrag = netto, .weg = 3});
        ASSERT_TRUE(rechnen());
        EXPECT_EQ(szenarioergebnisse().TexteNeu[19], betrag(0));
        EXPECT_EQ(szenarioergebnisse().KuerzungErfolgt, 0);
        EXPECT_NEAR(nettoauswirkung().toDouble(), -netto, 0.005);

        eingeben({}, {.brutto = brutto,
                      .klasse = klasse,
                      .umwandlung = true,
                      .umwandlungBetrag = netto + 0.01,
                      .weg = 3});
        dialoge->answer(platform::vbOK);
        EXPECT_FALSE(rechnen());
        ASSERT_EQ(dialoge->messages().size(), meldungen + 1);
        EXPECT_TRUE(dialoge->messages().back().text.endsWith(
            QStringLiteral("es bliebe eine Nettoauszahlung von -0,01  €. Eine sinnvolle Berechnung ist daher "
                           "nicht möglich, die Berechnung wird abgebrochen!\n\nBitte verringern Sie den "
                           "Nettoverzicht.")));

        for (const int brutto1 : {0, 1}) {
            SCOPED_TRACE(brutto1);
            eingeben({}, {.brutto = brutto,
                          .klasse = klasse,
                          .umwandlung = true,
                          .umwandlungBetrag = netto + 100,
                          .brutto1 = brutto1,
                          .weg = 0});
            ASSERT_TRUE(rechnen());
            const auto& r = szenarioergebnisse();
            EXPECT_EQ(r.KuerzungErfolgt, -1);
            EXPECT_EQ(r.BAVGesamtbeitrag, CCur(644));
            EXPECT_GT(auszahlung(3), 0);
            if (brutto1 == 0) EXPECT_NEAR(auszahlung(3), netto - r.KuerzungAN.toDouble(), 0.005);
        }
        EXPECT_EQ(dialoge->messages().size(), meldungen + 1);
    }
}

// 2023, class V, church tax, 3 014,74 €, VWL 13,29 € all employer, filled up,
// Nettoverzicht 87,55 €, fixed subsidy 10 €, Pensionskasse. The searches of
// S1 and S2 used to swing between two payments 0,14 € above and below the
// payout of S0 and kept the last; S3 then fell 0,14 € too far against S0.
// Now each keeps the pass nearest the payout of S0, its column shows that
// pass, and the note says how far it lies off; S3 falls by the waiver
// against S2.
TEST_F(NettoverzichtSuche, SucheBehaeltDenNaechstenDurchlauf) {
    eingeben({.jahr = 2023, .kirche = true}, {.brutto = 3014.74,
                                              .klasse = 5,
                                              .vwl = true,
                                              .vwlGesamt = 13.29,
                                              .vwlAG = 13.29,
                                              .umwandlung = true,
                                              .umwandlungBetrag = 87.55,
                                              .zuschuss = true,
                                              .zuschussFix = 10});
    dialoge->answer(platform::vbOK);
    ASSERT_TRUE(rechnen());
    const double s0 = auszahlung(0), s1 = auszahlung(1), s2 = auszahlung(2);
    EXPECT_EQ(s0, 1659.85);
    // nearer than either payment the old search swung between
    EXPECT_LT(std::abs(s1 - s0), 0.14 - 0.005);
    EXPECT_LT(std::abs(s2 - s0), 0.14 - 0.005);
    EXPECT_NEAR(s2 - auszahlung(3), 87.55, 0.005);
    EXPECT_NEAR(nettoauswirkung().toDouble(), s2 - s0 - 87.55, 0.005);
    const auto zeile = [&](const char* szenario, double s) {
        return QString::fromUtf8(szenario) + QStringLiteral(": die Nettoauszahlung liegt ") +
               betrag(std::abs(s - s0)) + (s < s0 ? QStringLiteral(" unter") : QStringLiteral(" über")) +
               QStringLiteral(" dem Ziel von ") + betrag(s0) + QStringLiteral(" (Nettoauszahlung „bisher“)");
    };
    ASSERT_EQ(dialoge->messages().size(), 1u);
    const auto m = dialoge->messages()[0];
    EXPECT_EQ(m.title, QStringLiteral("Hinweis"));
    EXPECT_EQ(m.text, QStringLiteral("Die Suche nach dem Zahlbetrag hat die verlangte Nettoauszahlung nicht "
                                     "cent-genau getroffen, gezeigt wird jeweils der Durchlauf, der ihr am "
                                     "nächsten kommt:\n") +
                          zeile("„VWL AG“", s1) + QStringLiteral("\n") + zeile("„VWL komplett“", s2) +
                          QStringLiteral("\nDie Ergebnisse sind daher nicht cent-genau."));
    // the columns show the kept passes: payment and payout belong together
    const auto& r = szenarioergebnisse();
    EXPECT_NEAR(wert(r.TexteVWLAG[2]) + wert(r.TexteVWLAG[3]), r.BAVnachVWLAG.toDouble(), 0.005);
    for (const auto* s : {&r.TexteVWLAG, &r.TexteVWLKomplett, &r.TexteNeu})
        EXPECT_NEAR(wert((*s)[17]) - wert((*s)[18]), wert((*s)[19]), 0.001);
}

// 2023, class V, church tax, 3 014,74 €, Nettoverzicht 50 €, Pensionskasse:
// no payment lowers the payout by 50 € to the cent near the one found. The
// payment kept gives, as a Bruttoverzicht of the same amount, the payout
// shown, and a cent more or less lies no nearer the target (the payout of S0
// less 50 €); the note says how far the payout shown lies from it.
TEST_F(NettoverzichtSuche, NettoverzichtOhneCentgenauenTreffer) {
    const Zeitraum z{.jahr = 2023, .kirche = true};
    const Fall fall{.brutto = 3014.74, .klasse = 5, .umwandlung = true, .umwandlungBetrag = 50};
    eingeben(z, fall);
    dialoge->answer(platform::vbOK);
    ASSERT_TRUE(rechnen());
    const double ziel = auszahlung(0) - 50;
    const double gezeigt = auszahlung(3);
    const Currency zahlung = szenarioergebnisse().BAVGesamtbeitrag;
    ASSERT_GE(std::abs(gezeigt - ziel), 0.005);
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_TRUE(dialoge->messages()[0].text.contains(
        QStringLiteral("„neu“: die Nettoauszahlung liegt ") + betrag(std::abs(gezeigt - ziel)) +
        (gezeigt < ziel ? QStringLiteral(" unter") : QStringLiteral(" über")) +
        QStringLiteral(" dem Ziel von ") + betrag(ziel) +
        QStringLiteral(" (Nettoauszahlung „VWL komplett“ abzüglich des Nettoverzichts von 50,00  €)")));
    EXPECT_NEAR(nettoauswirkung().toDouble(), gezeigt - auszahlung(0), 0.005);

    for (const int cent : {0, -1, 1}) {
        SCOPED_TRACE(cent);
        Fall brutto = fall;
        brutto.brutto1 = 1;
        brutto.umwandlungBetrag = zahlung.toDouble() + cent * 0.01;
        eingeben(z, brutto);
        ASSERT_TRUE(rechnen());
        if (cent == 0)
            EXPECT_EQ(auszahlung(3), gezeigt);
        else
            EXPECT_GE(std::abs(auszahlung(3) - ziel), std::abs(gezeigt - ziel) - 0.0001);
    }
}

// 2020, class IV, church tax, childless, 3 850,58 €, Nettoverzicht 431,58 €,
// subsidy 51,96 € and 30 %, Direktversicherung: the search for the waiver
// does not land, but the payment is capped at the funded maximum (2020: 8 %
// of 6 900 € = 552 €) and calculated once more as it is. Its figures are
// exact, and no note says otherwise.
TEST_F(NettoverzichtSuche, GekappteZahlungOhneHinweis) {
    eingeben({.jahr = 2020, .kirche = true, .kinderlos = true}, {.brutto = 3850.58,
                                                                 .klasse = 4,
                                                                 .umwandlung = true,
                                                                 .umwandlungBetrag = 431.58,
                                                                 .zuschuss = true,
                                                                 .zuschussFix = 51.96,
                                                                 .zuschussProzent = 30,
                                                                 .weg = 0});
    ASSERT_TRUE(rechnen());
    const auto& r = szenarioergebnisse();
    EXPECT_EQ(r.KuerzungErfolgt, -1);
    EXPECT_EQ(r.BAVGesamtbeitrag, CCur(552));
    EXPECT_TRUE(r.Ungenau.isEmpty());
    EXPECT_TRUE(dialoge->messages().empty());
    EXPECT_NEAR(auszahlung(3), auszahlung(2) - r.KuerzungAN.toDouble(), 0.005);
    EXPECT_NEAR(nettoauswirkung().toDouble(), -r.KuerzungAN.toDouble(), 0.005);
}

} // namespace

namespace {

// The note's deviation is the one the columns show. With a percentage
// subsidy the payment has parts of a cent, and so has the payout searched;
// the columns show both to the cent. 2021, July, class V, church tax,
// 3 014,74 €, subsidy 10 € and 15 %, Nettoverzicht 87,55 €: "VWL komplett"
// pays 1.620,15 €, the target is 1.620,15 − 87,55 = 1.532,60 €, "neu" shows
// 1.532,58 €: 0,02 € under it (the note said 0,03 €). A gross waiver of the
// conversion shown a cent either side lands no nearer the target.
TEST_F(NettoverzichtSuche, HinweisNenntDieAbweichungDerGezeigtenZahlen) {
    const Zeitraum z{.jahr = 2021, .monat = 7, .kirche = true};
    for (const int weg : {0, 3}) {
        const Fall fall{.name = weg == 0 ? "Direktversicherung" : "Unterstützungskasse",
                        .brutto = 3014.74,
                        .klasse = 5,
                        .umwandlung = true,
                        .umwandlungBetrag = 87.55,
                        .zuschuss = true,
                        .zuschussFix = 10,
                        .zuschussProzent = 15,
                        .weg = weg};
        SCOPED_TRACE(fall.name);
        eingeben(z, fall);
        dialoge->answer(platform::vbOK);
        const std::size_t vorher = dialoge->messages().size();
        ASSERT_TRUE(rechnen());
        ASSERT_EQ(dialoge->messages().size(), vorher + 1);
        const double s2 = auszahlung(2), gezeigt = auszahlung(3);
        const double ziel = std::round((s2 - 87.55) * 100) / 100;
        const double abstand = std::round((gezeigt - ziel) * 100) / 100;
        ASSERT_NE(abstand, 0);
        EXPECT_EQ(szenarioergebnisse().Ungenau,
                  QStringList{QStringLiteral("„neu“: die Nettoauszahlung liegt ") +
                              betrag(std::abs(abstand)) +
                              (abstand < 0 ? QStringLiteral(" unter") : QStringLiteral(" über")) +
                              QStringLiteral(" dem Ziel von ") + betrag(ziel) +
                              QStringLiteral(" (Nettoauszahlung „VWL komplett“ abzüglich des Nettoverzichts "
                                             "von 87,55  €)")});
        EXPECT_TRUE(dialoge->messages().back().text.contains(szenarioergebnisse().Ungenau.front()));
        EXPECT_NEAR(nettoauswirkung().toDouble(), gezeigt - auszahlung(0), 0.005);

        const double umgewandelt = wert(szenarioergebnisse().TexteNeu[4]);
        for (const int cent : {-1, 1}) {
            SCOPED_TRACE(cent);
            Fall brutto = fall;
            brutto.brutto1 = 1;
            brutto.umwandlungBetrag = umgewandelt + cent * 0.01;
            eingeben(z, brutto);
            ASSERT_TRUE(rechnen());
            EXPECT_GE(std::round(std::abs(auszahlung(3) - ziel) * 100), std::round(std::abs(abstand) * 100));
        }
    }
}

} // namespace

namespace {

// The searches of "VWL AG" and "VWL komplett" pay whole cents: halving the
// gap between two passes used to try payments with parts of a cent (2019,
// class V, 2 450,50 €: 99,745 €), whose payout lay half a cent from the
// target and passed as met, so that the column showed 1.344,22 € against
// 1.344,21 € of "bisher" without a note. A column either shows the payout
// of "bisher" or is named in the note with the difference shown.
TEST_F(NettoverzichtSuche, SuchenZahlenGanzeCent) {
    struct Lauf {
        const char* name;
        Zeitraum z;
        double brutto;
    };
    const Lauf laeufe[] = {
        {"2019, Klasse V, 2.450,50 €", {.jahr = 2019}, 2450.50},
        {"2018, Klasse V, Kirche, 2.450,50 €", {.jahr = 2018, .kirche = true}, 2450.50},
        {"2020, Klasse V, Kirche, 2.100,37 €", {.jahr = 2020, .kirche = true}, 2100.37},
        {"2023, Klasse V, Kirche, 3.014,74 €", {.jahr = 2023, .kirche = true}, 3014.74},
        {"2025, Klasse V, 3.014,74 €", {.jahr = 2025}, 3014.74},
        {"2026, Klasse V, 3.333,33 €", {.jahr = 2026}, 3333.33},
    };
    for (const Lauf& l : laeufe) {
        SCOPED_TRACE(l.name);
        eingeben(l.z, {.brutto = l.brutto, .klasse = 5, .vwl = true, .vwlGesamt = 40, .vwlAG = 13.29});
        const std::size_t vorher = dialoge->messages().size();
        dialoge->allowUnqueued();
        ASSERT_TRUE(rechnen());
        const auto& r = szenarioergebnisse();
        EXPECT_EQ(r.BAVnachVWLAG.raw() % 100, 0) << r.BAVnachVWLAG.toDouble();
        EXPECT_EQ(r.BAVnachVWLKomplett.raw() % 100, 0) << r.BAVnachVWLKomplett.toDouble();
        const double s0 = auszahlung(0);
        QStringList erwartet;
        for (const int s : {1, 2}) {
            const double abstand = std::round((auszahlung(s) - s0) * 100) / 100;
            if (abstand != 0)
                erwartet << (s == 1 ? QStringLiteral("„VWL AG“") : QStringLiteral("„VWL komplett“")) +
                                QStringLiteral(": die Nettoauszahlung liegt ") + betrag(std::abs(abstand)) +
                                (abstand < 0 ? QStringLiteral(" unter") : QStringLiteral(" über")) +
                                QStringLiteral(" dem Ziel von ") + betrag(s0) +
                                QStringLiteral(" (Nettoauszahlung „bisher“)");
        }
        EXPECT_EQ(r.Ungenau, erwartet);
        EXPECT_EQ(dialoge->messages().size() - vorher, erwartet.isEmpty() ? 0u : 1u);
    }
}

} // namespace
