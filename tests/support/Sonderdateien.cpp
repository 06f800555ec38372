/*
 * Keeps a fixed table of special files, each entry pairing a label and the expected reason with a
 * function that makes the file at a given path and returns whether that worked.
 */
#include "support/Sonderdateien.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace xvktest {

bool duenneDatei(const QString& pfad, qint64 groesse) {
    QFile f(pfad);
    // WriteOnly empties an existing file first, so after the resize its whole length reads as
    // zeros.
    return f.open(QIODevice::WriteOnly) && f.resize(groesse);
}

const std::vector<Sonderdatei>& sonderdateien() {
    static const std::vector<Sonderdatei> arten = {
        {"FIFO", "keine gewöhnliche Datei",
         [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; }},
        // Never a link to a real device: a writer that followed it would replace the device.
        {"link to a FIFO", "keine gewöhnliche Datei",
         [](const QString& p) {
             // The FIFO lies beside the link under the added ending, so this entry leaves two
             // names in the folder.
             const QString rohr = p + QStringLiteral(".rohr");
             return ::mkfifo(QFile::encodeName(rohr).constData(), 0600) == 0 && QFile::link(rohr, p);
         }},
        {"2 MB", "zu groß (mehr als 1 MB)", [](const QString& p) { return duenneDatei(p, qint64(2) << 20); }},
        {"folder", "ist ein Ordner", [](const QString& p) { return QDir().mkpath(p); }},
    };
    return arten;
}

} // namespace xvktest
