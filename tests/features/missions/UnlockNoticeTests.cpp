// The notices that a lab research or a story stage became playable: which halves show, the goal lines,
// how the notice was left, the story jump's opening story once per part, and the older notice's buttons.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "features/lab/SceneZuzuLab.h"
#include "features/missions/PopupMissionResearchable.h"
#include "features/missions/PopupMissionResearchable2.h"
#include "features/story/player/PopupStory2.h"
#include "features/story/mode/SceneZoveStageSelect.h"
#include "frame/localisation/L.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "features/missions/MissionTestKit.h"
#include "models/catalogue/Pack.h"
#include "models/lab/LabMission.h"
#include "models/story/UserZovePart.h"
#include "models/story/UserZoveStage.h"
#include "models/story/ZoveChapter.h"
#include "models/story/ZovePart.h"
#include "models/story/ZoveStage.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "ui/kit/text/CRichText.h"

namespace {

using Tonvale::L;
using Tonvale::UserConfigs;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupMissionResearchable;
using Tonvale::UI::PopupMissionResearchable2;
namespace nodes = tests::nodes;
namespace M = Tonvale::Models;

// Sets up one lab mission under research and one story part in progress, so that each half of the
// notice has something to show. The expected titles and goal lines in the tests come from the
// numbers given here.
class UnlockNotice : public missiontest::MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        user->Profile()->OnResearchLabMissionPkOrZero = 2;
        user->Packs = nodes::Records<M::Pack>(R"([{"pk": 3, "packItemKey": "pack.harbour"}])", nodes::Pack);
        // Mission 2 is the one under research, and its PackPk 3 leads to pack.harbour, the name in
        // the notice's title. Its first goal is 3; the second goal of 0 is the empty one whose
        // line must stay hidden.
        user->LabMissions = nodes::Records<M::LabMission>(
            R"([{"pk": 1, "order": 0}, {"pk": 2, "PackPk": 3, "order": 1, "category0": 1, "goal0": 3, "category1": 0, "goal1": 0}])", nodes::LabMission);
        user->ZoveChapters = nodes::Records<M::ZoveChapter>(R"([{"pk": 1, "key": "pack.initium", "PackPk": 4}])", nodes::ZoveChapter);
        user->ZoveParts = nodes::Records<M::ZovePart>(
            R"([{"pk": 1, "order": 0, "TrackPk": 5}, {"pk": 2, "order": 1, "TrackPk": 6}, {"pk": 3, "order": 2, "TrackPk": 7}])", nodes::ZovePart);
        // Part 1 counts as finished with state 3 and part 2 does not with state 1, so part 2 is
        // the first unfinished one. Part 3 has no record here at all.
        user->UserZoveParts = nodes::Records<M::UserZovePart>(R"([{"pk": 1, "ZovePartPk": 1, "state": 3}, {"pk": 2, "ZovePartPk": 2, "state": 1}])",
                                                              nodes::UserZovePart);
        // Both stages carry TrackPk 6, the value that part 2 has. Their goals differ, 2 against 4,
        // so the goal line tells which stage was picked.
        user->ZoveStages = nodes::Records<M::ZoveStage>(
            R"([{"pk": 10, "order": 0, "TrackPk": 6, "goal": 2}, {"pk": 11, "order": 1, "TrackPk": 6, "goal": 4}])", nodes::ZoveStage);
        // Stage 10 with state 4 must be passed over for stage 11 with state 2. Choosing the wrong
        // one would show 2/2 instead of 4/4.
        user->UserZoveStages = nodes::Records<M::UserZoveStage>(
            R"([{"pk": 1, "ZoveStagePk": 10, "state": 4}, {"pk": 2, "ZoveStagePk": 11, "state": 2}])", nodes::UserZoveStage);
    }
    // Both flags are written on every call and before the popup is shown, so nothing carries over
    // from an earlier pass of a loop. The caller has to check the result before using it.
    PopupMissionResearchable2* Open(bool lab, bool story) {
        user->isMissionResearchable = lab;
        user->isZoveStageRecallable = story;
        PopupManager::ShowPopup<PopupMissionResearchable2>(Tonvale::UI::PopupMissionResearchable2Args(), true,
                                                           VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        auto* notice = WaitFor<PopupMissionResearchable2>();
        host.Step(2);
        return notice;
    }
    bool Closed() { return StepUntil([] { return !PopupManager::IsPopupOpend<PopupMissionResearchable2>(); }); }
};

