#pragma once

#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Raised by the date and time-span formatters for a format string they reject.
class TimeFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A signed duration in ticks of 100 ns, with the managed runtime's arithmetic and text.
// Sums and negations that leave the int64 range throw std::overflow_error, as the runtime does;
// conversions from double clamp instead (see FromTicks).
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    static const TimeSpan Zero;
    static const TimeSpan MaxValue;
    static const TimeSpan MinValue;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}
    // Throws std::out_of_range when the total does not fit.
    TimeSpan(int32_t hours, int32_t minutes, int32_t seconds);
    TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds = 0);

    static constexpr TimeSpan FromTicks(int64_t value) { return TimeSpan(value); }
    // value * ticks-per-unit, truncated toward zero to whole ticks (no rounding to milliseconds).
    // Out of range clamps to MinValue/MaxValue and NaN gives Zero, where the runtime would throw.
    static TimeSpan FromMilliseconds(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromDays(double value);

    constexpr int64_t Ticks() const { return ticks; }
    // Components truncate toward zero, so a negative span has negative components.
    constexpr int32_t Days() const { return static_cast<int32_t>(ticks / TicksPerDay); }
    constexpr int32_t Hours() const { return static_cast<int32_t>((ticks / TicksPerHour) % 24); }
    constexpr int32_t Minutes() const { return static_cast<int32_t>((ticks / TicksPerMinute) % 60); }
    constexpr int32_t Seconds() const { return static_cast<int32_t>((ticks / TicksPerSecond) % 60); }
    constexpr int32_t Milliseconds() const { return static_cast<int32_t>((ticks / TicksPerMillisecond) % 1000); }

    // Ticks times the reciprocal of the unit, as the runtime computes them.
    double TotalDays() const;
    double TotalHours() const;
    double TotalMinutes() const;
    double TotalSeconds() const;
    double TotalMilliseconds() const;

    // The absolute value; throws std::overflow_error for MinValue.
    TimeSpan Duration() const;
    TimeSpan Negate() const;
    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;

    // "" or "c": [-][d.]hh:mm:ss[.fffffff]; "g": [-][d:]h:mm:ss[.FFFFFFF]; "G": [-]d:hh:mm:ss.fffffff;
    // otherwise a custom format (d..dddddddd, h, hh, m, mm, s, ss, f.., F.., quotes, \x, %x) that prints
    // the absolute value's components. Throws TimeFormatError for a format the runtime rejects.
    std::string ToString(std::string_view format = "") const;

    friend constexpr bool operator==(TimeSpan, TimeSpan) = default;
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

    TimeSpan operator-() const { return Negate(); }
    TimeSpan operator+() const { return *this; }
    friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return a.Add(b); }
    friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return a.Subtract(b); }
    TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
    TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }
    // Rounded to the nearest tick (half to even); out of range clamps, NaN gives Zero.
    friend TimeSpan operator*(TimeSpan span, double factor);
    friend TimeSpan operator*(double factor, TimeSpan span) { return span * factor; }
    friend TimeSpan operator/(TimeSpan span, double divisor);
    friend double operator/(TimeSpan a, TimeSpan b) { return static_cast<double>(a.ticks) / static_cast<double>(b.ticks); }

private:
    int64_t ticks = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};

// The text of `{0:format}` for a time span in composite formatting.
std::string FormatValue(const TimeSpan& value, std::string_view format);

// Pieces of the custom-format grammar shared by the date and time-span formatters.
namespace timeformat {

// How many times format[pos] repeats from pos on.
size_t RepeatCount(std::string_view format, size_t pos);
// Appends the quoted literal starting at the quote character format[pos], with \x escapes inside;
// returns the characters consumed including both quotes. Throws TimeFormatError when unclosed.
size_t AppendQuoted(std::string& out, std::string_view format, size_t pos);
// Appends the whole character (UTF-8 sequence) at format[pos]; returns its length in bytes.
size_t AppendCharacter(std::string& out, std::string_view format, size_t pos);
// Appends value in decimal, zero-padded to at least minDigits.
void AppendDigits(std::string& out, int64_t value, int minDigits);
// The first `digits` digits of a seven-digit tick fraction: fixed width ('f') or without trailing
// zeros ('F', where nothing at all may remain). Returns false if the 'F' form printed nothing.
bool AppendFraction(std::string& out, int64_t fractionTicks, int digits, bool trimZeros);

}  // namespace timeformat

}  // namespace engine
