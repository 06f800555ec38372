// What the labels and result panels of the net-pay window write into the
// status line, the clicks on the panels with the euro display on and off,
// and the switch of the zone rules on the zone caption.
#include "LohnBerichtFall.h"

#include "engine/Lohnwerte.h"
#include "netpay_window/Abgabenfenster.h"
#include "netpay_window/Form2.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Clipboard.h"
#include "platform/Fonts.h"
#include "platform/Numbers.h"
#include "platform/UserInput.h"
#include "rules/Betragstexte.h"
#include "rules/Grundwerte.h"
#include "rules/Rechenjahr.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

namespace lohntest {
namespace {

// These sentences are shared by several tests and must match the window's text exactly. Where a
// label is to leave the status line empty, the tests use an empty QString instead.
const QString BBG = QStringLiteral("Beitragsbemessungsgrenze überschritten!");
const QString Pflicht = QStringLiteral("Pflichtversicherungsgrenze überschritten!");
const QString Kinder25 = QStringLiteral("Anzahl der Kinder unter 25 Jahren angeben!");

// Drives the window with real mouse events and records what they set off. Settings pages and the
// insurer list are replaced by callbacks that only take notes, while the overview and the info
// window really open and are closed by klicken.
class LohnHinweise : public LohnBerichtFall {
protected:
    void SetUp() override {
        LohnBerichtFall::SetUp();
        // The callbacks are set before the window is shown. They capture the fixture and write
        // into its counters, so they may be called only while the test object exists.
        auto& a = netpay_window::lohnanbindung();
        // Keeps the title of the page and drops the number passed with it, as the tests compare
        // titles.
        a.OpSeiteZeigen = [this](const QString& titel, int) { opSeiten << titel; };
        // Plays a user who picks a rate of 1.7 at once: the choice is handed back before the call
        // returns, so a test can read the result right after its click.
        a.Kassenliste = [this](platform::Form& fenster, std::function<void(float)> uebernahme) {
            ++kassenlisten;
            // The cast brings both sides to the same base type, so that the same object compares
            // equal as a Form.
            EXPECT_EQ(&fenster, static_cast<platform::Form*>(lohn));
            uebernahme(1.7f);
        };
        platform::installFontSubstitutes();
        lohn->showForm();
    }
    void TearDown() override {
        lohn->hideForm();
        LohnBerichtFall::TearDown();
    }
    // Moves the mouse over the control; the status line afterwards.
    QString schweben(platform::Control& c, const QString& vorher = QStringLiteral("(vorher)")) {
        // The marker tells two results apart: an empty line means the control cleared it, while
        // "(vorher)" means the control wrote nothing.
        lohn->lblStatus.setCaption(vorher);
        xvktest::mouseMove(c.widget(), QPoint(2, 2));
        return lohn->lblStatus.caption();
    }
    // A click (or mouse button) on the control; a modal window it opens is closed.
    void klicken(platform::Control& c, Qt::MouseButton knopf = Qt::LeftButton) {
        bool erledigt = false;
        // Has to be set up before the click. A modal window runs its own event loop inside
        // mouseClick, and this timer fires in that loop and closes the window; set up afterwards,
        // it would never be reached.
        QTimer::singleShot(0, [&] {
            erledigt = true;
            // Asked first, so that the count rises only when the click has really opened the
            // window.
            if (platform::windows().isLoaded<netpay_window::Abgabenfenster>()) {
                ++uebersichten;
                platform::form<netpay_window::Abgabenfenster>().Schliessen.click();
            }
            if (platform::windows().isLoaded<netpay_window::Form2>()) {
                ++infofenster;
                platform::form<netpay_window::Form2>().Befehl1.click();
            }
        });
        xvktest::mouseClick(c.widget(), QPoint(-1, -1), knopf);
        // Without a modal window the timer may not have fired yet. Waiting for it is needed
        // because the lambda refers to the local erledigt, which is gone once this method returns.
        while (!erledigt)
            QCoreApplication::processEvents();
        // Windows just closed are cleared away here, before the next click asks again which ones
        // are loaded.
        platform::windows().flushUnloaded();
    }
    // Titles in the order of opening. Like the counters below, the list grows over the whole test,
    // so a single click is judged by the difference.
    QStringList opSeiten;
    int kassenlisten = 0;
    int uebersichten = 0;
    int infofenster = 0;
    engine::Lohneingaben& e = engine::lohneingaben();
};

// --- hints that follow the last recalculation ---------------------------------------

// The health and care labels by the gross against the ceiling and the
// compulsory-insurance limit of the year.
struct Grenzfall {
    // Used as the name of the run as well as in failure messages, hence letters and digits only.
    const char* name;
    int jahr, monat;
    // Names a position instead of an amount, because the limits change from year to year. UeberBBG
    // lies between the ceiling and the compulsory-insurance limit, UeberPflicht above both.
    enum Brutto { UnterBBG, UeberBBG, UeberPflicht } brutto;
    // The expected hints of the two labels; an empty string means that the label clears the status
    // line.
    QString health, care;
};

// Puts the name of the case into failure messages in place of the bytes of the struct.
void PrintTo(const Grenzfall& x, std::ostream* os) {
    *os << x.name;
}

class Grenzhinweise : public LohnHinweise, public ::testing::WithParamInterface<Grenzfall> {};

TEST_P(Grenzhinweise, HealthAndCareLabels) {
    const auto& p = GetParam();
    // The period must be set first, since the limits read below are those of the current period.
    fall(p.jahr, p.monat, 1000);
    const auto& jp = rules::jahresparameter();
    // The middle case needs a gap of more than 50 between the two limits. In a year without it the
    // gross would already lie above both, and the case would test something else.
    if (p.brutto == Grenzfall::UeberBBG) {
        ASSERT_LT(jp.BBGKranken + 50, jp.JAEGMonat);
    }
    // With a ceiling of 3750 and a limit of 4162.50 the three positions give 3650, 3800 and
    // 4262.50.
    const double brutto = p.brutto == Grenzfall::UnterBBG   ? jp.BBGKranken - 100
                          : p.brutto == Grenzfall::UeberBBG ? jp.BBGKranken + 50
                                                            : jp.JAEGMonat + 100;
    bruttoNeu(brutto);
    EXPECT_EQ(schweben(lohn->Bezeichnung7), p.health);
    EXPECT_EQ(schweben(lohn->Bezeichnung21), p.care);
    // the pension label by its own ceiling
    EXPECT_EQ(schweben(lohn->Bezeichnung8).isEmpty(), brutto <= jp.BBGRente);
    // Strictly above: a gross equal to the ceiling gives no hint yet. The pension check before it
    // draws the line at the same place.
    EXPECT_EQ(schweben(lohn->Bezeichnung11), brutto > jp.BBGArbeitslos ? BBG : QString());
}

// The 2002 row lies above both limits and still expects the ceiling hint; from 2003 on the same
// position names the compulsory limit. June and July 2023 differ only in the month, which pins
// down when the care label starts to ask for the children. The last row shows that it does so even
// below the ceiling.
INSTANTIATE_TEST_SUITE_P(
    Fall, Grenzhinweise,
    ::testing::Values(Grenzfall{"Vor2003UeberBeiden", 2002, 5, Grenzfall::UeberPflicht, BBG, BBG},
                      Grenzfall{"Ab2003UeberBBG", 2010, 5, Grenzfall::UeberBBG, BBG, BBG},
                      Grenzfall{"Ab2003UeberPflicht", 2010, 5, Grenzfall::UeberPflicht, Pflicht, Pflicht},
                      Grenzfall{"Ab2003Darunter", 2010, 5, Grenzfall::UnterBBG, QString(), QString()},
                      Grenzfall{"Juni2023", 2023, 6, Grenzfall::UeberPflicht, Pflicht, Pflicht},
                      Grenzfall{"Juli2023", 2023, 7, Grenzfall::UeberPflicht, Pflicht, Kinder25},
                      Grenzfall{"Juli2023Darunter", 2023, 7, Grenzfall::UnterBBG, QString(), Kinder25}),
    [](const ::testing::TestParamInfo<Grenzfall>& i) { return i.param.name; });

// The zone caption's hint by period and by the gross against the mini-job limit.
TEST_F(LohnHinweise, ZoneCaptionHint) {
    const QString vorApril =
        QStringLiteral("geringfügige Beschäftigung; nicht für Azubis; Klick für Optionen");
    const QString mini = QStringLiteral(
        "Mini-Job-Bereich; bei Azubis KEIN Mini-Job! Linksklick Optionen; per Rechtsklick ein- und "
        "ausschalten");
    const QString gleit = QStringLiteral(
        "Gleitzone; bei Azubis KEINE Gleitzone! Linksklick Optionen; per Rechtsklick ein- und ausschalten");
    const QString ueberg = QStringLiteral(
        "Übergangsbereich; bei Azubis NICHT anwenden! Linksklick Optionen; per Rechtsklick ein- und "
        "ausschalten");
    // The limit itself still belongs to the mini-job: 0 expects the mini-job hint and one cent
    // more the zone's. With a limit of 556, the June 2025 rows stand for a gross of 456 and of
    // 756. In March 2003 the amount makes no difference.
    const struct {
        int jahr, monat;
        double ueberGrenze; // gross less the month's mini-job limit
        QString hinweis;
    } faelle[] = {{2003, 3, 0, vorApril},  {2003, 3, 50, vorApril}, {2003, 4, 0, mini},
                  {2003, 4, 0.01, gleit},  {2019, 12, 0.01, gleit}, {2020, 1, 0, mini},
                  {2020, 1, 0.01, ueberg}, {2025, 6, -100, mini},   {2025, 6, 200, ueberg}};
    for (const auto& f : faelle) {
        // Comes before the limit is read in the next line, which would otherwise be the limit of
        // the previous row. The 1000 is just a start and is replaced at once.
        fall(f.jahr, f.monat, 1000);
        bruttoNeu(rules::jahresparameter().Geringfuegigkeitsgrenze + f.ueberGrenze);
        EXPECT_EQ(schweben(lohn->Gleittext), f.hinweis) << f.jahr << "/" << f.monat << " " << f.ueberGrenze;
    }
}

// Year-dependent panels and the two bars.
TEST_F(LohnHinweise, PanelsByYear) {
    // 2001 and 2002 stand on either side of the change from DM to euro: the first names both
    // currencies for the two mouse buttons, the second has a single entry.
    fall(2001, 5, 3000);
    EXPECT_EQ(
        schweben(lohn->BruttoEinkommen),
        QStringLiteral("Klick links: Direkteingabe in DM   ---   Klick rechts: Direkteingabe in Euro!"));
    EXPECT_EQ(schweben(lohn->Bezeichnung3),
              QStringLiteral("von 100 DM mehr Einkommen werden soviel % Steuern "
                             "gezahlt (ohne Einmalzahlungen)"));
    // Only the beginning is compared, as the sentence goes on with a calculated rate. The euro
    // case below checks the full sentence.
    EXPECT_TRUE(schweben(lohn->niftometer11).startsWith(QStringLiteral("von 100 DM mehr Einkommen werden ")));
    fall(2002, 5, 3000);
    EXPECT_EQ(schweben(lohn->BruttoEinkommen), QStringLiteral("Klick links: Direkteingabe des Brutto!"));
    // Put together from the engine's results, so the hint must show the figures of the last
    // recalculation and not fixed ones.
    EXPECT_EQ(schweben(lohn->niftometer11),
              QStringLiteral("von ") + rules::BetragGanzFormat(100.0) +
                  QStringLiteral(" mehr Einkommen werden ") +
                  platform::str(engine::lohnergebnisse().Grenzsteuersatz) +
                  QStringLiteral("% Steuern gezahlt (ohne Einmalzahlungen, Soli und KiSt)"));
    // Makes sure the sentence above was checked with a real rate; with 0 it would also match if
    // nothing had been calculated.
    EXPECT_GT(engine::lohnergebnisse().Grenzsteuersatz, 0.0f);
    EXPECT_EQ(schweben(lohn->niftometer22), QStringLiteral("Nach Abgaben verbleiben Netto: ") +
                                                platform::str(engine::lohnergebnisse().Nettoquote) +
                                                QStringLiteral("%, angezeigt wird ein gerundeter Wert."));

    // 1995 and 1996 are the last year without and the first year with the remark on child
    // allowances.
    fall(1995, 5, 3000);
    EXPECT_EQ(schweben(lohn->KirchSteuer),
              QStringLiteral("Klick rechts für Übersicht der Abgaben von AG und AN!"));
    fall(1996, 5, 3000);
    EXPECT_EQ(
        schweben(lohn->KirchSteuer),
        QStringLiteral("Hier werden Kinderfreibeträge berücksichtigt! - Klick rechts für Abgabenübersicht!"));
    // Before 2014 the health panel leaves the status line as it is.
    fall(2013, 5, 3000);
    EXPECT_EQ(schweben(lohn->KrankBei), QStringLiteral("(vorher)"));
    fall(2014, 5, 3000);
    EXPECT_EQ(schweben(lohn->KrankBei), QStringLiteral("Klick für Auswahl der Zusatzbeiträge ab 2015!"));

    // The same label before and after Command1_Click: its hint depends on the state the button
    // switches, and is empty until then.
    EXPECT_EQ(schweben(lohn->Bezeichnung16), QString());
    lohn->Command1_Click();
    EXPECT_EQ(schweben(lohn->Bezeichnung16),
              QStringLiteral("incl. Umlagen, Berufsgenossenschaft, Sachbezug (geldwerter Vorteil)"));
    lohn->Command1_Click();
    // The panels of this array have different hints by index: the first explains the payment,
    // index 5 the deductions it causes.
    EXPECT_EQ(schweben(lohn->Einmal[0]), QStringLiteral("Höhe der ZUSÄTZLICHEN Sonderzahlung!"));
    EXPECT_EQ(
        schweben(lohn->Einmal[5]),
        QStringLiteral(
            "Abgaben durch die einmalige Sonderzahlung! Im angezeigten Gesamtwert bereits enthalten!!"));
}

// Fixed sentences, labels that empty the line, tooltips and the focus of the
// additional-rate box.
TEST_F(LohnHinweise, FixedSentences) {
    fall(2025, 5, 3000);
    // Held as pointers to the common base, so that one loop can hover over labels, panels and
    // images alike.
    const std::pair<platform::Control*, QString> feste[] = {
        {&lohn->AlterWert, QStringLiteral("Klicken für Eingabe!")},
        {&lohn->ArbeitslosBei, QStringLiteral("Klick rechts für Übersicht der Abgaben von AG und AN!")},
        {&lohn->Bezeichnung6, QStringLiteral("Durchschnittssteuersatz (Lohnsteuer/Einkommen)")},
        {&lohn->Bezeichnung26, QStringLiteral("Version 34.00")},
        {&lohn->Kinderfreibetraegewahl, QStringLiteral("Siehe Lohnsteuerkarte!")},
        {&lohn->Monat, QStringLiteral("Berechnungsmonat, berücksichtigt auch unterjährige Änderungen!")},
        {&lohn->HG, QStringLiteral("Klick für digitale Anzeige!")},
        {&lohn->DigZeit, QStringLiteral("Klick für analoge Anzeige!")},
        {&lohn->Anfangsfeld, QStringLiteral("Klick, um Steuersatz zu ändern (z.B. Nullsetzen)")},
        {&lohn->NettoE, QStringLiteral("Klick links: Hochrechnung. Klick rechts: Netto in Zwischenablage")},
        {&lohn->NettoP, QStringLiteral("Klicken für Hochrechnung auf Brutto bei begrenzten Personalkosten!")},
        {&lohn->Bild1,
         QStringLiteral("Klick links Grafik, rechts Banknote. +Shift oder Mitte = normal! - Siehe Menü "
                        "Ansicht/Programmoberfläche!")},
    };
    for (const auto& [c, text] : feste)
        EXPECT_EQ(schweben(*c), text) << text.toStdString();
    // The element type is written out because the addresses belong to different control classes
    // and the compiler could not find a common type itself. An empty result means the marker has
    // been removed, so these labels do write to the line.
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &lohn->Bezeichnung2, &lohn->Bezeichnung4, &lohn->Bezeichnung14, &lohn->Bezeichnung17,
             &lohn->Bezeichnung22, &lohn->Bezeichnung36, &lohn->Picture2})
        EXPECT_EQ(schweben(*c), QString());
    EXPECT_FALSE(schweben(lohn->Anzeige1).isEmpty());
    // The tooltip is kept in the tag behind the prefix "DBTTip:", so it is checked there without
    // waiting for a tooltip to appear.
    EXPECT_EQ(lohn->HG.tag(), QStringLiteral("DBTTip:Mausklick für digitale Anzeige!"));
    EXPECT_EQ(lohn->Einmal[0].tag(),
              QStringLiteral("DBTTip:Höhe der Einmalzahlung, wie Weihnachtsgeld oder Urlaubsgeld."));
    EXPECT_EQ(lohn->Anfangsfeld.tag(),
              QStringLiteral("DBTTip:Klick, um einen anderen konstanten Steuersatz einzugeben!"));
    EXPECT_TRUE(lohn->NettoP.tag().startsWith(QStringLiteral("DBTTip:Diese Personalkosten entstehen")));

