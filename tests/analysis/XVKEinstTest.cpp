// The analysis settings window: what "&Schließen" stores in a real settings
// folder and what the next start reads back, that "&Abbrechen" and the close
// box keep nothing, the insurer list it writes, the logo preview, the number
// boxes and their ranges, and how each tab looks at normal size and enlarged.
#include "RahmenFall.h"
#include "VerdienstFall.h"
#include "platform/UserInput.h"
#include "support/Feldeingaben.h"
#include "support/Ordnerbeobachter.h"

#include "analysis/Analysewerte.h"
#include "analysis/Form1.h"
#include "analysis/Hintergrund.h"
#include "analysis/Main.h"
#include "analysis/XVKEinst.h"
#include "platform/Dialoge.h"
#include "platform/Programmzustand.h"
#include "platform/TextCodec.h"
#include "storage/Einstellungsdatei.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>

#include <sys/stat.h>

using analysis::XVKEinst;
using analysis::xvkEinstellungen;
using platform::vbOK;

namespace {

// Replaces the whole text of a box the way a user does. The selection is made after the focus has
// arrived, so the result does not depend on what the box itself selects on entry. The ASSERT
// leaves only this helper, not the test that called it.
void tippen(platform::TextBox& box, const QString& text) {
    auto* e = qobject_cast<QLineEdit*>(box.widget());
    ASSERT_NE(e, nullptr);
    box.setFocus();
    e->selectAll();
    xvktest::typeText(e, text);
}

// Empties the box with the Backspace key, as a user would.
void leeren(platform::TextBox& box) {
    auto* e = qobject_cast<QLineEdit*>(box.widget());
    ASSERT_NE(e, nullptr);
    box.setFocus();
    e->selectAll();
    xvktest::pressKey(e, Qt::Key_Backspace, QStringLiteral("\b"));
}

// Gives an empty string both for a missing file and for an empty one, so a comparison with real
// text fails in either case. The file is opened without the text flag: line ends stay as they are
// on disk, and the tests can ask for "\r\n".
QString dateiText(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return platform::decodeWindows1252(f.readAll());
}

// --- with the input window: a real settings folder and the next start -----------------

class XVKEinstStart : public eingabetest::VerdienstGeladen {
protected:
    // The base set-up comes first: it prepares the program values and the input window that the
    // binding and oeffnen() then work with.
    void SetUp() override {
        VerdienstGeladen::SetUp();
        ansichtAnbinden();
    }
    // The view settings as the input window keeps them.
    static void ansichtAnbinden() {
        // The function looks the values up at each call instead of keeping those from the time of
        // binding, so the view it hands out follows what the settings window has just stored.
        analysis::rahmenanbindung().Ansicht = [] {
            const auto& pw = analysis::programmwerte();
            const auto& x = xvkEinstellungen();
            return analysis::Fensteransicht{pw.Fenstergross, pw.Zoomstufe, x.VordergrundAn, x.HintergrundAn};
        };
    }
    // Opens the window from the input window; `schritte` drives it.
    void oeffnen(std::function<void(XVKEinst&)> schritte) {
        // The hook runs in the place of the modal loop, while XVKEinstZeigen() is still waiting
        // below. The steps therefore have to close the window themselves, through "&Schließen",
        // "&Abbrechen" or close(); the last line of oeffnen() fails the test if the window is
        // still loaded.
        platform::setModalHook([schritte](platform::Form& f) {
            auto* w = dynamic_cast<XVKEinst*>(&f);
            ASSERT_NE(w, nullptr) << f.caption().toStdString();
            w->showForm();
            // Qt gives the keyboard focus only to a widget of the active window. Without this, the
            // typing helpers and the hasFocus() checks in the steps would have nothing to rely on.
            QApplication::setActiveWindow(w);
            schritte(*w);
        });
        analysis::XVKEinstZeigen(*v, 1);
        // The steps often hold references to locals of the test. Taking the hook away keeps a
        // later modal window from running steps whose variables are gone.
        platform::setModalHook(nullptr);
        EXPECT_FALSE(platform::windows().isLoaded<XVKEinst>());
    }
    // The program ends and starts again on the same settings folder.
    void neuStarten() {
        // The same order as in SetUp(): first the base class brings the program up on the folder,
        // then the view is bound to it again.
        VerdienstFall::neuStarten();
        ansichtAnbinden();
    }
};

// Nearly every control gets a value of its own, so that two keys mixed up in writing or reading
// would show. The values are checked after a restart and not only in memory, which proves the way
// through the files as well.
TEST_F(XVKEinstStart, CloseStoresEverythingAndTheNextStartReadsItBack) {
    oeffnen([](XVKEinst& w) {
        EXPECT_EQ(w.Kleintex.tab(), 0);
        w.HintFarbChk.setValue(1);
        w.VorGrundChk.setValue(1);
        w.UnisexanwendenChk.setValue(1);
        tippen(w.UniSexMannTxT, QStringLiteral("70"));
        // The women's share is never typed: the handler of the men's box sets it to the rest up to
        // 100, here 100 - 70 = 30, while the window is still open.
        EXPECT_EQ(w.UniSexFrauTxT.text(), QStringLiteral("30"));
        tippen(w.BAVproTxt, QStringLiteral("3,5"));
        tippen(w.BAVRenProz, QStringLiteral("4,25"));
        // Without the standard text the box's own text is in force, which is why Kleintext and
        // Kleingedrucktes are both expected to hold "Eigenes Kleingedrucktes" after the restart.
        // With it switched on, only Kleintext would keep the own text.
        w.StandTextChk.setValue(0);
        tippen(w.FirmaText, QStringLiteral("Müller & Söhne \"Beratung\""));
        // The list index is not what gets stored: entry 2 stands for type size 8, and
        // Kleinschriftgrad is expected to be 8 below.
        w.kleingross.setListIndex(2);
        // The default (6) and the value for the current case (8, set further down) differ on
        // purpose. After closing, 8 is in force; after the restart it is 6, because only the
        // default outlives the program.
        w.VorgabeRentmin.setListIndex(6);
        w.Kleintext1.setText(QStringLiteral("Eigenes Kleingedrucktes"));
        w.Kleintext2.setText(QStringLiteral("Zweiter Text"));
        w.GSGFCheck.setValue(0);
        w.Check4.setValue(1);
        tippen(w.UeberDruck1, QStringLiteral("Beratung 2025"));
        tippen(w.LogomaxTxt, QStringLiteral("45"));
        w.LogoDruChk.setValue(0);
        w.LogoZeigeChk.setValue(1);
        w.AnsichtZeig.setValue(0);
        w.RentMinCmb.setListIndex(8);
        w.Command1[0].click();
    });
    // A copy, since the restart fills the settings anew. It is needed for the last check, where
    // the colour, which the steps never touched, must come back as it was.
    const auto x = xvkEinstellungen();
    EXPECT_EQ(analysis::ausgleichswerte().RentMinIndex, 8);
    EXPECT_FLOAT_EQ(analysis::ausgleichswerte().RentMinAbschlag, 0.02f);
    // A fine-print file holds one quoted field and a line end. The quotes belong to the file
    // format and not to the text, as the values read back further down show.
    EXPECT_EQ(dateiText(storage::kleinPfad()), QStringLiteral("\"Eigenes Kleingedrucktes\"\r\n"));
    EXPECT_EQ(dateiText(storage::klein2Pfad()), QStringLiteral("\"Zweiter Text\"\r\n"));

    neuStarten();
    const auto& y = xvkEinstellungen();
    EXPECT_EQ(y.HintergrundAn, 1);
    EXPECT_EQ(y.VordergrundAn, 1);
    EXPECT_EQ(y.UnisexAn, 1);
    EXPECT_EQ(y.UnisexMannProzent, 70);
    EXPECT_EQ(y.UnisexFrauProzent, 30);
    EXPECT_FLOAT_EQ(y.StandardKapitalzins, 3.5f);
    EXPECT_FLOAT_EQ(y.StandardRentenzins, 4.25f);
    EXPECT_EQ(y.KleinStandardAn, 0);
    EXPECT_EQ(y.Kleintext, QStringLiteral("Eigenes Kleingedrucktes"));
    EXPECT_EQ(y.Kleingedrucktes, QStringLiteral("Eigenes Kleingedrucktes"));
    EXPECT_EQ(y.Zusatzkleintext, QStringLiteral("Zweiter Text"));
    EXPECT_EQ(y.Firmenzeile, QStringLiteral("Müller & Söhne \"Beratung\""));
    EXPECT_EQ(y.Kleinschriftgrad, 8);
    EXPECT_EQ(y.RentMinVorgabe, 6);
    EXPECT_EQ(analysis::ausgleichswerte().RentMinIndex, 6); // the start takes the default
    EXPECT_EQ(y.GSGFTabelle, 0);
    EXPECT_EQ(y.OrdnerSpeichernAn, 1);
    EXPECT_EQ(y.Druckueberschrift, QStringLiteral("Beratung 2025"));
    EXPECT_EQ(y.LogoMaximum, 45);
    EXPECT_EQ(y.LogoDruckAn, 0);
    EXPECT_EQ(y.LogoZeigAn, 1);
    EXPECT_EQ(y.AusgleichAn, 0);
    EXPECT_EQ(y.Hintergrundfarbe, x.Hintergrundfarbe);
}

// "&Schließen" with many changed keys replaces the settings file once.
TEST_F(XVKEinstStart, CloseWritesEveryKeyInOneReplacement) {
    // The observer has to be in place before the window opens, otherwise a replacement could go
    // unseen. It watches the folder, because a replaced file is a new entry there and not a change
    // to the old one.
    const QFileInfo ini(storage::Einstellungsdatei().pfad());
    xvktest::Ordnerbeobachter beobachter(ini.absolutePath());
    ASSERT_TRUE(beobachter.gueltig());
    oeffnen([](XVKEinst& w) {
        w.HintFarbChk.setValue(1);
        tippen(w.BAVproTxt, QStringLiteral("3,5"));
        tippen(w.BAVRenProz, QStringLiteral("4,25"));
        tippen(w.UeberDruck1, QStringLiteral("Beratung 2026"));
        w.AnsichtZeig.setValue(0);
        w.Command1[0].click();
    });
    // One replacement and no write in place: the changed keys are gathered and reach the file
    // together. Storing them key by key would raise the first count, writing into the existing
    // file would raise the second.
    EXPECT_EQ(beobachter.ersetzt(ini.fileName()), 1);
    EXPECT_EQ(beobachter.geschrieben(ini.fileName()), 0);
    const QString inhalt = dateiText(ini.absoluteFilePath());
    EXPECT_TRUE(inhalt.contains(QStringLiteral("BAVRenteProz=4,25"))) << inhalt.toStdString();
    EXPECT_TRUE(inhalt.contains(QStringLiteral("Überschrift=Beratung 2026"))) << inhalt.toStdString();
}

// Insurers typed on "&GKV-Beiträge" and not stored by their own button are
// asked for on "&Schließen": "Ja" stores them with every other key in the
// one replacement of the file, "Nein" stores only the others, "Abbrechen"
// keeps the window open and writes nothing.
TEST_F(XVKEinstStart, CloseAsksForInsurersNotStored) {
    const QString frage = QStringLiteral("Die Änderungen an den Krankenkassen und ihren Beitragssätzen sind "
                                         "nicht gespeichert.\r\nBeitragssätze jetzt speichern?");
    // The rates all pass the check of 0 to 6, with B at its upper end, so the question about
    // storing is the only message that can come up.
    const char* const kassen[][2] = {{"A", "1,5"}, {"B", "6"}, {"C", "0,9"}};
    const QFileInfo ini(storage::Einstellungsdatei().pfad());
    // The bytes as they were, not decoded text, so that each case below can start from exactly the
    // same file.
    const QByteArray iniVorher = [&] {
        QFile f(ini.absoluteFilePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const struct {
        int antwort;
        bool bleibtOffen, kassenGespeichert;
    } faelle[] = {
        {platform::vbYes, false, true},
        {platform::vbNo, false, false},
        {platform::vbCancel, true, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.antwort);
        {
            // Puts the file back before the observer of this case exists, so this write is not
            // counted. The inner block closes the file, which brings the bytes to disk before the
            // window reads them.
            QFile datei(ini.absoluteFilePath());
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
            datei.write(iniVorher);
        }
        xvktest::Ordnerbeobachter beobachter(ini.absolutePath());
        ASSERT_TRUE(beobachter.gueltig());
        // The list of messages grows over all three cases, so the count is taken anew for each one
        // and the check asks for exactly one more.
        const std::size_t meldungen = dialoge->messages().size();
        oeffnen([&](XVKEinst& w) {
            w.Kleintex.setTab(1);
            for (int i = 0; i < 3; ++i) {
                tippen(w.GKVKass[i], QString::fromUtf8(kassen[i][0]));
                tippen(w.GKVBei[i], QString::fromUtf8(kassen[i][1]));
            }
            tippen(w.UeberDruck1, QStringLiteral("Beratung 2026"));
            // The answer must be waiting before the click: the question is asked and answered
            // inside click(), and the next line runs only after that.
            dialoge->answer(f.antwort);
            w.Command1[0].click();
            ASSERT_EQ(dialoge->messages().size(), meldungen + 1);
            const auto m = dialoge->messages().back();
            EXPECT_EQ(m.text, frage);
            EXPECT_EQ(m.buttonSet, platform::vbYesNoCancel);
            EXPECT_EQ(m.icon, platform::vbQuestion);
            EXPECT_EQ(m.title, analysis::programmwerte().Programmtitel + QStringLiteral(" - Einstellungen"));
            EXPECT_EQ(platform::windows().isLoaded<XVKEinst>(), f.bleibtOffen);
            if (f.bleibtOffen) {
                // Neither way of writing may have happened. After "Abbrechen" the typed rows are
                // still in their boxes, so nothing the user entered is lost.
                EXPECT_EQ(beobachter.ersetzt(ini.fileName()) + beobachter.geschrieben(ini.fileName()), 0);
                EXPECT_EQ(w.GKVKass[2].text(), QStringLiteral("C"));
                // Leaves the window through "&Abbrechen", since oeffnen() expects it to be gone at
                // the end. No answer is queued, because this way out does not ask about the rows.
                w.Command1[1].click();
            }
        });
        if (!f.bleibtOffen) {
            EXPECT_EQ(beobachter.ersetzt(ini.fileName()), 1);
            EXPECT_EQ(beobachter.geschrieben(ini.fileName()), 0);
            EXPECT_TRUE(einstellungsdatei().contains(QStringLiteral("Überschrift=Beratung 2026")));
        }
        // Read from disk once the window is closed. Only "Ja" leaves the three rows there, with
        // the rates as typed ("1,5", "6", "0,9"); after "Nein" and "Abbrechen" the keys are empty
        // as in the restored file.
        const storage::Einstellungsdatei datei;
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << "i " << i);
            EXPECT_EQ(datei.text(storage::ini::Kasse[i]),
                      f.kassenGespeichert ? QString::fromUtf8(kassen[i][0]) : QString());
            EXPECT_EQ(datei.text(storage::ini::Beitrag[i]),
                      f.kassenGespeichert ? QString::fromUtf8(kassen[i][1]) : QString());
        }
    }
}

// A folder at the lock file's name stops both writes of the window: the
// user hears of it once, at the lock, and the file stays as it was.
TEST_F(XVKEinstStart, AFolderAtTheLockNameGivesOneMessagePerWrite) {
    const QString pfad = storage::Einstellungsdatei().pfad();
    const QByteArray vorher = [&] {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // A folder cannot be opened as a lock file, so each attempt to save fails before the settings
    // file is touched.
    ASSERT_TRUE(QDir().mkdir(pfad + QStringLiteral(".lock")));
    const auto eineMeldungZurSperre = [&](std::size_t vorherGezeigt) {
        ASSERT_EQ(dialoge->messages().size(), vorherGezeigt + 1);
        EXPECT_TRUE(dialoge->messages().back().text.contains(QStringLiteral("ist ein Ordner")))
            << dialoge->messages().back().text.toStdString();
    };
    oeffnen([&](XVKEinst& w) {
        w.Kleintex.setTab(1);
        tippen(w.GKVKass[0], QStringLiteral("A"));
        tippen(w.GKVBei[0], QStringLiteral("1,5"));
        std::size_t n = dialoge->messages().size();
        dialoge->answer(platform::vbOK);
        w.Command3.click();
        eineMeldungZurSperre(n);
        // The button stays enabled after the failed save: the rows still count as not stored, and
        // the user can try again.
        EXPECT_TRUE(w.Command3.enabled());

        tippen(w.UeberDruck1, QStringLiteral("Beratung 2026"));
        n = dialoge->messages().size();
        // Answers are used in the order in which they are queued. The first goes to the question
        // about the insurers, which comes up because their own save has just failed; the second
        // confirms the message about the lock. Hence two new messages after the click.
        dialoge->answer(platform::vbNo);
        dialoge->answer(platform::vbOK);
        // oeffnen() expects the window to be unloaded afterwards, so the failed write does not
        // keep it open: the user gets the message and the window closes.
        w.Command1[0].click();
        ASSERT_EQ(dialoge->messages().size(), n + 2);
        EXPECT_TRUE(dialoge->messages().back().text.contains(QStringLiteral("ist ein Ordner")))
            << dialoge->messages().back().text.toStdString();
    });
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), vorher);
    // Removes the obstacle again. As rmdir() takes only an empty folder, this also shows that
    // nothing was put into it.
    EXPECT_TRUE(QDir().rmdir(pfad + QStringLiteral(".lock")));
}

