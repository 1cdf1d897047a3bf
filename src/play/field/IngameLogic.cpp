/*
 * Judges a play by keeping, for each lane, a time-sorted queue of notes and a cursor to the next
 * unresolved one. AddInput grades presses and releases against the clock that Seek last set, while
 * Seek resolves what no input settles: expired notes, hold ticks and holds kept past their end.
 * Both report through Hit and Miss, which update the combo, move the cursor and notify
 * subscribers. A hold keeps the cursor on itself from head to tail, with its lane's bit set in
 * presseds meanwhile.
 */
#include "play/field/IngameLogic.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/Format.h"
#include "engine/base/MathUtil.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Log.h"
#include "platform/crypto/Digest.h"
#include "play/field/NoteInfo.h"
#include "play/field/PatternMap.h"

namespace Tonvale {

namespace {

// A hold gives a tick every sixteenth note: 15000 ms / tempo.
constexpr double TickDividend = 15000.0;
// Per-lane arrays the note panel indexes by lane 0 to 4 whatever the lane count.
constexpr std::size_t MinLaneEntries = 5;

}  // namespace

IngameLogic::IngameLogic(IngameLogicConfig config, std::shared_ptr<PatternMap> patternMap, uint8_t laneCount)
    : config(std::move(config)), patternMap(std::move(patternMap)), laneCount(laneCount) {
    // Tested through this->, because the parameter of the same name has been moved from and is
    // null by now.
    if (!this->patternMap) throw std::invalid_argument("IngameLogic needs a chart");
    if (laneCount > MaxLaneCount) throw std::invalid_argument("IngameLogic supports at most 32 lanes");
    autoMode = UserConfigs::AutoMode.Value();

    const std::size_t entries = std::max<std::size_t>(laneCount, MinLaneEntries);
    LongNotePress.assign(entries, false);
    LongTouchCount.assign(entries, 0);
    isDownAuto.assign(entries, false);
    ticks.assign(entries, TickState{});
    noteInfos.resize(laneCount);
    index.assign(laneCount, 0);
    gradeCounts.assign(static_cast<std::size_t>(this->config.GradeCount()), 0);

    int32_t taps = 0;
    int32_t holds = 0;
    for (const auto& note : this->patternMap->NoteInfos()) {
        if (note->Trigger() == Trigger::SYSTEM) ++systemCount;
        // Notes skipped here stay out of noteCount as well, so they take no share of the score.
        if (note->Type() != TriggerType::NORMAL || note->Lane() >= laneCount) continue;
        noteInfos[note->Lane()].push_back(note);
        (note->ParameterA() > 0 ? holds : taps) += 1;
    }
    for (auto& lane : noteInfos) {
        // SeekLane stops at the first note still waiting, which is right only if times ascend. The
        // stable sort keeps notes with equal times in chart order.
        std::stable_sort(lane.begin(), lane.end(),
                         [](const auto& a, const auto& b) { return a->TimeMilliseconds() < b->TimeMilliseconds(); });
    }
    // For example, 300 taps and 100 holds make 500 judgements, each worth 2000 when MaxBaseScore
    // is 1,000,000.
    noteCount = taps + holds * 2;  // a hold is judged twice: head and tail
    // Without notes nothing is ever scored; 0 a hit keeps the score finite.
    scorePerHit = noteCount > 0 ? this->config.MaxBaseScore / noteCount : 0.0;
    Log::Trace("total : " + engine::ToString(noteCount) + " short : " + engine::ToString(taps) +
               " long : " + engine::ToString(holds));
}

void IngameLogic::SetInput(uint8_t lane, bool down) {
    if (down) {
        // The shift is defined only for lanes below 32, which the constructor's limit and
        // AddInput's lane check ensure.
        inputs |= 1u << lane;
    } else {
        inputs &= ~(1u << lane);
    }
}

void IngameLogic::AddInput(bool isDown, uint8_t lane, bool& isHit) {
    isHit = false;
    // A repeated press or release is dropped, so only a real change of the lane's state gets
    // judged.
    if (lane >= laneCount || IsDown(lane) == isDown) return;
    auto& notes = noteInfos[lane];
    // With no notes left there is nothing to grade, but the lane's state is still tracked so that
    // the next change is recognised.
    if (index[lane] >= notes.size()) {
        SetInput(lane, isDown);
        return;
    }
    NoteInfo* note = notes[index[lane]];
    const int64_t start = note->TimeMilliseconds();
    const int64_t length = note->ParameterA();
    // A press is measured from the head and a release from the tail: for a hold at 1000 lasting
    // 500, a release at 1480 gives 1480 - 1500 = -20. The 64-bit operands keep the sum and
    // difference from overflowing.
    const int64_t error = TimeMilliseconds - (isDown ? start : start + length);
    const GradeConfig* grade = nullptr;
    int32_t gradeIndex = 0;
    bool positive = false;
    // The range test runs first, because the cast below would otherwise turn a huge error into a
    // small one that might fall in a window.
    const bool inWindow = error >= INT32_MIN && error <= INT32_MAX &&
                          config.GetGradeConfig(static_cast<int32_t>(error), grade, gradeIndex, positive);

    if (!inWindow) {
        if (IsPressed(lane)) {  // released too early for the tail window: the hold is over
            LongNotePress[lane] = false;
            // The head was already scored at the press, so only the tail is missed.
            Miss(lane, note, 1);
        }
        if (!isDown) ClearPressed(lane);
        SetInput(lane, isDown);
        return;
    }
    // A release near a note that is not held, such as letting go of one tap just before the next,
    // updates the lane's state without grading anything.
    if (!isDown) {
        if (IsPressed(lane)) {  // the tail
            LongNotePress[lane] = false;
            Hit(lane, note, gradeIndex, positive, false, false, true);
            OnNoteUpdate.OnNext(note);
            if (autoMode) isDownAuto[lane] = false;
        }
        ClearPressed(lane);
        SetInput(lane, false);
        return;
    }
    if (IsPressed(lane)) {
        SetInput(lane, true);
        return;
    }
    isHit = true;
    if (length < 1) {  // a tap
        Hit(lane, note, gradeIndex, positive, false, false, true);
        OnNoteUpdate.OnNext(note);
        SetInput(lane, true);
        if (autoMode) isDownAuto[lane] = false;
        return;
    }
    PressHoldHead(lane, *note);
    // The head scores but leaves the cursor on the hold, so that the release or SeekLane can find
    // it again for the tail.
    Hit(lane, note, gradeIndex, positive, false, false, false);
    presseds |= 1u << lane;
    OnNoteUpdate.OnNext(note);
    SetInput(lane, true);
}

void IngameLogic::PressHoldHead(uint8_t lane, const NoteInfo& note) {
    // A tempo of 0 would divide by zero; it gives no ticks, as the truncated infinity would.
    const double tempo = getBpm(note.TimeMilliseconds());
    const int32_t interval = tempo != 0.0 ? engine::MathUtil::TruncateToInt32(TickDividend / tempo) : 0;
    TickState& tick = ticks[lane];
    tick.given = 0;
    // A tempo above 15000 truncates to an interval of 0, which must not reach the division.
    if (interval > 0 && note.ParameterA() >= interval) {
        // At tempo 120 the interval is 125 ms, so a 1000 ms hold is due 8 ticks; a 1100 ms hold is
        // also due 8, as the remainder gives none.
        tick.due = note.ParameterA() / interval;
        tick.interval = interval;
    } else {
        tick.due = 0;  // shorter than one tick: no tick left over from the lane's previous hold
    }
}

void IngameLogic::Hit(uint8_t lane, NoteInfo* note, int32_t gradeIndex, bool positive,
                      bool longIng, bool longEnd, bool endsNote) {
    const GradeConfig& grade = config.gradeConfigs[static_cast<std::size_t>(gradeIndex)];
    // Ticks are not part of noteCount, so scoring them would push the total past MaxBaseScore.
    if (!longIng) {
        Score += scorePerHit * grade.ScoreMultiply;
        gradeCounts[static_cast<std::size_t>(gradeIndex)] += 1;
        // The best grade, 0, counts as neither; a late lower grade goes to minusCount and an early
        // one to plusCount.
        if (gradeIndex > 0) (positive ? minusCount : plusCount) += 1;
    }
    Combo = grade.PreserveCombo ? Combo + 1 : 0;
    MaxCombo = std::max(MaxCombo, Combo);
    // The cursor is already past a finished note when OnNoteHit goes out.
    if (endsNote && !longIng) index[lane] += 1;

    NoteHitEventArgs args;
    args.NoteInfo = note;
    args.GradeConfig = grade;
    args.GradeIndex = gradeIndex;
    args.LongIng = longIng;
    args.LongEnd = longEnd;
    args.Positive = positive;
    OnNoteHit.OnNext(std::move(args));
}

void IngameLogic::Miss(uint8_t lane, NoteInfo* note, int32_t count) {
    Combo = 0;
    index[lane] += 1;
    MissCount += 1;
    NoteMissEventArgs args;
    args.NoteInfo = note;
    args.MissCount = count;
    OnNoteMiss.OnNext(std::move(args));
    OnNoteUpdate.OnNext(note);
}

void IngameLogic::Seek(int32_t timeMilliseconds) {
    // AddInput measures against this value, so the clock must be moved to an input's time before
    // that input is added.
    TimeMilliseconds = timeMilliseconds;
    TimeStopMilliseconds = patternMap->CalculateTimeStopNoteTriggeredTime(timeMilliseconds);
    for (uint8_t lane = 0; lane < laneCount; ++lane) SeekLane(lane, timeMilliseconds);
}

void IngameLogic::SeekLane(uint8_t lane, int32_t time) {
    const auto& notes = noteInfos[lane];
    const int64_t now = time;
    const int64_t window = config.MaxRangeTimeMilliseconds;
    while (index[lane] < notes.size()) {
        // The lanes' lists are fixed once built, so the reference holds while the cursor moves.
        NoteInfo* note = notes[index[lane]];
        const int64_t start = note->TimeMilliseconds();
        const int64_t length = note->ParameterA();
        if (autoMode && start < now) isDownAuto[lane] = true;

        // This must come before the window test below, which would otherwise keep a finished hold
        // waiting. A hold ending at 1500 completes on the first call after 1500, with grade 0 and
        // no release needed.
        if (start + length < now && IsPressed(lane)) {  // held past its end
            LongNotePress[lane] = false;
            Hit(lane, note, 0, true, false, true, true);
            OnNoteUpdate.OnNext(note);
            if (autoMode) isDownAuto[lane] = false;
            ClearPressed(lane);
            continue;
        }
        if (now < start + length + window) {
            if (length < 1) return;  // a tap waits
            if (IsPressed(lane)) {
                OnNoteUpdate.OnNext(note);
                TickState& tick = ticks[lane];
                // Ticks fall due just after start, start + interval and so on: from 1000 with
                // interval 125, after 1000 and then after 1125. A long step in time still gives
                // one tick a call, and the rest follow on later calls.
                if (tick.given < tick.due && start + int64_t{tick.given} * tick.interval < now) {
                    if (tick.given == 0) {
                        LongNotePress[lane] = true;
                        LongTouchCount[lane] = 0;
                    }
                    Hit(lane, note, 0, true, true, false, false);
                    tick.given += 1;
                }
                return;
            }
            if (now <= start + window) return;
            // An unpressed hold is given up once its head window closes, without waiting for its
            // end: with a window of 100, a hold at 1000 lasting 800 is missed from 1101 on.
            Miss(lane, note, 2);
            if (autoMode) isDownAuto[lane] = false;
            return;
        }
        // Past the whole note and its window. A hold here was never pressed (a held one ended above): both
        // its judgements are missed, so the count of judged notes still reaches NoteCount.
        Miss(lane, note, length >= 1 ? 2 : 1);
        if (autoMode) isDownAuto[lane] = false;
        ClearPressed(lane);
    }
}

void IngameLogic::SetIndex(uint8_t lane, int32_t value) {
    if (lane >= laneCount) return;
    // The upper limit is the size itself, not the last note: that position means the lane has
    // nothing left to judge.
    index[lane] = static_cast<std::size_t>(std::clamp<int64_t>(value, 0, static_cast<int64_t>(noteInfos[lane].size())));
}

void IngameLogic::Ceiling() {
    // A floating sum of equal shares can land a hair above the top (11 perfect hits: 1,000,000.0000000001).
    const double whole = std::ceil(Score);
    // A NaN fails both comparisons and becomes 0, as a negative score does.
    Score = whole > config.MaxBaseScore ? config.MaxBaseScore : whole >= 0.0 ? whole : 0.0;
}

void IngameLogic::SetClearScore(int32_t noteCount, int32_t comboCount) {
    MaxCombo = noteCount + comboCount;
    MissCount = 0;
    Score = 1000000.0;
    std::fill(gradeCounts.begin(), gradeCounts.end(), 0);
    // This is the parameter, not the member of the same name, and front() needs at least one
    // configured grade.
    gradeCounts.front() = noteCount;
}

double IngameLogic::getBpm(int32_t milliseconds) const {
    double delta = 0.0;
    const float seconds = static_cast<float>(milliseconds) * 0.001f;
    return patternMap->GetCurrentBpm(static_cast<double>(seconds), delta);
}

std::string IngameLogic::GetScoreHash() const {
    // The parts are joined without separators in this order; another order or number format gives
    // a different hash for the same result.
    std::string text = engine::ToString(Score);
    for (int32_t count : gradeCounts) text += engine::ToString(count);
    text += engine::ToString(MissCount);
    text += engine::ToString(MaxCombo);
    const std::string hex = platform::Md5Hex(text);
    std::string joined;
    // The 32 hex digits of an MD5 become 16 pairs with 15 dashes between them.
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        if (i > 0) joined += '-';
        joined.append(hex, i, 2);
    }
    return joined;
}

}  // namespace Tonvale
