// The two small windows of Op: the mini-job options (button `Befehl2`) and the
// company-car benefit (button `Command2`), driven through their controls.
#include "settings_window/OpFall.h"

#include "rules/Betragstexte.h"
#include "settings_window/MiniJobOptionen.h"
#include "settings_window/PKWNutzung.h"
#include "support/Testordner.h"

#include <QDir>
#include <QImage>
#include <functional>
#include <set>

using namespace xvktest;
using settings_window::MiniJobOptionen;
using settings_window::Op;
using settings_window::PKWNutzung;

namespace {

// The next modal window is driven by `schritte`; the test fails when another
// window or none comes.
template <class W> void naechstesFenster(int& gesehen, std::function<void(W&)> schritte) {
    // The hook is only set here; the window opens later, inside the click that the caller makes,
    // so this call has to come before that click. `schritte` is copied into the hook, while
    // `gesehen` is held by reference and must outlive the window. A window that never comes leaves
    // `gesehen` unchanged, and the caller's count check after the click reports it.
    platform::setModalHook([&gesehen, schritte](platform::Form& f) {
        // The cast gives null for a form of another type. The ASSERT then leaves just this hook,
        // not the test, so the steps are never run against the wrong window.
        auto* w = dynamic_cast<W*>(&f);
        ASSERT_NE(w, nullptr) << "unerwartetes Fenster " << f.caption().toStdString();
        // Counted before the steps, so a window whose steps break off at an ASSERT still counts as
        // seen.
        ++gesehen;
        schritte(*w);
    });
}

// Collects the control indexes of the enabled options. As a set it can be compared directly with
// an expected list such as {0, 1, 2, 3, 5}, whatever the order of the controls.
std::set<int> waehlbar(const platform::ControlArray<platform::OptionButton>& o) {
    std::set<int> r;
    for (int i : o.indexes())
        if (o[i].enabled()) r.insert(i);
    return r;
}

// mkpath also succeeds when the folder is already there, so repeated runs can use the same one.
QString bildordner() {
    const QString ordner = xvktest::testdatei(QStringLiteral("xvk-op-bilder"));
    QDir().mkpath(ordner);
    return ordner;
}

} // namespace

// --- mini-job options ------------------------------------------------------------------

TEST_F(OpFall, MiniJobOptionenZeigenDieWerteUndAbbrechenSpeichertNichts) {
    // Years count from 1900: 124 with month 1 is January 2024.
    jahr(124, 1);
    auto& e = engine::lohneingaben();
    e.MiniJobSVArt = 5;
    e.MiniJobSteuerArt = 1;
    e.MiniJobRegel = 0;
    // Switches are kept as numbers, and both -1 and 1 count as on: this -1 and the 1 of
    // `RVAufstocken` each show as a ticked box with value 1 below.
    e.GleitzoneRegel = -1;
    e.RVAufstocken = 1;
    e.GleitzoneAlt = 0;
    Op& op = laden();
    int gesehen = 0;
    // These steps run during `Befehl2.click()` below. The checks after the click therefore see the
    // state once the window has closed again.
    naechstesFenster<MiniJobOptionen>(gesehen, [](MiniJobOptionen& m) {
        EXPECT_EQ(m.caption(), QStringLiteral("Optionen: Mini-Job & Gleitzone"));
        EXPECT_EQ(MiniJobOptionen::gewaehlt(m.SVArt), 5);
        EXPECT_EQ(MiniJobOptionen::gewaehlt(m.SteuerArt), 1);
        EXPECT_EQ(m.MiniJobRegelChk.value(), 0);
        EXPECT_EQ(m.GleitzoneRegelChk.value(), 1);
        EXPECT_EQ(m.RVAufstockenChk.value(), 1);
        EXPECT_FALSE(m.GleitzoneAltChk.visible());
        EXPECT_EQ(m.Grenzen.caption(), QStringLiteral("Mini-Job bis ") + rules::BetragGanzFormat(538.0));
        EXPECT_EQ(m.Zonengrenze.caption(),
                  QStringLiteral("Übergangsbereich bis ") + rules::BetragGanzFormat(2000.0));
        // Every choice changed, then cancelled.
        m.SVArt[3].setValue(true);
        m.SteuerArt[0].setValue(true);
        m.MiniJobRegelChk.setValue(1);
        m.GleitzoneRegelChk.setValue(0);
        m.RVAufstockenChk.setValue(0);
        m.Abbrechen.click();
    });
    op.Befehl2.click();
    EXPECT_EQ(gesehen, 1);
    EXPECT_EQ(e.MiniJobSVArt, 5);
    EXPECT_EQ(e.MiniJobSteuerArt, 1);
    EXPECT_EQ(e.MiniJobRegel, 0);
    EXPECT_EQ(e.GleitzoneRegel, -1);
    EXPECT_EQ(e.RVAufstocken, 1);
    // The window must be gone after cancelling, not just hidden, so that the next opening starts
    // from the stored values.
    EXPECT_FALSE(platform::windows().isLoaded<MiniJobOptionen>());
}

