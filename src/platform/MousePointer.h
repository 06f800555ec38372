#pragma once
// The screen's mouse pointer: the hourglass while a long command runs, the
// normal pointer otherwise. One switch for the whole program, as the old
// platform had it: switching it on twice needs one switch back.
namespace platform {

void setHourglass(bool on);
bool hourglass();

// The hourglass for a scope; the normal pointer again when the scope ends,
// also when a command leaves it early.
class HourglassScope {
public:
    HourglassScope() { setHourglass(true); }
    ~HourglassScope() { setHourglass(false); }
    HourglassScope(const HourglassScope&) = delete;
    HourglassScope& operator=(const HourglassScope&) = delete;
};

} // namespace platform
