#pragma once
// Number texts and whole-number conversions. All number texts follow one
// locale: the user's when it writes decimals with a comma, otherwise German,
// because the program's number boxes accept only the decimal comma.
#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>

namespace platform {

const QLocale& numberLocale();
// Tests fix the locale; an empty optional goes back to the user's choice.
void setNumberLocale(const std::optional<QLocale>& locale);

QChar decimalSeparator();
QChar groupSeparator();

// The value rendered to 15 significant digits, then rounded half away from
// zero to `decimals` places; grouped in threes when `grouping` is set.
// A result that rounds to zero carries no minus sign.
QString formatFixed(double value, int decimals, bool grouping);

// The number formatFixed(value, decimals, false) shows, without the detour
// through text: the rounding the number formats apply.
double roundFixed(double value, int decimals);

// The "Standard" format: grouping, two decimals (1.234,50).
inline QString formatStandard(double value) {
    return formatFixed(value, 2, true);
}
// The "0" format: whole units, no grouping.
inline QString formatWhole(double value) {
    return formatFixed(value, 0, false);
}

// Reads a number written by the locale's rules: optional blanks around, a
// sign, digits, the decimal separator. A group separator stands only between
// groups of three digits before the decimal separator, the first group of
// one to three ("1.234,56", "30.000", "3.800,00"); "1.0", "0.5", "120.50",
// "1.2345", ".5" and "1..000" are no number. Empty optional when the text is
// no number. Every number read from a box, the settings file or a hand-over
// file goes through here, so each reads the same text the same way.
std::optional<double> parseNumber(const QString& text);
// True when the text is a number or its beginning, which more characters
// typed at its end can still make one ("-", "3.", "3.80", "3,"): a box that
// judges every key keeps such a text while it is being typed.
bool numberBeingTyped(const QString& text);
// The same, raising the type-mismatch error when the text is no number.
double toDouble(const QString& text);

// Reads the leading number of a text with "." as decimal point, as the record
// format writes numbers; stops at the first character that does not belong.
double val(const QString& text);

// Floor, as the runtime's Int does (also for negative values).
double Int(double value);
// Cut toward zero.
double Fix(double value);
// Whole-number conversions round halves to even and raise the overflow error
// outside the range of the target type.
std::int16_t CInt(double value);
std::int32_t CLng(double value);
// Whole-number conversion of a text: the text is read by the locale's rules
// (type mismatch when it is no number), then rounded halves to even.
std::int16_t CInt(const QString& text);
std::int32_t CLng(const QString& text);

// Renders a number the way the runtime turns it into text without a format:
// up to 15 significant digits, locale decimal separator, no grouping. Never
// an exponent ("10000000", "0,000001"): the number boxes read no exponent.
QString str(double value);
// The same for a single: up to 7 significant digits, so 1.7f reads "1,7"
// and not its binary noise. From 10 000 000 on a single is a whole number and
// is written with all its whole digits, so it reads back as the same single.
QString str(float value);

} // namespace platform
