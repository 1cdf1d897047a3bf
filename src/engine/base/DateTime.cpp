/*
 * Keeps a date as a count of ticks since 0001-01-01 together with a kind, and derives year, month
 * and day from it by division whenever they are asked for. DateToTicks and ToCivil are the two
 * directions of that calendar arithmetic, and the constructors, month arithmetic, parsers and
 * formatter are built on them. Zone offsets come from the C library's localtime_r, one way for UTC
 * instants and another for wall-clock times. Parsers and TryCreate answer bad input with an empty
 * optional, while constructors, arithmetic and formatting throw.
 */
#include "engine/base/DateTime.h"

#include <cmath>
#include <ctime>

#include "engine/base/Strings.h"
#include "engine/core/Clock.h"

namespace engine {

namespace {

// Entry m - 1 holds the days before month m, and the thirteenth entry is the whole year. The
// difference of two neighbours is therefore a month's length, December included: 365 - 334 = 31.
constexpr int32_t DaysToMonth365[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int32_t DaysToMonth366[] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// A cycle of 400 years has 97 leap days (400 * 365 + 97), a century that does not end in a leap
// year has 24, and four years with one leap year have 1461 days.
constexpr int32_t DaysPer400Years = 146097;
constexpr int32_t DaysPer100Years = 36524;
constexpr int32_t DaysPer4Years = 1461;
constexpr int64_t UnixEpochSeconds = DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond;
constexpr int64_t UnixEpochMilliseconds = DateTime::UnixEpochTicks / TimeSpan::TicksPerMillisecond;
// Milliseconds from 0001-01-01 to 10000-01-01: no addition may reach that far.
constexpr double MaxMillis = 3652059.0 * 86400000.0;

// Indexed by the number of DayOfWeek, so Sunday has to stay first; MonthNames is indexed by month
// - 1.
constexpr std::string_view DayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::string_view MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};

bool LeapYear(int32_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

const int32_t* DaysToMonth(int32_t year) { return LeapYear(year) ? DaysToMonth366 : DaysToMonth365; }

bool ValidDate(int32_t year, int32_t month, int32_t day) {
    // The month is checked before it indexes the table. 29 February 2023 then fails on the table's
    // 59 - 31 = 28 days.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    const int32_t* table = DaysToMonth(year);
    return day <= table[month] - table[month - 1];
}

// Expects a date that ValidDate accepts, since the month indexes the table unchecked. For
// 2000-03-01, y is 1999: 729635 days, plus 499 - 19 + 4 leap days, plus 60 days before March, plus
// 1 - 1, which is day 730179 counted from zero.
int64_t DateToTicks(int32_t year, int32_t month, int32_t day) {
    int64_t y = year - 1;
    int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + DaysToMonth(year)[month - 1] + day - 1;
    return days * TimeSpan::TicksPerDay;
}

// The day of the year counts from 1, as the day does.
struct CivilDate {
    int32_t year, month, day, dayOfYear;
};

// Undoes DateToTicks by peeling off cycles of 400, 100, 4 and 1 years, with n as the days left
// over. Day 730179 gives 4, 3, 24 and 3 with 60 left: the year is 1600 + 300 + 96 + 3 + 1 = 2000,
// and 60 lies in March, as its first day.
CivilDate ToCivil(int64_t ticks) {
    int32_t n = static_cast<int32_t>(ticks / TimeSpan::TicksPerDay);
    int32_t y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    int32_t y100 = n / DaysPer100Years;
    // For 0400-12-31, n is 146096, exactly four centuries of 36524 days, which would start a year
    // too far. Held at 3, it leaves 36524 days; the same happens with y1 below, and the remainder
    // of 365 is 31 December of a leap year.
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * DaysPer100Years;
    int32_t y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    int32_t y1 = n / 365;
    if (y1 == 4) y1 = 3;  // the last day of a leap cycle
    n -= y1 * 365;
    int32_t year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    const int32_t* table = DaysToMonth(year);
    // The search ends by itself: n is less than the length of the year, which is the table's last
    // entry.
    int32_t month = 1;
    while (n >= table[month]) ++month;
    return {year, month, n - table[month - 1] + 1, n + 1};
}

// C++ division rounds toward zero, which is wrong for times before 1970 and for months counted
// backwards: -1 / 12 is 0, while the floor is -1.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Zone conversions near either end of the range stop at the first or last tick instead of
// throwing.
int64_t ClampTicks(int64_t ticks) { return ticks < 0 ? 0 : ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks; }

// The local zone's offset at a UTC instant, truncated to whole minutes as the runtime's zone data is.
int64_t OffsetAtUtc(int64_t utcTicks) {
    // Rounded down, so that half a second before 1970 belongs to second -1 and not to second 0.
    time_t seconds = static_cast<time_t>(FloorDiv(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond));
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return 0;
    long offset = local.tm_gmtoff;
    // The remainder has the sign of the offset, so the cut is toward zero on both sides of UTC:
    // 33539 seconds (+9:18:59) becomes 33480, and -17762 becomes -17760.
    return (offset - offset % 60) * TimeSpan::TicksPerSecond;
}

// The local zone's offset at a wall-clock time. Where a change of offset skips or repeats the wall-clock
// time, the offset after the change applies: a skipped time counts as daylight time, a repeated one as
// standard time.
int64_t OffsetAtLocal(int64_t localTicks) {
    // The wall-clock time is read as if it were UTC and sampled a day to each side. Offsets are
    // shorter than a day, so the real instant lies between the samples, and equal offsets are
    // taken to mean that no change is near.
    int64_t before = OffsetAtUtc(localTicks - TimeSpan::TicksPerDay);
    int64_t after = OffsetAtUtc(localTicks + TimeSpan::TicksPerDay);
    if (before == after) return before;
    // An offset fits if the instant it leads to really has that offset. Take a change from +1 to
    // +2 hours at 01:00 UTC: the skipped 02:30 fits neither and gets +2, while 01:30 fits only +1.
    // When the change goes back to +1, the repeated 02:30 fits both and again gets the later
    // offset, +1.
    bool beforeFits = OffsetAtUtc(localTicks - before) == before;
    bool afterFits = OffsetAtUtc(localTicks - after) == after;
    return beforeFits && !afterFits ? before : after;
}

[[noreturn]] void ThrowFormat(std::string_view format) {
    throw TimeFormatError("invalid date format: \"" + std::string(format) + "\"");
}

void AppendOffset(std::string& out, int64_t offsetTicks, size_t length) {
    out += offsetTicks >= 0 ? '+' : '-';
    // The sign is already written, so the digits come from the magnitude. An offset of five and a
    // half hours prints as "+5", "+05" or "+05:30" for one, two or three letters.
    TimeSpan offset = TimeSpan(offsetTicks < 0 ? -offsetTicks : offsetTicks);
    timeformat::AppendDigits(out, offset.Hours(), length <= 1 ? 1 : 2);
    if (length >= 3) {
        out += ':';
        timeformat::AppendDigits(out, offset.Minutes(), 2);
    }
}

// One or two letters: the number, zero-padded to the count; three: the abbreviated name; more: the name.
void AppendNumberOrName(std::string& out, int number, size_t length, std::string_view name) {
    if (length <= 2) {
        timeformat::AppendDigits(out, number, static_cast<int>(length));
    } else {
        out.append(length == 3 ? name.substr(0, 3) : name);
    }
}

// The calendar fields are worked out once for the whole pattern, and they must belong to the same
// value. The format as given travels along into the nested call for '%', where the pattern is only
// a piece of it.
struct FormatContext {
    DateTime value;
    CivilDate date;
    std::string_view whole;  // the format as given, for error messages
};

// Each case appends its text and sets length to the number of pattern characters it used, and the
// loop then moves on by that much. A run of one letter is a single specifier, so "MMM" is not
// three months.
void FormatCustom(std::string& out, const FormatContext& c, std::string_view format) {
    const DateTime& value = c.value;
    bool timeOnly = true;  // no date field seen yet: decides the offset printed for 'z'
    size_t i = 0;
    while (i < format.size()) {
        char ch = format[i];
        size_t length = 1;
        switch (ch) {
            case 'g':
                length = timeformat::RepeatCount(format, i);
                // The range begins at year 1, so there is one era, and the number of letters makes
                // no difference.
                out += "A.D.";
                break;
            case 'h': {
                length = timeformat::RepeatCount(format, i);
                int hour12 = value.Hour() % 12;
                // Hours 0 and 12 both print as 12, and 13 prints as 1.
                timeformat::AppendDigits(out, hour12 == 0 ? 12 : hour12, length >= 2 ? 2 : 1);
                break;
            }
            case 'H':
            case 'm':
            case 's': {
                length = timeformat::RepeatCount(format, i);
                int field = ch == 'H' ? value.Hour() : ch == 'm' ? value.Minute() : value.Second();
                timeformat::AppendDigits(out, field, length >= 2 ? 2 : 1);
                break;
            }
            case 'f':
            case 'F': {
                length = timeformat::RepeatCount(format, i);
                // A tick is the seventh decimal of a second, so an eighth digit would have nothing
                // to show.
                if (length > 7) ThrowFormat(c.whole);
                int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond;
                bool printed = timeformat::AppendFraction(out, fraction, static_cast<int>(length), ch == 'F');
                // "ss.FFF" on a whole second drops the separator too.
                if (!printed && !out.empty() && out.back() == '.') out.pop_back();
                break;
            }
            case 't':
                length = timeformat::RepeatCount(format, i);
                out += value.Hour() < 12 ? (length == 1 ? "A" : "AM") : (length == 1 ? "P" : "PM");
                break;
            case 'd':
                length = timeformat::RepeatCount(format, i);
                // The number is the day of the month but the name is the weekday: on Friday the
                // 5th, "d" gives 5 and "dddd" gives Friday.
                AppendNumberOrName(out, c.date.day, length, DayNames[static_cast<int>(value.DayOfWeek())]);
                timeOnly = false;
                break;
            case 'M':
                length = timeformat::RepeatCount(format, i);
                AppendNumberOrName(out, c.date.month, length, MonthNames[c.date.month - 1]);
                timeOnly = false;
                break;
            case 'y':
                length = timeformat::RepeatCount(format, i);
                if (length <= 2) {
                    // One or two letters keep only the last two digits of the year: 2005 gives "5"
                    // for "y" and "05" for "yy". Longer runs print the full year.
                    timeformat::AppendDigits(out, c.date.year % 100, static_cast<int>(length));
                } else {
                    timeformat::AppendDigits(out, c.date.year, static_cast<int>(length));
                }
                timeOnly = false;
                break;
            case 'z': {
                length = timeformat::RepeatCount(format, i);
                int64_t offset;
                // A value on 0001-01-01 with no date field printed so far is taken for a bare time
                // of day. Only fields before the 'z' count, so "yyyy z" and "z yyyy" may show
                // different offsets for such a value.
                if (timeOnly && value.Ticks() < TimeSpan::TicksPerDay) {
                    offset = Clock::UtcNow().LocalUtcOffset().Ticks();  // a bare time of day: today's offset
                } else if (value.Kind() == DateTimeKind::Utc) {
                    offset = 0;
                } else {
                    offset = value.LocalUtcOffset().Ticks();
                }
                AppendOffset(out, offset, length);
                break;
            }
            // Repetitions are not gathered: each 'K' prints on its own. A value that is neither
            // UTC nor local prints nothing, which lets ParseIso8601 tell the three cases apart
            // when it reads the text back.
            case 'K':
                if (value.Kind() == DateTimeKind::Utc) {
                    out += 'Z';
                } else if (value.Kind() == DateTimeKind::Local) {
                    AppendOffset(out, value.LocalUtcOffset().Ticks(), 3);
                }
                break;
            case ':':
            case '/':
                out += ch;  // the invariant culture's separators
                break;
            case '\'':
            case '"':
                length = timeformat::AppendQuoted(out, format, i);
                break;
            case '%':
                // One specifier on its own, e.g. "%d"; "%%" and a trailing '%' are errors.
                if (i + 1 >= format.size() || format[i + 1] == '%') ThrowFormat(c.whole);
                // Takes a whole UTF-8 character after the '%', so that a multi-byte literal is not
                // cut in two.
                length = 1 + strings::Utf8SequenceLength(format, i + 1);
                FormatCustom(out, c, format.substr(i + 1, length - 1));
                break;
            case '\\':
                if (i + 1 >= format.size()) ThrowFormat(c.whole);
                // The character after the backslash is copied as it is, even if it is a specifier
                // letter: "\\d" in a pattern prints a plain d.
                length = 1 + timeformat::AppendCharacter(out, format, i + 1);
                break;
            default:
                length = timeformat::AppendCharacter(out, format, i);
                break;
        }
        i += length;
    }
}

// The invariant culture's pattern for a one-letter standard format.
std::string_view StandardPattern(char format) {
    // An unknown letter gives an empty pattern, which ToString turns into a format error.
    switch (format) {
        case 'd': return "MM/dd/yyyy";
        case 'D': return "dddd, dd MMMM yyyy";
        case 'f': return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
        // 'U' shares the pattern of 'F'; the difference is made in ToString, which converts the
        // value to UTC first.
        case 'U': return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g': return "MM/dd/yyyy HH:mm";
        case 'G': return "MM/dd/yyyy HH:mm:ss";
        case 'm':
        case 'M': return "MMMM dd";
        case 'o':
        case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss.fffffffK";
        case 'r':
        // GMT here, and the Z of 'u', are quoted literals. ToString does not convert the value for
        // these patterns, so the hour printed is the value's own.
        case 'R': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't': return "HH:mm";
        case 'T': return "HH:mm:ss";
        case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'y':
        case 'Y': return "yyyy MMMM";
        default: return {};
    }
}

// A small cursor over the text of a server date.
struct Scanner {
    // Only a view: the text must outlive the scanner. The position never passes the end, because
    // it moves only after a character has been seen there.
    std::string_view text;
    size_t pos = 0;

    bool AtEnd() const { return pos >= text.size(); }
    bool Peek(char ch) const { return pos < text.size() && text[pos] == ch; }
    bool Take(char ch) {
        if (!Peek(ch)) return false;
        ++pos;
        return true;
    }
    bool IsDigit() const { return pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; }
    // Exactly `count` digits.
    bool Number(int count, int32_t& value) {
        // On failure the digits read so far stay consumed, so a caller must give up or put the
        // position back itself.
        value = 0;
        for (int i = 0; i < count; ++i) {
            if (!IsDigit()) return false;
            value = value * 10 + (text[pos++] - '0');
        }
        return true;
    }
};

// The fraction of a second after the '.', in ticks. Up to seven digits are exact; longer fractions are
// summed and rounded in doubles as the runtime's date parser does.
bool ParseFraction(Scanner& s, int64_t& ticks) {
    size_t begin = s.pos;
    while (s.IsDigit()) ++s.pos;
    std::string_view digits = s.text.substr(begin, s.pos - begin);
    // A '.' has to be followed by at least one digit.
    if (digits.empty()) return false;
    if (digits.size() <= 7) {
        ticks = 0;
        for (char d : digits) ticks = ticks * 10 + (d - '0');
        // Missing places are filled with zeros: ".25" is read as 25 and multiplied by ten five
        // times, giving 2500000 ticks, a quarter of a second.
        for (size_t i = digits.size(); i < 7; ++i) ticks *= 10;
        return true;
    }
    double fraction = 0.0;
    double scale = 0.1;
    for (char d : digits) {
        fraction += (d - '0') * scale;
        scale *= 0.1;
    }
    // Rounding may reach a full second: ".99999999" gives 10000000 ticks. The callers add the
    // fraction to the tick count, so it carries into the next second, and they check the upper
    // limit after adding.
    ticks = static_cast<int64_t>(std::nearbyint(fraction * static_cast<double>(TimeSpan::TicksPerSecond)));
    return true;
}

// "Z", "+hh:mm", "+hhmm", "+hh" or nothing; `offsetTicks` is east of UTC.
enum class Zone { None, Utc, Offset };

bool ParseZone(Scanner& s, Zone& zone, int64_t& offsetTicks) {
    // Text that does not begin a zone is not an error here: the function succeeds and consumes
    // nothing, and the caller's test for the end of the text rejects what is left over.
    // offsetTicks is written only for Zone::Offset.
    zone = Zone::None;
    if (s.Take('Z') || s.Take('z')) {
        zone = Zone::Utc;
        return true;
    }
    if (!s.Peek('+') && !s.Peek('-')) return true;
    int64_t sign = s.text[s.pos++] == '-' ? -1 : 1;
    int32_t hours = 0;
    int32_t minutes = 0;
    if (!s.Number(2, hours) || hours > 23) return false;
    bool colon = s.Take(':');
    // A colon makes the minutes compulsory, so "+09:" fails, while "+09" and "+0930" are both
    // accepted.
    if (colon || s.IsDigit()) {
        if (!s.Number(2, minutes) || minutes > 59) return false;
    }
    zone = Zone::Offset;
    // The sign applies to hours and minutes together: "-03:30" is three and a half hours west, not
    // two and a half.
    offsetTicks = sign * (hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute);
    return true;
}

}  // namespace

DateTime::DateTime(int32_t year, int32_t month, int32_t day, DateTimeKind kind) : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second, int32_t millisecond,
                   DateTimeKind kind) {
    // TryCreate holds the range rules for both ways of making a date; the constructor only turns
    // its empty answer into an exception.
    auto made = TryCreate(year, month, day, hour, minute, second, millisecond, kind);
    if (!made) throw std::out_of_range("year, month, day, hour, minute, second or millisecond out of range");
    *this = *made;
}

std::optional<DateTime> DateTime::TryCreate(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                                            int32_t millisecond, DateTimeKind kind) {
    if (!ValidDate(year, month, day)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (millisecond < 0 || millisecond > 999) return std::nullopt;
    // The hour is widened first so that the sum is 64-bit before it becomes ticks: the last second
    // of a day is 86399 seconds, or 863990000000 ticks, far beyond 32 bits. A leap second (60) has
    // been refused above.
    int64_t time = (int64_t{hour} * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
    return DateTime(DateToTicks(year, month, day) + time, kind);
}

std::optional<DateTime> DateTime::TryCreate(int64_t ticks, DateTimeKind kind) {
    if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
    return DateTime(ticks, kind);
}

bool DateTime::IsLeapYear(int32_t year) {
    if (year < 1 || year > 9999) throw std::out_of_range("year out of range");
    return LeapYear(year);
}

int32_t DateTime::DaysInMonth(int32_t year, int32_t month) {
    if (month < 1 || month > 12) throw std::out_of_range("month out of range");
    // IsLeapYear is called rather than LeapYear because it throws for a year outside 1 to 9999;
    // only the month is checked here.
    const int32_t* table = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    return table[month] - table[month - 1];
}

// Each of these getters repeats the whole breakdown, so code that needs several fields does better
// with one ToCivil, as ToString does.
int32_t DateTime::Year() const { return ToCivil(ticks).year; }
int32_t DateTime::Month() const { return ToCivil(ticks).month; }
int32_t DateTime::Day() const { return ToCivil(ticks).day; }
int32_t DateTime::DayOfYear() const { return ToCivil(ticks).dayOfYear; }

DateTime DateTime::AddTicks(int64_t value) const {
    // Compares against the room left on each side instead of adding first, because the sum of two
    // large tick counts could overflow.
    if (value > MaxTicks - ticks || value < -ticks) throw std::out_of_range("the added value leaves the DateTime range");
    return DateTime(ticks + value, kind);
}

namespace {

DateTime AddScaled(const DateTime& date, double value, double millisPerUnit) {
    // The cast below cuts toward zero, so adding half a unit in the value's direction rounds to
    // the nearest millisecond: 2.5 becomes 3, -2.5 becomes -3 and 2.4 stays 2. Finer steps need
    // AddTicks.
    double millis = value * millisPerUnit + (value >= 0 ? 0.5 : -0.5);
    // Written as a negated test so that NaN, which fails every comparison, is refused too. The
    // cast to int64_t is defined only for values within these bounds.
    if (!(millis > -MaxMillis && millis < MaxMillis)) throw std::out_of_range("the added value leaves the DateTime range");
    return date.AddTicks(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

}  // namespace

DateTime DateTime::AddMilliseconds(double value) const { return AddScaled(*this, value, 1.0); }
DateTime DateTime::AddSeconds(double value) const { return AddScaled(*this, value, 1000.0); }
DateTime DateTime::AddMinutes(double value) const { return AddScaled(*this, value, 60'000.0); }
DateTime DateTime::AddHours(double value) const { return AddScaled(*this, value, 3'600'000.0); }
DateTime DateTime::AddDays(double value) const { return AddScaled(*this, value, 86'400'000.0); }

DateTime DateTime::AddMonths(int32_t months) const {
    // Wide enough to cross the whole range (9998 years are 119976 months), yet small enough that
    // the sums below stay within 32 bits.
    if (months < -120000 || months > 120000) throw std::out_of_range("months out of range");
    CivilDate date = ToCivil(ticks);
    int32_t index = date.month - 1 + months;  // months since January of this year
    // From January, one month back gives index -1: the floor is -1, so the year drops by one and
    // the month is -1 + 12 + 1 = 12.
    int32_t year = date.year + static_cast<int32_t>(FloorDiv(index, 12));
    int32_t month = static_cast<int32_t>(index - FloorDiv(index, 12) * 12) + 1;
    if (year < 1 || year > 9999) throw std::out_of_range("the added months leave the DateTime range");
    int32_t last = DaysInMonth(year, month);
    // A day the target month does not have becomes its last day: 31 January 2024 plus one month is
    // 29 February. Adding one month twice can thus differ from adding two, 29 March against 31
    // March. The time of day is carried over unchanged.
    return DateTime(DateToTicks(year, month, date.day > last ? last : date.day) + ticks % TimeSpan::TicksPerDay, kind);
}

DateTime DateTime::AddYears(int32_t years) const {
    // Checked before the multiplication, which could overflow; 10000 years are exactly the 120000
    // months AddMonths allows. 29 February plus one year becomes 28 February through its clamping.
    if (years < -10000 || years > 10000) throw std::out_of_range("years out of range");
    return AddMonths(years * 12);
}

DateTime DateTime::Subtract(TimeSpan value) const {
    // The most negative 64-bit value has no positive counterpart, so negating it would overflow.
    if (value.Ticks() == INT64_MIN) throw std::out_of_range("the subtracted value leaves the DateTime range");
    return AddTicks(-value.Ticks());
}

// A value of any kind other than Utc is read as local wall-clock time. ToLocalTime does the
// reverse and reads any kind other than Local as UTC, so an unmarked value is shifted by both.
DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) return *this;
    return DateTime(ClampTicks(ticks - OffsetAtLocal(ticks)), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) return *this;
    return DateTime(ClampTicks(ticks + OffsetAtUtc(ticks)), DateTimeKind::Local);
}

TimeSpan DateTime::LocalUtcOffset() const {
    return TimeSpan(kind == DateTimeKind::Utc ? OffsetAtUtc(ticks) : OffsetAtLocal(ticks));
}

// Ticks are never negative, so the division rounds down before the epoch is subtracted: half a
// second before 1970 gives -1, not 0.
int64_t DateTime::ToUnixTimeSeconds() const { return ToUniversalTime().ticks / TimeSpan::TicksPerSecond - UnixEpochSeconds; }

int64_t DateTime::ToUnixTimeMilliseconds() const {
    return ToUniversalTime().ticks / TimeSpan::TicksPerMillisecond - UnixEpochMilliseconds;
}

DateTime DateTime::FromUnixTimeSeconds(int64_t seconds) {
    constexpr int64_t min = -UnixEpochSeconds;
    constexpr int64_t max = MaxTicks / TimeSpan::TicksPerSecond - UnixEpochSeconds;
    // Tested before the multiplication, so that a huge input throws instead of overflowing.
    if (seconds < min || seconds > max) throw std::out_of_range("Unix time out of range");
    return DateTime(seconds * TimeSpan::TicksPerSecond + UnixEpochTicks, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(int64_t milliseconds) {
    constexpr int64_t min = -UnixEpochMilliseconds;
    constexpr int64_t max = MaxTicks / TimeSpan::TicksPerMillisecond - UnixEpochMilliseconds;
    if (milliseconds < min || milliseconds > max) throw std::out_of_range("Unix time out of range");
    return DateTime(milliseconds * TimeSpan::TicksPerMillisecond + UnixEpochTicks, DateTimeKind::Utc);
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
    Scanner s{strings::TrimView(text)};
    int32_t year, month, day;
    if (!s.Number(4, year) || !s.Take('-') || !s.Number(2, month) || !s.Take('-') || !s.Number(2, day)) return std::nullopt;
    if (!ValidDate(year, month, day)) return std::nullopt;
    int64_t ticks = DateToTicks(year, month, day);
    // A date alone is midnight, with the constructor's default kind, as is a time without a zone
    // at the end.
    if (s.AtEnd()) return DateTime(ticks);
    if (!s.Take('T') && !s.Take(' ')) return std::nullopt;

    int32_t hour, minute, second = 0;
    int64_t fraction = 0;
    if (!s.Number(2, hour) || !s.Take(':') || !s.Number(2, minute)) return std::nullopt;
    // Seconds may be left out, and a fraction is accepted only after seconds.
    if (s.Take(':')) {
        if (!s.Number(2, second)) return std::nullopt;
        if (s.Take('.') && !ParseFraction(s, fraction)) return std::nullopt;
    }
    // 24:00:00 is the midnight that ends the day.
    bool endOfDay = hour == 24 && minute == 0 && second == 0 && fraction == 0;
    if ((hour > 23 && !endOfDay) || minute > 59 || second > 59) return std::nullopt;
    // Hour 24 needs no special case: it adds 86400 seconds, which is the next day's midnight. On
    // 9999-12-31 that lies past the range, and the check below refuses it.
    ticks += (int64_t{hour} * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond + fraction;
    if (ticks > MaxTicks) return std::nullopt;

    Zone zone;
    int64_t offset = 0;
    if (!ParseZone(s, zone, offset) || !s.AtEnd()) return std::nullopt;
    switch (zone) {
        case Zone::Utc: return DateTime(ticks, DateTimeKind::Utc);
        case Zone::Offset: {
            // An offset may move the instant out of the range: 0001-01-01T00:00+01:00 is no date of it.
            const int64_t utc = ticks - offset;
            if (utc < 0 || utc > MaxTicks) return std::nullopt;
            // The offset is used to find the instant, which is then given in this machine's zone:
            // "2024-05-01T09:00+09:00" is midnight UTC, and the written offset itself is not kept.
            return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
        }
        case Zone::None: break;
    }
    return DateTime(ticks);
}

namespace {

// One or two digits.
bool ShortNumber(Scanner& s, int32_t& value) {
    // Takes a second digit if there is one: "5/" gives 5 and leaves the slash, while "125/" gives
    // 12 and leaves a 5, which fails the caller's test for the slash.
    if (!s.Number(1, value)) return false;
    int32_t second = 0;
    const size_t at = s.pos;
    if (s.Number(1, second)) {
        value = value * 10 + second;
    } else {
        s.pos = at;
    }
    return true;
}

// "AM" or "PM" in either case.
bool TakeMeridiem(Scanner& s, bool& pm) {
    if (s.text.size() - s.pos < 2) return false;
    // Setting this bit turns an ASCII capital into its small letter, and only the two cases of a
    // letter arrive at it.
    const char first = static_cast<char>(s.text[s.pos] | 0x20);
    const char second = static_cast<char>(s.text[s.pos + 1] | 0x20);
    if ((first != 'a' && first != 'p') || second != 'm') return false;
    pm = first == 'p';
    s.pos += 2;
    return true;
}

}  // namespace

// ISO text is tried first, then month/day/year with a four-digit year: "3/4/2024" is 4 March. The
// result of the second form has the constructor's default kind, as no zone is read there.
std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (auto iso = ParseIso8601(text)) return iso;
    Scanner s{strings::TrimView(text)};
    int32_t month, day, year;
    if (!ShortNumber(s, month) || !s.Take('/') || !ShortNumber(s, day) || !s.Take('/') || !s.Number(4, year)) return std::nullopt;
    if (!ValidDate(year, month, day)) return std::nullopt;
    int64_t ticks = DateToTicks(year, month, day);
    if (s.AtEnd()) return DateTime(ticks);
    if (!s.Take(' ')) return std::nullopt;
    while (s.Take(' ')) {
    }
    int32_t hour, minute, second = 0;
    int64_t fraction = 0;
    if (!ShortNumber(s, hour) || !s.Take(':') || !s.Number(2, minute)) return std::nullopt;
    if (s.Take(':')) {
        if (!s.Number(2, second)) return std::nullopt;
        if (s.Take('.') && !ParseFraction(s, fraction)) return std::nullopt;
    }
    bool twelveHour = false;
    bool pm = false;
    // The text was trimmed, so a space after the time means that something follows, and it can
    // only be AM or PM.
    if (s.Take(' ')) {
        while (s.Take(' ')) {
        }
        if (!TakeMeridiem(s, pm)) return std::nullopt;
        twelveHour = true;
    }
    if (!s.AtEnd()) return std::nullopt;
    if (twelveHour) {
        if (hour < 1 || hour > 12) return std::nullopt;
        // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13.
        hour = hour % 12 + (pm ? 12 : 0);
    }
    // Hour 24 is not accepted in this form, unlike in ISO text.
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    ticks += (int64_t{hour} * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond + fraction;
    // A long fraction rounded up in the last second of 9999 would pass the end of the range.
    if (ticks > MaxTicks) return std::nullopt;
    return DateTime(ticks);
}

std::string DateTime::ToString(std::string_view format) const {
    DateTime value = *this;
    std::string_view pattern = format;
    if (format.empty()) {
        pattern = StandardPattern('G');
    } else if (format.size() == 1) {
        // One character is looked up as a standard format, so "d" is the short date; the day
        // number alone has to be asked for as "%d".
        pattern = StandardPattern(format[0]);
        if (pattern.empty()) ThrowFormat(format);
        // Has to come before ToCivil below, since the conversion can change the date as well as
        // the hour.
        if (format[0] == 'U') value = ToUniversalTime();
    }
    std::string out;
    out.reserve(pattern.size() + 16);
    FormatCustom(out, FormatContext{value, ToCivil(value.ticks), format}, pattern);
    return out;
}

std::string FormatValue(const DateTime& value, std::string_view format) { return value.ToString(format); }

}  // namespace engine
