#pragma once
// The hourglass pointer while a longer command runs.

namespace platform {

// Shows the hourglass for its lifetime; the pointer returns to the default
// when it goes, also when an error ends the command.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace platform
