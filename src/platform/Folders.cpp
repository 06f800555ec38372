#include "platform/Folders.h"

#include "platform/FileReplacement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

QString fileSystemPath(const QString& path) {
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

static QString standardFolder(QStandardPaths::StandardLocation where) {
    QString p = QStandardPaths::writableLocation(where);
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}

QString applicationDataFolder() {
    return standardFolder(QStandardPaths::GenericConfigLocation);
}

QString documentsFolder() {
    return standardFolder(QStandardPaths::DocumentsLocation);
}

QString programFolder() {
    return QCoreApplication::applicationDirPath();
}

bool fileExists(const QString& path) {
    if (path.isEmpty()) return false;
    const QFileInfo fi(fileSystemPath(path));
    return fi.exists() && fi.isFile();
}

bool createFolder(const QString& path) {
    if (path.isEmpty()) return false;
    const QString p = fileSystemPath(path);
    return QDir().mkpath(p) && QFileInfo(p).isDir();
}

bool copyFileReplacing(const QString& fromPath, const QString& toPath) {
    const QString from = fileSystemPath(fromPath);
    const QString to = fileSystemPath(toPath);
    if (!fileExists(from)) return false;
    if (QFileInfo(from).canonicalFilePath() == QFileInfo(to).canonicalFilePath()) return true;
    // Written aside and renamed, so a failed copy leaves the old target intact.
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError) return false;
    return replaceFile(to, bytes) == 0;
}

} // namespace platform
