#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <type_traits>

#include "engine/reactive/Observable.h"
#include "play/field/Trigger.h"

namespace Tonvale {

// What play code may see of a chart record: its stored fields, its scroll time and its lane, which the
// note panel and the lane modes still write.
//
// NoteInfo is the one kind of record, so the view holds the record's values itself and dispatches
// nothing: without a virtual table a record takes 24 bytes, and a chart read, which writes every
// record, is bound by those writes.
class INoteInfoReadOnly {
public:
    INoteInfoReadOnly(const INoteInfoReadOnly&) = delete;
    INoteInfoReadOnly& operator=(const INoteInfoReadOnly&) = delete;

    // The record's scroll time in ms; not stored in the file, filled when a play is prepared.
    int32_t TriggeredTimeMilliseconds() const { return fields.triggeredTimeMilliseconds; }
    void SetTriggeredTimeMilliseconds(int32_t value) { fields.triggeredTimeMilliseconds = value; }
    // Chart time in ms from the start of the audio.
    int32_t TimeMilliseconds() const { return fields.timeMilliseconds; }
    uint8_t Lane() const { return fields.lane; }
    void SetLane(uint8_t value);
    Tonvale::Trigger Trigger() const { return fields.trigger; }
    int32_t ParameterA() const { return fields.parameterA; }
    int32_t ParameterB() const { return fields.parameterB; }
    // True when the record's TriggerType is any of `types`; false for none.
    bool TypeIs(std::span<const TriggerType> types) const;
    bool TypeIs(std::initializer_list<TriggerType> types) const {
        return TypeIs(std::span(types.begin(), types.size()));
    }
    // A value after every change of a stored field (one per Modify).
    engine::Observable<engine::Unit> OnValueChangedAsObservable() const;

protected:
    // The record's values in one plain block. The stored ones come first in file order, each where a
    // little-endian host reads it from the file's bytes, so a record is made from two loads and written
    // in a few wide stores.
    struct Fields {
        int32_t timeMilliseconds;
        uint8_t lane;
        Tonvale::Trigger trigger;
        bool skipEvent;
        uint8_t unused;
        int32_t parameterA;
        int32_t parameterB;
        int32_t triggeredTimeMilliseconds;
        // The record's change stream, made on the first subscription (only the chart tools watch records,
        // and a chart has many): its place in the table of watched records' streams, 0 for none. A place
        // instead of a pointer keeps a record small.
        mutable uint32_t watcher;
    };
    static_assert(std::is_trivially_copyable_v<Fields> && sizeof(Fields) == 24 && sizeof(Tonvale::Trigger) == 1);

    explicit INoteInfoReadOnly(const Fields& fields) : fields(fields) {}
    // Not virtual: records are owned, and ended, as NoteInfo. Inline, so that a record nobody watched
    // ends with one test.
    ~INoteInfoReadOnly() {
        if (fields.watcher != 0) Unwatch();
    }

    // Counts the write and tells the change stream, unless inside Modify or unwatched.
    void Changed();

    inline static uint64_t editCount = 0;
    inline static uint64_t watchCount = 0;

    Fields fields;

private:
    // Lets go of this record's change stream.
    void Unwatch();
};

}  // namespace Tonvale
