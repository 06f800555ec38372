#pragma once
// The monthly limits of the employee-financed company pension (BAV): what is
// tax-free under § 3 Nr. 63 EStG and SV-free under § 1 Abs. 1 Nr. 9 SvEV.
// Both are measured on the ceiling of the general pension insurance, west,
// for every employee (rules::BAVBezugsgrenze).
#include <cstdint>

namespace rules {

// 4 % of the monthly ceiling, unrounded.
double BAVVierProzent(std::int16_t rechenjahr);
// Its whole-number part, as the route limits use it.
double BAVVierProzentGanz(std::int16_t rechenjahr);

// The amount tax-free on top of the 4 % under § 3 Nr. 63 EStG: 1 800 a year
// up to 2017, from 2018 another 4 % of the yearly ceiling (whole euros), for
// a Knappschaft member too.
float Aufstockung63Jahr(std::int16_t rechenjahr);
float Aufstockung63Monat(std::int16_t rechenjahr);

// The monthly extra amount a Pensionskasse or Pensionsfonds gets on top of
// the whole 4 %:
// - before 2005 none;
// - 2005 to 2017 the top-up for promises given after 2004, none when a
//   direct insurance is flat-taxed under § 40b (old version);
// - from 2018 the limit is 8 % for every promise, less what is flat-taxed
//   under § 40b (old version).
// `pauschal40b` is the monthly direct-insurance contribution flat-taxed under
// § 40b (0 when there is none).
double BAVZusatzbetrag(std::int16_t rechenjahr, bool zusageNach2004, double pauschal40b);

// Tax-free and SV-free part of a direct insurance under § 3 Nr. 63 by salary
// conversion. `nurSteuerfrei`: only the top-up is used, nothing SV-free;
// `begrenzt`: the amount is held to the limits.
struct DVFreibetraege {
    double steuerfrei = 0;
    double svfrei = 0;
};
DVFreibetraege DV363Freibetraege(std::int16_t rechenjahr, double betrag, bool nurSteuerfrei, bool begrenzt);

} // namespace rules
