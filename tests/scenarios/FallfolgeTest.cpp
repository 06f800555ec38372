// Clients worked through one after another in the same windows: every case
// gives the figures it gives alone in a freshly started program, whatever
// case ran before it.
#include "SzenarioFall.h"

#include "platform/Numbers.h"
#include "platform/Programmzustand.h"
#include "platform/Windows.h"

#include <QComboBox>

#include <algorithm>
#include <vector>

using namespace szenariotest;
using scenarios::szenarioergebnisse;

namespace {

// A client: the case and where and when it is computed.
struct Kunde {
    int jahr = 2024, monat = 1;
    int gruppe = 0, land = 0; // region (0 alte, 1 neue Länder) and the Land's place in its list
    bool kirche = false;
    bool kinderlos = false;
    double kvZusatz = 0; // additional health rate in per cent
    Fall fall;
};

// Places of the Länder in the input window's lists.
constexpr int BadenWuerttemberg = 0, Bayern = 1, BerlinWest = 2, Bremen = 3, Hamburg = 4, Hessen = 5,
              NordrheinWestfalen = 7;
constexpr int Brandenburg = 1, Sachsen = 3, Thueringen = 5;

class Fallfolge : public SzenarioFall {
protected:
    void SetUp() override {
        SzenarioFall::SetUp();
        laden();
    }

    // Ends the program's windows and state and starts it again as main.cpp does.
    void neuStarten() {
        TearDown();
        platform::programmzustandZuruecksetzen();
        SetUp();
    }

    void eingeben(const Kunde& k) {
        v->Landgruppe[k.gruppe].setValue(true);
        v->Kombi1.setListIndex(k.land);
        auto* jahre = static_cast<QComboBox*>(v->JahrCombo.widget());
        v->JahrCombo.setListIndex(jahre->findText(QString::number(k.jahr)));
        v->MonatCombo.setListIndex(k.monat - 1);
        v->Check1.setValue(k.kirche ? 1 : 0);
        v->PVP.setValue(k.kinderlos ? 1 : 0);
        v->ZusKVCmb.setText(platform::str(k.kvZusatz));
        SzenarioFall::eingeben(k.fall);
    }

    // Every figure the run leaves for the results window, with its place.
    QStringList rechnen(const Kunde& k) {
        eingeben(k);
        if (!SzenarioFall::rechnen()) return {QStringLiteral("abgelehnt")};
        const auto& r = szenarioergebnisse();
        QStringList z;
        const scenarios::Textspalte* texte[] = {&r.TexteBisher, &r.TexteVWLAG, &r.TexteVWLKomplett,
                                                &r.TexteNeu, &r.TexteOhneVWL};
        const scenarios::Betragsspalte* betraege[] = {
            &r.BetraegeBisher, &r.BetraegeVWLAG, &r.BetraegeVWLKomplett, &r.BetraegeNeu, &r.BetraegeOhneVWL};
        for (int s = 0; s < 5; ++s)
            for (int i = 0; i < scenarios::Szenariozeilen; ++i) {
                z << QStringLiteral("S%1 Text %2: %3").arg(s).arg(i).arg((*texte[s])[std::size_t(i)]);
                z << QStringLiteral("S%1 Betrag %2: %3")
                         .arg(s)
                         .arg(i)
                         .arg(double((*betraege[s])[std::size_t(i)]), 0, 'f', 4);
            }
        const std::pair<const char*, platform::Currency> werte[] = {
            {"NettoVorher", r.NettoVorher},           {"NettoNachher", r.NettoNachher},
            {"BAVGesamtbeitrag", r.BAVGesamtbeitrag}, {"AGZuschussBetrag", r.AGZuschussBetrag},
            {"MaxFoerderSumme", r.MaxFoerderSumme},   {"PersonalkostenDiff", r.PersonalkostenDiff}};
        for (const auto& [name, w] : werte)
            z << QStringLiteral("%1: %2").arg(QLatin1String(name)).arg(double(w), 0, 'f', 4);
        z << QStringLiteral("Kuerzung: %1").arg(r.KuerzungErfolgt);
        return z;
    }