// A link that points nowhere at the lock file's name, as a crashed tool may
// leave it: the window's write asks once, naming it, and "Wiederholen"
// removes the link and saves.
TEST_F(XVKEinstStart, ALinkPointingNowhereAtTheLockNameIsAskedAboutOnce) {
    const QString pfad = storage::Einstellungsdatei().pfad();
    const QString sperre = pfad + QStringLiteral(".lock");
    // On a Unix system a symbolic link can be made to a target that does not exist. The link then
    // takes up the lock's name although opening it finds no file.
    ASSERT_TRUE(QFile::link(QStringLiteral("/nowhere/bruvanta.ini.lock"), sperre));
    oeffnen([&](XVKEinst& w) {
        w.Kleintex.setTab(1);
        tippen(w.GKVKass[0], QStringLiteral("Linkkasse"));
        tippen(w.GKVBei[0], QStringLiteral("1,5"));
        const std::size_t n = dialoge->messages().size();
        dialoge->answer(platform::vbRetry);
        w.Command3.click();
        ASSERT_EQ(dialoge->messages().size(), n + 1);
        const auto frage = dialoge->messages().back();
        EXPECT_EQ(frage.buttonSet, platform::vbRetryCancel);
        EXPECT_TRUE(
            frage.text.contains(QStringLiteral("„%1“ ist ein Verweis, der ins Leere zeigt").arg(sperre)))
            << frage.text.toStdString();
        // Needs no answer: the retried save has stored the rows, so "&Schließen" finds nothing
        // open about the insurers.
        w.Command1[0].click();
    });
    struct stat st {};
    // lstat() looks at the link itself. QFile::exists() follows it and would report false for a
    // link into nowhere even if it were still there, so it could not prove the removal.
    EXPECT_NE(::lstat(QFile::encodeName(sperre).constData(), &st), 0);
    EXPECT_EQ(storage::Einstellungsdatei().text(storage::ini::Kasse[0]), QStringLiteral("Linkkasse"));
}

