#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/Subject.h"
#include "models/play/JudgementTally.h"
#include "play/field/IngameLogicConfig.h"

namespace Tonvale {

class NoteInfo;
class PatternMap;

// The judgement engine of one play: a queue of notes per lane, graded by the timing of lane presses and
// releases against the grade windows, with score, combo, misses and grade counts. All times are chart ms.
//
// Per lane: idle -> a tap judged, or a hold head judged and the lane holds the hold -> ticks while held ->
// the tail judged by a release in window, by holding past the end, or missed by an early release.
class IngameLogic {
public:
    using GradeConfig = IngameLogicConfig::GradeConfig;

    class NoteEventArgs {
    public:
        // A record of the chart, valid while the chart lives.
        Tonvale::NoteInfo* NoteInfo = nullptr;
    };
    class NoteHitEventArgs : public NoteEventArgs {
    public:
        IngameLogicConfig::GradeConfig GradeConfig;
        int32_t GradeIndex = 0;
        // A tick of a held hold: combo only, no score.
        bool LongIng = false;
        // A hold completed by holding past its end.
        bool LongEnd = false;
        // Error >= 0: late.
        bool Positive = false;
    };
    class NoteMissEventArgs : public NoteEventArgs {
    public:
        // 1, or 2 for a hold never pressed (head and tail).
        int32_t MissCount = 1;
    };

    // Lanes are kept as bits: at most this many. Throws std::invalid_argument beyond.
    static constexpr int32_t MaxLaneCount = 32;

    IngameLogic(IngameLogicConfig config, std::shared_ptr<PatternMap> patternMap, uint8_t laneCount);

    // One lane going down or up at TimeMilliseconds. isHit: a press hit a tap or a hold head. A lane outside
    // the lane count is ignored.
    void AddInput(bool isDown, uint8_t lane, bool& isHit);
    // Advances the clock: misses, hold ticks (at most one a lane), hold completion, auto-play marks.
    void Seek(int32_t timeMilliseconds);
    // Moves a lane's cursor (after a time jump); clamped to the lane's notes.
    void SetIndex(uint8_t lane, int32_t value);
    // The score rounded up to a whole number, kept within [0, MaxBaseScore].
    void Ceiling();
    // A cleared play without judging: every note perfect.
    void SetClearScore(int32_t noteCount, int32_t comboCount);

    int32_t GetGradeCount(int32_t index) const { return gradeCounts.at(index); }
    // The counts the stage records take.
    Models::JudgementTally Tally() const {
        return {Score, {GetGradeCount(0), GetGradeCount(1), GetGradeCount(2)}, MissCount, MaxCombo, HP};
    }
    int32_t GetPlusCount() const { return plusCount; }
    int32_t GetMinusCount() const { return minusCount; }
    const IngameLogicConfig& GetLogicConfig() const { return config; }
    int32_t NoteCount() const { return noteCount; }
    int32_t SystemCount() const { return systemCount; }
    bool AutoMode() const { return autoMode; }
    const PatternMap& GetPatternMap() const { return *patternMap; }

    void NoteUpdate(Tonvale::NoteInfo* note) { OnNoteUpdate.OnNext(note); }
    // The tempo at ms (the time taken to seconds in single precision).
    double getBpm(int32_t milliseconds) const;
    // MD5 of the score's text, the grade counts, the miss count and the max combo, as "AB-CD-...".
    std::string GetScoreHash() const;

    // Per lane, written by the note panel: the held hold has started ticking; frames up while it ticks.
    std::vector<bool> LongNotePress;
    std::vector<int32_t> LongTouchCount;
    // Per lane (at least five): auto play wants the lane down.
    std::vector<bool> isDownAuto;

    int32_t TimeMilliseconds = 0;
    int32_t TimeStopMilliseconds = 0;
    double Score = 0.0;
    int32_t Combo = 0;
    int32_t MaxCombo = 0;
    int32_t MissCount = 0;
    // Written by the play scene after every gauge change, read for results.
    float HP = 0.0f;

    engine::Subject<NoteHitEventArgs> OnNoteHit;
    engine::Subject<NoteMissEventArgs> OnNoteMiss;
    engine::Subject<Tonvale::NoteInfo*> OnNoteUpdate;

private:
    struct TickState {
        int32_t interval = 0;
        int32_t given = 0;
        int32_t due = 0;
    };

    bool IsDown(uint8_t lane) const { return (inputs >> lane & 1u) != 0; }
    bool IsPressed(uint8_t lane) const { return (presseds >> lane & 1u) != 0; }
    void SetInput(uint8_t lane, bool down);
    void ClearPressed(uint8_t lane) { presseds &= ~(1u << lane); }
    // A scored judgement (a tick when longIng): score, counts, combo; the note's lane moves on when it ends.
    void Hit(uint8_t lane, Tonvale::NoteInfo* note, int32_t gradeIndex, bool positive,
             bool longIng, bool longEnd, bool endsNote);
    void Miss(uint8_t lane, Tonvale::NoteInfo* note, int32_t count);
    void PressHoldHead(uint8_t lane, const Tonvale::NoteInfo& note);
    void SeekLane(uint8_t lane, int32_t time);

    IngameLogicConfig config;
    std::shared_ptr<PatternMap> patternMap;
    uint8_t laneCount;
    std::vector<std::vector<Tonvale::NoteInfo*>> noteInfos;
    std::vector<std::size_t> index;
    std::vector<int32_t> gradeCounts;
    int32_t plusCount = 0;
    int32_t minusCount = 0;
    uint32_t inputs = 0;
    uint32_t presseds = 0;
    std::vector<TickState> ticks;
    bool autoMode = false;
    int32_t noteCount = 0;
    double scorePerHit = 0.0;
    int32_t systemCount = 0;
};

}  // namespace Tonvale
