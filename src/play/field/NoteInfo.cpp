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

void NoteInfo::Unwatch() {
    TheWatchers().Remove(watcher);
    watcher = 0;
}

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
    if (watcher == 0) {
        watcher = TheWatchers().Add();
        ++watchCount;
    }
    return TheWatchers().At(watcher).AsObservable();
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
    if (skipEvent || watcher == 0) return;
    TheWatchers().At(watcher).OnNext(engine::Unit{});
}

}  // namespace Tonvale
