#pragma once
// Colours as the program stores them: a 32-bit number &HBBGGRR (blue in the
// high byte, red in the low byte), as the settings file, the colour dialog and
// the windows hand them over; plus the system colours &H800000xx of the old
// platform, which follow the palette.

#include <QColor>
#include <cstdint>

namespace platform {

// A colour as the windows write it (a 32-bit Long, system colours negative).
using OleColor = std::int32_t;

// RGB(r, g, b) of the old runtime: &HBBGGRR.
constexpr OleColor rgb(int r, int g, int b) {
    return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}

constexpr OleColor systemColor(int n) {
    return static_cast<OleColor>(0x80000000u | unsigned(n));
}
// The system colours the windows use.
constexpr OleColor SysWindowBackground = systemColor(0x05);
constexpr OleColor SysWindowText = systemColor(0x08);
constexpr OleColor SysHighlight = systemColor(0x0D);
constexpr OleColor SysHighlightText = systemColor(0x0E);
constexpr OleColor SysButtonFace = systemColor(0x0F);
constexpr OleColor SysButtonShadow = systemColor(0x10);
constexpr OleColor SysGrayText = systemColor(0x11);
constexpr OleColor SysButtonText = systemColor(0x12);
constexpr OleColor SysInfoBackground = systemColor(0x18);

constexpr OleColor ColorBlack = 0x000000;
constexpr OleColor ColorWhite = 0xFFFFFF;
constexpr OleColor ColorRed = 0x0000FF;
constexpr OleColor ColorGreen = 0x00FF00;
constexpr OleColor ColorBlue = 0xFF0000;
constexpr OleColor ColorYellow = 0x00FFFF;

// The Qt colour of a value; system colours come from the application palette.
QColor toQColor(OleColor color);
// The &HBBGGRR value of a Qt colour (alpha dropped).
OleColor fromQColor(const QColor& color);
// The same under the names the dialogs use.
inline QColor colorFromBgr(OleColor bgr) {
    return toQColor(bgr);
}
inline OleColor bgrFromColor(const QColor& color) {
    return fromQColor(color);
}
// QBColor(n) of the old runtime: the 16 basic colours, n from 0 to 15.
OleColor qbColor(int n);

} // namespace platform
