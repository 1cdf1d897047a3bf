// The battle-pass popup against a loopback server: where the row of levels opens, the columns it makes,
// the experience bar at and below the top, claim-all and single claims, the experience price, the royal
// locks, the countdown, the back key, and a look at the season.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/ScreenCapture.h"
#include "features/gacha/PopupReward3.h"
#include "features/missions/MissionTestKit.h"
#include "features/missions/PopupBattlePass.h"
#include "features/missions/PopupBattlePassBuyExp.h"
#include "features/missions/battlepass/ControlBattlePassRewardSlot.h"
#include "frame/localisation/L.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/settings/UserConfigs.h"
#include "frame/toasts/ToastMessageManager.h"
#include "models/items/Item.h"
#include "models/items/UserItem.h"
#include "models/missions/BattlePass.h"
#include "models/missions/BattlePassRewardItem.h"
#include "models/missions/UserBattlePassRewardItem.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/scroll/UIExtendScrollViewIndex.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlPreventTouch.h"

namespace {

using Tonvale::UI::ControlBattlePassRewardSlot;
using Tonvale::UI::PopupBattlePass;
using Tonvale::UI::PopupBattlePassBuyExp;
using Tonvale::UI::PopupManager;
namespace nodes = tests::nodes;
namespace M = Tonvale::Models;

// Fixture for the popup tests. A test describes the season with Season and the player's holdings
// with Hold, then calls Open, because the popup is built from the user's records. Season and Hold
// replace whole lists and never add to them, so a test may call Hold again between two openings to
// try another amount of experience.
class BattlePassPopup : public missiontest::MissionTest {
protected:
    void SetUp() override {
        // The base set-up runs first, since the lines below already write through the inherited
        // user.
        MissionTest::SetUp();
        Tonvale::UserConfigs::Language.SetValue("en");
        // All dates are measured from this moment. The default close date of 31 December lies well
        // ahead of it, while the countdown test closes its season two seconds after it.
        engine::Clock::SetFixed(engine::DateTime(2024, 6, 1, 0, 0, 0, engine::DateTimeKind::Utc));
        // Hold refers to these items by pk: 2 is the fragment that pays, 7 carries the experience
        // and 8 is the royal ticket. Changing a pk here means changing it there too.
        user->Items = nodes::Records<M::Item>(R"([{"pk": 2, "key": "fragment"}, {"pk": 7, "key": "battlepassexp.1"},
            {"pk": 8, "key": "battlepassroyalticket.1", "category": 800}])",
                                              nodes::Item);
    }
    void TearDown() override {
        // The fixed time is global to the engine clock, so it would leak into later tests if it
        // were not reset.
        engine::Clock::Reset();
        MissionTest::TearDown();
    }
    // A live pass of `levels` levels 100 experience apart, featured at the given indexes; `skip` has no record.
    void Season(int levels, std::vector<int> featured = {4, 9}, int skip = 0, const char* closeDate = "2024-12-31T00:00:00Z") {
        nlohmann::json thresholds = nlohmann::json::array();
        nlohmann::json records = nlohmann::json::array();
        for (int level = 1; level <= levels; ++level) {
            // This must come before the skip check, or the levels after the gap would move down by
            // one.
            thresholds.push_back(100 * level);
            if (level == skip) continue;
            // The pk is 100 plus the level, which is why the claim tests use 101 for level 1. Even
            // levels carry a second royal reward, and the free reward grows with the level, so
            // level 1 gives 10 fragments and level 2 gives 20.
            records.push_back(nodes::BattlePassRewardItem({{"pk", 100 + level}, {"passLevel", level}, {"isRoyal2", level % 2 == 0},
                                                           {"freeItem", {{"key", "fragment"}, {"value", 10 * level}}}}));
        }
        user->BattlePasses = nodes::Records<M::BattlePass>(
            nlohmann::json::array({nodes::BattlePass({{"requiredExpList", thresholds}, {"topRewardItemIndexList", featured}, {"closeDate", closeDate}})})
                .dump()
                .c_str());
        user->BattlePassRewardItems = nodes::Records<M::BattlePassRewardItem>(records.dump().c_str());
        // The claims start as an empty list. A test that needs an earlier claim has to set it
        // after calling Season, because this line would wipe it.
        user->UserBattlePassRewardItems = nodes::Records<M::UserBattlePassRewardItem>("[]");
    }
    // The experience is simply the amount held of item 7. The fragment holding is present even at
    // zero, whereas the royal holding exists only when asked for, so its absence is what stands
    // for having no royal pass.
    void Hold(int64_t exp, bool royal = false, int64_t fragments = 0) {
        nlohmann::json holdings = nlohmann::json::array({nodes::Holding({{"pk", 1}, {"ItemPk", 7}, {"amount", exp}}),
                                                         nodes::Holding({{"pk", 3}, {"ItemPk", 2}, {"amount", fragments}})});
        if (royal) holdings.push_back(nodes::Holding({{"pk", 2}, {"ItemPk", 8}, {"amount", 1}}));
        user->UserItems = nodes::Records<M::UserItem>(holdings.dump().c_str());
    }
    // Returns null when the popup does not appear, so each caller asserts the pointer before using
    // it.
    PopupBattlePass* Open() {
        PopupManager::ShowPopup<PopupBattlePass>(Tonvale::UI::PopupBattlePassArgs(1), false, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        auto* popup = WaitFor<PopupBattlePass>();
        // Being open is not enough: the popup must have finished initialising and released its
        // touch guard before a test reads its columns or taps a button. The two steps after it
        // leave frames for the layout to settle.
        if (popup) StepUntil([popup] { return popup->initialize && !popup->ControlPreventTouch->IsPreventActive(); });
        host.Step(2);
        return popup;
    }
    // The content moves left as the row scrolls, so column n in view reads as minus n column
    // widths.
    static float ContentX(const PopupBattlePass& popup) { return popup.ScrollViewRewardItem->content->LocalPosition().x; }
};

