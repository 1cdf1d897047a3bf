#include "play/field/PatternMap.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/base/Format.h"
#include "engine/base/MathUtil.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "play/field/ChartFormatException.h"
#include "play/field/EndOfStreamException.h"
#include "play/field/LaneMode.h"
#include "play/field/LittleEndian.h"
#include "play/field/actions/IngameActionHelper.h"
#include "play/field/actions/IngameActionSteps.h"
#include "play/field/actions/IngameActionType.h"
#include "play/field/actions/IngameSystemType.h"

namespace Tonvale {

namespace {

constexpr double DefaultTempo = 120.0;
constexpr int32_t DefaultBeats = 4;
// Steps of the panel action whose spin must start ahead of its record.
constexpr int32_t EarlyActionMilliseconds = 650;

double Seconds(const NoteInfo& note) { return note.TimeMilliseconds() / 1000.0; }
double Speed(const NoteInfo& note) { return note.ParameterA() / 1000.0; }

bool ByTime(const std::shared_ptr<NoteInfo>& x, const std::shared_ptr<NoteInfo>& y) {
    return x->TimeMilliseconds() < y->TimeMilliseconds();
}

void SortByTime(PatternMap::NoteList& notes) { std::stable_sort(notes.begin(), notes.end(), ByTime); }

// The grid's validity test of a SET_BPM record: tempo within [1, 1000] bpm and 1 to 16 beats a bar.
bool IsValidBpm(const NoteInfo& note) {
    const double tempo = Speed(note);
    return tempo >= 1.0 && tempo <= 1000.0 && note.ParameterB() >= 1 && note.ParameterB() <= 16;
}

// The queue entry at the cursor once t has reached it, else null.
const NoteInfo* Due(const PatternMap::NoteList& queue, double t, int32_t cursor) {
    if (cursor < 0 || static_cast<std::size_t>(cursor) >= queue.size()) return nullptr;
    const NoteInfo& note = *queue[static_cast<std::size_t>(cursor)];
    return t >= Seconds(note) ? &note : nullptr;
}

}  // namespace

PatternMap::PatternMap() = default;

PatternMap::PatternMap(std::span<const uint8_t> bytes, GameMode gameMode, engine::RandomGenerator* random) {
    if (bytes.size() > MaxRecordCount * NoteInfo::ByteSize) {
        throw ChartFormatException(engine::Format("a chart file of {0} bytes is larger than the limit of {1} records",
                                                  bytes.size(), MaxRecordCount));
    }
    // Checked before reading, so that a cut file costs nothing.
    if (bytes.size() % NoteInfo::ByteSize != 0) {
        throw EndOfStreamException(
            engine::Format("the chart file of {0} bytes ends inside record {1}: each record takes {2} bytes",
                           bytes.size(), bytes.size() / NoteInfo::ByteSize + 1, NoteInfo::ByteSize));
    }
    LittleEndianReader reader(bytes);
    noteInfos.reserve(bytes.size() / NoteInfo::ByteSize);
    while (!reader.AtEnd()) {
        auto note = std::make_shared<NoteInfo>(reader);
        if (note->TimeMilliseconds() > MaxRecordTimeMilliseconds) {
            throw ChartFormatException(engine::Format("a record at {0} ms lies past the {1} ms a chart may last",
                                                      note->TimeMilliseconds(), MaxRecordTimeMilliseconds));
        }
        noteInfos.push_back(std::move(note));
    }
    BuildTriggerNoteInfos();
    LaneMode::Apply(noteInfos, gameMode, random);
    RefreshSortedNotes();
}

std::vector<std::shared_ptr<INoteInfoReadOnly>> PatternMap::NoteInfosAsReadOnly() const {
    return {noteInfos.begin(), noteInfos.end()};
}

double PatternMap::TimeLength() const {
    if (noteInfos.empty()) return 30.0;
    int32_t latest = std::numeric_limits<int32_t>::min();
    for (const auto& note : noteInfos) latest = std::max(latest, note->TimeMilliseconds());
    return latest / 1000.0 + 30.0;
}

void PatternMap::AddNote(std::shared_ptr<NoteInfo> note) {
    if (!note) throw std::invalid_argument("a chart cannot hold an empty record");
    noteInfos.push_back(note);
    noteAdded.OnNext(note);
    if (note->TypeIs({TriggerType::TIME})) RefreshSortedNotes();
}

bool PatternMap::RemoveNote(const std::shared_ptr<NoteInfo>& note) {
    auto found = std::find(noteInfos.begin(), noteInfos.end(), note);
    if (found == noteInfos.end()) return false;
    auto removed = std::move(*found);  // kept alive for the announcement, even when `note` refers to the slot
    noteInfos.erase(found);
    noteRemoved.OnNext(removed);
    if (removed->TypeIs({TriggerType::TIME})) RefreshSortedNotes();
    return true;
}

std::vector<uint8_t> PatternMap::ToBytes() const {
    LittleEndianWriter writer;
    writer.Reserve(noteInfos.size() * NoteInfo::ByteSize);
    for (const auto& note : noteInfos) note->WriteTo(writer);
    return writer.TakeBytes();
}

void PatternMap::BuildTriggerNoteInfos() {
    NoteList bars;
    NoteList speeds;
    bpmNotes.clear();  // the grid reads the tempo records, sorted here ahead of the full refresh
    for (const auto& note : noteInfos) {
        if (note->Trigger() == Trigger::BAR) bars.push_back(note);
        if (note->Trigger() == Trigger::SET_SPEED) speeds.push_back(note);
        if (note->Trigger() == Trigger::SET_BPM) bpmNotes.push_back(note);
    }
    SortByTime(bars);
    SortByTime(speeds);
    SortByTime(bpmNotes);

    const double length = TimeLength();
    std::vector<double> grids;
    if (!TryGetGrids(length, 0, 1, grids)) {
        throw ChartFormatException(
            engine::Format("the bar grid over the chart's {0} s would pass {1} lines", length, MaxGridLines));
    }
    triggerNoteInfos.clear();
    triggerNoteInfos.reserve(grids.size() + bars.size() + speeds.size());
    for (double grid : grids) {
        triggerNoteInfos.push_back(
            std::make_shared<NoteInfo>(engine::MathUtil::TruncateToInt32(grid * 1000.0), 0, Trigger::BAR, 0, 0));
    }
    for (const auto& bar : bars) {
        triggerNoteInfos.push_back(
            std::make_shared<NoteInfo>(bar->TimeMilliseconds(), 0, Trigger::BAR, bar->ParameterA(), 0));
    }
    int32_t previous = 1000;
    for (const auto& speed : speeds) {
        // The change between two 32-bit speeds needs 33 bits; held at the 32-bit limits it keeps its class.
        const int64_t change = int64_t{speed->ParameterA()} - previous;
        speed->SetParameterB(Util::GetSpeedChangeGradeSection(
            static_cast<int32_t>(std::clamp<int64_t>(change, INT32_MIN, INT32_MAX))));
        previous = speed->ParameterA();
        triggerNoteInfos.push_back(speed);
    }
}

void PatternMap::RefreshSortedNotes() {
    timeNotes.clear();
    bpmNotes.clear();
    actionNotes.clear();
    timeJumpNotes.clear();
    fancyEffectNotes.clear();
    timeStopNotes.clear();
    systemNotes.clear();
    const bool ingameAction = UserConfigs::IngameAction.Value();
    for (const auto& note : noteInfos) {
        switch (note->Trigger()) {
            case Trigger::SET_SPEED: timeNotes.push_back(note); break;
            case Trigger::SET_BPM: bpmNotes.push_back(note); break;
            case Trigger::TIME_JUMP: timeJumpNotes.push_back(note); break;
            case Trigger::FANCY_EFFECT: fancyEffectNotes.push_back(note); break;
            case Trigger::TIME_STOP: timeStopNotes.push_back(note); break;
            case Trigger::ACTION:
                if (ingameAction) actionNotes.push_back(note);
                break;
            case Trigger::SYSTEM:
                if (ingameAction || IsSystemTriggerNotUseIngameAction(*note)) systemNotes.push_back(note);
                break;
            default: break;
        }
    }
    for (auto* list :
         {&timeNotes, &bpmNotes, &actionNotes, &timeJumpNotes, &fancyEffectNotes, &timeStopNotes, &systemNotes}) {
        SortByTime(*list);
    }
    // The copies replace the records in this queue only, where they stay in the place of their originals.
    for (auto& action : actionNotes) {
        const bool early = action->ParameterA() == static_cast<int32_t>(IngameActionType::Quelvin_Panel) &&
                           (action->ParameterB() == static_cast<int32_t>(Quelvin_Panel::TRIGGER_SPIN_LEFT) ||
                            action->ParameterB() == static_cast<int32_t>(Quelvin_Panel::TRIGGER_SPIN_RIGHT));
        if (!early) continue;
        action = std::make_shared<NoteInfo>(action->TimeMilliseconds() - EarlyActionMilliseconds, action->Lane(),
                                            action->Trigger(), action->ParameterA(), action->ParameterB());
    }
}

double PatternMap::CalculateTriggeredTime(double t) {
    double sum = 0.0;
    double speed = 1.0;
    double last = 0.0;
    for (const auto& note : timeNotes) {
        const double c = Seconds(*note);
        if (c > t) break;
        sum += speed * (c - last);
        speed = Speed(*note);
        last = c;
    }
    CalculateTriggeredSpeed = speed;
    return sum + (t - last) * speed;
}

double PatternMap::TimeFromTriggeredTime(double s) const {
    double last = 0.0;
    double speed = 1.0;
    for (const auto& note : timeNotes) {
        const double c = Seconds(*note);
        const double span = speed * (c - last);
        if (s < span) break;
        s -= span;
        last = c;
        speed = Speed(*note);
    }
    return last + s / speed;
}

double PatternMap::GetCurrentSpeed(double t) const {
    double speed = 1.0;
    for (const auto& note : timeNotes) {
        if (Seconds(*note) > t) break;
        speed = Speed(*note);
    }
    return speed;
}

double PatternMap::GetCurrentSpeed(double t, bool& change, double& nextSpeed, int32_t& nextTiming) const {
    change = !timeNotes.empty();
    nextSpeed = 0.0;
    nextTiming = 0;
    double speed = 1.0;
    for (const auto& note : timeNotes) {
        if (Seconds(*note) > t) {
            nextSpeed = Speed(*note);
            nextTiming = note->TimeMilliseconds();
            return speed;
        }
        speed = Speed(*note);
    }
    if (change) {
        nextSpeed = Speed(*timeNotes.back());
        nextTiming = timeNotes.back()->TimeMilliseconds();
    }
    return speed;
}

double PatternMap::GetCurrentBpm(double t, double& deltaSeconds) const {
    int32_t beat = 0;
    return GetCurrentBpm(t, deltaSeconds, beat);
}

double PatternMap::GetCurrentBpm(double t, double& deltaSeconds, int32_t& beat) const {
    double tempo = DefaultTempo;
    deltaSeconds = t;
    beat = 0;
    for (const auto& note : bpmNotes) {
        const double c = Seconds(*note);
        if (c > t) break;
        tempo = Speed(*note);
        deltaSeconds = t - c;
        beat = note->ParameterB();
    }
    return tempo;
}

std::vector<double> PatternMap::GetGrids(double length, int32_t divide, int32_t subDivide) const {
    std::vector<double> grids;
    if (!TryGetGrids(length, divide, subDivide, grids)) {
        throw std::length_error(engine::Format("a grid over {0} s with divide {1} and subdivide {2} passes {3} lines",
                                               length, divide, subDivide, MaxGridLines));
    }
    return grids;
}

bool PatternMap::TryGetGrids(double length, int32_t divide, int32_t subDivide, std::vector<double>& grids) const {
    const double stepDivisor = std::max(1, subDivide);
    double tempo = DefaultTempo;
    int32_t beats = DefaultBeats;
    std::size_t cursor = 0;
    double t = 0.0;
    while (t < length) {
        const double e =
            cursor < bpmNotes.size() ? Seconds(*bpmNotes[cursor]) : std::numeric_limits<double>::infinity();
        if (e < t) {
            const NoteInfo& bpm = *bpmNotes[cursor++];
            t = e;
            if (IsValidBpm(bpm)) {
                tempo = Speed(bpm);
                beats = bpm.ParameterB();
            } else {
                Log::Warning("올바르지 않은 BPM트리거를 생략하였습니다.");
            }
        }
        if (grids.empty() || grids.back() != t) {
            if (grids.size() == MaxGridLines) return false;
            grids.push_back(t);
        }
        const double next = divide == 0 ? t + 60.0 / tempo * beats : t + 60.0 / tempo / (divide * stepDivisor);
        // A step too small to move on (or not a number) would never end the grid.
        if (!(next > t)) return false;
        t = next;
    }
    return true;
}

bool PatternMap::IsCurrentTimeStopNote(double t, int32_t& cursor) const {
    if (cursor < 0 || static_cast<std::size_t>(cursor) >= timeStopNotes.size()) return false;
    const NoteInfo& stop = *timeStopNotes[static_cast<std::size_t>(cursor)];
    if (t < Seconds(stop)) return false;
    if (t < (static_cast<double>(stop.TimeMilliseconds()) + stop.ParameterA()) / 1000.0) return true;
    ++cursor;
    return false;
}

int32_t PatternMap::CalculateTimeStopNoteTriggeredTime(int32_t ms) const {
    // Stops and speed changes are both sorted by time: one walk finds the speed at each stop (the
    // last change at or before it).
    int64_t offset = 0;
    double speed = 1.0;
    std::size_t next = 0;
    for (const auto& stop : timeStopNotes) {
        if (stop->TimeMilliseconds() >= ms) break;
        while (next < timeNotes.size() && timeNotes[next]->TimeMilliseconds() <= stop->TimeMilliseconds())
            speed = Speed(*timeNotes[next++]);
        // Summed in 64 bits: a million stops of 32-bit lengths stay far inside them.
        offset += engine::MathUtil::TruncateToInt32(speed * stop->ParameterA());
    }
    return static_cast<int32_t>(std::clamp<int64_t>(offset, INT32_MIN, INT32_MAX));
}

int32_t PatternMap::GetCurrentTimeStopNoteTime(int32_t ms) const {
    for (const auto& stop : timeStopNotes) {
        const int64_t end = int64_t{stop->TimeMilliseconds()} + stop->ParameterA();
        if (stop->TimeMilliseconds() < ms && ms < end) return stop->ParameterA();
    }
    return 0;
}

int32_t PatternMap::GetCurrntJumpTime(double t, int32_t& cursor, int32_t& jumpTimeMilliseconds) const {
    const NoteInfo* jump = Due(timeJumpNotes, t, cursor);
    if (!jump) {
        jumpTimeMilliseconds = 0;
        return -1;
    }
    ++cursor;
    jumpTimeMilliseconds = jump->ParameterB();
    return jump->ParameterA();
}

bool PatternMap::IsFancyEffectNote() const { return UserConfigs::PulseEffect.Value() && !fancyEffectNotes.empty(); }

bool PatternMap::IsCurrentFancyNote(double t, int32_t& cursor, int32_t& effectType) const {
    const NoteInfo* effect = Due(fancyEffectNotes, t, cursor);
    if (!effect) {
        effectType = -1;
        return false;
    }
    ++cursor;
    effectType = effect->ParameterA();
    return true;
}

bool PatternMap::IsIngameActionExist() const { return UserConfigs::IngameAction.Value() && !actionNotes.empty(); }

std::vector<std::string> PatternMap::GetIngameActionAssetStringList() const {
    std::vector<std::string> names;
    if (!UserConfigs::IngameAction.Value()) return names;
    for (const auto& action : actionNotes) {
        std::string name = IngameActionHelper::GetIngameActionName(action->ParameterA());
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
    }
    return names;
}

bool PatternMap::IsSystemTriggerNotUseIngameAction(const INoteInfoReadOnly& note) {
    return note.ParameterA() == static_cast<int32_t>(IngameSystemType::System_CheckGameEnd);
}

int32_t PatternMap::GetIngameSystemResetCount() const {
    if (UserConfigs::IngameAction.Value()) return 0;
    int32_t count = 0;
    for (const auto& note : noteInfos) {
        if (note->Trigger() == Trigger::SYSTEM && !IsSystemTriggerNotUseIngameAction(*note)) ++count;
    }
    return count;
}

int32_t PatternMap::GetCurrntIngameSystem(double t, int32_t& cursor) const {
    const NoteInfo* system = Due(systemNotes, t, cursor);
    if (!system) return -1;
    ++cursor;
    return system->ParameterA();
}

}  // namespace Tonvale
