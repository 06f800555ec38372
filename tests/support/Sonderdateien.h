#pragma once
// Files a reader must refuse at once, each made at a given path, with the
// German reason the readers give for it: a FIFO (a reader that opens it
// blindly waits for a writer for good), a link to a FIFO (the reader must
// look at the file the link leads to), a 2 MB file (sparse, above the limit
// of case, data and hand-over files) and a folder.
#include <QString>

#include <functional>
#include <vector>

namespace xvktest {

struct Sonderdatei {
    const char* name;
    const char* grund;
    std::function<bool(const QString& pfad)> anlegen;
};

const std::vector<Sonderdatei>& sonderdateien();

// A file of `groesse` bytes without writing them (a hole).
bool duenneDatei(const QString& pfad, qint64 groesse);

} // namespace xvktest
