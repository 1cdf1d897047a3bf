#include "play/field/PatternMap.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <limits>
#include <optional>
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
double LengthAfter(int32_t latestMilliseconds) { return latestMilliseconds / 1000.0 + 30.0; }

bool ByTime(const NoteInfo* x, const NoteInfo* y) { return x->TimeMilliseconds() < y->TimeMilliseconds(); }

// Charts are mostly written in time order: a list already in order is left as it is.
void SortByTime(PatternMap::NoteList& notes) {
    if (!std::is_sorted(notes.begin(), notes.end(), ByTime)) std::stable_sort(notes.begin(), notes.end(), ByTime);
}

// The grid's validity test of a SET_BPM record: tempo within [1, 1000] bpm and 1 to 16 beats a bar.
bool IsValidBpm(const NoteInfo& note) {
    const double tempo = Speed(note);
    return tempo >= 1.0 && tempo <= 1000.0 && note.ParameterB() >= 1 && note.ParameterB() <= 16;
}

// How many leading entries of `reach` (a running maximum) `taken` holds for, searched outwards from
// `cursor`, the last answer, which moves to the new one: a clock that moves on a little each frame
// costs a step or two, a seek anywhere the logarithm of its distance.
template <class Key, class Taken>
std::size_t TakenFrom(const std::vector<Key>& reach, std::size_t& cursor, Taken taken) {
    const std::size_t size = reach.size();
    std::size_t low = 0;
    std::size_t high = size;
    std::size_t from = std::min(cursor, size);
    std::size_t step = 1;
    if (from < size && taken(reach[from])) {  // onwards: the answer lies past `from`
        low = from + 1;
        while (low + step - 1 < size && taken(reach[low + step - 1])) {
            low += step;
            step *= 2;
        }
        high = std::min(low + step - 1, size);
    } else {  // back: the answer lies at or before `from`
        high = from;
        while (high >= step && !taken(reach[high - step])) {
            high -= step;
            step *= 2;
        }
        low = high >= step ? high - step + 1 : 0;
    }
    cursor = static_cast<std::size_t>(
        std::partition_point(reach.begin() + static_cast<std::ptrdiff_t>(low),
                             reach.begin() + static_cast<std::ptrdiff_t>(high), taken) -
        reach.begin());
    return cursor;
}

// The IngameAction setting, read from the store only once a record needs it, and then once.
bool IngameActionOn(std::optional<bool>& setting) {
    if (!setting) setting = UserConfigs::IngameAction.Value();
    return *setting;
}

// The queue entry at the cursor once t has reached it, else null.
const NoteInfo* Due(const PatternMap::NoteList& queue, double t, int32_t cursor) {
    if (cursor < 0 || static_cast<std::size_t>(cursor) >= queue.size()) return nullptr;
    const NoteInfo& note = *queue[static_cast<std::size_t>(cursor)];
    return t >= Seconds(note) ? &note : nullptr;
}

// The places of a run of records, for filling a list with them in one pass (a list resized first is
// written twice).
struct RecordPointer {
    using iterator_category = std::forward_iterator_tag;
    using value_type = NoteInfo*;
    using difference_type = std::ptrdiff_t;
    using pointer = NoteInfo* const*;
    using reference = NoteInfo*;

    NoteInfo* at;
    NoteInfo* operator*() const { return at; }
    RecordPointer& operator++() {
        ++at;
        return *this;
    }
    RecordPointer operator++(int) { return {at++}; }
    difference_type operator-(const RecordPointer& other) const { return at - other.at; }
    bool operator==(const RecordPointer& other) const { return at == other.at; }
};

// Out of the chart read's loop, which keeps its registers for the records.
[[gnu::noinline]] void AddTrigger(PatternMap::NoteList& triggers, NoteInfo* trigger) { triggers.push_back(trigger); }

}  // namespace

