#include "rules/Kammerbeitrag.h"

#include "rules/Rechenjahr.h"

namespace rules {

bool Kammerbeitragsland(std::int16_t rechtskreis, std::int16_t landnummer) {
    return rechtskreis == 0 && (landnummer == 3 || landnummer == 9);
}

Kammersaetze KammersaetzeFuerLand(std::int16_t rechtskreis, std::int16_t landnummer) {
    if (!Kammerbeitragsland(rechtskreis, landnummer)) return {};
    const auto& fz = folgezeitraum();
    return {fz.KammerProzentVorgabe, fz.KammerAbVorgabe, fz.KammerMaxVorgabe};
}

} // namespace rules