    lohn->lblStatus.setCaption(QString());
    // The focus event is sent straight to the widget and handled before sendEvent returns, so the
    // check does not depend on whether the window system gives the window the focus.
    QFocusEvent fokus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(lohn->KVPLUSCmb.widget(), &fokus);
    EXPECT_EQ(lohn->lblStatus.caption(), QStringLiteral("Abweichende Werte bitte direkt eingeben!"));
}

// --- clicks --------------------------------------------------------------------------------

// Each click with the euro display off and on: which still act.
TEST_F(LohnHinweise, PanelClicksAndTheEuroDisplay) {
    fall(1999, 5, 3000);
    // Made visible so that the mouse click can reach the panel.
    lohn->Einmal[0].setVisible(true);
    // the info image, which the load hides, where it can be clicked
    lohn->Anzeige1.move(60, 60, 480, 480);
    lohn->Anzeige1.setVisible(true);
    // wirkung is read before and after the click and a rise counts as an effect, whatever the
    // click does. gesperrt marks clicks that must do nothing while the euro display is on.
    struct Klick {
        const char* name;
        platform::Control* c;
        Qt::MouseButton knopf;
        bool gesperrt;
        std::function<int()> wirkung; // a count that the click raises
    };
    // Counts requests for input; it serves the clicks that ask for an amount.
    auto dialogzahl = [this] { return int(dialoge->requests().size()); };
    const Klick klicks[] = {
        {"AlterWert", &lohn->AlterWert, Qt::LeftButton, true, [this] { return int(opSeiten.size()); }},
        {"ArbeitslosBei links", &lohn->ArbeitslosBei, Qt::LeftButton, true,
         [this] { return int(opSeiten.size()); }},
        {"ArbeitslosBei rechts", &lohn->ArbeitslosBei, Qt::RightButton, true,
         [this] { return uebersichten; }},
        {"KirchSteuer links", &lohn->KirchSteuer, Qt::LeftButton, true,
         [this] { return int(opSeiten.size()); }},
        {"KirchSteuer rechts", &lohn->KirchSteuer, Qt::RightButton, true, [this] { return uebersichten; }},
        {"KrankBei rechts", &lohn->KrankBei, Qt::RightButton, true, [this] { return uebersichten; }},
        {"NettoE rechts", &lohn->NettoE, Qt::RightButton, true,
         [] { return platform::clipboardText() == QStringLiteral("(leer)") ? 0 : 1; }},
        {"NettoE links", &lohn->NettoE, Qt::LeftButton, true, dialogzahl},
        {"BruttoEinkommen", &lohn->BruttoEinkommen, Qt::LeftButton, true, dialogzahl},
        {"NettoP", &lohn->NettoP, Qt::LeftButton, true, dialogzahl},
        {"NettoP rechts", &lohn->NettoP, Qt::RightButton, false, dialogzahl},
        {"Einmal", &lohn->Einmal[0], Qt::LeftButton, false, [this] { return int(opSeiten.size()); }},
        {"Anzeige1", &lohn->Anzeige1, Qt::LeftButton, false, [this] { return infofenster; }},
        {"Gleittext", &lohn->Gleittext, Qt::LeftButton, false, [this] { return int(opSeiten.size()); }},
    };
    // The same clicks run twice, first with the display off to show that they all act, then with
    // it on. Without the first round a click that never acts would pass as blocked.
    for (bool euro : {false, true}) {
        SCOPED_TRACE(testing::Message() << "euro " << euro);
        if (euro) lohn->EURO_Knopf.setValue(true);
        ASSERT_EQ(e.EuroInfoAn != 0, euro);
        // Some clicks open an input request for which no reply is queued, so requests without one
        // are allowed during this loop and forbidden again after it.
        dialoge->allowUnqueued(true);
        for (const auto& k : klicks) {
            // Renewed before each click, since "NettoE rechts" shows its effect by replacing this
            // text: its count is 0 while "(leer)" is there and 1 once it is gone.
            platform::setClipboardText(QStringLiteral("(leer)"));
            const int vorher = k.wirkung();
            klicken(*k.c, k.knopf);
            const bool gewirkt = k.wirkung() > vorher;
            // With the display off every click is expected to act. With it on, AlterWert must stay
            // without effect, while the right click on NettoP still acts.
            EXPECT_EQ(gewirkt, !(euro && k.gesperrt)) << k.name << (euro ? " (Euro)" : "");
        }
        dialoge->allowUnqueued(false);
        if (euro) lohn->EURO_Knopf.setValue(false);
    }
    // the settings pages the left clicks opened, in order
    ASSERT_GE(opSeiten.size(), 5);
    // The first five titles come from the round with the display off, in the order of the table:
    // AlterWert, ArbeitslosBei, KirchSteuer, Einmal and Gleittext. The second round adds its own
    // behind them, which is why at least five are required and not exactly five.
    EXPECT_EQ(opSeiten[0], QStringLiteral("Altersentlastung und Versorgungsbezüge"));
    EXPECT_EQ(opSeiten[1], QStringLiteral("Sozialversicherungen"));
    EXPECT_EQ(opSeiten[2], QStringLiteral("Kirchensteuer"));
    EXPECT_EQ(opSeiten[3], QStringLiteral("Einmalzahlungen 1999"));
    EXPECT_EQ(opSeiten[4], QStringLiteral("Sozialversicherungen"));
}

