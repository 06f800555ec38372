#pragma once
// Year rules the settings window shows and stores: the flat-tax limit of the
// direct insurance under § 40b, the upper limit of the transition zone, the
// general health rate, the mini-job rules of April 2003 and the VWL steps.
#include <cstdint>

namespace rules {

// Monthly limit of a direct-insurance contribution flat-taxed under § 40b:
// 250 DM to 1995, 284 DM 1996 to 2001, 146 € from 2002.
std::int16_t Pauschal40bGrenzeDesJahres(std::int16_t rechenjahr);

// Upper limit of the transition zone (Gleitzone / Übergangsbereich) for a
// year and month; `gleitzoneAlt` 1 keeps the 800 limit of 2003 to 2012.
float GleitzoneObergrenze(std::int16_t rechenjahr, std::int16_t rechenmonat, std::int16_t gleitzoneAlt);

// The general health rate from 2009 (13.4 / 14.0 for pensioners).
float KVStandardsatz(std::int16_t rechenjahr, std::int16_t rechenmonat, bool rentner);

// The mini-job rules (400 €, "Mini-Job") from April 2003.
bool MiniJobRegeln(std::int16_t rechenjahr, std::int16_t rechenmonat);

// Monthly pay limit of a trainee up to which the employer bears all
// contributions (Geringverdienergrenze, § 20 Abs. 3 SGB IV): 325 €.
inline constexpr double GeringverdienerEntgeltgrenze = 325;

// VWL amounts are offered in steps of 10 € from 2002, 13 DM before.
int VWLSchritt(std::int16_t rechenjahr);

} // namespace rules
