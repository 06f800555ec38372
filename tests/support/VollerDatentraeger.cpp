/*
 * Imitates a full disk by lowering the process's file-size limit around a callback, and offers
 * helpers to prepare an old file, read it back and look for leftover temporary files. The guard
 * object sets limit, signal handling and alarm, and its destructor undoes them even when the step
 * throws.
 */
#include "support/VollerDatentraeger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace xvktest {

namespace {

// Lowers the soft file-size limit and ignores SIGXFSZ until it goes out of
// scope; the alarm limits how long the step may take.
class Dateigrenze {
public:
    explicit Dateigrenze(qint64 grenzeBytes) {
        ::getrlimit(RLIMIT_FSIZE, &vorher_);
        struct sigaction ignorieren {};
        ignorieren.sa_handler = SIG_IGN;
        ::sigaction(SIGXFSZ, &ignorieren, &signalVorher_);
        struct rlimit grenze = vorher_;
        // The soft limit may not exceed the hard one, which stays as copied; with a hard limit of
        // 4096, a request for 8192 gives 4096.
        grenze.rlim_cur = std::min(rlim_t(grenzeBytes), vorher_.rlim_max);
        ::setrlimit(RLIMIT_FSIZE, &grenze);
        ::alarm(Sekunden);
    }
    // The limit is raised before the old SIGXFSZ handling returns, so no write in between can end
    // the program.
    ~Dateigrenze() {
        ::alarm(0);
        ::setrlimit(RLIMIT_FSIZE, &vorher_);
        ::sigaction(SIGXFSZ, &signalVorher_, nullptr);
    }
    Dateigrenze(const Dateigrenze&) = delete;
    Dateigrenze& operator=(const Dateigrenze&) = delete;

private:
    static constexpr unsigned Sekunden = 60;
    struct rlimit vorher_ {};
    struct sigaction signalVorher_ {};
};

} // namespace

QStringList aufVollemDatentraeger(qint64 grenzeBytes, const std::function<QStringList()>& schritt) {
    const Dateigrenze grenze(grenzeBytes);
    return schritt();
}

QByteArray dateiinhalt(const QString& pfad) {
    QFile f(pfad);
    // A file that cannot be opened gives the same result as an empty one.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

QByteArray alteDateiAnlegen(const QString& pfad, int groesse) {
    QByteArray inhalt;
    for (int i = 0; inhalt.size() < groesse; ++i)
        inhalt += "; alte Zeile " + QByteArray::number(i) + " des Inhalts, der erhalten bleiben muss\r\n";
    inhalt.truncate(groesse);
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size()) return {};
    return inhalt;
}

QStringList temporaereDateienNeben(const QString& pfad) {
    // The names begin with a dot, so without QDir::Hidden the list would miss them.
    return QDir(QFileInfo(pfad).absolutePath())
        .entryList({QStringLiteral(".bruvanta-*.tmp")}, QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace xvktest
