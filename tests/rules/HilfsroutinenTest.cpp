/*
 * Checks small helpers for names, files, settings, window positions and the file and colour
 * dialogs. Some of them share the global hilfswerte(), so the tests that change it put a fresh
 * Hilfswerte back, and the topmost setter is global in the same way. Dialogs do not open:
 * ScriptedDialogs hands out answers queued beforehand and records each request, which the tests
 * then compare. File and colour dialogs return their result partly through a reference, which must
 * stay unchanged on cancel.
 */
#include "rules/Hilfsroutinen.h"
#include "rules/Dialoghilfen.h"

#include "platform/Controls.h"
#include "platform/Dialoge.h"
#include "platform/Folders.h"
#include "platform/Geometry.h"
#include "platform/Windows.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rules;

namespace {

TEST(Monatsname, GermanNamesAndEmptyOutsideTheYear) {
    const char16_t* namen[] = {u"",        u"Januar",   u"Februar",  u"März",   u"April",
                               u"Mai",     u"Juni",     u"Juli",     u"August", u"September",
                               u"Oktober", u"November", u"Dezember", u""};
    // 0 and 13 are the first values outside the year on either side.
    for (int m = 0; m <= 13; ++m)
        EXPECT_EQ(Monatsname(m), QString::fromUtf16(namen[m])) << m;
    EXPECT_EQ(Monatsname(-1), QString());
}

// The list holds 6 eastern and 11 western entries, and Berlin stands in both groups, at index 0
// and at index 8. A search by name alone would therefore always meet the eastern one first.
TEST(Bundeslaender, EastFirstThenWestByLandnummer) {
    hilfswerte() = Hilfswerte{};
    BundeslaenderFuellen();
    const QStringList& l = hilfswerte().Bundeslaender;
    ASSERT_EQ(l.size(), 17);
    // Landnummer in the eastern group.
    const char16_t* ost[] = {u"Berlin",  u"Brandenburg",    u"Mecklenburg-Vorpommern",
                             u"Sachsen", u"Sachsen-Anhalt", u"Thüringen"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(l[i], QString::fromUtf16(ost[i])) << "i " << i;
    // Landnummer + 6 in the western group.
    const char16_t* west[] = {u"Baden-Württemberg",
                              u"Bayern",
                              u"Berlin",
                              u"Bremen",
                              u"Hamburg",
                              u"Hessen",
                              u"Niedersachsen",
                              u"Nordrhein-Westfalen",
                              u"Rheinland-Pfalz",
                              u"Saarland",
                              u"Schleswig-Holstein"};
    // The western entries begin behind the six eastern ones: Hamburg is number 4 of its group and
    // stands at index 10.
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(l[i + 6], QString::fromUtf16(west[i])) << "i " << i;
    BundeslaenderFuellen(); // filling again does not grow the list
    EXPECT_EQ(hilfswerte().Bundeslaender.size(), 17);
    hilfswerte() = Hilfswerte{};
}

TEST(DateiVorhanden, OnlyExistingFilesCount) {
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("da.txt"));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Nothing was written, so an empty file counts as present too.
    f.close();
    EXPECT_TRUE(DateiVorhanden(datei));
    // A folder exists as a path but is not a file.
    EXPECT_FALSE(DateiVorhanden(dir.path()));
    EXPECT_FALSE(DateiVorhanden(dir.filePath(QStringLiteral("fehlt.txt"))));
    EXPECT_FALSE(DateiVorhanden(QString()));
    EXPECT_FALSE(DateiVorhanden(QStringLiteral("Q:\\gibt\\es\\nicht.ini")));
}

TEST(Bildschirm96dpi, OffscreenScreenHas96LogicalDpi) {
    EXPECT_TRUE(Bildschirm96dpi());
}

// The AppData value under the current user's Shell Folders key is answered with the platform's
// configuration folder. Key and value name match in other letter case as well.
TEST(RegistryLesen, AppDataIsTheConfigurationFolderElseTheDefault) {
    const QString shell =
        QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders");
    const QString ordner = platform::applicationDataFolder();
    ASSERT_FALSE(ordner.isEmpty());
    EXPECT_EQ(RegistryLesen(HKEY_CURRENT_USER, shell, QStringLiteral("AppData"), QStringLiteral("lolo")),
              ordner);
    EXPECT_EQ(RegistryLesen(HKEY_CURRENT_USER, shell.toUpper(), QStringLiteral("appdata")), ordner);
    // Compared just where the variable is set; cleanPath evens out a slash at the end.
    if (qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
        EXPECT_EQ(QDir::cleanPath(ordner), QDir::cleanPath(qEnvironmentVariable("XDG_CONFIG_HOME")));
    }
    struct Case {
        std::uint32_t root;
        // The first three rows differ from the successful call in one part each: value name, root,
        // key. The last one is empty throughout.
        QString subkey, name;
    } fehlend[] = {
        {HKEY_CURRENT_USER, shell, QStringLiteral("Personal")},
        {HKEY_LOCAL_MACHINE, shell, QStringLiteral("AppData")},
        {HKEY_CURRENT_USER, QStringLiteral("SOFTWARE\\Nirgends"), QStringLiteral("AppData")},
        {0, QString(), QString()},
    };
    for (const auto& c : fehlend) {
        SCOPED_TRACE(testing::Message() << "Fall " << (&c - &fehlend[0]));
        EXPECT_EQ(RegistryLesen(c.root, c.subkey, c.name, QStringLiteral("lolo")), QStringLiteral("lolo"));
        // Without a fourth argument the default is an empty text.
        EXPECT_EQ(RegistryLesen(c.root, c.subkey, c.name), QString());
    }
}

TEST(LohnOben, FollowsLohnImVordergrundThroughTheRegisteredWindow) {
    hilfswerte() = Hilfswerte{};
    LohnObenSetzerRegistrieren({});
    LohnObenHalten(); // nothing registered: nothing happens
    LohnNichtOben();
    std::vector<bool> gesetzt;
    // The function holds a reference to the local gesetzt, so it must be replaced before the test
    // ends; a later call would write into a dead vector.
    LohnObenSetzerRegistrieren([&](bool oben) { gesetzt.push_back(oben); });
    hilfswerte().LohnImVordergrund = -1;
    LohnObenHalten();
    hilfswerte().LohnImVordergrund = 0;
    LohnObenHalten();
    hilfswerte().LohnImVordergrund = 1; // only -1 means topmost
    LohnObenHalten();
    hilfswerte().LohnImVordergrund = -1;
    // Reports false although LohnImVordergrund is -1, so this call does not look at the setting.
    // It supplies the last of the four expected values.
    LohnNichtOben();
    EXPECT_EQ(gesetzt, (std::vector<bool>{true, false, false, false}));
    LohnObenSetzerRegistrieren({});
    hilfswerte() = Hilfswerte{};
}

TEST(FormUeberFormZentrieren, CentresAndKeepsNegativePositionsOnScreen) {
    // Whole pixels (15 twips) throughout, so the window keeps the exact positions.
    struct Case {
        // The left edge is refLeft + (refWidth - width) / 2, and the top likewise: 3000 + (6000 -
        // 3000) / 2 = 4500. A negative result becomes 60: 0 + (3000 - 6000) / 2 = -1500 in the
        // second row.
        int refLeft, refTop, refWidth, refHeight, width, height, left, top;
    } cases[] = {
        {3000, 2000, 6000, 4000, 3000, 2000, 4500, 3000},
        {0, 0, 3000, 2100, 6000, 1200, 60, 450},  // narrower reference at the left edge
        {0, 0, 3000, 2100, 2100, 3000, 450, 60},  // lower reference at the top edge
        {30, 30, 3000, 3000, 3000, 3000, 30, 30}, // 0 to 60 stay as computed
        {-3000, -3000, 3000, 3000, 1500, 1500, 60, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Fall " << (&c - &cases[0]));
        platform::Form referenz, fenster;
        referenz.move(c.refLeft, c.refTop, c.refWidth, c.refHeight);
        fenster.move(0, 0, c.width, c.height);
        // The first window is moved, the second one just gives the place.
        FormUeberFormZentrieren(fenster, referenz);
        EXPECT_EQ(fenster.left(), c.left) << c.refLeft << " " << c.width;
        EXPECT_EQ(fenster.top(), c.top) << c.refTop << " " << c.height;
        EXPECT_EQ(fenster.width(), c.width);
    }
}

TEST(FormZentrieren, CentresOnTheScreen) {
    platform::Form fenster;
    fenster.move(0, 0, 4500, 3000);
    FormZentrieren(fenster);
    // The expected place is computed from the current screen, so the test holds for different
    // screen sizes.
    EXPECT_EQ(fenster.left(), (platform::screenWidthTwips() - 4500) / 2);
    EXPECT_EQ(fenster.top(), (platform::screenHeightTwips() - 3000) / 2);
}

TEST(TextMarkieren, SelectsTheWholeText) {
    platform::Form form;
    platform::TextBox box(&form, QStringLiteral("1.234,50"));
    // The caret starts in the middle with nothing selected, so setting the length alone would not
    // be enough to pass.
    box.setSelStart(3);
    box.setSelLength(0);
    EXPECT_EQ(TextMarkieren(box), 1);
    EXPECT_EQ(box.selStart(), 0);
    EXPECT_EQ(box.selLength(), 8);
    EXPECT_EQ(box.selText(), QStringLiteral("1.234,50"));
}

TEST(Leer, DoesNothing) {
    // A value other than the default is set first, so that a reset by Leer() would show.
    hilfswerte().LohnImVordergrund = -1;
    Leer();
    EXPECT_EQ(hilfswerte().LohnImVordergrund, -1);
    hilfswerte() = Hilfswerte{};
}

class DateiDialogTest : public ::testing::Test {
protected:
    xvktest::ScriptedDialogs dialoge;
    // Goes into the dialog as the start folder and comes back as the chosen one, so each call
    // builds on the folder left by the call before.
    QString ordner = QStringLiteral("/daten/alt/");
    // An answer or a cancel must be queued before each call. The tests vary nothing but the mode.
    QString rufe(int modus) {
        return DateiDialog(nullptr, QStringLiteral("Profil laden"), ordner, QStringLiteral("fall.ein"),
                           QStringLiteral("Einkommen-Dateien (*.ein)|*.ein|"), QStringLiteral("ein"), modus);
    }
};

// The path is cut behind its last slash: the folder keeps the slash, the name is returned. The
// recorded request still shows the old folder, because it was made before the answer changed
// ordner.
TEST_F(DateiDialogTest, ChosenPathSplitsIntoFolderAndName) {
    dialoge.answerText(QStringLiteral("/home/nutzer/Profile/Meier 2024.ein"));
    EXPECT_EQ(rufe(DateiOeffnen), QStringLiteral("Meier 2024.ein"));
    EXPECT_EQ(ordner, QStringLiteral("/home/nutzer/Profile/"));
    ASSERT_EQ(dialoge.requests().size(), 1u);
    const auto& r = dialoge.requests()[0];
    EXPECT_EQ(r.kind, platform::DialogKind::OpenFile);
    EXPECT_EQ(r.title, QStringLiteral("Profil laden"));
    EXPECT_EQ(r.folder, QStringLiteral("/daten/alt/"));
    EXPECT_EQ(r.defaultText, QStringLiteral("fall.ein"));
    EXPECT_EQ(r.filter, QStringLiteral("Einkommen-Dateien (*.ein)|*.ein|"));
    EXPECT_EQ(r.defaultExtension, QStringLiteral("ein"));
}

TEST_F(DateiDialogTest, CancelLeavesTheFolder) {
    // 7 is an arbitrary mode; cancelling must not depend on the mode.
    for (int modus : {0, 1, 2, 7}) {
        SCOPED_TRACE(testing::Message() << "modus " << modus);
        dialoge.cancel();
        EXPECT_EQ(rufe(modus), QString()) << modus;
        EXPECT_EQ(ordner, QStringLiteral("/daten/alt/"));
    }
}

TEST_F(DateiDialogTest, ModeChoosesDialogAndOverwritePrompt) {
    struct Case {
        int modus;
        platform::DialogKind kind;
        // Mode 0 opens and the others here save, but mode 1 is the one that asks before
        // overwriting.
        bool frage;
    } cases[] = {
        {0, platform::DialogKind::OpenFile, false},
        {1, platform::DialogKind::SaveFile, true},
        {2, platform::DialogKind::SaveFile, false},
        {5, platform::DialogKind::SaveFile, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Fall " << (&c - &cases[0]));
        dialoge.answerText(QStringLiteral("/tmp/x.ein"));
        EXPECT_EQ(rufe(c.modus), QStringLiteral("x.ein"));
        // Requests pile up over the loop, so the newest is the last one.
        const auto& r = dialoge.requests().back();
        EXPECT_EQ(r.kind, c.kind) << c.modus;
        // The prompt belongs to saving and is not compared for an open dialog.
        if (r.kind == platform::DialogKind::SaveFile) {
            EXPECT_EQ(r.overwritePrompt, c.frage) << c.modus;
        }
    }
    dialoge.answerText(QStringLiteral("/tmp/a.ein"));
    // The two short forms behave like modes 0 and 1, also with empty title, name and filter.
    EXPECT_EQ(DateiOeffnenDialog(nullptr, {}, ordner, {}, {}, {}), QStringLiteral("a.ein"));
    EXPECT_EQ(dialoge.requests().back().kind, platform::DialogKind::OpenFile);
    dialoge.answerText(QStringLiteral("/tmp/b.ein"));
    EXPECT_EQ(DateiSpeichernDialog(nullptr, {}, ordner, {}, {}, {}), QStringLiteral("b.ein"));
    EXPECT_EQ(dialoge.requests().back().kind, platform::DialogKind::SaveFile);
    EXPECT_TRUE(dialoge.requests().back().overwritePrompt);
}

TEST_F(DateiDialogTest, PathIsCutAtItsFirstNul) {
    QString pfad = QStringLiteral("/tmp/ordner/name.ein");
    // A QString can carry a NUL in its middle. Without the cut the returned name would run on
    // behind it with "Rest".
    pfad += QChar(u'\0');
    pfad += QStringLiteral("Rest");
    dialoge.answerText(pfad);
    EXPECT_EQ(rufe(DateiOeffnen), QStringLiteral("name.ein"));
    EXPECT_EQ(ordner, QStringLiteral("/tmp/ordner/"));
}

TEST(FarbeWaehlen, NewColourOnOkUnchangedOnCancel) {
    xvktest::ScriptedDialogs dialoge;
    std::int32_t farbe = 0x00FF80;
    dialoge.answerColour(0x123456);
    EXPECT_TRUE(FarbeWaehlen(nullptr, farbe));
    EXPECT_EQ(farbe, 0x123456);
    EXPECT_EQ(dialoge.requests().back().kind, platform::DialogKind::Colour);
    // The dialog is opened with the colour held before the call, not with the new one.
    EXPECT_EQ(dialoge.requests().back().colour, 0x00FF80);
    dialoge.cancel();
    EXPECT_FALSE(FarbeWaehlen(nullptr, farbe));
    EXPECT_EQ(farbe, 0x123456);
}

} // namespace