// Rows as the file holds them ask nothing: untouched, stored by their own
// button, or typed back to what they were.
TEST_F(XVKEinstStart, CloseAsksNothingForInsurersAsStored) {
    // The row is put into the file before the first opening, because the window fills its boxes
    // from there and compares against it on closing.
    storage::Einstellungsdatei().schreibenText(storage::ini::Kasse[0], QStringLiteral("Erste"));
    storage::Einstellungsdatei().schreibenText(storage::ini::Beitrag[0], QStringLiteral("1,2"));
    const std::function<void(XVKEinst&)> faelle[] = {
        [](XVKEinst&) {},
        [](XVKEinst& w) {
            tippen(w.GKVKass[1], QStringLiteral("Zweite"));
            tippen(w.GKVBei[1], QStringLiteral("2"));
            w.Command3.click();
        },
        [](XVKEinst& w) {
            // The boxes were changed in between, yet end as the file holds them. What counts is
            // the comparison of the texts on closing and not whether a key was ever pressed, so no
            // question may come.
            tippen(w.GKVBei[0], QStringLiteral("3"));
            tippen(w.GKVBei[0], QStringLiteral("1,2"));
            tippen(w.GKVKass[0], QStringLiteral("Andere"));
            tippen(w.GKVKass[0], QStringLiteral("Erste"));
        },
    };
    for (const auto& aendern : faelle) {
        SCOPED_TRACE(testing::Message() << "Fall " << (&aendern - &faelle[0]));
        oeffnen([&](XVKEinst& w) {
            w.Kleintex.setTab(1);
            aendern(w);
            w.Command1[0].click(); // an unexpected question fails the test
            EXPECT_FALSE(platform::windows().isLoaded<XVKEinst>());
        });
    }
    EXPECT_TRUE(dialoge->messages().empty());
    EXPECT_EQ(storage::Einstellungsdatei().text(storage::ini::Kasse[1]), QStringLiteral("Zweite"));
}

// "Ja" puts the rows through the check of "Beitragssätze s&peichern": a rate
// outside the range (an edited file) keeps the window open at that rate,
// and nothing is written.
TEST_F(XVKEinstStart, CloseWithInsurersRefusedByTheirCheckStaysOpen) {
    // Written straight into the file, since the box itself would refuse "abc". The row stays
    // untouched in the window; only the name in the next row is changed, which is enough to bring
    // up the question for the whole list.
    storage::Einstellungsdatei().schreibenText(storage::ini::Beitrag[0], QStringLiteral("abc"));
    const QString iniVorher = einstellungsdatei();
    oeffnen([&](XVKEinst& w) {
        w.Kleintex.setTab(1);
        tippen(w.GKVKass[1], QStringLiteral("Zweite"));
        tippen(w.FirmaText, QStringLiteral("Neue Firma"));
        // Two answers for one click: "Ja" to storing the insurers, then "OK" to the range message
        // that their check raises.
        dialoge->answer(platform::vbYes).answer(vbOK);
        w.Command1[0].click();
        ASSERT_TRUE(platform::windows().isLoaded<XVKEinst>());
        EXPECT_EQ(dialoge->messages().back().text,
                  QStringLiteral("Bitte für den Zusatzbeitrag einen Prozentsatz von 0 bis 6 eingeben!"));
        EXPECT_EQ(w.Kleintex.tab(), 1);
        EXPECT_TRUE(w.GKVBei[0].widget()->hasFocus());
        // The company line was changed as well and is valid, but it is not written either. The
        // check of the rows comes before any writing, so a refusal leaves the whole file as it
        // was.
        EXPECT_EQ(einstellungsdatei(), iniVorher);
        tippen(w.GKVBei[0], QStringLiteral("1,5"));
        // The question comes a second time, because the rows still differ from the file. This time
        // the check passes and the rows are stored together with the company line.
        dialoge->answer(platform::vbYes);
        w.Command1[0].click();
    });
    const storage::Einstellungsdatei datei;
    EXPECT_EQ(datei.text(storage::ini::Beitrag[0]), QStringLiteral("1,5"));
    EXPECT_EQ(datei.text(storage::ini::Kasse[1]), QStringLiteral("Zweite"));
    EXPECT_EQ(datei.text(storage::ini::Firmenangabe), QStringLiteral("Neue Firma"));
}

