#pragma once
// The layout check every window test runs on a shown window: captions that
// do not fit their control, and visible controls of one container that
// cover each other. Frames, pictures and lines hold or cross others; pass
// further controls that lie behind others by design in `dahinter`.
#include <QList>
#include <QStringList>

class QWidget;

namespace testsupport {

QStringList layoutFehler(const QWidget& fenster, const QList<const QWidget*>& dahinter = {});

} // namespace testsupport
