#include "platform/Folders.h"

#include "platform/FileReplacement.h"
#include "platform/TextCodec.h"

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

namespace {

// Stand-ins of the bytes 0x80 to 0xFF that are no UTF-8.
constexpr char16_t ErsatzBasis = 0xDC00;

bool istErsatz(char16_t c) {
    return c >= ErsatzBasis + 0x80 && c <= ErsatzBasis + 0xFF;
}

bool folgebyte(const QByteArray& b, qsizetype i) {
    return i < b.size() && (static_cast<unsigned char>(b[i]) & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at i (overlong forms,
// surrogates and code points beyond U+10FFFF are not), 0 when there is none.
qsizetype utf8Laenge(const QByteArray& b, qsizetype i) {
    const auto byte = [&](qsizetype k) { return static_cast<unsigned char>(b[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) return folgebyte(b, i + 1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (!folgebyte(b, i + 1) || !folgebyte(b, i + 2)) return 0;
        const unsigned char d = byte(i + 1);
        if ((c == 0xE0 && d < 0xA0) || (c == 0xED && d >= 0xA0)) return 0;
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (!folgebyte(b, i + 1) || !folgebyte(b, i + 2) || !folgebyte(b, i + 3)) return 0;
        const unsigned char d = byte(i + 1);
        if ((c == 0xF0 && d < 0x90) || (c == 0xF4 && d >= 0x90)) return 0;
        return 4;
    }
    return 0;
}

} // namespace

QString fileNameFromNative(const QByteArray& bytes) {
    QString name;
    qsizetype lauf = 0; // start of the well-formed stretch not yet taken
    for (qsizetype i = 0; i < bytes.size();) {
        if (const qsizetype n = utf8Laenge(bytes, i)) {
            i += n;
            continue;
        }
        name += QString::fromUtf8(bytes.constData() + lauf, i - lauf);
        name += QChar(char16_t(ErsatzBasis + static_cast<unsigned char>(bytes[i])));
        lauf = ++i;
    }
    name += QString::fromUtf8(bytes.constData() + lauf, bytes.size() - lauf);
    return name;
}

QByteArray nativeFileName(const QString& path) {
    const QString p = fileSystemPath(path);
    QByteArray name;
    qsizetype lauf = 0;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const char16_t c = p[i].unicode();
        // A stand-in right after a high surrogate is the second half of a
        // character, which UTF-8 writes whole.
        if (!istErsatz(c) || (i > 0 && p[i - 1].isHighSurrogate())) continue;
        name += QStringView(p).mid(lauf, i - lauf).toUtf8();
        name += char(c - ErsatzBasis);
        lauf = i + 1;
    }
    name += QStringView(p).mid(lauf).toUtf8();
    return name;
}

QString fileNameForDisplay(const QString& path) {
    QString anzeige = path;
    for (QChar& c : anzeige)
        if (istErsatz(c.unicode())) {
            const QString zeichen = decodeWindows1252(QByteArray(1, char(c.unicode() - ErsatzBasis)));
            c = zeichen.size() == 1 ? zeichen[0] : QChar(QChar::ReplacementCharacter);
        }
    return anzeige;
}

QStringList commandLineArguments(int argc, const char* const* argv) {
    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente << fileNameFromNative(QByteArray(argv[i]));
    return argumente;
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
