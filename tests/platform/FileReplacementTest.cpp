// Leftovers of a writer killed between writing and renaming: the next write of
// the same file removes them, and nothing else.
#include "platform/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/file.h>
#include <unistd.h>

namespace {

bool anlegen(const QString& pfad, const QByteArray& inhalt = "liegengeblieben") {
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

TEST(FileReplacement, StaleTemporariesOfTheTargetGoAndNothingElse) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ziel = dir.filePath(QStringLiteral("fall.xvk"));
    ASSERT_TRUE(anlegen(ziel, "alt"));
    // Left by killed writers of this file.
    const QStringList verwaist = {QStringLiteral("fall.xvk.Ab3xYz"), QStringLiteral("fall.xvk.9QqR2w")};
    // Not ours: other names, other targets, a user's own copies.
    const QStringList fremd = {QStringLiteral("fall.xvk.backup"),     QStringLiteral("fall.xvk.Ab3xY"),
                               QStringLiteral("fall.xvk.Ab3xYz7"),    QStringLiteral("fall.xvk.Ab-xYz"),
                               QStringLiteral("anderer.xvk.Ab3xYz"),  QStringLiteral("fall.xvk.KOPIE1"),
                               QStringLiteral("fall.xvk.Ab3xYz.txt"), QStringLiteral("fall.xvk")};
    for (const QString& n : verwaist + fremd)
        if (n != QStringLiteral("fall.xvk")) {
            ASSERT_TRUE(anlegen(dir.filePath(n)));
        }
    ASSERT_TRUE(QDir().mkdir(dir.filePath(QStringLiteral("fall.xvk.Zz9aaa"))));
    // One that a live writer still holds.
    const QString gehalten = dir.filePath(QStringLiteral("fall.xvk.Hq7Lm2"));
    ASSERT_TRUE(anlegen(gehalten));
    QFile halter(gehalten);
    ASSERT_TRUE(halter.open(QIODevice::ReadOnly));
    ASSERT_EQ(::flock(halter.handle(), LOCK_EX | LOCK_NB), 0);

    ASSERT_TRUE(platform::writeFileBytes(ziel, "neu"));

    for (const QString& n : verwaist)
        EXPECT_FALSE(QFile::exists(dir.filePath(n))) << n.toStdString();
    for (const QString& n : fremd)
        EXPECT_TRUE(QFile::exists(dir.filePath(n))) << n.toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("fall.xvk.Zz9aaa"))).isDir());
    EXPECT_TRUE(QFile::exists(gehalten));
    QFile f(ziel);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("neu"));
    // Every write leaves only its file.
    halter.close();
    ASSERT_TRUE(platform::writeFileBytes(ziel, "neuer"));
    EXPECT_FALSE(QFile::exists(gehalten));
}

} // namespace
