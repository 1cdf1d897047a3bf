/*
 * Plays small charts on the note panel frame by frame and checks what its loop does: beat pulses,
 * judgements reaching views and events, pooling of note views, time jumps, system steps and
 * scrolling. A test sets its user settings, calls SetupAndPlay with chart records, advances with
 * PlayUntil or single host steps, and then reads the panel's state. Tests that read hits or misses
 * call Listen before play starts, since both lists are filled from the panel's events.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frame/settings/UserConfigs.h"
#include "play/field/NotePanelTestKit.h"
#include "play/field/PanelNoteInfo.h"

namespace {

using namespace notepanel;
using tests::Note;
using tests::Record;
using Tonvale::Trigger;
using Tonvale::UserConfigs;
using Tonvale::UI::IngameNoteInfoStatus;

class NotePanelLoop : public NotePanelField {
protected:
    void Listen() { judgements.Listen(*panel); }
    // The panel's clock (ms) at every pulse over `seconds` of play.
    std::vector<int32_t> PulseTimes(float seconds) {
        // A pulse is noticed by comparing the shown counter around each step, so its time is that
        // of the frame that showed it, up to one frame late. The loop ends only when the panel's
        // clock reaches `seconds`, so the panel has to be playing.
        std::vector<int32_t> times;
        while (panel->time < seconds) {
            const int before = pulse->shown;
            host.Step();
            if (pulse->shown > before) times.push_back(ControlIngameNotePanel::GetMilliSecondFromSecond(panel->time));
        }
        return times;
    }
    // Reads the first view of the lane, which is its earliest shown note. The lane must be showing
    // at least one, as front() on an empty list is undefined.
    IngameNoteInfoStatus StatusOf(uint8_t lane) const { return panel->ShownNoteViews(lane).front()->Entry()->Status; }

    PanelJudgements judgements;
    // These are references into `judgements`, not copies, so they follow the events as they
    // arrive.
    std::vector<ControlIngameNotePanel::NoteHitEventArgs>& hits = judgements.hits;
    std::vector<ControlIngameNotePanel::NoteMissEventArgs>& misses = judgements.misses;
};

TEST_F(NotePanelLoop, TheBeatPulseComesOnceABar) {
    // Frames of about 4.2 ms keep the error of each measured gap within the tolerance of 5 ms used
    // below.
    host.SetFrameSeconds(1.0 / 240.0);
    SetupAndPlay({tests::Bpm(0, 180000, 4), Note(60000, 0)});
    const auto times = PulseTimes(8.0f);
    ASSERT_GE(times.size(), 5u);
    EXPECT_EQ(panel->term, 1333);  // int(4 x 60000 / 180)
    for (std::size_t i = 1; i < times.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(times[i] - times[i - 1], 1333, 5);
    }
}

TEST_F(NotePanelLoop, WithoutATempoTheBeatPulsesOnceAndWaits) {
    SetupAndPlay({Note(60000, 0)});
    EXPECT_EQ(PulseTimes(6.0f).size(), 1u);
    EXPECT_EQ(panel->term, 0);
    // The term is 0 here, and a floating-point 0/0 would turn circleTime into NaN.
    EXPECT_FALSE(std::isnan(panel->circleTime));
}

TEST_F(NotePanelLoop, PulseTriggersFlashOnlyForTypeZeroAndTheSettingRulesTheBeat) {
    UserConfigs::PulseEffect.SetValue(false);
    SetupAndPlay({tests::Bpm(0, 180000, 4), Record(Trigger::FANCY_EFFECT, 500, 0), Record(Trigger::FANCY_EFFECT, 700, 1),
                  Note(60000, 0)});
    EXPECT_TRUE(PulseTimes(3.0f).empty());  // with the setting off the chart's pulses are off too

    UserConfigs::PulseEffect.SetValue(true);
    // Setup must also take the clock back: the first part left it at 3 s or later, and
    // PulseTimes(3.0f) would otherwise return at once with nothing.
    panel->Setup(Config(), Chart({Record(Trigger::FANCY_EFFECT, 500, 0), Record(Trigger::FANCY_EFFECT, 700, 1), Note(60000, 0)}),
                 false);
    const auto times = PulseTimes(3.0f);
    // The beat's single pulse without a tempo, and the type-0 trigger at 500 ms.
    ASSERT_EQ(times.size(), 2u);
    // The tolerance is one frame at 60 frames a second, about 16.7 ms. The type-1 record at 700 ms
    // adds no pulse.
    EXPECT_NEAR(times[1], 500, 17);
}

TEST_F(NotePanelLoop, JudgementsReachTheViewsEffectsAndEvents) {
    UserConfigs::ShowOffsetSign.SetValue(true);
    Listen();
    SetupAndPlay({Note(500, 0), Note(700, 1, 600), Note(900, 2)});
    PlayUntil(0.54f);  // the press comes in the next frame, 66 ms late: a great
    host.PressTouch(At(0.1f), 0);
    host.Step();
    EXPECT_EQ(StatusOf(0), IngameNoteInfoStatus::HIT);
    EXPECT_EQ(HitEffectOf(0).calls, std::vector<std::string>{"tap"});
    EXPECT_EQ(ui->RectJudgePanel[0]->GetGameObject().GetChild(0)->GetComponent<RecordingOffsetSign>()->grades,
              std::vector<int32_t>{1});

    PlayUntil(0.7f);
    host.PressTouch(At(0.3f), 1);
    host.Step();
    EXPECT_EQ(StatusOf(1), IngameNoteInfoStatus::PRESS);
    const std::size_t beforeTicks = hits.size();
    // Twenty frames last about 333 ms, which ends near 1.05 s, still well before the hold's tail
    // at 1300 ms.
    host.Step(20);
    // Ticks change neither the entry nor the effect, but reach the panel's hit event.
    ASSERT_GT(hits.size(), beforeTicks);
    EXPECT_TRUE(hits.back().LongIng);
    EXPECT_EQ(StatusOf(1), IngameNoteInfoStatus::PRESS);
    EXPECT_EQ(HitEffectOf(1).calls, std::vector<std::string>{"head"});
    // The finger stays down past 1300 ms, so the tail completes by itself without a release.
    PlayUntil(1.4f);
    EXPECT_EQ(StatusOf(1), IngameNoteInfoStatus::HIT);
    EXPECT_EQ(HitEffectOf(1).calls, (std::vector<std::string>{"head", "tail"}));
    EXPECT_TRUE(hits.back().LongEnd);

    // Lane 2's tap passes unplayed.
    EXPECT_EQ(HitEffectOf(2).calls, std::vector<std::string>{"miss"});
    ASSERT_EQ(misses.size(), 1u);
    EXPECT_EQ(misses[0].TargetNote->TimeMilliseconds(), 900);
    EXPECT_EQ(misses[0].MissCount, 1);
    EXPECT_EQ(hits.front().GradeIndex, 1);
}

TEST_F(NotePanelLoop, HeldHoldsSoundTheirHeldSoundUntilTheyEnd) {
    seManager->PlaySE_long_hold = "hold";
    SetupAndPlay({Note(500, 1, 600)});
    PlayUntil(0.5f);
    host.PressTouch(At(0.3f));
    host.Step(4);
    EXPECT_TRUE(seManager->LongHolding);
    PlayUntil(1.3f);
    // The finger is never lifted, so it is the hold's end at 1100 ms that stops the sound, not a
    // release.
    EXPECT_FALSE(seManager->LongHolding);
}

TEST_F(NotePanelLoop, NotesComeFromThePoolAndGoBackToIt) {
    // Auto play hits the notes, so views are returned to the pool throughout the run without any
    // input.
    UserConfigs::AutoMode.SetValue(true);
    SetupAndPlay(PlayableChart(120));
    auto viewCount = [&] {
        return panel->notesParent->GetGameObject().GetComponentsInChildren<Tonvale::UI::ControlIngameNote>(true).size();
    };
    std::size_t mostShown = 0;
    while (panel->time < 20.0f) {
        host.Step();
        std::size_t shown = 0;
        for (uint8_t lane = 0; lane < 5; ++lane) {
            shown += panel->ShownNoteViews(lane).size();
            // A lane's views show its entries in chart order.
            const auto& views = panel->ShownNoteViews(lane);
            for (std::size_t i = 1; i < views.size(); ++i)
                ASSERT_LE(views[i - 1]->Entry()->TargetNote->TimeMilliseconds(), views[i]->Entry()->TargetNote->TimeMilliseconds());
        }
        mostShown = std::max(mostShown, shown);
        // Each view is either shown by a lane or waiting in the pool. A sum below 100 means a view
        // was lost, one above it that a view was made or counted twice.
        ASSERT_EQ(shown + panel->NoteViewPool().size(), 100u);
    }
    // Guards against a run that shows next to nothing, in which the pool checks would hold
    // trivially.
    EXPECT_GT(mostShown, 3u);
    EXPECT_EQ(viewCount(), 100u);  // none made in play
}

TEST_F(NotePanelLoop, ATimeJumpMissesWhatItPassesAndShowsTheNewWindow) {
    Listen();
    SetupAndPlay({Record(Trigger::TIME_JUMP, 30000, 0, 60000), Note(31000, 0), Note(45000, 0), Note(59000, 0),
                  Note(60300, 0), Note(62000, 0), Note(59900, 1), Note(60100, 1)});
    PlayUntil(29.9f);
    EXPECT_TRUE(misses.empty());
    panel->time = 29.995f;  // the next frame reaches the jump
    host.Step();
    // The clock lands exactly on the jump's target: the part of the frame that ran past 30 s is
    // not added to the 60 s.
    EXPECT_FLOAT_EQ(panel->time, 60.0f);
    EXPECT_EQ(panel->IngameLogic()->TimeMilliseconds, 60000);
    ASSERT_EQ(misses.size(), 3u);  // lane 0's notes before the window of 60 s
    EXPECT_EQ(misses.back().TargetNote->TimeMilliseconds(), 59000);
    ASSERT_EQ(panel->ShownNoteViews(0).size(), 1u);
    EXPECT_EQ(panel->ShownNoteViews(0).front()->Entry()->TargetNote->TimeMilliseconds(), 60300);
    // Both of lane 1's notes, 100 ms before and 100 ms after the new time, are shown, while lane
    // 0's note at 62 s is still too far ahead.
    EXPECT_EQ(panel->ShownNoteViews(1).size(), 2u);

    // Lane 1's note at 59.9 s is still in its window and can be hit.
    host.PressTouch(At(0.3f));
    host.Step();
    ASSERT_EQ(hits.size(), 1u);
    // The press takes the older note, although the one at 60.1 s is open too and nearer in time.
    EXPECT_EQ(hits[0].TargetNote->TimeMilliseconds(), 59900);
    // Notes skipped by the jump still belong to the total: all seven in the chart are counted.
    EXPECT_EQ(panel->IngameLogic()->NoteCount(), 7);
}

TEST_F(NotePanelLoop, SystemStepsRunOneAFrameAndAreCounted) {
    UserConfigs::PanelBaseAlpah.SetValue(50);
    SetupAndPlay({Record(Trigger::SYSTEM, 300, 1), Record(Trigger::SYSTEM, 300, 2), Note(5000, 0)});
    int checks = 0;
    panel->ActionGameEnd = [&] { ++checks; };
    // Both records are due at 300 ms, but this frame takes only the first, of type 1, which does
    // not call ActionGameEnd. The type-2 record follows one step later.
    PlayUntil(0.3f);
    EXPECT_EQ(panel->CurrentIngameSystemCount, 1);
    EXPECT_EQ(checks, 0);
    host.Step();
    EXPECT_EQ(panel->CurrentIngameSystemCount, 2);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(panel->CurrentIngameSystemCount, panel->IngameLogic()->SystemCount());
}

TEST_F(NotePanelLoop, WithStageActionsOffOnlyTheEndCheckRunsAndTheOthersCountAsDone) {
    UserConfigs::IngameAction.SetValue(false);
    SetupAndPlay({Record(Trigger::SYSTEM, 300, 0), Record(Trigger::SYSTEM, 400, 2), Note(5000, 0)});
    // The type-0 step is counted right after the start, before its 300 ms. Otherwise the count
    // could not reach 2 once the end check at 400 ms has run.
    EXPECT_EQ(panel->CurrentIngameSystemCount, 1);
    int checks = 0;
    panel->ActionGameEnd = [&] { ++checks; };
    PlayUntil(0.5f);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(panel->CurrentIngameSystemCount, 2);
}

TEST_F(NotePanelLoop, AStandingScrollKeepsTheLastWindow) {
    // Speed 0 from 1 s to 2 s: nothing ahead comes closer, so the window looking ahead does not move.
    SetupAndPlay({tests::Speed(1000, 0), tests::Speed(2000, 1000), Note(3000, 0)});
    PlayUntil(0.5f);
    const auto before = panel->WindowMilliseconds();
    PlayUntil(1.5f);
    // At 1.5 s the speed is 0, so the window must be the one seen at 0.5 s, although the clock has
    // moved on by a second.
    EXPECT_EQ(panel->WindowMilliseconds(), before);
    PlayUntil(2.5f);
    EXPECT_EQ(panel->WindowMilliseconds(), before);  // speed 1 again
    EXPECT_EQ(panel->ShownNoteViews(0).size(), 1u);
}

TEST_F(NotePanelLoop, TheNotesParentScrollsWithTheChart) {
    SetupAndPlay({tests::Speed(1000, 2000), Note(5000, 0)});
    PlayUntil(2.0f);
    const double scroll = chart->CalculateTriggeredTime(panel->time);
    // The parent moves down by 3000 units per unit of scroll, so a scroll of 3 puts it at y =
    // -9000.
    EXPECT_NEAR(panel->notesParent->AnchoredPosition().y, -scroll * 3000.0, 0.5);
    // Speed records are in thousandths: 2000 in the chart reads as 2.0 on the panel.
    EXPECT_DOUBLE_EQ(panel->PanelSpeed, 2.0);
}

}  // namespace
