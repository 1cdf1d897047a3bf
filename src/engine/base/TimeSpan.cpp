/*
 * Does arithmetic on signed 64-bit tick counts and turns them into text. Conversions from double
 * and scaling by a double pass through one clamping function, while the component constructors and
 * the sums throw when the result does not fit. Formatting first splits the ticks into unsigned
 * components, then either lays them out in a standard form or walks a custom format one specifier
 * at a time. The timeformat helpers at the end append to the caller's string, and those that read
 * the format return the bytes consumed, which moves the walk forward.
 */
#include "engine/base/TimeSpan.h"

#include <cmath>

#include "engine/base/Strings.h"

namespace engine {

namespace {

constexpr int MaxFractionDigits = 7;
// Indexed by the number of fraction digits to drop, 0 to 7.
constexpr int64_t Pow10[] = {1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000};

// 2^63 as a double: the first value past the int64 range.
constexpr double TwoPow63 = 9223372036854775808.0;

// A double tick count to a span: NaN gives Zero, out of range clamps.
TimeSpan FromDoubleTicks(double ticks) {
    // NaN fails both comparisons below, so without this test it would reach the integer cast,
    // which is undefined for it.
    if (std::isnan(ticks)) return TimeSpan::Zero;
    if (ticks >= TwoPow63) return TimeSpan::MaxValue;
    if (ticks <= -TwoPow63) return TimeSpan::MinValue;
    return TimeSpan(static_cast<int64_t>(ticks));
}

// For example 1.5 seconds is 1.5 * 10,000,000 = 15,000,000 ticks.
TimeSpan Interval(double value, int64_t ticksPerUnit) {
    return FromDoubleTicks(value * static_cast<double>(ticksPerUnit));
}

[[noreturn]] void ThrowTimeSpanFormat(std::string_view format) {
    throw TimeFormatError("invalid time-span format: \"" + std::string(format) + "\"");
}

// The absolute value's components of a span, as custom formats print them.
struct Parts {
    int64_t days;
    int hours, minutes, seconds;
    int64_t fraction;
};

// Divides before changing the sign, because negating INT64_MIN itself would overflow while its
// quotient and remainder both fit. For -15,000,000 ticks this gives 0 days, 1 second and a
// fraction of 5,000,000; the caller has to print the sign.
Parts Split(int64_t ticks) {
    int64_t days = ticks / TimeSpan::TicksPerDay;
    int64_t time = ticks % TimeSpan::TicksPerDay;
    if (ticks < 0) {
        days = -days;
        time = -time;
    }
    return {days, static_cast<int>(time / TimeSpan::TicksPerHour % 24), static_cast<int>(time / TimeSpan::TicksPerMinute % 60),
            static_cast<int>(time / TimeSpan::TicksPerSecond % 60), time % TimeSpan::TicksPerSecond};
}

enum class Standard { Constant, GeneralShort, GeneralLong };

// One day, 2 h, 3 min and 4.5 s gives "1.02:03:04.5000000" as Constant, "1:2:03:04.5" as
// GeneralShort and "1:02:03:04.5000000" as GeneralLong.
std::string FormatStandard(int64_t ticks, Standard kind) {
    Parts p = Split(ticks);
    std::string out;
    // The longest result, that of MinValue: sign, 8 day digits, separator, 8 for the time, point
    // and 7 fraction digits.
    out.reserve(26);
    if (ticks < 0) out += '-';
    if (p.days != 0 || kind == Standard::GeneralLong) {
        timeformat::AppendDigits(out, p.days, 1);
        out += kind == Standard::Constant ? '.' : ':';
    }
    timeformat::AppendDigits(out, p.hours, kind == Standard::GeneralShort ? 1 : 2);
    out += ':';
    timeformat::AppendDigits(out, p.minutes, 2);
    out += ':';
    timeformat::AppendDigits(out, p.seconds, 2);
    if (kind == Standard::GeneralLong || p.fraction != 0) {
        out += '.';
        timeformat::AppendFraction(out, p.fraction, MaxFractionDigits, kind == Standard::GeneralShort);
    }
    return out;
}

// `format` may be a single specifier cut out by the '%' case, so `whole` carries the full text for
// the error message. Nothing here prints a sign.
void FormatCustom(std::string& out, const Parts& p, std::string_view format, std::string_view whole) {
    size_t i = 0;
    while (i < format.size()) {
        char ch = format[i];
        size_t length = 1;
        switch (ch) {
            case 'h':
            case 'm':
            case 's': {
                length = timeformat::RepeatCount(format, i);
                if (length > 2) ThrowTimeSpanFormat(whole);
                int value = ch == 'h' ? p.hours : ch == 'm' ? p.minutes : p.seconds;
                timeformat::AppendDigits(out, value, static_cast<int>(length));
                break;
            }
            case 'd':
                length = timeformat::RepeatCount(format, i);
                if (length > 8) ThrowTimeSpanFormat(whole);
                timeformat::AppendDigits(out, p.days, static_cast<int>(length));
                break;
            case 'f':
            case 'F':
                length = timeformat::RepeatCount(format, i);
                if (length > MaxFractionDigits) ThrowTimeSpanFormat(whole);
                // The result is ignored, so a literal point before an empty 'F' stays: s\.FF
                // prints "1." for exactly one second.
                timeformat::AppendFraction(out, p.fraction, static_cast<int>(length), ch == 'F');
                break;
            case '\'':
            case '"':
                length = timeformat::AppendQuoted(out, format, i);
                break;
            case '%':
                // One specifier on its own, e.g. "%d"; "%%" and a trailing '%' are errors.
                if (i + 1 >= format.size() || format[i + 1] == '%') ThrowTimeSpanFormat(whole);
                // Only the one character after '%' belongs to it, so "%hh" is two separate 'h'
                // specifiers and prints 5 hours as "55". As "%%" is refused above, the recursion
                // goes one level deep.
                length = 1 + strings::Utf8SequenceLength(format, i + 1);
                FormatCustom(out, p, format.substr(i + 1, length - 1), whole);
                break;
            case '\\':
                if (i + 1 >= format.size()) ThrowTimeSpanFormat(whole);
                length = 1 + timeformat::AppendCharacter(out, format, i + 1);
                break;
            default:
                // Unlike date formats, every literal must be quoted or escaped.
                ThrowTimeSpanFormat(whole);
        }
        i += length;
    }
}

}  // namespace

TimeSpan::TimeSpan(int32_t hours, int32_t minutes, int32_t seconds) {
    // Widening to 64 bits first keeps the sum from overflowing for any arguments. Mixed signs are
    // allowed: 1 hour and -30 minutes make half an hour.
    int64_t total = int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds;
    // Tests against the limit divided by the factor, so the multiplication below cannot overflow.
    if (total > INT64_MAX / TicksPerSecond || total < INT64_MIN / TicksPerSecond) throw std::out_of_range("TimeSpan too long");
    ticks = total * TicksPerSecond;
}

TimeSpan::TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds) {
    int64_t totalMs = (int64_t{days} * 86400 + int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds) * 1000 + milliseconds;
    if (totalMs > INT64_MAX / TicksPerMillisecond || totalMs < INT64_MIN / TicksPerMillisecond) {
        throw std::out_of_range("TimeSpan too long");
    }
    ticks = totalMs * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromMilliseconds(double value) { return Interval(value, TicksPerMillisecond); }
TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, TicksPerSecond); }
TimeSpan TimeSpan::FromMinutes(double value) { return Interval(value, TicksPerMinute); }
TimeSpan TimeSpan::FromHours(double value) { return Interval(value, TicksPerHour); }
TimeSpan TimeSpan::FromDays(double value) { return Interval(value, TicksPerDay); }

