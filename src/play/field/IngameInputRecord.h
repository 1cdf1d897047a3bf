#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "play/field/IngameInputEvent.h"

namespace Tonvale {

// The lane inputs of one play in the order added, with a compact byte form: 6 bytes an event, little-endian,
// no header (byte IsDown, byte Lane, int32 TimeMillisecond).
class IngameInputRecord {
public:
    static constexpr std::size_t EventByteSize = 6;

    IngameInputRecord() = default;
    // Reads events to the end of the data. Throws EndOfStreamException when it ends inside an event.
    explicit IngameInputRecord(std::span<const uint8_t> bytes);

    void AddInput(const IngameInputEvent& input) { inputs.push_back(input); }
    std::vector<uint8_t> ToBytes() const;

    const std::vector<IngameInputEvent>& Inputs() const { return inputs; }

private:
    std::vector<IngameInputEvent> inputs;
};

}  // namespace Tonvale
