#include "analysis/Modulanbindung.h"

#include "platform/Programmzustand.h"

namespace analysis {

Modulanbindung& modulanbindung() {
    static Modulanbindung a;
    [[maybe_unused]] static const bool registriert =
        platform::zustandRegistrieren("analysis::modulanbindung", a);
    return a;
}

} // namespace analysis
