#include "analysis/Fallaenderungen.h"

#include "analysis/Analysewerte.h"
#include "platform/Controls.h"

#include <functional>

namespace analysis {

using namespace platform;

void FallAenderungenVerfolgen(const std::vector<Control*>& controls) {
    auto markieren = [](std::function<void()>& handler) {
        handler = [eigener = std::move(handler)] {
            programmwerte().FallGeaendert = true;
            if (eigener) eigener();
        };
    };
    for (Control* c : controls) {
        if (auto* t = dynamic_cast<TextBox*>(c)) {
            markieren(t->onChange);
        } else if (auto* k = dynamic_cast<ComboBox*>(c)) {
            markieren(k->onChange);
            markieren(k->onClick);
        } else if (auto* s = dynamic_cast<ScrollBar*>(c)) {
            markieren(s->onChange);
            markieren(s->onScroll);
        } else if (dynamic_cast<CheckBox*>(c) || dynamic_cast<OptionButton*>(c)) {
            markieren(c->onClick);
        }
    }
}

FallAenderungUebergehen::FallAenderungUebergehen() : vorher_(programmwerte().FallGeaendert) {}

FallAenderungUebergehen::~FallAenderungUebergehen() {
    programmwerte().FallGeaendert = vorher_;
}

} // namespace analysis
