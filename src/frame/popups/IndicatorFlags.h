#pragma once

#include <cstdint>

namespace VodiVoza::UI {

// Bit flags choosing the parts of the top indicator bar that a scene or popup shows.
enum class IndicatorFlags : int32_t {
    NONE = 0,
    VISIBLE_RECT_RIGHT_TOP_INDICATOR = 1,
    CURRENCY_ENERGY_INDICATOR = 2,
    VISIBLE_CURRENCY_DARK_MATTER_INDICATOR = 4,
    VISIBLE_CURRENCY_FRAGMENT_INDICATOR = 8,
    VISIBLE_CURRENCY_ASTRAL_MELODY_INDICATOR = 16,
    // The five lowest bits: popup callers pass it to keep a popup's own flags.
    DO_NOT_OVERRIDE = 31,
    VISIBLE_SETTING = 32,
    CURRENCY_INDICATORS = 62,
    VISIBLE_CURRENCY_ALL_INDICATOR = 63,
    VISIBLE_RECT_LEFT_TOP_INDICATOR = 64,
    VISIBLE_PROFILE_INDICATOR = 128,
    VISIBLE_RATING_INDICATOR = 256,
    PROFILE_INDICATORS = 384,
    VISIBLE_PROFILE_ALL_INDICATOR = 448,
    VISIBLE_RECT_LEFT_MIDDLE_INDICATOR = 512,
    VISIBLE_MISSION_INDICATOR = 1024,
    MISSION_INDICATORS = 1024,
    VISIBLE_MISSION_ALL_INDICATOR = 1536,
    ALL = 0x7FFFFFFF,
};

constexpr IndicatorFlags operator|(IndicatorFlags a, IndicatorFlags b) {
    return static_cast<IndicatorFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr IndicatorFlags operator&(IndicatorFlags a, IndicatorFlags b) {
    return static_cast<IndicatorFlags>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr IndicatorFlags operator~(IndicatorFlags a) { return static_cast<IndicatorFlags>(~static_cast<int32_t>(a)); }
// True when every bit of `part` is set in `flags`.
constexpr bool HasFlag(IndicatorFlags flags, IndicatorFlags part) { return (flags & part) == part; }

}  // namespace VodiVoza::UI
