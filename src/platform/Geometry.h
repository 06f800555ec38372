#pragma once
// Positions and sizes in twips, as the window layouts give them: 1440 per
// inch, 15 per logical pixel (Qt's logical pixels are 96 per inch; high-dpi
// screens scale them on their own, so layouts stay the same everywhere).
#include <QRect>

namespace platform {

constexpr int TwipsPerInch = 1440;
constexpr int TwipsPerPixel = 15;

// Twips to logical pixels, rounded to the nearest pixel.
int toPixels(double twips);
// Logical pixels to twips.
inline int toTwips(int pixels) {
    return pixels * TwipsPerPixel;
}
QRect toPixels(double left, double top, double width, double height);

// Size of the primary screen in twips.
int screenWidthTwips();
int screenHeightTwips();

} // namespace platform
