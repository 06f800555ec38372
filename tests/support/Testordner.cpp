/*
 * Holds one temporary folder for the running test in a function-local static, created by the first
 * call that needs a path and released at the test's end, so the next test gets a new one.
 */
#include "support/Testordner.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace xvktest {

namespace {
std::unique_ptr<QTemporaryDir>& ordner() {
    static std::unique_ptr<QTemporaryDir> o;
    return o;
}
} // namespace

QString testordner() {
    if (!ordner())
        ordner() = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("xvk-test-XXXXXX")));
    return ordner()->path();
}

QString testdatei(const QString& name) {
    return QDir(testordner()).filePath(name);
}

void testordnerAbschliessen(bool fehlgeschlagen) {
    if (!ordner()) return;
    if (fehlgeschlagen) {
        // Must precede the reset, whose destructor would otherwise delete the files.
        ordner()->setAutoRemove(false);
        std::printf("Dateien des Tests: %s\n", qPrintable(ordner()->path()));
    }
    ordner().reset();
}

} // namespace xvktest
