/*
 * Supplies the current time from the system clock plus a shift, or from a frozen value when one is
 * set. Local time is derived from the UTC reading, so freezing and advancing affect both.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <optional>

namespace engine {

namespace {

std::optional<DateTime> fixedUtc;
TimeSpan shift;

DateTime SystemUtcNow() {
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 ns, so 1.5 s becomes 15,000,000 ticks.
    auto ticks = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch).count();
    return DateTime(DateTime::UnixEpochTicks + ticks, DateTimeKind::Utc);
}

}  // namespace

DateTime Clock::UtcNow() {
    if (fixedUtc) return *fixedUtc;
    return SystemUtcNow() + shift;
}

DateTime Clock::Now() { return UtcNow().ToLocalTime(); }

void Clock::SetFixed(DateTime utc) {
    DateTime value = utc.Kind() == DateTimeKind::Local ? utc.ToUniversalTime() : utc;
    fixedUtc = DateTime::SpecifyKind(value, DateTimeKind::Utc);
}

void Clock::Advance(TimeSpan span) {
    if (fixedUtc) {
        fixedUtc = *fixedUtc + span;
    } else {
        // Shifts add up: two advances of one hour put readings two hours ahead.
        shift += span;
    }
}

bool Clock::IsFixed() { return fixedUtc.has_value(); }

void Clock::Reset() {
    fixedUtc.reset();
    shift = TimeSpan::Zero;
}

}  // namespace engine
