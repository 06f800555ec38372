#pragma once
// Money texts, the one rounding routine and fixed-width text fields.
// A money text is the amount followed by a suffix of exactly three characters
// (" DM", "  €" or "EUR"); every reader drops those three characters, so any
// amount that another window reads back must be written by one of the
// *Format routines below.
#include "platform/Currency.h"

#include <QString>
#include <concepts>

namespace rules {

// The three-character suffix for the calculation year and the display flag.
QString Waehrungszusatz();

// "Standard" format (grouped, two decimals) plus suffix: 1.234,50  €
QString BetragFormat(double value);
QString BetragFormat(platform::Currency value);
// A numeric text is read by the locale's rules first; a text that is no
// number is kept as it stands.
QString BetragFormat(const QString& value);

// "0" format (whole units, no grouping) plus suffix: 1235  €
QString BetragGanzFormat(double value);
QString BetragGanzFormat(platform::Currency value);
QString BetragGanzFormat(const QString& value);

// A money text with any suffix, converted from DM into a euro money text.
// Always carries a euro suffix, whatever the calculation year.
QString DMinEuroFormat(const QString& moneyText);

// The reader every window uses for money texts: drops the last three
// characters and reads the rest by the locale's rules. Raises the type-mismatch
// error when the rest is no number (or the text is shorter than a suffix), so
// a caller that skips failing statements keeps its old value.
double BetragLesen(const QString& moneyText);

// Half-up rounding: mode 0 to whole units, 2 ... 5 to that many decimals,
// any other mode gives 0. Halves go upward, also for negative values
// (-0.125 -> -0.12). The product with the power of ten is formed in the
// argument's own type.
double Runden(double value, int mode);
double Runden(float value, int mode);
double Runden(platform::Currency value, int mode);
// Whole numbers go through double (an int would otherwise be ambiguous).
template <std::integral T> double Runden(T value, int mode) {
    return Runden(static_cast<double>(value), mode);
}
// An amount of money in whole cents, rounded half up as `Runden` does.
platform::Currency Centbetrag(double value);

// Fixed-width fields for lining up printed and copied columns; numbers by
// their default text form. A longer text is returned whole, not cut.
QString Feld12(const QString& text);
QString Feld14(const QString& text);
QString Feld24(const QString& text);
QString Feld28(const QString& text);
QString Feld48(const QString& text);
QString Feld32Links(const QString& text);
QString Feld12(double value);
QString Feld14(double value);
QString Feld24(double value);
QString Feld28(double value);
QString Feld48(double value);
QString Feld32Links(double value);

// The text before its first NUL character; the whole text when it holds none.
QString NullAbschneiden(const QString& text);

} // namespace rules
