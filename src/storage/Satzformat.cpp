#include "storage/Satzformat.h"

#include "platform/Errors.h"
#include "platform/RecordFile.h"
#include "platform/TextCodec.h"

#include <QDir>

namespace storage {

bool binaereDaten(const QByteArray& bytes) {
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 && b != '\r' && b != '\n' && b != '\t' && b != 0x1A) return true;
    }
    return false;
}

std::vector<int> felderJeSatz(const QByteArray& bytes) {
    QString text = platform::decodeWindows1252(bytes);
    const qsizetype eof = text.indexOf(QChar(0x1A));
    if (eof >= 0) text.truncate(eof);
    std::vector<int> saetze;
    int kommas = 0;
    bool inText = false, inhalt = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"')) inText = !inText;
        if (!inText && (c == QLatin1Char('\r') || c == QLatin1Char('\n'))) {
            if (inhalt) saetze.push_back(kommas + 1);
            kommas = 0;
            inhalt = false;
            continue;
        }
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t')) inhalt = true;
        if (!inText && c == QLatin1Char(',')) {
            ++kommas;
            inhalt = true;
        }
    }
    if (inhalt) saetze.push_back(kommas + 1);
    return saetze;
}

QString satzdateiSpeichern(const platform::RecordWriter& w, const QString& pfad) {
    try {
        w.saveTo(pfad);
    } catch (const platform::RuntimeError&) {
        return QStringLiteral("Die Datei \"%1\" kann nicht gespeichert werden!").arg(QDir::toNativeSeparators(pfad));
    }
    return {};
}

} // namespace storage