TEST_F(UnlockNotice, OnlyTheLabFlagHidesTheStoryButtonAndOnlyTheStoryFlagTheLabButton) {
    struct Case {
        bool lab, story;
    };
    // The case with neither flag set is not covered here. In the trace the flags read as two
    // digits, so 10 means lab only.
    for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.lab) + std::to_string(c.story));
        auto* notice = Open(c.lab, c.story);
        ASSERT_TRUE(notice);
        EXPECT_EQ(Shown(notice->ButtonRozezuz.Get()), c.lab);
        EXPECT_EQ(Shown(notice->ButtonZove.Get()), c.story);
        notice->ClosePopup();
        // The notice must be gone before the next pass opens another, or the wait for the new one
        // could find the old one.
        ASSERT_TRUE(Closed());
    }
}

TEST_F(UnlockNotice, TheLabHalfShowsTheMissionAndItsGoalsAsReached) {
    auto* notice = Open(true, false);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->TextRozezuzTitle->GetText(), L::Get("popup.result.merolabtitle", "pack.harbour", 2));
    // Mission 2 is last in the fixture's list, so a mission added behind it would break this
    // lookup.
    const M::LabMission& mission = user->LabMissions->back();
    // The fixture sets a goal of 3 but no progress count, so the line shows the goal as reached,
    // 3/3.
    EXPECT_EQ(notice->TextRozezuzGoal0->GetText(), mission.CategoryString0() + " 3/3");
    EXPECT_FALSE(Shown(notice->TextRozezuzGoal1.Get())) << "an empty second goal shows no line";
}

TEST_F(UnlockNotice, TheStoryHalfShowsTheFirstUnfinishedPartAndItsStageThatCanBeCompleted) {
    auto* notice = Open(false, true);
    ASSERT_TRUE(notice);
    const std::string chapter = user->ZoveChapters->front().Name();
    // The first 2 is the part and the second the stage. Stage 11 has order 1, so the number shown
    // counts from one and is not the pk.
    EXPECT_EQ(notice->TextZoveTitle->GetText(), L::Get("popup.result.noahtitle", chapter, 2, 2));
    EXPECT_EQ(notice->TextZoveGoal->GetText(), L::Get("word.freeplay") + " 4/4");
}

