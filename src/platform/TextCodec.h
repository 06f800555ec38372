#pragma once
// Text files in the Windows-1252 code page with CR LF line ends, as the
// settings file, the profiles and the data files are written. One codec for
// every reader and writer.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

QString decodeWindows1252(const QByteArray& bytes);
// Characters the code page cannot hold become '?'.
QByteArray encodeWindows1252(const QString& text);
// True when every character has a place in the code page.
bool fitsWindows1252(const QString& text);

// Text that editors may have saved either way: UTF-8 after a byte-order mark,
// UTF-8 when the bytes are valid UTF-8 and not all ASCII (a Windows-1252 text
// with umlauts never is), Windows-1252 otherwise.
QString decodeWindows1252OrUtf8(const QByteArray& bytes);
// Windows-1252 when the text fits the code page; otherwise UTF-8 after a
// byte-order mark, so names such as "Łódź" stay whole and the file still
// reads back through decodeWindows1252OrUtf8.
QByteArray encodeWindows1252OrUtf8(const QString& text);

// How a settings file's text is stored, so that a write keeps it.
enum class TextEncoding {
    Windows1252OrUtf8, // as encodeWindows1252OrUtf8 writes it
    Utf8WithMark,      // UTF-8 after its byte-order mark
    Utf8,              // UTF-8 without a mark, as editors on Linux save it
    Utf16LE,           // after its byte-order mark, as Windows editors save "Unicode"
    Utf16BE,           // the same with the high byte first
};

// A settings file's text: UTF-16 in either byte order or UTF-8 after its
// byte-order mark; UTF-8 without a mark when the bytes are valid UTF-8 and
// not all ASCII; Windows-1252 otherwise (pure ASCII included, so such a file
// is written as before). Empty optional when the
// bytes are no text in any of these (a NUL character - as UTF-16 without its
// mark has -, UTF-16 of odd length or with a broken surrogate pair, invalid
// UTF-8 after its mark); `why` then gets the German reason. `encoding` gets
// how the text is stored.
std::optional<QString> decodeText(const QByteArray& bytes, TextEncoding* encoding = nullptr,
                                  QString* why = nullptr);
// The text stored as the encoding says (UTF-16 with its byte-order mark), so
// that decodeText reads it back with the same encoding. Text that
// Windows-1252 cannot hold goes out as UTF-8 with its mark (see
// encodeWindows1252OrUtf8); `written` then gets Utf8WithMark, else the
// encoding as given.
QByteArray encodeText(const QString& text, TextEncoding encoding, TextEncoding* written = nullptr);

// What a reader takes in whole at most. Case, income-data and hand-over files
// are a few KB; the settings file grows with the user's entries.
inline constexpr qint64 CaseFileLimit = qint64(1) << 20;
inline constexpr qint64 SettingsFileLimit = qint64(4) << 20;
// Logo pictures, read by the image readers after this check.
inline constexpr qint64 PictureFileLimit = qint64(64) << 20;

// The limit as said in a reason ("4 MB", "1000 Bytes").
QString fileSizeLimitText(qint64 maxBytes);

// The whole file's bytes; empty optional when it cannot be read. Only a
// regular file no larger than `maxBytes` is read: a FIFO, a device (also
// behind a link) or a folder is refused without waiting on it, and so is a
// larger file before any of it is read. `why` receives the reason in German
// ("Datei nicht gefunden", "keine Leseberechtigung", "ist ein Ordner",
// "keine gewöhnliche Datei", "zu groß …").
std::optional<QByteArray> readFileBytes(const QString& path, qint64 maxBytes = SettingsFileLimit,
                                        QString* why = nullptr);
// The same checks without reading: empty when the file may be read, else the
// reason as above.
QString fileUnreadableReason(const QString& path, qint64 maxBytes);
// The whole file decoded; line ends are kept as they are in the file. A file
// that a modern editor saved as UTF-8 with its byte-order mark is read as
// UTF-8, so its first line is not spoilt.
std::optional<QString> readTextFile(const QString& path);

// Replaces (or creates) the file with the bytes. The old file stays
// untouched when writing fails. False on failure; `reason` then gets the
// German reason ("Datenträger voll", ...), on success it is emptied.
bool writeFileBytes(const QString& path, const QByteArray& bytes, QString* reason = nullptr);
// Replaces (or creates) the file with the encoded text, written as given.
// The old file stays untouched when writing fails. False on failure.
bool writeTextFile(const QString& path, const QString& text, QString* reason = nullptr);
// Each line followed by CR LF.
bool writeLines(const QString& path, const QStringList& lines, QString* reason = nullptr);

// Splits at CR LF, LF or a lone CR. A final line end does not start another
// (empty) line.
QStringList splitLines(const QString& text);

} // namespace platform