// Every change, the colour, the folder, the text proposal and the view
// options among them, is dropped by "&Abbrechen" and by the close box
// alike: the variables, the settings file and the fine-print files stay,
// and the next opening shows what was in force.
TEST_F(XVKEinstStart, CancelAndTheCloseBoxKeepEverySettingAsItWas) {
    // A text unlike the one Command7 proposes, so that the proposal replaces something and its
    // being dropped can be seen.
    xvkEinstellungen().Zusatzkleintext = QStringLiteral("Eigener Text");
    for (bool schliessfeld : {false, true}) {
        SCOPED_TRACE(schliessfeld ? "close box" : "Abbrechen");
        // A copy, taken anew in each round, because the live settings are what the window might
        // change. The second round starts from what "&Schließen" stored at the end of the first.
        const auto vorher = xvkEinstellungen();
        const QString ordnerVorher = analysis::programmwerte().Dateiordner;
        const QString iniVorher = einstellungsdatei();
        // With the file gone, its absence after leaving the window proves that no fine print was
        // written. Comparing its content would not tell an unchanged file from one written again
        // with the same text.
        QFile::remove(storage::klein2Pfad());
        dialoge->answerColour(0x00FF00);
        oeffnen([schliessfeld](XVKEinst& w) {
            w.Command7.click();
            EXPECT_EQ(w.Kleintext2.text(), XVKEinst::Textvorschlag());
            // The boxes are turned over from whatever they show instead of being set to a fixed
            // value. This makes sure that each is really changed, whatever the settings were at
            // the start of the round.
            w.AnsichtZeig.setValue(w.AnsichtZeig.value() == 1 ? 0 : 1);
            w.LogoZeigeChk.setValue(w.LogoZeigeChk.value() == 1 ? 0 : 1);
            w.Command4.click();
            w.FarbZeig.setValue(w.FarbZeig.value() == 1 ? 0 : 1);
            // The folder button Command2 is enabled only while Check4 is off, so the box has to be
            // cleared before the click.
            w.Check4.setValue(0);
            w.Command2.click();
            tippen(w.FirmaText, QStringLiteral("Nicht gespeichert"));
            tippen(w.BAVproTxt, QStringLiteral("4"));
            w.GSGFCheck.setValue(w.GSGFCheck.value() == 1 ? 0 : 1);
            if (schliessfeld)
                w.close();
            else
                w.Command1[1].click();
        });
        const auto& x = xvkEinstellungen();
        EXPECT_EQ(x.Zusatzkleintext, vorher.Zusatzkleintext);
        EXPECT_EQ(x.AusgleichAn, vorher.AusgleichAn);
        EXPECT_EQ(x.LogoZeigAn, vorher.LogoZeigAn);
        EXPECT_EQ(x.Hintergrundfarbe, vorher.Hintergrundfarbe);
        EXPECT_EQ(x.FarbZeigenAn, vorher.FarbZeigenAn);
        EXPECT_EQ(x.Firmenzeile, vorher.Firmenzeile);
        EXPECT_EQ(x.StandardKapitalzins, vorher.StandardKapitalzins);
        EXPECT_EQ(x.GSGFTabelle, vorher.GSGFTabelle);
        EXPECT_EQ(x.Werteordnerpfad, vorher.Werteordnerpfad);
        EXPECT_EQ(analysis::programmwerte().Dateiordner, ordnerVorher);
        EXPECT_EQ(einstellungsdatei(), iniVorher);
        EXPECT_FALSE(QFile::exists(storage::klein2Pfad()));
        EXPECT_TRUE(v->isVisible()); // the input window is shown again

        // Opened again it shows what is in force, and "&Schließen" stores that.
        oeffnen([&](XVKEinst& w) {
            EXPECT_EQ(w.Kleintext2.text(), vorher.Zusatzkleintext);
            EXPECT_EQ(w.AnsichtZeig.value(), vorher.AusgleichAn);
            EXPECT_EQ(w.LogoZeigeChk.value(), vorher.LogoZeigAn);
            EXPECT_EQ(w.Shape1.fillColor(), vorher.Hintergrundfarbe);
            EXPECT_EQ(w.Label7.caption(), ordnerVorher);
            w.Command1[0].click();
        });
        // "&Schließen" writes the text even though nothing was changed in this opening: the file
        // removed above is back, holding the text in force and not the dropped proposal.
        EXPECT_EQ(dateiText(storage::klein2Pfad()), QStringLiteral("\"Eigener Text\"\r\n"));
        EXPECT_EQ(xvkEinstellungen().AusgleichAn, vorher.AusgleichAn);
        EXPECT_EQ(xvkEinstellungen().LogoZeigAn, vorher.LogoZeigAn);
    }
}

// What the settings hold outside a box's range (an older or edited file)
// keeps "&Schließen" from writing anything: the box's message, its tab and
// the box to correct; once all are valid, everything is stored.
TEST_F(XVKEinstStart, CloseWritesNothingUntilEveryValueIsValid) {
    // A reference and not a copy: the values set here are what the window shows, and the checks
    // after closing read through the same name what was stored. 12.5 lies above 10, 1.75 below 2
    // and 0 below 1, so each of the three boxes starts invalid.
    auto& x = xvkEinstellungen();
    x.StandardKapitalzins = 12.5f;
    x.StandardRentenzins = 1.75f;
    x.LogoMaximum = 0;
    const QString iniVorher = einstellungsdatei();
    QFile::remove(storage::klein2Pfad());
    const QString kapital =
        QStringLiteral("Bitte für den Zinssatz der Kapitalbildung einen Prozentsatz von 0 bis 10 eingeben!");
    const QString rente = QStringLiteral("Zinssatz muss zwischen 2% und 5,5% liegen!");
    const QString logo =
        QStringLiteral("Bitte für die Breite oder Höhe des Logos einen Wert von 1 bis 60 mm eingeben!");
    oeffnen([&](XVKEinst& w) {
        tippen(w.FirmaText, QStringLiteral("Neue Firma"));
        // The rows stand in the order in which "&Schließen" checks the boxes. It stops at the
        // first invalid one, and each round corrects just that box, so the next round gets to the
        // next message. In another order the messages would not match.
        struct Fall {
            platform::TextBox* box;
            QString meldung;
            int tab;
            const char* korrektur;
        } faelle[] = {
            {&w.BAVproTxt, kapital, 3, "4"},
            {&w.BAVRenProz, rente, 3, "2,5"},
            {&w.LogomaxTxt, logo, 4, "40"},
        };
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.korrektur);
            // None of the three boxes is on tab 0, so the tab found after the click can only come
            // from the window's own switch to the box it complains about.
            w.Kleintex.setTab(0);
            dialoge->answer(vbOK);
            w.Command1[0].click();
            ASSERT_TRUE(platform::windows().isLoaded<XVKEinst>());
            EXPECT_EQ(dialoge->messages().back().text, f.meldung);
            EXPECT_EQ(w.Kleintex.tab(), f.tab);
            EXPECT_TRUE(f.box->widget()->hasFocus());
            EXPECT_EQ(einstellungsdatei(), iniVorher);
            EXPECT_FALSE(QFile::exists(storage::klein2Pfad()));
            // The variables wait for the last check too, not only the files. The capital rate
            // stays 12.5 in every round, even after its box has been corrected to 4.
            EXPECT_FLOAT_EQ(xvkEinstellungen().StandardKapitalzins, 12.5f);
            tippen(*f.box, QString::fromLatin1(f.korrektur));
        }
        // No answer is queued: all three boxes are valid now, and a further message would be
        // unexpected.
        w.Command1[0].click();
    });
    EXPECT_FLOAT_EQ(x.StandardKapitalzins, 4);
    EXPECT_FLOAT_EQ(x.StandardRentenzins, 2.5f);
    EXPECT_EQ(x.LogoMaximum, 40);
    EXPECT_EQ(x.Firmenzeile, QStringLiteral("Neue Firma"));
    const QString ini = einstellungsdatei();
    for (const char* zeile : {"BAVprozente=4", "BAVRenteProz=2,5", "Logomax=40", "Firmenangabe=Neue Firma"})
        EXPECT_TRUE(ini.contains(QString::fromUtf8(zeile))) << zeile;
    EXPECT_TRUE(QFile::exists(storage::klein2Pfad()));
}

