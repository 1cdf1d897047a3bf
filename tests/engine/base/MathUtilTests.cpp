/*
 * Checks the rounding, truncating, clamping and interpolating helpers of MathUtil at the values
 * where floating-point code tends to slip: ties, signed zeros, NaN, infinities and the ends of the
 * integer ranges. Tables pair a value with the result of each variant. ExpectSame compares rounded
 * floating-point results, where a zero's sign counts; integer results and simple float results use
 * EXPECT_EQ.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/base/MathUtil.h"

namespace {

using engine::MathUtil;

// The double and float constants are kept apart so that each call reaches the overload of its own
// precision.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr float kNaNf = std::numeric_limits<float>::quiet_NaN();
constexpr float kInff = std::numeric_limits<float>::infinity();
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t IntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t LongMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t LongMin = std::numeric_limits<std::int64_t>::min();

// Same value and, for zeros, the same sign; kNaN matches kNaN.
template <class T>
void ExpectSame(T actual, T expected) {
    // NaN is unequal even to itself, so EXPECT_EQ would fail on a right result.
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << actual;
        return;
    }
    EXPECT_EQ(actual, expected);
    // 0.0 equals -0.0, so the comparison above would let a lost sign pass.
    EXPECT_EQ(std::signbit(actual), std::signbit(expected)) << actual;
}

// On a tie Round takes the even neighbour and RoundAwayFromZero the outer one: 2.5 gives 2 and 3.
// 0.49999999999999994 is the largest double below one half; adding 0.5 and flooring would give 1,
// because the sum itself rounds up to 1.
TEST(MathUtil, RoundToIntegerTiesBothWays) {
    const struct {
        double value;
        double even;
        double away;
    } cases[] = {
        {0.5, 0.0, 1.0},      {1.5, 2.0, 2.0},        {2.5, 2.0, 3.0},       {3.5, 4.0, 4.0},
        {-0.5, -0.0, -1.0},   {-1.5, -2.0, -2.0},     {-2.5, -2.0, -3.0},    {2.4, 2.0, 2.0},
        {2.6, 3.0, 3.0},      {-0.4, -0.0, -0.0},     {0.49999999999999994, 0.0, 0.0},
        {4503599627370497.0, 4503599627370497.0, 4503599627370497.0},  // 2^52 + 1 is already whole
        {4503599627370495.5, 4503599627370496.0, 4503599627370496.0},
        {kInf, kInf, kInf},      {-kInf, -kInf, -kInf},     {kNaN, kNaN, kNaN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        ExpectSame(MathUtil::Round(c.value), c.even);
        ExpectSame(MathUtil::RoundAwayFromZero(c.value), c.away);
        const auto f = static_cast<float>(c.value);
        // Only values that a float holds exactly are run again as floats. 0.49999999999999994
        // would turn into 0.5f, which has other results. NaN fails this comparison too and is left
        // out.
        if (static_cast<double>(f) == c.value) {
            ExpectSame(MathUtil::Round(f), static_cast<float>(c.even));
            ExpectSame(MathUtil::RoundAwayFromZero(f), static_cast<float>(c.away));
        }
    }
    // 2^23 + 1 is whole for a float.
    ExpectSame(MathUtil::Round(8388609.0f), 8388609.0f);
    // Just below 2^23 floats still have halves, so this is a real tie.
    ExpectSame(MathUtil::Round(8388606.5f), 8388606.0f);
}

// The value is multiplied by a power of ten, rounded and divided back, so the product's own
// rounding counts: 2.675 gives 2.68 here, while the text format F2 gives 2.67 for the same double.
TEST(MathUtil, RoundToDigitsScalesTheBinaryValue) {
    const struct {
        double value;
        int digits;
        double even;
        double away;
    } cases[] = {
        {2.675, 2, 2.68, 2.68},      // 267.49999999999997 * 100 rounds up to 267.5 before rounding
        {1.005, 2, 1.0, 1.0},        // 100.49999999999999
        {0.125, 2, 0.12, 0.13},
        {-0.125, 2, -0.12, -0.13},
        {0.135, 2, 0.14, 0.14},
        {2.5, 0, 2.0, 3.0},
        {-2.5, 0, -2.0, -3.0},
        {3.14159, 4, 3.1416, 3.1416},
        {1e16, 2, 1e16, 1e16},       // at the limit the value comes back unchanged
        {123456.789, 15, 123456.78900000002, 123456.78900000002},  // the scaled product is not exact
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " to " << c.digits);
        ExpectSame(MathUtil::Round(c.value, c.digits), c.even);
        ExpectSame(MathUtil::RoundAwayFromZero(c.value, c.digits), c.away);
    }
    // For a double, 15 digits are accepted and 16 refused, as is any negative count.
    EXPECT_THROW(MathUtil::Round(1.0, 16), std::out_of_range);
    EXPECT_THROW(MathUtil::RoundAwayFromZero(1.0, -1), std::out_of_range);
}

TEST(MathUtil, FloatRoundToDigitsStaysInSinglePrecision) {
    ExpectSame(MathUtil::Round(0.125f, 2), 0.12f);
    ExpectSame(MathUtil::RoundAwayFromZero(0.125f, 2), 0.13f);
    ExpectSame(MathUtil::Round(2.5f, 0), 2.0f);
    // 0.285f * 100 is 28.4999996 in double but exactly 28.5 in float.
    ExpectSame(MathUtil::RoundAwayFromZero(0.285f, 2), 0.29f);
    ExpectSame(MathUtil::Round(1e8f, 3), 1e8f);
    // The range is narrower for a float: 7 digits are refused already.
    EXPECT_THROW(MathUtil::Round(1.0f, 7), std::out_of_range);
}

// In C++ the cast of a NaN or of a value outside the integer's range is undefined, so the range
// has to be tested before the cast. The fraction is dropped first: 2147483647.9 still fits and
// gives 2147483647.
TEST(MathUtil, TruncationSaturatesOutOfRangeAndNaNIsZero) {
    const struct {
        double value;
        std::int32_t expected;
    } toInt32[] = {
        {2.9, 2},           {-2.9, -2},           {-0.0, 0},
        {2147483647.9, kIntMax},  {2147483648.0, kIntMax}, {1e20, kIntMax},       {kInf, kIntMax},
        {-2147483648.9, IntMin}, {-2147483649.0, IntMin}, {-1e20, IntMin},     {-kInf, IntMin},
        {kNaN, 0},
    };
    for (const auto& c : toInt32) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(MathUtil::TruncateToInt32(c.value), c.expected);
    }

    // A float cannot hold 2^31 - 1; converting that limit to float gives 2^31, which is already
    // out of range. A test that lets the converted limit through would cast a value that does not
    // fit.
    const struct {
        float value;
        std::int32_t expected;
    } floatToInt32[] = {
        {2147483520.0f, 2147483520},  // the largest float below 2^31
        {2147483648.0f, kIntMax},      {-2147483648.0f, IntMin}, {-2147483904.0f, IntMin},
        {-7.99f, -7},                 {kInff, kIntMax},           {kNaNf, 0},
    };
    for (const auto& c : floatToInt32) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(MathUtil::TruncateToInt32(c.value), c.expected);
    }

    // Near 2^63 doubles lie 1024 apart below the limit, so the same trap exists for the 64-bit
    // result.
    const struct {
        double value;
        std::int64_t expected;
    } toInt64[] = {
        {9223372036854774784.0, 9223372036854774784},  // the largest double below 2^63
        {9223372036854775808.0, LongMax}, {-9223372036854775808.0, LongMin}, {-1e19, LongMin},
        {-1.5, -1},                       {kNaN, 0},
    };
    for (const auto& c : toInt64) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(MathUtil::TruncateToInt64(c.value), c.expected);
    }
    EXPECT_EQ(MathUtil::TruncateToInt64(1e19f), LongMax);
    EXPECT_EQ(MathUtil::TruncateToInt64(-3.5f), -3);
    EXPECT_EQ(MathUtil::TruncateToInt64(kNaNf), 0);
}

// Ties go to the even number, so 2.5f gives 2 and 3.5f gives 4. 0.49999997f must give 0, though
// adding 0.5f to it rounds up to 1. Out-of-range values saturate and NaN gives 0, as in the
// truncating helpers.
TEST(MathUtil, FloatToIntHelpers) {
    const struct {
        float value;
        std::int32_t floor;
        std::int32_t ceil;
        std::int32_t round;
    } cases[] = {
        {2.5f, 2, 3, 2},    {3.5f, 3, 4, 4},         {-2.5f, -3, -2, -2},         {-0.5f, -1, 0, 0},
        {0.49999997f, 0, 1, 0}, {-1.2f, -2, -1, -1}, {1e10f, kIntMax, kIntMax, kIntMax},
        {-1e10f, IntMin, IntMin, IntMin}, {kNaNf, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(MathUtil::FloorToInt(c.value), c.floor);
        EXPECT_EQ(MathUtil::CeilToInt(c.value), c.ceil);
        EXPECT_EQ(MathUtil::RoundToInt(c.value), c.round);
    }
}

// Lerp and InverseLerp limit their factor to 0 through 1, so a factor of 2 gives the end value and
// -1 the start value.
TEST(MathUtil, ClampLerpAndApproximately) {
    EXPECT_EQ(MathUtil::Clamp(5, 0, 3), 3);
    EXPECT_EQ(MathUtil::Clamp(-1.5f, 0, 1), 0.0f);
    EXPECT_EQ(MathUtil::Clamp(0.25, 0.0, 1.0), 0.25);
    EXPECT_EQ(MathUtil::Clamp01(2.0f), 1.0f);
    EXPECT_EQ(MathUtil::Clamp01(-0.5f), 0.0f);

    EXPECT_EQ(MathUtil::Lerp(0.0f, 10.0f, 0.25f), 2.5f);
    EXPECT_EQ(MathUtil::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(MathUtil::Lerp(4.0f, 10.0f, -1.0f), 4.0f);
    // Single precision: the float expression, not its double-precision value.
    volatile float a = 0.1f, b = 0.7f, t = 0.3f;
    // The volatile inputs keep the compiler from working out the expression beforehand, so both
    // sides are computed at run time.
    EXPECT_EQ(MathUtil::Lerp(a, b, t), a + (b - a) * t);
    EXPECT_EQ(MathUtil::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    EXPECT_EQ(MathUtil::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    // With the ends reversed, 25 lies before the start: 5 / -10 is -0.5, which is clamped to 0.
    EXPECT_EQ(MathUtil::InverseLerp(20.0f, 10.0f, 25.0f), 0.0f);
    // An empty range gives 0 instead of a division by zero.
    EXPECT_EQ(MathUtil::InverseLerp(5.0f, 5.0f, 7.0f), 0.0f);

    EXPECT_TRUE(MathUtil::Approximately(1.0f, 1.0000001f));
    EXPECT_FALSE(MathUtil::Approximately(1.0f, 1.00001f));
    // The tolerance grows with the values: a half apart is close at a million, while 0.00001 apart
    // is not close at 1.
    EXPECT_TRUE(MathUtil::Approximately(1000000.0f, 1000000.5f));
    // Next to zero only a tiny fixed tolerance is left, which 1e-45 meets and 1e-30 does not.
    EXPECT_TRUE(MathUtil::Approximately(0.0f, 1e-45f));
    EXPECT_FALSE(MathUtil::Approximately(0.0f, 1e-30f));
    EXPECT_FALSE(MathUtil::Approximately(kNaNf, kNaNf));
}

}  // namespace
