/*
 * Answers year-dependent payroll rules from fixed thresholds; the functions share no state and
 * compare year codes, not calendar years.
 */
#include "rules/Versicherungsregeln.h"

#include "rules/Jahrescodes.h"

namespace rules {

std::int16_t Pauschal40bGrenzeDesJahres(std::int16_t rechenjahr) {
    if (rechenjahr < jahr1996) return 250;
    if (rechenjahr < ersterEuroJahr) return 284;
    return 146;
}

float GleitzoneObergrenze(std::int16_t rechenjahr, std::int16_t rechenmonat, std::int16_t gleitzoneAlt) {
    const int y = rechenjahr;
    float grenze = y < jahr2013 ? 800.0f : float(850 - 50 * gleitzoneAlt);
    // Later checks override earlier ones, so order matters: October 2022 gets 1300 here, then
    // 1600.
    if ((y == jahr2019 && rechenmonat > 6) || y > jahr2019) grenze = 1300;
    if (y == jahr2022 && rechenmonat > 9) grenze = 1600;
    if (y >= jahr2023) grenze = 2000;
    return grenze;
}

float KVStandardsatz(std::int16_t rechenjahr, std::int16_t rechenmonat, bool rentner) {
    // Covers July 2009 to December 2010; every other date, even before 2009, falls through to the
    // rates below.
    if ((rechenjahr == jahr2009 && rechenmonat > 6) || rechenjahr == jahr2010) return rentner ? 13.4f : 14.0f;
    return rentner ? 14.0f : 14.6f;
}

bool MiniJobRegeln(std::int16_t rechenjahr, std::int16_t rechenmonat) {
    return rechenjahr > jahr2003 || (rechenjahr == jahr2003 && rechenmonat > 3);
}

int VWLSchritt(std::int16_t rechenjahr) {
    return rechenjahr >= ersterEuroJahr ? 10 : 13;
}

} // namespace rules
