/*
 * Tests the currency bar's extra slots, which appear for the items a scene or popup asks for,
 * along with tooltips and the way a slot leads to obtaining its item. Items enter in two ways:
 * through a screen's own list, which survives a refresh, or directly through Indicator, which
 * lasts only until the next one. Slots are kept in a list and hidden rather than destroyed, so the
 * tests compare the visible keys and the size of that list separately. Guests and touch blocks are
 * set through global state before the tap or call under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Format.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/Logger.h"
#include "engine/core/RectTransform.h"
#include "features/lobby/signin/PopupLogin2.h"
#include "frame/indicator/ControlCurrencyEnergyGreenSlot.h"
#include "frame/indicator/ControlCurrencyFragmentSlot.h"
#include "frame/indicator/ControlCurrencyMultiPurposeSlot.h"
#include "frame/indicator/IndicatorTestKit.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/util/Util.h"
#include "ui/kit/items/ItemTooltipManager.h"
#include "ui/kit/text/CRichText.h"

namespace {

using indicatortest::IndicatorTest;
using Tonvale::UI::ControlCurrencyMultiPurposeSlot;
using Tonvale::UI::Indicator;
using Tonvale::UI::PopupManager;

// The keys of the shown extra slots, left to right.
std::vector<std::string> ShownMultiPurposeKeys(const Tonvale::UI::ControlIndicatorCurrency& currency) {
    // Goes by the order of the children and not by ControlMultiPurposeSlotList, since only the
    // former says where a slot stands. Children without the slot component are other parts of the
    // bar, and inactive ones are slots waiting for reuse, so both are passed over.
    std::vector<std::string> keys;
    engine::GameObject& content = currency.RectCurrencyContent->GetGameObject();
    for (int32_t i = 0; i < content.ChildCount(); ++i) {
        engine::GameObject* child = content.GetChild(i);
        auto* slot = child->GetComponent<ControlCurrencyMultiPurposeSlot>();
        if (slot && child->ActiveSelf()) keys.push_back(slot->MultiPurposeItem().Key);
    }
    return keys;
}

using Keys = std::vector<std::string>;

TEST_F(IndicatorTest, TheTopPopupsItemsReplaceTheScenesUntilItCloses) {
    auto* scene = Current<frametest::SceneAlpha>();
    scene->AddMultiPurposeItem("darkmooncoin", false, engine::DateTime());
    scene->AddMultiPurposeItem("starbit.default", false, engine::DateTime());
    EXPECT_EQ(ShownMultiPurposeKeys(*currency), (Keys{"starbit.default", "darkmooncoin"}));  // the newest stands first

    // The popup leaves the flags as they are, so whatever changes in the slots comes from its item
    // list and not from the bar being shown differently.
    PopupManager::ShowPopup<Tonvale::UI::PopupAlert>(Tonvale::UI::PopupAlertArgs("hello"), true,
                                                     VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    host.Step(3);
    Tonvale::UI::Popup* popup = PopupManager::GetCurrentPopup();
    ASSERT_TRUE(popup);
    popup->AddMultiPurposeItem("missionclearticket.daily", false, engine::DateTime());
    // Adding an item to the top popup takes effect at once, and the scene's two items give way to
    // it.
    EXPECT_EQ(ShownMultiPurposeKeys(*currency), (Keys{"missionclearticket.daily"}));
    // Hidden slots are kept for reuse: nothing new was made for the popup's item.
    EXPECT_EQ(currency->ControlMultiPurposeSlotList.size(), 2u);

    PopupManager::ClosePopup(popup);
    host.Step(3);
    // The scene's items come back from its own list, without being added again. Their order is
    // left open here: two keys with both names among them means exactly those two, without
    // duplicates.
    Indicator::RefreshMultiPurposeSlot();
    const Keys shown = ShownMultiPurposeKeys(*currency);
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "darkmooncoin"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "starbit.default"), shown.end());
}

TEST_F(IndicatorTest, OneKeyAskedTwiceGivesOneSlot) {
    auto* scene = Current<frametest::SceneAlpha>();
    scene->AddMultiPurposeItem("darkmooncoin", false, engine::DateTime());
    // The second request differs in its temporary flag and the third goes past the scene's list,
    // yet the key alone decides that they share one slot.
    scene->AddMultiPurposeItem("darkmooncoin", true, engine::DateTime());
    Indicator::AddMultiPurposeSlot("darkmooncoin", false, engine::DateTime());
    EXPECT_EQ(ShownMultiPurposeKeys(*currency), (Keys{"darkmooncoin"}));
    EXPECT_EQ(currency->ControlMultiPurposeSlotList.size(), 1u);

    // A slot shown directly, without the screen's list, goes with the next refresh.
    Indicator::AddMultiPurposeSlot("starbit.default", false, engine::DateTime());
    EXPECT_TRUE(currency->IsMultiPurposeSlotVisible("starbit.default"));
    // The refresh builds the slots from the screen's list again. Only darkmooncoin is in it, so
    // starbit.default disappears although nobody removed it.
    Indicator::RefreshMultiPurposeSlot();
    EXPECT_EQ(ShownMultiPurposeKeys(*currency), (Keys{"darkmooncoin"}));

    Indicator::RemoveMultiPurposeSlot("darkmooncoin");
    EXPECT_TRUE(ShownMultiPurposeKeys(*currency).empty());
    // A scene switch hides them all.
    scene->AddMultiPurposeItem("starbit.default", false, engine::DateTime());
    SwitchTo<frametest::SceneBeta>();
    EXPECT_TRUE(ShownMultiPurposeKeys(*currency).empty());
}

TEST_F(IndicatorTest, AnUnknownKeyIsLoggedAndItsSlotHides) {
    std::vector<std::string> errors;
    // The sink writes into a local vector, so it is taken off again before the first ASSERT that
    // could leave the test early.
    engine::Logger::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    Indicator::AddMultiPurposeSlot("unknown.coin", false, engine::DateTime());
    engine::Logger::SetSink({});
    EXPECT_NE(std::find(errors.begin(), errors.end(), "해당 아이템이 없습니다 : unknown.coin"), errors.end());
    EXPECT_TRUE(ShownMultiPurposeKeys(*currency).empty());
    // The slot is made before the key is looked up, so an unknown key still leaves one slot
    // behind, hidden.
    ASSERT_EQ(currency->ControlMultiPurposeSlotList.size(), 1u);
    // The hidden slot is the free one for the next item, which counts up from 0.
    Indicator::AddMultiPurposeSlot("starbit.default", false, engine::DateTime());
    EXPECT_EQ(currency->ControlMultiPurposeSlotList.size(), 1u);
    // The list holds a base type, hence the cast. Index 0 is the slot that failed above, now
    // showing another item.
    auto* slot = static_cast<ControlCurrencyMultiPurposeSlot*>(currency->ControlMultiPurposeSlotList[0].Get());
    EXPECT_EQ(slot->MultiPurposeItemEasing->EasingItemAmount, 0);
    // The user holds 12 of starbit.default, so the count runs from 0 to 12 and has at most 120
    // frames to get there.
    ASSERT_TRUE(host.StepUntil([&] { return slot->TextItemAmount->text() == "12"; }, 120));
}

// Compares an item with time left to one that ran out five seconds ago. The first keeps its
// countdown, while the second loses the countdown and its temporary mark but stays visible.
TEST_F(IndicatorTest, ATemporaryItemCountsDownToItsExpiry) {
    const engine::DateTime now = engine::Clock::UtcNow();
    Indicator::AddMultiPurposeSlot("darkmooncoin", true, now + engine::TimeSpan(1, 2, 3, 4));
    Indicator::AddMultiPurposeSlot("starbit.default", true, now - engine::TimeSpan(0, 0, 5));
    // The list keeps the order in which slots were made, so index 0 is the first item added,
    // although on the screen the newest stands first.
    auto* lasting = static_cast<ControlCurrencyMultiPurposeSlot*>(currency->ControlMultiPurposeSlotList[0].Get());
    auto* expired = static_cast<ControlCurrencyMultiPurposeSlot*>(currency->ControlMultiPurposeSlotList[1].Get());
    EXPECT_TRUE(lasting->RectExpireDate->GetGameObject().ActiveSelf());
    host.Step();
    EXPECT_TRUE(lasting->RectExpireDate->GetGameObject().ActiveSelf());
    // One frame after an expiry of 1 day, 2 hours, 3 minutes and 4 seconds was set, the text
    // already reads 3 seconds: 1, 2, 3, 4 goes in and 1, 2, 3, 3 is expected.
    const std::string expected = engine::Format(Tonvale::Util::GetRemainTimeFormat(false), 1, 2, 3, 3);
    EXPECT_EQ(lasting->TextExpireDate->text(), expected);
    // Past its expiry already: the countdown is gone after the first frame, the slot stays.
    EXPECT_FALSE(expired->RectExpireDate->GetGameObject().ActiveSelf());
    // Running out rewrites the slot's item as a lasting one, so later frames have no countdown
    // left to handle.
    EXPECT_FALSE(expired->MultiPurposeItem().IsTemporary);
    EXPECT_TRUE(expired->GetGameObject().ActiveSelf());
}

TEST_F(IndicatorTest, AGuestTappingAnExtraSlotGetsTheLogin) {
    Indicator::AddMultiPurposeSlot("darkmooncoin", false, engine::DateTime());
    // The tap is aimed at the slot's place on the screen, so the new slot gets two frames to
    // settle first.
    host.Step(2);
    // The slot was added for the signed-in user and is still there to tap after the guest takes
    // over.
    Tonvale::Global::SetUser(SignedInUser(true));
    TapObject(currency->ControlMultiPurposeSlotList[0]->GetGameObject());
    host.Step(3);
    EXPECT_TRUE(PopupManager::IsPopupOpend<Tonvale::UI::PopupLogin2>());
}

}  // namespace

namespace {

TEST_F(IndicatorTest, TooltipSlotsShowTheirItemEvenWhileTheBarIsBlocked) {
    // The manager is put on the canvas by the test, so the tooltip's state can be read directly
    // from it.
    auto tooltipObject = engine::GameObject::CreateUI("ItemTooltipManager", root->Find("Canvas"));
    auto& tooltip = tooltipObject->AddComponent<Tonvale::UI::ItemTooltipManager>();
    Indicator::AddMultiPurposeSlot("darkmooncoin", false, engine::DateTime());
    host.Step(2);
    Indicator::SetPreventTouchCurrency(true);  // the tooltips do not ask
    struct Case {
        engine::GameObject* slot;
        const char* key;
    };
    for (const Case& c : {Case{&currency->ControlCurrencyEnergyGreen->GetGameObject(), "energy.green"},
                          Case{&currency->ControlMultiPurposeSlotList[0]->GetGameObject(), "darkmooncoin"}}) {
        SCOPED_TRACE(c.key);
        // Cleared for each case, so the item left by the previous tap cannot pass for this one's.
        tooltip.currentRewardItem.reset();
        TapObject(*c.slot);
        host.Step(3);
        ASSERT_TRUE(tooltip.currentRewardItem.has_value());
        EXPECT_EQ(tooltip.currentRewardItem->Key(), c.key);
        EXPECT_TRUE(tooltip.isShowDetail);
    }
}

// Runs ObtainItem three times: as a signed-in user, as a guest while everything is blocked, and as
// a guest after the block is lifted. The task must end each time, whether or not a popup follows.
TEST_F(IndicatorTest, ObtainingAnItemEndsUnblockedAndAGuestGetsTheLogin) {
    auto& slot = *currency->ControlCurrencyFragment;
    bool ended = false;
    // The task is driven by the host's frames, so the handle is kept in a variable while the loop
    // below steps it to its end.
    auto run = engine::Run(indicatortest::MarkEnd(slot.ObtainItem("fragment"), ended));
    ASSERT_TRUE(host.StepUntil([&] { return ended; }, 30));
    EXPECT_FALSE(bar->IsPreventTouchCurrency());  // unblocked again once there was nowhere to go
    EXPECT_EQ(PopupManager::Count(), 0);

    Tonvale::Global::SetUser(SignedInUser(true));
    Indicator::SetPreventTouchIndiciatorAll(true);  // blocked: not even the login
    // Without this reset StepUntil would return at once on the value left by the run before.
    ended = false;
    auto blocked = engine::Run(indicatortest::MarkEnd(slot.ObtainItem("fragment"), ended));
    ASSERT_TRUE(host.StepUntil([&] { return ended; }, 30));
    // The task's end does not prove that no popup is on its way, so a few more frames pass before
    // the count is read.
    host.Step(3);
    EXPECT_EQ(PopupManager::Count(), 0);
    Indicator::SetPreventTouchIndiciatorAll(false);
    ended = false;
    // The same call with the same guest now brings up the login, so it was the block alone that
    // held it back before.
    auto guest = engine::Run(indicatortest::MarkEnd(slot.ObtainItem("fragment"), ended));
    ASSERT_TRUE(host.StepUntil([&] { return ended; }, 30));
    host.Step(3);
    EXPECT_TRUE(PopupManager::IsPopupOpend<Tonvale::UI::PopupLogin2>());
}

}  // namespace
