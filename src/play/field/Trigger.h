#pragma once

#include <cstdint>

namespace Tonvale {

// Kind of a chart record, its byte in the chart file. Bytes outside the named values are kept as they are.
enum class Trigger : uint8_t {
    NOTE = 0,
    ACTION = 1,
    TIME_JUMP = 2,
    FANCY_EFFECT = 3,
    TIME_STOP = 4,
    SYSTEM = 5,
    SET_BPM = 32,
    SET_SPEED = 64,
    BAR = 128,
};

// Coarse class of a trigger byte. FX and BAR are never produced by the classification.
enum class TriggerType : int32_t {
    NORMAL = 0,
    DOC = 1,
    TIME = 2,
    FX = 3,
    BAR = 4,
    UNKNOWN = 5,
};

// By value range: 0 NORMAL, 32-63 DOC, 64-127 TIME, everything else UNKNOWN.
constexpr TriggerType ToTriggerType(Trigger trigger) {
    const auto value = static_cast<uint8_t>(trigger);
    if (value == 0) return TriggerType::NORMAL;
    if (value < 32) return TriggerType::UNKNOWN;
    if (value < 64) return TriggerType::DOC;
    if (value < 128) return TriggerType::TIME;
    return TriggerType::UNKNOWN;
}

}  // namespace Tonvale