// Characters the fine-print file cannot hold are named before saving, as
// for case files; only "OK" saves, and the text in force is then the one
// the file holds.
TEST_F(XVKEinstStart, FinePrintCharactersTheFileCannotHoldAreAskedFirst) {
    const QString iniVorher = einstellungsdatei();
    oeffnen([&](XVKEinst& w) {
        w.StandTextChk.setValue(0);
        w.Kleintext1.setText(QStringLiteral("Beratung in Łódź"));
        dialoge->answer(platform::vbCancel);
        w.Command1[0].click();
        ASSERT_TRUE(platform::windows().isLoaded<XVKEinst>());
        const auto frage = dialoge->messages().back();
        // Windows-1252 has "ó" but neither "Ł" nor "ź". Of the four letters in "Łódź" the two
        // outer ones become question marks, and the file later holds "?ód?".
        EXPECT_TRUE(frage.text.contains(QStringLiteral("„Ł“ wird zu „?“"))) << frage.text.toStdString();
        EXPECT_TRUE(frage.text.endsWith(QStringLiteral("mit „Abbrechen“ nicht.")));
        EXPECT_EQ(frage.buttonSet, platform::vbOKCancel);
        EXPECT_EQ(einstellungsdatei(), iniVorher);
        // After "Abbrechen" there is neither a fine-print file nor a changed settings file, so the
        // question is asked before the first write of either.
        EXPECT_FALSE(QFile::exists(storage::kleinPfad()));
        dialoge->answer(vbOK);
        w.Command1[0].click();
    });
    EXPECT_EQ(dateiText(storage::kleinPfad()), QStringLiteral("\"Beratung in ?ód?\"\r\n"));
    // The variable takes over the replaced text as well. Otherwise the running program would show
    // characters that are gone after the next start.
    EXPECT_EQ(xvkEinstellungen().Kleintext, QStringLiteral("Beratung in ?ód?"));
    EXPECT_EQ(xvkEinstellungen().KleinStandardAn, 0);
}