TEST_F(OpFall, MiniJobOptionenOKSpeichertDieArtUndDieSchalter) {
    struct Fall {
        int jahr, monat;
        int art, steuerArt;
        int regel, gleitzone, aufstocken; // ticked 1, unticked 0
        // The engine's values before the window opens and after OK, in the same order as the
        // ticks: mini-job rule, transition zone, top-up. In the first case they go from -1, 0, 0
        // with ticks 0, 1, 1 to 0, -1, -1.
        std::int16_t regelVorher, gleitzoneVorher, aufstockenVorher;
        std::int16_t regelNachher, gleitzoneNachher, aufstockenNachher;
    };
    // The case for May 2002 shows the exception for the transition zone: the switch starts at -1
    // and is unticked, yet -1 is expected afterwards, while the top-up switch beside it goes from
    // 1 to 0.
    const Fall faelle[] = {
        // Ticking a switch that was off gives -1, unticking gives 0.
        {124, 1, 3, 0, 0, 1, 1, -1, 0, 0, 0, -1, -1},
        // A switch left on keeps its value (1 stays 1).
        {124, 1, 5, 1, 1, 0, 1, 1, -1, 1, 1, 0, 1},
        {106, 8, 1, 0, 1, 1, 0, -1, -1, -1, -1, -1, 0},
        {110, 3, 2, 1, 1, 1, 1, 0, 0, 0, -1, -1, -1},
        // Before April 2003 there is no transition zone: its switch stays as it was.
        {102, 5, 0, 1, 1, 0, 0, 1, -1, 1, 1, -1, 0},
        // Before 1999 the 20 % flat tax and SV-frei.
        {98, 1, 4, 2, 1, 1, 1, 1, 1, 0, 1, 1, -1},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(testing::Message() << "Jahr " << c.jahr << " Art " << c.art);
        jahr(c.jahr, c.monat);
        auto& e = engine::lohneingaben();
        // Both kinds start at a value other than the one to be chosen: kind 3 starts from 2, kind
        // 5 from 3, tax kind 1 from 0 and tax kind 2 from 1. A window that stored nothing would so
        // fail the checks.
        e.MiniJobSVArt = c.art == 3 ? 2 : 3;
        e.MiniJobSteuerArt = c.steuerArt == 1 ? 0 : 1;
        e.MiniJobRegel = c.regelVorher;
        e.GleitzoneRegel = c.gleitzoneVorher;
        e.RVAufstocken = c.aufstockenVorher;
        Op& op = laden();
        int gesehen = 0;
        naechstesFenster<MiniJobOptionen>(gesehen, [&c](MiniJobOptionen& m) {
            // The choice must be on offer in this period. If it is disabled, the steps end here
            // without a button being pressed.
            ASSERT_TRUE(m.SVArt[c.art].enabled());
            ASSERT_TRUE(m.SteuerArt[c.steuerArt].enabled());
            m.SVArt[c.art].setValue(true);
            m.SteuerArt[c.steuerArt].setValue(true);
            m.MiniJobRegelChk.setValue(c.regel);
            m.GleitzoneRegelChk.setValue(c.gleitzone);
            m.RVAufstockenChk.setValue(c.aufstocken);
            m.OK.click();
        });
        op.Befehl2.click();
        EXPECT_EQ(gesehen, 1);
        // Read before Op is closed, so these values come from the OK of the small window alone.
        EXPECT_EQ(e.MiniJobSVArt, c.art);
        EXPECT_EQ(e.MiniJobSteuerArt, c.steuerArt);
        EXPECT_EQ(e.MiniJobRegel, c.regelNachher);
        EXPECT_EQ(e.GleitzoneRegel, c.gleitzoneNachher);
        EXPECT_EQ(e.RVAufstocken, c.aufstockenNachher);
        // Op's own store on closing keeps the kind.
        op.Befehl1.click();
        EXPECT_EQ(e.MiniJobSVArt, c.art);
        EXPECT_EQ(e.MiniJobSteuerArt, c.steuerArt);
        // Op is unloaded at the end of each round, because the next one loads it again for another
        // year and with other engine values.
        entladen();
    }
}