// Opens the notice as the result screen does and reads, once it has closed, how it was left.
engine::Task<void> OpenAndRead(bool* backButton, bool* ended) {
    // Both pointers are written after the popup has closed, so the variables they point to must
    // live until then.
    auto notice = PopupManager::ShowPopupAsync<PopupMissionResearchable2>(Tonvale::UI::PopupMissionResearchable2Args(), true,
                                                                        VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    // Execution goes on here only once the notice has closed. The popup pointer is tested before
    // it is read, and a null one counts as not left by the back button. The ended flag is set
    // last, so whoever sees it true can rely on the other value.
    co_await notice;
    *backButton = notice.Popup() != nullptr && notice.Popup()->isBackButtonClick;
    *ended = true;
}

TEST_F(UnlockNotice, DismissingReportsTheBackButtonAndALabJumpDoesNot) {
    user->isMissionResearchable = true;
    struct Case {
        const char* name;
        int how;  // 0 the back button, 1 the back key, 2 the lab button
        bool backButton;
    };
    // The lab jump has to be the last case because it leaves for another scene, which the check
    // after the loop waits for.
    for (const Case& c : {Case{"back button", 0, true}, Case{"back key", 1, true}, Case{"lab jump", 2, false}}) {
        SCOPED_TRACE(c.name);
        // Starts as the opposite of what is expected, so a task that never writes its answer fails
        // the comparison.
        bool backButton = !c.backButton;
        bool ended = false;
        // The task is started and not awaited, since the test itself must go on stepping the host
        // to open and dismiss the notice.
        VodiVoza::LoomTaskExtension::Run(OpenAndRead(&backButton, &ended));
        auto* notice = WaitFor<PopupMissionResearchable2>();
        ASSERT_TRUE(notice);
        host.Step(2);
        if (c.how == 0) Tap(*notice->ButtonBack);
        if (c.how == 1) notice->ClosePopup();
        if (c.how == 2) Tap(*notice->ButtonRozezuz);
        // The task writes to locals of this pass, so the pass has to wait for it before they go
        // out of scope.
        ASSERT_TRUE(StepUntil([&ended] { return ended; }));
        EXPECT_EQ(backButton, c.backButton);
    }
    EXPECT_TRUE(StepUntil([] { return Current<Tonvale::UI::SceneZuzuLab>() != nullptr; }));
}

TEST_F(UnlockNotice, TheSecondStoryJumpForAPartSkipsItsOpeningStory) {
    // The setting must not name this part yet, or the first jump would already act like the
    // second.
    UserConfigs::ZoveStoryView.SetValue("");
    auto* notice = Open(false, true);
    Tap(*notice->ButtonZove);
    // The first jump marks the part's opening story as shown and plays it before it leaves.
    EXPECT_TRUE(UserConfigs::CheckList(UserConfigs::ZoveStoryView, "initium-2.0"));
    // An open story holds up the jump, so it is closed here. Finding none is not a failure at this
    // point.
    if (auto* story = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupStory2>()) story->Close();
    ASSERT_TRUE(Closed());
    ASSERT_TRUE(StepUntil([] { return Current<Tonvale::UI::SceneZoveStageSelect>() != nullptr; }));

    // Moves to another scene first. Otherwise the stage selection left by the first jump would
    // satisfy the last scene check even if the second jump did nothing.
    SwitchTo<frametest::SceneAlpha>();
    notice = Open(false, true);
    Tap(*notice->ButtonZove);
    EXPECT_FALSE(PopupManager::IsPopupOpend<Tonvale::UI::PopupStory2>());
    ASSERT_TRUE(Closed());
    EXPECT_TRUE(StepUntil([] { return Current<Tonvale::UI::SceneZoveStageSelect>() != nullptr; }));
    // The list may come back null, so that is ruled out before its size is read.
    const auto shown = UserConfigs::LoadList(UserConfigs::ZoveStoryView);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->size(), 1u) << "the second jump neither marks nor plays the story again";
}

TEST_F(UnlockNotice, TheOlderNoticeIgnoresItsBackButtonForASecondAndClosesAtOnceWithItsCloseButton) {
    PopupManager::ShowPopup<PopupMissionResearchable>(Tonvale::UI::PopupMissionResearchableArgs(), true,
                                                      VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    auto* notice = WaitFor<PopupMissionResearchable>();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->TextNotice->GetText(), L::Get("popup.missionresearchable.notify", "pack.harbour", "No.2"));
    // The popup's clock is set by hand instead of waiting: 0.2 lies within the first second, and
    // 1.2 further down lies past it.
    notice->time = 0.2f;
    notice->ButtonBack->onClick.Invoke();
    host.Step(2);
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupMissionResearchable>());
    // The clock was just set to 0.2, so this close shows that the delay holds for the back button
    // alone.
    notice->ButtonClose->onClick.Invoke();
    EXPECT_TRUE(StepUntil([] { return !PopupManager::IsPopupOpend<PopupMissionResearchable>(); }));

    PopupManager::ShowPopup<PopupMissionResearchable>(Tonvale::UI::PopupMissionResearchableArgs(), true,
                                                      VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    // The first notice has closed, so its pointer must not be used again and the new popup is
    // fetched.
    notice = WaitFor<PopupMissionResearchable>();
    ASSERT_TRUE(notice);
    notice->time = 1.2f;
    notice->ButtonBack->onClick.Invoke();
    EXPECT_TRUE(StepUntil([] { return !PopupManager::IsPopupOpend<PopupMissionResearchable>(); }));
}

}  // namespace
