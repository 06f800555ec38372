#pragma once
// The program-wide values afresh between the cases of one test. Every test
// already starts from them (the test main resets before each test).
#include "platform/Programmzustand.h"

namespace xvktest {

inline void rechenwerteZuruecksetzen() {
    platform::programmzustandZuruecksetzen();
}

} // namespace xvktest
