// The load of the net-pay window, its settings loader, the start password,
// the 1.5x layout and the unload.
#include "LohnLoadFall.h"

#include "engine/Lohnwerte.h"
#include "netpay_window/Lohnstart.h"
#include "platform/Dialoge.h"
#include "platform/Numbers.h"
#include "platform/Windows.h"
#include "rules/Beitraege.h"
#include "rules/Grundwerte.h"
#include "rules/Hilfsroutinen.h"
#include "rules/Kennwort.h"
#include "rules/Rechenjahr.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QPasswordDigestor>

using netpay_window::Lohn;
using netpay_window::lohnstartwerte;

namespace lohntest {
namespace {

// Years count from 1900, as Rechenjahr does, and stop at 126: a clock in 2025 gives 125, one in
// 2028 gives 126.
std::int16_t jahrDerUhr() {
    const int j = QDate::currentDate().year() - 1900;
    return static_cast<std::int16_t>(j > 126 ? 126 : j);
}

TEST_F(LohnLaden, LeavesTheWindowHiddenReadyAndReset) {
    Lohn& lohn = laden();
    const auto& s = lohnstartwerte();
    const auto& g = rules::grundwerte();
    const auto y = jahrDerUhr();

    EXPECT_FALSE(lohn.isVisible());
    EXPECT_EQ(netpay_window::lohnfensterwerte().Startfertig, 1);
    EXPECT_EQ(netpay_window::lohnfensterwerte().Dez2015Hinweis, 0);
    EXPECT_EQ(engine::lohneingaben().ProfilGeaendert, 0);
    EXPECT_EQ(g.Rechenjahr, y);
    EXPECT_EQ(g.Rechenmonat, QDate::currentDate().month());
    // The year options begin at 1992, so y = 125 selects index 33.
    EXPECT_TRUE(lohn.Option3D1[y - 92].value());
    EXPECT_EQ(lohn.Option3D1[y - 92].foreColor(), platform::ColorRed);
    EXPECT_EQ(lohn.caption(), QStringLiteral("TQ  Bruvanta %1 [Neue Datei]").arg(1900 + y));
    EXPECT_EQ(s.Titelzusatz, QStringLiteral("TQ  Bruvanta "));
    EXPECT_EQ(lohn.Bezeichnung26.caption(), QStringLiteral("34.00"));
    EXPECT_EQ(lohn.Bezeichnung25.caption(), QStringLiteral("€"));
    EXPECT_EQ(lohn.Command1.caption(), QStringLiteral("Arbeitgeber"));
    // The date in the German short form, whatever the machine's own locale.
    EXPECT_EQ(lohn.Bezeichnung23.caption(), QDate::currentDate().toString(QStringLiteral("dd.MM.yy")));
    EXPECT_EQ(lohn.Faktorverf.text(), QStringLiteral("1,000"));
    EXPECT_EQ(lohn.Monat.caption(), QStringLiteral("%1-%2").arg(g.Rechenmonat).arg(1900 + y));
    EXPECT_EQ(s.Einfilter, QStringLiteral("Einkommen-Dateien (*.ein)|*.ein|"));
    EXPECT_EQ(s.WechselAnpassen, -1);
    EXPECT_TRUE(lohn.mnuwechsel.isChecked());
    EXPECT_FALSE(lohn.mnuDat[2].isEnabled());
    EXPECT_EQ(s.Lohnfensterhoehe, lohn.height());
    EXPECT_EQ(engine::lohneingaben().Pauschal40bGrenze, y >= 102 ? 146 : 284);
    EXPECT_EQ(lohn.mnuDat[10].text(), QStringLiteral("&Beenden\tAlt+F4"));
    EXPECT_TRUE(lohn.mnuUmwid[3].text().endsWith(QStringLiteral("\tUmsch+Strg+D")));
    EXPECT_EQ(lohn.Dez24.visible(), y == 124 && g.Rechenmonat == 12);
    EXPECT_FALSE(lohn.Wota.caption().isEmpty());
    // Footer from the title when no leading text is stored.
    EXPECT_EQ(s.Fusszeilentext, QStringLiteral("\"TQ  Bruvanta %1 V 34.00\"").arg(1900 + y));
    // Op: once in each of the two settings runs, once more at the end.
    EXPECT_EQ(opLadungen, 3);
    // Each entry is the Startfertig value at the moment of one Op call. Three zeros mean that the
    // flag turned to 1 only after the last of them.
    EXPECT_EQ(startfertigBeiOp, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(programmEnden, 0);
    EXPECT_TRUE(dialoge->messages().empty());
    // The panels show the recalculated month of a new file.
    EXPECT_TRUE(lohn.NettoE.caption().endsWith(QStringLiteral("  €")));
}

// The preset made by the caller beats the file: Warnen=0 is stored, yet the window must come up
// with -1 and the menu entry ticked.
TEST_F(LohnLaden, AnalysisSwitchesWarningsOffWhateverTheFileSays) {
    einstellungen(QStringLiteral("[Warnungen]\nWarnen=0\n"));
    lohnstartwerte().OhneWarnungenVorgabe = -1;
    Lohn& lohn = laden();
    EXPECT_EQ(engine::lohneingaben().OhneWarnungen, -1);
    EXPECT_TRUE(lohn.mnuWarnung.isChecked());
}

TEST_F(LohnLaden, TakesTheSettingsOfTheFile) {
    // The values are picked to differ from what a plain start gives, for instance Wechsel=0
    // against the default -1, so a key that is not read shows up as a failure.
    einstellungen(QStringLiteral("[Warnungen]\nWarnen=1\nMUS=1\nWechsel=0\nLAZ=1\n"
                                 "[Farben]\nAuswahl=3\n"
                                 "[Randeinstellung]\noben=150\nlinks=100\nFontsize=12\nAnfangstext=Kanzlei\n"
                                 "[Arbeitgeber]\nU1=1.6\nBG-Grenze=84000\n"
                                 "[Dateien]\n1=\n2=c:\\daten\\a.ein\n"
                                 "[VorNach]\nZuschuss=0\nGKV=-1\n"
                                 "[Starteinstellungen]\nInsolvenzumlage=0\n"));
    Lohn& lohn = laden();
    const auto& s = lohnstartwerte();
    EXPECT_EQ(engine::lohneingaben().OhneWarnungen, 1);
    EXPECT_EQ(s.Firmenausgabe, 1);
    EXPECT_EQ(s.Titelzusatz, QStringLiteral("RWQ Bruvanta "));
    EXPECT_TRUE(lohn.caption().startsWith(QStringLiteral("RWQ Bruvanta ")));
    EXPECT_TRUE(lohn.mnuLAZweg.isVisible());
    EXPECT_EQ(s.WechselAnpassen, 0);
    EXPECT_FALSE(lohn.mnuwechsel.isChecked());
    // The colour entries act as one choice: only the index stored under Auswahl may be ticked, and
    // the other five must be clear.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(lohn.mnuFarben[i].isChecked(), i == 3) << i;
    // The 150 in the file arrives as 100, while the left margin of 100 is taken unchanged.
    EXPECT_EQ(s.Randoben, 100);
    EXPECT_EQ(s.Randlinks, 100);
    EXPECT_EQ(s.Druckschriftgroesse, 12);
    EXPECT_EQ(s.Fusszeilentext, QStringLiteral("Kanzlei"));
    EXPECT_EQ(s.U1Satz, QStringLiteral("1,6")); // the foreign separator repaired
    EXPECT_FLOAT_EQ(s.BGGrenzeEinstellung, 84000);
    // Stored file n sits at index 11 + n. Entry 1 is empty, so index 12 stays hidden, and entry 2
    // appears at index 13 with its own number 2 instead of moving up.
    EXPECT_FALSE(lohn.mnuDat[11].isVisible());
    EXPECT_FALSE(lohn.mnuDat[12].isVisible());
    EXPECT_TRUE(lohn.mnuDat[13].isVisible());
    EXPECT_EQ(lohn.mnuDat[13].text(), QStringLiteral("&2 c:\\daten\\a.ein")); // case kept, it must reopen
    EXPECT_EQ(s.ZuschussAbfrage, 0);
    EXPECT_FALSE(lohn.mnuAbfrageZU.isChecked());
    EXPECT_TRUE(lohn.mnuGKVWechsel.isChecked());
    EXPECT_EQ(engine::lohneingaben().InsolvenzFrei, 0);
}

// The text "abc" cannot be read as a margin, so the load has to stop there. One critical message
// names the step, ProgrammBeenden runs once, and Startfertig stays 0 because the load never
// reached its end.
TEST_F(LohnLaden, AFailingSettingEndsTheProgramNamingTheStep) {
    einstellungen(QStringLiteral("[Randeinstellung]\noben=abc\n"));
    // The answer is queued before the load, since the message box comes up while laden is still
    // running.
    dialoge->answer(platform::vbOK);
    laden();
    // Carries out pending unloads, so that isLoaded below reports the final state.
    platform::windows().flushUnloaded();
    const auto m = dialoge->messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].title, QStringLiteral("Fehler"));
    EXPECT_EQ(m[0].icon, platform::vbCritical);
    EXPECT_TRUE(
        m[0].text.startsWith(QStringLiteral("Beim Laden der Voreinstellungen ist ein Fehler aufgetreten!")));
    EXPECT_TRUE(m[0].text.contains(QStringLiteral("wurde ausgelöst beim:  Lesen der Fixwerte 4 ,")));
    EXPECT_TRUE(m[0].text.endsWith(QStringLiteral("Das Programm wird abgebrochen!")));
    EXPECT_EQ(programmEnden, 1);
    EXPECT_FALSE(platform::windows().isLoaded<Lohn>());
    EXPECT_EQ(netpay_window::lohnfensterwerte().Startfertig, 0);
}

// One typed password and its outcome: laeuft tells whether the window stays loaded, meldung
// whether the wrong-password message appears. An empty entry ends the program without a message,
// so both are false there.
struct PasswortFall {
    const char* eingabe;
    bool laeuft;
    bool meldung;
};

TEST_F(LohnLaden, StartPasswordIsCheckedAgainstTheStoredHash) {
    // The iteration count is part of the stored text. A count of 1000 keeps the three loads of
    // this test short.
    const QString gespeichert = rules::KennwortCodieren(QStringLiteral("Geheim 7"), 1000);
    ASSERT_GT(gespeichert.size(), 24);
    const PasswortFall faelle[] = {
        {"Geheim 7", true, false},
        {"geheim 7", false, true},
        {"", false, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        // The counter belongs to the fixture and would otherwise carry the end of one case over
        // into the next.
        programmEnden = 0;
        dialoge.reset(); // the old one first, so the new one stays installed
        dialoge = std::make_unique<xvktest::ScriptedDialogs>();
        einstellungen(QStringLiteral("[Passwort]\nPass=") + gespeichert + QStringLiteral("\n"));
        // Queued in the order the window asks: first the text for the password question, then the
        // OK for the message, which only the wrong password brings up.
        dialoge->answerText(QString::fromUtf8(f.eingabe));
        if (f.meldung) dialoge->answer(platform::vbOK);
        laden();
        platform::windows().flushUnloaded();
        EXPECT_EQ(platform::windows().isLoaded<Lohn>(), f.laeuft);
        EXPECT_EQ(programmEnden, f.laeuft ? 0 : 1);
        const auto m = dialoge->messages();
        // Has to be fatal, because m[0] below is read only on the strength of this size.
        ASSERT_EQ(m.size(), f.meldung ? 1u : 0u);
        if (f.meldung) {
            EXPECT_EQ(m[0].title, QStringLiteral("Paßwort erforderlich"));
            EXPECT_EQ(m[0].text,
                      QStringLiteral(
                          "Das Paßwort ist falsch.\nSie sind nicht berechtigt, das Programm zu nutzen!"));
        }
        // The typed password must not linger in the start values, whether it was accepted or
        // refused.
        EXPECT_TRUE(lohnstartwerte().Passworteingabe.isEmpty());
        // Only the accepted case leaves a window behind. Without this unload the next pass would
        // get that window back and its password would never be checked.
        platform::windows().unload<Lohn>();
        platform::windows().flushUnloaded();
    }
}

// The window's own check reads the key whole (a long salt verifies) and
// refuses a huge iteration count as an invalid setting without asking.
TEST_F(LohnLaden, LongSaltVerifiesAndHugeCountIsAnInvalidSetting) {
    const QByteArray salt(100, '\x33');
    // The key is built by hand in the stored form: method, iteration count, salt in hex and hash
    // in hex, separated by "$". With 100 salt bytes and 32 hash bytes that makes 19 + 200 + 1 + 64
    // = 284 characters.
    const QByteArray hash =
        QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, "Geheim 7", salt, 1000, 32);
    const QString lang = QStringLiteral("pbkdf2-sha256$1000$") + QString::fromLatin1(salt.toHex()) + u'$' +
                         QString::fromLatin1(hash.toHex());
    ASSERT_GT(lang.size(), 159);
    einstellungen(QStringLiteral("[Passwort]\nPass=") + lang + QStringLiteral("\n"));
    dialoge->answerText(QStringLiteral("Geheim 7"));
    laden();
    platform::windows().flushUnloaded();
    EXPECT_TRUE(platform::windows().isLoaded<Lohn>());
    EXPECT_TRUE(dialoge->messages().empty());
    EXPECT_EQ(programmEnden, 0);
    // The second half needs a fresh load, so the window accepted above has to be gone before the
    // next file is written.
    platform::windows().unload<Lohn>();
    platform::windows().flushUnloaded();

    QString riesig = rules::KennwortCodieren(QStringLiteral("Geheim 7"), 1000);
    // Only the count changes; salt and hash still belong to the right password. The refusal
    // therefore has to come from the count itself.
    riesig.replace(QStringLiteral("$1000$"), QStringLiteral("$10000000$"));
    einstellungen(QStringLiteral("[Passwort]\nPass=") + riesig + QStringLiteral("\n"));
    dialoge->answer(platform::vbOK);
    // The dialog script keeps the requests of both loads. Those from this index on belong to the
    // second load, and the password question of the first one must not be counted against it.
    const auto vorher = dialoge->requests().size();
    QElapsedTimer uhr;
    uhr.start();
    laden();
    platform::windows().flushUnloaded();
    EXPECT_LT(uhr.elapsed(), 5000); // ten million rounds take well over that
    EXPECT_FALSE(platform::windows().isLoaded<Lohn>());
    EXPECT_EQ(programmEnden, 1);
    const auto m = dialoge->messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].title, QStringLiteral("Ungültige Einstellung"));
    EXPECT_TRUE(m[0].text.contains(QStringLiteral("10000000 Iterationen"))) << m[0].text.toStdString();
    // No question was asked.
    for (std::size_t i = vorher; i < dialoge->requests().size(); ++i)
        EXPECT_NE(dialoge->requests()[i].title, QStringLiteral("Paßwort erforderlich")) << "Anfrage " << i;
}

