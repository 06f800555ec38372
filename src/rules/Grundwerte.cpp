#include "rules/Grundwerte.h"

namespace rules {

Grundwerte& grundwerte() {
    static Grundwerte g;
    return g;
}

bool abMonat(int jahr, int monat) {
    const auto& g = grundwerte();
    return g.Rechenjahr > jahr || (g.Rechenjahr == jahr && g.Rechenmonat >= monat);
}

} // namespace rules
