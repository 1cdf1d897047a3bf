/*
 * Checks a signed 64-bit count of 100 ns ticks: how it is built, split into components, scaled,
 * added and printed. Most tests run a table of rows through one loop, with a trace that names the
 * failing row. Two policies for results that don't fit run through the tests: integer
 * constructors, sums and negation throw, while conversions and scaling by a double clamp to the
 * ends of the range. The formatting tests treat the empty string and single letters as named
 * formats and longer strings as patterns, and a pattern that can't be read must throw
 * TimeFormatError.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/base/TimeSpan.h"

using engine::TimeFormatError;
using engine::TimeSpan;

namespace {

struct ComponentCase {
    TimeSpan span;
    int days, hours, minutes, seconds, milliseconds;
};

// Each component is the remainder left by the larger units, so a negative span gives negative or
// zero components. One tick below zero therefore reads as zero throughout, and MaxValue reads 477
// ms although 5,807 ticks remain beyond them.
TEST(TimeSpan, ComponentsTruncateTowardZero) {
    const ComponentCase cases[] = {
        {TimeSpan(1, 2, 3, 4, 5), 1, 2, 3, 4, 5},
        {-TimeSpan(1, 2, 3, 4, 5), -1, -2, -3, -4, -5},
        {TimeSpan(0, 90, 0), 0, 1, 30, 0, 0},
        {TimeSpan(-1), 0, 0, 0, 0, 0},
        {TimeSpan::FromTicks(-TimeSpan::TicksPerMillisecond), 0, 0, 0, 0, -1},
        {TimeSpan::MaxValue, 10675199, 2, 48, 5, 477},
        {TimeSpan::MinValue, -10675199, -2, -48, -5, -477},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.span.Ticks());
        EXPECT_EQ(c.span.Days(), c.days);
        EXPECT_EQ(c.span.Hours(), c.hours);
        EXPECT_EQ(c.span.Minutes(), c.minutes);
        EXPECT_EQ(c.span.Seconds(), c.seconds);
        EXPECT_EQ(c.span.Milliseconds(), c.milliseconds);
    }
}

// Arguments may exceed their unit or differ in sign, because only the total counts: minus one
// minute plus 30 seconds is -30 seconds.
TEST(TimeSpan, ConstructorsRejectTotalsOutOfRange) {
    EXPECT_EQ(TimeSpan(25, 0, 0).Ticks(), 25 * TimeSpan::TicksPerHour);
    EXPECT_EQ(TimeSpan(0, -1, 30).Ticks(), -30 * TimeSpan::TicksPerSecond);
    // The largest whole millisecond that fits, 5,807 ticks short of MaxValue; one millisecond more
    // passes the end of int64.
    EXPECT_EQ(TimeSpan(10675199, 2, 48, 5, 477).Ticks(), 9223372036854770000);
    EXPECT_THROW(TimeSpan(10675199, 2, 48, 5, 478), std::out_of_range);
    // This total fits 64 bits as milliseconds (about 1.9e17) but not as ticks (about 1.9e21), so a
    // range check made only after scaling to ticks would see a wrapped number.
    EXPECT_THROW(TimeSpan(INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX), std::out_of_range);
}

struct FromCase {
    TimeSpan actual;
    int64_t ticks;
};

// Fractions of a tick are dropped toward zero, so minus half a tick becomes 0. Infinity and huge
// values stop at the int64 limits and NaN gives 0; converting such doubles to an integer unchecked
// would be undefined behaviour.
TEST(TimeSpan, FromDoubleKeepsWholeTicksAndClamps) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const FromCase cases[] = {
        {TimeSpan::FromMilliseconds(1.5), 15'000},  // not rounded to whole milliseconds
        {TimeSpan::FromMilliseconds(-1.5), -15'000},
        {TimeSpan::FromMilliseconds(0.00015), 1},  // 1.4999999999999998 ticks, truncated
        {TimeSpan::FromSeconds(1.0000001), 10'000'001},
        {TimeSpan::FromSeconds(-0.00000005), 0},
        {TimeSpan::FromMinutes(0.5), 300'000'000},
        {TimeSpan::FromHours(1.25), 45'000'000'000},
        {TimeSpan::FromDays(-2), -2 * TimeSpan::TicksPerDay},
        {TimeSpan::FromDays(1e300), INT64_MAX},
        {TimeSpan::FromDays(-1e300), INT64_MIN},
        {TimeSpan::FromSeconds(std::numeric_limits<double>::infinity()), INT64_MAX},
        {TimeSpan::FromSeconds(nan), 0},
        {TimeSpan::FromTicks(7), 7},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cases[i].actual.Ticks(), cases[i].ticks);
    }
}

// Exact comparison pins the last bit. The span is 1,296,005,000,000 ticks, and dividing by the
// ticks in an hour would round to the double just above 36.000138888888884, so replacing the
// multiplication with a division fails here.
TEST(TimeSpan, TotalsAreTicksTimesTheUnit) {
    TimeSpan span(1, 12, 0, 0, 500);
    EXPECT_EQ(span.TotalDays(), 1.500005787037037);
    EXPECT_EQ(span.TotalHours(), 36.000138888888884);
    EXPECT_EQ(span.TotalMinutes(), 2160.008333333333);
    EXPECT_EQ(span.TotalSeconds(), 129600.5);
    EXPECT_EQ(span.TotalMilliseconds(), 129600500.0);
    EXPECT_DOUBLE_EQ((-span).TotalSeconds(), -129600.5);
    // The extremes come out as whole milliseconds. The plain quotient, 922337203685477.58, lies
    // five double steps of 0.125 from the expected value, and EXPECT_DOUBLE_EQ tolerates four.
    EXPECT_DOUBLE_EQ(TimeSpan::MaxValue.TotalMilliseconds(), 922337203685477.0);
    EXPECT_DOUBLE_EQ(TimeSpan::MinValue.TotalMilliseconds(), -922337203685477.0);
}

TEST(TimeSpan, ArithmeticThrowsOnOverflow) {
    TimeSpan hour = TimeSpan::FromHours(1);
    EXPECT_EQ(hour + hour, TimeSpan::FromHours(2));
    EXPECT_EQ(hour - TimeSpan::FromHours(3), TimeSpan::FromHours(-2));
    EXPECT_EQ((hour - TimeSpan::FromHours(3)).Duration(), TimeSpan::FromHours(2));
    EXPECT_LT(-hour, TimeSpan::Zero);
    EXPECT_EQ(hour * 1.5, TimeSpan::FromMinutes(90));
    // 2.5 ticks round to 2 and, in the next line, 3.5 round to 4. The From functions truncate
    // instead.
    EXPECT_EQ(TimeSpan(5) * 0.5, TimeSpan(2));  // half to even
    EXPECT_EQ(TimeSpan(7) / 2.0, TimeSpan(4));
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(3) / hour, 3.0);
    // Scaling clamps where addition, just below, throws.
    EXPECT_EQ(TimeSpan::MaxValue * 2.0, TimeSpan::MaxValue);

    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue - TimeSpan(1), std::overflow_error);
    // MinValue is -2^63 ticks and the largest positive count is 2^63 - 1, so neither its negation
    // nor its absolute value exists.
    EXPECT_THROW(-TimeSpan::MinValue, std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue.Duration(), std::overflow_error);
    EXPECT_EQ(TimeSpan::MaxValue + TimeSpan::MinValue, TimeSpan(-1));
}

struct FormatCase {
    TimeSpan span;
    const char* format;
    const char* expected;
};

// "c", "t" and the empty format leave out zero days and a zero fraction but print seven digits
// otherwise. "g" also shortens the hours and trims the fraction's trailing zeros, while "G" prints
// days and all seven digits even when zero. MinValue must print although its magnitude doesn't fit
// int64, so the formatter can't get there through the throwing negation.
TEST(TimeSpan, StandardFormats) {
    const TimeSpan sample(1, 2, 3, 4, 5);
    const FormatCase cases[] = {
        {TimeSpan::Zero, "", "00:00:00"},
        {sample, "", "1.02:03:04.0050000"},
        {sample, "c", "1.02:03:04.0050000"},
        {sample, "t", "1.02:03:04.0050000"},
        {-sample, "c", "-1.02:03:04.0050000"},
        {TimeSpan(12345), "c", "00:00:00.0012345"},
        {TimeSpan(0, 5, 7), "c", "00:05:07"},
        {TimeSpan::MaxValue, "c", "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue, "c", "-10675199.02:48:05.4775808"},
        {sample, "g", "1:2:03:04.005"},
        {TimeSpan(0, 0, 5), "g", "0:00:05"},
        {-TimeSpan(0, 1, 2, 3), "g", "-1:02:03"},
        {TimeSpan(0, 13, 0, 0), "g", "13:00:00"},
        {TimeSpan(0, 1, 2, 3), "G", "0:01:02:03.0000000"},
        {-sample, "G", "-1:02:03:04.0050000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + std::to_string(c.span.Ticks()));
        EXPECT_EQ(c.span.ToString(c.format), c.expected);
    }
}

// A pattern prints no sign, so a caller that needs one must add it. Literal text has to be quoted
// or escaped, and an escape covers a whole code point, as the Korean row shows. A percent sign
// marks a single letter as a pattern instead of a named format. "F" drops trailing zeros that "f"
// keeps: 0.12 s gives 12 against 120.
TEST(TimeSpan, CustomFormatsPrintTheAbsoluteComponents) {
    const TimeSpan sample(1, 2, 3, 4, 5);
    const TimeSpan fraction(1234567);  // 0.1234567 s
    const FormatCase cases[] = {
        {TimeSpan(0, 5, 7), "mm\\:ss", "05:07"},
        {-TimeSpan(0, 5, 7), "mm\\:ss", "05:07"},
        {sample, "hh\\:mm\\:ss", "02:03:04"},
        {sample, "%d", "1"},
        {sample, "d\\.hh\\:mm", "1.02:03"},
        {TimeSpan(123, 0, 0, 0), "%d", "123"},
        {sample, "dddddddd", "00000001"},
        {sample, "%h", "2"},
        {sample, "%m", "3"},
        {sample, "%s", "4"},
        {fraction, "fff", "123"},
        {fraction, "%f", "1"},
        {fraction, "fffffff", "1234567"},
        {TimeSpan(1200000), "FFF", "12"},
        {TimeSpan(1200000), "fff", "120"},
        {TimeSpan::Zero, "ss\\.FFFFFFF", "00."},  // unlike dates, the separator stays
        {sample, "'Day 'd", "Day 1"},
        {sample, "\"h\"h", "h2"},
        {sample, "'it\\'s 'd", "it's 1"},
        {sample, "d'일 'hh'시간'", "1일 02시간"},
        {sample, "\\일d", "일1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(c.span.ToString(c.format), c.expected);
    }
    EXPECT_EQ(engine::FormatValue(TimeSpan(0, 5, 7), "mm\\:ss"), "05:07");
}

// The rows cover runs one letter longer than allowed, lone letters that name no standard format,
// separators left unescaped, a quote or backslash left open, and a percent sign without a pattern
// letter after it.
TEST(TimeSpan, InvalidFormatsThrow) {
    const char* formats[] = {"mm:ss", "hhh", "mmm", "sss", "ddddddddd", "ffffffff", "FFFFFFFF", "d", "h", "x", "%",
                             "%%", "hh\\", "'open", "hh mm", "dd.hh", "%:", "%'x'"};
    for (const char* format : formats) {
        SCOPED_TRACE(format);
        EXPECT_THROW(TimeSpan(1, 2, 3).ToString(format), TimeFormatError);
    }
}

}  // namespace
