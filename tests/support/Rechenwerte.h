#pragma once
// The program-wide values one recalculation reads and writes: the engine's
// inputs and results and the year rules' values.
#include "engine/Lohnwerte.h"
#include "rules/Beitraege.h"
#include "rules/Grundwerte.h"
#include "rules/Kirchensteuer.h"
#include "rules/Lohnsteuer.h"
#include "rules/Rechenjahr.h"

namespace xvktest {

inline void rechenwerteZuruecksetzen() {
    engine::lohneingaben() = {};
    engine::lohnergebnisse() = {};
    rules::grundwerte() = {};
    rules::jahreseingaben() = {};
    rules::jahresparameter() = {};
    rules::beitragswerte() = {};
    rules::steuerwerte() = {};
    rules::steuerpauschalen() = {};
}

} // namespace xvktest
