#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "models/play/GameMode.h"
#include "play/field/NoteInfo.h"
#include "play/field/NoteStore.h"

namespace engine {
class RandomGenerator;
}

namespace Tonvale {

// One map's chart: every record of the chart file, the lane mode of the play applied, and the sorted lists
// that the timing queries, the judgement and the note panel read.
//
// Times: records hold chart milliseconds; the queries take and return seconds unless their names say
// milliseconds. A cursor is the caller's index into one trigger queue; it starts at 0 and only moves on.
//
// The chart owns every record in one store (NoteStore): the lists hold references into it, which stay
// valid for the chart's life, also for records taken out of it.
class PatternMap {
public:
    using NoteList = std::vector<NoteInfo*>;

    // Larger files are refused before anything is read (about 14.7 MB; real charts hold thousands of records).
    static constexpr std::size_t MaxRecordCount = std::size_t{1} << 20;
    // A record later than a day into the audio is refused: its bar grid alone would be tens of thousands of records.
    static constexpr int32_t MaxRecordTimeMilliseconds = 24 * 3600 * 1000;
    // A grid that would pass this many lines is refused: the fastest tempos over a long chart, or a grid query
    // whose step cannot advance.
    static constexpr std::size_t MaxGridLines = 200000;

    // An empty chart, for the chart tools.
    PatternMap();
    // Parses the chart file and prepares it for play. Throws EndOfStreamException when the data ends inside
    // a record, ChartFormatException when the file is larger than MaxRecordCount records, when a record lies past
    // MaxRecordTimeMilliseconds, when its bar grid passes MaxGridLines lines, or when a note lies outside
    // lanes 0-4 under a mode that moves lanes. Lane
    // shuffles draw from `random`, or from engine::Random's shared generator when it is null.
    PatternMap(std::span<const uint8_t> bytes, GameMode gameMode, engine::RandomGenerator* random = nullptr);
    PatternMap(PatternMap&&) = default;
    PatternMap& operator=(PatternMap&&) = default;
    PatternMap(const PatternMap&) = delete;
    PatternMap& operator=(const PatternMap&) = delete;

    // Every record in file order, after the lane mode.
    const NoteList& NoteInfos() const { return noteInfos; }
    std::vector<INoteInfoReadOnly*> NoteInfosAsReadOnly() const;
    // Bar lines of the grid, then copies of the chart's BAR records, then the chart's own SET_SPEED records
    // (each group by time); consumers sort it.
    const NoteList& TriggerNoteInfos() const { return triggerNoteInfos; }

    // Seconds of play the bar grid covers: 30 without records, else the latest record time + 30.
    double TimeLength() const;

    // Append a new record or take one out, and announce it; the sorted lists are rebuilt only for a SET_SPEED.
    NoteInfo& AddNote(int32_t timeMilliseconds, uint8_t lane, Trigger trigger, int32_t parameterA, int32_t parameterB);
    // False, and no announcement, when the record is not in the chart. A record taken out stays readable.
    bool RemoveNote(const NoteInfo& note);
    engine::Observable<NoteInfo*> OnNoteInfoAddedAsObservable() const { return noteAdded.AsObservable(); }
    engine::Observable<NoteInfo*> OnNoteInfoRemovedAsObservable() const { return noteRemoved.AsObservable(); }
    // Rebuilds the sorted lists by kind (and so the time mappings) after records were added, removed or changed.
    void RefreshTime() { RefreshSortedNotes(); }
    // Every record in list order, 14 bytes each.
    std::vector<uint8_t> ToBytes() const;

    // Scroll time and speed.
    // Scroll time S(t); stores the speed in effect at t in CalculateTriggeredSpeed.
    double CalculateTriggeredTime(double t);
    double GetCalculateTriggeredSpeed() const { return CalculateTriggeredSpeed; }
    // The chart time whose scroll time is s; infinite where a speed of 0 never gets there.
    double TimeFromTriggeredTime(double s) const;
    // The speed in effect at t: 1 before the first SET_SPEED; a record at t is already in effect.
    double GetCurrentSpeed(double t) const;
    // As above; change: the chart has any SET_SPEED; nextSpeed and nextTiming (ms): the first SET_SPEED after t,
    // else the last one, both 0 without any.
    double GetCurrentSpeed(double t, bool& change, double& nextSpeed, int32_t& nextTiming) const;

    // Tempo and bars.
    // The tempo (bpm) of the last SET_BPM at or before t, 120 when none; deltaSeconds = t minus its time
    // (t when none). Every record counts: a caller that divides by the tempo guards against 0.
    double GetCurrentBpm(double t, double& deltaSeconds) const;
    // As above; beat: that record's beats per bar, 0 when none.
    double GetCurrentBpm(double t, double& deltaSeconds, int32_t& beat) const;
    // Grid times in seconds over [0, length): bars for divide 0, else divide × max(1, subDivide) lines a beat.
    // Each SET_BPM restarts the grid at its time. Throws std::length_error past MaxGridLines lines.
    std::vector<double> GetGrids(double length, int32_t divide, int32_t subDivide) const;

