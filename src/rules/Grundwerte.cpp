#include "rules/Grundwerte.h"
#include "platform/Programmzustand.h"

namespace rules {

Grundwerte& grundwerte() {
    static Grundwerte g;
    return g;
}
[[maybe_unused]] const bool grundwerteRegistriert =
    platform::zustandBeimStart("rules::grundwerte", grundwerte);

bool abMonat(int jahr, int monat) {
    const auto& g = grundwerte();
    return g.Rechenjahr > jahr || (g.Rechenjahr == jahr && g.Rechenmonat >= monat);
}

} // namespace rules