    static void gleich(const QStringList& allein, const QStringList& danach, const char* name) {
        ASSERT_EQ(allein.size(), danach.size()) << name;
        for (qsizetype i = 0; i < allein.size(); ++i)
            EXPECT_EQ(allein[i], danach[i]) << name;
    }
};

// West and east, several Länder, church members and not, classes I to V,
// above and below the ceilings, with and without an existing § 40b contract.
std::vector<Kunde> kunden() {
    return {
        {.jahr = 2019,
         .monat = 5,
         .land = NordrheinWestfalen,
         .kirche = true,
         .kvZusatz = 0.9,
         .fall = {.name = "NRW, Klasse I, Umwandlung",
                  .brutto = 4200,
                  .umwandlung = true,
                  .umwandlungBetrag = 200}},
        {.jahr = 2019,
         .monat = 1,
         .gruppe = 1,
         .land = Brandenburg,
         .fall = {.name = "Brandenburg über der Ost-Grenze",
                  .brutto = 10261.71,
                  .umwandlung = true,
                  .umwandlungBetrag = 250}},
        {.jahr = 2019,
         .monat = 9,
         .land = BerlinWest,
         .kirche = true,
         .kvZusatz = 1.5,
         .fall = {.name = "Berlin (West), Klasse V, Kappung", .brutto = 5998.06, .klasse = 5, .weg = -1}},
        {.jahr = 2024,
         .monat = 3,
         .land = Bayern,
         .kirche = true,
         .kvZusatz = 1.7,
         .fall = {.name = "Bayern, Klasse II, alte §40b",
                  .brutto = 3100,
                  .klasse = 2,
                  .altArt = 0,
                  .altBetrag = 146,
                  .umwandlung = true,
                  .umwandlungBetrag = 120}},
        {.jahr = 2023,
         .monat = 8,
         .gruppe = 1,
         .land = Sachsen,
         .kirche = true,
         .kinderlos = true,
         .kvZusatz = 1.6,
         .fall = {.name = "Sachsen, Klasse III, Zuschuss",
                  .brutto = 5200,
                  .klasse = 3,
                  .zuschuss = true,
                  .zuschussFix = 40,
                  .zuschussProzent = 15,
                  .weg = 3}},
        {.jahr = 2022,
         .monat = 11,
         .land = Bremen,
         .kirche = true,
         .kvZusatz = 1.3,
         .fall = {.name = "Bremen, Kammerbeitrag",
                  .brutto = 7800,
                  .umwandlung = true,
                  .umwandlungBetrag = 300,
                  .brutto1 = 1}},
        {.jahr = 2021,
         .monat = 6,
         .gruppe = 1,
         .land = Thueringen,
         .kinderlos = true,
         .kvZusatz = 1.3,
         .fall = {.name = "Thüringen, Klasse IV",
                  .brutto = 8000,
                  .klasse = 4,
                  .vwl = true,
                  .vwlGesamt = 40,
                  .vwlAG = 20}},
        {.jahr = 2025,
         .monat = 2,
         .land = Hamburg,
         .kirche = true,
         .kvZusatz = 2.5,
         .fall = {.name = "Hamburg, Klasse III, Kappung", .brutto = 12000, .klasse = 3, .weg = -1}},
        {.jahr = 2019,
         .monat = 10,
         .land = Hessen,
         .fall = {.name = "Hessen, Klasse IV",
                  .brutto = 4628.40,
                  .klasse = 4,
                  .umwandlung = true,
                  .umwandlungBetrag = 100}},
        {.jahr = 2026,
         .monat = 4,
         .land = BadenWuerttemberg,
         .kirche = true,
         .kvZusatz = 2.9,
         .fall = {.name = "Baden-Württemberg, Klasse I",
                  .brutto = 2400,
                  .umwandlung = true,
                  .umwandlungBetrag = 80}},
    };
}

TEST_F(Fallfolge, JederFallRechnetWieAllein) {
    const auto liste = kunden();
    std::vector<QStringList> allein;
    for (const Kunde& k : liste) {
        neuStarten();
        allein.push_back(rechnen(k));
        ASSERT_NE(allein.back().size(), 1) << k.fall.name << " abgelehnt";
    }
    // One session in the list's order, another in the reverse order.
    neuStarten();
    for (std::size_t i = 0; i < liste.size(); ++i)
        gleich(allein[i], rechnen(liste[i]), liste[i].fall.name);
    neuStarten();
    for (std::size_t i = liste.size(); i-- > 0;)
        gleich(allein[i], rechnen(liste[i]), liste[i].fall.name);
}

} // namespace

