#include "platform/Numbers.h"

#include "platform/Errors.h"

#include <QVarLengthArray>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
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

// The locale and its two separators, read once: every number text asks for them.
struct NumberStyle {
    QLocale locale;
    QChar decimal, group;
    explicit NumberStyle(const QLocale& l)
        : locale(l), decimal(l.decimalPoint().at(0)), group(l.groupSeparator().at(0)) {}
};

NumberStyle& cachedStyle() {
    static NumberStyle s{chooseLocale()};
    return s;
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

// The leading significant digits of a positive finite value, correctly
// rounded (ties to even), as the C library prints them: the value is
// 0.d1d2...dn * 10^intDigits.
struct Significant {
    char digits[24]; // n digits, most significant first
    int count = 0;
    int intDigits = 0;
};

constexpr double Pow10Table[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

constexpr std::uint64_t pow10u(int n) {
    std::uint64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

void fromChars(Significant& s, const char* first, const char* last) {
    // d.ddde±XX from to_chars
    const char* e = std::find(first, last, 'e');
    int exp = 0;
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), last, exp);
    s.count = 0;
    for (const char* c = first; c < e; ++c)
        if (*c >= '0' && *c <= '9') s.digits[s.count++] = *c;
    s.intDigits = exp + 1;
}

// `n` significant digits (1 to 17). Values of everyday size are scaled by a
// power of ten in exact integer arithmetic; the rest goes through to_chars.
Significant significant(double a, int n) {
    Significant s;
    if (a >= 1e-5 && a < 1e15) {
        std::uint64_t bits;
        std::memcpy(&bits, &a, sizeof bits);
        const std::uint64_t m = (bits & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(1) << 52);
        const int shift = 1075 - int(bits >> 52); // a = m / 2^shift, shift in 3..70
        const std::uint64_t low = pow10u(n - 1), high = pow10u(n);
        // floor(log10(a)) is this or one more: log10(2) ~ 78913 / 2^18.
        int exp10 = ((int(bits >> 52) - 1023) * 78913) >> 18;
        for (int attempt = 0; attempt < 4; ++attempt) {
            const int p = n - 1 - exp10; // a * 10^p lies in [10^(n-1), 10^n)
            if (p < 0 || p > 19) break;
            const unsigned __int128 scaled = static_cast<unsigned __int128>(m) * pow10u(p);
            const std::uint64_t whole = std::uint64_t(scaled >> shift);
            if (whole >= high) {
                ++exp10;
                continue;
            }
            if (whole < low) {
                --exp10;
                continue;
            }
            const unsigned __int128 rest = scaled & ((static_cast<unsigned __int128>(1) << shift) - 1);
            const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
            std::uint64_t d = whole;
            if (rest > half || (rest == half && (d & 1))) ++d;
            if (d == high) {
                d = low;
                ++exp10;
            }
            s.count = n;
            for (int i = n - 1; i >= 0; --i) {
                s.digits[i] = char('0' + d % 10);
                d /= 10;
            }
            s.intDigits = exp10 + 1;
            return s;
        }
    }
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, n - 1);
    fromChars(s, buf, r.ptr);
    return s;
}

// Writes Latin-1 characters into a QString without a detour through a
// byte array.
class TextBuilder {
public:
    void put(char c) { buf_[n_++] = char16_t(static_cast<unsigned char>(c)); }
    void put(QChar c) { buf_[n_++] = c.unicode(); }
    void zeros(int count) {
        while (count-- > 0)
            put('0');
    }
    bool fits(int more) const { return n_ + more <= Capacity; }
    QString text() const { return QString(reinterpret_cast<const QChar*>(buf_), n_); }

private:
    static constexpr int Capacity = 480;
    char16_t buf_[Capacity];
    int n_ = 0;
};

