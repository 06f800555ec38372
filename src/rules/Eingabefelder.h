#pragma once
// Number boxes the consultant types into: what an emptied box shows, which
// typed texts a box takes, and how it refuses the others. A refused text
// never stays in a box, so the box, the figures computed from it and the
// printout that copies it always show the same value.
#include <QChar>
#include <QString>
#include <functional>
#include <optional>

namespace platform {
class TextBox;
class TextEntry;
} // namespace platform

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
// mindestens ... hoechstens.
std::optional<double> Feldzahl(const QString& text, double hoechstens, QChar einheit = {},
                               double mindestens = 0);

// "Bitte für <was> einen Betrag von 0 bis 99.999.999,99 € eingeben!"
QString BetragsfeldMeldung(const QString& was, double hoechstens = Hoechstbetrag, double mindestens = 0);
// "Bitte für <was> einen Prozentsatz von 0 bis <hoechstens> eingeben!"
QString ProzentfeldMeldung(const QString& was, double hoechstens);

// Refuses what the box shows: the message (with `symbol`, the title), then
// the text the box had before the user's edit began, selected for the
// correction. The box's change handler runs for that text.
void EingabeAblehnen(platform::TextEntry& box, const QString& meldung, const QString& titel, int symbol = 0);
// True from the refusal's message until the text from before is back: a
// handler that reformats the box on leaving leaves it alone meanwhile (the
// message took the focus, the user has not left the box).
bool WirdAbgelehnt(const platform::TextEntry& box);

// Makes `box` a number box. A key other than a digit, Backspace or one of
// `zeichen` is refused by `ablehnen` (the field's message and the text from
// before the edit) instead of being dropped unseen. A pasted or dropped text
// goes in bare: blanks, the thousands separators of a written number and a
// trailing `einheit` are taken off; a text with anything else the keys could
// not type is refused as a whole. What goes in meets the change handler's
// check as typed keys do.
void Zahlfeld(platform::TextEntry& box, const QString& zeichen, std::function<void()> ablehnen,
              QChar einheit = {});

// A pasted number text as a number box takes it (see Zahlfeld); no value
// when it holds something else.
std::optional<QString> EingefuegteZahl(const QString& text, const QString& zeichen, QChar einheit = {});

} // namespace rules
