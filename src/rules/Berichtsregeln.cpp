/*
 * Picks the report's health rate and mini-job levies by comparing the calculation period with
 * fixed start months.
 */
#include "rules/Berichtsregeln.h"

#include "rules/Jahrescodes.h"

namespace rules {

namespace {

bool ab(int jahr, int monat, int abJahr, int abMonat) {
    return jahr > abJahr || (jahr == abJahr && monat >= abMonat);
}

} // namespace

double KVGesamtsatz(float kvSatz, float kvZusatzsatz, std::int16_t rechenjahr) {
    if (rechenjahr > jahr2014) return static_cast<double>(kvSatz) + static_cast<double>(kvZusatzsatz);
    return static_cast<double>(kvSatz) + 0.9;
}

MinijobSaetze MinijobPauschalsaetze(int jahr, int monat) {
    // The latest start is tested first: May 2006 misses July 2006 but lies after April 2003, which
    // gives 11 and 12.
    if (ab(jahr, monat, jahr2006, 7)) return {13, 15};
    if (ab(jahr, monat, jahr2003, 4)) return {11, 12};
    return {10, 12};
}

int MinijobPauschsteuerProzent(std::int16_t miniJobSteuerArt, int jahr, int monat) {
    if (miniJobSteuerArt == 2) return 20;
    return ab(jahr, monat, jahr2003, 4) ? 2 : 0;
}

} // namespace rules
