#include "storage/Satzformat.h"

#include "platform/Errors.h"
#include "platform/RecordFile.h"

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

} // namespace storage
