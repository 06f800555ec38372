#pragma once
// A full disk without root: the step runs in a child process (fork) whose
// files cannot grow beyond a few bytes. With SIGXFSZ ignored, every write
// past that limit fails with EFBIG, as writes on a full disk fail with
// ENOSPC. The child reports back through a pipe.
#include <QString>
#include <QStringList>

#include <functional>

namespace xvktest {

struct Kindbericht {
    bool normalBeendet = false; // the child ran the step to its end
    QStringList zeilen;         // what the step returned
};

// Runs `schritt` in the child with files limited to `grenzeBytes`; its lines
// come back. The parent's state is untouched by whatever the child does.
Kindbericht aufVollemDatentraeger(qint64 grenzeBytes, const std::function<QStringList()>& schritt);

// The bytes of a file; empty when it is missing.
QByteArray dateiinhalt(const QString& pfad);
// Writes an "old" file of about `groesse` bytes (readable text lines) and
// returns its bytes.
QByteArray alteDateiAnlegen(const QString& pfad, int groesse = 5027);
// Temporary files of a write in the folder of `pfad` (".bruvanta-XXXXXX.tmp").
QStringList temporaereDateienNeben(const QString& pfad);

} // namespace xvktest
