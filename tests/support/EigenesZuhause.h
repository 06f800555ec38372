#pragma once
// A home of the test program's own: HOME and the XDG folders (settings, data,
// cache, state, runtime) point into one new folder in the temporary folder
// for the whole run, whoever starts the program, so no test reads or writes
// the user's files (the documents folder the input window creates, Qt's
// file-dialog state, font caches). Made before the QApplication, removed when
// the object goes.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace xvktest {

class EigenesZuhause {
public:
    EigenesZuhause();
    ~EigenesZuhause();
    EigenesZuhause(const EigenesZuhause&) = delete;
    EigenesZuhause& operator=(const EigenesZuhause&) = delete;
    bool gueltig() const { return ordner_.isValid(); }
    QString pfad() const { return ordner_.path(); }

private:
    QTemporaryDir ordner_;
};

} // namespace xvktest
