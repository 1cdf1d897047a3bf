// The item popups: the item in full with its ways to obtain it, a random box's contents by rising
// chance, and the full reward list that cannot be closed while it loads.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/ScreenCapture.h"
#include "features/gacha/PopupShowAllItems.h"
#include "features/gacha/items/ControlItemTooltipDetail.h"
#include "features/gacha/items/ItemHelper.h"
#include "features/gacha/items/PopupItemTooltip.h"
#include "features/gacha/items/PopupRandomBoxDetail.h"
#include "features/lobby/AccountPopupKit.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/tasks/MultiTask.h"
#include "models/gacha/RandomBoxPercentage.h"
#include "models/items/Item.h"
#include "models/items/ItemObtainCondition.h"
#include "models/items/RewardItem.h"
#include "net/User.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "support/TestFolders.h"
#include "ui/kit/items/ControlHowToGetItem.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using Tonvale::L;
using Tonvale::UI::PopupManager;
namespace Models = Tonvale::Models;
namespace nodes = tests::nodes;

// Gives one entry for each slot, in slot order, so a single comparison with a list of keys checks
// both order and count. A null slot, or one whose reward is not set, becomes "(none)" instead of
// being dereferenced.
std::vector<std::string> SlotKeys(const std::vector<engine::Ref<Tonvale::UI::ControlItem>>& slots) {
    std::vector<std::string> keys;
    for (const auto& slot : slots) keys.push_back(slot && slot->rewardItemSelf ? slot->rewardItemSelf->Key() : "(none)");
    return keys;
}

// Gives the tests a fixed clock and a four-item catalogue. They read that catalogue by position:
// at(0) is the ticket, at(2) the spring box and at(3) the empty box, so new items belong at the
// end.
class ItemPopups : public accounttest::AccountPopupTest {
protected:
    void SetUp() override {
        AccountPopupTest::SetUp();
        engine::Clock::SetFixed(engine::DateTime(2025, 5, 5, 12, 0, 0, engine::DateTimeKind::Utc));
        user->Items = tests::nodes::Records<Models::Item>(R"([
            {"pk": 1, "key": "gachaticket.basic", "category": 0}, {"pk": 2, "key": "candy", "category": 0},
            {"pk": 20, "key": "box.random.spring", "category": 0}, {"pk": 21, "key": "box.random.empty", "category": 0}])",
                                                          nodes::Item);
    }
    void TearDown() override {
        // The fixed time is static state and would carry over into the next test if it were not
        // reset here.
        engine::Clock::Reset();
        AccountPopupTest::TearDown();
    }
    // Replaces the user's whole condition list with the records of a JSON array. It has to run
    // before a popup opens, because the popup builds its lines from this list.
    void Conditions(const char* json) {
        std::vector<Models::ItemObtainCondition> records;
        for (const auto& node : nlohmann::json::parse(json)) records.emplace_back(tests::ParsedJson(node));
        user->ItemObtainConditions = std::make_shared<const std::vector<Models::ItemObtainCondition>>(std::move(records));
    }
    // A null component counts as not shown; the null test comes first, so a missing button gives
    // false and no crash.
    static bool Shown(const engine::Component* component) { return component && component->GetGameObject().ActiveSelf(); }
};

TEST_F(ItemPopups, TheItemInFullWithEveryWayToObtainIt) {
    // Record 2 belongs to another item and must be left out. Record 3 belongs to the ticket but
    // names product 99, which this test does not set up, so it still makes a line but one without
    // a route.
    Conditions(R"([
        {"pk": 1, "itemKey": "gachaticket.basic", "place": "Achievement", "targetPk": 0, "state": 1},
        {"pk": 2, "itemKey": "candy", "place": "Achievement", "targetPk": 0, "state": 1},
        {"pk": 3, "itemKey": "gachaticket.basic", "place": "DirodivoShop", "targetPk": 99, "state": 1}])");
    auto* popup = Open<Tonvale::UI::PopupItemTooltip>(Tonvale::UI::PopupItemTooltipArgs(Models::RewardItem("gachaticket.basic", 3)));
    ASSERT_TRUE(popup);
    // The popup can exist before its detail part is filled. The wait also protects the later reads
    // through rewardItemSelf, which are undefined while the optional is empty.
    ASSERT_TRUE(StepUntil([&] { return popup->ItemTooltipDetail->rewardItemSelf.has_value(); }));
    const Models::Item& item = user->Items->at(0);
    EXPECT_EQ(popup->TextName->GetText(), item.Name());
    EXPECT_EQ(popup->TextCategory->GetText(), Tonvale::ItemHelper::GetRewardItemCategoryNameString(Models::RewardItem("gachaticket.basic", 3)));
    EXPECT_EQ(popup->ItemTooltipDetail->rewardItemSelf->Key(), "gachaticket.basic");

    // Two lines, in the conditions' order; only the place that can be followed has its button.
    ASSERT_EQ(popup->howToGetItems.size(), 2u);
    EXPECT_EQ(popup->howToGetItems[0]->TextDescription->GetText(), L::Get("itemobtain.get.achievement"));
    EXPECT_TRUE(Shown(popup->howToGetItems[0]->ButtonMoveToGet.Get()));
    EXPECT_EQ(popup->howToGetItems[1]->TextDescription->GetText(), L::Get("popup.userprofile.cannotobtain"));
    EXPECT_FALSE(Shown(popup->howToGetItems[1]->ButtonMoveToGet.Get()));

    host.Step(20);
    EXPECT_TRUE(engine::ScreenCapture::CaptureScreenshot(tests::TestFolders::Root() + "/item_detail_popup.png"));
    // A second copy is written when the environment names a folder. Its result is not checked, so
    // a folder that cannot be written does not fail the test.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/item_detail_popup.png");

    // The close-detail button closes it.
    Tap(*popup->ButtonCloseDetail);
    // Closing may take several steps after the tap, so the state is polled and not read once.
    EXPECT_TRUE(StepUntil([] { return !PopupManager::IsPopupOpend<Tonvale::UI::PopupItemTooltip>(); }));
}