// The tables are built now: an edit count still at its start would never have them built.
PatternMap::PatternMap() { BuildTimingTables(); }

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
    const std::size_t count = bytes.size() / NoteInfo::ByteSize;
    // One pass reads and checks every record into one block, with the length known, so no read can
    // run short; the few records that are not notes are filed by kind after it.
    NoteList triggers;
    int32_t latest = std::numeric_limits<int32_t>::min();
    const uint8_t* next = bytes.data();
    NoteInfo* const records = store.EmplaceRun(count, [&](NoteInfo* place) {
        const uint8_t* p = std::exchange(next, next + NoteInfo::ByteSize);
        const int32_t time = LittleEndianInt32At(p);
        if (time > MaxRecordTimeMilliseconds) {
            throw ChartFormatException(engine::Format("a record at {0} ms lies past the {1} ms a chart may last", time,
                                                      MaxRecordTimeMilliseconds));
        }
        latest = std::max(latest, time);
        if (p[5] != static_cast<uint8_t>(Trigger::NOTE)) [[unlikely]] {
            AddTrigger(triggers, place);
        }
        return NoteInfo(p);
    });
    noteInfos.assign(RecordPointer{records}, RecordPointer{records + count});
    std::optional<bool> ingameAction;
    NoteList bars;
    for (NoteInfo* note : triggers) FileByKind(note, ingameAction, &bars);
    // Lane modes move NOTE records only, which no list by kind holds: the lists stand as filed.
    FinishSortedNotes();
    BuildTriggerNoteInfos(noteInfos.empty() ? 30.0 : LengthAfter(latest), bars);
    LaneMode::Apply(noteInfos, gameMode, random);
    BuildTimingTables();  // after the writes above, which a table built earlier would count as edits
}

std::vector<INoteInfoReadOnly*> PatternMap::NoteInfosAsReadOnly() const { return {noteInfos.begin(), noteInfos.end()}; }

double PatternMap::TimeLength() const {
    if (noteInfos.empty()) return 30.0;
    int32_t latest = std::numeric_limits<int32_t>::min();
    for (const NoteInfo* note : noteInfos) latest = std::max(latest, note->TimeMilliseconds());
    return LengthAfter(latest);
}

NoteInfo& PatternMap::AddNote(int32_t timeMilliseconds, uint8_t lane, Trigger trigger, int32_t parameterA,
                              int32_t parameterB) {
    NoteInfo& note = store.Emplace(timeMilliseconds, lane, trigger, parameterA, parameterB);
    noteInfos.push_back(&note);
    noteAdded.OnNext(&note);
    if (note.TypeIs({TriggerType::TIME})) RefreshSortedNotes();
    return note;
}

bool PatternMap::RemoveNote(const NoteInfo& note) {
    auto found = std::find(noteInfos.begin(), noteInfos.end(), &note);
    if (found == noteInfos.end()) return false;
    NoteInfo* removed = *found;
    noteInfos.erase(found);
    noteRemoved.OnNext(removed);
    if (removed->TypeIs({TriggerType::TIME})) RefreshSortedNotes();
    return true;
}

std::vector<uint8_t> PatternMap::ToBytes() const {
    LittleEndianWriter writer;
    writer.Reserve(noteInfos.size() * NoteInfo::ByteSize);
    for (const NoteInfo* note : noteInfos) note->WriteTo(writer);
    return writer.TakeBytes();
}

