#include "platform/TextCodec.h"

#include "platform/Folders.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QStringDecoder>

namespace platform {

QString decodeWindows1252(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1252");
    return decoder.decode(bytes);
}

QByteArray encodeWindows1252(const QString& text) {
    // The upper half of the code page, taken from the codec itself; anything
    // the page lacks becomes '?' rather than vanishing from the file.
    static const QHash<char16_t, char> upper = [] {
        QHash<char16_t, char> h;
        for (int b = 0x80; b <= 0xFF; ++b) {
            const QString c = decodeWindows1252(QByteArray(1, char(b)));
            if (c.size() == 1 && c[0] != QChar::ReplacementCharacter) h.insert(c[0].unicode(), char(b));
        }
        return h;
    }();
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

std::optional<QByteArray> readFileBytes(const QString& path) {
    QFile f(fileSystemPath(path));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.readAll();
}

std::optional<QString> readTextFile(const QString& path) {
    auto bytes = readFileBytes(path);
    if (!bytes) return std::nullopt;
    if (bytes->startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes->mid(3));
    return decodeWindows1252(*bytes);
}

bool writeTextFile(const QString& path, const QString& text) {
    // Written aside and renamed, so a failure never leaves half a file.
    QSaveFile f(fileSystemPath(path));
    if (!f.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = encodeWindows1252(text);
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

bool writeLines(const QString& path, const QStringList& lines) {
    QString text;
    for (const QString& l : lines) {
        text += l;
        text += QLatin1String("\r\n");
    }
    return writeTextFile(path, text);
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