TEST_F(ItemPopups, AnUnknownItemClosesAndAnItemWithoutConditionsListsNothing) {
    Conditions("[]");
    // Shown directly and not through Open, because no popup is expected to remain and there is no
    // pointer to work with. The key is absent from the catalogue that SetUp fills.
    PopupManager::ShowPopup<Tonvale::UI::PopupItemTooltip>(Tonvale::UI::PopupItemTooltipArgs(Models::RewardItem("nothing.here", 1)), true,
                                                           VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    host.Step(10);
    EXPECT_FALSE(PopupManager::IsPopupOpend<Tonvale::UI::PopupItemTooltip>());

    // Candy is in the catalogue, so this popup stays open; the empty condition list leaves it with
    // no lines and is no reason to close.
    auto* popup = Open<Tonvale::UI::PopupItemTooltip>(Tonvale::UI::PopupItemTooltipArgs(Models::RewardItem("candy", 1)));
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->howToGetItems.empty());
}

TEST(ItemPopupText, DescriptionLineBreaks) {
    // In the source "\\n" is two characters, a backslash and an n. Each such pair becomes one
    // newline, so two pairs in a row leave an empty line between the words.
    EXPECT_EQ(Tonvale::UI::PopupItemTooltip::DescriptionText("one\\ntwo\\n\\nthree"), "one\ntwo\n\nthree");
    // A backslash that is not followed by n stays as it is.
    EXPECT_EQ(Tonvale::UI::PopupItemTooltip::DescriptionText("no breaks \\ here"), "no breaks \\ here");
}

TEST_F(ItemPopups, ABoxListsItsRarestContentFirst) {
    // The spring box has pk 20, so the record with ItemPk 30 drops out and four remain. By
    // proportion they run 0.1, 0.3, 0.3, 0.5; the two equal ones keep their order in the list,
    // fragment before darkmatter, so the sort must not swap ties.
    user->RandomBoxPercentages = tests::nodes::Records<Models::RandomBoxPercentage>(R"([
        {"appearProportion": 0.5, "appearItemKey": "candy", "value": 5, "ItemPk": 20},
        {"appearProportion": 0.2, "appearItemKey": "other.box", "value": 1, "ItemPk": 30},
        {"appearProportion": 0.1, "appearItemKey": "gachaticket.basic", "value": 1, "ItemPk": 20},
        {"appearProportion": 0.3, "appearItemKey": "fragment", "value": 100, "ItemPk": 20},
        {"appearProportion": 0.3, "appearItemKey": "darkmatter", "value": 2, "ItemPk": 20}])");
    auto* popup = Open<Tonvale::UI::PopupRandomBoxDetail>(Tonvale::UI::PopupRandomBoxDetailArgs("box.random.spring"));
    ASSERT_TRUE(popup);
    // The size is tested first, because back() on an empty list is undefined. Waiting for the last
    // slot's reward covers the time in which slots exist but are not yet filled.
    ASSERT_TRUE(StepUntil([&] { return popup->items.size() == 4 && popup->items.back()->rewardItemSelf.has_value(); }));
    EXPECT_EQ(SlotKeys(popup->items), (std::vector<std::string>{"gachaticket.basic", "fragment", "darkmatter", "candy"}));
    // The last slot is candy; its amount is the record's "value" of 5 and has nothing to do with
    // the proportion of 0.5.
    EXPECT_EQ(popup->items[3]->rewardItemSelf->Value, 5);
    EXPECT_TRUE(popup->items[0]->IsShowItemTooltip);
    EXPECT_EQ(popup->TextTitle->GetText(), L::Get("popup.randombox.title", user->Items->at(2).Name()));
    PopupManager::CloseAllPopup();
    // The steps let the closed popup go before the same type is opened again; from here the old
    // pointer is not read but reassigned.
    host.Step(2);

    // A box without records shows its title over an empty list; an unknown box closes.
    popup = Open<Tonvale::UI::PopupRandomBoxDetail>(Tonvale::UI::PopupRandomBoxDetailArgs("box.random.empty"));
    ASSERT_TRUE(popup);
    // The percentage records from above are still set. None has ItemPk 21, so the filter leaves an
    // empty list, which is a valid content and does not close the popup.
    EXPECT_TRUE(popup->items.empty());
    EXPECT_EQ(popup->TextTitle->GetText(), L::Get("popup.randombox.title", user->Items->at(3).Name()));
    PopupManager::CloseAllPopup();
    host.Step(2);
    PopupManager::ShowPopup<Tonvale::UI::PopupRandomBoxDetail>(Tonvale::UI::PopupRandomBoxDetailArgs("box.random.gone"), true,
                                                               VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    host.Step(10);
    EXPECT_FALSE(PopupManager::IsPopupOpend<Tonvale::UI::PopupRandomBoxDetail>());
}