    // Time stop.
    bool IsTimeStopNote() const { return !timeStopNotes.empty(); }
    // True while t lies within the stop at the cursor; once t reaches its end the cursor moves on.
    bool IsCurrentTimeStopNote(double t, int32_t& cursor) const;
    // The stop offset in ms at ms: over the stops before it, the sum of their lengths times the speed at each
    // (each product cut to 32 bits); a sum beyond the 32-bit range is held at its limit.
    int32_t CalculateTimeStopNoteTriggeredTime(int32_t ms) const;
    // The length of the first stop that ms lies strictly inside, else 0.
    int32_t GetCurrentTimeStopNoteTime(int32_t ms) const;

    // Time jump.
    bool IsTimeJumpNote() const { return !timeJumpNotes.empty(); }
    // Once t reaches the jump at the cursor: its parameterA (0 means jump), its target in
    // jumpTimeMilliseconds, cursor moved on; else -1 and 0.
    int32_t GetCurrntJumpTime(double t, int32_t& cursor, int32_t& jumpTimeMilliseconds) const;

    // Pulse effect.
    // The PulseEffect setting is on and the chart has any FANCY_EFFECT.
    bool IsFancyEffectNote() const;
    // As the jump query: true with the record's effect type, else false with -1.
    bool IsCurrentFancyNote(double t, int32_t& cursor, int32_t& effectType) const;

    // Stage actions.
    // The IngameAction setting is on and the chart has actions.
    bool IsIngameActionExist() const;
    NoteList GetIngameActionNoteList() const { return actionNotes; }
    // The actions' asset names, each once, in order of first appearance; none while IngameAction is off.
    std::vector<std::string> GetIngameActionAssetStringList() const;

    // System triggers.
    bool IsIngameSystem() const { return !systemNotes.empty(); }
    NoteList GetIngameSystemNoteList() const { return systemNotes; }
    // The record is the game-end check, which runs also while IngameAction is off.
    static bool IsSystemTriggerNotUseIngameAction(const INoteInfoReadOnly& note);
    // The system steps counted as done before the play: 0 while IngameAction is on, else those it drops.
    int32_t GetIngameSystemResetCount() const;
    // Once t reaches the record at the cursor: its parameterA, cursor moved on; else -1.
    int32_t GetCurrntIngameSystem(double t, int32_t& cursor) const;

    // The speed found by the last CalculateTriggeredTime.
    double CalculateTriggeredSpeed = 0.0;

private:
    // What the walks over the sorted lists find, kept so that each query is a short search. A walk
    // over a list stops at the first record past the queried time, which is the first whose running
    // maximum of times passes it: a search over those maxima finds where it stops, sorted or not.
    struct TimingTables {
        // NoteInfo::EditCount when built: any write to a record since may change an answer.
        uint64_t editCount = 0;
        std::vector<double> speedReach;      // running maximum of the SET_SPEED times in s
        std::vector<double> speedSums;       // [k]: the scroll time summed over the first k speed records
        std::vector<double> bpmReach;        // running maximum of the SET_BPM times in s
        std::vector<int32_t> stopReach;      // running maximum of the TIME_STOP times in ms
        std::vector<int64_t> stopOffsets;    // [k]: the stop offset summed over the first k stops
        // The last answers, where the next search starts: the play clock mostly moves on a little.
        std::size_t speedCursor = 0;
        std::size_t bpmCursor = 0;
        std::size_t stopCursor = 0;
    };

    // Files a record under its kind's sorted list (unsorted until FinishSortedNotes), and a BAR in `bars`.
    // The IngameAction setting is read into `ingameAction` when a record first needs it.
    void FileByKind(NoteInfo* note, std::optional<bool>& ingameAction, NoteList* bars);
    // Sorts the lists filed and makes the early action copies.
    void FinishSortedNotes();
    void BuildTriggerNoteInfos(double length, NoteList& bars);
    // Rebuilds the sorted lists by kind from noteInfos, with the settings as they are now.
    void RefreshSortedNotes();
    // The timing tables of the sorted lists as their records are now.
    TimingTables& Timing() const;
    void BuildTimingTables() const;
    // How many speed records the walk at t takes in.
    std::size_t SpeedRecordsAt(double t) const;
    // The grid lines into `grids`; false, with the grid cut short, past MaxGridLines lines.
    bool TryGetGrids(double length, int32_t divide, int32_t subDivide, std::vector<double>& grids) const;

    // First, so that it ends after every list that refers into it.
    NoteStore store;
    NoteList noteInfos;
    NoteList triggerNoteInfos;
    NoteList timeNotes;  // SET_SPEED
    NoteList bpmNotes;   // SET_BPM
    NoteList actionNotes;
    NoteList timeJumpNotes;
    NoteList fancyEffectNotes;
    NoteList timeStopNotes;
    NoteList systemNotes;
    mutable TimingTables timing;
    engine::Subject<NoteInfo*> noteAdded;
    engine::Subject<NoteInfo*> noteRemoved;
};

}  // namespace Tonvale
