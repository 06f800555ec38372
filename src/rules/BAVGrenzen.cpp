/*
 * Derives the monthly limits for a company pension from the pension ceiling and the year tables.
 * The 4 % amount and the yearly top-up divided by 12 are the two building blocks. The routines for
 * the extra amount and for the direct-insurance split combine them and keep no state.
 */
#include "rules/BAVGrenzen.h"

#include "platform/Numbers.h"
#include "rules/Beitraege.h"
#include "rules/Jahrescodes.h"
#include "rules/Jahrestabellen.h"
#include "rules/Jahreswechsel.h"

#include <algorithm>

namespace rules {

double BAVVierProzent(std::int16_t rechenjahr) {
    return 0.04 * double(BAVBezugsgrenze(rechenjahr));
}

double BAVVierProzentGanz(std::int16_t rechenjahr) {
    return platform::Int(BAVVierProzent(rechenjahr));
}

float Aufstockung63Jahr(std::int16_t rechenjahr) {
    // The cast picks the overload that takes an int; without it this function would call itself
    // without end.
    return Aufstockung63Jahr(int(rechenjahr));
}

float Aufstockung63Monat(std::int16_t rechenjahr) {
    return Aufstockung63Jahr(rechenjahr) / 12;
}

double BAVZusatzbetrag(std::int16_t rechenjahr, bool zusageNach2004, double pauschal40b) {
    if (rechenjahr < jahr2005) return 0;
    const double aufstockung = Aufstockung63Monat(rechenjahr);
    if (rechenjahr < jahr2018) return zusageNach2004 && pauschal40b <= 0 ? aufstockung : 0;
    // The inner max ignores a negative contribution, the outer one stops at 0 when the flat-taxed
    // part exceeds the top-up.
    return std::max(0.0, aufstockung - std::max(0.0, pauschal40b));
}

DVFreibetraege DV363Freibetraege(std::int16_t rechenjahr, double betrag, bool nurSteuerfrei, bool begrenzt) {
    const double vier = BAVVierProzent(rechenjahr);
    const double aufstockung = Aufstockung63Monat(rechenjahr);
    DVFreibetraege f;
    f.steuerfrei = betrag;
    if (nurSteuerfrei) {
        if (begrenzt && f.steuerfrei > aufstockung) f.steuerfrei = aufstockung;
        f.svfrei = 0;
    } else if (begrenzt) {
        if (f.steuerfrei > vier + aufstockung) f.steuerfrei = vier + aufstockung;
        // With limits of 300 and 300, an amount of 700 gives 600 tax-free and 300 SV-free.
        f.svfrei = f.steuerfrei > vier ? vier : f.steuerfrei;
    } else {
        f.svfrei = f.steuerfrei;
    }
    return f;
}

} // namespace rules
