/*
 * Plays small scripted charts through the judging logic and checks grades, combo, score and miss
 * events. JudgementScript seeks to a time before it passes on an input, so misses and hold
 * completions due in that frame happen ahead of the press or release. Hits and misses are then
 * read from its recorded lists, and totals from the logic itself. A tap is one judgement and a
 * hold is two, head and tail, so a finished play has as many judgements as NoteCount. Ticks of a
 * hold add to the combo but not to that count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/base/MathUtil.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "play/JudgementScript.h"

using tests::Bpm;
using tests::JudgementScript;
using tests::Note;

namespace {

// error is the press time minus the note time in ms, negative when early. plus counts early and
// minus late judgements below the best grade, so a grade 0 hit leaves both at 0.
struct GradeCase {
    int error;
    int grade;  // -1: no judgement
    int plus;
    int minus;
    int misses;
};

void ExpectOneTap(const GradeCase& c, bool lunatic) {
    SCOPED_TRACE(c.error);
    JudgementScript play({Note(1000, 2)}, lunatic);
    const bool isHit = play.Press(1000 + c.error, 2);
    EXPECT_EQ(isHit, c.grade >= 0);
    ASSERT_EQ(play.hits.size(), c.grade >= 0 ? 1u : 0u);
    if (c.grade >= 0) {
        EXPECT_EQ(play.hits[0].GradeIndex, c.grade);
        EXPECT_EQ(play.hits[0].Positive, c.error >= 0);
        EXPECT_EQ(play.logic.GetGradeCount(c.grade), 1);
    }
    EXPECT_EQ(play.logic.GetPlusCount(), c.plus);
    EXPECT_EQ(play.logic.GetMinusCount(), c.minus);
    EXPECT_EQ(static_cast<int>(play.misses.size()), c.misses);
}

TEST(Judgement, NormalWindows) {
    // Grade 0 reaches to 50 ms either side, grade 1 to 70 and grade 2 to 140, limits included,
    // except that a late tap gets 139.
    const GradeCase cases[] = {
        {0, 0, 0, 0, 0},    {-50, 0, 0, 0, 0},  {50, 0, 0, 0, 0},   {-51, 1, 1, 0, 0},  {51, 1, 0, 1, 0},
        {-70, 1, 1, 0, 0},  {70, 1, 0, 1, 0},   {-71, 2, 1, 0, 0},  {71, 2, 0, 1, 0},   {-140, 2, 1, 0, 0},
        {139, 2, 0, 1, 0},
        // 140 late: that frame's Seek has already missed the tap; 141 early does nothing.
        {140, -1, 0, 0, 1}, {-141, -1, 0, 0, 0},
    };
    for (const auto& c : cases) ExpectOneTap(c, false);
}

TEST(Judgement, LunaticWindows) {
    // The stricter config has limits of 25, 50 and 90 ms, with the same asymmetry: 90 early is a
    // hit, 90 late is already a miss.
    const GradeCase cases[] = {
        {-25, 0, 0, 0, 0}, {25, 0, 0, 0, 0},  {-26, 1, 1, 0, 0},  {26, 1, 0, 1, 0}, {-50, 1, 1, 0, 0},
        {50, 1, 0, 1, 0},  {-51, 2, 1, 0, 0}, {51, 2, 0, 1, 0},   {-90, 2, 1, 0, 0}, {89, 2, 0, 1, 0},
        {90, -1, 0, 0, 1}, {-91, -1, 0, 0, 0},
    };
    for (const auto& c : cases) ExpectOneTap(c, true);
}

TEST(Judgement, HoldHeadPressedAtTheEdgeOfTheWindowIsGoodAndLate) {
    // A tap is missed at 140 ms late, a hold head one millisecond later, so this press at 1140
    // still finds its note.
    JudgementScript play({Note(1000, 0, 500)});
    EXPECT_TRUE(play.Press(1140, 0));
    ASSERT_EQ(play.hits.size(), 1u);
    EXPECT_EQ(play.hits[0].GradeIndex, 2);
    EXPECT_EQ(play.logic.GetMinusCount(), 1);
    EXPECT_TRUE(play.misses.empty());
}

TEST(Judgement, EarlyPressOutsideTheWindowOnlyMarksTheLaneDown) {
    JudgementScript play({Note(1000, 1), Note(1100, 1)});
    EXPECT_FALSE(play.Press(800, 1));
    // The lane is down: a second press changes nothing, even within the window.
    EXPECT_FALSE(play.Press(1000, 1));
    EXPECT_TRUE(play.hits.empty());
    // Without this release the lane would stay down, and the press at 1020 would be ignored like
    // the one at 1000.
    play.Release(1010, 1);
    EXPECT_TRUE(play.Press(1020, 1));
    ASSERT_EQ(play.hits.size(), 1u);
    EXPECT_EQ(play.hits[0].NoteInfo->TimeMilliseconds(), 1000);
}

TEST(Judgement, FourTapPlay) {
    JudgementScript play({Note(1000, 0), Note(2000, 1), Note(3000, 2), Note(4000, 3)});
    EXPECT_EQ(play.logic.NoteCount(), 4);
    play.Press(1000, 0);  // perfect
    play.Press(2060, 1);  // great, late
    play.Press(2900, 2);  // good, early
    // A step of 4 ms lands on 4140, where the tap at 4000 is missed. The miss resets Combo but
    // leaves MaxCombo at 3.
    play.Frames(3000, 4200, 4);  // the fourth passes
    play.logic.Ceiling();
    // A note is worth 1000000 / 4 = 250000. The perfect gives all of it, and the great and the
    // good together add 325000.
    EXPECT_EQ(play.logic.Score, 575000.0);
    EXPECT_EQ(play.logic.MaxCombo, 3);
    EXPECT_EQ(play.logic.Combo, 0);
    EXPECT_EQ(play.logic.MissCount, 1);
    EXPECT_EQ(play.logic.GetPlusCount(), 1);
    EXPECT_EQ(play.logic.GetMinusCount(), 1);
    EXPECT_EQ(Tonvale::Global::RankToIngameLogicScore(engine::MathUtil::TruncateToInt64(play.logic.Score)), 1);
    EXPECT_EQ(play.logic.GetScoreHash(), "7D-0F-BC-01-4D-1A-BD-7D-E7-55-D9-24-86-FD-41-C1");
    EXPECT_EQ(play.JudgedNotes(), play.logic.NoteCount());
}

TEST(Judgement, AllPerfectTapsScoreExactlyTheTop) {
    // For these counts a note's share of 1000000 is not a whole number, so the summed score
    // carries a rounding error that Ceiling has to remove.
    for (int count : {3, 11, 7, 13}) {
        SCOPED_TRACE(count);
        std::vector<tests::ChartRecord> records;
        for (int i = 0; i < count; ++i) records.push_back(Note(1000 + 100 * i, static_cast<uint8_t>(i % 5)));
        JudgementScript play(records);
        for (int i = 0; i < count; ++i) {
            play.Press(1000 + 100 * i, static_cast<uint8_t>(i % 5));
            // Lanes repeat after five notes, and a lane that is still down ignores a press, so it
            // must come up again in between.
            play.Release(1010 + 100 * i, static_cast<uint8_t>(i % 5));
        }
        if (count == 11) {
            EXPECT_GT(play.logic.Score, 1000000.0);  // the plain sum lands above the top
        }
        play.logic.Ceiling();
        EXPECT_EQ(play.logic.Score, 1000000.0);
        EXPECT_EQ(play.logic.MaxCombo, count);
    }
}

TEST(Judgement, CeilingNeverPassesTheTop) {
    JudgementScript play({Note(1000, 0)});
    // Just above the top as a double. Rounding up alone would give 1000001, so the upper limit has
    // to hold as well.
    play.logic.Score = 1000000.0000000001;
    play.logic.Ceiling();
    EXPECT_EQ(play.logic.Score, 1000000.0);
    play.logic.Score = -0.5;
    play.logic.Ceiling();
    EXPECT_EQ(play.logic.Score, 0.0);
    play.logic.Score = 574999.2;
    play.logic.Ceiling();
    EXPECT_EQ(play.logic.Score, 575000.0);
}

TEST(Judgement, NoteCountCountsHoldsTwice) {
    std::vector<tests::ChartRecord> records;
    for (int i = 0; i < 10; ++i) records.push_back(Note(1000 + 200 * i, 0));
    for (int i = 0; i < 5; ++i) records.push_back(Note(1000 + 600 * i, 1, 300));
    records.push_back(Note(500, 5));  // outside the five lanes: not judged
    records.push_back(tests::Record(Tonvale::Trigger::SYSTEM, 9000, 2));
    JudgementScript play(records);
    // Ten taps count 10 and five holds count 10; the note in lane 5 adds nothing and the SYSTEM
    // record has its own count. One perfect tap is then worth 1000000 / 20 = 50000.
    EXPECT_EQ(play.logic.NoteCount(), 20);
    EXPECT_EQ(play.logic.SystemCount(), 1);
    play.Press(1000, 0);
    EXPECT_EQ(play.logic.Score, 50000.0);
}

TEST(Judgement, ChartWithoutNotesScoresNothing) {
    JudgementScript play({tests::Record(Tonvale::Trigger::SET_BPM, 0, 120000, 4)});
    EXPECT_EQ(play.logic.NoteCount(), 0);
    bool isHit = true;
    play.logic.AddInput(true, 0, isHit);
    EXPECT_FALSE(isHit);
    play.Frames(0, 5000, 100);
    play.logic.Ceiling();
    EXPECT_EQ(play.logic.Score, 0.0);
    EXPECT_TRUE(std::isfinite(play.logic.Score));
    play.logic.SetClearScore(0, 0);
    EXPECT_EQ(play.logic.Score, 1000000.0);
}

// bpm is in thousandths, and a tick falls every quarter of a beat: 120000 is 120 BPM, so 60000 /
// 120 / 4 = 125 ms, which gives 1000 / 125 = 8 ticks in a hold of one second.
struct TickCase {
    int bpm;
    int beats;
    int interval;
    int ticks;
};

// The tempo record counts whatever its beats; a tempo that would divide by zero, or one below zero,
// gives no ticks.
TEST(Judgement, HeldHoldTicksEverySixteenth) {
    const TickCase cases[] = {{120000, 4, 125, 8}, {150000, 4, 100, 10}, {150000, 0, 100, 10},
                              {150000, 17, 100, 10}, {0, 4, 0, 0}, {-150000, 4, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.bpm << " with " << c.beats << " beats");
        JudgementScript play({Bpm(0, c.bpm, c.beats), Note(1000, 0, 1000)});
        play.Press(1000, 0);
        std::vector<int32_t> tickFrames;
        for (int32_t time = 1005; time <= 2100; time += 5) {
            const std::size_t before = play.hits.size();
            play.At(time);
            for (std::size_t i = before; i < play.hits.size(); ++i) {
                if (play.hits[i].LongIng) tickFrames.push_back(time);
            }
            if (time == 1005) {
                EXPECT_EQ(play.logic.LongNotePress[0], c.ticks > 0);  // on with the first tick
            }
        }
        ASSERT_EQ(static_cast<int>(tickFrames.size()), c.ticks);
        // Ticks are due from the hold's start, the last one an interval before its end, and show
        // on the first 5 ms frame after their time: 1005, 1130 and so on at 125 ms.
        for (int i = 0; i < c.ticks; ++i) EXPECT_EQ(tickFrames[i], 1000 + i * c.interval + 5);  // first frame after each
        const auto scored = play.ScoredHits();
        ASSERT_EQ(scored.size(), 2u);
        EXPECT_TRUE(scored[1].LongEnd);  // held past the end: completed with the best grade
        EXPECT_EQ(scored[1].GradeIndex, 0);
        EXPECT_FALSE(play.logic.LongNotePress[0]);
        // The ticks plus head and tail. Ticks raise the combo, yet the score below comes to the
        // top with or without them.
        EXPECT_EQ(play.logic.MaxCombo, c.ticks + 2);
        play.logic.Ceiling();
        EXPECT_EQ(play.logic.Score, 1000000.0);
    }
}

TEST(Judgement, AtMostOneTickPerFrame) {
    JudgementScript play({Note(1000, 0, 1000)});
    play.Press(1000, 0);
    play.At(1400);  // four ticks are due: one is given
    EXPECT_EQ(play.Ticks(), 1);
    play.At(1401);
    EXPECT_EQ(play.Ticks(), 2);
}

struct ReleaseCase {
    int releaseBeforeEnd;
    int tailGrade;  // -1: missed
    int plus;
};

// The tail is graded by how early the release is, with the windows of a tap: 60 ms early is grade
// 1, 140 is grade 2, 141 is a miss. That miss counts 1, since the head was already judged.
TEST(Judgement, ReleasesOfAHeldHold) {
    const ReleaseCase cases[] = {{30, 0, 0}, {0, 0, 0}, {60, 1, 1}, {140, 2, 1}, {141, -1, 0}, {200, -1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.releaseBeforeEnd);
        JudgementScript play({Note(1000, 0, 1000)});
        play.Press(1000, 0);
        play.Release(2000 - c.releaseBeforeEnd, 0);
        const auto scored = play.ScoredHits();
        ASSERT_EQ(scored.size(), c.tailGrade >= 0 ? 2u : 1u);
        if (c.tailGrade >= 0) {
            EXPECT_EQ(scored[1].GradeIndex, c.tailGrade);
            // False even for a release at exactly 2000: that frame's Seek does not yet complete
            // the hold by itself.
            EXPECT_FALSE(scored[1].LongEnd);
            EXPECT_TRUE(play.misses.empty());
        } else {
            ASSERT_EQ(play.misses.size(), 1u);
            EXPECT_EQ(play.misses[0].MissCount, 1);
            EXPECT_EQ(play.logic.MissCount, 1);
        }
        EXPECT_EQ(play.logic.GetPlusCount(), c.plus);
        EXPECT_FALSE(play.logic.LongNotePress[0]);
        EXPECT_EQ(play.JudgedNotes(), 2);
        // Nothing more happens to the finished hold.
        play.Frames(2000, 2500, 10);
        EXPECT_EQ(play.JudgedNotes(), 2);
    }
}

TEST(Judgement, HoldingPastTheEndCompletesWhateverTheReleaseTime) {
    JudgementScript play({Note(1000, 0, 500)});
    play.Press(1000, 0);
    play.Release(1560, 0);  // the frame's Seek completes it first; the release finds nothing
    const auto scored = play.ScoredHits();
    ASSERT_EQ(scored.size(), 2u);
    EXPECT_TRUE(scored[1].LongEnd);
    EXPECT_TRUE(scored[1].Positive);
    EXPECT_TRUE(play.misses.empty());
}

TEST(Judgement, HoldNeverPressedIsMissedOnceWithCountTwo) {
    JudgementScript play({Note(1000, 0, 500)});
    play.At(1140);
    EXPECT_TRUE(play.misses.empty());
    play.At(1141);
    ASSERT_EQ(play.misses.size(), 1u);
    EXPECT_EQ(play.misses[0].MissCount, 2);
    // The logic counts the miss event once, while the event's own MissCount of 2 covers both head
    // and tail.
    EXPECT_EQ(play.logic.MissCount, 1);
    play.Frames(1150, 2000, 10);
    EXPECT_EQ(play.misses.size(), 1u);
    EXPECT_EQ(play.JudgedNotes(), play.logic.NoteCount());
}

TEST(Judgement, HoldPassedInOneFrameStillCountsBothJudgements) {
    JudgementScript play({Note(1000, 0, 100), Note(1050, 1)});
    play.At(1300);  // past the hold's end plus the window in a single step
    ASSERT_EQ(play.misses.size(), 2u);
    EXPECT_EQ(play.misses[0].MissCount, 2);
    EXPECT_EQ(play.misses[1].MissCount, 1);
    EXPECT_EQ(play.JudgedNotes(), play.logic.NoteCount());
}

TEST(Judgement, HoldShorterThanATickGetsNoTickFromThePreviousHold) {
    // At the default tempo a tick takes 125 ms, so a hold of 60 ms is too short for one. A tick
    // here would come from timing left over from the first hold. The four scored hits are two
    // heads and two tails.
    JudgementScript play({Note(1000, 0, 1000), Note(3000, 0, 60)});
    play.Press(1000, 0);
    play.Frames(1005, 2100, 5);
    const int ticksOfTheLongHold = play.Ticks();
    EXPECT_EQ(ticksOfTheLongHold, 8);
    play.Release(2200, 0);
    play.Press(3000, 0);
    play.Frames(3001, 3200, 1);
    EXPECT_EQ(play.Ticks(), ticksOfTheLongHold);
    EXPECT_EQ(play.ScoredHits().size(), 4u);
}

TEST(Judgement, SetIndexSkipsNotesAfterAJump) {
    JudgementScript play({Note(1000, 0), Note(2000, 0), Note(3000, 0)});
    // Index 2 points lane 0 at its third note. The two skipped ones are neither hit nor reported
    // as missed later.
    play.logic.SetIndex(0, 2);
    EXPECT_TRUE(play.Press(3000, 0));
    EXPECT_EQ(play.hits[0].NoteInfo->TimeMilliseconds(), 3000);
    play.logic.SetIndex(0, 99);  // clamped: the lane is done
    play.logic.SetIndex(7, 0);   // no such lane
    play.Frames(3000, 5000, 100);
    EXPECT_TRUE(play.misses.empty());
}

TEST(Judgement, InputOutsideTheLanesIsIgnored) {
    JudgementScript play({Note(1000, 0)});
    bool isHit = true;
    play.At(1000);
    play.logic.AddInput(true, 5, isHit);
    EXPECT_FALSE(isHit);
    play.logic.AddInput(true, 255, isHit);
    EXPECT_FALSE(isHit);
    EXPECT_TRUE(play.hits.empty());
}

TEST(Judgement, AutoPlayMarksLanesDueDown) {
    Tonvale::UserConfigs::AutoMode.SetValue(true);
    JudgementScript play({Note(1000, 3), Note(1000, 4, 300)});
    ASSERT_TRUE(play.logic.AutoMode());
    play.At(999);
    // A lane is marked once its note is due, for a hold head as well as a tap; one millisecond
    // before, it is not.
    EXPECT_FALSE(play.logic.isDownAuto[3]);
    play.At(1001);
    EXPECT_TRUE(play.logic.isDownAuto[3]);
    EXPECT_TRUE(play.logic.isDownAuto[4]);
    play.Press(1002, 3);  // a tap hit clears its mark
    EXPECT_FALSE(play.logic.isDownAuto[3]);
}

TEST(Judgement, EveryJudgementRedrawsItsNote) {
    JudgementScript play({Note(1000, 0), Note(1500, 1)});
    play.Press(1000, 0);
    EXPECT_EQ(play.updates, 1);
    play.At(1640);  // the miss
    EXPECT_EQ(play.updates, 2);
    play.logic.NoteUpdate(play.chart->NoteInfos().front());
    EXPECT_EQ(play.updates, 3);
}

}  // namespace

namespace {

TEST(Judgement, SeekKeepsTheStopOffsetAndTheTempoIsRead) {
    JudgementScript play({tests::Speed(0, 1500), tests::Stop(5000, 1000), Bpm(0, 120000, 4), Bpm(3000, 150000, 4),
                          Note(9000, 0)});
    play.At(5000);
    EXPECT_EQ(play.logic.TimeStopMilliseconds, 0);  // the stop counts only after its time
    play.At(6000);
    EXPECT_EQ(play.logic.TimeStopMilliseconds, 1500);
    EXPECT_EQ(play.logic.TimeMilliseconds, 6000);
    // A tempo applies from its own time on: 2999 still reads the old one, 3000 the new.
    EXPECT_EQ(play.logic.getBpm(2999), 120.0);
    EXPECT_EQ(play.logic.getBpm(3000), 150.0);
}

TEST(Judgement, ReleaseOfAnUpLaneChangesNothing) {
    JudgementScript play({Note(1000, 0, 500)});
    // The release comes at the head's exact time, yet no press came before it, so the hold stays
    // open and the next press hits it.
    play.Release(1000, 0);
    EXPECT_TRUE(play.hits.empty());
    EXPECT_TRUE(play.misses.empty());
    EXPECT_TRUE(play.Press(1000, 0));
}

}  // namespace
