#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "engine/reactive/Observable.h"
#include "play/field/Trigger.h"

namespace Tonvale {

// What play code may see of a chart record: its stored fields, its scroll time and its lane, which the
// note panel and the lane modes still write.
class INoteInfoReadOnly {
public:
    virtual ~INoteInfoReadOnly() = default;

    // The record's scroll time in ms; not stored in the file, filled when a play is prepared.
    virtual int32_t TriggeredTimeMilliseconds() const = 0;
    virtual void SetTriggeredTimeMilliseconds(int32_t value) = 0;
    // Chart time in ms from the start of the audio.
    virtual int32_t TimeMilliseconds() const = 0;
    virtual uint8_t Lane() const = 0;
    virtual void SetLane(uint8_t value) = 0;
    virtual Tonvale::Trigger Trigger() const = 0;
    virtual int32_t ParameterA() const = 0;
    virtual int32_t ParameterB() const = 0;
    // True when the record's TriggerType is any of `types`; false for none.
    virtual bool TypeIs(std::span<const TriggerType> types) const = 0;
    bool TypeIs(std::initializer_list<TriggerType> types) const {
        return TypeIs(std::span(types.begin(), types.size()));
    }
    // A value after every change of a stored field (one per Modify).
    virtual engine::Observable<engine::Unit> OnValueChangedAsObservable() const = 0;
};

}  // namespace Tonvale
