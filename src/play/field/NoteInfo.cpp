#include "play/field/NoteInfo.h"

#include <algorithm>

#include "engine/reactive/Subject.h"
#include "play/field/LittleEndian.h"

namespace Tonvale {

void NoteInfo::ValueChangedDeleter::operator()(engine::Subject<engine::Unit>* subject) const { delete subject; }

void NoteInfo::SetLane(uint8_t value) {
    lane = value;
    Changed();
}

void NoteInfo::SetTimeMilliseconds(int32_t value) {
    timeMilliseconds = value;
    Changed();
}

void NoteInfo::SetTrigger(Tonvale::Trigger value) {
    trigger = value;
    Changed();
}

void NoteInfo::SetParameterA(int32_t value) {
    parameterA = value;
    Changed();
}

void NoteInfo::SetParameterB(int32_t value) {
    parameterB = value;
    Changed();
}

bool NoteInfo::TypeIs(std::span<const TriggerType> types) const {
    return std::find(types.begin(), types.end(), Type()) != types.end();
}

engine::Observable<engine::Unit> NoteInfo::OnValueChangedAsObservable() const {
    if (!valueChanged) {
        valueChanged.reset(new engine::Subject<engine::Unit>());
        ++watchCount;
    }
    return valueChanged->AsObservable();
}

void NoteInfo::Modify(const std::function<void(NoteInfo&)>& action) {
    skipEvent = true;
    try {
        action(*this);
    } catch (...) {
        skipEvent = false;  // later writes announce again
        throw;
    }
    skipEvent = false;
    Changed();
}

void NoteInfo::WriteTo(LittleEndianWriter& writer) const {
    writer.WriteInt32(timeMilliseconds);
    writer.WriteByte(lane);
    writer.WriteByte(static_cast<uint8_t>(trigger));
    writer.WriteInt32(parameterA);
    writer.WriteInt32(parameterB);
}

void NoteInfo::Changed() {
    ++editCount;
    if (skipEvent || !valueChanged) return;
    valueChanged->OnNext(engine::Unit{});
}

}  // namespace Tonvale
