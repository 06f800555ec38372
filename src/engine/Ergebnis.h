#pragma once
// The last section of the recalculation: result captions, net pay, total
// gross, employer costs, personnel costs, net-pay percentage, pie-chart values,
// chart and colours.

namespace engine {

// Stages 14 to 16; expects the taxes and the employee contributions of the
// month (one-off parts included) to be known.
void Ergebnisanzeige();

// The flat-rate taxes on the flat-taxed direct insurance (wage tax,
// surcharge, church tax), whoever bears them.
double PauschalsteuerBerechnen();

} // namespace engine