// From 2014 a left click on the health panel opens the insurer list, whose
// choice becomes the additional rate; in 2013 nothing happens.
TEST_F(LohnHinweise, HealthPanelOpensTheInsurerList) {
    // 2013 comes first so that the count is still 0; a list opened in that year would show up at
    // once.
    fall(2013, 5, 3000);
    klicken(lohn->KrankBei);
    EXPECT_EQ(kassenlisten, 0);
    fall(2014, 5, 3000);
    klicken(lohn->KrankBei);
    EXPECT_EQ(kassenlisten, 1);
    // The 1.7 handed over by the fixture's callback arrives in the box with a decimal comma.
    EXPECT_EQ(lohn->KVPLUSCmb.text(), QStringLiteral("1,7"));
}

// --- the zone switch -------------------------------------------------------------------------

struct Zonenfall {
    const char* name;
    int jahr, monat;
    // Written out per row and not taken from the engine, so a wrong limit in the year's parameters
    // is noticed.
    double grenze; // the zone's upper limit that month (Gleitzone, transition zone)
    // 0 is exactly on the limit and 0.01 one cent above it, the smallest step that must change the
    // outcome.
    double ueber;  // gross plus one-off payment less the limit
    Qt::MouseButton knopf;
    // The two exclude each other in the rows: when the message comes, the rule is not switched.
    // Both are false for the middle button below the limit.
    bool meldung, umgeschaltet;
};

