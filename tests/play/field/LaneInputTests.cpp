#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/SoundBanks.h"
#include "engine/input/Input.h"
#include "frame/settings/KeyboardInputData.h"
#include "frame/settings/UserConfigs.h"
#include "play/field/NotePanelTestKit.h"

namespace {

using namespace notepanel;
using tests::Note;
using Tonvale::UserConfigs;

class LaneInput : public NotePanelField {
protected:
    void Listen() { judgements.Listen(*panel); }
    // The lanes that went down at least once.
    std::vector<int> PressedLanes() const {
        std::vector<int> pressed;
        for (int lane = 0; lane < 5; ++lane)
            if (!Lane(lane).presses.empty()) pressed.push_back(lane);
        return pressed;
    }
    int ScoredHits() const { return judgements.ScoredHits(); }
    int Misses() const { return judgements.MissedNotes(); }

    PanelJudgements judgements;
};

TEST_F(LaneInput, TouchesMapToLanesByTheirPlaceAcrossTheField) {
    struct Case { float fraction; bool sideTouch; std::optional<int> lane; };
    const Case cases[] = {
        {0.1f, true, 0},  {0.5f, true, 2},  {0.35f, true, 1}, {0.9f, true, 4},
        // p = -0.2 and p = 5.3: beside the lanes.
        {-0.04f, false, std::nullopt}, {-0.04f, true, 0}, {1.06f, true, 4}, {1.06f, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fraction << (c.sideTouch ? " side touch" : ""));
        UserConfigs::SideTouch.SetValue(c.sideTouch);
        SetupAndPlay({Note(60000, 0)});
        host.PressTouch(At(c.fraction));
        host.Step();
        EXPECT_EQ(PressedLanes(), c.lane ? std::vector<int>{*c.lane} : std::vector<int>{});
        if (c.lane) {
            // The touch went down at the start of the frame, one frame before the clock the lane read ran at.
            EXPECT_NEAR(panel->DownTimeInLanes[*c.lane], panel->IngameLogic()->TimeMilliseconds - 16, 1);
        }
        host.ReleaseTouch(At(c.fraction));
        host.Step();
        if (c.lane) {
            EXPECT_EQ(Lane(*c.lane).presses, (std::vector<bool>{true, false}));
        }
    }
}

TEST_F(LaneInput, TwoFingersInOneLaneMakeOnePress) {
    SetupAndPlay({Note(60000, 0)});
    host.PressTouch(At(0.05f), 0);
    host.PressTouch(At(0.15f), 1);
    host.Step();
    host.ReleaseTouch(At(0.05f), 0);
    host.Step(3);
    EXPECT_EQ(Lane(0).presses, std::vector<bool>{true});  // the other finger still holds the lane
    host.ReleaseTouch(At(0.15f), 1);
    host.Step();
    EXPECT_EQ(Lane(0).presses, (std::vector<bool>{true, false}));
}

TEST_F(LaneInput, ATickingHoldForgivesThreeFramesWithoutAFinger) {
    Listen();
    SetupAndPlay({Note(500, 2, 2000)});
    PlayUntil(0.5f);
    host.PressTouch(At(0.5f));
    host.Step(3);
    ASSERT_TRUE(panel->IngameLogic()->LongNotePress[2]);

    // Sliding out and back within three frames keeps the hold.
    host.ReleaseTouch(At(0.5f));
    host.Step(2);
    host.PressTouch(At(0.5f));
    host.Step();
    EXPECT_EQ(Lane(2).presses, std::vector<bool>{true});
    EXPECT_TRUE(panel->IngameLogic()->LongNotePress[2]);

    host.ReleaseTouch(At(0.5f));
    host.Step(3);
    EXPECT_EQ(Lane(2).presses, std::vector<bool>{true});
    EXPECT_EQ(Misses(), 0);
    host.Step();  // the fourth frame up lets the lane go: too early for the tail
    EXPECT_EQ(Lane(2).presses, (std::vector<bool>{true, false}));
    EXPECT_EQ(Misses(), 1);
}

TEST_F(LaneInput, AHoldThatHasNotTickedYetGetsNoGrace) {
    Listen();
    SetupAndPlay({Note(500, 2, 2000)});
    PlayUntil(0.44f);
    host.PressTouch(At(0.5f));  // early, within the window: the head is hit before its time
    host.Step();
    ASSERT_EQ(ScoredHits(), 1);
    host.ReleaseTouch(At(0.5f));
    host.Step();
    EXPECT_FALSE(panel->IngameLogic()->LongNotePress[2]);
    EXPECT_EQ(Lane(2).presses, (std::vector<bool>{true, false}));
    EXPECT_EQ(Misses(), 1);
}

TEST_F(LaneInput, APressThatHitsNothingSoundsTheBlankWhenHitSoundsAreOn) {
    engine::TaskHandle bank = engine::Run([]() -> engine::Task<void> {
        (void)co_await engine::SoundBanks::LoadBankAsync("default");
    }());
    ASSERT_TRUE(host.StepUntil([&] { return bank.IsDone(); }, 20));
    ASSERT_TRUE(engine::SoundBanks::IsLoaded("default"));

    struct Case { float playSe; float fraction; bool sounds; };
    for (const Case c : {Case{0.005f, 0.1f, false}, Case{0.01f, 0.1f, true}, Case{0.01f, 0.5f, false}}) {
        SCOPED_TRACE(testing::Message() << c.playSe << " at " << c.fraction);
        UserConfigs::PlaySe.SetValue(c.playSe);
        SetupAndPlay({Note(300, 2)});  // lane 2 has a note to hit, lane 0 none
        PlayUntil(0.29f);
        engine::SoundBanks::StopAll(seManager->GetGameObject());
        host.PressTouch(At(c.fraction));
        host.Step();
        EXPECT_EQ(engine::SoundBanks::PlayingCount(seManager->GetGameObject()) > 0, c.sounds);
        host.ReleaseTouch(At(c.fraction));
        host.Step();
    }
}

TEST_F(LaneInput, AutoPlayClearsAChartWithAFullCombo) {
    UserConfigs::AutoMode.SetValue(true);
    Listen();
    const auto records = PlayableChart(80);
    SetupAndPlay(records);
    PlayUntil(records.back().time / 1000.0f + 2.0f);
    auto& logic = *panel->IngameLogic();
    EXPECT_EQ(Misses(), 0);
    EXPECT_EQ(ScoredHits(), logic.NoteCount());
    EXPECT_EQ(logic.MaxCombo, static_cast<int32_t>(judgements.hits.size()));
    EXPECT_EQ(logic.GetGradeCount(0), logic.NoteCount());  // every tap judged within a frame of its time
    logic.Ceiling();
    EXPECT_EQ(logic.Score, 1000000.0);
    EXPECT_FALSE(PressedLanes().empty());  // the lanes show auto play's presses
}

// ---- Keys ----

TEST_F(LaneInput, TheDefaultKeysPlayTheLanes) {
    Listen();
    SetupAndPlay({Note(500, 1), Note(800, 3, 1000)});
    PlayUntil(0.49f);
    host.PressKey(engine::KeyCode::F);
    host.Step();
    host.ReleaseKey(engine::KeyCode::F);
    host.Step();
    EXPECT_EQ(ScoredHits(), 1);
    EXPECT_EQ(Lane(1).presses, (std::vector<bool>{true, false}));

    // A hold held on its key is not let go by the lane read: it completes past its end.
    PlayUntil(0.8f);
    host.PressKey(engine::KeyCode::K);
    PlayUntil(2.0f);
    EXPECT_EQ(Misses(), 0);
    EXPECT_EQ(ScoredHits(), 3);
    EXPECT_TRUE(judgements.hits.back().LongEnd);
    EXPECT_EQ(Lane(3).presses, std::vector<bool>{true});
    host.ReleaseKey(engine::KeyCode::K);
    host.Step();
    EXPECT_EQ(Lane(3).presses, (std::vector<bool>{true, false}));
}

TEST_F(LaneInput, TwoKeysOfALaneAndAKeyBesideAFinger) {
    Tonvale::UI::KeyboardInputData layout(true);
    layout.LaneInputList[0] = {engine::KeyCode::A, engine::KeyCode::Q};
    UserConfigs::SaveData(UserConfigs::SettingKeyboard, "none", layout.ToJson());
    SetupAndPlay({Note(60000, 0)});
    host.PressKey(engine::KeyCode::A);
    host.Step();
    host.PressKey(engine::KeyCode::Q);
    host.Step();
    host.ReleaseKey(engine::KeyCode::A);
    host.Step();
    EXPECT_EQ(Lane(0).presses, std::vector<bool>{true});  // the lane's other key is still down
    host.PressTouch(At(0.1f));
    host.Step();
    host.ReleaseKey(engine::KeyCode::Q);
    host.Step();
    EXPECT_EQ(Lane(0).presses, std::vector<bool>{true});  // and so is a finger
    host.ReleaseTouch(At(0.1f));
    host.Step();
    EXPECT_EQ(Lane(0).presses, (std::vector<bool>{true, false}));
}

TEST_F(LaneInput, KeysDoNothingWhilePaused) {
    SetupAndPlay({Note(60000, 0)});
    panel->IsPaused = true;
    host.PressKey(engine::KeyCode::J);
    host.Step();
    EXPECT_TRUE(Lane(2).presses.empty());
    EXPECT_TRUE(panel->GetKeyInputList(2));  // the key is counted all the same
    EXPECT_TRUE(panel->GetInputList(2));
    host.ReleaseKey(engine::KeyCode::J);
    host.Step();
    EXPECT_FALSE(panel->GetKeyInputList(2));
}

}  // namespace
