// File names as the system hands them over: bytes that are no UTF-8 survive
// the way from the command line to the system call that opens the file.
#include "platform/Folders.h"
#include "platform/TextCodec.h"
#include "support/RohOrdner.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

// Writes the file under exactly these name bytes (QFile would take a QString).
bool rohSchreiben(const QByteArray& name, const QByteArray& inhalt) {
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool ganz = ::write(fd, inhalt.constData(), std::size_t(inhalt.size())) == inhalt.size();
    return ::close(fd) == 0 && ganz;
}

TEST(NativeFileName, EveryByteSequenceComesBackUnchanged) {
    const QByteArray faelle[] = {
        "fall.xml",
        "M\xc3\xbcller.xml",    // UTF-8
        "M\xfcller.xml",        // Latin-1
        "\xfc",                 // alone
        "a\xc3",                // a sequence cut off at the end
        "\xc3(",                // a lead byte without its follower
        "\xc0\xaf",             // overlong slash
        "\xed\xa0\x80",         // a surrogate written as UTF-8
        "\xf4\x90\x80\x80",     // beyond U+10FFFF
        "\xf0\x9f\x92\x80\x80", // a character whose second half looks like a stand-in, then a stray byte
        "\xed\xb3\xbc",         // the stand-in of 0xFC written as UTF-8
        "/tmp/\x80\xff\xfe/x\xe4.xml", // several
    };
    for (const QByteArray& b : faelle) {
        SCOPED_TRACE(b.toHex().toStdString());
        EXPECT_EQ(nativeFileName(fileNameFromNative(b)), b);
    }
    // Valid UTF-8 reads as Qt reads it, so such names stay as they were.
    EXPECT_EQ(fileNameFromNative("M\xc3\xbcller.xml"), QStringLiteral("Müller.xml"));
    EXPECT_EQ(nativeFileName(QStringLiteral("Müller.xml")), QByteArray("M\xc3\xbcller.xml"));
    // The Latin-1 name is no longer the UTF-8 one, and a message shows it readably.
    EXPECT_NE(fileNameFromNative("M\xfcller.xml"), QStringLiteral("Müller.xml"));
    EXPECT_EQ(fileNameForDisplay(fileNameFromNative("M\xfcller.xml")), QStringLiteral("Müller.xml"));
    EXPECT_EQ(fileNameForDisplay(QStringLiteral("Müller.xml")), QStringLiteral("Müller.xml"));
    // The program's backslashes are separators here as everywhere.
    EXPECT_EQ(nativeFileName(QStringLiteral("a\\b")), QByteArray("a/b"));
}

TEST(NativeFileName, ArgumentNamedInLatin1IsReadByTheReaders) {
    xvktest::RohOrdner ordner;
    ASSERT_TRUE(ordner.isValid());
    const QByteArray name = ordner.nativePath() + "/M\xfcller.xml";
    ASSERT_TRUE(rohSchreiben(name, "Inhalt"));
    const char* argv[] = {"xvk", name.constData()};
    const QStringList argumente = commandLineArguments(2, argv);
    ASSERT_EQ(argumente.size(), 2);
    EXPECT_EQ(argumente[0], QStringLiteral("xvk"));
    QString grund;
    const auto inhalt = readFileBytes(argumente[1], CaseFileLimit, &grund);
    ASSERT_TRUE(inhalt) << grund.toStdString();
    EXPECT_EQ(*inhalt, QByteArray("Inhalt"));
    EXPECT_EQ(fileUnreadableReason(argumente[1], CaseFileLimit), QString());
    // The UTF-8 name of the same letters is another file, which is not there.
    EXPECT_FALSE(readFileBytes(ordner.filePath(QStringLiteral("Müller.xml"))));
}

// The tests' folder for such names goes whole: names in Latin-1, a folder
// without write permission, and a link whose target outside stays.
TEST(NativeFileName, FolderWithNamesThatAreNoUtf8IsRemovedWhole) {
    QTemporaryDir draussen;
    ASSERT_TRUE(draussen.isValid());
    const QByteArray ziel = QFile::encodeName(draussen.filePath(QStringLiteral("bleibt.txt")));
    ASSERT_TRUE(rohSchreiben(ziel, "x"));
    QByteArray pfad;
    {
        xvktest::RohOrdner ordner;
        ASSERT_TRUE(ordner.isValid());
        pfad = ordner.nativePath();
        const auto in = [&pfad](const char* name) { return QByteArray(pfad + name); };
        ASSERT_EQ(::mkdir(in("/\xfc").constData(), 0700), 0);
        ASSERT_TRUE(rohSchreiben(in("/\xfc/M\xfcller.xml"), "Inhalt"));
        ASSERT_EQ(::mkdir(in("/\xfc/gesperrt\xe4").constData(), 0700), 0);
        ASSERT_TRUE(rohSchreiben(in("/\xfc/gesperrt\xe4/a"), "a"));
        ASSERT_EQ(::chmod(in("/\xfc/gesperrt\xe4").constData(), 0500), 0);
        ASSERT_EQ(::symlink(ziel.constData(), in("/verweis\xfc").constData()), 0);
        ASSERT_EQ(::symlink(QFile::encodeName(draussen.path()).constData(), in("/ordnerverweis").constData()),
                  0);
    }
    struct stat st;
    EXPECT_NE(::lstat(pfad.constData(), &st), 0) << pfad.toStdString();
    EXPECT_EQ(::lstat(ziel.constData(), &st), 0);
}

} // namespace