// The default file has no Pass key, so the load must run through without raising a single dialog.
TEST_F(LohnLaden, NoStoredPasswordAsksNothing) {
    laden();
    EXPECT_TRUE(lohnstartwerte().Passwortwert.isEmpty());
    EXPECT_TRUE(dialoge->requests().empty());
}

TEST_F(LohnLaden, StartsEnlargedWhenTheFileSaysSoAndSwitchesBack) {
    // In the file 0 stands for the enlarged window and -1 for the normal one, as the check after
    // the click below confirms.
    einstellungen(QStringLiteral("[Programm]\ngross=0\n"));
    Lohn& lohn = laden();
    // Holds the height of the normal layout even though the window starts enlarged; the click
    // further down has to bring the window back to it.
    const int hoehe = lohnstartwerte().Lohnfensterhoehe;
    EXPECT_TRUE(lohn.mnuFenstergross.isChecked());
    // Only the inner area grows by 1.5, the frame keeps its size. With a frame of 120 the inner
    // width would be (9660 - 120) * 1.5 = 14310, and 30 units are left for rounding.
    const int rahmen = lohn.width() - lohn.scaleWidth();
    EXPECT_NEAR(lohn.scaleWidth(), (9660 - rahmen) * 1.5, 30);
    EXPECT_TRUE(einstellungsdatei().contains(QStringLiteral("gross=0")));
    // Strips in the enlarged layout: 1.5 times the heights with both shown.
    EXPECT_EQ(lohn.Bild1.height(), 8753);
    EXPECT_EQ(lohn.Kommentar.height(), 1058);

    lohn.mnuFenstergross_Click(); // the click unticks it
    EXPECT_FALSE(lohn.mnuFenstergross.isChecked());
    EXPECT_EQ(lohn.height(), hoehe);
    EXPECT_EQ(lohn.width(), 9660);
    EXPECT_TRUE(einstellungsdatei().contains(QStringLiteral("gross=-1")));
    EXPECT_EQ(lohn.Bild1.height(), 5835);
    EXPECT_EQ(lohn.Kommentar.height(), 705);
}

