// The net-pay window's toolbar, its menus "&Einstellungen", "&Ansicht" and
// "&Hilfe", its own keys, the file drop and the Info window, on the window
// loaded with a real settings file and shown offscreen.
#include "LohnLoadFall.h"

#include "engine/Lohnwerte.h"
#include "netpay_window/Form2.h"
#include "netpay_window/Lohnstart.h"
#include "netpay_window/Vergleichsergebnisse.h"
#include "platform/Desktop.h"
#include "platform/Folders.h"
#include "platform/Fonts.h"
#include "platform/UserInput.h"
#include "rules/Grundwerte.h"
#include "rules/Hilfsroutinen.h"
#include "support/Layoutpruefung.h"

#include <QApplication>
#include <QChartView>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <functional>

namespace lohntest {
namespace {

using netpay_window::Lohn;
using netpay_window::lohnstartwerte;

struct Opaufruf {
    QString titel;
    int seite;
    int laeufeVorher;
};

class LohnLeiste : public LohnLaden {
protected:
    void SetUp() override {
        LohnLaden::SetUp();
        auto& a = netpay_window::lohnanbindung();
        a.OpSeiteZeigen = [this](const QString& titel, int seite) {
            opAufrufe.push_back({titel, seite, lohn->Rechenlaeufe});
        };
        a.OpZeigen = [this] {
            opAufrufe.push_back({QStringLiteral("(wie es steht)"), -1, lohn->Rechenlaeufe});
        };
        a.Taschenrechner = [this] { ++rechner; };
        a.Hochrech_nackig = [this] { ++hochrechnungen; };
        a.Historiensicht = [this] { ++statistiken; };
        a.TabSchauEntladen = [] {};
        a.Vornach2Entladen = [] {};
        a.VornachmitVWL = [this] { ++vorherNachher; };
        alterOeffner = platform::setUrlOpener([this](const QUrl& url) {
            geoeffnet << url;
            return true;
        });
        netpay_window::lohnstartwerte().OhneWarnungenVorgabe = -1;
    }
    void TearDown() override {
        platform::setUrlOpener(alterOeffner);
        if (lohn) lohn->hideForm();
        LohnLaden::TearDown();
    }
    Lohn& zeigen() {
        lohn = &laden();
        platform::installFontSubstitutes();
        lohn->showForm();
        return *lohn;
    }
    void neuLaden() {
        platform::windows().unload<Lohn>();
        platform::windows().flushUnloaded();
        lohn = &laden();
    }
    QString wert(const QString& abschnitt, const QString& schluessel) const {
        const QStringList zeilen = einstellungsdatei().split(QStringLiteral("\r\n"));
        bool drin = false;
        for (const QString& z : zeilen) {
            if (z.startsWith(QLatin1Char('[')))
                drin = z == QLatin1Char('[') + abschnitt + QLatin1Char(']');
            else if (drin && z.startsWith(schluessel + QLatin1Char('=')))
                return z.mid(schluessel.size() + 1);
        }
        return QStringLiteral("(fehlt)");
    }
    // The window shown and a case of 3210 saved through "Speichern unter".
    QString gespeicherterFall() {
        zeigen();
        lohnstartwerte().Dateiordner = ordner.path() + QLatin1Char('/');
        lohn->GeldEingabe.setValue(3210);
        const QString datei = ordner.filePath(QStringLiteral("abgelegt.ein"));
        dialoge->answerText(datei);
        lohn->mnuDat_Click(3);
        return datei;
    }
    // Drags the file onto the picture area and drops it there, as the desktop does.
    void ablegen(const QString& datei) {
        auto* mime = new QMimeData;
        mime->setUrls({QUrl::fromLocalFile(datei)});
        QWidget* bild = lohn->Bild1.widget();
        // Qt delivers a drop only to the widget that took the drag's entry.
        ASSERT_TRUE(bild->acceptDrops());
        QDragEnterEvent eintritt(QPoint(10, 10), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bild, &eintritt);
        EXPECT_TRUE(eintritt.isAccepted());
        QDropEvent ablage(QPointF(10, 10), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bild, &ablage);
        delete mime;
        EXPECT_TRUE(ablage.isAccepted());
    }
    QStringList meldungstitel() const {
        QStringList r;
        for (const auto& m : dialoge->messages())
            r << m.title;
        return r;
    }