// With 500 experience the player is at level 5, whose column has index 4, so the row opens four
// widths along. With 0 or 50 the level is 0 and the column stays at 0 instead of going to -1.
TEST_F(BattlePassPopup, TheRowOpensOnTheColumnBeforeThePlayersLevel) {
    Season(10);
    for (const auto& [exp, column] : std::vector<std::pair<int64_t, int>>{{0, 0}, {50, 0}, {500, 4}}) {
        SCOPED_TRACE(exp);
        Hold(exp);
        auto* popup = Open();
        ASSERT_TRUE(popup);
        EXPECT_FLOAT_EQ(ContentX(*popup), -popup->ColumnWidth * static_cast<float>(column));
        // The old popup has to be gone before the next round, otherwise WaitFor in Open could find
        // it instead of the new one.
        popup->Close();
        host.Step(3);
    }
}

// Slots are created for all thirty levels, but the last one, index 29, is kept inactive. Its
// reward is seen only through the pinned top item, so code that walks the slot list must expect an
// inactive entry at the end.
TEST_F(BattlePassPopup, ThirtyLevelsMakeTwentyNineColumnsAndTheLastIsPinnedOnly) {
    Season(30, {4, 29});
    Hold(0);
    auto* popup = Open();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->ControlBattlePassRewardSlotList.size(), 30u);
    int shown = 0;
    for (const auto& column : popup->ControlBattlePassRewardSlotList)
        if (column->GetGameObject().ActiveSelf()) ++shown;
    EXPECT_EQ(shown, 29);
    EXPECT_FALSE(popup->ControlBattlePassRewardSlotList.back()->GetGameObject().ActiveSelf());
    EXPECT_EQ(popup->controlBattlePassCurrentTopItem->Index, 4) << "the first featured level at the start of the row";

    // Scrolled past the last featured index, the last featured level stays pinned; index 0 never replaces it.
    EXPECT_EQ(PopupBattlePass::FeaturedIndex({4, 29}, 40), 29);
    // The rule is the first featured index at or after the one asked for: 5 is past 4, so 29 is
    // next, and 0 matches a featured 0 exactly. When nothing lies ahead, as with 40, the last
    // entry is used, and an empty list gives no value at all.
    EXPECT_EQ(PopupBattlePass::FeaturedIndex({4, 29}, 5), 29);
    EXPECT_EQ(PopupBattlePass::FeaturedIndex({0, 4}, 0), 0);
    EXPECT_FALSE(PopupBattlePass::FeaturedIndex({}, 3).has_value());
    // Position 20 is past index 4 and before 29, so the pinned item changes to 29. Its label
    // counts levels from one, hence "30".
    popup->ScrollViewRewardItem->SetPositionIndex(20);
    host.Step(3);
    EXPECT_EQ(popup->controlBattlePassCurrentTopItem->Index, 29);
    EXPECT_EQ(popup->controlBattlePassCurrentTopItem->TextNumber->GetText(), "30");
}

