#include "platform/Programmzustand.h"

#include <QtGlobal>

#include <cstring>
#include <utility>
#include <vector>

namespace platform {

namespace {

struct Eintrag {
    const char* name;
    std::function<void()> zuruecksetzen;
};

std::vector<Eintrag>& eintraege() {
    static std::vector<Eintrag> e;
    return e;
}

FehlendeAnbindung& melder() {
    static FehlendeAnbindung m;
    return m;
}

} // namespace

bool zustandRegistrieren(const char* name, std::function<void()> zuruecksetzen) {
    eintraege().push_back({name, std::move(zuruecksetzen)});
    return true;
}

void programmzustandZuruecksetzen(const char* bereich) {
    const std::size_t laenge = std::strlen(bereich);
    // By index: a reset that reaches another accessor for the first time
    // registers it while this loop runs.
    auto& e = eintraege();
    for (std::size_t i = 0; i < e.size(); ++i) {
        if (std::strncmp(e[i].name, bereich, laenge) != 0) continue;
        const auto f = e[i].zuruecksetzen;
        f();
    }
}

QStringList registrierteZustaende() {
    QStringList namen;
    for (const auto& e : eintraege())
        namen << QString::fromLatin1(e.name);
    return namen;
}

FehlendeAnbindung setFehlendeAnbindungMelder(FehlendeAnbindung m) {
    return std::exchange(melder(), std::move(m));
}

void fehlendeAnbindungMelden(const char* name) {
    if (melder()) {
        melder()(name);
        return;
    }
#ifndef NDEBUG
    qFatal("Nicht angebunden: %s", name);
#else
    qWarning("Nicht angebunden: %s", name);
#endif
}

} // namespace platform
