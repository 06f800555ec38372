#include "platform/Numbers.h"

#include "platform/Errors.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {

namespace {
std::optional<QLocale>& overrideLocale() {
    static std::optional<QLocale> l;
    return l;
}

QLocale chooseLocale() {
    if (overrideLocale()) return *overrideLocale();
    QLocale sys = QLocale::system();
    if (sys.decimalPoint() == QStringLiteral(",")) return sys;
    return QLocale(QLocale::German, QLocale::Germany);
}

QLocale& cachedLocale() {
    static QLocale l = chooseLocale();
    return l;
}

QString errorText(int number) {
    switch (number) {
    case ErrOverflow:
        return QStringLiteral("Überlauf");
    case ErrSubscript:
        return QStringLiteral("Index außerhalb des gültigen Bereichs");
    case ErrDivisionByZero:
        return QStringLiteral("Division durch Null");
    case ErrTypeMismatch:
        return QStringLiteral("Typen unverträglich");
    case ErrFileNotFound:
        return QStringLiteral("Datei nicht gefunden");
    case ErrInputPastEnd:
        return QStringLiteral("Einlesen hinter Dateiende");
    case ErrBadFileFormat:
        return QStringLiteral("Ungültiges Dateiformat");
    default:
        return QStringLiteral("Anwendungs- oder objektdefinierter Fehler");
    }
}

// Rounds a decimal digit string (digits of a number without sign, with the
// decimal point after `intDigits` digits) half away from zero to `decimals`.
struct Decimal {
    std::string digits; // most significant first
    int intDigits = 0;  // digits before the point (may be <= 0 or > size)
};

Decimal toDecimal15(double a) {
    // 15 significant digits first: what the runtime shows is what it rounds.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", a);
    // buf: d.dddddddddddddde±XX
    Decimal d;
    std::string s(buf);
    const auto e = s.find('e');
    const int exp = std::atoi(s.c_str() + e + 1);
    for (std::size_t i = 0; i < e; ++i)
        if (s[i] >= '0' && s[i] <= '9') d.digits.push_back(s[i]);
    d.intDigits = exp + 1;
    return d;
}
} // namespace

[[noreturn]] void raiseError(int number) {
    throw RuntimeError(number, errorText(number));
}

const QLocale& numberLocale() {
    return cachedLocale();
}

void setNumberLocale(const std::optional<QLocale>& locale) {
    overrideLocale() = locale;
    cachedLocale() = chooseLocale();
}

QChar decimalSeparator() {
    return numberLocale().decimalPoint().at(0);
}
QChar groupSeparator() {
    return numberLocale().groupSeparator().at(0);
}

QString formatFixed(double value, int decimals, bool grouping) {
    if (std::isnan(value)) value = 0;
    const bool negative = value < 0;
    const double a = std::fabs(value);
    std::string intPart = "0";
    std::string fracPart(static_cast<std::size_t>(decimals), '0');
    if (a != 0 && std::isfinite(a)) {
        Decimal d = toDecimal15(a);
        // Digits kept: everything up to `decimals` places after the point.
        const int keep = d.intDigits + decimals;
        std::string all;
        if (keep < 0) {
            all = "0";
        } else {
            std::string kept;
            bool roundUp = false;
            for (int i = 0; i < keep; ++i)
                kept.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)]
                                                                     : '0');
            if (keep < static_cast<int>(d.digits.size()))
                roundUp = d.digits[static_cast<std::size_t>(keep)] >= '5';
            if (roundUp) {
                int i = static_cast<int>(kept.size()) - 1;
                while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9')
                    kept[static_cast<std::size_t>(i--)] = '0';
                if (i >= 0)
                    ++kept[static_cast<std::size_t>(i)];
                else
                    kept.insert(kept.begin(), '1');
            }
            all = kept.empty() ? "0" : kept;
        }
        // Split into whole and fraction digits.
        if (static_cast<int>(all.size()) < decimals + 1)
            all.insert(0, static_cast<std::size_t>(decimals + 1) - all.size(), '0');
        intPart = all.substr(0, all.size() - static_cast<std::size_t>(decimals));
        fracPart = all.substr(all.size() - static_cast<std::size_t>(decimals));
        const auto nz = intPart.find_first_not_of('0');
        intPart = nz == std::string::npos ? "0" : intPart.substr(nz);
    }
    const bool isZero = intPart == "0" && fracPart.find_first_not_of('0') == std::string::npos;
    QString out;
    if (negative && !isZero) out += QLatin1Char('-');
    if (grouping) {
        const QChar g = groupSeparator();
        for (std::size_t i = 0; i < intPart.size(); ++i) {
            if (i > 0 && (intPart.size() - i) % 3 == 0) out += g;
            out += QLatin1Char(intPart[i]);
        }
    } else {
        out += QString::fromLatin1(intPart.c_str());
    }
    if (decimals > 0) {
        out += decimalSeparator();
        out += QString::fromLatin1(fracPart.c_str());
    }
    return out;
}

std::optional<double> parseNumber(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    const QChar dec = decimalSeparator();
    const QChar grp = groupSeparator();
    std::string ascii;
    bool seenDigit = false, seenDec = false;
    int i = 0;
    if (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+')) {
        ascii.push_back(static_cast<char>(t[0].toLatin1()));
        i = 1;
    }
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isDigit() && c.unicode() < 128) {
            ascii.push_back(static_cast<char>(c.toLatin1()));
            seenDigit = true;
        } else if (c == dec && !seenDec) {
            ascii.push_back('.');
            seenDec = true;
        } else if (c == grp && !seenDec) {
            continue;
        } else {
            return std::nullopt;
        }
    }
    if (!seenDigit) return std::nullopt;
    return std::strtod(ascii.c_str(), nullptr);
}

double toDouble(const QString& text) {
    const auto v = parseNumber(text);
    if (!v) raiseError(ErrTypeMismatch);
    return *v;
}

double val(const QString& text) {
    std::string ascii;
    int i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ascii.push_back(static_cast<char>(text[i++].toLatin1()));
    bool seenDec = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128)
            ascii.push_back(static_cast<char>(c.toLatin1()));
        else if (c == QLatin1Char('.') && !seenDec) {
            ascii.push_back('.');
            seenDec = true;
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t'))
            continue;
        else
            break;
    }
    return ascii.empty() ? 0.0 : std::strtod(ascii.c_str(), nullptr);
}

double Int(double value) {
    return std::floor(value);
}
double Fix(double value) {
    return std::trunc(value);
}

std::int16_t CInt(double value) {
    const double r = std::nearbyint(value);
    if (!(r >= -32768.0 && r <= 32767.0)) raiseError(ErrOverflow);
    return static_cast<std::int16_t>(r);
}

std::int32_t CLng(double value) {
    const double r = std::nearbyint(value);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) raiseError(ErrOverflow);
    return static_cast<std::int32_t>(r);
}

std::int16_t CInt(const QString& text) {
    return CInt(toDouble(text));
}
std::int32_t CLng(const QString& text) {
    return CLng(toDouble(text));
}

namespace {
QString strMitStellen(double value, int stellen) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*g", stellen, value);
    return QString::fromLatin1(buf).replace(QLatin1Char('.'), decimalSeparator());
}
} // namespace

QString str(double value) {
    return strMitStellen(value, 15);
}
QString str(float value) {
    return strMitStellen(static_cast<double>(value), 7);
}

} // namespace platform