TEST_F(LohnLaden, TooSmallAScreenRefusesTheEnlargement) {
    // Replaces the roomy 30000 from SetUp. A height of 9000 still takes the normal window but not
    // one 1.5 times as high.
    netpay_window::lohnanbindung().Bildschirmhoehe = [] { return 9000; };
    Lohn& lohn = laden();
    const int hoehe = lohn.height();
    // Without a queued OK the refusal message raised by the click would find no answer.
    dialoge->answer(platform::vbOK);
    lohn.mnuFenstergross_Click();
    const auto m = dialoge->messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_TRUE(
        m[0].text.startsWith(QStringLiteral("Die Höhe des Fensters würde die Monitorhöhe überschreiten")));
    EXPECT_EQ(m[0].icon, 0);
    EXPECT_FALSE(lohn.mnuFenstergross.isChecked());
    EXPECT_EQ(lohn.height(), hoehe);
    // Only the size that took effect is remembered.
    EXPECT_FALSE(einstellungsdatei().contains(QStringLiteral("gross=0")));
}

TEST_F(LohnLaden, StripsFollowTheStartSettings) {
    struct Fall {
        const char* status;
        const char* leiste;
        int bild, kommentar;
    };
    // A hidden strip hands its height to both fields: without the status line they gain 405 (5835
    // to 6240, 705 to 1110), without the toolbar 390 (6225, 1095), and without both 795 (6630,
    // 1500).
    const Fall faelle[] = {
        {"1", "1", 5835, 705}, {"1", "0", 6225, 1095}, {"0", "1", 6240, 1110}, {"0", "0", 6630, 1500}};
    Lohn& lohn = laden();
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Fall " << (&f - &faelle[0]));
        // Entry 6 steers the status line and entry 5 the toolbar. Leistensetzen reads them at each
        // call, so one loaded window serves all four cases.
        auto& w = lohnstartwerte().IniWerte;
        w[6] = QString::fromLatin1(f.status);
        w[5] = QString::fromLatin1(f.leiste);
        lohn.Leistensetzen();
        EXPECT_EQ(lohn.Bild1.height(), f.bild) << f.status << f.leiste;
        EXPECT_EQ(lohn.Kommentar.height(), f.kommentar);
        EXPECT_EQ(lohn.lblStatus.visible(), w[6] == QStringLiteral("1"));
        EXPECT_EQ(lohn.picToolbar.visible(), w[5] != QStringLiteral("0"));
        EXPECT_EQ(lohn.mnuStatus.isChecked(), lohn.lblStatus.visible());
    }
}