    Lohn* lohn = nullptr;
    std::vector<Opaufruf> opAufrufe;
    int rechner = 0, hochrechnungen = 0, statistiken = 0, vorherNachher = 0;
    QList<QUrl> geoeffnet;
    platform::UrlOpener alterOeffner;
};

// Each settings-window button opens Op with its caption on its tab and
// recalculates once it has closed.
TEST_F(LohnLeiste, SettingsButtonsOpenOpAndRecalculate) {
    zeigen();
    rules::grundwerte().Rechenjahr = 125;
    const struct {
        int knopf;
        const char* titel;
        int seite;
    } faelle[] = {{3, "Sozialversicherungen", 0},
                  {4, "Einmalzahlungen 2025", 1},
                  {5, "Kirchensteuer", 2},
                  {6, "Vermögenswirksame Leistungen", 3},
                  {13, "Altersentlastung und Versorgungsbezüge", 4},
                  {19, "BAV, Weitere Be- und Abzüge, Kindergeld", 6},
                  {20, "geldwerter Vorteil usw.", 5}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Fall " << (&f - &faelle[0]));
        opAufrufe.clear();
        const int vorher = lohn->Rechenlaeufe;
        lohn->Button[f.knopf].setValue(true);
        ASSERT_EQ(opAufrufe.size(), 1u) << f.knopf;
        EXPECT_EQ(opAufrufe[0].titel, QString::fromUtf8(f.titel));
        EXPECT_EQ(opAufrufe[0].seite, f.seite);
        EXPECT_EQ(opAufrufe[0].laeufeVorher, vorher) << "recalculated before Op showed";
        EXPECT_GT(lohn->Rechenlaeufe, vorher) << "no recalculation after Op closed";
        EXPECT_FALSE(lohn->Button[f.knopf].value()) << "button stays pressed";
    }
    // The settings menu presses the same buttons; "&Abgaben und Vermögen"
    // shows Op as it stands.
    opAufrufe.clear();
    lohn->mnuVers.trigger();
    lohn->mnusonst2.trigger();
    lohn->mnuOptions.trigger();
    ASSERT_EQ(opAufrufe.size(), 3u);
    EXPECT_EQ(opAufrufe[0].seite, 0);
    EXPECT_EQ(opAufrufe[1].seite, 6);
    EXPECT_EQ(opAufrufe[2].seite, -1);
    EXPECT_GT(lohn->Rechenlaeufe, opAufrufe[2].laeufeVorher);
}

// A button set to False starts nothing; a panel click presses the button
// once and leaves it released.
TEST_F(LohnLeiste, ReleasedButtonStartsNothing) {
    zeigen();
    lohn->Button[3].setValue(false);
    lohn->Button_Click(3, false);
    EXPECT_TRUE(opAufrufe.empty());
    EXPECT_EQ(lohn->Befehlsdruecke, 0);
    lohn->RentBei.onMouseDown(platform::LeftButton, 0, 0, 0);
    EXPECT_EQ(opAufrufe.size(), 1u);
    EXPECT_EQ(lohn->Befehlsdruecke, 1) << "the release ran the command again";
    EXPECT_FALSE(lohn->Button[3].value());
}

// The other commands: calculator, statistics, Info window, save by caption.
TEST_F(LohnLeiste, ButtonsRunTheirCommands) {
    zeigen();
    lohn->Button[12].setValue(true);
    lohn->mnuRechner.trigger();
    EXPECT_EQ(rechner, 2);
    lohn->Button[16].setValue(true);
    EXPECT_EQ(statistiken, 1);
    // Info: the window shows modally; it is closed as soon as it is shown.
    bool infoGesehen = false;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(platform::windows().isLoaded<netpay_window::Form2>());
        auto& f = platform::form<netpay_window::Form2>();
        infoGesehen = f.isModalShown();
        f.Befehl1.click();
    });
    lohn->Button[9].setValue(true);
    EXPECT_TRUE(infoGesehen);
    EXPECT_FALSE(platform::windows().isLoaded<netpay_window::Form2>());
    // Save on a new file asks for a name ("Speichern unter"): cancelled here.
    ASSERT_TRUE(lohn->caption().endsWith(QStringLiteral("[Neue Datei]"))) << lohn->caption().toStdString();
    dialoge->cancel();
    lohn->Button[2].setValue(true);
    ASSERT_FALSE(dialoge->requests().empty());
    EXPECT_EQ(dialoge->requests().back().kind, platform::DialogKind::SaveFile);
}