// Takes a pointer so that the waiting task sees the flag change later; a copied bool would stay
// false for good. The flag must outlive the task.
engine::Task<void> HoldBatch(const bool* release) { co_await engine::WaitUntil([release] { return *release; }); }

TEST_F(ItemPopups, ShowAllStartsAtTheIndexAndStaysOpenWhileItLoads) {
    std::vector<Models::RewardItem> lines;
    // The keys alternate between two values, so the amounts 1 to 10 are what tells the lines
    // apart: index 0 has amount 1, index 3 has amount 4.
    for (int i = 0; i < 10; ++i) lines.emplace_back(i % 2 ? "candy" : "gachaticket.basic", i + 1);

    // Another screen's batch holds the shared runner, so the list waits and cannot be closed meanwhile.
    bool release = false;
    VodiVoza::MultiTask::AddTask(HoldBatch(&release));
    // Starts the shared runner without waiting for it, since it cannot finish before release is
    // set. This has to happen before the popup opens, or the list would load at once.
    VodiVoza::LoomTaskExtension::Run(VodiVoza::MultiTask::RunMultiTask(), VodiVoza::LoomTaskLevel::LEVEL_0);
    host.Step();
    // The index counts from 0, so 3 makes the fourth line the first one listed.
    auto* popup = Open<Tonvale::UI::PopupShowAllItems>(Tonvale::UI::PopupShowAllItemsArgs(lines, 4 - 1));
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->initialized);
    // Tries the three ways to close in turn: the Escape key, the close button and a direct
    // ClosePopup call. All must be ignored while initialized is false.
    host.TapKey(engine::KeyCode::Escape);
    host.Step(3);
    Tap(*popup->ButtonClose);
    popup->ClosePopup();
    host.Step(3);
    EXPECT_TRUE(PopupManager::IsPopupOpend<Tonvale::UI::PopupShowAllItems>());

    // Ends the held batch, which frees the runner for the popup's own loading.
    release = true;
    ASSERT_TRUE(StepUntil([&] { return popup->initialized; }));
    std::vector<int64_t> amounts;
    // An unfilled slot gives -1, which no line has as its amount, so it shows up as a mismatch
    // below.
    for (const auto& slot : popup->items) amounts.push_back(slot->rewardItemSelf ? slot->rewardItemSelf->Value : -1);
    // Index 3 skips the amounts 1, 2 and 3 and leaves seven lines.
    EXPECT_EQ(amounts, (std::vector<int64_t>{4, 5, 6, 7, 8, 9, 10}));
    // The same key that was ignored during loading closes the popup now.
    host.TapKey(engine::KeyCode::Escape);
    EXPECT_TRUE(StepUntil([] { return !PopupManager::IsPopupOpend<Tonvale::UI::PopupShowAllItems>(); }));

    // A start beyond the list, or below 0, is an empty list or the whole one.
    popup = Open<Tonvale::UI::PopupShowAllItems>(Tonvale::UI::PopupShowAllItemsArgs(lines, 12));
    ASSERT_TRUE(popup);
    // An empty list has to reach initialized as well, because closing depends on it.
    ASSERT_TRUE(StepUntil([&] { return popup->initialized; }));
    EXPECT_TRUE(popup->items.empty());
    PopupManager::CloseAllPopup();
    host.Step(2);
    popup = Open<Tonvale::UI::PopupShowAllItems>(Tonvale::UI::PopupShowAllItemsArgs(lines, -2));
    ASSERT_TRUE(popup);
    ASSERT_TRUE(StepUntil([&] { return popup->initialized; }));
    // The start of -2 is treated as 0, so all ten lines appear.
    EXPECT_EQ(popup->items.size(), 10u);
}

}  // namespace
