#pragma once
// What the input window needs of the module window, which lives in a later
// folder: the module window registers these functions at start. Until it is
// registered, the hand-over and the reset's module steps are skipped.
#include <functional>

namespace analysis {

struct Modulanbindung {
    // The hand-over: the module window (created and loaded on first use) is
    // placed at the given position of the input window (twips) and shown
    // modeless.
    std::function<void(int left, int top)> Zeigen;
    // Reset of a new case, first the VWL amounts and their tick ...
    std::function<void()> VWLLeeren;
    // ... then the conversion, the waiver option, the subsidy and the new route.
    std::function<void()> NeueBAVLeeren;
};

Modulanbindung& modulanbindung();

} // namespace analysis
