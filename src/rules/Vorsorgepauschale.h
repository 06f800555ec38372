#pragma once
// The flat allowance for provident expenses built into the wage-tax tables,
// for every year 1992-2026.
#include <cstdint>

namespace rules {

// The Vorsorgepauschale of year code `jahr` for the annual wage `lohn`;
// `faktor` 2 for the splitting of class III, else 1; `tabelle` 0 general,
// 1 special table. Writes the wage back where the year's rule changes it
// (2004 cut to cents; 2005-2009 raised for pension payments and capped;
// 2010-2025 and code 127 with the general table capped at the pension
// ceiling). A year code outside 92 ... 127 gives 0.
double VorsorgepauschaleBerechnen(std::int16_t faktor, double& lohn, std::int16_t tabelle, std::int16_t jahr);

// 2005-2009: the comparison amount under the rules of 2004; 2010-2026: the
// partial amount for health and care insurance; 0 otherwise. The wage is not
// changed.
double Vorsorgepauschale2005(std::int16_t faktor, double lohn, std::int16_t tabelle, std::int16_t jahr);

} // namespace rules
