// The readers take only regular files of a sane size: a FIFO, a device behind
// a link, a folder or a huge file is refused at once with a German reason,
// never waited on or read into memory. Every read runs in a child with a time
// limit, so a reader that hangs fails here instead of blocking the run.
#include "platform/ProfileFile.h"
#include "platform/TextCodec.h"

#include "support/Sonderdateien.h"
#include "support/Zeitgrenze.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

constexpr int Grenze = 5000; // ms; each read takes well under one

struct Fall {
    const char* name;
    std::function<QString(const QTemporaryDir&)> anlegen; // the path to read, empty when it cannot be made
    qint64 grenze;
    const char* grund;
};

TEST(FileRead, OddFilesAreRefusedWithTheirReasonWithoutWaiting) {
    const Fall faelle[] = {
        {"FIFO",
         [](const QTemporaryDir& d) {
             const QString p = d.filePath(QStringLiteral("f.xml"));
             return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0 ? p : QString();
         },
         CaseFileLimit, "keine gewöhnliche Datei"},
        {"link to a FIFO",
         [](const QTemporaryDir& d) {
             const QString rohr = d.filePath(QStringLiteral("rohr"));
             const QString p = d.filePath(QStringLiteral("rohr.xvk"));
             return ::mkfifo(QFile::encodeName(rohr).constData(), 0600) == 0 && QFile::link(rohr, p)
                        ? p
                        : QString();
         },
         CaseFileLimit, "keine gewöhnliche Datei"},
        {"folder", [](const QTemporaryDir& d) { return d.path(); }, CaseFileLimit, "ist ein Ordner"},
        {"2 MB case file",
         [](const QTemporaryDir& d) {
             const QString p = d.filePath(QStringLiteral("gross.xvk"));
             return xvktest::duenneDatei(p, qint64(2) << 20) ? p : QString();
         },
         CaseFileLimit, "zu groß (mehr als 1 MB)"},
        {"5 MB settings file",
         [](const QTemporaryDir& d) {
             const QString p = d.filePath(QStringLiteral("bruvanta.ini"));
             return xvktest::duenneDatei(p, qint64(5) << 20) ? p : QString();
         },
         SettingsFileLimit, "zu groß (mehr als 4 MB)"},
        {"missing", [](const QTemporaryDir& d) { return d.filePath(QStringLiteral("fehlt.ein")); },
         CaseFileLimit, "Datei nicht gefunden"},
        {"link loop",
         [](const QTemporaryDir& d) {
             const QString p = d.filePath(QStringLiteral("a.ein"));
             const QString q = d.filePath(QStringLiteral("b.ein"));
             return QFile::link(q, p) && QFile::link(p, q) ? p : QString();
         },
         CaseFileLimit, "zu viele verschachtelte Verknüpfungen"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QTemporaryDir d;
        const QString pfad = f.anlegen(d);
        ASSERT_FALSE(pfad.isEmpty());
        const QString erwartet = QString::fromUtf8(f.grund);
        // 0: refused for the expected reason; 1: read; 2: refused for another.
        const int r = xvktest::imKindMitZeitgrenze(
            [&] {
                QString grund;
                if (readFileBytes(pfad, f.grenze, &grund)) return 1;
                if (grund != erwartet || fileUnreadableReason(pfad, f.grenze) != erwartet) return 2;
                return 0;
            },
            Grenze);
        EXPECT_EQ(r, 0) << (r == xvktest::Zeitueberschreitung ? "the reader hung" : "");
    }
}

TEST(FileRead, UnreadableFileSaysSo) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    QTemporaryDir d;
    const QString pfad = d.filePath(QStringLiteral("gesperrt.xvk"));
    ASSERT_TRUE(xvktest::duenneDatei(pfad, 10));
    ASSERT_TRUE(QFile::setPermissions(pfad, QFileDevice::WriteOwner));
    QString grund;
    EXPECT_FALSE(readFileBytes(pfad, CaseFileLimit, &grund));
    EXPECT_EQ(grund, QStringLiteral("keine Leseberechtigung"));
}

// Up to the limit every byte is read.
TEST(FileRead, FilesUpToTheLimitAreReadWhole) {
    QTemporaryDir d;
    const QString pfad = d.filePath(QStringLiteral("genau.xvk"));
    QByteArray inhalt(int(CaseFileLimit), 'x');
    inhalt[0] = 'a';
    inhalt[inhalt.size() - 1] = 'z';
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(inhalt), inhalt.size());
    }
    QString grund;
    const auto gelesen = readFileBytes(pfad, CaseFileLimit, &grund);
    ASSERT_TRUE(gelesen) << grund.toStdString();
    EXPECT_EQ(*gelesen, inhalt);
    EXPECT_TRUE(fileUnreadableReason(pfad, CaseFileLimit).isEmpty());
    // One byte more is too much.
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("!");
    }
    EXPECT_FALSE(readFileBytes(pfad, CaseFileLimit, &grund));
    EXPECT_EQ(grund, QStringLiteral("zu groß (mehr als 1 MB)"));
    // An empty file is a file.
    const QString leer = d.filePath(QStringLiteral("leer.xvk"));
    ASSERT_TRUE(xvktest::duenneDatei(leer, 0));
    const auto nichts = readFileBytes(leer, CaseFileLimit);
    ASSERT_TRUE(nichts);
    EXPECT_TRUE(nichts->isEmpty());
}

// A FIFO or a huge file as the settings file gives the defaults at once.
TEST(FileRead, SettingsReaderTakesDefaultsForOddFiles) {
    QTemporaryDir d;
    const QString fifo = d.filePath(QStringLiteral("fifo.ini"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString gross = d.filePath(QStringLiteral("gross.ini"));
    {
        QFile f(gross);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[A]\r\nB=gelesen\r\n");
        ASSERT_TRUE(f.resize(qint64(5) << 20));
    }
    for (const QString& pfad : {fifo, gross}) {
        SCOPED_TRACE(pfad.toStdString());
        const int r = xvktest::imKindMitZeitgrenze(
            [&] {
                return readProfileString(pfad, QStringLiteral("A"), QStringLiteral("B"),
                                         QStringLiteral("vorgabe"), 64) == QStringLiteral("vorgabe")
                           ? 0
                           : 1;
            },
            Grenze);
        EXPECT_EQ(r, 0) << (r == xvktest::Zeitueberschreitung ? "the reader hung" : "");
    }
}

} // namespace