TEST_F(OpFall, MiniJobOptionenBietenDieArtenDesZeitraums) {
    struct Fall {
        int jahr, monat;
        // The control indexes that must be enabled; any other index has to be disabled, as the
        // sets are compared as a whole.
        std::set<int> arten, steuerArten;
        bool gleitzone, alt;
        const char* titel;
        const char* art0;
        const char* steuer0;
    };
    // Neighbouring cases sit on both sides of a change. From March to April 2003 choice 5, the
    // transition zone and the new title appear; from June to July 2019 just the box for the old
    // law goes away. Choice 4 and tax choice 2 are expected in the 1998 case alone.
    const Fall faelle[] = {
        {98,
         6,
         {3, 4},
         {1, 2},
         false,
         false,
         "Geringfügigkeitsoptionen",
         "pauschale Abgaben KV 10% RV 12% durch AG",
         "steuerfrei"},
        {103,
         3,
         {0, 1, 2, 3},
         {0, 1},
         false,
         false,
         "Geringfügigkeitsoptionen",
         "pauschale Abgaben KV 10% RV 12% durch AG",
         "steuerfrei"},
        {103,
         4,
         {0, 1, 2, 3, 5},
         {0, 1},
         true,
         false,
         "Optionen: Mini-Job & Gleitzone",
         "pauschale Abgaben KV 11% RV 12% durch AG",
         "Pauschalsteuer 2% (AG)"},
        {113,
         1,
         {0, 1, 2, 3, 5},
         {0, 1},
         true,
         true,
         "Optionen: Mini-Job & Gleitzone",
         "pauschale Abgaben KV 13% RV 15% durch AG",
         "Pauschalsteuer 2% (AG)"},
        {119,
         6,
         {0, 1, 2, 3, 5},
         {0, 1},
         true,
         true,
         "Optionen: Mini-Job & Gleitzone",
         "pauschale Abgaben KV 13% RV 15% durch AG",
         "Pauschalsteuer 2% (AG)"},
        {119,
         7,
         {0, 1, 2, 3, 5},
         {0, 1},
         true,
         false,
         "Optionen: Mini-Job & Gleitzone",
         "pauschale Abgaben KV 13% RV 15% durch AG",
         "Pauschalsteuer 2% (AG)"},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(testing::Message() << "Jahr " << c.jahr << " Monat " << c.monat);
        jahr(c.jahr, c.monat);
        Op& op = laden();
        int gesehen = 0;
        naechstesFenster<MiniJobOptionen>(gesehen, [&c](MiniJobOptionen& m) {
            EXPECT_EQ(waehlbar(m.SVArt), c.arten);
            EXPECT_EQ(waehlbar(m.SteuerArt), c.steuerArten);
            EXPECT_EQ(m.GleitzoneRegelChk.visible(), c.gleitzone);
            EXPECT_EQ(m.Zonengrenze.visible(), c.gleitzone);
            EXPECT_EQ(m.GleitzoneAltChk.visible(), c.alt);
            EXPECT_EQ(m.caption(), QString::fromUtf8(c.titel));
            // The caption of choice 0 is compared even for June 1998, where the choice itself is
            // disabled.
            EXPECT_EQ(m.SVArt[0].caption(), QString::fromUtf8(c.art0));
            EXPECT_EQ(m.SteuerArt[0].caption(), QString::fromUtf8(c.steuer0));
            m.Abbrechen.click();
        });
        op.Befehl2.click();
        EXPECT_EQ(gesehen, 1);
        entladen();
    }
}

