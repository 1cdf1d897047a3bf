/*
 * Converts a play's lane inputs to and from a flat run of 6-byte events, keeping their order. The
 * constructor and ToBytes must agree on field order, since the data has no header to tell layouts
 * apart.
 */
#include "play/field/IngameInputRecord.h"

#include "play/field/LittleEndian.h"

namespace Tonvale {

IngameInputRecord::IngameInputRecord(std::span<const uint8_t> bytes) {
    LittleEndianReader reader(bytes);
    inputs.reserve(bytes.size() / EventByteSize);
    while (!reader.AtEnd()) {
        // Any nonzero byte reads as down, but ToBytes writes it back as 1.
        const bool isDown = reader.ReadByte() != 0;
        const uint8_t lane = reader.ReadByte();
        const int32_t time = reader.ReadInt32();
        AddInput(IngameInputEvent(isDown, lane, time));
    }
}

std::vector<uint8_t> IngameInputRecord::ToBytes() const {
    LittleEndianWriter writer;
    writer.Reserve(inputs.size() * EventByteSize);
    for (const IngameInputEvent& input : inputs) {
        writer.WriteByte(input.IsDown() ? 1 : 0);
        writer.WriteByte(input.Lane());
        writer.WriteInt32(input.TimeMillisecond());
    }
    return writer.TakeBytes();
}

}  // namespace Tonvale
