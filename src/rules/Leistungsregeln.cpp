/*
 * Picks the year-dependent amounts for unemployment and parental benefit and derives the parental
 * replacement rate from the income. The functions share no state and do not call one another, so
 * the result follows from the arguments alone and the order of calls is free.
 */
#include "rules/Leistungsregeln.h"

#include "platform/Numbers.h"
#include "rules/Betragstexte.h"
#include "rules/Jahrescodes.h"

#include <algorithm>

namespace rules {

float ALGSVPauschale(std::int16_t jahr) {
    return jahr >= jahr2019 ? 0.20f : 0.21f;
}

float ALGArbeitnehmerPauschbetrag(std::int16_t jahr) {
    if (jahr >= jahr2023) return 1230;
    if (jahr >= jahr2012) return 1000;
    return 920;
}

float ALGEntlastungsbetragKlasse2(std::int16_t jahr) {
    if (jahr >= jahr2023) return 4260;
    if (jahr == jahr2022) return 4008;
    if (jahr >= jahr2016) return 1908;
    if (jahr >= jahr2006) return 1308;
    return 1380;
}

std::int16_t ALGTarifjahr(std::int16_t jahr) {
    return jahr == jahr2015 ? jahr2014 : jahr;
}

double ElterngeldWKAbzug(std::int16_t jahr) {
    // The twelfth to cents, as the window shows it and subtracts it.
    double pauschbetrag = 1000;
    if (jahr <= jahr2012)
        pauschbetrag = 920;
    else if (jahr >= jahr2024)
        pauschbetrag = 1230;
    return Runden(pauschbetrag / 12, 2);
}

double ElterngeldBasisGrenze(std::int16_t jahr) {
    return jahr >= jahr2011 ? 2769.23 : 2700;
}

// Only full steps of 2 euro count: a basis of 900.50 lies 99.50 below 1000, giving 49 steps and
// 0.67 + 0.049 = 0.719. The upper cap is reached at 340, the lower limit at 1240.
float ElterngeldErsatzrate(double basis, std::int16_t jahr) {
    if (basis < 1000) {
        const double plus = platform::Int((1000 - basis) / 2) * 0.001;
        return static_cast<float>(0.67 + std::min(plus, 0.33));
    }
    if (jahr >= jahr2011 && basis > 1200) {
        const double minus = platform::Int((basis - 1200) / 2) * 0.001;
        return static_cast<float>(std::max(0.65, 0.67 - minus));
    }
    return 0.67f;
}

} // namespace rules
