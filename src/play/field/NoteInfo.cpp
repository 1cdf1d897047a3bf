#include "play/field/NoteInfo.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/reactive/Subject.h"
#include "play/field/LittleEndian.h"

namespace Tonvale {

namespace {

// The change streams of the watched records, by place; place 0 is never given. Places let go of are
// given again.
class Watchers {
public:
    uint32_t Add() {
        if (!free.empty()) {
            const uint32_t place = free.back();
            free.pop_back();
            streams[place] = std::make_unique<Stream>();
            return place;
        }
        if (streams.size() > UINT32_MAX) throw std::length_error("too many watched chart records");
        streams.push_back(std::make_unique<Stream>());
        return static_cast<uint32_t>(streams.size() - 1);
    }
    engine::Subject<engine::Unit>& At(uint32_t place) { return *streams[place]; }
    void Remove(uint32_t place) {
        // Out of the table before it is destroyed, so the table is whole whatever its end runs.
        const std::unique_ptr<Stream> stream = std::move(streams[place]);
        free.push_back(place);
    }

private:
    using Stream = engine::Subject<engine::Unit>;
    // Each stream on its own, so that one being told of a change stays where it is while another record
    // is watched and the table grows.
    std::vector<std::unique_ptr<Stream>> streams = std::vector<std::unique_ptr<Stream>>(1);
    std::vector<uint32_t> free;
};

// Never destroyed, so a record that outlives the program's other statics still finds it.
Watchers& TheWatchers() {
    static Watchers* const watchers = new Watchers();
    return *watchers;
}

}  // namespace

void INoteInfoReadOnly::Changed() {
    ++editCount;
    if (fields.skipEvent || fields.watcher == 0) return;
    TheWatchers().At(fields.watcher).OnNext(engine::Unit{});
}

void INoteInfoReadOnly::Unwatch() {
    TheWatchers().Remove(fields.watcher);
    fields.watcher = 0;
}

void INoteInfoReadOnly::SetLane(uint8_t value) {
    fields.lane = value;
    Changed();
}

bool INoteInfoReadOnly::TypeIs(std::span<const TriggerType> types) const {
    return std::find(types.begin(), types.end(), ToTriggerType(fields.trigger)) != types.end();
}

engine::Observable<engine::Unit> INoteInfoReadOnly::OnValueChangedAsObservable() const {
    if (fields.watcher == 0) {
        fields.watcher = TheWatchers().Add();
        ++watchCount;
    }
    return TheWatchers().At(fields.watcher).AsObservable();
}

NoteInfo::NoteInfo(LittleEndianReader& reader) : INoteInfoReadOnly(Read(reader)) {}

NoteInfo::Fields NoteInfo::Read(LittleEndianReader& reader) {
    // Read in file order: each read may throw.
    const int32_t time = reader.ReadInt32();
    const uint8_t lane = reader.ReadByte();
    const auto trigger = static_cast<Tonvale::Trigger>(reader.ReadByte());
    const int32_t parameterA = reader.ReadInt32();
    return {time, lane, trigger, false, 0, parameterA, reader.ReadInt32(), 0, 0};
}

void NoteInfo::SetTimeMilliseconds(int32_t value) {
    fields.timeMilliseconds = value;
    Changed();
}

void NoteInfo::SetTrigger(Tonvale::Trigger value) {
    fields.trigger = value;
    Changed();
}

void NoteInfo::SetParameterA(int32_t value) {
    fields.parameterA = value;
    Changed();
}

void NoteInfo::SetParameterB(int32_t value) {
    fields.parameterB = value;
    Changed();
}

void NoteInfo::Modify(const std::function<void(NoteInfo&)>& action) {
    fields.skipEvent = true;
    try {
        action(*this);
    } catch (...) {
        fields.skipEvent = false;  // later writes announce again
        throw;
    }
    fields.skipEvent = false;
    Changed();
}

void NoteInfo::WriteTo(LittleEndianWriter& writer) const {
    writer.WriteInt32(fields.timeMilliseconds);
    writer.WriteByte(fields.lane);
    writer.WriteByte(static_cast<uint8_t>(fields.trigger));
    writer.WriteInt32(fields.parameterA);
    writer.WriteInt32(fields.parameterB);
}

}  // namespace Tonvale
