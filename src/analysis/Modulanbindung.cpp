#include "analysis/Modulanbindung.h"

#include "platform/Programmzustand.h"

namespace analysis {

Modulanbindung& modulanbindung() {
    static Modulanbindung a;
    return a;
}
[[maybe_unused]] const bool modulanbindungRegistriert =
    platform::zustandBeimStart("analysis::modulanbindung", modulanbindung);

} // namespace analysis