double TimeSpan::TotalDays() const { return static_cast<double>(ticks) * (1.0 / TicksPerDay); }
double TimeSpan::TotalHours() const { return static_cast<double>(ticks) * (1.0 / TicksPerHour); }
double TimeSpan::TotalMinutes() const { return static_cast<double>(ticks) * (1.0 / TicksPerMinute); }
double TimeSpan::TotalSeconds() const { return static_cast<double>(ticks) * (1.0 / TicksPerSecond); }

double TimeSpan::TotalMilliseconds() const {
    // Whole milliseconds bound the result: MaxValue is 922337203685477.5807 ms but returns
    // 922337203685477.
    constexpr double maxMs = static_cast<double>(INT64_MAX / TicksPerMillisecond);
    constexpr double minMs = static_cast<double>(INT64_MIN / TicksPerMillisecond);
    double ms = static_cast<double>(ticks) * (1.0 / TicksPerMillisecond);
    if (ms > maxMs) return maxMs;
    if (ms < minMs) return minMs;
    return ms;
}

TimeSpan TimeSpan::Duration() const {
    if (ticks == INT64_MIN) throw std::overflow_error("the duration of TimeSpan.MinValue does not fit");
    return TimeSpan(ticks < 0 ? -ticks : ticks);
}

TimeSpan TimeSpan::Negate() const {
    if (ticks == INT64_MIN) throw std::overflow_error("TimeSpan.MinValue cannot be negated");
    return TimeSpan(-ticks);
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    int64_t result;
    // The builtin reports overflow instead of running into undefined signed arithmetic.
    if (__builtin_add_overflow(ticks, other.ticks, &result)) throw std::overflow_error("TimeSpan too long");
    return TimeSpan(result);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    int64_t result;
    if (__builtin_sub_overflow(ticks, other.ticks, &result)) throw std::overflow_error("TimeSpan too long");
    return TimeSpan(result);
}