// Digits 0.d1...dn * 10^intDigits written out positionally: no exponent at
// any magnitude, trailing zeros of the fraction dropped.
QString positional(bool negative, const Significant& s) {
    int count = s.count;
    while (count > 1 && s.digits[count - 1] == '0')
        --count;
    const QChar point = decimalSeparator();
    TextBuilder b;
    if (!b.fits(s.intDigits + count + 4) || !b.fits(-s.intDigits + count + 4)) {
        // Beyond any amount: whole digits all the same, through a string.
        std::string t;
        if (negative) t += '-';
        if (s.intDigits <= 0) {
            t += "0.";
            t.append(std::size_t(-s.intDigits), '0');
            t.append(s.digits, std::size_t(count));
        } else {
            for (int i = 0; i < std::max(s.intDigits, count); ++i) {
                if (i == s.intDigits) t += '.';
                t += i < count ? s.digits[i] : '0';
            }
        }
        return QString::fromLatin1(t.c_str()).replace(QLatin1Char('.'), point);
    }
    if (negative) b.put('-');
    if (s.intDigits <= 0) {
        b.put('0');
        b.put(point);
        b.zeros(-s.intDigits);
        for (int i = 0; i < count; ++i)
            b.put(s.digits[i]);
    } else {
        for (int i = 0; i < s.intDigits; ++i)
            b.put(i < count ? s.digits[i] : '0');
        if (count > s.intDigits) {
            b.put(point);
            for (int i = s.intDigits; i < count; ++i)
                b.put(s.digits[i]);
        }
    }
    return b.text();
}

QString specialText(double value) {
    if (std::isnan(value)) return QStringLiteral("nan");
    return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
}
// A decimal text of digits with an optional sign and point, read as the C
// library reads it. Up to 15 significant digits and 22 places the value is
// a whole number divided by a power of ten, both exact, so one correctly
// rounded division gives the same double without the library's detour.
double readDecimal(const std::string& ascii) {
    std::uint64_t n = 0;
    int significant = 0, places = 0;
    bool point = false, negative = false;
    for (const char c : ascii) {
        if (c == '-') {
            negative = true;
        } else if (c == '.') {
            point = true;
        } else if (c >= '0' && c <= '9') {
            if (n != 0 || c != '0') ++significant;
            n = n * 10 + std::uint64_t(c - '0');
            if (point) ++places;
            if (significant > 15) return std::strtod(ascii.c_str(), nullptr);
        }
    }
    if (places > 22) return std::strtod(ascii.c_str(), nullptr);
    const double v = double(n) / Pow10Table[places];
    return negative ? -v : v;
}
} // namespace

[[noreturn]] void raiseError(int number) {
    throw RuntimeError(number, errorText(number));
}

const QLocale& numberLocale() {
    return cachedStyle().locale;
}

void setNumberLocale(const std::optional<QLocale>& locale) {
    overrideLocale() = locale;
    cachedStyle() = NumberStyle(chooseLocale());
}

QChar decimalSeparator() {
    return cachedStyle().decimal;
}
QChar groupSeparator() {
    return cachedStyle().group;
}

namespace {
// The value's digits rounded half away from zero to `decimals` places after
// its first 15 significant digits: the whole number digits * 10^-decimals,
// without leading zeros (empty for zero).
struct RoundedDigits {
    QVarLengthArray<char, 48> digits;
    bool negative = false;
};

RoundedDigits roundedDigits(double value, int decimals) {
    RoundedDigits r;
    if (std::isnan(value)) value = 0;
    r.negative = value < 0;
    const double a = std::fabs(value);
    if (a == 0 || !std::isfinite(a)) return r;
    const Significant s = significant(a, 15);
    const int keep = s.intDigits + decimals; // digits up to `decimals` places after the point
    if (keep < 0) return r;
    auto& d = r.digits;
    d.resize(keep + 1);
    d[0] = '0'; // room for a carry out of the first digit
    for (int i = 0; i < keep; ++i)
        d[i + 1] = i < s.count ? s.digits[i] : '0';
    if (keep < s.count && s.digits[keep] >= '5') {
        int i = keep;
        while (d[i] == '9')
            d[i--] = '0';
        ++d[i];
    }
    int first = 0;
    while (first < d.size() && d[first] == '0')
        ++first;
    d.remove(0, first);
    return r;
}
} // namespace

namespace {
// Everyday amounts with up to four places: the value scaled to its last
// place lies within 0.49 of a whole number, so neither the cut to 15
// significant digits (it moves the scaled value by at most 0.005 below 1e9)
// nor the rounding of the product (an ulp of at most 0.002) can carry it
// across a half. Those amounts take their digits straight from that whole
// number; every other value, the halves among them, takes the long way.
bool scaledDigits(double value, int decimals, RoundedDigits& r) {
    const double a = std::fabs(value);
    if (!(a < 1e9) || decimals > 4) return false;
    const double q = a * Pow10Table[decimals];
    const double whole = std::nearbyint(q);
    if (std::fabs(q - whole) > 0.49) return false;
    r.negative = value < 0;
    std::uint64_t n = std::uint64_t(whole);
    char buf[24];
    int k = 0;
    while (n != 0) {
        buf[k++] = char('0' + n % 10);
        n /= 10;
    }
    r.digits.resize(k);
    for (int i = 0; i < k; ++i)
        r.digits[i] = buf[k - 1 - i];
    return true;
}
} // namespace

