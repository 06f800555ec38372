/*
 * Holds the one registered window as a bare pointer without owning it.
 */
#include "engine/LohnFenster.h"

namespace engine {

namespace {
LohnFenster* aktuellesFenster = nullptr;
}

void setLohnFenster(LohnFenster* fenster) {
    aktuellesFenster = fenster;
}

LohnFenster* lohnFenster() {
    return aktuellesFenster;
}

} // namespace engine
