/*
 * Checks the sort control with its popup and the finger mode popup, each through real button
 * clicks and the settings they store. In the sort tests a pick only moves the marker; the choice
 * reaches the settings, the title and the refresh counter when OK is pressed. In the finger mode
 * tests the popup is already open when the test starts, refuses to close before a choice is
 * confirmed, and then flies to its target button before it goes away.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/songs/panels/ControlPlayListSort.h"
#include "features/songs/popups/PopupPlayListFingerMode.h"
#include "features/songs/popups/PopupPlayListSort.h"
#include "frame/FrameTestKit.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"

namespace {

using Tonvale::UserConfigs;
using Tonvale::UI::ControlPlayListSort;
using Tonvale::UI::PlayListSortType;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupPlayListFingerMode;
using Tonvale::UI::PopupPlayListFingerModeArgs;
using Tonvale::UI::PopupPlayListSort;

// Null when no popup is open or the top one is of another type, which lets the waits below use it
// as their condition.
template <class T>
T* TopPopup() {
    return dynamic_cast<T*>(PopupManager::GetCurrentPopup());
}

class SortControl : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
        engine::Build("Sort", [this](engine::GameObject& object) {
            object.AddComponent<engine::RectTransform>();
            sort = &object.AddComponent<ControlPlayListSort>();
            sort->ButtonSort = &object.AddComponent<engine::Button>();
            sort->TextSortTitle = &uikit::MakeRect(object, "Title", {}, {10, 10}).AddComponent<engine::Text>();
        }, root.Get());
        // Counts the refreshes the control asks for, so a test can tell one confirmed choice from
        // none.
        sort->SetActionRefresh([this] { ++refreshes; });
    }
    // Opens the popup the way a player would, through the sort button, and returns it after one
    // more frame. It is null if the popup did not come up, so tests check it first.
    PopupPlayListSort* OpenPopup() {
        sort->ButtonSort->onClick.Invoke();
        EXPECT_TRUE(host.StepUntil([] { return TopPopup<PopupPlayListSort>() != nullptr; }, 20));
        host.Step();
        return TopPopup<PopupPlayListSort>();
    }
    // The extra frames after the last popup is gone give the control time to act on the popup's
    // result.
    void CloseAndSettle() {
        host.StepUntil([] { return PopupManager::Count() == 0; }, 20);
        host.Step(2);
    }

    ControlPlayListSort* sort = nullptr;
    int refreshes = 0;
};

TEST_F(SortControl, TheTitleShowsTheStoredSortAndTheButtonTableMapsKeyAndDirection) {
    EXPECT_EQ(sort->TextSortTitle->GetText(), "LEVEL ▲");  // the defaults
    const std::vector<std::pair<PlayListSortType, bool>> buttons = {
        {PlayListSortType::TITLE, true}, {PlayListSortType::TITLE, false}, {PlayListSortType::LEVEL, true},
        {PlayListSortType::LEVEL, false}, {PlayListSortType::RATE, true}, {PlayListSortType::RATE, false},
        {PlayListSortType::SCORE, true}, {PlayListSortType::SCORE, false}};
    // Each sort key has two neighbouring buttons, ascending before descending: LEVEL has 2 and 3,
    // and SCORE descending has 7. The other tests pick buttons by these numbers.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(PopupPlayListSort::ButtonIndexOf(buttons[i].first, buttons[i].second), static_cast<int32_t>(i));
    EXPECT_EQ(ControlPlayListSort::SortTitle(PlayListSortType::SCORE, false), "SCORE ▼");
}

TEST_F(SortControl, OpeningOnScoreDescendingMarksButtonSevenAndCancelKeepsTheStoredSort) {
    // The control was built with the defaults in SetUp, so its own copy is set along with the
    // stored values. Its title is not touched and still reads LEVEL, which the last check relies
    // on.
    UserConfigs::PlayListOrderType.SetValue(3);
    UserConfigs::PlayListOrderUpper.SetValue(false);
    sort->currentPlayListSortType = PlayListSortType::SCORE;
    sort->currentSortUpper = false;
    PopupPlayListSort* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    const auto marker = popup->ImageSelected->GetGameObject().GetTransform().Position();
    EXPECT_EQ(marker.x, popup->ButtonSorts[7]->GetGameObject().GetTransform().Position().x);
    EXPECT_EQ(marker.y, popup->ButtonSorts[7]->GetGameObject().GetTransform().Position().y);

    popup->ButtonSorts[2]->onClick.Invoke();  // LEVEL ascending, not confirmed
    EXPECT_EQ(popup->orderType, PlayListSortType::LEVEL);
    EXPECT_TRUE(popup->Upper);
    // The marker moves to the picked button at once, before anything is confirmed.
    EXPECT_EQ(popup->ImageSelected->GetGameObject().GetTransform().Position().y,
              popup->ButtonSorts[2]->GetGameObject().GetTransform().Position().y);
    popup->ButtonCancel->onClick.Invoke();
    CloseAndSettle();
    EXPECT_EQ(UserConfigs::PlayListOrderType.Value(), 3);
    EXPECT_FALSE(UserConfigs::PlayListOrderUpper.Value());
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(sort->TextSortTitle->GetText(), "LEVEL ▲");  // the title is only rewritten by a confirmed choice
}

TEST_F(SortControl, RateAscendingAndOkStoresTheChoiceRetitlesAndRefreshes) {
    PopupPlayListSort* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    popup->ButtonSorts[4]->onClick.Invoke();
    popup->ButtonOk->onClick.Invoke();
    CloseAndSettle();
    // Button 4 is RATE ascending, stored as type 2 with the upper flag true.
    EXPECT_EQ(UserConfigs::PlayListOrderType.Value(), 2);
    EXPECT_TRUE(UserConfigs::PlayListOrderUpper.Value());
    EXPECT_EQ(sort->TextSortTitle->GetText(), "RATE ▲");
    EXPECT_EQ(refreshes, 1);
}

TEST_F(SortControl, TheBackgroundAndTheBackKeyCloseWithoutAChoice) {
    // Both ways out run in one test, so the second round also shows that the pick dropped in the
    // first was not kept.
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey);
        PopupPlayListSort* popup = OpenPopup();
        ASSERT_NE(popup, nullptr);
        // A pick that differs from the stored sort; if closing stored it, the type below would be
        // 3 instead of the default 1.
        popup->ButtonSorts[7]->onClick.Invoke();
        if (backKey)
            popup->ClosePopup();
        else
            popup->ButtonBG->onClick.Invoke();
        CloseAndSettle();
        EXPECT_EQ(UserConfigs::PlayListOrderType.Value(), 1);
        EXPECT_EQ(refreshes, 0);
    }
}

class FingerModePopup : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
        // Has to exist before the popup opens, since the popup is given a pointer to this object's
        // transform.
        target = &uikit::MakeRect(*root, "ModeButton", {300, 200}, {40, 40});
        PopupManager::ShowPopup<PopupPlayListFingerMode>(
            PopupPlayListFingerModeArgs(&target->GetTransform(), [this](bool thumb) { answers.push_back(thumb); }), false,
            VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        ASSERT_TRUE(host.StepUntil([] { return TopPopup<PopupPlayListFingerMode>() != nullptr; }, 20));
        host.Step(2);
        popup = TopPopup<PopupPlayListFingerMode>();
    }

    engine::GameObject* target = nullptr;
    PopupPlayListFingerMode* popup = nullptr;
    // Collects every answer the popup gives, so a test sees both the value and how often it was
    // called.
    std::vector<bool> answers;
};

TEST_F(FingerModePopup, TheBackKeyAndAnEarlyConfirmDoNothing) {
    // Nothing is picked yet, and the confirm button stays disabled until a pick is made.
    EXPECT_FALSE(popup->ButtonConfirm->Interactable());
    // The popup ignores this call: it stays on top, gives no answer and leaves the first-visit
    // flag set.
    popup->ClosePopup();
    host.Step(5);
    EXPECT_EQ(TopPopup<PopupPlayListFingerMode>(), popup);
    EXPECT_TRUE(UserConfigs::PlayListFirstPlay.Value());
    EXPECT_TRUE(answers.empty());
}

TEST_F(FingerModePopup, ConfirmAnswersTheChoiceClearsTheFirstVisitAndFliesToTheButtonBeforeClosing) {
    for (bool thumb : {true, false}) {  // the last pick counts
        (thumb ? popup->ButtonThumb : popup->ButtonMulti)->onClick.Invoke();
        EXPECT_TRUE(popup->ButtonConfirm->Interactable());
        EXPECT_EQ(popup->ObjectFrameThumb->ActiveSelf(), thumb);
        EXPECT_EQ(popup->ObjectFrameMulti->ActiveSelf(), !thumb);
    }
    popup->ButtonConfirm->onClick.Invoke();
    // Thumb was picked first and multi last, so the one answer is false. The answer, the cleared
    // flag and the touch blocker are checked without a frame in between, so they belong to the
    // click and not to the end of the flight.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(UserConfigs::PlayListFirstPlay.Value());
    EXPECT_TRUE(popup->ObjectTouchBlocker->ActiveSelf());
    host.StepSeconds(1.0f);
    EXPECT_EQ(TopPopup<PopupPlayListFingerMode>(), popup);  // the flight lasts 1.4 s
    // About 0.4 s of the flight is left at this point, which fits into 60 frames.
    ASSERT_TRUE(host.StepUntil([] { return PopupManager::Count() == 0; }, 60));
}

}  // namespace
