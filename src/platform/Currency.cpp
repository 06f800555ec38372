/*
 * Does overflow-checked arithmetic on the raw 64-bit count: a result that does not fit goes to
 * raiseError instead of wrapping. A product of two amounts carries the scale twice, so it is
 * formed in 128 bits and divided by Scale before the range check.
 */
#include "platform/Currency.h"

#include "platform/Errors.h"

#include <cfenv>
#include <cmath>

namespace platform {

namespace {
constexpr double kMaxScaled = 9.2233720368547e18; // just inside the int64 range
}

Currency Currency::fromDouble(double value) {
    if (!std::isfinite(value)) raiseError(ErrOverflow);
    const double scaled = value * static_cast<double>(Scale);
    if (std::fabs(scaled) >= kMaxScaled) raiseError(ErrOverflow);
    // nearbyint follows the current rounding mode, which is to-nearest-even.
    return fromRaw(static_cast<std::int64_t>(std::nearbyint(scaled)));
}

Currency Currency::operator+(Currency o) const {
    std::int64_t r;
    if (__builtin_add_overflow(raw_, o.raw_, &r)) raiseError(ErrOverflow);
    return fromRaw(r);
}

Currency Currency::operator-(Currency o) const {
    std::int64_t r;
    if (__builtin_sub_overflow(raw_, o.raw_, &r)) raiseError(ErrOverflow);
    return fromRaw(r);
}

Currency Currency::operator*(Currency o) const {
    const __int128 p = static_cast<__int128>(raw_) * o.raw_;
    __int128 q = p / Scale;
    __int128 rem = p % Scale;
    if (rem < 0) rem = -rem;
    const __int128 twice = rem * 2;
    // The division cuts toward zero, so rounding steps away from it by the sign of p, as q may be
    // 0. Raw 3 times 5000 is 15000: q 1, remainder 5000, a tie on an odd q, giving 2.
    if (twice > Scale || (twice == Scale && (q % 2 != 0))) q += (p < 0) ? -1 : 1;
    if (q > INT64_MAX || q < INT64_MIN) raiseError(ErrOverflow);
    return fromRaw(static_cast<std::int64_t>(q));
}

Currency Currency::operator*(std::int64_t n) const {
    std::int64_t r;
    if (__builtin_mul_overflow(raw_, n, &r)) raiseError(ErrOverflow);
    return fromRaw(r);
}

} // namespace platform
