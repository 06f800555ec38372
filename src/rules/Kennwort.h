#pragma once
// The optional start password. It is never kept in a form that gives the
// password back: the settings file holds a salted PBKDF2 hash
// "pbkdf2-sha256$<iterations>$<salt, hex>$<hash, hex>" of the password's
// UTF-8 bytes, and a typed entry is checked against it.
#include <QString>

namespace rules {

// Iterations of a newly made value.
inline constexpr int KennwortIterationen = 100000;
// More than this would keep the user waiting for each try; such a value is an
// invalid setting, not a password.
inline constexpr int KennwortHoechstIterationen = 1000000;

// A value to store for the password, with a fresh random salt. Longer than
// 24 characters: readers need a buffer for the whole value.
QString KennwortCodieren(const QString& kennwort, int iterationen = KennwortIterationen);

// True when the typed entry matches the stored value. A stored value that is
// not in the format above never matches.
bool KennwortPruefen(const QString& eingabe, const QString& gespeichert);

// Why a stored value in the format above cannot be checked (it asks for more
// iterations than allowed), in German; empty when it can be checked or is in
// no known format (that one merely never matches).
QString KennwortwertFehler(const QString& gespeichert);

} // namespace rules
