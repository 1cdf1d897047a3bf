#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A date and time of day in ticks of 100 ns since 0001-01-01 00:00:00, with a kind, as the managed
// runtime's DateTime: comparisons look at the ticks only, arithmetic keeps the kind, and anything
// that would leave 0001-01-01..9999-12-31 throws std::out_of_range.
// The local time zone is the C library's (TZ from the environment; call tzset() after changing it).
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    static const DateTime MinValue;
    static const DateTime MaxValue;
    static const DateTime UnixEpoch;  // 1970-01-01, Utc

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified) : ticks(ticks), kind(kind) {
        if (ticks < 0 || ticks > MaxTicks) throw std::out_of_range("DateTime ticks out of range");
    }
    DateTime(int32_t year, int32_t month, int32_t day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second, int32_t millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // The constructors' checks without the exception.
    static std::optional<DateTime> TryCreate(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0,
                                             int32_t second = 0, int32_t millisecond = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);
    static std::optional<DateTime> TryCreate(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks, kind); }

    static bool IsLeapYear(int32_t year);           // throws std::out_of_range outside 1..9999
    static int32_t DaysInMonth(int32_t year, int32_t month);  // throws std::out_of_range for a bad year or month

    constexpr int64_t Ticks() const { return ticks; }
    constexpr DateTimeKind Kind() const { return kind; }
    int32_t Year() const;
    int32_t Month() const;
    int32_t Day() const;
    constexpr int32_t Hour() const { return static_cast<int32_t>(ticks / TimeSpan::TicksPerHour % 24); }
    constexpr int32_t Minute() const { return static_cast<int32_t>(ticks / TimeSpan::TicksPerMinute % 60); }
    constexpr int32_t Second() const { return static_cast<int32_t>(ticks / TimeSpan::TicksPerSecond % 60); }
    constexpr int32_t Millisecond() const { return static_cast<int32_t>(ticks / TimeSpan::TicksPerMillisecond % 1000); }
    constexpr engine::DayOfWeek DayOfWeek() const { return static_cast<engine::DayOfWeek>((DayNumber() + 1) % 7); }
    int32_t DayOfYear() const;
    // Days since 0001-01-01.
    constexpr int32_t DayNumber() const { return static_cast<int32_t>(ticks / TimeSpan::TicksPerDay); }
    // Midnight of the same day, same kind.
    constexpr DateTime Date() const { return DateTime(ticks - ticks % TimeSpan::TicksPerDay, kind); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
    DateTime AddTicks(int64_t value) const;
    // value * unit rounded to the nearest whole millisecond (half away from zero), as the runtime did
    // up to its version 6; later versions keep whole ticks instead.
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // Calendar months and years; a day past the end of the target month becomes its last day.
    DateTime AddMonths(int32_t months) const;
    DateTime AddYears(int32_t years) const;
    TimeSpan Subtract(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    DateTime Subtract(TimeSpan value) const;

    // Utc stays; Local and Unspecified are taken as local wall-clock time. A wall-clock time skipped by a
    // daylight-saving change counts as daylight time and a repeated one as standard time.
    DateTime ToUniversalTime() const;
    // Local stays; Utc and Unspecified are taken as UTC.
    DateTime ToLocalTime() const;
    // The local zone's offset from UTC at this instant (Utc) or at this wall-clock time (other kinds),
    // in whole minutes.
    TimeSpan LocalUtcOffset() const;

    // Seconds and milliseconds since 1970-01-01 UTC, rounded down; Local and Unspecified convert from
    // local time first.
    int64_t ToUnixTimeSeconds() const;
    int64_t ToUnixTimeMilliseconds() const;
    // Utc; throws std::out_of_range outside the DateTime range.
    static DateTime FromUnixTimeSeconds(int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(int64_t milliseconds);

    // A server date: "2024-03-01T12:00:00Z", "2024-03-01 12:00:00.1234567+09:00", "...-0500", "2024-03-01".
    // Seconds may be left out, fractions of more than 7 digits are rounded to ticks. "Z" gives Utc,
    // an offset gives the same instant in Local kind, no zone gives Unspecified. Empty on bad input.
    static std::optional<DateTime> ParseIso8601(std::string_view text);
    // A date text as the runtime's invariant-culture parser reads it: the forms above, then the culture's
    // own "M/d/yyyy", with a time "H:mm", "H:mm:ss" or "H:mm:ss.fffffff" and an "AM" or "PM" after it
    // (a twelve-hour clock then). Unspecified kind. Empty on bad input.
    static std::optional<DateTime> Parse(std::string_view text);

    // Invariant-culture text. Standard formats: "" and "G" (MM/dd/yyyy HH:mm:ss), "d", "D", "f", "F",
    // "g", "m"/"M", "o"/"O", "r"/"R", "s", "t", "T", "u", "U", "y"/"Y"; anything longer is a custom
    // format. Throws TimeFormatError for a format the runtime rejects.
    std::string ToString(std::string_view format = "") const;

    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
    friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks <=> b.ticks; }

    friend DateTime operator+(DateTime date, TimeSpan span) { return date.Add(span); }
    friend DateTime operator-(DateTime date, TimeSpan span) { return date.Subtract(span); }
    friend TimeSpan operator-(DateTime a, DateTime b) { return a.Subtract(b); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Subtract(span); }

private:
    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{0};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks};
inline constexpr DateTime DateTime::UnixEpoch{DateTime::UnixEpochTicks, DateTimeKind::Utc};

// The text of `{0:format}` for a date in composite formatting.
std::string FormatValue(const DateTime& value, std::string_view format);

}  // namespace engine
