// The achievement row and the pack tab: hidden texts, the progress fill, the claim against a loopback
// server with its single-claim guard, and the tab's badge and highlight.

#include <gtest/gtest.h>

#include <string>

#include "engine/UiTestKit.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "features/gacha/PopupReward3.h"
#include "features/lobby/achievement/ControlAchievementItem.h"
#include "features/lobby/achievement/ControlPackItem.h"
#include "features/lobby/mail/MailTestKit.h"
#include "features/missions/SceneAchievement.h"
#include "frame/assets/AssetTestKit.h"
#include "frame/popups/PopupAlert.h"
#include "models/account/UserProfile.h"
#include "models/missions/Achievement.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"

namespace {

using Tonvale::Models::Achievement;
using Tonvale::Models::RewardState;
using Tonvale::UI::ControlAchievementItem;
using Tonvale::UI::ControlPackItem;
using Tonvale::UI::PopupManager;

// Overrides are merged into a JSON node and parsed by the model, so a test names just the fields
// it cares about and the model's own reading is exercised too.
Achievement MakeAchievement(const nlohmann::json& fields) { return Achievement(tests::ParsedJson(tests::nodes::Achievement(fields))); }

// A single achievement row wired by hand on its own canvas, next to a real achievement scene. The
// scene is needed because the row is set up with it and a claim makes it load its list again.
class AchievementRow : public mailtest::MailTest {
protected:
    void SetUp() override {
        MailTest::SetUp();
        // The reply must be in place before the scene is entered, since entering it requests the
        // list. An empty list is enough: the tests build their own row.
        server.On("GET", "/api/achievement/grouped", apitest::Reply({{"achievements", nlohmann::json::array()}}));
        SwitchTo<Tonvale::UI::SceneAchievement>();
        scene = Current<Tonvale::UI::SceneAchievement>();
        // Waiting for the groups means the scene's own first request is over before a test starts.
        // Tests that count list requests rely on this: one is from here, a second one is a reload.
        StepUntil([this] { return scene && scene->AchievementGroups.has_value(); });
        canvas = &uikit::MakeCanvas("RowCanvas");
        // The row's widget fields are all filled inside the build callback, so a test can call
        // Setup as soon as SetUp has returned.
        engine::Build("Row", [this](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().SetSizeDelta({600, 140});
            row = &root.AddComponent<ControlAchievementItem>();
            using namespace Tonvale::UI;
            row->TextTitle = &uikit::MakeRect(root, "Title", {0, 40}, {400, 30}).AddComponent<CRichText>();
            row->TextProgress = &uikit::MakeRect(root, "Progress", {0, 10}, {400, 30}).AddComponent<CRichText>();
            row->TextDescription = &uikit::MakeRect(root, "Description", {0, -20}, {400, 30}).AddComponent<CRichText>();
            row->RectNormal = &uikit::RectOf(uikit::MakeRect(root, "Normal", {0, 0}, {10, 10}));
            row->RectReward = &uikit::RectOf(uikit::MakeRect(root, "Reward", {0, 0}, {10, 10}));
            row->ImageProgress = &uikit::MakeRect(root, "Progress", {0, -50}, {400, 10}).AddComponent<CImage>();
            row->ControlRewardItem = &uikit::MakeRect(root, "Slot", {-250, 0}, {80, 80}).AddComponent<ControlItem>();
            engine::GameObject& button = uikit::MakeImage(root, "ButtonGetReward", {250, 0}, {100, 60}).GetGameObject();
            row->ButtonGetReward = &button.AddComponent<CButton>();
        }, canvas);
        host.Step();
    }