// Gives failure messages the name of the case.
void PrintTo(const Zonenfall& x, std::ostream* os) {
    *os << x.name;
}

// Adds the parameter to the fixture, so every row gets a freshly prepared window and its own
// message count.
class Zonenschalter : public LohnHinweise, public ::testing::WithParamInterface<Zonenfall> {};

TEST_P(Zonenschalter, RightClickOnTheZoneCaption) {
    const auto& p = GetParam();
    fall(p.jahr, p.monat, 1000);
    // The one-off payment is taken off the gross again in the next line, so that the sum of both
    // hits the limit. For 1300 and one cent the gross is 1200.01, inside the zone by itself; only
    // with the 100 does it reach 1300.01 and bring the message. The payment is set first so that
    // the recalculation includes it.
    e.Einmalzahlung = platform::CCur(100);
    bruttoNeu(p.grenze + p.ueber - 100);
    // a gross inside the zone shows its caption; at the limit the caption is kept
    lohn->Gleittext.setCaption(p.jahr >= 2020 ? QStringLiteral("Übergangsbereich")
                                              : QStringLiteral("Gleitzone"));
    e.GleitzoneRegel = 1; // as the scenario run sets it
    const auto vorher = dialoge->messages().size();
    // Queued before the click, because the message is shown while the click is still being
    // handled.
    if (p.meldung) dialoge->answer(platform::vbOK);
    klicken(lohn->Gleittext, p.knopf);
    const auto meldungen = dialoge->messages();
    if (p.meldung) {
        ASSERT_EQ(meldungen.size(), vorher + 1);
        EXPECT_EQ(meldungen.back().title, QStringLiteral("Wichtiger Hinweis"));
        // The sum in the text includes the one-off payment. The line breaks are single \r
        // characters and the wording names both zones in every year, so the text is the same for
        // 2019 and 2022 apart from the amounts.
        EXPECT_EQ(
            meldungen.back().text,
            QStringLiteral("Die Summe von Bruttoentgelt plus Einmalzahlung liegt mit ") +
                rules::BetragFormat(p.grenze + p.ueber) + QStringLiteral(" über dem Grenzwert für den \r") +
                QStringLiteral("Übergangsbereich (Gleitzone) von ") + rules::BetragFormat(p.grenze) +
                QStringLiteral("\rDaher kann die Gleitzone nicht angewendet werden!\rIst eine Sonderzahlung "
                               "nicht absehbar gewesen, erfolgt eine andere Berechnung, die jedoch vom "
                               "Programm leider nicht unterstützt wird."));
    } else {
        EXPECT_EQ(meldungen.size(), vorher);
    }
    // The rule was 1 before the click, and 0 means switched off. The middle button leaves it on
    // even within the limit, though above the limit it brings the same message as the right one.
    EXPECT_EQ(e.GleitzoneRegel == 0, p.umgeschaltet);
    if (p.umgeschaltet) {
        // and back on
        lohn->Gleittext.setCaption(p.jahr >= 2020 ? QStringLiteral("Übergangsber. nicht angewendet!")
                                                  : QStringLiteral("Gleitzone nicht angewendet!"));
        klicken(lohn->Gleittext, Qt::RightButton);
        // Switched on again the rule is -1 and not the 1 it started with, so code that asks
        // whether it is on has to compare with 0.
        EXPECT_EQ(e.GleitzoneRegel, -1);
    }
}

