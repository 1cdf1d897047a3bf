#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>

#include "play/field/INoteInfoReadOnly.h"
#include "play/field/LittleEndian.h"
#include "play/field/Trigger.h"

namespace Tonvale {

// One chart record: a note or a trigger, as the chart file stores it (14 bytes: int32 time, byte lane,
// byte trigger, int32 parameterA, int32 parameterB).
class NoteInfo final : public INoteInfoReadOnly {
public:
    static constexpr std::size_t ByteSize = 14;

    NoteInfo(int32_t timeMilliseconds, uint8_t lane, Tonvale::Trigger trigger, int32_t parameterA, int32_t parameterB)
        : INoteInfoReadOnly(Fields{timeMilliseconds, lane, trigger, false, 0, parameterA, parameterB, 0, 0}) {}
    // Reads one record; throws EndOfStreamException when the data ends inside it.
    explicit NoteInfo(LittleEndianReader& reader);
    // The record whose 14 stored bytes start at `record`; defined here so that a whole chart file is read
    // without a call per record.
    explicit NoteInfo(const uint8_t* record) : INoteInfoReadOnly(Read(record)) {}
    NoteInfo(const NoteInfo&) = delete;
    NoteInfo& operator=(const NoteInfo&) = delete;

    // Each writer stores the value and raises the value-changed event, unless inside Modify.
    void SetTimeMilliseconds(int32_t value);
    void SetTrigger(Tonvale::Trigger value);
    void SetParameterA(int32_t value);
    void SetParameterB(int32_t value);

    TriggerType Type() const { return ToTriggerType(fields.trigger); }
    // Runs `action` on the record with the writers' events held back, then raises one event.
    void Modify(const std::function<void(NoteInfo&)>& action);
    // Writes the 14 stored bytes.
    void WriteTo(LittleEndianWriter& writer) const;

    // Counts the writes to any record; a reader that derives tables from records compares it to know
    // when to derive them again.
    static uint64_t EditCount() { return editCount; }
    // Counts the records that have been watched (their change stream made); a store whose records nobody
    // watched frees them without visiting each.
    static uint64_t WatchCount() { return watchCount; }

private:
    static Fields Read(LittleEndianReader& reader);
    // The record whose 14 stored bytes start at `record`.
    static Fields Read(const uint8_t* record) {
        if constexpr (std::endian::native == std::endian::little) {
            uint64_t head = 0;    // time, lane, trigger; then the bytes of skipEvent and unused, zero
            uint64_t stored = 0;  // parameters A and B
            std::memcpy(&head, record, sizeof head);
            std::memcpy(&stored, record + 6, sizeof stored);
            head &= 0x0000'FFFF'FFFF'FFFFULL;
            const uint64_t unset = 0;  // the scroll time and the change stream
            Fields fields;
            auto* bytes = reinterpret_cast<unsigned char*>(&fields);
            std::memcpy(bytes, &head, sizeof head);
            std::memcpy(bytes + 8, &stored, sizeof stored);
            std::memcpy(bytes + 16, &unset, sizeof unset);
            return fields;
        } else {
            return {LittleEndianInt32At(record),
                    record[4],
                    static_cast<Tonvale::Trigger>(record[5]),
                    false,
                    0,
                    LittleEndianInt32At(record + 6),
                    LittleEndianInt32At(record + 10),
                    0,
                    0};
        }
    }
    static_assert(offsetof(Fields, parameterA) == 8 && offsetof(Fields, triggeredTimeMilliseconds) == 16,
                  "the file's values lie where Read puts them");
};
static_assert(sizeof(NoteInfo) == 24, "a chart record keeps to its values");

}  // namespace Tonvale
