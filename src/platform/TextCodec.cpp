#include "platform/TextCodec.h"

#include "platform/FileReplacement.h"
#include "platform/Folders.h"

#include <QFile>
#include <QHash>
#include <QStringDecoder>

namespace platform {

QString decodeWindows1252(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1252");
    return decoder.decode(bytes);
}

namespace {
// The upper half of the code page, taken from the codec itself.
const QHash<char16_t, char>& upperHalf() {
    static const QHash<char16_t, char> upper = [] {
        QHash<char16_t, char> h;
        for (int b = 0x80; b <= 0xFF; ++b) {
            const QString c = decodeWindows1252(QByteArray(1, char(b)));
            if (c.size() == 1 && c[0] != QChar::ReplacementCharacter) h.insert(c[0].unicode(), char(b));
        }
        return h;
    }();
    return upper;
}

constexpr char Utf8Bom[] = "\xEF\xBB\xBF";
} // namespace

QByteArray encodeWindows1252(const QString& text) {
    // Anything the page lacks becomes '?' rather than vanishing from the file.
    const auto& upper = upperHalf();
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80) {
            out.append(char(u));
        } else {
            out.append(upper.value(u, '?'));
            if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        }
    }
    return out;
}

bool fitsWindows1252(const QString& text) {
    const auto& upper = upperHalf();
    for (const QChar c : text)
        if (c.unicode() >= 0x80 && !upper.contains(c.unicode())) return false;
    return true;
}

QString decodeWindows1252OrUtf8(const QByteArray& bytes) {
    if (bytes.startsWith(Utf8Bom)) return QString::fromUtf8(bytes.mid(3));
    bool ascii = true;
    for (const char b : bytes)
        if (static_cast<unsigned char>(b) >= 0x80) {
            ascii = false;
            break;
        }
    if (!ascii) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8.decode(bytes);
        if (!utf8.hasError()) return text;
    }
    return decodeWindows1252(bytes);
}

QByteArray encodeWindows1252OrUtf8(const QString& text) {
    if (fitsWindows1252(text)) return encodeWindows1252(text);
    return QByteArray(Utf8Bom) + text.toUtf8();
}

std::optional<QByteArray> readFileBytes(const QString& path) {
    QFile f(fileSystemPath(path));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.readAll();
}

std::optional<QString> readTextFile(const QString& path) {
    auto bytes = readFileBytes(path);
    if (!bytes) return std::nullopt;
    if (bytes->startsWith(Utf8Bom)) return QString::fromUtf8(bytes->mid(3));
    return decodeWindows1252(*bytes);
}

bool writeFileBytes(const QString& path, const QByteArray& bytes, QString* reason) {
    // Written aside, checked, synced and renamed, so a failure never leaves
    // half a file (QSaveFile may report success after a failed flush).
    const int err = replaceFile(path, bytes);
    if (reason) *reason = fileErrorReason(err);
    return err == 0;
}

bool writeTextFile(const QString& path, const QString& text, QString* reason) {
    return writeFileBytes(path, encodeWindows1252(text), reason);
}

bool writeLines(const QString& path, const QStringList& lines, QString* reason) {
    QString text;
    for (const QString& l : lines) {
        text += l;
        text += QLatin1String("\r\n");
    }
    return writeTextFile(path, text, reason);
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    QString current;
    bool pending = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
            lines.append(current);
            current.clear();
            pending = false;
        } else {
            current.append(c);
            pending = true;
        }
    }
    if (pending) lines.append(current);
    return lines;
}

} // namespace platform
