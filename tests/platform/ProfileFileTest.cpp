#include "platform/ProfileFile.h"
#include "platform/Dialoge.h"
#include "platform/TextCodec.h"
#include "support/Ordnerbeobachter.h"
#include "support/ScriptedDialogs.h"
#include "support/Sonderdateien.h"
#include "support/Zeitgrenze.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <iostream>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

namespace {

class ProfileFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("bruvanta.ini"));

    void putBytes(const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray bytes() {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

const char* const kSample = "; Einstellungen\r\n"
                            "[Warnungen]\r\n"
                            "Wechsel=-1\r\n"
                            "  Warnen  =  0  \r\n"
                            "Leer=\r\n"
                            "OhneGleich\r\n"
                            ";AG=5\r\n"
                            "\r\n"
                            "[XVK]\r\n"
                            "BAVRenteProz=12,345\r\n"
                            "Firmenangabe=\"Muster GmbH, K\xF6ln\"\r\n"
                            "Einfach='x y'\r\n"
                            "Halb=\"offen\r\n"
                            "Gemischt=\"a'\r\n"
                            "Zitat=\"\r\n"
                            "Doppelt=erste\r\n"
                            "Doppelt=zweite\r\n"
                            "[xvk]\r\n"
                            "Hintergrund=7\r\n";

struct ReadCase {
    const char* section;
    const char* key;
    const char* def;
    int buffer;
    const char* expected;
};

TEST_F(ProfileFileTest, ReadsWithTheRulesOfTheProfileFunctions) {
    putBytes(kSample);
    const ReadCase cases[] = {
        {"Warnungen", "Wechsel", "99", 5, "-1"},
        {"WARNUNGEN", "wechsel", "99", 5, "-1"},                // case of section and key ignored
        {"Warnungen", "Warnen", "99", 4, "0"},                  // blanks around key and value trimmed
        {"Warnungen", "Leer", "99", 4, ""},                     // present but empty: no default
        {"Warnungen", "OhneGleich", "99", 4, ""},               // a key without "=" is present
        {"Warnungen", "AG", "0", 4, "0"},                       // commented out: missing
        {"Warnungen", "Fehlt", "99", 5, "99"},                  // missing key: default
        {"Fehlt", "Wechsel", "99", 5, "99"},                    // missing section: default
        {"Warnungen", "BAVRenteProz", "x", 6, "x"},             // key of another section
        {"XVK", "BAVRenteProz", "3", 6, "12,34"},               // cut to buffer less one
        {"XVK", "BAVRenteProz", "3", 1, ""},                    // buffer of one holds nothing
        {"XVK", "Firmenangabe", " ", 130, "Muster GmbH, Köln"}, // quotes removed
        {"XVK", "Firmenangabe", " ", 6, "Muste"},               // cut after the quotes are gone
        {"XVK", "Einfach", "", 10, "x y"},                      // single quotes too
        {"XVK", "Halb", "", 10, "\"offen"},                     // no closing quote: kept
        {"XVK", "Gemischt", "", 10, "\"a'"},                    // different quotes: kept
        {"XVK", "Zitat", "", 10, "\""},                         // a lone quote is no pair
        {"XVK", "Doppelt", "", 10, "erste"},                    // the first entry counts
        {"XVK", "Hintergrund", "0", 4, "0"},                    // only the first [XVK] section is searched
        {"XVK", "Firmenangabe2", " ", 130, ""},                 // trailing blanks of a default are dropped
        {"XVK", "Lang", "abcdefghij", 5, "abcd"},               // a default is cut too
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readProfileString(file, QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                                    QString::fromUtf8(c.def), c.buffer),
                  QString::fromUtf8(c.expected))
            << c.section << "/" << c.key << " buffer " << c.buffer;
    }
}

TEST_F(ProfileFileTest, MissingFileGivesTheDefault) {
    EXPECT_EQ(readProfileString(dir.filePath(QStringLiteral("gibtsnicht.ini")), QStringLiteral("Warnungen"),
                                QStringLiteral("Wechsel"), QStringLiteral("99"), 5),
              QStringLiteral("99"));
}

TEST_F(ProfileFileTest, LongValueKeepsBufferLessOneCharacters) {
    const QString longText(200, QLatin1Char('A'));
    ASSERT_TRUE(writeProfileString(file, QStringLiteral("XVK"), QStringLiteral("Firmenangabe"), longText));
    EXPECT_EQ(readProfileString(file, QStringLiteral("XVK"), QStringLiteral("Firmenangabe"),
                                QStringLiteral(" "), 130)
                  .size(),
              129);
}

TEST_F(ProfileFileTest, FirstWriteCreatesTheFileWithCrLf) {
    ASSERT_TRUE(writeProfileString(file, QStringLiteral("Warnungen"), QStringLiteral("Wechsel"),
                                   QStringLiteral("-1")));
    EXPECT_EQ(bytes(), QByteArray("[Warnungen]\r\nWechsel=-1\r\n"));
}

TEST_F(ProfileFileTest, WriteFailsWhenTheFolderIsMissing) {
    EXPECT_FALSE(writeProfileString(dir.filePath(QStringLiteral("fehlt/bruvanta.ini")), QStringLiteral("A"),
                                    QStringLiteral("B"), QStringLiteral("C")));
}

TEST_F(ProfileFileTest, ReplacesInPlaceAndKeepsCommentsAndOrder) {
    putBytes("; Kopf\r\n[A]\r\nx=1\r\n; Mitte\r\nY=2\r\nz=3\r\n\r\n[B]\r\nq=4\r\n");
    ASSERT_TRUE(writeProfileString(file, QStringLiteral("a"), QStringLiteral("y"), QStringLiteral("neu")));
    // The key keeps its spelling in the file.
    EXPECT_EQ(bytes(), QByteArray("; Kopf\r\n[A]\r\nx=1\r\n; Mitte\r\nY=neu\r\nz=3\r\n\r\n[B]\r\nq=4\r\n"));
}

TEST_F(ProfileFileTest, NewKeyGoesAfterTheLastEntryOfItsSection) {
    putBytes("[A]\r\nx=1\r\n\r\n[B]\r\nq=4\r\n");
    ASSERT_TRUE(writeProfileString(file, QStringLiteral("A"), QStringLiteral("neu"), QStringLiteral("5")));
    ASSERT_TRUE(writeProfileString(file, QStringLiteral("B"), QStringLiteral("r"), QStringLiteral("")));
    EXPECT_EQ(bytes(), QByteArray("[A]\r\nx=1\r\nneu=5\r\n\r\n[B]\r\nq=4\r\nr=\r\n"));
    EXPECT_EQ(readProfileString(file, QStringLiteral("B"), QStringLiteral("r"), QStringLiteral("d"), 10),
              QString());
}

TEST_F(ProfileFileTest, NewSectionGoesToTheEndOfTheFile) {
    putBytes("[A]\nx=1"); // LF only and no final line end
    ASSERT_TRUE(writeProfileString(file, QStringLiteral("Dateien"), QStringLiteral("1"),
                                   QStringLiteral("C:\\a.ein")));
    EXPECT_EQ(bytes(), QByteArray("[A]\r\nx=1\r\n[Dateien]\r\n1=C:\\a.ein\r\n"));
}

TEST_F(ProfileFileTest, DeletesKeysAndSections) {
    putBytes("[A]\r\nx=1\r\ny=2\r\n[B]\r\nq=4\r\n[C]\r\nw=5\r\n");
    ASSERT_TRUE(deleteProfileKey(file, QStringLiteral("a"), QStringLiteral("X")));
    ASSERT_TRUE(deleteProfileSection(file, QStringLiteral("b")));
    ASSERT_TRUE(deleteProfileKey(file, QStringLiteral("A"), QStringLiteral("fehlt")));
    EXPECT_EQ(bytes(), QByteArray("[A]\r\ny=2\r\n[C]\r\nw=5\r\n"));
    EXPECT_EQ(readProfileString(file, QStringLiteral("B"), QStringLiteral("q"), QStringLiteral("weg"), 10),
              QStringLiteral("weg"));
}

TEST_F(ProfileFileTest, TextIsWindows1252) {
    ASSERT_TRUE(writeProfileString(file, QStringLiteral("XVK"), QStringLiteral("Überschrift"),
                                   QStringLiteral("Größe 5 €")));
    const QByteArray b = bytes();
    EXPECT_EQ(b, QByteArray("[XVK]\r\n\xDC"
                            "berschrift=Gr\xF6\xDF"
                            "e 5 \x80\r\n"));
    // Keys with umlauts are found regardless of case as well.
    EXPECT_EQ(readProfileString(file, QStringLiteral("xvk"), QStringLiteral("überschrift"), QString(), 256),
              QStringLiteral("Größe 5 €"));
}

} // namespace

