#pragma once
// The employees' chamber levy (Arbeitnehmerkammer): only Bremen and the
// Saarland raise it, and only in the western region.
#include <cstdint>

namespace rules {

struct Kammersaetze {
    float Prozent = 0; // rate of the taxable gross
    float Ab = 0;      // levied from this gross on
    float Max = 0;     // monthly cap; 0 none
};

// True where the levy applies: western region, Land Bremen (3) or Saarland (9).
bool Kammerbeitragsland(std::int16_t rechtskreis, std::int16_t landnummer);

// The rates in force for a Land: the next-period defaults where the levy
// applies, otherwise zero.
Kammersaetze KammersaetzeFuerLand(std::int16_t rechtskreis, std::int16_t landnummer);

} // namespace rules
