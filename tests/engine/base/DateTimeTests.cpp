/*
 * Pins down DateTime as a count of 100-nanosecond ticks from 1 January of year 1 to the end of
 * 9999, with a kind label (Utc, Local or Unspecified) that conversions use and comparisons ignore.
 * The tests go from calendar fields and arithmetic through Unix time and parsing to zone
 * conversion and text formats, largely as tables of cases run in one loop. Tests whose results
 * depend on the local zone set TZ through ScopedTimeZone, either in the test body or through the
 * DateTimeInUtc fixture, because the zone is state shared by the whole process.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/core/Clock.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::DayOfWeek;
using engine::TimeFormatError;
using engine::TimeSpan;

namespace {

// Sets TZ for the life of the object and puts the old value back afterwards.
class ScopedTimeZone {
public:
    // The old value is copied before setenv runs, since the pointer from getenv may no longer be
    // valid after it. tzset makes the C library read the new TZ at once.
    explicit ScopedTimeZone(const char* zone) {
        const char* old = std::getenv("TZ");
        hadOld = old != nullptr;
        if (hadOld) saved = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        // An unset TZ and an empty one mean different things to the C library (system zone against
        // UTC), so hadOld decides between restoring and removing.
        if (hadOld) {
            setenv("TZ", saved.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    bool hadOld = false;
    std::string saved;
};

// Tests whose expectations assume the local zone is UTC.
class DateTimeInUtc : public ::testing::Test {
    // Built before the test body and destroyed after it, so the zone holds for the whole test and
    // the old one returns even when an assertion fails.
    ScopedTimeZone zone{"UTC"};
};

struct CalendarCase {
    int year, month, day;
    int dayOfYear;
    DayOfWeek dayOfWeek;
};

TEST(DateTime, CalendarFieldsAtYearEndsAndLeapDays) {
    // The rows sit on either side of the leap rule. In 1900, not a leap year, 1 March is day 31 +
    // 28 + 1 = 60; in 2000, a leap year, day 60 is 29 February and the year ends on day 366.
    const CalendarCase cases[] = {
        {1, 1, 1, 1, DayOfWeek::Monday},         {1900, 2, 28, 59, DayOfWeek::Wednesday},
        {1900, 3, 1, 60, DayOfWeek::Thursday},   {1900, 12, 31, 365, DayOfWeek::Monday},
        {2000, 2, 29, 60, DayOfWeek::Tuesday},   {2000, 12, 31, 366, DayOfWeek::Sunday},
        {2023, 12, 31, 365, DayOfWeek::Sunday},  {2024, 1, 1, 1, DayOfWeek::Monday},
        {2024, 2, 29, 60, DayOfWeek::Thursday},  {2024, 12, 31, 366, DayOfWeek::Tuesday},
        {9999, 12, 31, 365, DayOfWeek::Friday},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        DateTime date(c.year, c.month, c.day, 23, 59, 59, 999);
        EXPECT_EQ(date.Year(), c.year);
        EXPECT_EQ(date.Month(), c.month);
        EXPECT_EQ(date.Day(), c.day);
        EXPECT_EQ(date.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(date.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(date.Hour(), 23);
        EXPECT_EQ(date.Minute(), 59);
        EXPECT_EQ(date.Second(), 59);
        EXPECT_EQ(date.Millisecond(), 999);
        EXPECT_EQ(date.Date(), DateTime(c.year, c.month, c.day));
        EXPECT_EQ(date.TimeOfDay(), TimeSpan(0, 23, 59, 59, 999));
    }
    // 738945 days lie between day 0 (1 January of year 1) and this date; at 864000000000 ticks a
    // day that gives 638448480000000000.
    EXPECT_EQ(DateTime(2024, 3, 1).Ticks(), 638448480000000000);
    EXPECT_EQ(DateTime(2024, 3, 1).DayNumber(), 738945);
    // A millisecond is 10000 ticks, so 9999 more after .999 reach the last tick of the year 9999.
    EXPECT_EQ(DateTime::MaxValue, DateTime(9999, 12, 31, 23, 59, 59, 999) + TimeSpan(9999));
}

TEST(DateTime, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 12), 31);
    EXPECT_THROW(DateTime::DaysInMonth(2023, 13), std::out_of_range);
    EXPECT_THROW(DateTime::IsLeapYear(0), std::out_of_range);
}

struct InvalidDateCase {
    int year, month, day, hour, minute, second, millisecond;
};

TEST(DateTime, InvalidFieldsThrowOrGiveNothing) {
    // Each row breaks exactly one field. Hour 24 is refused here, although ParseIso8601 accepts
    // 24:00:00 as the next midnight.
    const InvalidDateCase cases[] = {
        {2023, 2, 29, 0, 0, 0, 0}, {1900, 2, 29, 0, 0, 0, 0}, {2024, 4, 31, 0, 0, 0, 0}, {0, 1, 1, 0, 0, 0, 0},
        {10000, 1, 1, 0, 0, 0, 0}, {2024, 0, 1, 0, 0, 0, 0},  {2024, 13, 1, 0, 0, 0, 0}, {2024, 1, 0, 0, 0, 0, 0},
        {2024, 1, 1, 24, 0, 0, 0}, {2024, 1, 1, 0, 60, 0, 0}, {2024, 1, 1, 0, 0, 60, 0}, {2024, 1, 1, 0, 0, 0, 1000},
        {2024, 1, 1, -1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        EXPECT_FALSE(DateTime::TryCreate(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond));
        EXPECT_THROW(DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond), std::out_of_range);
    }
    EXPECT_TRUE(DateTime::TryCreate(2000, 2, 29));
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
    EXPECT_FALSE(DateTime::TryCreate(int64_t{-1}));
    EXPECT_EQ(DateTime::TryCreate(int64_t{5}, DateTimeKind::Utc)->Kind(), DateTimeKind::Utc);
}

struct MonthCase {
    DateTime from;
    int months;
    DateTime expected;
};

TEST(DateTime, AddMonthsAndYearsClampToTheMonthEnd) {
    // The day is cut to the target month's length: 31 January 2024 plus 1 month gives 29 February.
    // The negative rows test the year borrow: counting months from zero, 2024 * 12 + 0 - 13 =
    // 24275 = 2022 * 12 + 11, so December 2022.
    const MonthCase cases[] = {
        {DateTime(2024, 1, 31, 8, 30, 0), 1, DateTime(2024, 2, 29, 8, 30, 0)},
        {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
        {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
        {DateTime(2024, 12, 15), 1, DateTime(2025, 1, 15)},
        {DateTime(2024, 1, 15), -1, DateTime(2023, 12, 15)},
        {DateTime(2024, 1, 15), -13, DateTime(2022, 12, 15)},
        {DateTime(2024, 1, 15), -12, DateTime(2023, 1, 15)},
        {DateTime(2024, 5, 31), 24, DateTime(2026, 5, 31)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.months);
        EXPECT_EQ(c.from.AddMonths(c.months), c.expected);
    }
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(-100), DateTime(1924, 2, 29));
    EXPECT_EQ(DateTime(2024, 1, 31, DateTimeKind::Utc).AddMonths(1).Kind(), DateTimeKind::Utc);

    EXPECT_THROW(DateTime::MaxValue.AddMonths(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue.AddMonths(-1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1).AddMonths(120001), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1).AddYears(8000), std::out_of_range);
}

struct AddCase {
    DateTime actual;
    DateTime expected;
};

TEST(DateTime, FractionalAddsRoundToWholeMilliseconds) {
    const DateTime base(2024, 1, 1, 12, 0, 0);
    // Fractions are rounded to a whole millisecond before being added: 1.0005 seconds is 1000.5 ms
    // and becomes 1001, while 0.0001 seconds is 0.1 ms and adds nothing. AddTicks and Add take
    // exact ticks and skip the rounding.
    const AddCase cases[] = {
        {base.AddMilliseconds(0.5), base + TimeSpan::FromMilliseconds(1)},  // half away from zero
        {base.AddMilliseconds(-0.5), base - TimeSpan::FromMilliseconds(1)},
        {base.AddMilliseconds(0.4), base},
        {base.AddSeconds(1.0005), base + TimeSpan::FromMilliseconds(1001)},
        {base.AddSeconds(0.0001), base},
        {base.AddMinutes(-1.5), base - TimeSpan::FromSeconds(90)},
        {base.AddHours(36), base + TimeSpan::FromDays(1.5)},
        {base.AddDays(-0.25), DateTime(2024, 1, 1, 6, 0, 0)},
        {base.AddTicks(1), DateTime(base.Ticks() + 1)},
        {base.Add(TimeSpan(-1)), DateTime(base.Ticks() - 1)},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cases[i].actual.Ticks(), cases[i].expected.Ticks());
    }
    EXPECT_EQ(DateTime(base.Ticks(), DateTimeKind::Local).AddSeconds(1).Kind(), DateTimeKind::Local);
}

TEST(DateTime, LeavingTheRangeThrows) {
    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue.AddTicks(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue.AddMilliseconds(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue.AddDays(-1), std::out_of_range);
    // 1e10 days is 8.64e21 ticks, more than 64 bits can hold, so the size has to be checked before
    // the value becomes a tick count.
    EXPECT_THROW(DateTime(2024, 1, 1).AddDays(1e10), std::out_of_range);
    // NaN compares false with every number, so a plain test for below minimum or above maximum
    // would let it through.
    EXPECT_THROW(DateTime(2024, 1, 1).AddDays(std::numeric_limits<double>::quiet_NaN()), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1) + TimeSpan::MaxValue, std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1) - TimeSpan::MinValue, std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1) - TimeSpan::MaxValue, std::out_of_range);
}

TEST(DateTime, DifferencesAndComparisonsIgnoreTheKind) {
    DateTime a(2024, 3, 1, 12, 0, 0, DateTimeKind::Utc);
    DateTime b(2024, 2, 28, 6, 30, 0, DateTimeKind::Local);
    // 2024 has a 29 February, so from 28 February 06:30 to 1 March 12:00 is 2 days 5:30. The two
    // kinds differ and yet no zone shift is applied.
    EXPECT_EQ(a - b, TimeSpan(2, 5, 30, 0));
    EXPECT_EQ(b - a, -TimeSpan(2, 5, 30, 0));
    EXPECT_EQ(a - TimeSpan(2, 5, 30, 0), DateTime::SpecifyKind(b, DateTimeKind::Utc));
    EXPECT_EQ((a - TimeSpan::FromHours(1)).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(a, DateTime(a.Ticks(), DateTimeKind::Local));
    EXPECT_GT(a, b);
    EXPECT_LT(DateTime::MinValue, DateTime::MaxValue);
}

TEST_F(DateTimeInUtc, UnixTimeRoundsDownAndChecksItsRange) {
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0), DateTime::UnixEpoch);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(1709294400), DateTime(2024, 3, 1, 12, 0, 0));
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(1709294400123), DateTime(2024, 3, 1, 12, 0, 0, 123));
    EXPECT_EQ(DateTime(2024, 3, 1, 12, 0, 0, DateTimeKind::Utc).ToUnixTimeSeconds(), 1709294400);
    EXPECT_EQ(DateTime(2024, 3, 1, 12, 0, 0, 999, DateTimeKind::Utc).ToUnixTimeSeconds(), 1709294400);
    EXPECT_EQ(DateTime(2024, 3, 1, 12, 0, 0, 999, DateTimeKind::Utc).ToUnixTimeMilliseconds(), 1709294400999);
    // Half a second before the epoch is -0.5, which rounds down to -1; cutting toward zero would
    // give 0 and merge it with the first second after the epoch.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc).ToUnixTimeSeconds(), -1);
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc).ToUnixTimeMilliseconds(), -500);
    EXPECT_EQ(DateTime::MinValue.ToUnixTimeSeconds(), -62135596800);

    EXPECT_EQ(DateTime::FromUnixTimeSeconds(-62135596800), DateTime::MinValue);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(253402300799), DateTime(9999, 12, 31, 23, 59, 59));
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(-62135596801), std::out_of_range);
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(253402300800), std::out_of_range);
    EXPECT_THROW(DateTime::FromUnixTimeMilliseconds(253402300800000), std::out_of_range);
    // Turning seconds into ticks multiplies by ten million, which would overflow here, so the
    // range check has to come before the multiplication.
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(INT64_MIN), std::out_of_range);
}

// kind is listed apart from expected because DateTime equality ignores it.
struct ParseCase {
    const char* text;
    DateTime expected;
    DateTimeKind kind;
};

TEST_F(DateTimeInUtc, ParsesServerDates) {
    const DateTime noon(2024, 3, 1, 12, 0, 0);
    // The suffix picks the kind: Z gives Utc, none gives Unspecified, and an offset gives Local
    // after conversion, so 12:00 at +09:00 is 03:00 here. Digits past the seventh round to the
    // nearest tick (.123456789 becomes 1234568) and may carry, so .99999999 reaches the next
    // second. Hour 24 with zero minutes and seconds means midnight of the next day. The last two
    // rows land on the range limits only after their offset is applied.
    const ParseCase cases[] = {
        {"2024-03-01T12:00:00Z", noon, DateTimeKind::Utc},
        {"2024-03-01T12:00:00z", noon, DateTimeKind::Utc},
        {"2024-03-01T12:00:00", noon, DateTimeKind::Unspecified},
        {"2024-03-01 12:00:00", noon, DateTimeKind::Unspecified},
        {"  2024-03-01T12:00:00Z ", noon, DateTimeKind::Utc},
        {"2024-03-01T12:00Z", noon, DateTimeKind::Utc},
        {"2024-03-01", DateTime(2024, 3, 1), DateTimeKind::Unspecified},
        {"2024-03-01T12:00:00.5Z", noon + TimeSpan(5'000'000), DateTimeKind::Utc},
        {"2024-03-01T12:00:00.1234567Z", noon + TimeSpan(1'234'567), DateTimeKind::Utc},
        {"2024-03-01T12:00:00.123456789Z", noon + TimeSpan(1'234'568), DateTimeKind::Utc},
        {"2024-03-01T12:00:00.12345674", noon + TimeSpan(1'234'567), DateTimeKind::Unspecified},
        {"2024-03-01T12:00:00.99999999Z", noon + TimeSpan::FromSeconds(1), DateTimeKind::Utc},
        {"2024-03-01T12:00:00+09:00", DateTime(2024, 3, 1, 3, 0, 0), DateTimeKind::Local},
        {"2024-03-01T12:00:00-0500", DateTime(2024, 3, 1, 17, 0, 0), DateTimeKind::Local},
        {"2024-03-01T12:00:00+09", DateTime(2024, 3, 1, 3, 0, 0), DateTimeKind::Local},
        {"2024-03-01T12:00:00.25+05:30", DateTime(2024, 3, 1, 6, 30, 0, 250), DateTimeKind::Local},
        {"2024-01-01T00:30:00+01:00", DateTime(2023, 12, 31, 23, 30, 0), DateTimeKind::Local},
        {"2024-03-01T24:00:00Z", DateTime(2024, 3, 2), DateTimeKind::Utc},
        {"2024-02-29T23:59:59.9999999Z", DateTime(2024, 3, 1) - TimeSpan(1), DateTimeKind::Utc},
        {"0001-01-01T01:00:00+01:00", DateTime::MinValue, DateTimeKind::Local},
        {"9999-12-31T22:59:59.9999999-01:00", DateTime::MaxValue, DateTimeKind::Local},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = DateTime::ParseIso8601(c.text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->Ticks(), c.expected.Ticks());
        EXPECT_EQ(parsed->Kind(), c.kind);
    }
}

TEST(DateTime, RejectsMalformedDates) {
    // Hour 24 is valid only as 24:00:00, and on the last day of 9999 even that would fall in year
    // 10000. A lone digit is not accepted for month, day or offset hour. In the final group,
    // 00:59:59.9999999 at +01:00 is one tick before MinValue.
    const char* texts[] = {"",
                           "2024",
                           "2024-3-1",
                           "2024-02-30",
                           "0000-01-01",
                           "2024-13-01",
                           "2024-03-01T",
                           "2024-03-01T12",
                           "2024-03-01T25:00:00",
                           "2024-03-01T24:00:01",
                           "2024-03-01T12:60:00",
                           "2024-03-01T12:00:60",
                           "2024-03-01T12:00:00.",
                           "2024-03-01T12:00:00.Z",
                           "2024-03-01T12:00:00Zjunk",
                           "2024-03-01T12:00:00+9",
                           "2024-03-01T12:00:00+09:0",
                           "2024-03-01T12:00:00+24:00",
                           "2024-03-01X12:00:00",
                           "abcd-ef-gh",
                           "9999-12-31T24:00:00",
                           // The offset moves the instant out of the range of dates.
                           "0001-01-01T00:59:59.9999999+01:00",
                           "0001-01-01T00:00:00+23:59",
                           "9999-12-31T23:00:00-01:00",
                           "9999-12-31T23:59:59.9999999-00:01"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DateTime::ParseIso8601(text));
    }
}

// The invariant culture's own forms read too, month first, as the runtime's parser reads them.
TEST(DateTime, ParsesTheInvariantCultureForms) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    // On the 12-hour clock 12 AM is hour 0 and 12 PM stays 12, while 1 PM becomes 13. The last row
    // shows that Parse takes ISO text as well.
    const Case cases[] = {
        {"03/01/2024 12:30:00", DateTime(2024, 3, 1, 12, 30, 0)},
        {"3/1/2024 12:30", DateTime(2024, 3, 1, 12, 30, 0)},
        {"3/1/2024", DateTime(2024, 3, 1)},
        {"12/31/2023 23:59:59.5", DateTime(2023, 12, 31, 23, 59, 59, 500)},
        {"03/01/2024 12:30:00 PM", DateTime(2024, 3, 1, 12, 30, 0)},
        {"03/01/2024 12:30:00 AM", DateTime(2024, 3, 1, 0, 30, 0)},
        {"3/1/2024 1:05 pm", DateTime(2024, 3, 1, 13, 5, 0)},
        {"  02/29/2024 08:00:00  ", DateTime(2024, 2, 29, 8, 0, 0)},
        {"2024-03-01T12:00:00Z", DateTime(2024, 3, 1, 12, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = DateTime::Parse(c.text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->Ticks(), c.expected.Ticks());
    }
    // Day first is not tried as a fallback, so month 13 fails. An AM or PM hour must lie from 1 to
    // 12, and 24:00:00 is refused here although the ISO form accepts it. Month and day may have
    // one digit, but minutes need two and the year four.
    for (const char* text : {"13/01/2024", "02/30/2024", "3/1/24", "03/01/2024 24:00:00", "03/01/2024 13:00 PM",
                             "03/01/2024 0:30 AM", "03/01/2024 12:30:00 XM", "03/01/2024T12:30", "03-01-2024",
                             "03/01/2024 12:3", "/01/2024", "03/01/2024 12:30:00junk"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DateTime::Parse(text));
    }
}

TEST(DateTime, ConvertsThroughTheLocalZone) {
    // The name is looked up in the machine's zone database, which must hold it. Seoul is at +09:00
    // on these dates, so 12:00 UTC is 21:00 local.
    ScopedTimeZone seoul("Asia/Seoul");
    DateTime utcNoon(2024, 3, 1, 12, 0, 0, DateTimeKind::Utc);

    DateTime local = utcNoon.ToLocalTime();
    EXPECT_EQ(local, DateTime(2024, 3, 1, 21, 0, 0));
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToUniversalTime(), utcNoon);
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(local.ToLocalTime(), local);
    EXPECT_EQ(utcNoon.ToUniversalTime(), utcNoon);
    // Unspecified is local time to ToUniversalTime and UTC to ToLocalTime.
    DateTime unspecified(2024, 3, 1, 9, 0, 0);
    EXPECT_EQ(unspecified.ToUniversalTime(), DateTime(2024, 3, 1, 0, 0, 0));
    EXPECT_EQ(unspecified.ToLocalTime(), DateTime(2024, 3, 1, 18, 0, 0));
    EXPECT_EQ(unspecified.ToUnixTimeSeconds(), 1709251200);
    EXPECT_EQ(utcNoon.LocalUtcOffset(), TimeSpan::FromHours(9));

    // 12:00 at -05:00 is 17:00 UTC, and nine hours more gives 02:00 on 2 March, so both date and
    // time change.
    auto parsed = DateTime::ParseIso8601("2024-03-01T12:00:00-05:00");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, DateTime(2024, 3, 2, 2, 0, 0));
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Local);
    EXPECT_EQ(parsed->ToString("o"), "2024-03-02T02:00:00.0000000+09:00");
    EXPECT_EQ(parsed->ToString("yyyy-MM-dd HH:mm zzz"), "2024-03-02 02:00 +09:00");
    EXPECT_EQ(parsed->ToString("%z"), "+9");
    // A Utc value prints its own zero offset, not the local one. An Unspecified value takes the
    // local offset for zzz but prints nothing for K.
    EXPECT_EQ(utcNoon.ToString("zz K"), "+00 Z");
    EXPECT_EQ(unspecified.ToString("zzz"), "+09:00");
    EXPECT_EQ(unspecified.ToString("%K"), "");
    EXPECT_EQ(DateTime::MaxValue.ToLocalTime(), DateTime::MaxValue);  // clamped, not thrown
    EXPECT_EQ(DateTime::MinValue.ToUniversalTime(), DateTime::MinValue);
}

TEST(DateTime, DaylightSavingGapsAndRepeats) {
    ScopedTimeZone newYork("America/New_York");
    // 2024-03-10 02:00 springs forward to 03:00; 2024-11-03 02:00 falls back to 01:00.
    EXPECT_EQ(DateTime(2024, 3, 10, 2, 30, 0).ToUniversalTime(), DateTime(2024, 3, 10, 6, 30, 0));  // skipped: daylight
    // 01:30 happens twice, first at -04:00 and then at -05:00; the later one is chosen, giving
    // 06:30 UTC and not 05:30.
    EXPECT_EQ(DateTime(2024, 11, 3, 1, 30, 0).ToUniversalTime(), DateTime(2024, 11, 3, 6, 30, 0));  // repeated: standard
    // This time and the 03:00 below are one minute apart in UTC, though the clock jumps an hour
    // between them: 01:59 plus 5 hours is 06:59, and 03:00 plus 4 hours is 07:00.
    EXPECT_EQ(DateTime(2024, 3, 10, 1, 59, 0).ToUniversalTime(), DateTime(2024, 3, 10, 6, 59, 0));
    EXPECT_EQ(DateTime(2024, 3, 10, 3, 0, 0).ToUniversalTime(), DateTime(2024, 3, 10, 7, 0, 0));
    EXPECT_EQ(DateTime(2024, 7, 1, 12, 0, 0).ToUniversalTime(), DateTime(2024, 7, 1, 16, 0, 0));
    // From UTC nothing is ambiguous: 05:59 is 01:59 at -04:00, and one minute later the clock
    // reads 01:00 at -05:00.
    EXPECT_EQ(DateTime(2024, 11, 3, 5, 59, 0, DateTimeKind::Utc).ToLocalTime(), DateTime(2024, 11, 3, 1, 59, 0));
    EXPECT_EQ(DateTime(2024, 11, 3, 6, 0, 0, DateTimeKind::Utc).ToLocalTime(), DateTime(2024, 11, 3, 1, 0, 0));
    // The offset follows the value's own date, winter or summer, not the day the test runs.
    EXPECT_EQ(DateTime(2024, 1, 15, 0, 0, 0, DateTimeKind::Local).ToString("zzz"), "-05:00");
    EXPECT_EQ(DateTime(2024, 7, 15, 0, 0, 0, DateTimeKind::Local).ToString("zzz"), "-04:00");
}

struct DateFormatCase {
    const char* format;
    const char* expected;
};

TEST_F(DateTimeInUtc, StandardFormatsInTheInvariantCulture) {
    const DateTime sample = DateTime(2024, 3, 5, 14, 7, 9) + TimeSpan(123456);
    // An empty format means G. A single letter picks a whole layout, and case matters for some (d
    // and D, t and T) but not for others (o and O, m and M).
    const DateFormatCase cases[] = {
        {"", "03/05/2024 14:07:09"},
        {"G", "03/05/2024 14:07:09"},
        {"d", "03/05/2024"},
        {"D", "Tuesday, 05 March 2024"},
        {"f", "Tuesday, 05 March 2024 14:07"},
        {"F", "Tuesday, 05 March 2024 14:07:09"},
        {"U", "Tuesday, 05 March 2024 14:07:09"},
        {"g", "03/05/2024 14:07"},
        {"t", "14:07"},
        {"T", "14:07:09"},
        {"s", "2024-03-05T14:07:09"},
        {"u", "2024-03-05 14:07:09Z"},
        {"o", "2024-03-05T14:07:09.0123456"},
        {"O", "2024-03-05T14:07:09.0123456"},
        {"r", "Tue, 05 Mar 2024 14:07:09 GMT"},
        {"m", "March 05"},
        {"M", "March 05"},
        {"y", "2024 March"},
        {"Y", "2024 March"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(sample.ToString(c.format), c.expected);
    }
    // SpecifyKind only relabels the value, so the clock time stays 14:07 and just the suffix of o
    // changes: none, Z or an offset.
    EXPECT_EQ(DateTime::SpecifyKind(sample, DateTimeKind::Utc).ToString("o"), "2024-03-05T14:07:09.0123456Z");
    EXPECT_EQ(DateTime::SpecifyKind(sample, DateTimeKind::Local).ToString("o"), "2024-03-05T14:07:09.0123456+00:00");
}

TEST_F(DateTimeInUtc, CustomFormats) {
    const DateTime sample = DateTime(2024, 3, 5, 14, 7, 9) + TimeSpan(123456);
    const DateTime midnight(2001, 1, 9);
    // A zero fraction, needed to see F drop its digits and the '.' before them.
    const DateTime wholeSecond(2024, 3, 5, 9, 7, 9);
    struct Case {
        DateTime value;
        const char* format;
        const char* expected;
    };
    // A lone letter is a standard format, so % marks it as a custom one: M gives March 05 but %M
    // gives 3. Three or more y pad to that width (33 as yyy is 033). f keeps zeros while F drops
    // trailing ones, taking a '.' with them when no digits are left but leaving a ','. Quotes and
    // backslashes copy text as it stands, and characters such as 年 pass through whole.
    const Case cases[] = {
        {sample, "yyyy.MM.dd", "2024.03.05"},
        {sample, "yyyy-MM-dd HH:mm:ss", "2024-03-05 14:07:09"},
        {sample, "MM/dd HH:mm", "03/05 14:07"},
        {sample, "%y", "24"},
        {midnight, "%y", "1"},
        {midnight, "yy", "01"},
        {sample, "yyy", "2024"},
        {sample, "yyyyy", "02024"},
        {DateTime(33, 1, 1), "yyy", "033"},
        {sample, "%M", "3"},
        {sample, "MMM", "Mar"},
        {sample, "MMMM", "March"},
        {sample, "MMMMM", "March"},
        {sample, "%d", "5"},
        {sample, "ddd", "Tue"},
        {sample, "dddd", "Tuesday"},
        {sample, "hh", "02"},
        {sample, "%h", "2"},
        {sample, "hhh", "02"},
        {midnight, "hh tt", "12 AM"},
        {sample, "h:mm t", "2:07 P"},
        {sample, "%H", "14"},
        {wholeSecond, "%H", "9"},
        {sample, "%m:%s", "7:9"},
        {sample, "HH:mm:ss.fff", "14:07:09.012"},
        {sample, "ss.ffff", "09.0123"},
        {sample, "%f", "0"},
        {sample, "fffffff", "0123456"},
        {sample, "ss.FFF", "09.012"},
        {sample, "FFFFFFF", "0123456"},
        {wholeSecond, "ss.FFF", "09"},  // nothing to print: the '.' goes too
        {wholeSecond, "HH:mm:ss.FFFFFFF", "09:07:09"},
        {wholeSecond, "ss,FFF", "09,"},
        {sample, "'Year' yyyy", "Year 2024"},
        {sample, "\"at\" HH", "at 14"},
        {sample, "\\y\\e\\a\\r yyyy", "year 2024"},
        {sample, "yyyy'年'M'月'd'日'", "2024年3月5日"},
        {sample, "yyyy年M月d日", "2024年3月5日"},
        {sample, "\\年", "年"},
        {sample, "gg yyyy", "A.D. 2024"},
        {sample, "%K", ""},
        {DateTime::SpecifyKind(sample, DateTimeKind::Utc), "%K", "Z"},
        {DateTime::SpecifyKind(sample, DateTimeKind::Utc), "zzz", "+00:00"},
        {sample, "zz", "+00"},
        {sample, "%z", "+0"},
        {DateTime(TimeSpan::FromHours(5).Ticks()), "HH zzz", "05 +00:00"},
        {sample, "yyyy/MM/dd", "2024/03/05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(c.value.ToString(c.format), c.expected);
    }
    EXPECT_EQ(engine::FormatValue(sample, "yyyy.MM.dd"), "2024.03.05");
}

TEST(DateTime, InvalidFormatsThrow) {
    // Seven digits reach the tick, so eight f or F fail. The others leave an escape, a quote or a
    // % without what it needs, or are lone letters with no standard meaning; H fails, for example,
    // while %H works.
    const char* formats[] = {"ffffffff", "FFFFFFFF", "%", "%%", "yyyy\\", "'open", "yyyy \"open", "x", "q", "H", "z", "K"};
    for (const char* format : formats) {
        SCOPED_TRACE(format);
        EXPECT_THROW(DateTime(2024, 3, 5).ToString(format), TimeFormatError);
    }
}

TEST(DateTime, TimeOnlyZoneUsesTodaysOffset) {
    ScopedTimeZone seoul("Asia/Seoul");
    // The clock is fixed so that the offset does not depend on the day of the run. Zone tables
    // give early years local mean time, which for Seoul is not a whole hour, so a lookup by year 1
    // could not give +09:00.
    engine::Clock::SetFixed(DateTime(2024, 3, 1, 0, 0, 0, DateTimeKind::Utc));
    // A bare time of day (year 1) takes the current offset, not the one the zone had in year 1.
    EXPECT_EQ(DateTime(TimeSpan::FromHours(5).Ticks()).ToString("HH:mm zzz"), "05:00 +09:00");
    // The fixed clock is shared state and would carry over to later tests.
    engine::Clock::Reset();
}

}  // namespace