TimeSpan operator*(TimeSpan span, double factor) {
    // With the default rounding mode 5 ticks * 0.5 = 2.5 gives 2, and 7 * 0.5 = 3.5 gives 4. Spans
    // beyond 2^53 ticks, about 28 years, can lose their lowest ticks in the double, even with a
    // factor of 1.
    return FromDoubleTicks(std::nearbyint(static_cast<double>(span.ticks) * factor));
}

TimeSpan operator/(TimeSpan span, double divisor) {
    // A zero divisor makes a nonzero span infinite, which clamps to MinValue or MaxValue; zero by
    // zero is NaN and gives Zero.
    return FromDoubleTicks(std::nearbyint(static_cast<double>(span.ticks) / divisor));
}

std::string TimeSpan::ToString(std::string_view format) const {
    if (format.empty()) return FormatStandard(ticks, Standard::Constant);
    // A single character is taken only as a standard format, so "h" alone throws and a lone custom
    // specifier has to be written "%h".
    if (format.size() == 1) {
        switch (format[0]) {
            case 'c':
            case 't':
            case 'T':
                return FormatStandard(ticks, Standard::Constant);
            case 'g':
                return FormatStandard(ticks, Standard::GeneralShort);
            case 'G':
                return FormatStandard(ticks, Standard::GeneralLong);
            default:
                ThrowTimeSpanFormat(format);
        }
    }
    std::string out;
    out.reserve(format.size() + 8);
    FormatCustom(out, Split(ticks), format, format);
    return out;
}

std::string FormatValue(const TimeSpan& value, std::string_view format) { return value.ToString(format); }

namespace timeformat {

// pos must lie inside the format, since the character there is counted unseen.
size_t RepeatCount(std::string_view format, size_t pos) {
    size_t end = pos + 1;
    while (end < format.size() && format[end] == format[pos]) ++end;
    return end - pos;
}

size_t AppendQuoted(std::string& out, std::string_view format, size_t pos) {
    char quote = format[pos];
    size_t i = pos + 1;
    while (i < format.size()) {
        char ch = format[i];
        // The other kind of quote is plain text here, so only the opening character closes the
        // literal.
        if (ch == quote) return i + 1 - pos;
        if (ch == '\\') {
            if (i + 1 >= format.size()) break;
            // Steps over the backslash and the escaped character together, so an escaped quote
            // does not end the literal.
            i += 1 + AppendCharacter(out, format, i + 1);
            continue;
        }
        out += ch;
        ++i;
    }
    throw TimeFormatError("unclosed quote in format: \"" + std::string(format) + "\"");
}

size_t AppendCharacter(std::string& out, std::string_view format, size_t pos) {
    size_t length = strings::Utf8SequenceLength(format, pos);
    out.append(format.substr(pos, length));
    return length;
}

void AppendDigits(std::string& out, int64_t value, int minDigits) {
    char buffer[24];
    int count = 0;
    // Negating as unsigned also works for INT64_MIN, whose magnitude 2^63 does not fit in int64_t.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    // Runs at least once so that zero prints "0"; digits come out lowest first and are written
    // back in reverse.
    do {
        buffer[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) out += '-';
    // The sign does not count toward the width: -5 with minDigits 3 gives "-005".
    for (int i = count; i < minDigits; ++i) out += '0';
    while (count > 0) out += buffer[--count];
}

// Digits are cut off, not rounded: 1,230,000 ticks at 4 digits is 1,230,000 / 1000 = 1230, printed
// "1230", or "123" when trimming. `digits` must be 0 to 7 to stay inside Pow10.
bool AppendFraction(std::string& out, int64_t fractionTicks, int digits, bool trimZeros) {
    int64_t value = fractionTicks / Pow10[MaxFractionDigits - digits];
    if (trimZeros) {
        while (digits > 0 && value % 10 == 0) {
            value /= 10;
            --digits;
        }
        if (digits == 0) return false;
    }
    // The padding keeps leading zeros, which carry the place value: 50,000 ticks at 3 digits is 5
    // and must print "005".
    AppendDigits(out, value, digits);
    return true;
}

}  // namespace timeformat

}  // namespace engine