QString formatFixed(double value, int decimals, bool grouping) {
    if (decimals < 0) decimals = 0;
    RoundedDigits r;
    if (!scaledDigits(value, decimals, r)) r = roundedDigits(value, decimals);
    const int count = int(r.digits.size());
    const int intCount = std::max(1, count - decimals);
    auto digitAt = [&](int i) { // i-th digit of the whole part followed by the fraction
        const int at = count - (intCount + decimals - i);
        return at >= 0 ? r.digits[at] : '0';
    };
    const int length = 1 + intCount + (grouping ? intCount / 3 : 0) + 1 + decimals;
    // Room for a three-character money suffix, so appending it allocates nothing.
    QString out(length + 3, Qt::Uninitialized);
    QChar* o = out.data();
    // A result that rounds to zero carries no minus sign.
    if (r.negative && count > 0) *o++ = QLatin1Char('-');
    const QChar g = groupSeparator();
    for (int i = 0; i < intCount; ++i) {
        if (grouping && i > 0 && (intCount - i) % 3 == 0) *o++ = g;
        *o++ = QLatin1Char(digitAt(i));
    }
    if (decimals > 0) {
        *o++ = decimalSeparator();
        for (int i = 0; i < decimals; ++i)
            *o++ = QLatin1Char(digitAt(intCount + i));
    }
    out.truncate(o - out.constData());
    return out;
}

double roundFixed(double value, int decimals) {
    if (decimals < 0) decimals = 0;
    RoundedDigits r;
    if (!scaledDigits(value, decimals, r)) r = roundedDigits(value, decimals);
    const int count = int(r.digits.size());
    if (count == 0) return 0.0;
    if (count <= 15 && decimals <= 22) {
        // Both exact, so the one rounding of the division is the one a
        // reader of the text makes.
        std::uint64_t n = 0;
        for (const char c : r.digits)
            n = n * 10 + std::uint64_t(c - '0');
        const double v = double(n) / Pow10Table[decimals];
        return r.negative ? -v : v;
    }
    std::string text(r.digits.constData(), std::size_t(count));
    text += 'e';
    text += std::to_string(-decimals);
    const double v = std::strtod(text.c_str(), nullptr);
    return r.negative ? -v : v;
}

std::optional<double> parseNumber(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    const QChar dec = decimalSeparator();
    const QChar grp = groupSeparator();
    std::string ascii;
    bool seenDigit = false, seenDec = false;
    // Digits since the start of the whole part or the last group separator;
    // -1 before the first separator, where one to three may stand.
    int groupDigits = 0;
    bool grouped = false;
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
            if (!seenDec) ++groupDigits;
        } else if (c == dec && !seenDec) {
            if (grouped && groupDigits != 3) return std::nullopt;
            ascii.push_back('.');
            seenDec = true;
        } else if (c == grp && !seenDec) {
            // A thousands separator closes a group of three digits, or the
            // first group of one to three: "1.234,56", "30.000"; never
            // "1.0", "120.50", ".5" or "1..000".
            if (grouped ? groupDigits != 3 : (groupDigits < 1 || groupDigits > 3)) return std::nullopt;
            grouped = true;
            groupDigits = 0;
        } else {
            return std::nullopt;
        }
    }
    if (grouped && !seenDec && groupDigits != 3) return std::nullopt;
    if (!seenDigit) return std::nullopt;
    return readDecimal(ascii);
}

bool numberBeingTyped(const QString& text) {
    // Whatever is missing at the end of a number's beginning is at most the
    // rest of a group of three digits, or the first digit after a sign.
    for (const char* rest : {"", "0", "00", "000"})
        if (parseNumber(text + QLatin1String(rest))) return true;
    return false;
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

QString str(double value) {
    if (!std::isfinite(value)) return specialText(value);
    if (value == 0) return QStringLiteral("0");
    return positional(value < 0, significant(std::fabs(value), 15));
}
QString str(float value) {
    if (!std::isfinite(value)) return specialText(double(value));
    if (value == 0) return QStringLiteral("0");
    const float a = std::fabs(value);
    if (a < 1e7f) return positional(value < 0, significant(double(a), 7));
    // Past seven whole digits a single is a whole number; its shortest digits
    // that read back as the same single keep it whole.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
    Significant s;
    fromChars(s, buf, r.ptr);
    return positional(value < 0, s);
}

} // namespace platform