// The extrapolations run up to a gross of 30000 exactly; above it they stop
// with the cap message and leave the comparison mode alone.
TEST_F(LohnLeiste, GrossCapOfTheExtrapolations) {
    zeigen();
    dialoge->allowUnqueued();
    auto& v = netpay_window::vergleichswerte();
    for (int knopf : {22, 23, 25}) {
        SCOPED_TRACE(testing::Message() << "Knopf " << knopf);
        for (double brutto : {30000.0, 30000.01}) {
            SCOPED_TRACE(testing::Message() << "brutto " << brutto);
            const auto vorher = dialoge->messages().size();
            engine::lohneingaben().Bruttowert = brutto;
            v.Vergleichsmodus = 7;
            hochrechnungen = 0;
            lohn->Button_Click(knopf, true);
            const auto meldungen = dialoge->messages();
            const bool kappe =
                meldungen.size() > vorher && meldungen[vorher].title == QStringLiteral("Abbruch");
            if (brutto > 30000) {
                ASSERT_TRUE(kappe) << knopf;
                EXPECT_EQ(
                    meldungen[vorher].text,
                    QStringLiteral(
                        "Diese Hochrechnung ist leider nur bis zu einem Monatsbrutto von 30.000 möglich!"));
                EXPECT_EQ(meldungen[vorher].icon, platform::vbExclamation);
                EXPECT_EQ(v.Vergleichsmodus, 7);
                EXPECT_EQ(hochrechnungen, 0);
            } else {
                EXPECT_FALSE(kappe) << knopf;
                EXPECT_EQ(v.Vergleichsmodus, knopf == 25 ? netpay_window::VergleichsmodusLAZ
                                                         : netpay_window::VergleichsmodusWege);
                if (knopf == 23) {
                    EXPECT_EQ(hochrechnungen, 1);
                }
            }
        }
    }
}

