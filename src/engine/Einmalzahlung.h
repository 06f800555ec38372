#pragma once
// Contributions on a one-off payment of the month: only the part of the
// payment that still fits under the pro-rata annual ceiling is liable. With
// the March clause the payment counts towards the previous year and its
// ceilings. Lohnrechnen runs EinmalSVStufe right after SozialversicherungAN;
// the employer costs use EinmalSVBeitrag for the employer's shares.
#include "platform/Currency.h"

#include <cstdint>

namespace engine {

// The liable part of `zahlung` (Single) under the pro-rata ceiling:
// `brutto` the SV gross of the month, `grenze` the monthly ceiling, `monate`
// the elapsed months, `variante` EZVariante (0 by months, 1 by SV days and
// the liable pay so far `bisher`, other values: all of it). Never negative.
float EinmalSVBrutto(float zahlung, platform::Currency brutto, float grenze, std::int16_t monate,
                     std::int16_t variante, std::int16_t svTage, double bisher);

// The half contribution at the total rate `satz` on that liable part.
double EinmalSVBeitrag(float zahlung, platform::Currency brutto, float satz, float grenze,
                       std::int16_t monate, std::int16_t variante, std::int16_t svTage, double bisher);

// Stage 13: the employee's contributions and liable parts of Einmalzahlung,
// added to the monthly contributions. Does nothing without a payment.
void EinmalSVStufe();

} // namespace engine
