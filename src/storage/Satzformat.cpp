#include "storage/Satzformat.h"

#include "platform/Errors.h"
#include "platform/RecordFile.h"
#include "platform/TextCodec.h"

#include <QDir>

namespace storage {

bool binaereDaten(const QByteArray& bytes) {
    for (const char c : bytes)
        if (satzfremdesZeichen(static_cast<unsigned char>(c))) return true;
    return false;
}

std::vector<int> felderJeSatz(const QByteArray& bytes) {
    std::vector<int> saetze;
    platform::RecordReader r(bytes);
    int felder = 0;
    try {
        while (!r.atEnd()) {
            r.readField();
            ++felder;
            if (r.recordEnded()) {
                saetze.push_back(felder);
                felder = 0;
            }
        }
    } catch (const platform::RuntimeError&) {
        // A text left open runs to the end of the file as one more field.
        ++felder;
    }
    if (felder > 0) saetze.push_back(felder);
    return saetze;
}

QString mitGrund(const QString& meldung, const QString& grund) {
    if (grund.isEmpty()) return meldung;
    return meldung + QStringLiteral("\nGrund: ") + grund;
}

QString satzdateiSpeichern(const platform::RecordWriter& w, const QString& pfad) {
    try {
        w.saveTo(pfad);
    } catch (const platform::RuntimeError& f) {
        return mitGrund(QStringLiteral("Die Datei \"%1\" kann nicht gespeichert werden!")
                            .arg(QDir::toNativeSeparators(pfad)),
                        f.description());
    }
    return {};
}

QString zeichenverlustFrage(const QStringList& texte) {
    QStringList gesehen, zeilen;
    for (const QString& text : texte)
        for (qsizetype i = 0; i < text.size(); ++i) {
            qsizetype laenge = 1;
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) laenge = 2;
            const QString zeichen = text.mid(i, laenge);
            i += laenge - 1;
            QString wird;
            if (zeichen == QStringLiteral("\""))
                wird = QStringLiteral("'");
            else if (laenge == 1 && satzfremdesZeichen(zeichen[0].unicode()))
                wird = QStringLiteral(" ");
            else if (!platform::fitsWindows1252(zeichen))
                wird = QStringLiteral("?");
            if (wird.isEmpty() || gesehen.contains(zeichen)) continue;
            gesehen << zeichen;
            const QString gezeigt = laenge == 1 && zeichen[0].unicode() < 0x20
                                        ? QStringLiteral("Steuerzeichen %1").arg(int(zeichen[0].unicode()))
                                        : QStringLiteral("„%1“").arg(zeichen);
            zeilen << QStringLiteral("%1 wird zu „%2“").arg(gezeigt, wird);
        }
    if (zeilen.isEmpty()) return {};
    return QStringLiteral("Diese Zeichen kann die Datei nicht so speichern, wie sie eingegeben sind:\n") +
           zeilen.join(QLatin1Char('\n')) +
           QStringLiteral("\n\nMit „OK“ wird die Datei so gespeichert, mit „Abbrechen“ nicht.");
}

} // namespace storage
