/*
 * Looks up a yearly levy rate in a table that lists only the years of change.
 */
#include "rules/Umlagen.h"

#include "rules/Jahrescodes.h"

namespace rules {

namespace {

struct Umlagesatz {
    std::int16_t abJahr; // in force from this year until the next entry
    float satz;
};

constexpr Umlagesatz kInsolvenzgeldumlage[] = {
    {jahr2009, 0.1f},  {jahr2010, 0.41f}, {jahr2011, 0.0f},  {jahr2012, 0.04f},
    {jahr2013, 0.15f}, {jahr2016, 0.12f}, {jahr2017, 0.09f}, {jahr2018, 0.06f},
    {jahr2021, 0.12f}, {jahr2022, 0.09f}, {jahr2023, 0.06f}, {jahr2025, 0.15f},
};

} // namespace

float InsolvenzgeldumlageDesJahres(std::int16_t jahr) {
    float satz = 0.0f;
    // The last match wins, so entries must ascend by year; 2014 has none and keeps 0.15 from 2013.
    for (const auto& u : kInsolvenzgeldumlage)
        if (jahr >= u.abJahr) satz = u.satz;
    return satz;
}

} // namespace rules
