#pragma once
// The built-in series of the statistics over the years 1992 to 2007: the
// general health-insurance rate of each year and an index of mean collectively
// agreed pay rises (1992 = 100).
#include <cstdint>

namespace rules {

inline constexpr int StatistikErstesJahr = 1992;
inline constexpr int StatistikJahre = 16; // 1992 ... 2007

// The general KV rate in per cent of year 1992 + i; 2005 falls from 14.2 to
// 13.3 in July, when the employee's special contribution of 0.9 began.
float HistorieKVSatz(int i, std::int16_t rechenmonat);
// The pay index of year 1992 + i.
float HistorieLohnindex(int i);

} // namespace rules
