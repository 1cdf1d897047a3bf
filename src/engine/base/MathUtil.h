#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

// Degrees to radians, in single precision as the figures, particles and UI effects rotate.
inline constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

// Rounding, float-to-int casts and the small interpolation helpers the game code uses.
// A static class, so call sites read MathUtil::Round(x) like the calls they stand for.
// Float overloads compute in single precision throughout: no silent promotion to double.
class MathUtil {
public:
    // Nearest integer, halves to even; the sign of a zero result is kept (Round(-0.4) is -0.0).
    static double Round(double value);
    static float Round(float value);
    // Math.Round(value, digits): scales by 10^digits, rounds halves to even, scales back; values of 1e16 and more
    // (1e8 for float) come back unchanged. digits is 0..15 (0..6 for float); others throw std::out_of_range.
    static double Round(double value, int digits);
    static float Round(float value, int digits);
    // As Round, but halves go away from zero.
    static double RoundAwayFromZero(double value);
    static float RoundAwayFromZero(float value);
    static double RoundAwayFromZero(double value, int digits);
    static float RoundAwayFromZero(float value, int digits);

    // The float-to-int cast: toward zero in range; out of range it saturates to the type's limit and NaN gives 0.
    static std::int32_t TruncateToInt32(double value);
    static std::int32_t TruncateToInt32(float value);
    static std::int64_t TruncateToInt64(double value);
    static std::int64_t TruncateToInt64(float value);

    static std::int32_t FloorToInt(float value);
    static std::int32_t CeilToInt(float value);
    // Nearest int32, halves to even (RoundToInt(2.5f) == 2).
    static std::int32_t RoundToInt(float value);

    // min when value < min, max when value > max, value otherwise; T comes from `value` alone,
    // so Clamp(speed, 0, 1) clamps a float.
    template <class T>
    static constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
        static_assert(std::is_arithmetic_v<T>);
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    // a + (b - a) * t with t clamped to [0, 1].
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    // Equal within a millionth of the larger magnitude (or a few smallest denormals near zero).
    static bool Approximately(float a, float b);
};

}  // namespace engine
