#include "engine/Lohnwerte.h"
#include "platform/Programmzustand.h"

namespace engine {

Lohneingaben& lohneingaben() {
    static Lohneingaben werte;
    [[maybe_unused]] static const bool registriert =
        platform::zustandRegistrieren("engine::lohneingaben", werte);
    return werte;
}

Lohnergebnisse& lohnergebnisse() {
    static Lohnergebnisse werte;
    [[maybe_unused]] static const bool registriert =
        platform::zustandRegistrieren("engine::lohnergebnisse", werte);
    return werte;
}

} // namespace engine
