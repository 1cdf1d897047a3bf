// The server's date texts.
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "engine/base/DateTime.h"
#include "engine/base/Strings.h"
#include "engine/base/TimeSpan.h"

namespace fuzz::Dates {

namespace {

using engine::DateTime;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A text that ends in an offset "+hh:mm" names the instant of its wall-clock time less the offset, which must lie
// inside the range of dates.
void CheckOffset(std::string_view text, const DateTime& parsed) {
    // Six characters are the length of "+hh:mm". A text with outer white space is left out,
    // because its last six characters need not be the offset.
    if (text.size() < 6 || engine::strings::Trim(text) != text) return;
    const std::string_view zone = text.substr(text.size() - 6);
    // The sign and the colon tell an offset from the end of a plain date: "2024-03-01" ends in
    // "-03-01", which has a sign but no colon at index 3.
    if ((zone[0] != '+' && zone[0] != '-') || zone[3] != ':') return;
    for (const int i : {1, 2, 4, 5})
        if (!IsDigit(zone[i])) return;
    const int64_t minutes = ((zone[1] - '0') * 10 + (zone[2] - '0')) * 60 + (zone[4] - '0') * 10 + (zone[5] - '0');
    // For "12:00:00.1234567+09:00" the offset is 540 minutes, so the instant is 03:00:00.1234567
    // in universal time. A minus sign turns the subtraction below into an addition.
    const int64_t offset = (zone[0] == '-' ? -minutes : minutes) * engine::TimeSpan::TicksPerMinute;
    const auto wall = DateTime::ParseIso8601(text.substr(0, text.size() - 6));
    Require(wall.has_value(), "the time before the offset reads alone");
    Require(parsed.ToUniversalTime().Ticks() == wall->Ticks() - offset, "an offset moves the instant by itself, unclamped");
}

}  // namespace

void Run(Input data) {
    const std::string_view text = Text(data);
    const auto parsed = DateTime::ParseIso8601(text);
    if (!parsed) return;
    // The texts are dropped; each format only has to be written without failing for any date that
    // parsed.
    for (const char* format : {"", "o", "s", "u", "R", "U", "G", "D", "F", "yyyy.MM.dd HH:mm:ss.fffffff zzz K"})
        (void)parsed->ToString(format);
    const auto again = DateTime::ParseIso8601(parsed->ToString("o"));
    Require(again && again->Ticks() == parsed->Ticks() && again->Kind() == parsed->Kind(), "a date reads back from its text");
    CheckOffset(text, *parsed);
}

std::vector<std::string> Seeds() {
    // "0001-01-01T01:00:00+01:00" lands exactly on the first instant, 01:00 less one hour.
    return {"2024-03-01T12:00:00Z", "2024-03-01 12:00:00.1234567+09:00", "2024-03-01T12:00:00-0500", "2024-03-01",
            "2024-02-29T23:59:59.99999999Z", "2024-03-01T24:00:00", "0001-01-01T01:00:00+01:00",
            "9999-12-31T23:59:59.9999999Z"};
}

std::vector<std::string> Generated() { return {}; }

}  // namespace fuzz::Dates
