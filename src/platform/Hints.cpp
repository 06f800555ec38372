#include "platform/Hints.h"

#include "platform/Controls.h"
#include "platform/Windows.h"

namespace platform {

QString tooltipFromTag(const QString& tag) {
    const QString prefix = QString::fromLatin1(TooltipTagPrefix);
    return tag.startsWith(prefix) ? tag.mid(prefix.size()) : QString();
}

bool showHint(const Control& control) {
    if (control.hint().isEmpty()) return false;
    Form* f = control.form();
    if (!f || !f->lblStatusPanel()) return false;
    f->showStatus(control.hint());
    return true;
}

} // namespace platform