// The settings the case file keeps mark the case changed when "&Schließen"
// stores another value; the others, or the same values, leave it unchanged.
TEST_F(XVKEinstStart, CaseSettingsMarkTheCaseChanged) {
    // Each change is relative to what the box shows (1 - value, or the next list entry). The cases
    // run one after another on the settings stored by the one before, so a fixed value could turn
    // out to be no change at all.
    const struct {
        const char* was;
        std::function<void(XVKEinst&)> aendern;
        bool geaendert;
    } faelle[] = {
        {"nichts", [](XVKEinst&) {}, false},
        {"Firmenzeile", [](XVKEinst& w) { tippen(w.FirmaText, QStringLiteral("Beratung Muster")); }, false},
        {"Unisex", [](XVKEinst& w) { w.UnisexanwendenChk.setValue(1 - w.UnisexanwendenChk.value()); }, true},
        {"Gleitzone alt", [](XVKEinst& w) { w.MiniGleitAltChk.setValue(1 - w.MiniGleitAltChk.value()); },
         true},
        {"Aufstocken", [](XVKEinst& w) { w.GleitstockChk.setValue(1 - w.GleitstockChk.value()); }, true},
        {"Rente mit Abschlag", [](XVKEinst& w) { w.RentMinCmb.setListIndex(w.RentMinCmb.listIndex() + 1); },
         true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        // Cleared for every case, since a true left over from an earlier one would hide that the
        // present change does not set it.
        analysis::programmwerte().FallGeaendert = false;
        oeffnen([&](XVKEinst& w) {
            f.aendern(w);
            w.Command1[0].click();
        });
        EXPECT_EQ(analysis::programmwerte().FallGeaendert, f.geaendert);
    }
}

TEST_F(XVKEinstStart, StandardTextLeavesTheOwnFinePrintAlone) {
    // The old text goes both into the file and into the variable, so that the loss of either one
    // shows after closing.
    storage::kleintextSchreiben(storage::kleinPfad(), QStringLiteral("Alt"));
    xvkEinstellungen().Kleintext = QStringLiteral("Alt");
    oeffnen([](XVKEinst& w) {
        w.StandTextChk.setValue(1);
        EXPECT_EQ(w.Kleintext1.text(), storage::kleingedrucktesStandard());
        EXPECT_TRUE(w.Kleintext1.locked());
        w.Command1[0].click();
    });
    EXPECT_EQ(dateiText(storage::kleinPfad()), QStringLiteral("\"Alt\"\r\n"));
    // Two texts are kept apart: Kleintext is the user's own and survives, Kleingedrucktes is the
    // one in force and becomes the standard text. Switching the standard off later can thus bring
    // the own text back.
    EXPECT_EQ(xvkEinstellungen().Kleintext, QStringLiteral("Alt"));
    EXPECT_EQ(xvkEinstellungen().Kleingedrucktes, storage::kleingedrucktesStandard());
}

// A double quote cannot stand in the one-field file: named first, it is
// stored as an apostrophe.
TEST_F(XVKEinstStart, MissingDataFolderIsCreatedAndEverythingStored) {
    // Takes the folder away together with all it holds, so saving has to create it before it can
    // write the fine print.
    QDir(rules::grundwerte().Datenordner).removeRecursively();
    dialoge->answer(vbOK);
    oeffnen([](XVKEinst& w) {
        w.Kleintext2.setText(QStringLiteral("Neu \"zitiert\""));
        tippen(w.FirmaText, QStringLiteral("Firma"));
        w.Command1[0].click();
    });
    EXPECT_EQ(dateiText(storage::klein2Pfad()), QStringLiteral("\"Neu 'zitiert'\"\r\n"));
    EXPECT_EQ(xvkEinstellungen().Zusatzkleintext, QStringLiteral("Neu 'zitiert'"));
    EXPECT_TRUE(einstellungsdatei().contains(QStringLiteral("Firmenangabe=Firma")));
    // The only message is the one about the double quote. The missing folder is made without a
    // word to the user.
    ASSERT_EQ(dialoge->messages().size(), 1u);
    EXPECT_TRUE(dialoge->messages()[0].text.contains(QStringLiteral("„\"“ wird zu „'“")));
}

// --- frame-window fixture: a settings file of the test's own ----------------------------

class XVKEinstFall : public xvktest::RahmenFall {
protected:
    void SetUp() override {
        RahmenFall::SetUp();
        // Points the data folder below the test's own folder, so that whatever "&Schließen" writes
        // there stays away from real settings.
        rules::grundwerte().Datenordner = ordner.filePath(QStringLiteral("Daten"));
        // Years count from 1900, so 125 is 2025. The window shows the insurer list from 114 on,
        // and the tests of this fixture that do not set a year need it.
        rules::grundwerte().Rechenjahr = 125;
        // What the start reads from a settings file without these keys.
        auto& x = xvkEinstellungen();
        // All of these lie inside the ranges checked by "&Schließen": 0 to 10, 2 to 5,5 and 1 to
        // 60. A test that closes with it is therefore not stopped by a value it never set.
        x.StandardKapitalzins = 3;
        x.StandardRentenzins = 2.25f;
        x.LogoMaximum = 36;
        x.UnisexMannProzent = 50;
        aufrufer.setCaption(QStringLiteral("Aufrufer"));
    }
    void oeffnen(std::function<void(XVKEinst&)> schritte, std::int16_t von = 1) {
        naechstesFenster<XVKEinst>([schritte](XVKEinst& w) {
            w.showForm();
            QApplication::setActiveWindow(&w);
            schritte(w);
            // Unlike the other fixture, this one leaves through "&Abbrechen" if the steps have not
            // closed the window. It asks the list of loaded windows first, because the steps may
            // already have ended it.
            if (platform::windows().isLoaded<XVKEinst>()) w.Command1[1].click();
        });
        analysis::XVKEinstZeigen(aufrufer, von);
    }
    // Makes a plain blue picture of the wanted size and gives back its path. The size is part of
    // the name, so several logos of one test do not overwrite each other.
    QString logo(int breite, int hoehe) {
        const QString pfad = ordner.filePath(QStringLiteral("logo%1x%2.bmp").arg(breite).arg(hoehe));
        QImage bild(breite, hoehe, QImage::Format_RGB32);
        bild.fill(Qt::blue);
        EXPECT_TRUE(bild.save(pfad));
        return pfad;
    }
    xvktest::ScriptedDialogs dialoge;
    platform::Form aufrufer;
};

TEST_F(XVKEinstFall, InsurerListWrittenIsWhatTheListWindowShows) {
    QFile f(rules::grundwerte().IniDatei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The section name contains an "ä", so the text must be encoded as Windows-1252, as the
    // program reads it. The first rate is written with a point and the second insurer has none,
    // two forms the window has to cope with.
    f.write(platform::encodeWindows1252(QStringLiteral(
        "[Krankenkassenbeiträge]\r\nKasse1=Erste Kasse\r\nBeitrag1=0.9\r\nKasse2=Zweite\r\n")));
    // Closed before the window opens, so that all bytes are on disk when it reads them.
    f.close();
    oeffnen([](XVKEinst& w) {
        EXPECT_EQ(w.GKVKass[0].text(), QStringLiteral("Erste Kasse"));
        EXPECT_EQ(w.GKVBei[0].text(), QStringLiteral("0,9"));
        EXPECT_EQ(w.GKVBei[1].text(), QString()); // missing rate stays empty
        // "Beitragssätze s&peichern" can be used only while the rows differ from the file:
        // disabled after loading, enabled by the typing below and disabled again once they are
        // stored.
        EXPECT_FALSE(w.Command3.enabled());
        w.Kleintex.setTab(1);
        tippen(w.GKVBei[1], QStringLiteral("1"));
        leeren(w.GKVBei[1]); // emptied: "0" at once
        EXPECT_EQ(w.GKVBei[1].text(), QStringLiteral("0"));
        tippen(w.GKVKass[2], QStringLiteral("Dritte Kasse"));
        tippen(w.GKVBei[2], QStringLiteral("2,5"));
        EXPECT_TRUE(w.Command3.enabled());
        w.Command3.click();
        EXPECT_FALSE(w.Command3.enabled());
    });
    // Written at once, kept after "&Abbrechen".
    analysis::Form1& liste = platform::form<analysis::Form1>();
    EXPECT_EQ(liste.Kass[0].caption(), QStringLiteral("Erste Kasse"));
    EXPECT_EQ(liste.Bei[0].caption(), QStringLiteral("0,9"));
    // The emptied box was stored as "0". That is different from the missing rate at the start,
    // which the window showed as an empty text.
    EXPECT_EQ(liste.Bei[1].caption(), QStringLiteral("0"));
    EXPECT_EQ(liste.Kass[2].caption(), QStringLiteral("Dritte Kasse"));
    EXPECT_EQ(liste.Bei[2].caption(), QStringLiteral("2,5"));
}

TEST_F(XVKEinstFall, InsurerListOnlyFrom2014) {
    // The two sides of the limit: 113 is 2013 and still shows the two labels in Label2, 114 is
    // 2014 and shows the insurer list instead.
    for (int jahr : {113, 114}) {
        SCOPED_TRACE(testing::Message() << "jahr " << jahr);
        rules::grundwerte().Rechenjahr = std::int16_t(jahr);
        oeffnen([jahr](XVKEinst& w) {
            EXPECT_EQ(w.Label2[0].visible(), jahr < 114);
            EXPECT_EQ(w.Label2[1].visible(), jahr < 114);
            EXPECT_EQ(w.Label8.visible(), jahr >= 114);
            EXPECT_EQ(w.Command3.visible(), jahr >= 114);
            EXPECT_EQ(w.GKVKass[7].visible(), jahr >= 114);
        });
    }
}

TEST_F(XVKEinstFall, LogoPreviewFillsTheFrameInOneDirection) {
    // The picture is scaled by the smaller of two ratios, so that it fits a frame of 8100 by 4050
    // without being distorted. For 400x100 they are 8100/400 = 20.25 and 4050/100 = 40.5, which
    // gives 8100 by 2025. For 100x100 the height decides, 4050 by 4050, and 200x100 fills the
    // frame both ways.
    struct Fall {
        int breite, hoehe, vorschauBreite, vorschauHoehe;
    } faelle[] = {{400, 100, 8100, 2025}, {100, 100, 4050, 4050}, {200, 100, 8100, 4050}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Fall " << (&f - &faelle[0]));
        const QString pfad = logo(f.breite, f.hoehe);
        dialoge.answerText(pfad);
        oeffnen([&](XVKEinst& w) {
            w.Command5.click();
            EXPECT_EQ(w.Label10.caption(), pfad);
            EXPECT_EQ(w.Image1.width(), f.vorschauBreite) << f.breite << "x" << f.hoehe;
            EXPECT_EQ(w.Image1.height(), f.vorschauHoehe) << f.breite << "x" << f.hoehe;
            EXPECT_FALSE(w.Image1.picture().isNull());
        });
    }
    const auto& anfrage = dialoge.requests().front();
    EXPECT_EQ(anfrage.title, QStringLiteral("Logodatei auswählen"));
    EXPECT_EQ(anfrage.filter,
              QStringLiteral("JPEG-Dateien (*.jpg , *.jpeg)|*.jpg;*.jpeg|Bitmap-Dateien (*.bmp)|*.bmp|"));
    EXPECT_EQ(anfrage.defaultExtension, QStringLiteral("jpg"));
}

TEST_F(XVKEinstFall, UnusableOrMissingLogo) {
    // The name ends in .jpg but the content is plain text, so the file can be chosen and fails
    // only when it is loaded as a picture.
    const QString kaputt = ordner.filePath(QStringLiteral("kein.jpg"));
    QFile f(kaputt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("kein Bild");
    f.close();
    dialoge.answerText(kaputt).answer(vbOK);
    oeffnen([](XVKEinst& w) {
        w.Command5.click();
        // The path of a file that cannot be shown is not taken over: the label stays empty, as it
        // was before the choice.
        EXPECT_EQ(w.Label10.caption(), QString());
    });
    EXPECT_TRUE(dialoge.messages().back().text.startsWith(QStringLiteral("Das Format der Logodatei")));

    // A stored logo that is gone: message, the path emptied, "&Schließen"
    // stores what the box still shows.
    xvkEinstellungen().Logodatei = ordner.filePath(QStringLiteral("weg.bmp"));
    // Queued before the window opens, because the message about the missing logo comes up during
    // opening and not on a click.
    dialoge.answer(vbOK);
    oeffnen([](XVKEinst& w) {
        EXPECT_EQ(xvkEinstellungen().Logodatei, QString());
        w.Command1[0].click();
    });
    EXPECT_EQ(dialoge.messages().back().text,
              QStringLiteral("Die Logodatei existiert am angegebenen Ort nicht mehr!"));
    EXPECT_EQ(xvkEinstellungen().Logodatei, ordner.filePath(QStringLiteral("weg.bmp")));
}

TEST_F(XVKEinstFall, NumberBoxesAndTheirHandlers) {
    xvkEinstellungen().UnisexMannProzent = 50;
    analysis::falleingaben().Geschlecht = 0;
    xvkEinstellungen().Kleinschriftgrad = 11; // no such entry: the nearest
    xvkEinstellungen().RentMinVorgabe = -3;
    oeffnen([&](XVKEinst& w) {
        // Values without a list entry are moved to the nearest one: size 11 to entry 2, and -3 to
        // entry 0.
        EXPECT_EQ(w.kleingross.listIndex(), 2);
        EXPECT_EQ(w.VorgabeRentmin.listIndex(), 0);
        // Unisex off and a female client: 0 % men, 100 % women.
        EXPECT_EQ(w.UniSexMannTxT.text(), QStringLiteral("0"));
        EXPECT_EQ(w.UniSexFrauTxT.text(), QStringLiteral("100"));
        w.UnisexanwendenChk.setValue(1);
        // Switching unisex on brings back the stored men's share of 50, with 50 left for the
        // women. The 0 and 100 shown before came from the client's sex and did not replace the
        // stored share.
        EXPECT_EQ(w.UniSexMannTxT.text(), QStringLiteral("50"));
        EXPECT_EQ(w.UniSexFrauTxT.text(), QStringLiteral("50"));
        w.Kleintex.setTab(3);
        tippen(w.BAVproTxt, QStringLiteral("2,5"));
        // Leaving the box is what formats it: "2,5" stays as typed while the box has the focus and
        // becomes "2,50 %" once the focus moves on.
        w.BAVRenProz.setFocus();
        QApplication::processEvents();
        EXPECT_EQ(w.BAVproTxt.text(), QStringLiteral("2,50 %"));
        w.VorgabeRentmin.setListIndex(5);
        // Copies the default just chosen into the list for the current case, so both lists stand
        // at entry 5.
        w.Command8.click();
        EXPECT_EQ(w.RentMinCmb.listIndex(), 5);
    });
}

// The colour dialog starts at the colour in use; the colour, its use and
// the folder take effect on closing.
TEST_F(XVKEinstFall, ColourAndFolderTakeEffectOnClosing) {
    analysis::Hintergrund& hintergrund = platform::form<analysis::Hintergrund>();
    xvkEinstellungen().FarbZeigenAn = 1;
    xvkEinstellungen().Hintergrundfarbe = 0x123456;
    // Gives the background form the same colour as the settings. The check further down can then
    // tell that it keeps this colour as long as the window is open.
    hintergrund.setBackColor(0x123456);
    analysis::programmwerte().Dateiordner = QStringLiteral("/anderswo/");
    dialoge.answerColour(0x00FF00);
    oeffnen([&](XVKEinst& w) {
        w.Command4.click();
        EXPECT_EQ(dialoge.requests().back().colour, 0x123456);
        EXPECT_EQ(w.Shape1.fillColor(), 0x00FF00);
        w.FarbZeig.setValue(0);
        EXPECT_EQ(hintergrund.backColor(), 0x123456);
        EXPECT_EQ(w.Command2.enabled(), w.Check4.value() == 0);
        w.Command2.click();
        // The default folder for case files, not the hidden data folder.
        EXPECT_EQ(w.Label7.caption(), analysis::Falldateiordner());
        EXPECT_NE(w.Label7.caption(), rules::grundwerte().Datenordner);
        EXPECT_EQ(analysis::programmwerte().Dateiordner, QStringLiteral("/anderswo/"));
        w.Command1[0].click();
    });
    const auto& x = xvkEinstellungen();
    EXPECT_EQ(x.Hintergrundfarbe, 0x00FF00);
    EXPECT_EQ(x.FarbZeigenAn, 0);
    // The new colour is stored, but its use was switched off in the same visit, so the background
    // goes back to the system's button colour and not to the chosen one.
    EXPECT_EQ(hintergrund.backColor(), platform::SysButtonFace);
    EXPECT_EQ(analysis::programmwerte().Dateiordner, analysis::Falldateiordner());
    EXPECT_EQ(x.Werteordnerpfad, analysis::Falldateiordner());
    const storage::Einstellungsdatei datei;
    // The file holds the colour as a decimal number: 0x00FF00 is 255 * 256 = 65280.
    EXPECT_EQ(datei.text(storage::ini::Hintfarbe), QStringLiteral("65280"));
    // "keiner" is the value handed in for a missing key. Getting it back shows that the folder key
    // was not written, although the folder is in force in the variables.
    EXPECT_EQ(datei.text(storage::ini::Werteordner, QStringLiteral("keiner")), QStringLiteral("keiner"));
}

// Every number box refuses, typed, pasted or dropped, what lies outside its
// range with its message and shows the text from before the edit again.
TEST_F(XVKEinstFall, NumberBoxesRefuseWhatLiesOutsideTheirRange) {
    using xvktest::Entry;
    const QString kapital =
        QStringLiteral("Bitte für den Zinssatz der Kapitalbildung einen Prozentsatz von 0 bis 10 eingeben!");
    const QString rente = QStringLiteral("Zinssatz muss zwischen 2% und 5,5% liegen!");
    const QString mann =
        QStringLiteral("Bitte für den Anteil der Männer einen Prozentsatz von 0 bis 100 eingeben!");
    const QString kasse =
        QStringLiteral("Bitte für den Zusatzbeitrag einen Prozentsatz von 0 bis 6 eingeben!");
    // With unisex off, the men's box shows 0 or 100 according to the client's sex. The cases for
    // this box need the share that is typed, so unisex has to be on.
    xvkEinstellungen().UnisexAn = 1;
    oeffnen([&](XVKEinst& w) {
        // Each row gives the box, its text before, how the input arrives, the input, the expected
        // message ({} for none) and the text afterwards. Typing "12" over "3" ends at "3" and not
        // at "1": the text from before the edit returns. Backspace leaves "0" where 0 is allowed,
        // but is refused for the pension rate, which starts at 2. A pasted "1.000" reads as one
        // thousand and is too large.
        const std::vector<xvktest::Feldeingabe> faelle = {
            {&w.BAVproTxt, "3", Entry::Typed, "12", kapital, "3"},
            {&w.BAVproTxt, "3", Entry::Typed, "99999999", kapital, "3"},
            {&w.BAVproTxt, "3", Entry::Typed, ",", kapital, "3"},
            {&w.BAVproTxt, "3", Entry::Typed, "1,2,3", kapital, "3"},
            {&w.BAVproTxt, "3", Entry::Typed, "-", kapital, "3"},
            {&w.BAVproTxt, "3", Entry::Typed, "\b", {}, "0"},
            {&w.BAVproTxt, "3", Entry::Typed, "10", {}, "10"},
            {&w.BAVproTxt, "3", Entry::CtrlV, "12,345 %", kapital, "3"},
            {&w.BAVproTxt, "3", Entry::Drop, "abc", kapital, "3"},
            // A point stands only between groups of three digits.
            {&w.BAVproTxt, "3", Entry::Typed, "1.0", kapital, "3"},
            {&w.BAVproTxt, "3", Entry::CtrlV, "1.0", kapital, "3"},
            {&w.BAVproTxt, "3", Entry::CtrlV, "1.000", kapital, "3"},
            {&w.BAVRenProz, "3", Entry::CtrlV, "0.5", rente, "3"},
            {&w.UniSexMannTxT, "50", Entry::CtrlV, "3.800", mann, "50"},
            {&w.BAVRenProz, "3", Entry::Typed, "1,75", rente, "3"},
            {&w.BAVRenProz, "3", Entry::Typed, "6", rente, "3"},
            {&w.BAVRenProz, "3", Entry::Typed, "\b", rente, "3"},
            {&w.BAVRenProz, "3", Entry::Typed, "5,5", {}, "5,5"},
            {&w.BAVRenProz, "3", Entry::CtrlV, "2", {}, "2"},
            {&w.UniSexMannTxT, "50", Entry::Typed, "101", mann, "50"},
            {&w.UniSexMannTxT, "50", Entry::Typed, "x", mann, "50"},
            {&w.UniSexMannTxT, "50", Entry::Typed, "100", {}, "100"},
            {&w.GKVBei[0], "1,3", Entry::Typed, "abc", kasse, "1,3"},
            {&w.GKVBei[0], "1,3", Entry::Typed, "-2", kasse, "1,3"},
            {&w.GKVBei[0], "1,3", Entry::Typed, "99999999", kasse, "1,3"},
            {&w.GKVBei[0], "1,3", Entry::CtrlV, "2.5", kasse, "1,3"},
            {&w.GKVBei[0], "1,3", Entry::Typed, "6", {}, "6"},
            {&w.GKVBei[0], "1,3", Entry::Typed, "\b", {}, "0"},
        };
        const int tabs[] = {3, 1};
        // The reader turns text that is no number into -1. No range here contains -1, so
        // unreadable text cannot pass for an accepted value.
        xvktest::feldeingabenPruefen(
            faelle, dialoge,
            [](platform::TextEntry* feld) { return platform::parseNumber(feld->text()).value_or(-1); },
            [&](const xvktest::Feldeingabe& f) {
                // A box on a hidden tab cannot take the focus, so its tab is brought to the front
                // before each case.
                w.Kleintex.setTab(f.feld == &w.GKVBei[0] ? tabs[1] : tabs[0]);
                w.FirmaText.setFocus(); // the box is entered anew
            });
        // The women's share follows the men's.
        EXPECT_EQ(w.UniSexFrauTxT.text(), QStringLiteral("0"));
    });
}

// A click that enters a number box selects its whole text, as the Tab key
// does: what is typed then replaces "3,00 %" instead of standing inside it.
// A click into the box already entered places the cursor as usual.
TEST_F(XVKEinstFall, ClickIntoANumberBoxSelectsItsText) {
    // As the window system's click arrives: the focus first, then the press.
    auto klicken = [](QWidget* e) {
        // Sets the focus only on entry. On the second click the box already has it, so the press
        // arrives alone and must not select everything again.
        if (!e->hasFocus()) e->setFocus(Qt::MouseFocusReason);
        xvktest::mouseClick(e, QPoint(e->width() - 4, e->height() / 2));
    };
    oeffnen([&](XVKEinst& w) {
        w.Kleintex.setTab(3);
        QApplication::processEvents();
        for (platform::TextBox* box :
             {&w.BAVproTxt, &w.BAVRenProz, &w.UniSexMannTxT, &w.GKVBei[0], &w.LogomaxTxt}) {
            w.Kleintex.setTab(box == &w.GKVBei[0] ? 1 : box == &w.LogomaxTxt ? 4 : 3);
            // The insurer's rate is empty in this test, and an empty text could not show whether
            // it was selected. The other boxes keep what they show.
            box->setText(box == &w.GKVBei[0] ? QStringLiteral("1,3") : box->text());
            SCOPED_TRACE(box->name().toStdString());
            // Moves the focus away, so that the following click really enters the box. The text is
            // read after that, once leaving a box can no longer reformat it.
            w.FirmaText.setFocus();
            const QString vorher = box->text();
            QWidget* e = box->widget();
            klicken(e);
            ASSERT_TRUE(e->hasFocus());
            EXPECT_EQ(box->selText(), vorher);
            klicken(e);
            EXPECT_EQ(box->selText(), QString());
            box->setSelStart(0);
            box->setSelLength(int(vorher.size()));
        }
        // The same seen from the user's side: coming from the neighbouring box, one click and
        // typing give "4,5". Had the click only placed the cursor, the keys would have landed
        // inside "3,00 %" and been refused with a message.
        w.BAVRenProz.setFocus();
        QWidget* e = w.BAVproTxt.widget();
        klicken(e);
        xvktest::typeText(e, QStringLiteral("4,5"));
        EXPECT_EQ(w.BAVproTxt.text(), QStringLiteral("4,5"));
        EXPECT_TRUE(dialoge.messages().empty());
    });
}

// The logo size is checked when the box is left: no message while typing,
// so no key is lost to it; 0 and more than 60 mm are refused.
TEST_F(XVKEinstFall, LogoSizeIsCheckedWhenTheBoxIsLeft) {
    const QString bereich =
        QStringLiteral("Bitte für die Breite oder Höhe des Logos einen Wert von 1 bis 60 mm eingeben!");
    const QString zuGross = QStringLiteral(
        "Die Darstellung des Logos könnte zu groß werden, bitte verkleinern Sie die größte Höhe/Breite!");
    // The input, the message expected on leaving ({} for none) and the text left in the box. 0 and
    // an emptied box are below the range, 61 and 100 above it with a message of their own; the
    // limits 60 and 1 are both accepted.
    struct Fall {
        const char* eingabe;
        QString meldung;
        const char* danach;
    } faelle[] = {
        {"0", bereich, "36"},   {"\b", bereich, "36"}, {"61", zuGross, "36"},
        {"100", zuGross, "36"}, {"60", {}, "60"},      {"1", {}, "1"},
    };
    oeffnen([&](XVKEinst& w) {
        w.Kleintex.setTab(4);
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.eingabe);
            // Every case starts from 36, the text a refused entry has to fall back to.
            w.LogomaxTxt.setText(QStringLiteral("36"));
            const std::size_t vorher = dialoge.messages().size();
            tippen(w.LogomaxTxt, QString::fromUtf8(f.eingabe));
            EXPECT_EQ(dialoge.messages().size(), vorher);
            // Until the box is left it shows just what was typed, even if that is not allowed. For
            // the Backspace case the control character is taken out, which leaves the expected
            // empty text.
            EXPECT_EQ(w.LogomaxTxt.text(), QString::fromUtf8(f.eingabe).remove(u'\b'));
            // The check runs inside the following change of focus, so its answer has to be queued
            // before it.
            if (!f.meldung.isEmpty()) dialoge.answer(vbOK);
            w.LogoDruChk.setFocus();
            ASSERT_EQ(dialoge.messages().size(), vorher + (f.meldung.isEmpty() ? 0 : 1));
            if (!f.meldung.isEmpty()) {
                EXPECT_EQ(dialoge.messages().back().text, f.meldung);
            }
            if (f.meldung == zuGross) {
                EXPECT_EQ(dialoge.messages().back().title, QStringLiteral("Achtung!"));
            }
            EXPECT_EQ(w.LogomaxTxt.text(), QString::fromUtf8(f.danach));
        }
        // A letter is refused at once.
        dialoge.answer(vbOK);
        tippen(w.LogomaxTxt, QStringLiteral("x"));
        EXPECT_EQ(dialoge.messages().back().text, bereich);
        // The fallback is the last accepted text, here the "1" of the final case, and not the 36
        // of the start.
        EXPECT_EQ(w.LogomaxTxt.text(), QStringLiteral("1"));
    });
}

// A rate outside the range in the file (an edited one) is not written back
// by "Beitragssätze s&peichern".
TEST_F(XVKEinstFall, InsurerRatesOutsideTheRangeAreNotStored) {
    QFile f(rules::grundwerte().IniDatei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(platform::encodeWindows1252(
        QStringLiteral("[Krankenkassenbeiträge]\r\nKasse1=Kasse\r\nBeitrag1=abc\r\n")));
    f.close();
    oeffnen([&](XVKEinst& w) {
        // The window shows an unreadable rate as the file holds it, without a message on opening.
        // It is refused only when the rows are to be stored.
        EXPECT_EQ(w.GKVBei[0].text(), QStringLiteral("abc"));
        // Changes another row, which is enough to enable the button. The check then goes over the
        // untouched first row too and stops there.
        tippen(w.GKVKass[1], QStringLiteral("Zweite"));
        dialoge.answer(vbOK);
        w.Command3.click();
        EXPECT_EQ(dialoge.messages().back().text,
                  QStringLiteral("Bitte für den Zusatzbeitrag einen Prozentsatz von 0 bis 6 eingeben!"));
        // The test never chose a tab, so it is the refusal that brings the insurer tab to the
        // front and puts the focus on the rate to correct.
        EXPECT_EQ(w.Kleintex.tab(), 1);
        EXPECT_TRUE(w.GKVBei[0].widget()->hasFocus());
        EXPECT_TRUE(w.Command3.enabled());
        // The valid second row is held back along with the bad first one: the list is stored as a
        // whole or not at all.
        EXPECT_EQ(storage::Einstellungsdatei().text(storage::ini::Kasse[1]), QString());
        tippen(w.GKVBei[0], QStringLiteral("1,5"));
        w.Command3.click();
    });
    const storage::Einstellungsdatei datei;
    EXPECT_EQ(datei.text(storage::ini::Beitrag[0]), QStringLiteral("1,5"));
    EXPECT_EQ(datei.text(storage::ini::Kasse[1]), QStringLiteral("Zweite"));
}

TEST_F(XVKEinstFall, OpenedFromTheModuleWindowShowsItAgain) {
    aufrufer.move(600, 600, 9000, 8000);
    oeffnen(
        [&](XVKEinst& w) {
            // The window opens centred over the window that called it. A few pixels of difference
            // are allowed for rounding when positions are converted.
            const QRect mitte = aufrufer.frameGeometry();
            EXPECT_NEAR(w.frameGeometry().center().x(), mitte.center().x(), 3);
            EXPECT_NEAR(w.frameGeometry().center().y(), mitte.center().y(), 3);
        },
        2);
    // The number handed to XVKEinstZeigen() is kept as the calling window. Here it is 2, where the
    // other tests open with 1, and the caller must be visible again after closing.
    EXPECT_EQ(analysis::rahmenwerte().AufrufFenster, 2);
    EXPECT_TRUE(aufrufer.isVisible());
    aufrufer.hide();
}

TEST_F(XVKEinstFall, EveryTabLooksRightAtNormalSizeAndEnlarged) {
    // -1 stands for the normal view and 1 for the enlarged one at zoom step 1. The next two lines
    // turn this into the stored form: the enlarged flag is 0 or -1, and the zoom step max(-1, 0) =
    // 0 or 1.
    for (int stufe : {-1, 1}) {
        ansicht.Fenstergross = stufe < 0 ? 0 : -1;
        ansicht.Zoomstufe = std::int16_t(std::max(stufe, 0));
        oeffnen([stufe](XVKEinst& w) {
            for (int tab = 0; tab < 6; ++tab) {
                SCOPED_TRACE(tab);
                w.Kleintex.setTab(tab);
                // Lets the pending layout and paint events of the new tab run, so that the look is
                // judged on the finished tab and not on a half-built one.
                QApplication::processEvents();
                // The name tells size and tab apart, from "xvkeinst-normal-0" to
                // "xvkeinst-gross-5", so that the twelve pictures do not get mixed up.
                ansehen(w,
                        QStringLiteral("xvkeinst-%1-%2")
                            .arg(stufe < 0 ? QStringLiteral("normal") : QStringLiteral("gross"))
                            .arg(tab),
                        {w.Image1.widget()});
            }
        });
    }
}

} // namespace