// The bar measures only the current step. At 230 the level 2 threshold of 200 is taken off,
// leaving 30 of the 100 up to level 3, a fill of 0.3. Five levels end at 500, so exactly 500
// already counts as the top, and 900 must not overfill the bar. The buy button goes away at the
// top because there is no next level to buy.
TEST_F(BattlePassPopup, TheBarShowsTheStepBelowTheTopAndMaxAtIt) {
    struct Case {
        int64_t exp;
        std::string text;
        float fill;
        bool buy;
    };
    const Case cases[] = {{50, "50 / 100", 0.5f, true}, {230, "30 / 100", 0.3f, true}, {500, "MAX", 1.0f, false}, {900, "MAX", 1.0f, false}};
    Season(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exp);
        Hold(c.exp);
        auto* popup = Open();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->TextExp->GetText(), c.text);
        EXPECT_FLOAT_EQ(popup->ImageExpFill->FillAmount(), c.fill);
        EXPECT_EQ(popup->ButtonBuyExp->GetGameObject().ActiveSelf(), c.buy);
        popup->Close();
        host.Step(3);
    }
}

TEST_F(BattlePassPopup, ClaimAllIsOffAtHalfAlphaWithNothingClaimableAndAColumnNotReachedSendsNothing) {
    Season(10);
    Hold(0);
    auto* popup = Open();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->ButtonGetAll->Interactable());
    EXPECT_FLOAT_EQ(popup->TextGetAll->color.a, 0.5f);
    // The flag picks the free reward when true and the royal one when false. Level 1 needs 100
    // experience and none is held, so neither call may reach the server.
    popup->OnClickReward(*popup->ControlBattlePassRewardSlotList[0], true);
    popup->OnClickReward(*popup->ControlBattlePassRewardSlotList[0], false);
    host.Step(5);
    EXPECT_EQ(server.RequestCount(), 0u);
    popup->Close();
    host.Step(3);

    // Exactly 100 reaches level 1, as a threshold counts as reached when it is equalled. Only the
    // free reward of that level becomes claimable.
    Hold(100);
    // The path carries the pk of the reward record, 101, not the level. State 2 in the reply marks
    // the free reward as taken, which the popup has to pick up afterwards.
    server.On("POST", "/api/battlepass/single/101/receive/reward",
              apitest::Reply({{"userBattlePassRewardItem", nodes::UserBattlePassRewardItem({{"pk", 9}, {"BattlePassRewardItemPk", 101}, {"freeItemState", 2}, {"royalItemState", 0}})}}));
    popup = Open();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->ButtonGetAll->Interactable());
    EXPECT_FLOAT_EQ(popup->TextGetAll->color.a, 1.0f);
    // Two refusals with different causes: the first column is reached but its royal side needs the
    // pass, and the second column's free side needs 200 experience while 100 is held.
    popup->OnClickReward(*popup->ControlBattlePassRewardSlotList[0], false);
    popup->OnClickReward(*popup->ControlBattlePassRewardSlotList[1], true);
    host.Step(5);
    EXPECT_EQ(server.RequestCount(), 0u) << "no royal pass, and level 2 is not reached";
    popup->OnClickReward(*popup->ControlBattlePassRewardSlotList[0], true);
    auto* reward = WaitFor<Tonvale::UI::PopupReward3>();
    ASSERT_TRUE(reward);
    host.Step(2);
    ASSERT_EQ(reward->RewardItemList.size(), 1u);
    // Level 1 gives 10 times 1 fragments, and the value comes from the season's record, since the
    // reply holds only states.
    EXPECT_EQ(reward->RewardItemList[0].Value, 10);
    EXPECT_EQ(server.LastRequest().Field("isFree"), "1");
    reward->Close();
    // The one claimable reward is now taken, so claim-all must switch off again. The refresh may
    // need some frames, hence the wait instead of a direct check.
    ASSERT_TRUE(StepUntil([popup] { return !popup->ButtonGetAll->Interactable(); }));
    EXPECT_FALSE(popup->ControlBattlePassRewardSlotList[0]->ButtonFreeRewardItem->GetGameObject().ActiveSelf());
}