TEST_F(LohnLaden, UnloadReleasesTheWindowAndTheNextUseLoadsItAnew) {
    // The -1 differs from the 0 the unload is expected to pass, so a callback that never ran
    // cannot look like a success.
    int dateiablage = -1, tabSchau = 0, vornach = 0;
    auto& a = netpay_window::lohnanbindung();
    a.DateiablageSchalten = [&](std::int16_t& z) { dateiablage = z; };
    a.TabSchauEntladen = [&] { ++tabSchau; };
    a.Vornach2Entladen = [&] { ++vornach; };
    laden();
    platform::windows().unload<Lohn>();
    platform::windows().flushUnloaded();
    EXPECT_FALSE(platform::windows().isLoaded<Lohn>());
    EXPECT_EQ(dateiablage, 0);
    EXPECT_EQ(tabSchau, 1);
    EXPECT_EQ(vornach, 1);
    // Counting starts over, so 3 proves that the whole load ran again and that no old window was
    // reused.
    opLadungen = 0;
    laden();
    EXPECT_EQ(opLadungen, 3);
    // The unload after the test must not reach this test's locals.
    a.DateiablageSchalten = {};
    a.TabSchauEntladen = {};
    a.Vornach2Entladen = {};
}

// Texts shorter than five characters are filled with blanks on the left, so 12.0 becomes "12" with
// three in front. Five or more characters come back uncut.
TEST(Rechtsbuendig5, PadsToFiveAndKeepsLongerTexts) {
    EXPECT_EQ(netpay_window::Rechtsbuendig5(12.0), QStringLiteral("   12"));
    EXPECT_EQ(netpay_window::Rechtsbuendig5(QStringLiteral("abcdef")), QStringLiteral("abcdef"));
    EXPECT_EQ(netpay_window::Rechtsbuendig5(QStringLiteral("abcde")), QStringLiteral("abcde"));
}

} // namespace
} // namespace lohntest

