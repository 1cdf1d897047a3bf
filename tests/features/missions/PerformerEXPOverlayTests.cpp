// The experience overlay of a result screen: the bar fills round by round from the experience already
// shown to the experience held, each level-up higher than the last, and the overlay waits for the player.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "features/missions/ControlPerformerEXP.h"
#include "features/missions/MissionTestKit.h"
#include "features/missions/PerformerEXPHelper.h"
#include "frame/scenes/SceneManager.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/missions/PerformerHurdleMission.h"
#include "models/missions/PerformerLevel.h"
#include "models/missions/UserPerformerHurdleMission.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CImage.h"

namespace {

using Tonvale::UI::ControlPerformerEXP;
using VodiVoza::UI::SceneManager;
namespace nodes = tests::nodes;
namespace M = Tonvale::Models;

// One frame of the presentation as the player sees it.
struct Frame {
    float fill;
    std::string percent, level;
    bool nextReward;
    bool hurdle;
};

// Builds the overlay on the current scene and plays it through Present. A test sets
// PerformerLastEXP as the starting point and Hold as the end point, then reads the recorded
// frames, pitches and close flags.
class PerformerEXPOverlay : public missiontest::MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        user->Items = nodes::Records<M::Item>(R"([{"pk": 6, "key": "performerexp"}, {"pk": 2, "key": "fragment"}])", nodes::Item);
        // Thresholds are totals, not steps: level 1 runs from 100 to 300 and level 2 from 300 to
        // 600, so a fill is measured over 200 and then 300 points.
        user->PerformerLevels = nodes::Records<M::PerformerLevel>(
            R"([{"pk": 1, "level": 1, "requiredPerformerEXP": 100}, {"pk": 2, "level": 2, "requiredPerformerEXP": 300},
                {"pk": 3, "level": 3, "requiredPerformerEXP": 600}])",
            nodes::PerformerLevel);
        user->PerformerHurdleMissions = nodes::Records<M::PerformerHurdleMission>("[]");
        overlay = dynamic_cast<ControlPerformerEXP*>(&Tonvale::PerformerEXPHelper::BuildPerformerEXP(SceneManager::GetCurrentScene()->GetGameObject()));
        host.Step();
    }
    // Replaces the whole holdings table with one row. ItemPk 6 must match the "performerexp" item
    // from SetUp, or the amount would not count as experience. The dumped string is a temporary
    // that lives until this statement ends, long enough for the call to read it.
    void Hold(int64_t exp) {
        user->UserItems = nodes::Records<M::UserItem>(nlohmann::json::array({nodes::Holding({{"pk", 60}, {"ItemPk", 6}, {"amount", exp}})}).dump().c_str());
    }
    // Runs the presentation, recording every frame and the pitch of every sound started, until the close
    // control shows; then presses close.
    bool Present() {
        bool ended = false;
        engine::TaskHandle task = overlay->StartTask(MarkTaskEnded(overlay->ShowPerformerEXPAsync(), &ended));
        // Three ways out: the task ends by itself, the close control shows, or 2000 frames pass,
        // so a stuck presentation cannot hang the test. The test for the close control comes
        // before the step, so the frame in which it appears is still recorded and is the last one
        // in frames.
        for (int frame = 0; frame < 2000 && !ended && !Shown(overlay->RectClose.Get()); ++frame) {
            host.Step();
            frames.push_back({overlay->ImageEXP->FillAmount(), overlay->TextPercent->GetText(), overlay->TextCurrentLevel->GetText(),
                              Shown(overlay->RectNextReward.Get()), Shown(overlay->RectHurdle.Get())});
            // Pitches are rounded to six decimals so that count() can look them up by exact
            // equality; a test has to round its expected value in the same way.
            for (const auto& source : SceneManager::singleton->AudioSourceSfxs)
                if (source) pitches.insert(std::round(source->Pitch() * 1e6f) / 1e6f);
        }
        // With nothing to present the task ends without a close control, so there is nothing to
        // tap. closeShown and hurdleAtClose are not written on this path and keep their earlier
        // values.
        if (ended) return true;
        // Both flags are read before the tap, because closing hides the parts they look at.
        closeShown = Shown(overlay->RectClose.Get());
        hurdleAtClose = Shown(overlay->RectHurdle.Get()) && Shown(overlay->ButtonMoveToMission.Get());
        Tap(*overlay->ButtonClose);
        return StepUntil([&ended] { return ended; });
    }
    ControlPerformerEXP* overlay = nullptr;
    std::vector<Frame> frames;
    std::set<float> pitches;
    bool closeShown = false;
    bool hurdleAtClose = false;
};