TEST_F(OpFall, MiniJobOptionenGleitzoneNachRechtVon2012) {
    // January 2015 lies in the period in which the box for the law of 2012 is shown.
    jahr(115, 1);
    auto& e = engine::lohneingaben();
    e.GleitzoneAlt = 0;
    Op& op = laden();
    int gesehen = 0;
    naechstesFenster<MiniJobOptionen>(gesehen, [](MiniJobOptionen& m) {
        EXPECT_EQ(
            m.GleitzoneAltChk.caption(),
            QStringLiteral("In der Gleitzone zwischen 800 und 850 nach Recht von 2012 (normale Beiträge)"));
        EXPECT_EQ(m.Zonengrenze.caption(), QStringLiteral("Gleitzone bis ") + rules::BetragGanzFormat(850.0));
        // Ticking the box must change the limit in the caption at once, from 850 to 800, while the
        // window is still open and nothing has been stored.
        m.GleitzoneAltChk.setValue(1);
        EXPECT_EQ(m.Zonengrenze.caption(), QStringLiteral("Gleitzone bis ") + rules::BetragGanzFormat(800.0));
        m.OK.click();
    });
    op.Befehl2.click();
    // This switch is stored as 1 when ticked, unlike the other three, which go from 0 to -1.
    EXPECT_EQ(e.GleitzoneAlt, 1);
    // The hint of the button now names the lower limit.
    EXPECT_EQ(op.Befehl2Hinweis(), QStringLiteral("Verhalten des Programms bei Bruttowerten unter ") +
                                       rules::BetragGanzFormat(800.0));

    // Opened a second time from the same Op, the window must show the stored 1 as a tick.
    // `gesehen` is not reset, so the counts expected from here on are 2 and 3.
    naechstesFenster<MiniJobOptionen>(gesehen, [](MiniJobOptionen& m) {
        EXPECT_EQ(m.GleitzoneAltChk.value(), 1);
        m.GleitzoneAltChk.setValue(0);
        m.OK.click();
    });
    op.Befehl2.click();
    EXPECT_EQ(gesehen, 2);
    EXPECT_EQ(e.GleitzoneAlt, 0);

    // Outside 2013 to June 2019 the box is hidden and the value stays.
    entladen();
    // Op is unloaded before the year changes and then loaded anew; from here on the test works
    // with `op2`, not with the earlier reference.
    jahr(124, 1);
    e.GleitzoneAlt = 1;
    Op& op2 = laden();
    naechstesFenster<MiniJobOptionen>(gesehen, [](MiniJobOptionen& m) {
        // The hidden box is set to 0 although the engine holds 1. If OK stored it regardless of
        // the period, the check at the end would find 0.
        m.GleitzoneAltChk.setValue(0);
        m.OK.click();
    });
    op2.Befehl2.click();
    EXPECT_EQ(gesehen, 3);
    EXPECT_EQ(e.GleitzoneAlt, 1);
}

TEST_F(OpFall, MiniJobOptionenStattOpUndDanachOpWieder) {
    jahr(124, 1);
    Op& op = laden();
    // Op has to be visible first, otherwise finding it hidden while the other window is open would
    // prove nothing.
    op.showForm();
    ASSERT_TRUE(op.isVisible());
    int gesehen = 0;
    // Starts as true, so the check for a hidden Op also fails if the steps never run.
    bool opSichtbar = true;
    naechstesFenster<MiniJobOptionen>(gesehen, [&op, &opSichtbar](MiniJobOptionen& m) {
        // Visibility is noted while the mini-job window is open; after the click Op is already
        // back on screen.
        opSichtbar = op.isVisible();
        m.OK.click();
    });
    op.Befehl2.click();
    EXPECT_EQ(gesehen, 1);
    EXPECT_FALSE(opSichtbar);
    EXPECT_TRUE(op.isVisible());
}

// --- company car ---------------------------------------------------------------------

