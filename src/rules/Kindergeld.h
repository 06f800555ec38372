#pragma once
// Child benefit per month and the monthly tax-free amount for pension
// payments and old age.
#include "platform/Currency.h"

#include <cstdint>

namespace rules {

// Monthly child benefit for `kinder` child allowances (halves count as a
// child) in year code `jahr`; 0 unless `berechtigt` is -1. 2019 follows
// rules::grundwerte().Rechenmonat.
double KindergeldBetrag(float kinder, std::int16_t berechtigt, std::int16_t jahr);

// Versorgungsfreibetrag with its Zuschlag plus Altersentlastungsbetrag per
// month. `beginnIndex`: 0 "vor 2005", 1 = 2005 ... 21 = 2025;
// `geburtsjahrIndex`: 0 "vor 1940", i = 1939 + i.
double Versorgungsfreibetrag(std::int16_t jahr, std::int16_t ueber64, float versorgungsbezug,
                             platform::Currency lohnbasis, std::int16_t beginnIndex,
                             std::int16_t geburtsjahrIndex, platform::Currency sonderVersorgung,
                             platform::Currency januarVersorgung);

} // namespace rules
