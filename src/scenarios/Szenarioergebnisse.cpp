/*
 * Provides three program-wide objects, each built on the first call of its accessor, so code
 * running during static initialisation can use them in any order.
 */
#include "scenarios/Szenarioergebnisse.h"

#include "platform/Programmzustand.h"

namespace scenarios {

Szenarioergebnisse& szenarioergebnisse() {
    static Szenarioergebnisse e;
    return e;
}
// The initialiser is there for its call at start; nothing here reads the flag.
[[maybe_unused]] const bool szenarioergebnisseRegistriert =
    platform::zustandBeimStart("scenarios::szenarioergebnisse", szenarioergebnisse);

Szenarioanbindung& szenarioanbindung() {
    static Szenarioanbindung a;
    return a;
}
[[maybe_unused]] const bool szenarioanbindungRegistriert =
    platform::zustandBeimStart("scenarios::szenarioanbindung", szenarioanbindung);

Ergebniswerte& ergebniswerte() {
    static Ergebniswerte w;
    return w;
}
[[maybe_unused]] const bool ergebniswerteRegistriert =
    platform::zustandBeimStart("scenarios::ergebniswerte", ergebniswerte);

} // namespace scenarios
