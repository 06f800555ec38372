#pragma once
// The mark of a changed case (programmwerte().FallGeaendert): every control
// that edits a value the case file stores sets it, in whichever window the
// user changes it; the quit and load questions then offer to save. The
// start, "Einträge Löschen", load and save clear it.
#include <vector>

namespace platform {
class Control;
}

namespace analysis {

// Wraps the handlers of `controls` so that each run marks the case changed,
// whoever set the control: Change of text boxes, Change and Click of combo
// boxes, Change and Scroll of scroll bars, Click of check boxes and options.
// Call it after the window's own handlers are wired.
void FallAenderungenVerfolgen(const std::vector<platform::Control*>& controls);

// While it lives, what code sets into the controls (a window filled from the
// case) leaves the mark as it was before.
class FallAenderungUebergehen {
public:
    FallAenderungUebergehen();
    ~FallAenderungUebergehen();
    FallAenderungUebergehen(const FallAenderungUebergehen&) = delete;
    FallAenderungUebergehen& operator=(const FallAenderungUebergehen&) = delete;

private:
    bool vorher_;
};

} // namespace analysis