// The price is the points divided by ten and rounded up: 95 and 100 both cost 10, while 101
// already costs 11. Zero points cost nothing, and a single point still costs one fragment.
TEST_F(BattlePassPopup, TheExperiencePriceIsATenthRoundedUpInWholeNumbers) {
    for (const auto& [points, cost] : std::vector<std::pair<int32_t, int32_t>>{{95, 10}, {100, 10}, {101, 11}, {1, 1}, {0, 0}})
        EXPECT_EQ(PopupBattlePassBuyExp::Cost(points), cost) << points;

    // The confirmation prices what the next level still needs: 101 points from level 0.
    user->BattlePasses = nodes::Records<M::BattlePass>(nlohmann::json::array({nodes::BattlePass({{"requiredExpList", {101, 300}}})}).dump().c_str());
    // Five fragments against a price of 11, so the purchase must be refused without closing the
    // confirmation.
    Hold(0, false, 5);
    PopupManager::ShowPopup<PopupBattlePassBuyExp>(Tonvale::UI::PopupBattlePassBuyExpArgs(1), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    auto* confirm = WaitFor<PopupBattlePassBuyExp>();
    ASSERT_TRUE(confirm);
    host.Step(2);
    EXPECT_EQ(confirm->TextPoint->GetText(), "101");
    EXPECT_EQ(confirm->TextCost->GetText(), "11");
    EXPECT_EQ(confirm->TextNextLevel->GetText(), "1");
    confirm->Buy();
    host.Step(3);
    EXPECT_FALSE(confirm->Result) << "5 fragments are too few";
    EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<PopupBattlePassBuyExp>(), confirm) << "the confirmation stays open";
}

// At 300 experience the player is at level 3, which is column index 2. Reaching a level does not
// open its royal side, so each shown column keeps its lock and has no royal claim button.
TEST_F(BattlePassPopup, WithoutTheRoyalPassEveryRoyalRewardIsLockedAndAReachedOneToasts) {
    Season(6);
    Hold(300);
    auto* popup = Open();
    ASSERT_TRUE(popup);
    for (const auto& column : popup->ControlBattlePassRewardSlotList) {
        // The last slot is inactive by design and is left out of the lock checks.
        if (!column->GetGameObject().ActiveSelf()) continue;
        SCOPED_TRACE(column->Index);
        EXPECT_TRUE(column->RectLockRoyalItem1->GetGameObject().ActiveSelf());
        // The second lock appears only where a second royal reward exists, which Season gives to
        // even levels.
        EXPECT_EQ(column->RectLockRoyalItem2->GetGameObject().ActiveSelf(), column->BattlePassRewardItem->IsRoyal2);
        EXPECT_TRUE(column->ControlItemRoyal_1->RectLock->GetGameObject().ActiveSelf());
        EXPECT_FALSE(column->ButtonRoyalRewardItem->GetGameObject().ActiveSelf());
    }
    // The column of the level (index 2) has its line before, not after; the next one neither.
    EXPECT_TRUE(popup->ControlBattlePassRewardSlotList[2]->ImageLineBefore->Enabled());
    EXPECT_FALSE(popup->ControlBattlePassRewardSlotList[2]->ImageLineAfter->Enabled());
    EXPECT_FALSE(popup->ControlBattlePassRewardSlotList[3]->ImageLineBefore->Enabled());

    auto& toasts = Tonvale::UI::ToastMessageManager::Instance;
    ASSERT_TRUE(toasts);
    // A toast may move from the queue to the screen at any time, so both places are counted
    // together and the sum rises only when a new one is made.
    const auto queued = [&toasts] { return toasts->MessageQueue.size() + static_cast<size_t>(toasts->CurrentToastItemCount); };
    const size_t before = queued();
    // Index 4 is level 5 and needs 500 of the 300 held, so it stays silent. Index 1 is level 2,
    // which is reached, so the missing pass is worth a message.
    popup->ControlBattlePassRewardSlotList[4]->CheckRoyalItem();
    EXPECT_EQ(queued(), before) << "level 5 is not reached";
    popup->ControlBattlePassRewardSlotList[1]->CheckRoyalItem();
    EXPECT_EQ(queued(), before + 1);
}