TEST(PKWVorteil, EinProzentUndFahrtenRegel) {
    // `tage` 0 selects the monthly 0.03 % rule, any other number here the rule by days. The
    // expected `listenpreis` is the price after rounding down, in whole currency units, whereas
    // the three results are in cents.
    struct Fall {
        double preis, km;
        int tage;
        double listenpreis;
        std::int64_t privat, fahrten, summe; // cents
    };
    // Traced for 42360, 17 km and no days: the price becomes 42300, 1 % of it is 423.00, and 0.03
    // % x 42300 x 17 is 215.73. The sum is 638.73, written as 63873.
    const Fall faelle[] = {
        {35000, 20, 0, 35000, 35000, 21000, 56000},
        // The list price counts in full hundreds.
        {35050, 20, 0, 35000, 35000, 21000, 56000},
        {35099.99, 20, 0, 35000, 35000, 21000, 56000},
        {35100, 20, 0, 35100, 35100, 21060, 56160},
        // Days: 0.002 % x km x days; 15 days equal the 0.03 % rule.
        {35000, 20, 10, 35000, 35000, 14000, 49000},
        {35000, 20, 15, 35000, 35000, 21000, 56000},
        {42360, 17, 0, 42300, 42300, 21573, 63873},
        // 100.674 is rounded to 100.67, 0.706 to 0.71.
        {42360, 17, 7, 42300, 42300, 10067, 52367},
        {35300, 1, 1, 35300, 35300, 71, 35371},
        // Full km only.
        {30000, 18.5, 0, 30000, 30000, 16200, 46200},
        {35000, 0, 0, 35000, 35000, 0, 35000},
        {99.99, 30, 0, 0, 0, 0, 0},
    };
    for (const Fall& c : faelle) {
        const auto v = settings_window::pkwVorteil(c.preis, c.km, c.tage);
        // The price is a double and is compared with a small tolerance, the cent amounts exactly.
        // The inputs are appended to each check so that a failure names its case.
        EXPECT_DOUBLE_EQ(v.listenpreis, c.listenpreis) << c.preis << " " << c.km << " " << c.tage;
        EXPECT_EQ(v.privat, c.privat) << c.preis << " " << c.km << " " << c.tage;
        EXPECT_EQ(v.fahrten, c.fahrten) << c.preis << " " << c.km << " " << c.tage;
        EXPECT_EQ(v.summe, c.summe) << c.preis << " " << c.km << " " << c.tage;
    }
}

TEST_F(OpFall, PKWNutzungUebernimmtDenVorteilInsGeldVorteilFeld) {
    struct Fall {
        const char *preis, *km, *tage;
        // `vorteil` is the amount as the window shows it, `feld` the text that arrives in Op. They
        // differ from 1000 upwards: the window writes 1.705,44 with a thousands dot, the field
        // gets 1705,44 without one.
        const char *privatText, *privat, *fahrtenText, *fahrten, *vorteil, *feld;
        double wert;
    };
    // The last case takes dots and commas in the input: 125.400,50 becomes 125400 and 12,9 km
    // becomes 12. That gives 1254.00 + 0.03 % x 125400 x 12 = 1254.00 + 451.44 = 1705.44. Its "0"
    // for the days acts like the empty field in the first two cases.
    const Fall faelle[] = {
        {"35.000", "20", "", "1% von 35.000", "350,00", "Fahrten: 0,03% × km:", "210,00", "560,00", "560,00",
         560},
        {"35050", "20", "", "1% von 35.000", "350,00", "Fahrten: 0,03% × km:", "210,00", "560,00", "560,00",
         560},
        {"42360", "17", "7", "1% von 42.300", "423,00", "Fahrten: 0,002% × km × 7 Tage:", "100,67", "523,67",
         "523,67", 523.67},
        {"125.400,50", "12,9", "0", "1% von 125.400", "1.254,00", "Fahrten: 0,03% × km:", "451,44",
         "1.705,44", "1705,44", 1705.44},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.preis);
        jahr(124, 1);
        Op& op = laden();
        op.SSTab1.setTab(5);
        int gesehen = 0;
        naechstesFenster<PKWNutzung>(gesehen, [&c](PKWNutzung& p) {
            EXPECT_EQ(p.caption(), QStringLiteral("PKW-Nutzung"));
            p.Listenpreis.setText(QString::fromUtf8(c.preis));
            p.Entfernung.setText(QString::fromUtf8(c.km));
            p.Fahrtage.setText(QString::fromUtf8(c.tage));
            // The unit is asked for rather than written into the table, so the cases hold just the
            // text in front of it.
            const QString w = settings_window::waehrungswort();
            // No button has been pressed yet: setting the three texts is enough to bring captions
            // and amounts up to date.
            EXPECT_EQ(p.PrivatText.caption(),
                      QString::fromUtf8(c.privatText) + QStringLiteral(" ") + w + QStringLiteral(":"));
            EXPECT_EQ(p.Privat.caption(), QString::fromUtf8(c.privat));
            EXPECT_EQ(p.FahrtenText.caption(), QString::fromUtf8(c.fahrtenText));
            EXPECT_EQ(p.Fahrten.caption(), QString::fromUtf8(c.fahrten));
            EXPECT_EQ(p.Vorteil.caption(), QString::fromUtf8(c.vorteil));
            EXPECT_EQ(p.VorteilEinheit.caption(), w);
            p.Uebernehmen.click();
        });
        op.Command2.click();
        EXPECT_EQ(gesehen, 1);
        EXPECT_FALSE(platform::windows().isLoaded<PKWNutzung>());
        // Taking over the amount fills the text field of Op; the engine is checked only after
        // `Befehl1` has stored it.
        EXPECT_EQ(op.GeldVorteil.text(), QString::fromUtf8(c.feld));
        // The amount reaches the engine with Op's store on closing.
        op.Befehl1.click();
        EXPECT_EQ(engine::lohneingaben().GeldvorteilWert, platform::CCur(c.wert));
        entladen();
    }
}

