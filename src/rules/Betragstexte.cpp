/*
 * Writes amounts as money texts, reads them back, rounds, and pads texts to fixed widths. The
 * format routines append a three-character suffix chosen from the calculation year and the display
 * flag, and BetragLesen cuts off exactly that many, so the suffix length must not change on one
 * side alone. The Runden overloads share one factor table and one half-up step and differ only in
 * the type that forms the product.
 */
#include "rules/Betragstexte.h"

#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "rules/Grundwerte.h"

#include <cmath>

namespace rules {

namespace {

QString euroZusatz() {
    // Both forms must be three characters long, hence the two spaces before the sign.
    return grundwerte().EuroAlsText != 0 ? QStringLiteral("EUR") : QStringLiteral("  \u20AC");
}

// Power of ten for a rounding mode; 0 for modes that have none.
std::int64_t rundungsfaktor(int mode) {
    switch (mode) {
    case 0:
        return 1;
    case 2:
        return 100;
    case 3:
        return 1000;
    case 4:
        return 10000;
    case 5:
        return 100000;
    default:
        // A factor of 0 tells Runden to return 0 before it would divide by it; mode 1 ends here
        // too.
        return 0;
    }
}

double haelfteAufwaerts(double product, std::int64_t factor) {
    // 1.125 in mode 2 arrives as 112.5, becomes 113 and gives 1.13.
    return std::floor(product + 0.5) / static_cast<double>(factor);
}

QString rechts(const QString& text, int width) {
    return text.rightJustified(width, QLatin1Char(' '));
}

} // namespace

QString Waehrungszusatz() {
    // Year codes count from 1900, so 102 is 2002.
    if (grundwerte().Rechenjahr < 102) return QStringLiteral(" DM");
    return euroZusatz();
}

QString BetragFormat(double value) {
    QString text = platform::formatStandard(value);
    text += Waehrungszusatz(); // into the room the number text leaves
    return text;
}
QString BetragFormat(platform::Currency value) {
    return BetragFormat(value.toDouble());
}
QString BetragFormat(const QString& value) {
    const auto v = platform::parseNumber(value);
    // The suffix is appended even to a text that is no number, so readers can still drop three
    // characters.
    return (v ? platform::formatStandard(*v) : value) + Waehrungszusatz();
}

QString BetragGanzFormat(double value) {
    QString text = platform::formatWhole(value);
    text += Waehrungszusatz();
    return text;
}
QString BetragGanzFormat(platform::Currency value) {
    return BetragGanzFormat(value.toDouble());
}
QString BetragGanzFormat(const QString& value) {
    const auto v = platform::parseNumber(value);
    return (v ? platform::formatWhole(*v) : value) + Waehrungszusatz();
}

double BetragLesen(const QString& moneyText) {
    // Without this check a shorter text would pass a negative length to left(), which then returns
    // the whole text.
    if (moneyText.size() < 3) platform::raiseError(platform::ErrTypeMismatch);
    return platform::toDouble(moneyText.left(moneyText.size() - 3));
}

QString DMinEuroFormat(const QString& moneyText) {
    // The rate is single precision; the quotient is formed in double.
    const double euro = BetragLesen(moneyText) / static_cast<double>(grundwerte().Eurokurs);
    // The euro suffix is taken directly because Waehrungszusatz would write DM for years before
    // 2002.
    return platform::formatStandard(euro) + euroZusatz();
}

double Runden(double value, int mode) {
    const std::int64_t f = rundungsfaktor(mode);
    if (f == 0) return 0;
    return haelfteAufwaerts(value * static_cast<double>(f), f);
}

double Runden(float value, int mode) {
    const std::int64_t f = rundungsfaktor(mode);
    if (f == 0) return 0;
    // Single precision can decide a half: 1.005 x 100 becomes 100.5 here and rounds to 1.01, while
    // the double overload gets 100.49999999999999 and returns 1.
    const float product = value * static_cast<float>(f);
    return haelfteAufwaerts(static_cast<double>(product), f);
}

double Runden(platform::Currency value, int mode) {
    const std::int64_t f = rundungsfaktor(mode);
    if (f == 0) return 0;
    // Exact: a whole-number multiple of a four-decimal amount.
    return haelfteAufwaerts((value * f).toDouble(), f);
}

platform::Currency Centbetrag(double value) {
    return platform::CCur(Runden(value, 2));
}

QString Feld12(const QString& text) {
    return rechts(text, 12);
}
QString Feld14(const QString& text) {
    return rechts(text, 14);
}
QString Feld24(const QString& text) {
    return rechts(text, 24);
}
QString Feld28(const QString& text) {
    return rechts(text, 28);
}
QString Feld48(const QString& text) {
    return rechts(text, 48);
}
QString Feld32Links(const QString& text) {
    return text.leftJustified(32, QLatin1Char(' '));
}
// The number overloads turn the value into text first and then pad it through the text overload.
QString Feld12(double value) {
    return Feld12(platform::str(value));
}
QString Feld14(double value) {
    return Feld14(platform::str(value));
}
QString Feld24(double value) {
    return Feld24(platform::str(value));
}
QString Feld28(double value) {
    return Feld28(platform::str(value));
}
QString Feld48(double value) {
    return Feld48(platform::str(value));
}
QString Feld32Links(double value) {
    return Feld32Links(platform::str(value));
}

QString NullAbschneiden(const QString& text) {
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

} // namespace rules
