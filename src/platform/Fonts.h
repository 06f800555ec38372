#pragma once
// The old fonts the program names (Arial, Courier New, ...) mapped to their
// metric-compatible Liberation stand-ins, so printed columns keep their widths.
namespace platform {

// Safe to call more than once.
void installFontSubstitutes();

} // namespace platform
