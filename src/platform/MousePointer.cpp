#include "platform/MousePointer.h"

#include <QApplication>
#include <QCursor>

namespace platform {

namespace {
bool busy = false;
bool overridden = false; // the override pointer Qt holds for us
} // namespace

void setHourglass(bool on) {
    busy = on;
    if (on && !overridden && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        overridden = true;
    } else if (!on && overridden) {
        QApplication::restoreOverrideCursor();
        overridden = false;
    }
}

bool hourglass() {
    return busy;
}

} // namespace platform
