/*
 * Converts between OLE colour numbers, Qt colours and the sixteen QBasic colours. An OLE number
 * holds either red, green and blue from the lowest byte upwards, or a system colour index marked
 * by the top bit.
 */
#include "platform/Colors.h"
#include "platform/Errors.h"

#include <QGuiApplication>
#include <QPalette>

namespace platform {

QColor toQColor(OleColor color) {
    const auto u = static_cast<std::uint32_t>(color);
    // With the top bit set, the low byte selects a palette role: 0x80000005 gives the Base colour.
    // The palette is read at each call, so a colour obtained earlier does not follow a later theme
    // change.
    if (u & 0x80000000u) {
        const QPalette pal = QGuiApplication::palette();
        switch (u & 0xFF) {
        case 0x05:
            return pal.color(QPalette::Base);
        case 0x08:
            return pal.color(QPalette::Text);
        case 0x07:
            return pal.color(QPalette::WindowText);
        case 0x04:
            return pal.color(QPalette::Window);
        case 0x02:
        case 0x0D:
            return pal.color(QPalette::Highlight);
        case 0x09:
        case 0x0E:
            return pal.color(QPalette::HighlightedText);
        case 0x10:
            return pal.color(QPalette::Dark);
        case 0x11:
            return pal.color(QPalette::Disabled, QPalette::Text);
        case 0x12:
            return pal.color(QPalette::ButtonText);
        case 0x14:
            return pal.color(QPalette::Light);
        case 0x15:
            return pal.color(QPalette::Shadow);
        case 0x16:
            return pal.color(QPalette::Midlight);
        case 0x17:
            return pal.color(QPalette::ToolTipText);
        case 0x18:
            return pal.color(QPalette::ToolTipBase);
        default:
            // Indexes without a case of their own take the button colour.
            return pal.color(QPalette::Button);
        }
    }
    // Red sits in the lowest byte, so 0x0000FF is red, not blue.
    return QColor(u & 0xFF, (u >> 8) & 0xFF, (u >> 16) & 0xFF);
}

OleColor fromQColor(const QColor& c) {
    // Transparency is dropped, and a colour that came from a system index returns as a plain
    // number.
    return OleColor(c.red() | (c.green() << 8) | (c.blue() << 16));
}

OleColor qbColor(int n) {
    static const OleColor table[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                       0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                       0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    if (n < 0 || n > 15) raiseError(5); // invalid procedure call
    return table[n];
}

} // namespace platform
