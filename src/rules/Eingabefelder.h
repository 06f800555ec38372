#pragma once
// Number boxes the consultant types into: what an emptied box shows, which
// typed texts a box takes, and how it refuses the others. A refused text
// never stays in a box, so the box, the figures computed from it and the
// printout that copies it always show the same value.
#include <QChar>
#include <QString>
#include <optional>

namespace platform {
class TextBox;
}

namespace rules {

// The highest amount an amount box takes: eight whole digits leave every sum
// and product of the figures far inside the money type.
inline constexpr double Hoechstbetrag = 99999999.99;

// An emptied box shows "0" again, selected, so that the next key typed
// replaces it instead of standing before it. True when the box was empty
// (its change handler has then run again for "0").
bool LeerNull(platform::TextBox& box);

// The number a box shows, blanks around and one trailing `einheit` ("€" or
// "%") ignored; no value when the rest is no number or lies outside
// 0 ... hoechstens.
std::optional<double> Feldzahl(const QString& text, double hoechstens, QChar einheit = {});

// "Bitte für <was> einen Betrag von 0 bis 99.999.999,99 € eingeben!"
QString BetragsfeldMeldung(const QString& was);
// "Bitte für <was> einen Prozentsatz von 0 bis <hoechstens> eingeben!"
QString ProzentfeldMeldung(const QString& was, double hoechstens);

// Refuses what the box shows: the message (OK button, the title), then the
// last valid value `zuletzt` again, selected for the correction; a value
// outside 0 ... hoechstens (one never typed here) gives "0". The box's
// change handler runs for that text.
void EingabeAblehnen(platform::TextBox& box, const QString& meldung, const QString& titel, double zuletzt,
                     double hoechstens);

} // namespace rules