namespace {

TEST_F(ProfileFileTest, KeyExistsEvenWhenEmpty) {
    putBytes("[Warnungen]\r\nWechsel=\r\n");
    EXPECT_TRUE(profileKeyExists(file, QStringLiteral("warnungen"), QStringLiteral("WECHSEL")));
    EXPECT_FALSE(profileKeyExists(file, QStringLiteral("Warnungen"), QStringLiteral("Warnen")));
    EXPECT_FALSE(profileKeyExists(file, QStringLiteral("XVK"), QStringLiteral("Wechsel")));
    EXPECT_FALSE(profileKeyExists(dir.filePath(QStringLiteral("fehlt.ini")), QStringLiteral("Warnungen"),
                                  QStringLiteral("Wechsel")));
}

} // namespace

namespace {

// A settings file saved by an editor as UTF-8 with a byte-order mark keeps its
// first section readable, and every write keeps it UTF-8 with its mark.
TEST_F(ProfileFileTest, Utf8FileWithByteOrderMark) {
    putBytes("\xEF\xBB\xBF[Warnungen]\r\nWechsel=-1\r\n[XVK]\r\n\xC3\x9C"
             "berschrift=K\xC3\xB6ln\r\n");
    EXPECT_EQ(readProfileString(file, QStringLiteral("Warnungen"), QStringLiteral("Wechsel"),
                                QStringLiteral("99"), 5),
              QStringLiteral("-1"));
    EXPECT_EQ(readProfileString(file, QStringLiteral("XVK"), QStringLiteral("Überschrift"), QString(), 256),
              QStringLiteral("Köln"));
    ASSERT_TRUE(writeProfileString(file, QStringLiteral("XVK"), QStringLiteral("Logo"), QString()));
    EXPECT_EQ(bytes(), QByteArray("\xEF\xBB\xBF[Warnungen]\r\nWechsel=-1\r\n[XVK]\r\n\xC3\x9C"
                                  "berschrift=K\xC3\xB6ln\r\nLogo=\r\n"));
}

} // namespace