// The limits of 2022: 1300 in September (from July 2019), 1600 in October.
INSTANTIATE_TEST_SUITE_P(
    Fall, Zonenschalter,
    ::testing::Values(
        Zonenfall{"September2022AnDerGrenze", 2022, 9, 1300, 0, Qt::RightButton, false, true},
        Zonenfall{"September2022EinCentDarueber", 2022, 9, 1300, 0.01, Qt::RightButton, true, false},
        Zonenfall{"Oktober2022AnDerGrenze", 2022, 10, 1600, 0, Qt::RightButton, false, true},
        Zonenfall{"Oktober2022EinCentDarueber", 2022, 10, 1600, 0.01, Qt::RightButton, true, false},
        Zonenfall{"MittlereTasteDarunter", 2022, 10, 1600, -200, Qt::MiddleButton, false, false},
        Zonenfall{"MittlereTasteDarueber", 2022, 10, 1600, 50, Qt::MiddleButton, true, false},
        Zonenfall{"Juli2019", 2019, 7, 1300, 0, Qt::RightButton, false, true},
        Zonenfall{"Juni2019", 2019, 6, 850, 0.01, Qt::RightButton, true, false}),
    [](const ::testing::TestParamInfo<Zonenfall>& i) { return i.param.name; });

// Before April 2003 the caption names the low-paid employment: no switch;
// on a mini-job caption the mini-job rules switch.
TEST_F(LohnHinweise, ZoneSwitchByCaption) {
    // A period before the zone existed, with a small gross; the captions are set by hand below,
    // since the click goes by the text it finds.
    fall(2003, 2, 300);
    // Both wordings are tried, the one for the rule in force and the one for the rule not applied,
    // because either could be taken for a switch.
    for (const char* text : {"geringfügige Beschäftigung", "geringf. Beschäft. nicht angew.!"}) {
        lohn->Gleittext.setCaption(QString::fromUtf8(text));
        // Saved anew for each caption, so a change is put down to the click that made it.
        const auto gleit = e.GleitzoneRegel, mini = e.MiniJobRegel;
        klicken(lohn->Gleittext, Qt::RightButton);
        EXPECT_EQ(e.GleitzoneRegel, gleit) << text;
        EXPECT_EQ(e.MiniJobRegel, mini) << text;
    }
    fall(2025, 5, 1000);
    // 300 lies below the mini-job limit, so the recalculation itself writes the mini-job caption.
    // The start with 1000 would not.
    bruttoNeu(300);
    // The click chooses the rule by this caption; without it the rest would test the wrong branch.
    ASSERT_TRUE(lohn->Gleittext.caption().startsWith(QStringLiteral("Mini")))
        << lohn->Gleittext.caption().toStdString();
    // Put to -1, the value for on, so that the click has something to switch off.
    e.MiniJobRegel = -1;
    const int laeufe = lohn->Rechenlaeufe;
    klicken(lohn->Gleittext, Qt::RightButton);
    EXPECT_EQ(e.MiniJobRegel, 0);
    // The switch must recalculate by itself, and it is that which brings the new caption checked
    // below.
    EXPECT_GT(lohn->Rechenlaeufe, laeufe);
    EXPECT_EQ(lohn->Gleittext.caption(), QStringLiteral("MiniJob nicht angewendet"));
}

} // namespace
} // namespace lohntest
