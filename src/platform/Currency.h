#pragma once
// Exact money: a 64-bit count of ten-thousandths. Conversion from floating
// point rounds to nearest with ties to even; sums, differences and products
// of two amounts stay exact to four decimals (a product is rounded back to
// four decimals, ties to even).
#include <compare>
#include <cstdint>

namespace platform {

class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;

    // Rounds to four decimals, ties to even; raises the overflow error when the
    // value lies outside the range of the type.
    static Currency fromDouble(double value);
    static constexpr Currency fromRaw(std::int64_t raw) {
        Currency c;
        c.raw_ = raw;
        return c;
    }
    static constexpr Currency fromUnits(std::int64_t units) { return fromRaw(units * Scale); }

    constexpr std::int64_t raw() const { return raw_; }
    double toDouble() const { return static_cast<double>(raw_) / Scale; }
    explicit operator double() const { return toDouble(); }

    constexpr Currency operator-() const { return fromRaw(-raw_); }
    Currency operator+(Currency o) const;
    Currency operator-(Currency o) const;
    Currency& operator+=(Currency o) { return *this = *this + o; }
    Currency& operator-=(Currency o) { return *this = *this - o; }
    // Product of two amounts, rounded to four decimals (ties to even).
    Currency operator*(Currency o) const;
    // Product with a whole number: exact.
    Currency operator*(std::int64_t n) const;

    constexpr auto operator<=>(const Currency&) const = default;

private:
    std::int64_t raw_ = 0;
};

// Shorthand for the frequent conversion of a double into an amount.
inline Currency CCur(double value) { return Currency::fromDouble(value); }

} // namespace platform