namespace {

// A data folder or recent file under a name the code page lacks stays whole:
// the file turns to UTF-8 with its mark, and every other line keeps its text.
TEST_F(ProfileFileTest, ValuesOutsideTheCodePageKeepTheirCharacters) {
    putBytes("[XVK]\r\n\xDC"
             "berschrift=K\xF6ln\r\n[Dateien]\r\n1=a.ein\r\n");
    const QString folder = QStringLiteral("/home/Łukasz/Łódź/Daten");
    ASSERT_TRUE(writeProfileString(file, QStringLiteral("Dateien"), QStringLiteral("Ordner"), folder));
    EXPECT_EQ(bytes(), QByteArray("\xEF\xBB\xBF[XVK]\r\n") + QStringLiteral("Überschrift=Köln\r\n").toUtf8() +
                           QByteArray("[Dateien]\r\n1=a.ein\r\nOrdner=") + folder.toUtf8() +
                           QByteArray("\r\n"));
    EXPECT_EQ(readProfileString(file, QStringLiteral("Dateien"), QStringLiteral("Ordner"), QString(), 260),
              folder);
    EXPECT_EQ(readProfileString(file, QStringLiteral("XVK"), QStringLiteral("Überschrift"), QString(), 260),
              QStringLiteral("Köln"));
    // The file is UTF-8 with its mark now, and stays so like one an editor
    // saved that way, also once the name is gone.
    ASSERT_TRUE(deleteProfileKey(file, QStringLiteral("Dateien"), QStringLiteral("Ordner")));
    EXPECT_EQ(bytes(), QByteArray("\xEF\xBB\xBF[XVK]\r\n") + QStringLiteral("Überschrift=Köln\r\n").toUtf8() +
                           QByteArray("[Dateien]\r\n1=a.ein\r\n"));
}

// An editor on Linux saves the file as UTF-8 without a mark; its umlaut keys
// must still be found, and every write keeps it UTF-8 without a mark, also
// for names the code page lacks.
TEST_F(ProfileFileTest, Utf8FileWithoutByteOrderMark) {
    const QString text = QStringLiteral("; geändert\r\n[Steuer]\r\nKinderfreibeträge=1,5\r\n"
                                        "Straße=Hauptstraße 1\r\n[XVK]\r\nLogo=ja\r\n");
    putBytes(text.toUtf8());
    EXPECT_EQ(readProfileString(file, QStringLiteral("Steuer"), QStringLiteral("Kinderfreibeträge"),
                                QStringLiteral("0"), 10),
              QStringLiteral("1,5"));
    ASSERT_TRUE(
        writeProfileString(file, QStringLiteral("XVK"), QStringLiteral("Logo"), QStringLiteral("nein")));
    EXPECT_EQ(readProfileString(file, QStringLiteral("Steuer"), QStringLiteral("KINDERFREIBETRÄGE"),
                                QStringLiteral("0"), 10),
              QStringLiteral("1,5"));
    EXPECT_EQ(readProfileString(file, QStringLiteral("Steuer"), QStringLiteral("Straße"), QString(), 64),
              QStringLiteral("Hauptstraße 1"));
    QString expected = text;
    expected.replace(QStringLiteral("Logo=ja"), QStringLiteral("Logo=nein"));
    EXPECT_EQ(bytes(), expected.toUtf8());
    const QString folder = QStringLiteral("/home/Łukasz/Daten");
    ASSERT_TRUE(writeProfileString(file, QStringLiteral("Dateien"), QStringLiteral("Ordner"), folder));
    EXPECT_EQ(bytes(),
              (expected + QStringLiteral("[Dateien]\r\nOrdner=") + folder + QStringLiteral("\r\n")).toUtf8());
    EXPECT_EQ(readProfileString(file, QStringLiteral("Dateien"), QStringLiteral("Ordner"), QString(), 260),
              folder);

    // A Windows-1252 file whose umlauts happen to be followed by ASCII is no
    // valid UTF-8 and stays Windows-1252; so does a file of ASCII alone.
    const struct {
        const char* name;
        QByteArray before;
        QByteArray after;
    } codePage[] = {
        {"umlauts", "[A]\r\nSch\xFCler=K\xF6ln\r\n", "[A]\r\nSch\xFCler=K\xF6ln\r\nOrt=M\xFCnchen\r\n"},
        {"ASCII", "[A]\r\nx=1\r\n", "[A]\r\nx=1\r\nOrt=M\xFCnchen\r\n"},
    };
    for (const auto& c : codePage) {
        SCOPED_TRACE(c.name);
        putBytes(c.before);
        if (c.before.contains('\xFC')) {
            EXPECT_EQ(readProfileString(file, QStringLiteral("A"), QStringLiteral("Schüler"), QString(), 64),
                      QStringLiteral("Köln"));
        }
        ASSERT_TRUE(
            writeProfileString(file, QStringLiteral("A"), QStringLiteral("Ort"), QStringLiteral("München")));
        EXPECT_EQ(bytes(), c.after);
    }
}

// The parsed file is kept between calls; a change made outside, even of the
// same size right after a write, is seen by the next read.
TEST_F(ProfileFileTest, OutsideChangesAreSeenByTheNextRead) {
    ASSERT_TRUE(writeProfileString(file, QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("1")));
    EXPECT_EQ(readProfileString(file, QStringLiteral("A"), QStringLiteral("x"), QString(), 10),
              QStringLiteral("1"));
    {
        // Rewritten in place, same length, within the same clock step.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(7));
        f.write("2");
    }
    EXPECT_EQ(bytes(), QByteArray("[A]\r\nx=2\r\n"));
    EXPECT_EQ(readProfileString(file, QStringLiteral("A"), QStringLiteral("x"), QString(), 10),
              QStringLiteral("2"));
    putBytes("[A]\r\nx=333\r\n");
    EXPECT_EQ(readProfileString(file, QStringLiteral("A"), QStringLiteral("x"), QString(), 10),
              QStringLiteral("333"));
    // A write starts from what is on disk now.
    putBytes("[B]\r\ny=4\r\n");
    ASSERT_TRUE(writeProfileString(file, QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("5")));
    EXPECT_EQ(bytes(), QByteArray("[B]\r\ny=4\r\n[A]\r\nx=5\r\n"));
    QFile::remove(file);
    EXPECT_EQ(readProfileString(file, QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("weg"), 10),
              QStringLiteral("weg"));
    EXPECT_FALSE(profileKeyExists(file, QStringLiteral("B"), QStringLiteral("y")));
}

// Every write is on disk when the call returns, also when many follow each
// other (the start writes dozens of keys).
TEST_F(ProfileFileTest, EveryWriteReachesTheDiskAtOnce) {
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(testing::Message() << "i " << i);
        ASSERT_TRUE(
            writeProfileString(file, QStringLiteral("Zahlen"), QString::number(i % 7), QString::number(i)));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().contains(QStringLiteral("%1=%2\r\n").arg(i % 7).arg(i).toLatin1())) << i;
    }
}