void PatternMap::BuildTriggerNoteInfos(double length, NoteList& bars) {
    SortByTime(bars);
    std::vector<double> grids;
    if (!TryGetGrids(length, 0, 1, grids)) {
        throw ChartFormatException(
            engine::Format("the bar grid over the chart's {0} s would pass {1} lines", length, MaxGridLines));
    }
    triggerNoteInfos.clear();
    triggerNoteInfos.reserve(grids.size() + bars.size() + timeNotes.size());
    store.Reserve(grids.size() + bars.size());
    for (double grid : grids) {
        triggerNoteInfos.push_back(
            &store.Emplace(engine::MathUtil::TruncateToInt32(grid * 1000.0), uint8_t{0}, Trigger::BAR, 0, 0));
    }
    for (const NoteInfo* bar : bars) {
        triggerNoteInfos.push_back(
            &store.Emplace(bar->TimeMilliseconds(), uint8_t{0}, Trigger::BAR, bar->ParameterA(), 0));
    }
    int32_t previous = 1000;
    for (NoteInfo* speed : timeNotes) {
        // The change between two 32-bit speeds needs 33 bits; held at the 32-bit limits it keeps its class.
        const int64_t change = int64_t{speed->ParameterA()} - previous;
        speed->SetParameterB(Util::GetSpeedChangeGradeSection(
            static_cast<int32_t>(std::clamp<int64_t>(change, INT32_MIN, INT32_MAX))));
        previous = speed->ParameterA();
        triggerNoteInfos.push_back(speed);
    }
}

void PatternMap::FileByKind(NoteInfo* note, std::optional<bool>& ingameAction, NoteList* bars) {
    switch (note->Trigger()) {
        case Trigger::NOTE: break;
        case Trigger::SET_SPEED: timeNotes.push_back(note); break;
        case Trigger::SET_BPM: bpmNotes.push_back(note); break;
        case Trigger::TIME_JUMP: timeJumpNotes.push_back(note); break;
        case Trigger::FANCY_EFFECT: fancyEffectNotes.push_back(note); break;
        case Trigger::TIME_STOP: timeStopNotes.push_back(note); break;
        case Trigger::ACTION:
            if (IngameActionOn(ingameAction)) actionNotes.push_back(note);
            break;
        case Trigger::SYSTEM:
            if (IngameActionOn(ingameAction) || IsSystemTriggerNotUseIngameAction(*note)) systemNotes.push_back(note);
            break;
        case Trigger::BAR:
            if (bars) bars->push_back(note);
            break;
        default: break;
    }
}

void PatternMap::FinishSortedNotes() {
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
        action = &store.Emplace(action->TimeMilliseconds() - EarlyActionMilliseconds, action->Lane(),
                                action->Trigger(), action->ParameterA(), action->ParameterB());
    }
}

void PatternMap::RefreshSortedNotes() {
    for (auto* list :
         {&timeNotes, &bpmNotes, &actionNotes, &timeJumpNotes, &fancyEffectNotes, &timeStopNotes, &systemNotes}) {
        list->clear();
    }
    std::optional<bool> ingameAction;
    for (NoteInfo* note : noteInfos) FileByKind(note, ingameAction, nullptr);
    FinishSortedNotes();
    BuildTimingTables();
}

PatternMap::TimingTables& PatternMap::Timing() const {
    if (timing.editCount != NoteInfo::EditCount()) BuildTimingTables();
    return timing;
}

void PatternMap::BuildTimingTables() const {
    timing.editCount = NoteInfo::EditCount();
    timing.speedCursor = timing.bpmCursor = timing.stopCursor = 0;
    // The scroll walk's sum after each speed record, added in the walk's order so that each is the
    // walk's own.
    timing.speedReach.clear();
    timing.speedSums.assign(1, 0.0);
    double sum = 0.0;
    double speed = 1.0;
    double last = 0.0;
    double reach = -std::numeric_limits<double>::infinity();
    for (const NoteInfo* note : timeNotes) {
        const double c = Seconds(*note);
        reach = std::max(reach, c);
        timing.speedReach.push_back(reach);
        sum += speed * (c - last);
        timing.speedSums.push_back(sum);
        speed = Speed(*note);
        last = c;
    }
    timing.bpmReach.clear();
    reach = -std::numeric_limits<double>::infinity();
    for (const NoteInfo* note : bpmNotes) {
        reach = std::max(reach, Seconds(*note));
        timing.bpmReach.push_back(reach);
    }
    // The stop walk's offset after each stop, with the speed at each found as that walk finds it.
    timing.stopReach.clear();
    timing.stopOffsets.assign(1, 0);
    int32_t stopReach = std::numeric_limits<int32_t>::min();
    int64_t offset = 0;
    speed = 1.0;
    std::size_t next = 0;
    for (const NoteInfo* stop : timeStopNotes) {
        stopReach = std::max(stopReach, stop->TimeMilliseconds());
        timing.stopReach.push_back(stopReach);
        while (next < timeNotes.size() && timeNotes[next]->TimeMilliseconds() <= stop->TimeMilliseconds())
            speed = Speed(*timeNotes[next++]);
        // Summed in 64 bits: a million stops of 32-bit lengths stay far inside them.
        offset += engine::MathUtil::TruncateToInt32(speed * stop->ParameterA());
        timing.stopOffsets.push_back(offset);
    }
}

