#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

#include "play/field/INoteInfoReadOnly.h"
#include "play/field/LittleEndian.h"
#include "play/field/Trigger.h"

namespace Tonvale {

// One chart record: a note or a trigger, as the chart file stores it (14 bytes: int32 time, byte lane,
// byte trigger, int32 parameterA, int32 parameterB).
class NoteInfo final : public INoteInfoReadOnly {
public:
    static constexpr std::size_t ByteSize = 14;

    // Defined here so that a whole chart file is read without a call per record.
    NoteInfo(int32_t timeMilliseconds, uint8_t lane, Tonvale::Trigger trigger, int32_t parameterA, int32_t parameterB)
        : timeMilliseconds(timeMilliseconds),
          lane(lane),
          trigger(trigger),
          parameterA(parameterA),
          parameterB(parameterB) {}
    // Reads one record; throws EndOfStreamException when the data ends inside it.
    explicit NoteInfo(LittleEndianReader& reader)
        : timeMilliseconds(reader.ReadInt32()),
          lane(reader.ReadByte()),
          trigger(static_cast<Tonvale::Trigger>(reader.ReadByte())),
          parameterA(reader.ReadInt32()),
          parameterB(reader.ReadInt32()) {}
    // Inline too: a record nobody watched ends with one test.
    ~NoteInfo() override {
        if (watcher != 0) Unwatch();
    }
    NoteInfo(const NoteInfo&) = delete;
    NoteInfo& operator=(const NoteInfo&) = delete;

    int32_t TriggeredTimeMilliseconds() const override { return triggeredTimeMilliseconds; }
    void SetTriggeredTimeMilliseconds(int32_t value) override { triggeredTimeMilliseconds = value; }
    int32_t TimeMilliseconds() const override { return timeMilliseconds; }
    uint8_t Lane() const override { return lane; }
    void SetLane(uint8_t value) override;
    Tonvale::Trigger Trigger() const override { return trigger; }
    int32_t ParameterA() const override { return parameterA; }
    int32_t ParameterB() const override { return parameterB; }
    using INoteInfoReadOnly::TypeIs;
    bool TypeIs(std::span<const TriggerType> types) const override;
    engine::Observable<engine::Unit> OnValueChangedAsObservable() const override;

    // Each writer stores the value and raises the value-changed event, unless inside Modify.
    void SetTimeMilliseconds(int32_t value);
    void SetTrigger(Tonvale::Trigger value);
    void SetParameterA(int32_t value);
    void SetParameterB(int32_t value);

    TriggerType Type() const { return ToTriggerType(trigger); }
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
    void Changed();
    // Lets go of this record's change stream.
    void Unwatch();

    inline static uint64_t editCount = 0;
    inline static uint64_t watchCount = 0;

    int32_t triggeredTimeMilliseconds = 0;
    // Declared in file order: the reader constructor reads them in this order.
    int32_t timeMilliseconds;
    uint8_t lane;
    Tonvale::Trigger trigger;
    bool skipEvent = false;
    int32_t parameterA;
    int32_t parameterB;
    // The record's change stream, made on the first subscription (only the chart tools watch records,
    // and a chart has many): its place in the table of watched records' streams, 0 for none. A place
    // instead of a pointer keeps a record at 32 bytes, and a chart read writes every record.
    mutable uint32_t watcher = 0;
};
static_assert(sizeof(void*) != 8 || sizeof(NoteInfo) == 32, "a chart record keeps to half a cache line");

}  // namespace Tonvale
