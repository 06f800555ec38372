#pragma once
// The employer side of the month: the employer's shares of the four
// contributions (with the one-off payment, private insurance, employees over
// 64, the March clause, the transition zone and the six mini-job kinds), the
// employee's shares as the levy overview shows them, the levies U1, U2, U3,
// the accident insurance, the chamber levy on a one-off payment and the
// employer's flat-rate taxes. Every statement that fails is passed over and
// leaves its target as it was.
//
// Lohnrechnen runs it after EinmalAnzeigen (it reads the one-off panels
// back); the printouts and the personnel-cost message run it again.
#include "rules/Umlagen.h"

#include <cstdint>

namespace engine {

void Arbeitgeberkosten();

// The insolvency levy rate (U3) of a calculation year in per cent, before the
// employer's exemption is applied; 0 up to 2008.
inline float InsolvenzUmlagesatzDesJahres(std::int16_t jahr) {
    return rules::InsolvenzgeldumlageDesJahres(jahr);
}

} // namespace engine
