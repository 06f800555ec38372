#include "platform/TextCodec.h"

#include "platform/FileReplacement.h"
#include "platform/Folders.h"

#include <QFile>
#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

constexpr char Utf16LEBom[] = "\xFF\xFE";
constexpr char Utf16BEBom[] = "\xFE\xFF";

// UTF-16 code units, each a pair of bytes; empty optional when a byte is left
// over or a surrogate has no partner.
std::optional<QString> decodeUtf16(const QByteArray& bytes, bool bigEndian) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    QString text(bytes.size() / 2, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]),
                   second = static_cast<unsigned char>(bytes[i + 1]);
        out[i / 2] = QChar(bigEndian ? char16_t(first << 8 | second) : char16_t(second << 8 | first));
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return std::nullopt;
    }
    return text;
}

QByteArray encodeUtf16(const QString& text, bool bigEndian) {
    QByteArray out(bigEndian ? Utf16BEBom : Utf16LEBom);
    out.reserve(2 + text.size() * 2);
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
        out.append(bigEndian ? high : low);
        out.append(bigEndian ? low : high);
    }
    return out;
}

} // namespace

std::optional<QString> decodeText(const QByteArray& bytes, TextEncoding* encoding, QString* why) {
    const auto fail = [why](const char* reason) -> std::optional<QString> {
        if (why) *why = QString::fromUtf8(reason);
        return std::nullopt;
    };
    TextEncoding found = TextEncoding::Windows1252OrUtf8;
    std::optional<QString> text;
    if (bytes.startsWith(Utf16LEBom) || bytes.startsWith(Utf16BEBom)) {
        const bool bigEndian = bytes.startsWith(Utf16BEBom);
        found = bigEndian ? TextEncoding::Utf16BE : TextEncoding::Utf16LE;
        text = decodeUtf16(bytes.mid(2), bigEndian);
        if (!text) return fail("fehlerhafter UTF-16-Text");
    } else if (bytes.startsWith(Utf8Bom)) {
        // The mark promises UTF-8: anything else would be spoilt by a write.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = utf8.decode(bytes.mid(3));
        if (utf8.hasError()) return fail("fehlerhafter UTF-8-Text");
        found = TextEncoding::Utf8WithMark;
    } else {
        // UTF-16 saved without its mark has a NUL in every other byte; no
        // text file of the code page holds one.
        if (bytes.contains('\0')) return fail("unbekannte Zeichenkodierung (Nullbytes ohne Byte-Order-Mark)");
        // Umlauts in Windows-1252 are never valid UTF-8 together with what
        // follows them, so valid UTF-8 beyond ASCII was saved as UTF-8.
        const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                       [](char b) { return static_cast<unsigned char>(b) < 0x80; });
        if (!ascii) {
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            QString decoded = utf8.decode(bytes);
            if (!utf8.hasError()) {
                text = std::move(decoded);
                found = TextEncoding::Utf8;
            }
        }
        if (!text) text = decodeWindows1252(bytes);
    }
    if (text->contains(QChar(u'\0'))) return fail("Nullzeichen im Text");
    if (encoding) *encoding = found;
    if (why) why->clear();
    return text;
}

QByteArray encodeText(const QString& text, TextEncoding encoding, TextEncoding* written) {
    if (written) *written = encoding;
    switch (encoding) {
    case TextEncoding::Utf16LE:
        return encodeUtf16(text, false);
    case TextEncoding::Utf16BE:
        return encodeUtf16(text, true);
    case TextEncoding::Utf8WithMark:
        return QByteArray(Utf8Bom) + text.toUtf8();
    case TextEncoding::Utf8:
        return text.toUtf8();
    case TextEncoding::Windows1252OrUtf8:
        break;
    }
    if (written && !fitsWindows1252(text)) *written = TextEncoding::Utf8WithMark;
    return encodeWindows1252OrUtf8(text);
}

namespace {

QString errnoReason(int error) {
    return fileErrorReason(error, FileAccess::Read);
}

QString sizeLimitText(qint64 maxBytes) {
    return QStringLiteral("zu groß (mehr als %1)").arg(fileSizeLimitText(maxBytes));
}

// Empty when the status describes a regular file within the limit.
QString statusReason(const struct stat& st, qint64 maxBytes) {
    if (S_ISDIR(st.st_mode)) return errnoReason(EISDIR);
    if (!S_ISREG(st.st_mode)) return errnoReason(ErrNotRegularFile);
    if (st.st_size > maxBytes) return sizeLimitText(maxBytes);
    return {};
}

struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// The file's name for the system calls, and why it may not be read as far as
// its status tells (empty when it may).
QString namedStatusReason(const QString& path, qint64 maxBytes, QByteArray& name) {
    name = nativeFileName(path);
    if (name.isEmpty()) return errnoReason(ENOENT);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) return errnoReason(errno);
    return statusReason(st, maxBytes);
}

} // namespace

QString fileSizeLimitText(qint64 maxBytes) {
    if (maxBytes >= (qint64(1) << 20) && maxBytes % (qint64(1) << 20) == 0)
        return QStringLiteral("%1 MB").arg(maxBytes >> 20);
    return QStringLiteral("%1 Bytes").arg(maxBytes);
}

QString fileUnreadableReason(const QString& path, qint64 maxBytes) {
    QByteArray name;
    if (QString r = namedStatusReason(path, maxBytes, name); !r.isEmpty()) return r;
    if (::access(name.constData(), R_OK) != 0) return errnoReason(errno);
    return {};
}

std::optional<QByteArray> readFileBytes(const QString& path, qint64 maxBytes, QString* why) {
    const auto fail = [why](const QString& reason) -> std::optional<QByteArray> {
        if (why) *why = reason;
        return std::nullopt;
    };
    // Looked at before opening, so that opening a device has no effect; and
    // opened without blocking, so that a FIFO put there meanwhile does not
    // wait for a writer.
    QByteArray name;
    if (QString r = namedStatusReason(path, maxBytes, name); !r.isEmpty()) return fail(r);
    struct stat st {};
    Descriptor d;
    do {
        d.fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (d.fd < 0 && errno == EINTR);
    if (d.fd < 0) return fail(errnoReason(errno));
    if (::fstat(d.fd, &st) != 0) return fail(errnoReason(errno));
    if (QString r = statusReason(st, maxBytes); !r.isEmpty()) return fail(r);

    // The file may grow while it is read: one byte beyond the limit tells.
    QByteArray bytes;
    bytes.resize(qsizetype(st.st_size) + 1);
    qsizetype have = 0;
    for (;;) {
        if (have == bytes.size()) {
            if (have > maxBytes) return fail(sizeLimitText(maxBytes));
            bytes.resize(std::min<qsizetype>(bytes.size() * 2 + 4096, qsizetype(maxBytes) + 1));
        }
        const ssize_t n = ::read(d.fd, bytes.data() + have, std::size_t(bytes.size() - have));
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(errnoReason(errno));
        }
        if (n == 0) break;
        have += n;
    }
    if (have > maxBytes) return fail(sizeLimitText(maxBytes));
    bytes.truncate(have);
    return bytes;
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
