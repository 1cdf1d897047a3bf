#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "play/field/LittleEndian.h"
#include "play/field/Trigger.h"

namespace Tonvale {

// Writes a chart file: records of the chart reader's 14-byte layout (int32 time, byte lane, byte trigger,
// int32 parameterA, int32 parameterB, little-endian), in the order they are added. Tempo and speed are
// given in their plain units and stored as the file keeps them (times 1000).
class ChartWriter {
public:
    // A tap (`holdMilliseconds` 0) or a hold in lane 0-4; throws std::invalid_argument for another lane or
    // a negative hold.
    ChartWriter& Note(int32_t timeMilliseconds, uint8_t lane, int32_t holdMilliseconds = 0);
    // Tempo and bar grid from this time on.
    ChartWriter& Bpm(int32_t timeMilliseconds, double beatsPerMinute, int32_t beatsPerBar);
    // Scroll speed from this time on (1 is normal).
    ChartWriter& Speed(int32_t timeMilliseconds, double speed);
    // The scroll stands still for `lengthMilliseconds`.
    ChartWriter& Stop(int32_t timeMilliseconds, int32_t lengthMilliseconds);
    // A record of any kind, as stored.
    ChartWriter& Record(int32_t timeMilliseconds, uint8_t lane, Trigger trigger, int32_t parameterA, int32_t parameterB);

    std::size_t RecordCount() const;
    const std::vector<uint8_t>& Bytes() const { return writer.Bytes(); }

private:
    LittleEndianWriter writer;
};

}  // namespace Tonvale