namespace {

// Rows of a result column: contribution gross, church tax, pension and
// unemployment shares.
constexpr std::size_t SVBrutto = 8, Kirchensteuer = 12, Rente = 14, Arbeitslosigkeit = 15;

double inS0(std::size_t zeile) {
    return wert(szenarioergebnisse().TexteBisher[zeile]);
}

const Kunde westUeberDerGrenze = {.jahr = 2019,
                                  .monat = 1,
                                  .land = NordrheinWestfalen,
                                  .fall = {.name = "NRW über der Grenze", .brutto = 10261.71, .weg = -1}};
const Kunde ostUeberDerGrenze = {
    .jahr = 2019,
    .monat = 1,
    .gruppe = 1,
    .land = Brandenburg,
    .fall = {.name = "Brandenburg über der Grenze", .brutto = 10261.71, .weg = -1}};

// The pension and unemployment ceilings of the case's region, whichever
// region the case before had: 2019 west 6700 €, east 6150 €.
TEST_F(Fallfolge, BemessungsgrenzenDerRegionDesFalls) {
    for (int runde = 0; runde < 2; ++runde) {
        SCOPED_TRACE(runde);
        ASSERT_NE(rechnen(westUeberDerGrenze).size(), 1);
        EXPECT_DOUBLE_EQ(inS0(Rente), 623.10);
        EXPECT_DOUBLE_EQ(inS0(Arbeitslosigkeit), 83.75);
        ASSERT_NE(rechnen(ostUeberDerGrenze).size(), 1);
        EXPECT_DOUBLE_EQ(inS0(Rente), 571.95);
        EXPECT_DOUBLE_EQ(inS0(Arbeitslosigkeit), 76.88);
    }
}

// The Land's cap of the church tax (Berlin: 3 % of the taxable income)
// holds at the first run of a session as at every later one; without it
// the church tax would be 166,14 €.
TEST_F(Fallfolge, KirchensteuerkappungSchonImErstenLauf) {
    const Kunde berlin = {
        .jahr = 2019,
        .monat = 9,
        .land = BerlinWest,
        .kirche = true,
        .kvZusatz = 1.5,
        .fall = {.name = "Berlin (West), Klasse V", .brutto = 5998.06, .klasse = 5, .weg = -1}};
    for (int lauf = 0; lauf < 2; ++lauf) {
        SCOPED_TRACE(lauf);
        ASSERT_NE(rechnen(berlin).size(), 1);
        EXPECT_DOUBLE_EQ(inS0(Kirchensteuer), 152.00);
    }
}

// The contribution gross reaches the engine in exact cents: 1,25 % of
// 4628,40 € is 57,855 €, rounded 57,86 €.
TEST_F(Fallfolge, BeitragsbruttoCentgenau) {
    const Kunde k = {.jahr = 2019,
                     .monat = 10,
                     .land = Hessen,
                     .fall = {.name = "Klasse IV", .brutto = 4628.40, .klasse = 4, .weg = -1}};
    ASSERT_NE(rechnen(k).size(), 1);
    EXPECT_DOUBLE_EQ(inS0(SVBrutto), 4628.40);
    EXPECT_DOUBLE_EQ(inS0(Arbeitslosigkeit), 57.86);
}

} // namespace
