#include "support/EigenesZuhause.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace xvktest {

namespace {
QString unterordner(const QTemporaryDir& ordner, const char* name) {
    const QString pfad = ordner.filePath(QString::fromLatin1(name));
    QDir().mkpath(pfad);
    return pfad;
}
} // namespace

EigenesZuhause::EigenesZuhause() : ordner_(QDir::temp().filePath(QStringLiteral("xvk-zuhause-XXXXXX"))) {
    if (!ordner_.isValid()) return;
    const struct {
        const char* variable;
        const char* ordner;
    } ziele[] = {{"HOME", "home"},
                 {"XDG_CONFIG_HOME", "config"},
                 {"XDG_DATA_HOME", "data"},
                 {"XDG_CACHE_HOME", "cache"},
                 {"XDG_STATE_HOME", "state"},
                 {"XDG_RUNTIME_DIR", "runtime"}};
    for (const auto& z : ziele)
        qputenv(z.variable, QFile::encodeName(unterordner(ordner_, z.ordner)));
    // Qt accepts a runtime folder only if nobody else may enter it.
    QFile::setPermissions(ordner_.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Qt's own settings (the file dialog's state) stay here, also when a test
    // points XDG_CONFIG_HOME at a folder of its own for a while: QSettings
    // takes the folder at its first use and writes at exit.
    const QString einstellungen = ordner_.filePath(QStringLiteral("config"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungen);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, einstellungen);
}

EigenesZuhause::~EigenesZuhause() = default;

} // namespace xvktest
