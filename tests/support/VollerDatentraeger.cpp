#include "support/VollerDatentraeger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace xvktest {

Kindbericht aufVollemDatentraeger(qint64 grenzeBytes, const std::function<QStringList()>& schritt) {
    Kindbericht bericht;
    int rohr[2];
    if (::pipe(rohr) != 0) return bericht;
    const pid_t kind = ::fork();
    if (kind < 0) {
        ::close(rohr[0]);
        ::close(rohr[1]);
        return bericht;
    }
    if (kind == 0) {
        ::close(rohr[0]);
        ::signal(SIGXFSZ, SIG_IGN);
        const struct rlimit grenze { rlim_t(grenzeBytes), rlim_t(grenzeBytes) };
        ::setrlimit(RLIMIT_FSIZE, &grenze);
        const QByteArray text = schritt().join(QChar(0x1e)).toUtf8();
        const char* p = text.constData();
        qsizetype rest = text.size();
        while (rest > 0) {
            const ssize_t n = ::write(rohr[1], p, size_t(rest));
            if (n <= 0) break;
            p += n;
            rest -= n;
        }
        ::close(rohr[1]);
        ::_exit(rest == 0 ? 0 : 3);
    }
    ::close(rohr[1]);
    QByteArray empfangen;
    char puffer[4096];
    for (;;) {
        const ssize_t n = ::read(rohr[0], puffer, sizeof puffer);
        if (n > 0) {
            empfangen.append(puffer, n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        break;
    }
    ::close(rohr[0]);
    int status = 0;
    while (::waitpid(kind, &status, 0) < 0 && errno == EINTR) {
    }
    bericht.normalBeendet = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!empfangen.isEmpty()) bericht.zeilen = QString::fromUtf8(empfangen).split(QChar(0x1e));
    return bericht;
}

QByteArray dateiinhalt(const QString& pfad) {
    QFile f(pfad);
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
    return QDir(QFileInfo(pfad).absolutePath())
        .entryList({QStringLiteral(".bruvanta-*.tmp")}, QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace xvktest
