#include "scenarios/Szenarioergebnisse.h"

#include "platform/Programmzustand.h"

namespace scenarios {

Szenarioergebnisse& szenarioergebnisse() {
    static Szenarioergebnisse e;
    [[maybe_unused]] static const bool registriert =
        platform::zustandRegistrieren("scenarios::szenarioergebnisse", e);
    return e;
}

Szenarioanbindung& szenarioanbindung() {
    static Szenarioanbindung a;
    [[maybe_unused]] static const bool registriert =
        platform::zustandRegistrieren("scenarios::szenarioanbindung", a);
    return a;
}

Ergebniswerte& ergebniswerte() {
    static Ergebniswerte w;
    [[maybe_unused]] static const bool registriert =
        platform::zustandRegistrieren("scenarios::ergebniswerte", w);
    return w;
}

} // namespace scenarios