// Two instances of the program write the file at the same moment, each its
// own keys: every key of both survives.
TEST_F(ProfileFileTest, TwoProcessesWritingAtOnceLoseNoKey) {
    putBytes("[Warnungen]\r\nWechsel=-1\r\n");
    constexpr int JeProzess = 150;
    std::vector<pid_t> kinder;
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(testing::Message() << "k " << k);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            bool ok = true;
            for (int i = 0; i < JeProzess; ++i)
                ok &= writeProfileString(file, QStringLiteral("Dateien"),
                                         QStringLiteral("p%1_%2").arg(k).arg(i), QString::number(i));
            ::_exit(ok ? 0 : 1);
        }
        kinder.push_back(pid);
    }
    for (const pid_t pid : kinder) {
        const int r = xvktest::kindAbwarten(pid, 60000);
        EXPECT_EQ(r, 0) << (r == xvktest::Zeitueberschreitung ? "a writer hung" : "a write reported failure");
    }
    int fehlend = 0;
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < JeProzess; ++i)
            if (readProfileString(file, QStringLiteral("Dateien"), QStringLiteral("p%1_%2").arg(k).arg(i),
                                  QStringLiteral("fehlt"), 10) != QString::number(i))
                ++fehlend;
    EXPECT_EQ(fehlend, 0) << "of " << 2 * JeProzess << " keys";
    EXPECT_EQ(readProfileString(file, QStringLiteral("Warnungen"), QStringLiteral("Wechsel"), QString(), 10),
              QStringLiteral("-1"));
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".lock")));
}

// A write of the value the file holds already - as a reader sees it - leaves
// the file alone and takes no lock; any other value writes.
TEST_F(ProfileFileTest, StoredValueWritesNothing) {
    const struct {
        const char* section;
        const char* key;
        const char* value;
        bool writes;
    } cases[] = {
        {"Warnungen", "Wechsel", "-1", false},
        {"WARNUNGEN", "wechsel", "-1", false},               // the file's spelling of the names
        {"Warnungen", "Warnen", " 0 ", false},               // blanks around the value are not kept
        {"Warnungen", "Leer", "", false},                    // present and empty
        {"Warnungen", "OhneGleich", "", false},              // a key without "=" reads empty
        {"XVK", "Firmenangabe", "Muster GmbH, Köln", false}, // the quotes read the same
        {"XVK", "Doppelt", "erste", false},                  // the first entry counts
        {"Warnungen", "Wechsel", "0", true},
        {"XVK", "Firmenangabe", " Muster GmbH, Köln", false},
        {"XVK", "Einfach", "'x y '", true}, // quotes that keep a blank
        {"Warnungen", "Leer", "0", true},
        {"Warnungen", "AG", "0", true}, // only commented out
        {"Neu", "Wechsel", "-1", true}, // in another section
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key + "=" + c.value);
        putBytes(kSample);
        const QByteArray before = bytes();
        xvktest::Ordnerbeobachter watch(dir.path());
        ASSERT_TRUE(watch.gueltig());
        ASSERT_TRUE(writeProfileString(file, QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                                       QString::fromUtf8(c.value)));
        EXPECT_EQ(watch.ersetzt(QStringLiteral("bruvanta.ini")), c.writes ? 1 : 0);
        EXPECT_EQ(watch.angelegt(QStringLiteral("bruvanta.ini.lock")), c.writes ? 1 : 0);
        EXPECT_EQ(bytes() != before, c.writes);
        EXPECT_EQ(readProfileString(file, QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                                    QStringLiteral("fehlt"), 64),
                  profileValueAsRead(QString::fromUtf8(c.value), 64));
    }
}

// Several keys in one replacement: the same file as one write after the
// other, with one lock and one rename.
TEST_F(ProfileFileTest, ManyKeysGoIntoOneReplacement) {
    const std::vector<ProfileEntry> entries = {
        {QStringLiteral("Warnungen"), QStringLiteral("Wechsel"), QStringLiteral("0")},
        {QStringLiteral("Warnungen"), QStringLiteral("Warnen"), QStringLiteral("0")}, // as stored
        {QStringLiteral("XVK"), QStringLiteral("Neu"), QStringLiteral("1")},
        {QStringLiteral("Dateien"), QStringLiteral("1"), QStringLiteral("/home/a.xvk")},
        {QStringLiteral("Dateien"), QStringLiteral("1"), QStringLiteral("/home/b.xvk")}, // the last counts
    };
    putBytes(kSample);
    for (const ProfileEntry& e : entries)
        ASSERT_TRUE(writeProfileString(file, e.section, e.key, e.value)) << e.key.toStdString();
    const QByteArray oneByOne = bytes();

    putBytes(kSample);
    xvktest::Ordnerbeobachter watch(dir.path());
    ASSERT_TRUE(watch.gueltig());
    QString reason = QStringLiteral("alt");
    ASSERT_TRUE(writeProfileStrings(file, entries, &reason));
    EXPECT_TRUE(reason.isEmpty());
    EXPECT_EQ(bytes(), oneByOne);
    EXPECT_EQ(watch.ersetzt(QStringLiteral("bruvanta.ini")), 1);
    EXPECT_EQ(watch.angelegt(QStringLiteral("bruvanta.ini.lock")), 1);
    // The same again changes nothing and touches nothing.
    ASSERT_TRUE(writeProfileStrings(file, entries));
    EXPECT_EQ(watch.ersetzt(QStringLiteral("bruvanta.ini")), 1);
    EXPECT_EQ(watch.angelegt(QStringLiteral("bruvanta.ini.lock")), 1);
}