    Tonvale::UI::SceneAchievement* scene = nullptr;
    engine::GameObject* canvas = nullptr;
    ControlAchievementItem* row = nullptr;
};

// Masking needs both a nonzero hidden value and state 0. Once the state is 1 or 2 the real texts
// return, even with the hidden value still set.
TEST_F(AchievementRow, AHiddenAchievementShowsQuestionMarksOnlyWhileInProgress) {
    struct Case {
        const char* name;
        int64_t isHidden;
        int32_t state;
        bool realTexts;
    };
    const Case cases[] = {
        {"hidden, in progress", 1, 0, false},
        {"hidden, ready to claim", 1, 1, true},
        {"hidden, claimed", 2, 2, true},
        {"shown, in progress", 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same 5 of 100 is used in each case, so a difference between cases comes from the
        // hidden value and the state alone.
        const Achievement achievement = MakeAchievement({{"isHidden", c.isHidden}, {"state", c.state}, {"current", 5}, {"goal", 100}});
        row->Setup(achievement, scene);
        host.Step();
        const std::string condition = c.realTexts ? achievement.Condition() : "???";
        EXPECT_EQ(row->TextTitle->GetText(), c.realTexts ? achievement.AchievementName() : "???");
        EXPECT_EQ(row->TextProgress->GetText(), condition + " (5/100)");  // the real numbers either way
        EXPECT_EQ(row->TextDescription->GetText(), c.realTexts ? achievement.Description() : "???");
        EXPECT_EQ(row->ControlRewardItem->RewardItemKey(), "fragment");
        // State 1 is the one that can be claimed. It swaps the two rects, so exactly one of them
        // shows, and it is also what makes the button pressable.
        const bool claimable = c.state == 1;
        EXPECT_EQ(row->RectReward->GetGameObject().ActiveSelf(), claimable);
        EXPECT_EQ(row->RectNormal->GetGameObject().ActiveSelf(), !claimable);
        EXPECT_EQ(row->ButtonGetReward->Interactable(), claimable);
        // 5 / 100 = 0.05, shown for the masked row as well.
        EXPECT_FLOAT_EQ(row->ImageProgress->FillAmount(), 0.05f);
    }
}

// The new-achievement popup's fill: the same texts, but a press of the button claims nothing.
TEST_F(AchievementRow, ThePopupFillShowsTheRowWithoutAClaim) {
    const Achievement achievement = MakeAchievement({{"pk", 33}, {"state", 1}});
    // The ordinary setup runs first on purpose: the popup fill has to take away a claim that is
    // already wired, not merely leave one out.
    row->Setup(achievement, scene);
    row->SetupPopupAchievement(achievement);
    EXPECT_EQ(row->TextTitle->GetText(), achievement.AchievementName());
    // The button still looks and acts pressable, so the tap below does reach it; the missing
    // request is not down to a disabled button.
    EXPECT_TRUE(row->ButtonGetReward->Interactable());
    Tap(*row->ButtonGetReward);
    // A few frames give a request time to reach the server, otherwise a count of zero would prove
    // little.
    host.Step(5);
    EXPECT_EQ(Requests("POST", "/api/achievement/33/receive/reward"), 0u);
    EXPECT_FALSE(row->isProgressing);
}

// Needs no fixture, as the fill is a static calculation on two numbers. 150 of 100 is held at 1
// and -5 of 10 at 0, while a goal of 0 or -3 gives 0 before any division can matter.
TEST(AchievementProgress, TheFillIsCurrentOverGoalClampedAndEmptyWithoutAGoal) {
    struct Case {
        int64_t current;
        int64_t goal;
        float fill;
    };
    const Case cases[] = {{5, 100, 0.05f}, {100, 100, 1.0f}, {150, 100, 1.0f}, {0, 0, 0.0f}, {5, 0, 0.0f}, {5, -3, 0.0f}, {-5, 10, 0.0f},
                          {1, 3, 1.0f / 3.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + "/" + std::to_string(c.goal));
        EXPECT_FLOAT_EQ(ControlAchievementItem::ProgressFill(c.current, c.goal), c.fill);
    }
}

TEST_F(AchievementRow, TwoQuickPressesClaimOnceThenTheSceneRefreshes) {
    // The profile starts at 4 and the reply says 3, so the check after the claim shows that the
    // count was updated.
    user->Profile()->UnreceivedAchievementRewardCount = 4;
    row->Setup(MakeAchievement({{"pk", 31}, {"state", 1}, {"current", 100}, {"goal", 100}}), scene);
    host.Step();
    // The claimed node carries state 2 and a reward of 70. Both are looked for later, the state in
    // the row and the 70 in what the reward popup was opened with.
    const nlohmann::json claimed = tests::nodes::Achievement({{"pk", 31}, {"state", 2}, {"current", 100}, {"goal", 100},
                                                              {"itemRewards", {{{"key", "fragment"}, {"value", 70}}}}});
    tests::ScriptedReply reply = apitest::Reply({{"achievement", claimed}, {"unreceivedAchievementRewardCount", 3}});
    // The delay keeps the first claim unanswered while the second tap arrives. With an instant
    // reply the second tap might meet a row that is already completed, and the guard would go
    // untested.
    reply.DelaySeconds = 0.2;
    server.On("POST", "/api/achievement/31/receive/reward", reply);
    Tap(*row->ButtonGetReward);
    Tap(*row->ButtonGetReward);
    ASSERT_TRUE(StepUntil([&] { return Open<Tonvale::UI::PopupReward3>() != nullptr; }));
    EXPECT_EQ(Requests("POST", "/api/achievement/31/receive/reward"), 1u);
    EXPECT_EQ(user->Profile()->UnreceivedAchievementRewardCount, 3);
    EXPECT_EQ(row->achievement->State, RewardState::COMPLETED);
    // The popup keeps its arguments behind a base pointer. The cast gives null for another type,
    // and the assertion after it stops the test before the pointer is used.
    const auto* args = dynamic_cast<const Tonvale::UI::PopupReward3Args*>(Open<Tonvale::UI::PopupReward3>()->OpenedWith.get());
    ASSERT_TRUE(args);
    ASSERT_EQ(args->RewardItemList.size(), 1u);
    EXPECT_EQ(args->RewardItemList[0].Value, 70);
    EXPECT_TRUE(row->isProgressing);  // until the rewards have been shown
    // Still just the request from SetUp: the scene does not reload while the rewards are on
    // screen.
    EXPECT_EQ(Requests("GET", "/api/achievement/grouped"), 1u);
    Open<Tonvale::UI::PopupReward3>()->Close();
    host.Step(2);
    // Closing the reward popup is what releases the row, and the reload follows from there.
    EXPECT_FALSE(row->isProgressing);
    EXPECT_TRUE(StepUntil([this] { return Requests("GET", "/api/achievement/grouped") == 2u; })) << "the scene reloads";
}

// The state and the count in the profile must not move on a failed claim, because the outcome is
// taken from the server and not assumed when the button is pressed.
TEST_F(AchievementRow, AFailedClaimAlertsAndLeavesTheRowUsable) {
    user->Profile()->UnreceivedAchievementRewardCount = 4;
    row->Setup(MakeAchievement({{"pk", 32}, {"state", 1}}), scene);
    host.Step();
    server.On("POST", "/api/achievement/32/receive/reward", mailtest::FailedReply("not yet"));
    Tap(*row->ButtonGetReward);
    ASSERT_TRUE(StepUntil([&] { return Open<Tonvale::UI::PopupAlert>() != nullptr; }));
    EXPECT_EQ(Open<Tonvale::UI::PopupAlert>()->TxtContent->GetText(), "not yet");
    // The server may have paid it all the same: the row takes no tap before the account and the scene's rows
    // are read again.
    EXPECT_TRUE(row->isProgressing);
    // Nothing was written ahead of the reply: the row is still claimable in the model and the
    // profile keeps its 4.
    EXPECT_EQ(row->achievement->State, RewardState::REWARD);
    EXPECT_EQ(user->Profile()->UnreceivedAchievementRewardCount, 4);
    EXPECT_FALSE(PopupManager::IsPopupOpend<Tonvale::UI::PopupReward3>());
    Open<Tonvale::UI::PopupAlert>()->Close();
    // Closing the alert starts the recovery. When the second list request is seen, the account has
    // been requested as well, which the next check confirms.
    ASSERT_TRUE(StepUntil([this] { return Requests("GET", "/api/achievement/grouped") == 2u; })) << "the scene reloads";
    EXPECT_EQ(Requests("GET", "/api/initialinfo"), 1u);
    EXPECT_FALSE(PopupManager::IsPopupOpend<Tonvale::UI::PopupReward3>());
}

TEST_F(AchievementRow, APackTabShowsItsBadgeOnlyForACountAndHighlightsWhenOn) {
    ControlPackItem* tab = nullptr;
    engine::Build("PackTab", [&](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({120, 120});
        auto& toggle = root.AddComponent<engine::Toggle>();
        // Set to off silently and before the tab component is added, so that the later switch to
        // on is a real change and raises the toggle's event.
        toggle.SetIsOnWithoutNotify(false);
        tab = &root.AddComponent<ControlPackItem>();
        using namespace Tonvale::UI;
        tab->ImageToggle = &uikit::MakeRect(root, "ImageToggle", {}, {100, 100}).AddComponent<CImage>();
        tab->ImageOnBack = &uikit::MakeRect(root, "ImageOnBack", {}, {110, 110}).AddComponent<CImage>();
        tab->ImageNotice = &uikit::MakeRect(root, "ImageNotice", {40, 40}, {30, 30}).AddComponent<CImage>();
        // The count is a child of the notice image, so hiding the image hides the number with it.
        tab->TextNotice = &uikit::MakeRect(tab->ImageNotice->GetGameObject(), "TextNotice", {}, {30, 30}).AddComponent<CRichText>();
    }, canvas);
    // The sprite must be stored before the setup runs, because the setup looks it up for the pack
    // "Pack.First" and the check below wants the toggle image to have one.
    assettest::StoreAddressableSprite("achievement_pack.first_tapped");
    ASSERT_TRUE(RunTask(tab->SetupAsync("Pack.First", false, 3)));
    EXPECT_EQ(tab->PackKey, "Pack.First");
    ASSERT_TRUE(tab->ImageToggle->GetSprite());
    EXPECT_TRUE(tab->ImageNotice->GetGameObject().ActiveSelf());
    EXPECT_EQ(tab->TextNotice->GetText(), "3");
    // The same tab is set up a second time with a count of 0. This shows that the badge is
    // switched off again and not just left as it was built.
    ASSERT_TRUE(RunTask(tab->SetupAsync("Pack.First", false, 0)));
    EXPECT_FALSE(tab->ImageNotice->GetGameObject().ActiveSelf());

    // Goes through the toggle, not the tab, so the look has to follow from the toggle's change
    // event: full alpha and the back image when on, the reduced alpha and no back image when off.
    tab->self->SetIsOn(true);
    EXPECT_FLOAT_EQ(tab->ImageToggle->color.a, 1.0f);
    EXPECT_TRUE(tab->ImageOnBack->GetGameObject().ActiveSelf());
    tab->self->SetIsOn(false);
    EXPECT_FLOAT_EQ(tab->ImageToggle->color.a, ControlPackItem::OffAlpha);
    EXPECT_FALSE(tab->ImageOnBack->GetGameObject().ActiveSelf());
}

}  // namespace