// Notice N2 shows for the before/after button only in December 2024 with
// warnings on; the command goes on after it.
TEST_F(LohnLeiste, RetroactiveTariffNotice) {
    zeigen();
    dialoge->allowUnqueued();
    auto& g = rules::grundwerte();
    const QString titel = QStringLiteral("Rückwirkende Korrektur des Steuertarifs!");
    const struct {
        int jahr, monat, warnungenAus;
        bool hinweis;
    } faelle[] = {{124, 12, 0, true}, {124, 11, 0, false}, {124, 12, -1, false}, {125, 12, 0, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Fall " << (&f - &faelle[0]));
        g.Rechenjahr = std::int16_t(f.jahr);
        g.Rechenmonat = std::int16_t(f.monat);
        engine::lohneingaben().OhneWarnungen = std::int16_t(f.warnungenAus);
        const auto vorher = dialoge->messages().size();
        lohn->Button_Click(18, true);
        const auto m = dialoge->messages();
        const bool gezeigt = m.size() > vorher && m[vorher].title == titel;
        EXPECT_EQ(gezeigt, f.hinweis) << f.jahr << "/" << f.monat << " " << f.warnungenAus;
        if (gezeigt) {
            EXPECT_EQ(m[vorher].icon, platform::vbInformation);
        }
    }
}

// Hints of the buttons and the bars in the status line.
TEST_F(LohnLeiste, HintsInTheStatusLine) {
    zeigen();
    lohn->Button.onMouseMove(21, 0, 0, 0, 0);
    EXPECT_EQ(lohn->lblStatus.caption(),
              QStringLiteral("Anzeigen oder Drucken der Lohnsteuertabellen (Tag, Woche, Monat, Jahr)"));
    EXPECT_TRUE(Lohn::Knopfhinweis(26).isEmpty());
    EXPECT_TRUE(Lohn::Knopfhinweis(-1).isEmpty());
    lohn->picToolbar.onMouseMove(0, 0, 0, 0);
    EXPECT_EQ(lohn->lblStatus.caption(), QStringLiteral("Doppelklicken zum Abschalten der Symbolleiste"));
    lohn->lblStatus.onMouseMove(0, 0, 0, 0);
    EXPECT_EQ(lohn->lblStatus.caption(),
              QStringLiteral("Doppelklicken zum Abschalten der Erläuterungszeile"));
    // Every built button has a picture of its own and no text.
    for (int i : lohn->Button.indexes()) {
        EXPECT_FALSE(lohn->Button[i].picture().isNull()) << i;
        EXPECT_FALSE(Lohn::Knopfhinweis(i).isEmpty()) << i;
    }
}

// Hiding and showing either bar gives Kommentar and Bild1 their heights back.
TEST_F(LohnLeiste, BarsRestoreTheHeights) {
    zeigen();
    const int kommentar = lohn->Kommentar.height(), bild = lohn->Bild1.height();
    const bool leiste = lohn->mnu0Toolbar.isChecked();
    lohn->mnu0Toolbar.trigger();
    EXPECT_NE(lohn->mnu0Toolbar.isChecked(), leiste);
    EXPECT_EQ(lohn->picToolbar.visible(), !leiste);
    EXPECT_NE(lohn->Kommentar.height(), kommentar);
    lohn->picToolbar.onDblClick();
    EXPECT_EQ(lohn->mnu0Toolbar.isChecked(), leiste);
    EXPECT_TRUE(lohn->lblStatus.caption().isEmpty());
    EXPECT_EQ(lohn->Kommentar.height(), kommentar);
    EXPECT_EQ(lohn->Bild1.height(), bild);
    const bool status = lohn->mnuStatus.isChecked();
    lohn->mnuStatus.trigger();
    EXPECT_EQ(lohn->lblStatus.visible(), !status);
    EXPECT_NE(lohn->Bild1.height(), bild);
    lohn->lblStatus.onDblClick();
    EXPECT_EQ(lohn->mnuStatus.isChecked(), status);
    EXPECT_EQ(lohn->Kommentar.height(), kommentar);
    EXPECT_EQ(lohn->Bild1.height(), bild);
}

// Each ticked switch writes its key at once and the next load shows the tick.
TEST_F(LohnLeiste, SwitchesSurviveAReload) {
    einstellungen(QStringLiteral("[Warnungen]\nWarnen=0\nLAZ=0\n"));
    laden();
    lohn = &platform::form<Lohn>();
    const struct {
        QAction Lohn::*item;
        const char* abschnitt;
        const char* schluessel;
        const char* an; // written when ticked
    } faelle[] = {{&Lohn::mnuwechsel, "Warnungen", "Wechsel", "-1"},
                  {&Lohn::mnuagukk, "Warnungen", "AG", "1"},
                  {&Lohn::mnuLAZweg, "Warnungen", "LAZ", "1"},
                  {&Lohn::mnuVWLfrag, "VorNach", "VWLweg", "-1"},
                  {&Lohn::mnuAbfrageZU, "VorNach", "Zuschuss", "-1"},
                  {&Lohn::mnuGKVWechsel, "VorNach", "GKV", "-1"},
                  {&Lohn::mnuFolgejahr, "VorNach", "Folgejahr", "-1"},
                  {&Lohn::mnuuhr, "Starteinstellungen", "Freibetr", "-1"}};
    std::vector<bool> ticks;
    for (const auto& f : faelle) {
        QAction& a = lohn->*f.item;
        const bool vorher = a.isChecked();
        a.trigger();
        EXPECT_NE(a.isChecked(), vorher) << f.schluessel;
        EXPECT_EQ(wert(QString::fromUtf8(f.abschnitt), QString::fromUtf8(f.schluessel)),
                  a.isChecked() ? QString::fromUtf8(f.an) : QStringLiteral("0"))
            << f.schluessel;
        ticks.push_back(a.isChecked());
    }
    EXPECT_EQ(lohnstartwerte().AGEffektAus, ticks[1] ? 1 : 0);
    EXPECT_EQ(netpay_window::lohnfensterwerte().LAZAnzeige, ticks[2] ? 1 : 0);
    EXPECT_EQ(lohn->Button[25].visible(), !ticks[2]);
    lohn->mnuBanknote.trigger();
    lohn->mnuFarben[3].trigger();
    EXPECT_EQ(wert(QStringLiteral("Starteinstellungen"), QStringLiteral("Torte")), QStringLiteral("0"));
    EXPECT_EQ(wert(QStringLiteral("Farben"), QStringLiteral("Auswahl")), QStringLiteral("3"));
    neuLaden();
    for (std::size_t i = 0; i < std::size(faelle); ++i)
        EXPECT_EQ((lohn->*faelle[i].item).isChecked(), ticks[i]) << faelle[i].schluessel;
    EXPECT_TRUE(lohn->mnuBanknote.isChecked());
    EXPECT_FALSE(lohn->mnuTorte.isChecked());
    EXPECT_TRUE(lohn->mnuFarben[3].isChecked());
    // Choosing the ticked chart again writes nothing.
    lohn->mnuTorte.trigger();
    const QString vorher = einstellungsdatei();
    lohn->mnuTorte.trigger();
    EXPECT_EQ(einstellungsdatei(), vorher);
}

// "ohne Warnungen": Yes while warnings show writes nothing; No switches them
// off and writes -1.
TEST_F(LohnLeiste, WarningsQuestion) {
    netpay_window::lohnstartwerte().OhneWarnungenVorgabe = 0;
    lohn = &laden();
    ASSERT_EQ(engine::lohneingaben().OhneWarnungen, 0);
    const QString vorher = einstellungsdatei();
    dialoge->answer(platform::vbYes);
    lohn->mnuWarnung.trigger();
    EXPECT_EQ(einstellungsdatei(), vorher);
    EXPECT_FALSE(lohn->mnuWarnung.isChecked());
    const auto frage = dialoge->messages().back();
    EXPECT_EQ(frage.title, QStringLiteral("Wichtiger Hinweis"));
    EXPECT_TRUE(frage.text.endsWith(QStringLiteral("Sollen die Warnhinweise angezeigt werden?")));
    dialoge->answer(platform::vbNo);
    lohn->mnuWarnung.trigger();
    EXPECT_TRUE(lohn->mnuWarnung.isChecked());
    EXPECT_EQ(engine::lohneingaben().OhneWarnungen, -1);
    EXPECT_EQ(wert(QStringLiteral("Warnungen"), QStringLiteral("Warnen")), QStringLiteral("-1"));
}

// "gemerkte Dateien vergessen" empties the five keys and hides the list.
TEST_F(LohnLeiste, ForgetRecentFiles) {
    einstellungen(QStringLiteral("[Dateien]\n1=/tmp/a.ein\n2=/tmp/b.ein\n"));
    lohn = &laden();
    lohn->mnumerk.trigger();
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(testing::Message() << "i " << i);
        EXPECT_EQ(wert(QStringLiteral("Dateien"), QString::number(i)), QString()) << i;
        EXPECT_TRUE(lohnstartwerte().Dateiliste[std::size_t(i)].isEmpty());
        EXPECT_FALSE(lohn->mnuDat[std::size_t(11 + i)].isVisible());
    }
    EXPECT_FALSE(lohn->mnuDat[11].isVisible());
}

