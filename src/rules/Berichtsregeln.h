#pragma once
// Year rules behind the rows of the net-pay report: the health rate the
// employee pays in total, and the flat levies and flat tax of a mini-job by
// period.
#include <cstdint>

namespace rules {

// The health rate the employee's contribution is computed with from July
// 2005: the general rate plus the special 0.9 points up to 2014, plus the
// additional rate of the insurer from 2015.
double KVGesamtsatz(float kvSatz, float kvZusatzsatz, std::int16_t rechenjahr);

// The employer's flat contributions to health and pension insurance for a
// mini-job, in per cent: 10 / 12 before April 2003, 11 / 12 to June 2006,
// 13 / 15 from July 2006.
struct MinijobSaetze {
    int kv = 0;
    int rv = 0;
};
MinijobSaetze MinijobPauschalsaetze(int jahr, int monat);

// The flat contributions of a mini-job in a private household (5 % each).
inline constexpr MinijobSaetze MinijobHaushaltssaetze{5, 5};

// The employer's flat tax on a mini-job in per cent: kind 2 the 20 % of
// § 40a (2) EStG; kind 0 the 2 % of the flat levy from April 2003, tax free
// (0) before.
int MinijobPauschsteuerProzent(std::int16_t miniJobSteuerArt, int jahr, int monat);

} // namespace rules