// Five records make five slots, yet the slots are still placed by level: index 2 stands for level
// 3, which has no record and is hidden, and index 3 shows level 4. Matching slots to records by
// their position in the list would shift each column after the gap.
TEST_F(BattlePassPopup, ALevelWithoutARecordHidesItsColumn) {
    Season(6, {4}, 3);
    Hold(0);
    auto* popup = Open();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->ControlBattlePassRewardSlotList.size(), 5u);
    EXPECT_FALSE(popup->ControlBattlePassRewardSlotList[2]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup->ControlBattlePassRewardSlotList[2]->BattlePassRewardItem.has_value());
    EXPECT_TRUE(popup->ControlBattlePassRewardSlotList[3]->GetGameObject().ActiveSelf());
}

TEST_F(BattlePassPopup, TheCountdownStopsAtZerosAndTheBackKeyLeavesThePopupOpen) {
    Season(4, {2}, 0, "2024-06-01T00:00:02Z");
    Hold(0);
    auto* popup = Open();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isRemainCountDownStart);
    // Three seconds carry the countdown past the close date, which is two seconds away. The
    // further second below checks that the text rests at zeros and does not run into negative
    // time.
    host.StepSeconds(3.0);
    EXPECT_FALSE(popup->isRemainCountDownStart);
    const std::string zeros = Tonvale::L::Get("popup.battlepass.remaintime", 0, "00", "00", "00");
    EXPECT_EQ(popup->TextRemainTime->GetText(), zeros);
    host.StepSeconds(1.0);
    EXPECT_EQ(popup->TextRemainTime->GetText(), zeros);

    // ClosePopup is the route of the back key and must change nothing here. Only the popup's own
    // back button closes it.
    popup->ClosePopup();
    host.Step(3);
    EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<PopupBattlePass>(), popup);
    Tap(*popup->ButtonBack);
    EXPECT_TRUE(StepUntil([] { return PopupManager::GetPopupFromOpenPopup<PopupBattlePass>() == nullptr; }));
}

TEST_F(BattlePassPopup, TheSeason) {
    Season(12, {4, 9});
    Hold(430, true);
    // Set after Season, which empties the claims. Level 1 is recorded with both its free and its
    // royal reward taken.
    user->UserBattlePassRewardItems = nodes::Records<M::UserBattlePassRewardItem>(
        nlohmann::json::array({nodes::UserBattlePassRewardItem({{"pk", 1}, {"BattlePassRewardItemPk", 101}, {"freeItemState", 2}, {"royalItemState", 2}})})
            .dump()
            .c_str());
    auto* popup = Open();
    ASSERT_TRUE(popup);
    // With 430 experience the row would open at index 3, so it is scrolled back to bring the
    // claimed first column into the picture.
    popup->ScrollViewRewardItem->SetPositionIndex(0);
    host.StepSeconds(1.0);
    const std::string path = tests::TestFolders::Root() + "/battlepass-popup.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // An extra copy is written only when the variable is set. Its result is not asserted, so a
    // failed copy does not fail the test.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/battlepass-popup.png");
    EXPECT_EQ(popup->TextLevel->GetText(), "4");
    EXPECT_TRUE(popup->RectRoyalPassPregress->GetGameObject().ActiveSelf());
}

}  // namespace
