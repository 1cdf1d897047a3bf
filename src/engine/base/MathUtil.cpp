#include "engine/base/MathUtil.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// Explicit rounding instead of the FPU rounding mode, so nothing set elsewhere changes the result.
// T is float or double; every operation stays in T.
template <class T>
T RoundHalfEven(T value) {
    // From here on every value is an integer already (and NaN and the infinities pass through).
    constexpr T integral = T(1) / std::numeric_limits<T>::epsilon();
    const T magnitude = std::fabs(value);
    if (!(magnitude < integral)) return value;
    const T floor = std::floor(magnitude);
    const T fraction = magnitude - floor;  // exact below 2^52 (2^23 for float)
    T result = floor;
    if (fraction > T(0.5) || (fraction == T(0.5) && std::fmod(floor, T(2)) != T(0))) result = floor + T(1);
    return std::copysign(result, value);
}

template <class T>
T RoundHalfAway(T value) {
    constexpr T integral = T(1) / std::numeric_limits<T>::epsilon();
    if (!(std::fabs(value) < integral)) return value;
    const T whole = std::trunc(value);
    const T fraction = value - whole;
    if (std::fabs(fraction) >= T(0.5)) return whole + std::copysign(T(1), fraction);
    return whole;
}

template <class T>
T RoundDigits(T value, int digits, int maxDigits, T limit, T (*round)(T)) {
    if (digits < 0 || digits > maxDigits) {
        throw std::out_of_range("rounding digits must be between 0 and " + std::to_string(maxDigits) + ", got " +
                                std::to_string(digits));
    }
    if (!(std::fabs(value) < limit)) return value;
    T power10 = 1;
    for (int i = 0; i < digits; ++i) power10 *= T(10);  // exact: every power up to 10^15 is representable
    return round(value * power10) / power10;
}

template <class Int, class T>
Int Saturate(T value) {
    if (std::isnan(value)) return 0;
    // 2^31 and 2^63 are exact in both float and double; anything at or past them saturates.
    constexpr T upper = -static_cast<T>(std::numeric_limits<Int>::min());
    if (value >= upper) return std::numeric_limits<Int>::max();
    // Truncation keeps values above min - 1 in range; below it there is nothing but the limit.
    if (value <= static_cast<T>(std::numeric_limits<Int>::min()) - T(1)) return std::numeric_limits<Int>::min();
    return static_cast<Int>(value);
}

}  // namespace

double MathUtil::Round(double value) { return RoundHalfEven(value); }
float MathUtil::Round(float value) { return RoundHalfEven(value); }
double MathUtil::Round(double value, int digits) {
    return RoundDigits(value, digits, 15, 1e16, &RoundHalfEven<double>);
}
float MathUtil::Round(float value, int digits) { return RoundDigits(value, digits, 6, 1e8f, &RoundHalfEven<float>); }

double MathUtil::RoundAwayFromZero(double value) { return RoundHalfAway(value); }
float MathUtil::RoundAwayFromZero(float value) { return RoundHalfAway(value); }
double MathUtil::RoundAwayFromZero(double value, int digits) {
    return RoundDigits(value, digits, 15, 1e16, &RoundHalfAway<double>);
}
float MathUtil::RoundAwayFromZero(float value, int digits) {
    return RoundDigits(value, digits, 6, 1e8f, &RoundHalfAway<float>);
}

std::int32_t MathUtil::TruncateToInt32(double value) { return Saturate<std::int32_t>(value); }
std::int32_t MathUtil::TruncateToInt32(float value) { return Saturate<std::int32_t>(value); }
std::int64_t MathUtil::TruncateToInt64(double value) { return Saturate<std::int64_t>(value); }
std::int64_t MathUtil::TruncateToInt64(float value) { return Saturate<std::int64_t>(value); }

std::int32_t MathUtil::FloorToInt(float value) { return TruncateToInt32(std::floor(value)); }
std::int32_t MathUtil::CeilToInt(float value) { return TruncateToInt32(std::ceil(value)); }
std::int32_t MathUtil::RoundToInt(float value) { return TruncateToInt32(Round(value)); }

bool MathUtil::Approximately(float a, float b) {
    auto max = [](float x, float y) { return x > y ? x : y; };
    const float tolerance = 0.000001f * max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < max(tolerance, std::numeric_limits<float>::denorm_min() * 8.0f);
}

}  // namespace engine