// A settings file that is there but cannot be read (a FIFO, a folder, a file
// above the limit) reads as missing, says why, and is never written over.
TEST_F(ProfileFileTest, UnreadableFileSaysWhyAndIsNotWrittenOver) {
    const struct {
        const char* name;
        std::function<bool(const QString&)> make;
        const char* reason;
    } cases[] = {
        {"FIFO", [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; },
         "keine gewöhnliche Datei"},
        {"folder", [](const QString& p) { return QDir().mkpath(p); }, "ist ein Ordner"},
        {"200 MB", [](const QString& p) { return xvktest::duenneDatei(p, qint64(200) << 20); },
         "zu groß (mehr als 4 MB)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir d;
        const QString path = d.filePath(QStringLiteral("bruvanta.ini"));
        ASSERT_TRUE(c.make(path));
        struct stat before {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
        const QString expected = QString::fromUtf8(c.reason);
        // Each result a bit of its own: 1 the reason, 2 the read, 4 the write
        // did not fail, 8 the write's reason.
        const int r = xvktest::imKindMitZeitgrenze(
            [&] {
                int failed = 0;
                if (profileUnreadableReason(path) != expected) failed |= 1;
                if (readProfileString(path, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("v"),
                                      9) != QStringLiteral("v"))
                    failed |= 2;
                QString why;
                if (writeProfileString(path, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("x"),
                                       &why))
                    failed |= 4;
                if (!why.contains(expected)) failed |= 8;
                return failed;
            },
            5000);
        EXPECT_EQ(r, 0) << (r == xvktest::Zeitueberschreitung ? "hung" : "");
        struct stat after {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_size, before.st_size);
    }
    // A missing file is no unreadable one: the first write makes it.
    EXPECT_EQ(profileUnreadableReason(file), QString());
}

// A lock file that no running program here holds - empty, or made on another
// computer - is put to the user within seconds, naming it; "Wiederholen"
// removes it and writes, "Abbrechen" goes on without the write.
TEST_F(ProfileFileTest, ForeignLockFileIsAskedAboutWithinSeconds) {
    const struct {
        const char* name;
        QByteArray lock;
        const char* says;
    } locks[] = {
        {"empty", QByteArray(), "ist leer"},
        {"other computer", QByteArray("4242\nxvk\nanderer-rechner\n"), "auf dem Rechner „anderer-rechner“"},
    };
    const QString lockPath = file + QStringLiteral(".lock");
    for (const auto& l : locks) {
        for (const int answer : {vbRetry, vbCancel}) {
            SCOPED_TRACE(std::string(l.name) + (answer == vbRetry ? ", Wiederholen" : ", Abbrechen"));
            putBytes("[A]\r\nx=1\r\n");
            {
                QFile f(lockPath);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(l.lock);
            }
            xvktest::ScriptedDialogs dialogs;
            dialogs.answer(answer);
            QElapsedTimer clock;
            clock.start();
            QString why;
            const bool written =
                writeProfileString(file, QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("2"), &why);
            EXPECT_LT(clock.elapsed(), 5000);
            const auto asked = dialogs.messages();
            ASSERT_EQ(asked.size(), 1u);
            const DialogRequest& q = asked.front();
            EXPECT_EQ(q.buttonSet, vbRetryCancel);
            EXPECT_TRUE(q.text.contains(QStringLiteral("„") + lockPath + QStringLiteral("“")))
                << q.text.toStdString();
            EXPECT_TRUE(q.text.contains(QString::fromUtf8(l.says))) << q.text.toStdString();
            EXPECT_EQ(written, answer == vbRetry);
            EXPECT_EQ(bytes(), QByteArray(answer == vbRetry ? "[A]\r\nx=2\r\n" : "[A]\r\nx=1\r\n"));
            EXPECT_EQ(QFile::exists(lockPath), answer == vbCancel);
            EXPECT_EQ(why, answer == vbRetry ? QString() : profileWriteDeclined());
            QFile::remove(lockPath);
        }
    }
}

} // namespace

namespace {

// A UNIX socket at the path, as a server leaves it behind.
bool socketAt(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (name.size() >= qsizetype(sizeof address.sun_path)) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

bool fifoAt(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// Something that is no regular file at the lock file's name: the write is
// given up at once with one message naming it, without a "Wiederholen" that
// could not work, and the program neither opens it (a FIFO would block) nor
// removes it.
TEST_F(ProfileFileTest, LockNameThatIsNoRegularFileIsNamedAndLeftAlone) {
    const struct {
        const char* name;
        std::function<bool(const QString&)> make;
        const char* says;
        mode_t kind;
    } cases[] = {
        {"FIFO", fifoAt, "ist keine gewöhnliche Datei", S_IFIFO},
        {"folder", [](const QString& p) { return QDir().mkdir(p); }, "ist ein Ordner", S_IFDIR},
        {"socket", socketAt, "ist keine gewöhnliche Datei", S_IFSOCK},
        {"link to a FIFO",
         [](const QString& p) {
             return fifoAt(p + QStringLiteral("-rohr")) && QFile::link(p + QStringLiteral("-rohr"), p);
         },
         "ist keine gewöhnliche Datei", S_IFIFO},
    };
    const QString lockPath = file + QStringLiteral(".lock");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        putBytes("[A]\r\nx=1\r\n");
        ASSERT_TRUE(c.make(lockPath));
        // Each result a bit of its own: 1 the write did not fail, 2 its
        // reason, 4 not one message, 8 not a plain message, 16 what it says.
        const int r = xvktest::imKindMitZeitgrenze(
            [&] {
                xvktest::ScriptedDialogs dialogs;
                dialogs.answer(vbOK);
                int failed = 0;
                QString why;
                if (writeProfileString(file, QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("2"),
                                       &why))
                    failed |= 1;
                if (why != profileWriteDeclined()) failed |= 2;
                const auto m = dialogs.messages();
                if (m.size() != 1) return failed | 4;
                if (m[0].buttonSet != vbOKOnly) failed |= 8;
                if (!m[0].text.contains(QStringLiteral("„%1“ %2").arg(lockPath, QString::fromUtf8(c.says))))
                    failed |= 16;
                return failed;
            },
            5000);
        EXPECT_EQ(r, 0) << (r == xvktest::Zeitueberschreitung ? "hung" : "");
        EXPECT_EQ(bytes(), QByteArray("[A]\r\nx=1\r\n"));
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(lockPath).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & S_IFMT, c.kind);
        // Once the user has taken it away, settings are saved again.
        ASSERT_TRUE(QFile::remove(lockPath) || QDir().rmdir(lockPath));
        QFile::remove(lockPath + QStringLiteral("-rohr"));
        ASSERT_TRUE(writeProfileString(file, QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("2")));
        EXPECT_EQ(bytes(), QByteArray("[A]\r\nx=2\r\n"));
    }
}

// Lock files the program can neither open nor may take for its own, each in
// a folder of its own. Root may open and remove any file, which would hide
// what a user sees: when the tests run as root, each write runs as "nobody"
// in a child, and files of "another user" belong to a user id nobody has.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNobodyGroup = 65534;
constexpr uid_t kOtherUser = 4242;

bool asRoot() {
    return ::geteuid() == 0;
}

// The user the write runs as.
uid_t writer() {
    return asRoot() ? kNobody : ::geteuid();
}

// Where the cases' folders go: the temporary folder, unless "nobody" cannot
// reach it (a build folder below root's home), then /tmp.
QString lockCaseBase() {
    const QString temp = QDir::tempPath();
    if (!asRoot()) return temp;
    for (QDir d(temp);;) {
        struct stat st {};
        if (::stat(QFile::encodeName(d.absolutePath()).constData(), &st) != 0 || !(st.st_mode & S_IXOTH))
            return QStringLiteral("/tmp");
        if (d.isRoot() || !d.cdUp()) return temp;
    }
}

// Runs as the user of the cases; 100 when the user cannot be switched.
constexpr int kCannotSwitchUser = 100;
bool becomeWriter() {
    return !asRoot() ||
           (::setgroups(0, nullptr) == 0 && ::setgid(kNobodyGroup) == 0 && ::setuid(kNobody) == 0);
}

bool own(const QString& path, uid_t uid, mode_t mode, bool link = false) {
    const QByteArray n = QFile::encodeName(path);
    if (asRoot() &&
        (link ? ::lchown(n.constData(), uid, gid_t(-1)) : ::chown(n.constData(), uid, gid_t(-1))) != 0)
        return false;
    return link || ::chmod(n.constData(), mode) == 0;
}

bool fileWith(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The lock file's name as it stands (a link not followed); false when
// nothing is there.
bool lockNameThere(const QString& lockPath) {
    struct stat st {};
    return ::lstat(QFile::encodeName(lockPath).constData(), &st) == 0;
}

// "Nobody" has no name for every user id: the message names the number then.
QString otherUserSays() {
    if (const struct passwd* pw = ::getpwuid(kOtherUser))
        return QStringLiteral("gehört dem Benutzer „%1“").arg(QString::fromLocal8Bit(pw->pw_name));
    return QStringLiteral("gehört einem anderen Benutzer (Benutzernummer %1)").arg(kOtherUser);
}

struct UnheldLockCase {
    const char* name;
    bool needsRoot; // a file of another user, or a folder of another user
    mode_t folderMode;
    bool folderOfOther; // the folder belongs to another user (root)
    // Puts the lock at the path; the folder is in place.
    std::function<bool(const QString&)> make;
    QString says;    // what the message says after the lock file's name
    QString blocked; // why it cannot be removed; empty when it can ("%1": the folder)
};

std::vector<UnheldLockCase> unheldLockCases() {
    const auto nineBytes = [](uid_t owner, mode_t mode) {
        return [owner, mode](const QString& p) {
            if (!fileWith(p, "irgendwas")) return false;
            // Ten minutes old: far past Qt's age for stale locks.
            const struct timespec times[2] = {{::time(nullptr) - 600, 0}, {::time(nullptr) - 600, 0}};
            return ::utimensat(AT_FDCWD, QFile::encodeName(p).constData(), times, 0) == 0 &&
                   own(p, owner, mode);
        };
    };
    const auto danglingLink = [](const QString& p) {
        return QFile::link(QStringLiteral("/nowhere/bruvanta.ini.lock"), p) && own(p, writer(), 0, true);
    };
    const QString nowhere =
        QStringLiteral("ist ein Verweis, der ins Leere zeigt („/nowhere/bruvanta.ini.lock“ gibt es nicht)");
    const QString writeProtected = QStringLiteral("ist schreibgeschützt");
    const QString removable;
    const QString noWrite = QStringLiteral("im Ordner „%1“ fehlt die Schreibberechtigung");
    const QString sticky =
        QStringLiteral("im Ordner „%1“ dürfen nur die Besitzer der Datei und des Ordners sie entfernen");
    // clang-format off
    return {
        {"link that points nowhere", false, 0755, false, danglingLink, nowhere, removable},
        {"the user's own file, mode 444, ten minutes old", false, 0755, false, nineBytes(writer(), 0444),
         writeProtected, removable},
        {"another user's file, mode 000", true, 0755, false, nineBytes(kOtherUser, 0), otherUserSays(),
         removable},
        {"the user's own file in a sticky folder of another user", true, 01777, true,
         nineBytes(writer(), 0444), writeProtected, removable},
        {"link that points nowhere, in a folder the user may not write", false, 0555, false, danglingLink,
         nowhere, noWrite},
        {"the user's own file, mode 444, in a folder the user may not write", false, 0555, false,
         nineBytes(writer(), 0444), writeProtected, noWrite},
        {"another user's file in a sticky folder of another user", true, 01777, true,
         nineBytes(kOtherUser, 0644), otherUserSays(), sticky},
    };
    // clang-format on
}

// A lock file that nobody holds and that the program cannot open (so Qt's
// own removal of stale locks cannot take it away) is named for what it is:
// where the program can remove it (it may write the folder; the file's own
// permissions do not matter), the user is asked once, "Wiederholen" removes
// it and saves, "Abbrechen" leaves it; where it cannot, one message says why,
// and the write is given up. Never the same question twice.
TEST_F(ProfileFileTest, UnheldLockFileTheProgramCannotOpenIsNamedAndAskedAboutOnce) {
    for (const UnheldLockCase& c : unheldLockCases()) {
        if (c.needsRoot && !asRoot()) {
            // Only root can make another user's file.
            std::cout << "[  SKIPPED ] " << c.name << " (needs root)\n";
            continue;
        }
        const bool removable = c.blocked.isEmpty();
        for (const int answer : removable ? std::vector<int>{vbRetry, vbCancel} : std::vector<int>{vbOK}) {
            SCOPED_TRACE(std::string(c.name) + (answer == vbRetry    ? ", Wiederholen"
                                                : answer == vbCancel ? ", Abbrechen"
                                                                     : ""));
            QTemporaryDir d(lockCaseBase() + QStringLiteral("/xvk-sperre-XXXXXX"));
            ASSERT_TRUE(d.isValid());
            ASSERT_EQ(::chmod(QFile::encodeName(d.path()).constData(), 0755), 0);
            const QString folder = d.filePath(QStringLiteral("Bruvanta"));
            const QString ini = folder + QStringLiteral("/bruvanta.ini");
            const QString lockPath = ini + QStringLiteral(".lock");
            ASSERT_TRUE(QDir().mkdir(folder));
            ASSERT_TRUE(fileWith(ini, "[A]\r\nx=1\r\n"));
            ASSERT_TRUE(own(ini, writer(), 0644));
            ASSERT_TRUE(c.make(lockPath));
            ASSERT_TRUE(own(folder, c.folderOfOther ? 0 : writer(), c.folderMode));
            const QString blocked = removable ? QString() : c.blocked.arg(folder);

            // Each result a bit of its own: 1 the write's result, 2 its
            // reason, 4 not one message, 8 the buttons, 16 the lock file not
            // named with what it is, 32 the reason it cannot be removed.
            const int r = xvktest::imKindMitZeitgrenze(
                [&] {
                    if (!becomeWriter()) return kCannotSwitchUser;
                    xvktest::ScriptedDialogs dialogs;
                    dialogs.answer(answer);
                    int failed = 0;
                    QString why;
                    if (writeProfileString(ini, QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("2"),
                                           &why) != (answer == vbRetry))
                        failed |= 1;
                    if (why != (answer == vbRetry ? QString() : profileWriteDeclined())) failed |= 2;
                    const auto m = dialogs.messages();
                    if (m.size() != 1) return failed | 4;
                    if (m[0].buttonSet != (removable ? vbRetryCancel : vbOKOnly)) failed |= 8;
                    if (!m[0].text.contains(QStringLiteral("„%1“ %2").arg(lockPath, c.says))) failed |= 16;
                    if (!removable && !m[0].text.contains(blocked)) failed |= 32;
                    return failed;
                },
                15000);
            ::chmod(QFile::encodeName(folder).constData(), 0755); // so that the folder can go
            if (r == kCannotSwitchUser) {
                std::cout << "[  SKIPPED ] " << c.name << " (cannot run as another user here)\n";
                break;
            }
            EXPECT_EQ(r, 0) << (r == xvktest::Zeitueberschreitung ? "hung" : "");
            QFile f(ini);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), QByteArray(answer == vbRetry ? "[A]\r\nx=2\r\n" : "[A]\r\nx=1\r\n"));
            EXPECT_EQ(lockNameThere(lockPath), answer != vbRetry);
        }
    }
}

// A lock file older than 30 seconds that nobody holds is removed without a
// question where the program may open it (the age Qt takes a lock for
// stale); the write goes through.
TEST_F(ProfileFileTest, StaleLockFileTheProgramMayOpenGoesWithoutAQuestion) {
    const QString lockPath = file + QStringLiteral(".lock");
    for (const QByteArray& lock : {QByteArray(), QByteArray("4242\nxvk\nanderer-rechner\n")}) {
        SCOPED_TRACE(lock.isEmpty() ? "empty" : "other computer");
        putBytes("[A]\r\nx=1\r\n");
        ASSERT_TRUE(fileWith(lockPath, lock));
        const struct timespec times[2] = {{::time(nullptr) - 60, 0}, {::time(nullptr) - 60, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(lockPath).constData(), times, 0), 0);
        xvktest::ScriptedDialogs dialogs; // any question fails
        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(writeProfileString(file, QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("2")));
        EXPECT_LT(clock.elapsed(), 1000);
        EXPECT_EQ(bytes(), QByteArray("[A]\r\nx=2\r\n"));
        EXPECT_FALSE(lockNameThere(lockPath));
    }
}

// The text in UTF-16 code units, each as two bytes, after the byte-order mark
// when `mark` is set.
QByteArray utf16(const QString& text, bool bigEndian, bool mark = true) {
    QByteArray out;
    const auto put = [&](char16_t u) {
        out.append(char(bigEndian ? u >> 8 : u & 0xFF));
        out.append(char(bigEndian ? u & 0xFF : u >> 8));
    };
    if (mark) put(0xFEFF);
    for (const QChar c : text)
        put(c.unicode());
    return out;
}

const char16_t kUtf16Sample[] = u"; Einstellungen für Köln, 5 €\r\n"
                                u"[XVK]\r\nBAVprozente=7\r\n"
                                u"[Warnungen]\r\nWechsel=-1\r\nWarnen=0\r\n";

// A settings file saved as "Unicode" by a Windows editor is read as such, and
// every write keeps it UTF-16 in its byte order, also for names the code page
// lacks.
TEST_F(ProfileFileTest, Utf16FileIsReadAndWrittenInItsOwnByteOrder) {
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big endian" : "little endian");
        putBytes(utf16(QString::fromUtf16(kUtf16Sample), bigEndian));
        EXPECT_EQ(profileUnreadableReason(file), QString());
        EXPECT_EQ(readProfileString(file, QStringLiteral("XVK"), QStringLiteral("BAVprozente"),
                                    QStringLiteral("3"), 6),
                  QStringLiteral("7"));
        EXPECT_EQ(readProfileString(file, QStringLiteral("warnungen"), QStringLiteral("WECHSEL"),
                                    QStringLiteral("99"), 5),
                  QStringLiteral("-1"));
        const QString folder = QStringLiteral("/home/Łukasz/Daten");
        ASSERT_TRUE(writeProfileStrings(
            file, {{QStringLiteral("Warnungen"), QStringLiteral("Wechsel"), QStringLiteral("0")},
                   {QStringLiteral("Dateien"), QStringLiteral("Ordner"), folder},
                   {QStringLiteral("XVK"), QStringLiteral("Überschrift"), QStringLiteral("Größe")}}));
        EXPECT_EQ(bytes(), utf16(QStringLiteral("; Einstellungen für Köln, 5 €\r\n"
                                                "[XVK]\r\nBAVprozente=7\r\nÜberschrift=Größe\r\n"
                                                "[Warnungen]\r\nWechsel=0\r\nWarnen=0\r\n"
                                                "[Dateien]\r\nOrdner=") +
                                     folder + QStringLiteral("\r\n"),
                                 bigEndian));
        EXPECT_EQ(
            readProfileString(file, QStringLiteral("Dateien"), QStringLiteral("Ordner"), QString(), 260),
            folder);
        ASSERT_TRUE(deleteProfileSection(file, QStringLiteral("Dateien")));
        EXPECT_TRUE(bytes().startsWith(utf16(QStringLiteral("; Einstellungen"), bigEndian)));
    }
}

