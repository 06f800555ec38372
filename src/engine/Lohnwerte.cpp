/*
 * Keeps one program-wide instance each of the inputs and the results, built on first call, and
 * passes both accessors to zustandBeimStart during static initialisation.
 */
#include "engine/Lohnwerte.h"
#include "platform/Programmzustand.h"

namespace engine {

Lohneingaben& lohneingaben() {
    static Lohneingaben werte;
    return werte;
}
[[maybe_unused]] const bool lohneingabenRegistriert =
    platform::zustandBeimStart("engine::lohneingaben", lohneingaben);

Lohnergebnisse& lohnergebnisse() {
    static Lohnergebnisse werte;
    return werte;
}
[[maybe_unused]] const bool lohnergebnisseRegistriert =
    platform::zustandBeimStart("engine::lohnergebnisse", lohnergebnisse);

} // namespace engine