namespace lohntest {
namespace {

// The shared helpers reach the window's topmost state through the setter the
// window hands them; the first use loads the window.
TEST_F(LohnLaden, HelpersKeepTheWindowAboveOrBelow) {
    netpay_window::lohnstartwerte().OhneWarnungenVorgabe = -1;
    // Registers the setter only; the window itself is created by the first helper call that uses
    // it, which is LohnObenHalten below.
    netpay_window::LohnObenAnbinden();
    rules::hilfswerte().LohnImVordergrund = -1;
    rules::LohnObenHalten();
    // Asked before form is called, because form would load the window itself and hide a helper
    // that had not.
    ASSERT_TRUE(platform::windows().isLoaded<netpay_window::Lohn>());
    auto& lohn = platform::form<netpay_window::Lohn>();
    EXPECT_TRUE(lohn.topmost());
    rules::LohnNichtOben();
    EXPECT_FALSE(lohn.topmost());
    // With the flag at 0 LohnObenHalten must leave the window where it is, so the state set by
    // LohnNichtOben remains.
    rules::hilfswerte().LohnImVordergrund = 0;
    rules::LohnObenHalten();
    EXPECT_FALSE(lohn.topmost());
    // The setter is shared by the whole program. Left in place, a helper call in a later test
    // could load the window again.
    rules::LohnObenSetzerRegistrieren(nullptr);
}

} // namespace
} // namespace lohntest
