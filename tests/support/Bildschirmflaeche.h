#pragma once
// The screen area windows may cover, set for one test: the offscreen
// platform's own screen is 800 x 600 pixels.
#include "platform/Windows.h"

#include <QRect>

namespace testsupport {

class Bildschirmflaeche {
public:
    explicit Bildschirmflaeche(const QRect& flaeche) { platform::setAvailableScreenArea(flaeche); }
    ~Bildschirmflaeche() { platform::setAvailableScreenArea(QRect()); }
    Bildschirmflaeche(const Bildschirmflaeche&) = delete;
    Bildschirmflaeche& operator=(const Bildschirmflaeche&) = delete;
};

} // namespace testsupport
