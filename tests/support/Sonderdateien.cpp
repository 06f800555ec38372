#include "support/Sonderdateien.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace xvktest {

bool duenneDatei(const QString& pfad, qint64 groesse) {
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.resize(groesse);
}

const std::vector<Sonderdatei>& sonderdateien() {
    static const std::vector<Sonderdatei> arten = {
        {"FIFO", "keine gewöhnliche Datei",
         [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; }},
        {"link to /dev/zero", "keine gewöhnliche Datei",
         [](const QString& p) { return QFile::link(QStringLiteral("/dev/zero"), p); }},
        {"2 MB", "zu groß (mehr als 1 MB)", [](const QString& p) { return duenneDatei(p, qint64(2) << 20); }},
        {"folder", "ist ein Ordner", [](const QString& p) { return QDir().mkpath(p); }},
    };
    return arten;
}

} // namespace xvktest