TEST_F(PerformerEXPOverlay, TwoLevelsFillTwiceFastAndRiseInPitchThenTheNextRewardHides) {
    // 150 lies 50 into the 200 points of level 1, which gives the starting fill of 0.25. 650 is
    // past the last threshold of 600, so two level-ups follow.
    user->PerformerLastEXP = 150;
    Hold(650);
    ASSERT_TRUE(Present());
    ASSERT_TRUE(closeShown);
    EXPECT_EQ(user->PerformerLastEXP, 650) << "what is shown now starts the next presentation";

    // Round one from 0.25 on level 1; round two from 0 on level 2; both fill up at 2.1 bars a second.
    ASSERT_GT(frames.size(), 4u);
    // Collects the index of the first frame of each run of equal levels: frame 0, then the frames
    // where the text turns to "2" and to "3".
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < frames.size(); ++i)
        if (i == 0 || frames[i].level != frames[i - 1].level) starts.push_back(i);
    ASSERT_GE(starts.size(), 3u);
    EXPECT_EQ(frames[starts[0]].level, "1");
    EXPECT_NEAR(frames[starts[0]].fill, 0.25f, 1e-4f);
    EXPECT_EQ(frames[starts[0]].percent, "25%");
    EXPECT_EQ(frames[starts[1]].level, "2");
    EXPECT_EQ(frames[starts[2]].level, "3");
    EXPECT_FALSE(frames.back().nextReward) << "past the top there is no next reward";
    EXPECT_TRUE(frames[starts[1]].nextReward);
    // The largest step within one level is the fill speed per frame. Taking the largest ignores
    // the shorter last step that stops at a full bar, and comparing within a level leaves out the
    // jump between rounds.
    float fastest = 0.0f;
    for (std::size_t i = 1; i < frames.size(); ++i)
        if (frames[i].level == frames[i - 1].level) fastest = std::max(fastest, frames[i].fill - frames[i - 1].fill);
    // 0.7 bars a second is the base speed, the one the single-level test measures, and 3 is the
    // factor for this longer gain: 0.7 * 3 = 2.1.
    EXPECT_NEAR(fastest, engine::Time::DeltaTime() * 0.7f * 3.0f, 1e-3f);
    EXPECT_EQ(frames[starts[1]].percent, "0%") << "the next round starts empty";
    // The level-ups at 1 and 1.083333.
    EXPECT_TRUE(pitches.count(1.0f));
    EXPECT_TRUE(pitches.count(std::round(1.083333f * 1e6f) / 1e6f));
}

TEST_F(PerformerEXPOverlay, AGainWithinALevelFillsSlowlyWithoutALevelUp) {
    // 100 is exactly the threshold of level 1, so the bar starts empty; 200 is 100 of the 200
    // points to level 2, hence 0.5.
    user->PerformerLastEXP = 100;
    Hold(200);
    ASSERT_TRUE(Present());
    for (const Frame& frame : frames) EXPECT_EQ(frame.level, "1");
    EXPECT_NEAR(frames.back().fill, 0.5f, 1e-4f);
    EXPECT_EQ(frames.back().percent, "50%");
    float fastest = 0.0f;
    for (std::size_t i = 1; i < frames.size(); ++i) fastest = std::max(fastest, frames[i].fill - frames[i - 1].fill);
    EXPECT_NEAR(fastest, engine::Time::DeltaTime() * 0.7f, 1e-3f);
    // The second level-up pitch must be absent, as no level is passed.
    EXPECT_FALSE(pitches.count(std::round(1.083333f * 1e6f) / 1e6f));
}

TEST_F(PerformerEXPOverlay, NothingNewOrAGuestGetsNoOverlay) {
    // Held and already shown are equal, so the task ends by itself and closeShown keeps its
    // initial false.
    Hold(300);
    user->PerformerLastEXP = 300;
    ASSERT_TRUE(Present());
    EXPECT_FALSE(Shown(overlay->RectMainRoot.Get()));
    EXPECT_FALSE(closeShown);
    // From 0 to 300 would be a gain for a signed-in player, so the guest flag alone stops the
    // overlay here. The last shown experience must stay 0 for a guest.
    user->PerformerLastEXP = 0;
    user->IsGuest = true;
    frames.clear();
    ASSERT_TRUE(Present());
    EXPECT_FALSE(closeShown);
    EXPECT_EQ(user->PerformerLastEXP, 0);
}