// The window's own keys, through real key events on the shown window.
TEST_F(LohnLeiste, WindowKeys) {
    zeigen();
    QApplication::setActiveWindow(lohn);
    lohn->activateWindow();
    QWidget* ziel = lohn->Kommentar.widget();
    ziel->setFocus();
    ASSERT_FALSE(lohn->mnuLAZweg.isVisible());
    const bool leiste = lohn->mnu0Toolbar.isChecked();
    xvktest::pressKey(ziel, Qt::Key_F2, {}, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_TRUE(lohn->mnuLAZweg.isVisible());
    EXPECT_EQ(lohn->mnu0Toolbar.isChecked(), leiste) << "Ctrl+Alt+Shift+F2 toggled the toolbar";
    const bool uhr = lohn->mnuuhr.isChecked();
    xvktest::pressKey(ziel, Qt::Key_H, {}, Qt::ControlModifier);
    EXPECT_NE(lohn->mnuuhr.isChecked(), uhr);
    // Shift is not excluded: Ctrl+Shift+H acts as Ctrl+H.
    xvktest::pressKey(ziel, Qt::Key_H, {}, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(lohn->mnuuhr.isChecked(), uhr);
    // Ctrl+3 on the keypad, Ctrl+Q and F1 start nothing.
    const int druecke = lohn->Befehlsdruecke;
    const auto meldungen = dialoge->requests().size();
    xvktest::pressKey(ziel, Qt::Key_3, QStringLiteral("3"), Qt::ControlModifier | Qt::KeypadModifier);
    xvktest::pressKey(ziel, Qt::Key_Q, {}, Qt::ControlModifier | Qt::ShiftModifier);
    lohn->Form_KeyDown(platform::KeyF1, 0);
    EXPECT_EQ(lohn->Befehlsdruecke, druecke);
    EXPECT_EQ(dialoge->requests().size(), meldungen);
    EXPECT_EQ(lohn->mnuuhr.isChecked(), uhr);
}

// A dropped income profile loads; unsaved changes are asked about first.
TEST_F(LohnLeiste, DroppedFileLoads) {
    const QString datei = gespeicherterFall();
    ASSERT_TRUE(QFile::exists(datei));
    EXPECT_EQ(lohn->DateiablageAn, -1);
    lohn->mnuDat_Click(0);
    lohn->GeldEingabe.setValue(1500);
    engine::lohneingaben().ProfilGeaendert = 1;
    dialoge->answer(platform::vbNo);
    ablegen(datei);
    EXPECT_EQ(dialoge->pending(), 0u) << "the unsaved case was not asked about";
    EXPECT_EQ(lohn->GeldEingabe.value(), 3210);
    EXPECT_TRUE(lohn->caption().contains(QStringLiteral("abgelegt"))) << lohn->caption().toStdString();
    // Switched off, the area takes no drop.
    QWidget* bild = lohn->Bild1.widget();
    std::int16_t aus = 0;
    lohn->DateiablageSchalten(aus);
    lohn->DateiablageSchalten(aus);
    EXPECT_FALSE(bild->acceptDrops());
}

// "Abbrechen" in the save question, or a save that fails, keeps the unsaved
// case: the dropped file is not loaded, as with "Öffnen".
TEST_F(LohnLeiste, DropKeepsTheUnsavedCaseWhenTheSaveIsCancelledOrFails) {
    const QString datei = gespeicherterFall();
    ASSERT_TRUE(QFile::exists(datei));
    const QString unerreichbar = ordner.filePath(QStringLiteral("fehlt/neu.ein"));
    const struct {
        const char* was;
        std::function<void()> antworten;
    } faelle[] = {
        {"Abbrechen", [this] { dialoge->answer(platform::vbCancel); }},
        {"failed save",
         [this, &unerreichbar] {
             dialoge->answer(platform::vbYes).answerText(unerreichbar).answer(platform::vbOK);
         }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        engine::lohneingaben().ProfilGeaendert = 0;
        lohn->mnuDat_Click(0);
        lohn->GeldEingabe.setValue(1500);
        engine::lohneingaben().ProfilGeaendert = 1;
        f.antworten();
        ablegen(datei);
        EXPECT_EQ(dialoge->pending(), 0u);
        EXPECT_EQ(lohn->GeldEingabe.value(), 1500);
        EXPECT_FALSE(lohn->caption().contains(QStringLiteral("abgelegt"))) << lohn->caption().toStdString();
        EXPECT_EQ(engine::lohneingaben().ProfilGeaendert, 1);
        EXPECT_FALSE(QFile::exists(unerreichbar));
    }
}

// Help items: the read-me opens with the desktop; the missing manual is
// reported by name; the web items show only with an address.
TEST_F(LohnLeiste, HelpMenu) {
    einstellungen(QStringLiteral("[Hilfe]\nForum=\nHomepage=https://example.org/bruvanta\n"));
    lohn = &laden();
    EXPECT_FALSE(lohn->mnuForum.isVisible());
    ASSERT_TRUE(lohn->mnuhomepage.isVisible());
    lohn->mnuhomepage.trigger();
    ASSERT_EQ(geoeffnet.size(), 1);
    EXPECT_EQ(geoeffnet[0], QUrl(QStringLiteral("https://example.org/bruvanta")));
    geoeffnet.clear();
    // The read-me as the build places it in the program folder.
    const QString liesmich = QDir(platform::programFolder()).filePath(QStringLiteral("liesmich.txt"));
    const bool dagewesen = QFile::exists(liesmich);
    if (!dagewesen) {
        QFile f(liesmich);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Bruvanta\n");
    }
    lohn->mnuLiesMich.trigger();
    if (!dagewesen) QFile::remove(liesmich);
    ASSERT_EQ(geoeffnet.size(), 1);
    EXPECT_EQ(geoeffnet[0].toLocalFile(), liesmich);
    geoeffnet.clear();
    dialoge->answer(platform::vbOK);
    lohn->mnuhandbuch.trigger();
    EXPECT_TRUE(geoeffnet.isEmpty());
    ASSERT_FALSE(dialoge->messages().empty());
    EXPECT_TRUE(dialoge->messages().back().text.contains(QStringLiteral("bruvanta.pdf")));
    EXPECT_FALSE(lohn->mnuHilfe1.isVisible());
    EXPECT_FALSE(lohn->mnuFAQ.isVisible());
}

// The Info window shows the year in force and the text of each tab; in the
// enlarged layout it is sizeable.
TEST_F(LohnLeiste, InfoWindow) {
    zeigen();
    rules::grundwerte().Rechenjahr = 126;
    auto& f = platform::form<netpay_window::Form2>();
    EXPECT_EQ(f.Label2.caption(), QStringLiteral("Als Berechnungsjahr ist gewählt: 2026"));
    EXPECT_EQ(f.Label1.caption(), QStringLiteral("Version 34.00"));
    EXPECT_EQ(f.Bezeichnung6.caption(), lohnstartwerte().Titelzusatz);
    EXPECT_EQ(f.borderStyle(), 3);
    EXPECT_EQ(f.Bezeichnung4.caption(), QStringLiteral("\nVersion 34.00 vom 1.12.2025\n\n"));
    f.SSTab1.setTab(1);
    f.SSTab1_Click();
    EXPECT_TRUE(f.Bezeichnung4.caption().startsWith(
        QStringLiteral("BRUVANTA.EXE\n\nBRUVANTA.INI, LIESMICH.TXT, BEISPIEL.EIN\n")));
    EXPECT_TRUE(
        netpay_window::Form2::Tabtext(3).contains(QStringLiteral("). \r\rDas Programm ersetzt *keine*")));
    f.SSTab1.setTab(2);
    f.SSTab1_Click();
    EXPECT_TRUE(f.Bezeichnung4.caption().startsWith(QStringLiteral("Für Folgen aus der Programmnutzung")));
    platform::windows().unload<netpay_window::Form2>();
    platform::windows().flushUnloaded();
    rules::grundwerte().Rechenjahr = 115;
    lohn->mnuFenstergross_Click();
    auto& g = platform::form<netpay_window::Form2>();
    EXPECT_EQ(g.Label2.caption(), QStringLiteral("Als Berechnungsjahr ist gewählt: 2015"));
    EXPECT_EQ(g.borderStyle(), 2);
    platform::windows().unload<netpay_window::Form2>();
    platform::windows().flushUnloaded();
    lohn->mnuFenstergross_Click();
}

// The shown window with its bars, and the Info window, at both sizes.
TEST_F(LohnLeiste, LayoutAtBothSizes) {
    zeigen();
    for (bool gross : {false, true}) {
        SCOPED_TRACE(testing::Message() << "gross " << gross);
        if (gross) lohn->mnuFenstergross_Click();
        // Bild1 lies behind every control by design.
        QList<const QWidget*> dahinter{lohn->picToolbar.widget(), lohn->Bild1.widget()};
        EXPECT_EQ(testsupport::layoutFehler(*lohn, dahinter).join(QLatin1Char('\n')).toStdString(), "")
            << gross;
        EXPECT_LE(lohn->lblStatus.top() + lohn->lblStatus.height(), lohn->scaleHeight());
        EXPECT_LE(lohn->Picture2.top() + lohn->Picture2.height(), lohn->picToolbar.top());
        auto& f = platform::form<netpay_window::Form2>();
        f.showForm();
        EXPECT_EQ(testsupport::layoutFehler(f).join(QLatin1Char('\n')).toStdString(), "") << gross;
        if (!qEnvironmentVariableIsEmpty("XVK_BILDER")) {
            lohn->grabToPng(qEnvironmentVariable("XVK_BILDER") + QStringLiteral("/lohn%1.png").arg(gross));
            f.grabToPng(qEnvironmentVariable("XVK_BILDER") + QStringLiteral("/form2_%1.png").arg(gross));
        }
        platform::windows().unload<netpay_window::Form2>();
        platform::windows().flushUnloaded();
    }
    lohn->mnuFenstergross_Click();
}

// The menus as the user sees them: visible items in their order, with the
// keys the load appends.
TEST_F(LohnLeiste, MenusShowTheirItems) {
    zeigen();
    const auto sichtbar = [](const QMenu* m) {
        QStringList r;
        for (const QAction* a : m->actions())
            if (a->isVisible()) r << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return r;
    };
    EXPECT_EQ(
        sichtbar(lohn->mnuEinstellungen),
        (QStringList{"&Starteinstellungen", "-", "&Abgaben und Vermögen", "Sozial&versicherungen",
                     "&Einmalzahlungen", "&Kirchensteuer", "Vermögens&bildung", "eingetragener &Freibetrag",
                     "Alters&entlastung, Versorgung", "geld&werter Vorteil, AG usw.",
                     "BAV, Steuerfre&ies, Kindergeld", "-", "gemerkte &Dateien vergessen"}));
    EXPECT_EQ(
        sichtbar(lohn->mnuansicht),
        (QStringList{"&Erläuterungszeile zeigen", "S&ymbolleiste zeigen", "-", "Fenster 1,5fach vergrößert",
                     "-", "Programmoberfläche", "immer im &Vordergrund", "-", "Anpassen bei &DM/EUR-Wechsel",
                     "ohne &Warnungen", "&AG-Effekt bei BAV nicht zeigen", "-",
                     "Abfrage VWL-Auflösung Vorher/Nachher", "Abfrage AG-Zuschuß Vorher/Nachher",
                     "Abfrage GKV-Wechsel Vorher/Nachher", "-", "&Farben"}));
    EXPECT_EQ(lohn->mnuuhr.text(), QStringLiteral("&erweitert\tStrg+H"));
    // Without addresses the web items stay out; no manual address, no FAQ.
    EXPECT_EQ(sichtbar(lohn->mnuHilfe), (QStringList{"&LIESMICH.TXT", "&Info", "Hand&buch (PDF-Datei)"}));
    EXPECT_EQ(lohn->mnuInfo.shortcut(), QKeySequence(Qt::Key_F12));
    EXPECT_EQ(lohn->mnu0Toolbar.shortcut(), QKeySequence(Qt::Key_F2));
}

// Mouse on the main area switches the surface; the clock face switches
// between dial and digits; topmost follows its tick.
TEST_F(LohnLeiste, SurfaceClockAndTopmost) {
    zeigen();
    if (!lohn->mnuuhr.isChecked()) lohn->mnuuhr_Click();
    ASSERT_TRUE(lohn->mnuuhr.isChecked());
    if (!lohn->mnuTorte.isChecked()) {
        lohn->mnuuhr_Click();
        lohn->mnuTorte.trigger();
        lohn->mnuuhr_Click();
    }
    // Right click: plain surface with the banknote.
    lohn->Bild1.onMouseDown(platform::RightButton, 0, 0, 0);
    EXPECT_FALSE(lohn->mnuuhr.isChecked());
    EXPECT_TRUE(lohn->mnuBanknote.isChecked());
    EXPECT_FALSE(lohn->RMChartX1->isVisibleTo(lohn));
    EXPECT_TRUE(lohn->mnuTorte.isEnabled());
    EXPECT_EQ(wert(QStringLiteral("Starteinstellungen"), QStringLiteral("Torte")), QStringLiteral("0"));
    EXPECT_EQ(wert(QStringLiteral("Starteinstellungen"), QStringLiteral("Freibetr")), QStringLiteral("0"));
    // Middle click (or any click with Shift): back to the extended surface.
    lohn->Bild1.onMouseDown(platform::LeftButton, 1, 0, 0);
    EXPECT_TRUE(lohn->mnuuhr.isChecked());
    EXPECT_FALSE(lohn->mnuTorte.isEnabled());
    // Left click: plain surface with the pie chart.
    lohn->Bild1.onMouseDown(platform::LeftButton, 0, 0, 0);
    EXPECT_FALSE(lohn->mnuuhr.isChecked());
    EXPECT_TRUE(lohn->mnuTorte.isChecked());
    EXPECT_TRUE(lohn->Check1.visible());

    const bool uhr = lohn->HG.visible();
    lohn->HG_Click();
    EXPECT_NE(lohn->HG.visible(), uhr);
    EXPECT_EQ(lohn->DigZeit.visible(), uhr);
    lohn->DigZeit.onClick();
    EXPECT_EQ(lohn->HG.visible(), uhr);

    const QString vorher = einstellungsdatei();
    lohn->mnuvorder.trigger();
    EXPECT_TRUE(lohn->topmost());
    EXPECT_EQ(rules::hilfswerte().LohnImVordergrund, -1);
    lohn->mnuvorder.trigger();
    EXPECT_FALSE(lohn->topmost());
    EXPECT_EQ(rules::hilfswerte().LohnImVordergrund, 0);
    EXPECT_EQ(einstellungsdatei(), vorher) << "topmost is not stored";
}

// "&Starteinstellungen" opens the user's settings file with the desktop.
TEST_F(LohnLeiste, StartSettingsOpenTheSettingsFile) {
    lohn = &laden();
    lohn->mnuini.trigger();
    ASSERT_EQ(geoeffnet.size(), 1);
    EXPECT_EQ(geoeffnet[0].toLocalFile(), ordner.filePath(QStringLiteral("Bruvanta/bruvanta.ini")));
}

// The hidden euro-sign switch rewrites the amounts that carry the currency
// and stores its tick.
TEST_F(LohnLeiste, EuroSignSwitch) {
    lohn = &laden();
    lohn->GeldEingabe.setValue(2500);
    ASSERT_TRUE(lohn->BruttoEinkommen.caption().endsWith(QStringLiteral("  €")));
    lohn->mnueuzeich.trigger();
    EXPECT_EQ(rules::grundwerte().EuroAlsText, -1);
    EXPECT_EQ(lohn->Bezeichnung25.caption(), QStringLiteral("EUR"));
    EXPECT_EQ(lohn->BruttoEinkommen.caption(), QStringLiteral("2.500,00EUR"));
    EXPECT_TRUE(lohn->VermLeistu.caption().endsWith(QStringLiteral("EUR")));
    EXPECT_EQ(wert(QStringLiteral("Warnungen"), QStringLiteral("Zeichen")), QStringLiteral("-1"));
    lohn->mnueuzeich.trigger();
    EXPECT_EQ(lohn->BruttoEinkommen.caption(), QStringLiteral("2.500,00  €"));
    EXPECT_EQ(wert(QStringLiteral("Warnungen"), QStringLiteral("Zeichen")), QStringLiteral("0"));
}

// Every menu item of the window carries its own name and is found by it,
// so the commands can be reached as the controls are.
TEST_F(LohnLeiste, MenuItemsCarryTheirNames) {
    lohn = &laden();
    int benannt = 0;
    std::function<void(const QList<QAction*>&)> pruefen = [&](const QList<QAction*>& aktionen) {
        for (QAction* a : aktionen) {
            if (a->isSeparator()) continue;
            // A menu's own title item belongs to the menu, not to the window.
            if (a->menu() && a->parent() == a->menu()) {
                pruefen(a->menu()->actions());
                continue;
            }
            EXPECT_TRUE(a->objectName().startsWith(QStringLiteral("mnu"))) << a->text().toStdString();
            EXPECT_TRUE(lohn->findChildren<QAction*>(a->objectName()).contains(a)) << a->text().toStdString();
            ++benannt;
            if (a->menu()) pruefen(a->menu()->actions());
        }
    };
    pruefen(lohn->menuBar()->actions());
    EXPECT_GE(benannt, 60);
    for (const char* name : {"mnuDirekt", "mnuVorweg", "mnuneteur", "mnupers", "mnu_einnett", "mnuTabelle"})
        EXPECT_NE(lohn->findChild<QAction*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(lohn->findChild<QAction*>(QStringLiteral("mnuDirekt")), &lohn->mnuDirekt);
    EXPECT_EQ(lohn->findChild<QAction*>(QStringLiteral("mnu_einnett")), &lohn->mnu_einnett);
}

} // namespace
} // namespace lohntest