TEST_F(OpFall, PKWNutzungAbbrechenAendertNichts) {
    jahr(124, 1);
    // Set before loading, because Op fills its field from the engine when it loads. The field then
    // shows 12,5 with a decimal comma.
    engine::lohneingaben().GeldvorteilWert = platform::CCur(12.5);
    Op& op = laden();
    ASSERT_EQ(op.GeldVorteil.text(), QStringLiteral("12,5"));
    int gesehen = 0;
    naechstesFenster<PKWNutzung>(gesehen, [](PKWNutzung& p) {
        p.Listenpreis.setText(QStringLiteral("35000"));
        p.Entfernung.setText(QStringLiteral("20"));
        // A finished amount is on display before cancelling, so the unchanged field below is due
        // to the cancel button and not to a missing result.
        EXPECT_EQ(p.Vorteil.caption(), QStringLiteral("560,00"));
        p.Abbrechen.click();
    });
    op.Command2.click();
    EXPECT_EQ(gesehen, 1);
    EXPECT_EQ(op.GeldVorteil.text(), QStringLiteral("12,5"));
    // Op has not been closed at this point, so its own store plays no part in this value.
    EXPECT_EQ(engine::lohneingaben().GeldvorteilWert, platform::CCur(12.5));
}

TEST_F(OpFall, PKWNutzungLehntUngueltigeEingabenAb) {
    const QString preisFehler =
        QStringLiteral("Der Bruttolistenpreis muss eine Zahl von 0 bis 99.999.999 sein!");
    const QString kmFehler = QStringLiteral(
        "Die Entfernung zwischen Wohnung und Arbeitsstätte muss eine Zahl von 0 bis 9.999 km sein!");
    const QString tageFehler = QStringLiteral(
        "Die Fahrtage im Monat müssen eine ganze Zahl von 0 bis 31 sein (leer lassen für die 0,03%-Regel)!");
    struct Fall {
        const char *preis, *km, *tage;
        // Points to one of the three texts above, which live until the end of the test.
        const QString* meldung;
    };
    // Each case has one wrong field, so the message expected is clear. An empty price or distance
    // is refused, while empty days are valid and select the 0.03 % rule; 32 is just above the
    // upper limit and 2,5 is not a whole number.
    const Fall faelle[] = {
        {"abc", "20", "", &preisFehler},     {"", "20", "", &preisFehler},
        {"-35000", "20", "", &preisFehler},  {"35000", "-3", "", &kmFehler},
        {"35000", "", "", &kmFehler},        {"35000", "20x", "", &kmFehler},
        {"35000", "20", "2,5", &tageFehler}, {"35000", "20", "32", &tageFehler},
        {"35000", "20", "-1", &tageFehler},
    };
    jahr(124, 1);
    Op& op = laden();
    // A marker that must survive every round. Op is loaded once for all cases, so a single amount
    // taken over by mistake would show in the later rounds too.
    op.GeldVorteil.setText(QStringLiteral("7"));
    for (const Fall& c : faelle) {
        SCOPED_TRACE(testing::Message() << c.preis << " / " << c.km << " / " << c.tage);
        int gesehen = 0;
        bool offen = false;
        // Created anew in each round so that the messages of earlier cases are not counted. The
        // answer is queued before the click, because the message comes up while the small window
        // is still being driven.
        ScriptedDialogs d;
        d.answer(platform::vbOK);
        naechstesFenster<PKWNutzung>(gesehen, [&c, &offen](PKWNutzung& p) {
            p.Listenpreis.setText(QString::fromUtf8(c.preis));
            p.Entfernung.setText(QString::fromUtf8(c.km));
            p.Fahrtage.setText(QString::fromUtf8(c.tage));
            // Invalid input leaves the amount empty even before the button is pressed.
            EXPECT_EQ(p.Vorteil.caption(), QString());
            p.Uebernehmen.click();
            // Noted between the two clicks: the refused input must leave the window open for
            // correction, and the cancel after it closes the window in any case.
            offen = !p.unloaded();
            p.Abbrechen.click();
        });
        op.Command2.click();
        EXPECT_EQ(gesehen, 1);
        EXPECT_TRUE(offen);
        // An ASSERT, since the next lines read the first message and there must be one.
        ASSERT_EQ(d.messages().size(), 1u);
        EXPECT_EQ(d.messages()[0].title, QStringLiteral("PKW-Nutzung"));
        EXPECT_EQ(d.messages()[0].text, *c.meldung);
        EXPECT_EQ(op.GeldVorteil.text(), QStringLiteral("7"));
    }
}