TEST_F(PerformerEXPOverlay, SkipCompletesEveryFillAtOnce) {
    user->PerformerLastEXP = 0;
    Hold(650);
    // Set before the presentation starts, so it covers the first round too.
    overlay->isEXPSkip = true;
    ASSERT_TRUE(Present());
    // Each round shows its start for a frame at most and ends full; no frame shows a fill in between.
    for (const Frame& frame : frames)
        EXPECT_TRUE(frame.fill == 0.0f || frame.fill == 1.0f || std::fabs(frame.fill - 50.0f / 300.0f) < 1e-4f) << frame.fill;
    EXPECT_EQ(frames.back().level, "3");
}

TEST_F(PerformerEXPOverlay, AHurdleStillBeingPlayedFollowsTheBarAndLeadsToItsMission) {
    user->PerformerLevels = nodes::Records<M::PerformerLevel>(
        R"([{"pk": 1, "level": 1, "requiredPerformerEXP": 100}, {"pk": 2, "level": 2, "requiredPerformerEXP": 300, "performerHurdleMissionPkOrZero": 4},
            {"pk": 3, "level": 3, "requiredPerformerEXP": 600}])",
        nodes::PerformerLevel);
    user->PerformerHurdleMissions = nodes::Records<M::PerformerHurdleMission>(R"([{"pk": 4, "category": 101, "goal": 3, "targetPks": []}])",
                                                                               nodes::PerformerHurdleMission);
    user->UserPerformerHurdleMissions = nodes::Records<M::UserPerformerHurdleMission>(
        R"([{"pk": 1, "state": 0, "current": 1, "PerformerHurdleMissionPk": 4}])", nodes::UserPerformerHurdleMission);
    // 250 to 320 crosses the threshold of 300 into level 2, which carries hurdle mission 4. Its
    // record has state 0 and 1 of 3 done, so it is still in play when the bar has finished.
    user->PerformerLastEXP = 250;
    Hold(320);
    ASSERT_TRUE(Present());
    ASSERT_TRUE(closeShown);
    EXPECT_TRUE(hurdleAtClose);
    EXPECT_FALSE(Shown(overlay->RectMainRoot.Get())) << "closed";
    // The overlay keeps the mission after closing, so it can still be read here.
    ASSERT_TRUE(overlay->PerformerHurdleMission);
    EXPECT_EQ(overlay->PerformerHurdleMission->ID, 4);
    EXPECT_FALSE(overlay->TextHurdleMission->GetText().empty());
}

TEST_F(PerformerEXPOverlay, AClearedHurdleShowsBeforeTheBarOnlyForAHurdleLevel) {
    user->PerformerLevels = nodes::Records<M::PerformerLevel>(
        R"([{"pk": 1, "level": 1, "requiredPerformerEXP": 100}, {"pk": 2, "level": 2, "requiredPerformerEXP": 300, "performerHurdleMissionPkOrZero": 4},
            {"pk": 3, "level": 3, "requiredPerformerEXP": 600}])",
        nodes::PerformerLevel);
    user->PerformerHurdleMissions = nodes::Records<M::PerformerHurdleMission>(R"([{"pk": 4, "category": 101, "goal": 3, "targetPks": [8, 9]}])",
                                                                               nodes::PerformerHurdleMission);
    struct Case {
        int64_t before;
        bool clearShown;
    };
    // At the hurdle level the clear shows (no experience changed); from level 1 there is no hurdle to show.
    for (const Case c : {Case{350, true}, Case{150, false}}) {
        SCOPED_TRACE(c.before);
        frames.clear();
        user->PerformerLastEXP = c.before;
        user->IsHurdleMissionClear = true;
        Hold(c.before);
        ASSERT_TRUE(Present());
        EXPECT_TRUE(closeShown) << "a cleared hurdle is something to show";
        // Presenting uses the flag up, which is why the loop sets it again for each case.
        EXPECT_FALSE(user->IsHurdleMissionClear);
        bool hurdleSeen = false;
        for (const Frame& frame : frames) hurdleSeen = hurdleSeen || frame.hurdle;
        EXPECT_EQ(hurdleSeen, c.clearShown);
        // The same overlay serves both cases, so its end flag is put back before the next run.
        overlay->isEXPEnd = false;
    }
    ASSERT_TRUE(overlay->PerformerHurdleMission);
    EXPECT_EQ(overlay->PerformerHurdleMission->TargetIDs.front(), 8);
}

}  // namespace
