#include "platform/TextCodec.h"
#include "platform/Desktop.h"
#include "platform/Folders.h"

#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(TextCodec, Windows1252BothWays) {
    // The bytes 0x80..0x9F are where the code page differs from Latin-1.
    const QByteArray bytes("\x80\x84\x8A\x93\x94\x96\x9F\xC4\xD6\xDC\xDF\xE4\xF6\xFC");
    const QString text = QStringLiteral("€„Š“”–ŸÄÖÜßäöü");
    EXPECT_EQ(decodeWindows1252(bytes), text);
    EXPECT_EQ(encodeWindows1252(text), bytes);
}

TEST(TextCodec, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(encodeWindows1252(QStringLiteral("aΩb✓c")), QByteArray("a?b?c"));
}

TEST(TextCodec, SplitLines) {
    struct Case {
        const char* text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r\n\r\nc", {"a", "b", "", "c"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitLines(QString::fromLatin1(c.text)), c.lines) << c.text;
}

TEST(TextCodec, WriteLinesEndsEachWithCrLf) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("klein.txt"));
    ASSERT_TRUE(writeLines(path, {QStringLiteral("\"Größe\""), QString()}));
    EXPECT_EQ(readFileBytes(path).value(), QByteArray("\"Gr\xF6\xDF"
                                                      "e\"\r\n\r\n"));
    EXPECT_EQ(readTextFile(path).value(), QStringLiteral("\"Größe\"\r\n\r\n"));
    EXPECT_FALSE(readTextFile(dir.filePath(QStringLiteral("fehlt.txt"))).has_value());
    EXPECT_FALSE(writeTextFile(dir.filePath(QStringLiteral("fehlt/x.txt")), QStringLiteral("x")));
}

TEST(Folders, ApplicationDataIsTheXdgConfigFolder) {
    const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
    if (!xdg.isEmpty()) {
        EXPECT_EQ(QDir(applicationDataFolder()).absolutePath(),
                  QDir(QString::fromLocal8Bit(xdg)).absolutePath());
    }
    EXPECT_FALSE(applicationDataFolder().endsWith(QLatin1Char('/')));
    EXPECT_FALSE(programFolder().isEmpty());
}

TEST(Folders, FileExistsOnlyForFiles) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.ini"));
    ASSERT_TRUE(writeTextFile(file, QStringLiteral("x")));
    EXPECT_TRUE(fileExists(file));
    EXPECT_FALSE(fileExists(dir.path()));
    EXPECT_FALSE(fileExists(dir.filePath(QStringLiteral("b.ini"))));
    EXPECT_FALSE(fileExists(QString()));
}

TEST(Folders, CreateAndCopyReplacing) {
    QTemporaryDir dir;
    const QString daten = dir.filePath(QStringLiteral("Bruvanta/Daten"));
    EXPECT_TRUE(createFolder(daten));
    EXPECT_TRUE(createFolder(daten)); // an existing folder stays
    const QString from = dir.filePath(QStringLiteral("klein2.txt"));
    const QString to = daten + QStringLiteral("/klein2.txt");
    ASSERT_TRUE(writeTextFile(from, QStringLiteral("neu")));
    ASSERT_TRUE(writeTextFile(to, QStringLiteral("alt und länger")));
    EXPECT_TRUE(copyFileReplacing(from, to));
    EXPECT_EQ(readTextFile(to).value(), QStringLiteral("neu"));
    EXPECT_FALSE(copyFileReplacing(dir.filePath(QStringLiteral("fehlt.txt")), to));
    EXPECT_EQ(readTextFile(to).value(), QStringLiteral("neu"));
}

TEST(Desktop, OpensPagesAndDocumentsThroughTheDesktop) {
    xvktest::RecordingUrlOpener opened;
    EXPECT_TRUE(openWebPage(QStringLiteral("www.example.de")));
    EXPECT_TRUE(openDocument(QStringLiteral("/tmp/Hand buch.pdf")));
    EXPECT_FALSE(openDocument(QString()));
    ASSERT_EQ(opened.urls().size(), 2);
    EXPECT_EQ(opened.urls()[0].host(), QStringLiteral("www.example.de"));
    EXPECT_TRUE(opened.urls()[0].scheme().startsWith(QStringLiteral("http")));
    EXPECT_TRUE(opened.urls()[1].isLocalFile());
    EXPECT_EQ(opened.urls()[1].toLocalFile(), QStringLiteral("/tmp/Hand buch.pdf"));
}

} // namespace

namespace {

// Paths joined with "\" as the program builds them reach the same files.
TEST(Folders, BackslashPathsWork) {
    QTemporaryDir dir;
    const QString root = dir.path();
    EXPECT_TRUE(createFolder(root + QStringLiteral("\\Bruvanta\\Daten")));
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/Bruvanta/Daten")).isDir());
    const QString ini = root + QStringLiteral("\\Bruvanta\\bruvanta.ini");
    ASSERT_TRUE(writeTextFile(ini, QStringLiteral("[XVK]\r\n")));
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("/Bruvanta/bruvanta.ini")));
    EXPECT_TRUE(fileExists(ini));
    EXPECT_EQ(readTextFile(ini).value(), QStringLiteral("[XVK]\r\n"));
    EXPECT_TRUE(copyFileReplacing(ini, root + QStringLiteral("\\Bruvanta\\Daten\\kopie.ini")));
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("/Bruvanta/Daten/kopie.ini")));
    EXPECT_EQ(fileSystemPath(QStringLiteral("lolo\\Bruvanta")), QStringLiteral("lolo/Bruvanta"));
}

} // namespace