// Bytes that are no text in any encoding the reader knows make the file
// unreadable, with the reason: a write would spoil it, so it is never written.
TEST_F(ProfileFileTest, UndecodableFileIsUnreadableAndNeverWritten) {
    const QString sample = QString::fromUtf16(kUtf16Sample);
    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"UTF-16LE without mark", utf16(sample, false, false),
         "unbekannte Zeichenkodierung (Nullbytes ohne Byte-Order-Mark)"},
        {"UTF-16BE without mark", utf16(sample, true, false),
         "unbekannte Zeichenkodierung (Nullbytes ohne Byte-Order-Mark)"},
        {"code page text with a NUL byte", QByteArray("[A]\r\nx=1\0\r\n", 10),
         "unbekannte Zeichenkodierung (Nullbytes ohne Byte-Order-Mark)"},
        {"UTF-16LE of odd length", utf16(sample, false) + 'x', "fehlerhafter UTF-16-Text"},
        {"UTF-16BE with a lone high surrogate",
         utf16(QStringLiteral("[A]\r\nx=") + QChar(0xD83D) + QStringLiteral("\r\n"), true),
         "fehlerhafter UTF-16-Text"},
        {"UTF-16LE with a low surrogate first",
         utf16(QStringLiteral("[A]\r\nx=") + QChar(0xDE00) + QChar(0xD83D), false),
         "fehlerhafter UTF-16-Text"},
        {"UTF-16LE with a NUL character",
         utf16(QStringLiteral("[A]\r\nx=1") + QChar(0) + QStringLiteral("\r\n"), false),
         "Nullzeichen im Text"},
        {"broken UTF-8 after its mark", QByteArray("\xEF\xBB\xBF[A]\r\nx=K\xF6ln\r\n"),
         "fehlerhafter UTF-8-Text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        putBytes(c.bytes);
        struct stat before {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &before), 0);
        const QString reason = QString::fromUtf8(c.reason);
        EXPECT_EQ(profileUnreadableReason(file), reason);
        EXPECT_EQ(readProfileString(file, QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("v"), 9),
                  QStringLiteral("v"));
        QString why;
        EXPECT_FALSE(writeProfileString(file, QStringLiteral("Warnungen"), QStringLiteral("Wechsel"),
                                        QStringLiteral("-1"), &why));
        EXPECT_TRUE(why.contains(reason)) << why.toStdString();
        EXPECT_FALSE(deleteProfileKey(file, QStringLiteral("A"), QStringLiteral("x")));
        EXPECT_EQ(bytes(), c.bytes);
        struct stat after {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
    // A pair of surrogates is one character and reads back whole.
    putBytes(utf16(QStringLiteral("[A]\r\nx=") + QString::fromUtf16(u"\U0001F600") + QStringLiteral("\r\n"),
                   false));
    EXPECT_EQ(readProfileString(file, QStringLiteral("A"), QStringLiteral("x"), QString(), 9),
              QString::fromUtf16(u"\U0001F600"));
}

