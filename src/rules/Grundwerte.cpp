#include "rules/Grundwerte.h"
#include "platform/Programmzustand.h"

namespace rules {

Grundwerte& grundwerte() {
    static Grundwerte g;
    [[maybe_unused]] static const bool registriert = platform::zustandRegistrieren("rules::grundwerte", g);
    return g;
}

bool abMonat(int jahr, int monat) {
    const auto& g = grundwerte();
    return g.Rechenjahr > jahr || (g.Rechenjahr == jahr && g.Rechenmonat >= monat);
}

} // namespace rules