TEST_F(OpFall, PKWNutzungInDMJahren) {
    // January 2000, when amounts were still in DM.
    jahr(100, 1);
    Op& op = laden();
    int gesehen = 0;
    naechstesFenster<PKWNutzung>(gesehen, [](PKWNutzung& p) {
        EXPECT_EQ(p.ListenpreisEinheit.caption(), QStringLiteral("DM"));
        EXPECT_TRUE(p.Bezeichnung1.caption().contains(QStringLiteral("auf volle 100 DM abgerundet")));
        // The dot separates thousands: 68450 is rounded down to 68400 before the percentages are
        // applied.
        p.Listenpreis.setText(QStringLiteral("68.450"));
        p.Entfernung.setText(QStringLiteral("5"));
        p.Uebernehmen.click();
    });
    op.Command2.click();
    EXPECT_EQ(gesehen, 1);
    // 684 + 0.03 % x 68 400 x 5 = 684 + 102.60
    EXPECT_EQ(op.GeldVorteil.text(), QStringLiteral("786,60"));
}

// --- pictures -----------------------------------------------------------------------

TEST_F(OpFall, ZusatzfensterAlsBild) {
    const QString ordner = bildordner();
    struct Fall {
        int jahr, monat;
        const char* datei;
    };
    // The three periods give different windows: 2024 with the transition zone, 2015 with the
    // additional box for the law of 2012, and 2002 without any zone.
    for (const Fall& c : {Fall{124, 1, "minijob2024.png"}, Fall{115, 1, "minijob2015.png"},
                          Fall{102, 1, "minijob2002.png"}}) {
        jahr(c.jahr, c.monat);
        Op& op = laden();
        int gesehen = 0;
        naechstesFenster<MiniJobOptionen>(gesehen, [&](MiniJobOptionen& m) {
            const QString datei = QDir(ordner).filePath(QString::fromUtf8(c.datei));
            // The picture is read back only if it could be written.
            ASSERT_TRUE(m.grabToPng(datei));
            // QImage gives a null image of size 0 x 0 for a file it cannot read, so this check
            // covers a damaged picture as well as a wrong size.
            EXPECT_EQ(QImage(datei).size(), m.size());
            m.Abbrechen.click();
        });
        op.Befehl2.click();
        EXPECT_EQ(gesehen, 1);
        entladen();
    }
    jahr(124, 1);
    Op& op = laden();
    int gesehen = 0;
    naechstesFenster<PKWNutzung>(gesehen, [&](PKWNutzung& p) {
        // Filled in before the picture is taken, so that it shows the window with computed
        // amounts, here 523,67 in all.
        p.Listenpreis.setText(QStringLiteral("42360"));
        p.Entfernung.setText(QStringLiteral("17"));
        p.Fahrtage.setText(QStringLiteral("7"));
        const QString datei = QDir(ordner).filePath(QStringLiteral("pkw.png"));
        ASSERT_TRUE(p.grabToPng(datei));
        EXPECT_EQ(QImage(datei).size(), p.size());
        p.Abbrechen.click();
    });
    op.Command2.click();
    EXPECT_EQ(gesehen, 1);
}