std::size_t PatternMap::SpeedRecordsAt(double t) const {
    TimingTables& tables = Timing();
    // The walk takes records while their time is not past t; a t that is not a number takes them all.
    return TakenFrom(tables.speedReach, tables.speedCursor, [t](double reach) { return !(t < reach); });
}

double PatternMap::CalculateTriggeredTime(double t) {
    const std::size_t taken = SpeedRecordsAt(t);
    double speed = 1.0;
    double last = 0.0;
    if (taken > 0) {
        speed = Speed(*timeNotes[taken - 1]);
        last = Seconds(*timeNotes[taken - 1]);
    }
    CalculateTriggeredSpeed = speed;
    return timing.speedSums[taken] + (t - last) * speed;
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
    const std::size_t taken = SpeedRecordsAt(t);
    return taken > 0 ? Speed(*timeNotes[taken - 1]) : 1.0;
}

double PatternMap::GetCurrentSpeed(double t, bool& change, double& nextSpeed, int32_t& nextTiming) const {
    change = !timeNotes.empty();
    nextSpeed = 0.0;
    nextTiming = 0;
    if (!change) return 1.0;
    const std::size_t taken = SpeedRecordsAt(t);
    // The first record past t, else the last one.
    const NoteInfo& next = *timeNotes[std::min(taken, timeNotes.size() - 1)];
    nextSpeed = Speed(next);
    nextTiming = next.TimeMilliseconds();
    return taken > 0 ? Speed(*timeNotes[taken - 1]) : 1.0;
}

double PatternMap::GetCurrentBpm(double t, double& deltaSeconds) const {
    int32_t beat = 0;
    return GetCurrentBpm(t, deltaSeconds, beat);
}

double PatternMap::GetCurrentBpm(double t, double& deltaSeconds, int32_t& beat) const {
    TimingTables& tables = Timing();
    const std::size_t taken = TakenFrom(tables.bpmReach, tables.bpmCursor, [t](double reach) { return !(t < reach); });
    if (taken == 0) {
        deltaSeconds = t;
        beat = 0;
        return DefaultTempo;
    }
    const NoteInfo& bpm = *bpmNotes[taken - 1];
    deltaSeconds = t - Seconds(bpm);
    beat = bpm.ParameterB();
    return Speed(bpm);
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
    // The step changes with the tempo only: worked out once a tempo.
    auto stepOf = [&] { return divide == 0 ? 60.0 / tempo * beats : 60.0 / tempo / (divide * stepDivisor); };
    double step = stepOf();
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
                step = stepOf();
            } else {
                Log::Warning("올바르지 않은 BPM트리거를 생략하였습니다.");
            }
        }
        if (grids.empty() || grids.back() != t) {
            if (grids.size() == MaxGridLines) return false;
            grids.push_back(t);
        }
        const double next = t + step;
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
    TimingTables& tables = Timing();
    // The walk takes stops while their time is before ms.
    const std::size_t taken = TakenFrom(tables.stopReach, tables.stopCursor, [ms](int32_t reach) { return reach < ms; });
    return static_cast<int32_t>(std::clamp<int64_t>(tables.stopOffsets[taken], INT32_MIN, INT32_MAX));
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
    for (const NoteInfo* action : actionNotes) {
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
    for (const NoteInfo* note : noteInfos) {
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
