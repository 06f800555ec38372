#pragma once
// A full disk without root: while the step runs, files of this process
// cannot grow beyond a few bytes. With SIGXFSZ ignored, every write past that
// limit fails with EFBIG, as writes on a full disk fail with ENOSPC.
//
// The step runs in this process, not in a forked child: the commands it
// drives paint windows, and painting uses Qt's thread pool, whose threads a
// child does not have. Only the soft limit is lowered, so it can be raised
// back afterwards; a step that hangs ends the program by SIGALRM after a
// minute instead of blocking the whole run. Output of the test program into
// a regular file is cut off while the step runs (ctest reads it from a pipe).
#include <QString>
#include <QStringList>

#include <functional>

namespace xvktest {

// Runs `schritt` with files limited to `grenzeBytes` and returns its lines.
QStringList aufVollemDatentraeger(qint64 grenzeBytes, const std::function<QStringList()>& schritt);

// The bytes of a file; empty when it is missing.
QByteArray dateiinhalt(const QString& pfad);
// Writes an "old" file of about `groesse` bytes (readable text lines) and
// returns its bytes.
QByteArray alteDateiAnlegen(const QString& pfad, int groesse = 5027);
// Temporary files of a write in the folder of `pfad` (".bruvanta-XXXXXX.tmp").
QStringList temporaereDateienNeben(const QString& pfad);

} // namespace xvktest