// A write that would take the file past what the reader takes is refused
// with the reason, and the file stays; one that ends right at the limit is
// written and read again.
TEST_F(ProfileFileTest, WriteBeyondTheReadersLimitIsRefused) {
    const struct {
        const char* name;
        bool utf16;
        qint64 room; // bytes the file leaves below the limit
        bool fits;
    } cases[] = {
        {"code page, exactly to the limit", false, 12, true},
        {"code page, one byte past", false, 11, false},
        {"code page, far past", false, 0, false},
        {"UTF-16, exactly to the limit", true, 24, true},
        {"UTF-16, two bytes past", true, 22, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A long comment fills the file; the write adds "Wechsel=-1" and its
        // line end: 12 bytes, 24 in UTF-16.
        const int unit = c.utf16 ? 2 : 1;
        const QString head = QStringLiteral("[Warnungen]\r\n;");
        const qint64 fixed = (c.utf16 ? 2 : 0) + unit * (head.size() + 2);
        const QString text =
            head + QString(qsizetype((SettingsFileLimit - c.room - fixed) / unit), QLatin1Char('x')) +
            QStringLiteral("\r\n");
        const QByteArray before = c.utf16 ? utf16(text, false) : text.toLatin1();
        ASSERT_EQ(before.size(), SettingsFileLimit - c.room);
        putBytes(before);
        QString why;
        EXPECT_EQ(writeProfileString(file, QStringLiteral("Warnungen"), QStringLiteral("Wechsel"),
                                     QStringLiteral("-1"), &why),
                  c.fits);
        EXPECT_EQ(profileUnreadableReason(file), QString());
        if (c.fits) {
            EXPECT_EQ(QFileInfo(file).size(), SettingsFileLimit);
            EXPECT_EQ(readProfileString(file, QStringLiteral("Warnungen"), QStringLiteral("Wechsel"),
                                        QStringLiteral("99"), 5),
                      QStringLiteral("-1"));
        } else {
            EXPECT_EQ(why, QStringLiteral("die Datei würde zu groß werden (mehr als 4 MB)"));
            EXPECT_EQ(bytes(), before);
        }
    }
}

} // namespace
