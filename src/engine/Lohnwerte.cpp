#include "engine/Lohnwerte.h"

namespace engine {

Lohneingaben& lohneingaben() {
    static Lohneingaben werte;
    return werte;
}

Lohnergebnisse& lohnergebnisse() {
    static Lohnergebnisse werte;
    return werte;
}

} // namespace engine
