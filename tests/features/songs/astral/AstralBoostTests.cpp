/*
 * Checks how a chosen astral boost step is limited, priced and stored, first through the helpers
 * and then through the toggle and its chooser popup. PublishBooster puts a user with the step
 * tables and a held amount into Global, along with the step limit; the helpers combine these with
 * the step kept in UserConfigs, so a test publishes before it asks. In the widget tests the
 * toggle's button opens the popup, and leaving the popup writes a step back and runs the refresh
 * callback. Normal plays and dark moons each have their own stored step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/RectTransform.h"
#include "features/course/DarkMoonHelper.h"
#include "features/songs/ControlPlayListReady.h"
#include "features/songs/astral/AstralBoostHelper.h"
#include "features/songs/astral/AstralTemplates.h"
#include "features/songs/astral/ControlAstralBoost.h"
#include "features/songs/astral/PopupAstralBoost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "frame/FrameTestKit.h"
#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "models/catalogue/AstralBoost.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Track.h"
#include "models/course/DarkMoon.h"
#include "models/course/DarkMoonAstralBoost.h"
#include "models/items/Item.h"
#include "models/items/RewardItem.h"
#include "models/items/UserItem.h"
#include "net/MetaData.h"
#include "net/User.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"

namespace {

using Tonvale::UserConfigs;
using Tonvale::Helper::AstralBoostHelper;
using Tonvale::UI::ControlAstralBoost;
using Tonvale::UI::PopupAstralBoost;
using Tonvale::UI::PopupManager;

// Steps 0 to 3 costing 0, 2, 3 and 6; a limit of 3 unless a test sets another; `held` astral melody.
std::shared_ptr<Tonvale::User> PublishBooster(int64_t held, int32_t limit = 3, bool guest = false) {
    // Each call makes a new user and replaces the one in Global, while the steps in UserConfigs
    // stay as they are. A test can thus publish again with another amount and see the same chosen
    // step judged anew.
    auto user = std::make_shared<Tonvale::User>();
    user->IsGuest = guest;
    // The first item is the currency in which the boost is paid. The other two stand for the
    // tracks, which refer to them by key.
    user->Items = tests::nodes::Records<Tonvale::Models::Item>(R"([{"pk": 1, "key": "veziradovova"}, {"pk": 2, "key": "track.5"}, {"pk": 3, "key": "track.6"}])",
                                                               tests::nodes::Item);
    // The first holding carries the amount under test. The second makes track 5 owned, and item 3
    // has no holding, which is what makes track 6 a track that is not owned.
    user->UserItems = tests::nodes::Records<Tonvale::Models::UserItem>(
        ("[{\"pk\": 1, \"ItemPk\": 1, \"amount\": " + std::to_string(held) + "}, {\"pk\": 2, \"ItemPk\": 2}]").c_str(),
        tests::nodes::Holding);
    // Sent out of order: the chooser sorts by step.
    user->AstralBoosts = tests::nodes::Records<Tonvale::Models::AstralBoost>(
        R"([{"step": 2, "cost": 3, "playRewardMultiplier": 1.5, "playEXPMultiplier": 0, "seasonPassPointMultiplier": 2, "eventPointMultiplier": 1.25},
            {"step": 0, "cost": 0, "playRewardMultiplier": 0, "playEXPMultiplier": 0, "seasonPassPointMultiplier": 0, "eventPointMultiplier": 0},
            {"step": 1, "cost": 2, "playRewardMultiplier": 1.2, "playEXPMultiplier": 1.1, "seasonPassPointMultiplier": 0, "eventPointMultiplier": 0},
            {"step": 3, "cost": 6, "playRewardMultiplier": 2, "playEXPMultiplier": 2, "seasonPassPointMultiplier": 3, "eventPointMultiplier": 2}])",
        tests::nodes::AstralBoost);
    // These records carry no step number, so their position is the step: step 0 multiplies the
    // cost by 1, step 1 by 2 and step 2 by 3.
    user->DarkMoonAstralBoosts = tests::nodes::Records<Tonvale::Models::DarkMoonAstralBoost>(
        R"([{"costMultiplier": 1, "rewardMultiplier": 1}, {"costMultiplier": 2, "rewardMultiplier": 1.5},
            {"costMultiplier": 3, "rewardMultiplier": 2.5}])",
        tests::nodes::DarkMoonAstralBoost);
    user->Tracks = tests::nodes::Records<Tonvale::Models::Track>(
        R"([{"pk": 5, "trackItemKey": "track.5"}, {"pk": 6, "trackItemKey": "track.6"}])", tests::nodes::Track);
    // The charts link a dark moon's stages to tracks: chart 11 leads to track 5 and chart 12 to
    // track 6, and so to whether the stage costs the default price or the penalty.
    user->Maps = tests::nodes::Records<Tonvale::Models::Map>(R"([{"pk": 11, "TrackPk": 5}, {"pk": 12, "TrackPk": 6}])",
                                                             tests::nodes::Map);
    Tonvale::Global::SetUser(user);
    auto meta = std::make_shared<Tonvale::MetaData>();
    // A limit of 0 switches the boost off altogether, as one of the tests relies on.
    meta->AstralBoostStepLimit = limit;
    Tonvale::Global::SetMetaData(meta);
    return user;
}

// Stage 0 (chart 11, track 5 owned) and stage 1 (chart 12, track 6 not owned); prices 10 and 20 of
// "veziradovova", the special stage 30.
std::shared_ptr<const Tonvale::Models::DarkMoon> AstralDarkMoon() {
    // Both cost keys are set to the boost's currency, so the amount given to PublishBooster also
    // decides whether a stage can be paid. The parsed JSON is a temporary that ends with this
    // statement, so the constructor has to take all it needs from it.
    return std::make_shared<const Tonvale::Models::DarkMoon>(
        tests::ParsedJson(tests::nodes::DarkMoon({{"defaultCostKey", "veziradovova"}, {"specialCostKey", "veziradovova"}})).Reader(),
        true);
}

class AstralBoostRules : public frametest::FrameTest {};

// With 100 held each step is affordable, so the limit alone brings 3 down to 2. Reading the step
// also writes the lower value back to the setting.
TEST_F(AstralBoostRules, AStoredStepAboveTheLimitReadsAsTheLimitAndIsRewritten) {
    PublishBooster(100, 2);
    UserConfigs::AstralBoostStep.SetValue(3);
    EXPECT_EQ(AstralBoostHelper::GetUserAstralBoostStep(), 2);
    EXPECT_EQ(UserConfigs::AstralBoostStep.Value(), 2);
    EXPECT_EQ(AstralBoostHelper::GetUserAstralBoostStepMaxResult(), 2);
}

// Two separate ways to be switched off: a guest with a normal limit, and a member with a limit of
// 0. Both read as step 0, but unlike a step above the limit the stored 2 is not rewritten, so the
// choice is still there when the boost comes back.
TEST_F(AstralBoostRules, GuestsAndAMissingLimitSwitchTheBoostOff) {
    UserConfigs::AstralBoostStep.SetValue(2);
    for (const auto& [guest, limit] : {std::pair{true, 3}, std::pair{false, 0}}) {
        SCOPED_TRACE(guest);
        PublishBooster(100, limit, guest);
        EXPECT_FALSE(AstralBoostHelper::IsAstralBoostReleased());
        EXPECT_EQ(AstralBoostHelper::GetUserAstralBoostStep(), 0);
        EXPECT_EQ(AstralBoostHelper::GetUserAstralBoostStepMaxResult(), 0);
        EXPECT_EQ(UserConfigs::AstralBoostStep.Value(), 2);
    }
    EXPECT_EQ(UserConfigs::AstralBoostStep.DefaultValue, 1);  // a new player has step 1 chosen
}

// The applied step falls back to the highest affordable one and leaves the chosen step stored.
TEST_F(AstralBoostRules, TheAppliedStepIsTheHighestAffordableAndTheSettingIsKept) {
    // With costs of 0, 2, 3 and 6, holding 5 and choosing step 3 applies step 2, since 3 can be
    // paid and 6 cannot. Holding 1 leaves only step 0. The search goes downwards from the choice:
    // holding 9 with step 0 chosen stays at 0.
    struct Case {
        int64_t held;
        int32_t chosen;
        int32_t applied;
    };
    for (const Case c : {Case{6, 3, 3}, Case{5, 3, 2}, Case{2, 3, 1}, Case{2, 2, 1}, Case{1, 3, 0}, Case{0, 1, 0}, Case{9, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.held << " held, step " << c.chosen);
        PublishBooster(c.held);
        UserConfigs::AstralBoostStep.SetValue(c.chosen);
        EXPECT_EQ(AstralBoostHelper::GetUserAstralBoostStepMaxResult(), c.applied);
        // Falling back must not touch the setting, so the player's choice applies again once
        // enough is held.
        EXPECT_EQ(UserConfigs::AstralBoostStep.Value(), c.chosen);
    }
    EXPECT_EQ(AstralBoostHelper::GetAstralBoostCost(2), 3);
    EXPECT_EQ(AstralBoostHelper::GetAstralBoostCost(7), 0);  // a step without a record costs nothing
}

// What the ready panel lists: the boost's cost joins a price in the same item as one sum, and an
// applied step of 0 adds nothing.
TEST_F(AstralBoostRules, TheReadyPanelSumsTheBoostWithAPriceAndListsNothingForStepZero) {
    engine::Ref<engine::GameObject> holder = engine::Build("Ready", [](engine::GameObject& object) {
        object.AddComponent<Tonvale::UI::ControlPlayListReady>();
    });
    auto* ready = holder->GetComponent<Tonvale::UI::ControlPlayListReady>();
    // Fills the panel with an optional price and the applied step's cost. The old lines are
    // removed first, as they would otherwise be added to the new ones of the same key. Step 0 is
    // left out so that no line of 0 appears.
    const auto refreshCost = [ready](bool withPrice) {
        ready->RemoveAllCost();
        if (withPrice) ready->AddReadyCost(Tonvale::Models::RewardItem("veziradovova", 2));
        const int32_t step = AstralBoostHelper::GetUserAstralBoostStepMaxResult();
        if (step > 0) ready->AddReadyCost(Tonvale::Models::RewardItem("veziradovova", AstralBoostHelper::GetAstralBoostCost(step)));
    };
    // With 5 held, step 2 is affordable at 3. Together with the price of 2 it makes one line of 5,
    // and without the price a line of 3.
    PublishBooster(5);
    UserConfigs::AstralBoostStep.SetValue(2);
    refreshCost(true);
    ASSERT_EQ(ready->CostRewardItemList().size(), 1u);
    EXPECT_EQ(ready->CostRewardItemList()[0]->Key(), "veziradovova");
    EXPECT_EQ(ready->CostRewardItemList()[0]->Value, 5);
    refreshCost(false);
    ASSERT_EQ(ready->CostRewardItemList().size(), 1u);
    EXPECT_EQ(ready->CostRewardItemList()[0]->Value, 3);

    // The chosen step is still 2, but with 1 held the applied step falls to 0, so the panel lists
    // nothing.
    PublishBooster(1);
    refreshCost(false);
    EXPECT_TRUE(ready->CostRewardItemList().empty());
}

// GetStagePrice is given the step as an argument, while IsAstralCostOver takes it from the stored
// dark moon setting. Stage 4 is the special one: it stays at 30 at step 2, where a multiplied
// price would be 90.
TEST_F(AstralBoostRules, DarkMoonPricesMultiplyDefaultStagesOnly) {
    PublishBooster(25);
    const auto darkMoon = AstralDarkMoon();
    using Tonvale::Helper::DarkMoonHelper;
    EXPECT_EQ(DarkMoonHelper::GetStagePrice(*darkMoon, 0, 2, false).Value, 30);  // owned track: 10 x 3
    EXPECT_EQ(DarkMoonHelper::GetStagePrice(*darkMoon, 1, 1, false).Value, 40);  // penalty 20 x 2
    EXPECT_EQ(DarkMoonHelper::GetStagePrice(*darkMoon, 1, 1, true).Value, 20);   // random play: default 10 x 2
    EXPECT_EQ(DarkMoonHelper::GetStagePrice(*darkMoon, 4, 2, false).Value, 30);  // the special stage ignores the step
    // The checks below depend on this stored step, which doubles both prices: 10 becomes 20 for
    // the owned track and 20 becomes 40 for the other.
    UserConfigs::DarkMoonAstralBoostStep.SetValue(1);
    EXPECT_FALSE(AstralBoostHelper::IsAstralCostOver(darkMoon.get(), 0, false));  // 25 >= 20
    EXPECT_TRUE(AstralBoostHelper::IsAstralCostOver(darkMoon.get(), 1, false));   // 25 < 40
}

class AstralBoostWidgets : public frametest::FrameTest {
protected:
    // The game is started before the panel is built, as the popup tests need it running, and the
    // panel is placed under root. The control is owned by its object, so the pointer kept here is
    // good only as long as the panel exists.
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
        engine::Build("Panel", [this](engine::GameObject& object) {
            object.AddComponent<engine::RectTransform>();
            control = &Tonvale::UI::BuildControlAstralBoost(object);
        }, root.Get());
    }
    // Presses the toggle's main button and waits for the chooser, then gives it one more frame
    // before it is used. A missing popup is recorded without stopping the test, and null is
    // returned, so callers have to assert on the result.
    PopupAstralBoost* OpenChooser() {
        control->ButtonMain->onClick.Invoke();
        EXPECT_TRUE(host.StepUntil([] { return dynamic_cast<PopupAstralBoost*>(PopupManager::GetCurrentPopup()) != nullptr; }, 30));
        host.Step();
        return dynamic_cast<PopupAstralBoost*>(PopupManager::GetCurrentPopup());
    }
    // Called after apply or close. It waits until no popup is left and adds two frames, so that
    // the stored step and the refresh count are read once the closing is over.
    void Settle() {
        host.StepUntil([] { return PopupManager::Count() == 0; }, 30);
        host.Step(2);
    }

    ControlAstralBoost* control = nullptr;
    // Counts the calls of the refresh callback, which shows that leaving the chooser reports back
    // exactly once.
    int refreshes = 0;
};

// The marker goes by the chosen step and not by the one that would be applied: 2 held would pay
// for step 1, yet with step 2 chosen at a cost of 3 the marker is shown.
TEST_F(AstralBoostWidgets, TheToggleShowsTheStoredStepAndTheCostOverMarker) {
    PublishBooster(2);
    UserConfigs::AstralBoostStep.SetValue(2);
    control->InitAstralBoost([this] { ++refreshes; }, nullptr, 0, false);
    EXPECT_TRUE(control->ObjectMain->ActiveSelf());
    EXPECT_EQ(control->TextState->GetText(), "ON");
    EXPECT_TRUE(control->ObjectCostOver->ActiveSelf());  // 2 held, step 2 costs 3

    // Step 0 costs nothing, so the marker must go as well as the ON text. RefreshUI makes the
    // control read the changed setting again.
    UserConfigs::AstralBoostStep.SetValue(0);
    control->RefreshUI();
    EXPECT_EQ(control->TextState->GetText(), "Off");
    EXPECT_FALSE(control->ObjectCostOver->ActiveSelf());

    PublishBooster(2, 3, true);  // a guest: hidden on normal plays, shown for a dark moon
    control->InitAstralBoost(nullptr, nullptr, 0, false);
    EXPECT_FALSE(control->ObjectMain->ActiveSelf());
    control->InitAstralBoost(nullptr, AstralDarkMoon(), 0, false);
    EXPECT_TRUE(control->ObjectMain->ActiveSelf());
    // The normal step was set to 0 above, and the toggle still reads ON. For a dark moon it
    // therefore goes by the other setting, which this test leaves as it found it.
    EXPECT_EQ(control->TextState->GetText(), "ON");
}

// Walks through the table from step 1. Plus leads to 2, Max to 3 and Min to 0, and one more press
// at either end changes nothing. Two more presses of Plus reach 2, which is the value that Apply
// must store.
TEST_F(AstralBoostWidgets, TheChooserStepsThroughTheTableAndApplyStoresTheStep) {
    PublishBooster(100);
    UserConfigs::AstralBoostStep.SetValue(1);
    control->InitAstralBoost([this] { ++refreshes; }, nullptr, 0, false);
    PopupAstralBoost* popup = OpenChooser();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->currentValue, 1);
    EXPECT_EQ(popup->TextCost->GetText(), "2");
    EXPECT_EQ(popup->TextPlayReward->GetText(), "x1.2");
    // Step 1 has a season pass multiplier of 0, which is shown as a dash and not as x0.
    EXPECT_EQ(popup->TextSeasonPassPoint->GetText(), "-");

    popup->ButtonPlus->onClick.Invoke();
    EXPECT_EQ(popup->TextCost->GetText(), "3");
    EXPECT_EQ(popup->TextEventPoint->GetText(), "x1.25");
    popup->ButtonMax->onClick.Invoke();
    popup->ButtonPlus->onClick.Invoke();  // at the last row: only the sound
    EXPECT_EQ(popup->currentValue, 3);
    popup->ButtonMin->onClick.Invoke();
    popup->ButtonMinus->onClick.Invoke();
    EXPECT_EQ(popup->currentValue, 0);
    popup->ButtonPlus->onClick.Invoke();
    popup->ButtonPlus->onClick.Invoke();
    popup->ClosePopup();  // the back key does nothing
    // Gives a closing popup time to disappear, so that a count of 1 really means it stayed open.
    host.Step(2);
    EXPECT_EQ(PopupManager::Count(), 1);
    popup->ButtonApply->onClick.Invoke();
    Settle();
    EXPECT_EQ(UserConfigs::AstralBoostStep.Value(), 2);
    // The presses on the way do not refresh the panel behind the popup; a single call comes for
    // the whole visit.
    EXPECT_EQ(refreshes, 1);
}

// Close is not a way to cancel: the setting becomes 0, neither the earlier 2 nor the 3 reached by
// Plus. The callback still runs once, so the panel behind can drop the boost's cost.
TEST_F(AstralBoostWidgets, LeavingTheChooserByCloseSwitchesTheBoostOff) {
    PublishBooster(100);
    UserConfigs::AstralBoostStep.SetValue(2);
    control->InitAstralBoost([this] { ++refreshes; }, nullptr, 0, false);
    PopupAstralBoost* popup = OpenChooser();
    ASSERT_NE(popup, nullptr);
    popup->ButtonPlus->onClick.Invoke();
    popup->ButtonClose->onClick.Invoke();
    Settle();
    EXPECT_EQ(UserConfigs::AstralBoostStep.Value(), 0);
    EXPECT_EQ(control->TextState->GetText(), "Off");
    EXPECT_EQ(refreshes, 1);
}

TEST_F(AstralBoostWidgets, TheDarkMoonChooserShowsTheBoostedStagePrice) {
    PublishBooster(100);
    // The two settings are given different values, so that a popup reading or writing the wrong
    // one is noticed.
    UserConfigs::DarkMoonAstralBoostStep.SetValue(1);
    UserConfigs::AstralBoostStep.SetValue(3);
    control->InitAstralBoost(nullptr, AstralDarkMoon(), 1, false);
    PopupAstralBoost* popup = OpenChooser();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isDarkMoon);
    // Stage 1 is on the track that is not owned, so its price is 20: doubled at step 1 it is 40,
    // and tripled at step 2 it is 60.
    EXPECT_EQ(popup->TextCost->GetText(), "40");
    EXPECT_EQ(popup->TextPlayReward->GetText(), "x1.5");
    // For a dark moon the play reward is the row that remains, placed at x 0, while the rows for
    // normal plays are hidden.
    EXPECT_EQ(popup->RectPlayReward->AnchoredPosition().x, 0.0f);
    for (const auto& row : popup->ObjectsNotDarkMoon) EXPECT_FALSE(row->ActiveSelf());
    // Max stops at step 2 here, the last of the three dark moon records, although the normal table
    // goes up to 3.
    popup->ButtonMax->onClick.Invoke();
    EXPECT_EQ(popup->TextCost->GetText(), "60");
    popup->ButtonApply->onClick.Invoke();
    Settle();
    EXPECT_EQ(UserConfigs::DarkMoonAstralBoostStep.Value(), 2);
    EXPECT_EQ(UserConfigs::AstralBoostStep.Value(), 3);  // the normal step is untouched
}

}  // namespace
