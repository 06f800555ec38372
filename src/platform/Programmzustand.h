#pragma once
// The program keeps most of its values in program-wide structs, one accessor
// each. Every struct registers its reset here at program start, so one call
// puts the whole program state back to its defaults (tests start
// every case from it). The program's own "new file" paths reset what they
// mean to reset themselves and do not use this.
//
// Also here: calling a function that a higher folder registers at start. A
// registration that a path needs and nobody made is a wiring fault; the
// debug and test builds report it by name instead of skipping the call.
#include <QStringList>
#include <functional>
#include <type_traits>
#include <utility>

namespace platform {

// Registers the reset of one struct under a name (the accessor's); returns
// true so an accessor can keep the result in a static and register once.
bool zustandRegistrieren(const char* name, std::function<void()> zuruecksetzen);

// The usual registration: the struct goes back to its default member values.
template <class T> bool zustandRegistrieren(const char* name, T& werte) {
    return zustandRegistrieren(name, [&werte] { werte = T{}; });
}

// The registration of a program-wide struct, made at namespace scope beside
// its accessor so that it runs at program start: the reset knows every struct
// before any of them is used. The reset calls the accessor and puts its
// struct back to the default member values.
//     const bool registriert = platform::zustandBeimStart("rules::grundwerte", grundwerte);
template <class T> bool zustandBeimStart(const char* name, T& (*zugriff)()) {
    return zustandRegistrieren(name, [zugriff] { zugriff() = T{}; });
}

// Resets the registered structs whose name begins with `bereich` ("rules::",
// "engine::lohn"), every one when it is empty, in the order of registration.
void programmzustandZuruecksetzen(const char* bereich = "");

// The names registered so far.
QStringList registrierteZustaende();

// What happens when a needed registration is missing. The debug build stops
// the program with the registration's name; the release build passes the call
// over. Tests install a reporter that fails the running test instead.
using FehlendeAnbindung = std::function<void(const char* name)>;
// Returns the reporter it replaces.
FehlendeAnbindung setFehlendeAnbindungMelder(FehlendeAnbindung melder);
void fehlendeAnbindungMelden(const char* name);

// Calls a registered function that the path needs; a missing one is reported
// and the default value comes back.
template <class F, class... A> auto aufrufen(const F& anbindung, const char* name, A&&... args) {
    using R = decltype(anbindung(std::forward<A>(args)...));
    if (anbindung) return anbindung(std::forward<A>(args)...);
    fehlendeAnbindungMelden(name);
    if constexpr (!std::is_void_v<R>) return R{};
}

} // namespace platform
