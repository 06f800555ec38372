#include "platform/Geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace platform {

int toPixels(double twips) {
    return int(std::lround(twips / TwipsPerPixel));
}

QRect toPixels(double left, double top, double width, double height) {
    // Edges rounded, not sizes, so neighbouring controls stay flush.
    const int l = toPixels(left), t = toPixels(top);
    return QRect(l, t, toPixels(left + width) - l, toPixels(top + height) - t);
}

static QRect screenRect() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 1024, 768);
}

int screenWidthTwips() {
    return toTwips(screenRect().width());
}
int screenHeightTwips() {
    return toTwips(screenRect().height());
}

} // namespace platform
