#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "play/field/GameMode.h"
#include "play/field/NoteInfo.h"

namespace engine {
class RandomGenerator;
}

namespace Tonvale {

// One map's chart: every record of the chart file, the lane mode of the play applied, and the sorted lists
// that the timing queries, the judgement and the note panel read.
//
// Times: records hold chart milliseconds; the queries take and return seconds unless their names say
// milliseconds. A cursor is the caller's index into one trigger queue; it starts at 0 and only moves on.
class PatternMap {
public:
    using NoteList = std::vector<std::shared_ptr<NoteInfo>>;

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
    std::vector<std::shared_ptr<INoteInfoReadOnly>> NoteInfosAsReadOnly() const;
    // Bar lines of the grid, then copies of the chart's BAR records, then the chart's own SET_SPEED records
    // (each group by time); consumers sort it.
    const NoteList& TriggerNoteInfos() const { return triggerNoteInfos; }

    // Seconds of play the bar grid covers: 30 without records, else the latest record time + 30.
    double TimeLength() const;

    // Append or remove one record and announce it; the sorted lists are rebuilt only for a SET_SPEED.
    // An empty handle is refused with std::invalid_argument.
    void AddNote(std::shared_ptr<NoteInfo> note);
    // False, and no announcement, when the record is not in the chart.
    bool RemoveNote(const std::shared_ptr<NoteInfo>& note);
    engine::Observable<std::shared_ptr<NoteInfo>> OnNoteInfoAddedAsObservable() const {
        return noteAdded.AsObservable();
    }
    engine::Observable<std::shared_ptr<NoteInfo>> OnNoteInfoRemovedAsObservable() const {
        return noteRemoved.AsObservable();
    }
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
    void BuildTriggerNoteInfos();
    // Rebuilds the sorted lists by kind from noteInfos, with the settings as they are now.
    void RefreshSortedNotes();
    // The grid lines into `grids`; false, with the grid cut short, past MaxGridLines lines.
    bool TryGetGrids(double length, int32_t divide, int32_t subDivide, std::vector<double>& grids) const;

    NoteList noteInfos;
    NoteList triggerNoteInfos;
    NoteList timeNotes;  // SET_SPEED
    NoteList bpmNotes;   // SET_BPM
    NoteList actionNotes;
    NoteList timeJumpNotes;
    NoteList fancyEffectNotes;
    NoteList timeStopNotes;
    NoteList systemNotes;
    engine::Subject<std::shared_ptr<NoteInfo>> noteAdded;
    engine::Subject<std::shared_ptr<NoteInfo>> noteRemoved;
};

}  // namespace Tonvale
