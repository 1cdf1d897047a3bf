/*
 * Opens the item tooltip from rectangles at chosen places and checks its texts, sounds, box
 * position, detail button and track block. One fixture supplies the item, track and map records,
 * and each test opens the tooltip through the same helper, which runs the asynchronous setup to
 * its end. Tests that follow the detail button step frames until a popup exists, and then until
 * its content is filled. The last tests cover two smaller controls, a title and name pair and a
 * line telling where an item can be obtained.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "features/gacha/items/ItemHelper.h"
#include "features/gacha/items/PopupItemTooltip.h"
#include "features/gacha/items/PopupRandomBoxDetail.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Track.h"
#include "models/items/Item.h"
#include "models/items/RewardItem.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "models/items/ItemObtainCondition.h"
#include "models/json/JsonReader.h"
#include "ui/kit/items/ControlHowToGetItem.h"
#include "ui/kit/items/ControlItemTooltip.h"
#include "ui/kit/items/ItemSlotKit.h"
#include "ui/kit/text/CRichText.h"

namespace {

using itemslot::ItemSlotTest;
using itemslot::MakeSlot;
using Tonvale::Models::RewardItem;
using Tonvale::UI::ItemTooltipManager;

// Holds one tooltip that tests may reopen many times, so a case also shows that nothing is left
// over from the one before it.
class ItemTooltip : public ItemSlotTest {
protected:
    void SetUp() override {
        // The base setup comes first, because the lines below already use the canvas and the user
        // it provides.
        ItemSlotTest::SetUp();
        Tonvale::Util::convertedWidth = 1280;
        tooltip = &itemslot::MakeTooltip(*canvas);
        // The records differ where the detail button rule looks: gold has no provideType while
        // icon.star has 1, and the track, story and album items also lack it but have other
        // categories.
        user->Items = tests::nodes::Records<Tonvale::Models::Item>(R"([
            {"pk": 1, "key": "gold", "category": 0},
            {"pk": 2, "key": "randombox.spring", "category": 0, "provideType": 1},
            {"pk": 3, "key": "track.9", "category": 51},
            {"pk": 4, "key": "icon.star", "category": 401, "provideType": 1},
            {"pk": 5, "key": "story.one", "category": 412},
            {"pk": 6, "key": "album.one", "category": 901}])",
                                                    tests::nodes::Item);
        // The track is tied to its item by trackItemKey, which equals the item's key, and to its
        // maps by pk 9.
        user->Tracks = tests::nodes::Records<Tonvale::Models::Track>(
            R"([{"pk": 9, "title": "Wind Song", "trackItemKey": "track.9", "Artist": {"pk": 2, "name": "Wind Artist"}}])",
            tests::nodes::Track);
        // Two of these must not appear as levels of track 9: map 92 has state 0, and map 93
        // belongs to track 8.
        user->Maps = tests::nodes::Records<Tonvale::Models::Map>(R"([
            {"pk": 90, "TrackPk": 9, "mode": 0, "difficulty": 3, "state": 1},
            {"pk": 91, "TrackPk": 9, "mode": 3, "difficulty": 12, "state": 1},
            {"pk": 92, "TrackPk": 9, "mode": 5, "difficulty": 14, "state": 0},
            {"pk": 93, "TrackPk": 8, "mode": 1, "difficulty": 7, "state": 1}])",
                                                                  tests::nodes::Map);
    }

    // Opens the tooltip for `key` from a rect at `at` in the canvas.
    bool Open(const std::string& key, engine::Vector2 at, bool showDetail = true) {
        auto& from = uikit::MakeRect(*canvas, "From", at, {64, 64});
        engine::Ref<engine::RectTransform> rect = engine::RectTransformOf(from);
        // The result tells whether the setup ended, not whether the tooltip is visible: an unknown
        // key also ends normally but leaves it hidden, so tests ask Shown() for that.
        const bool ended = RunToEnd(tooltip->Setup(RewardItem(key, 1), rect, showDetail));
        host.Step(2);
        return ended;
    }
    bool Shown() const { return tooltip->RectTooltipRoot->GetGameObject().ActiveSelf(); }
    // An offset from the place the tooltip was opened at, not a place on the canvas:
    // RectTooltipBasic sits on the source rectangle and this pivot moves the box away from it.
    engine::Vector3 Box() const { return tooltip->RectTooltipBasicPivot->LocalPosition(); }

    ItemTooltipManager* tooltip = nullptr;
};

TEST_F(ItemTooltip, OpensWithTheItemsTextsAndSounds) {
    EXPECT_EQ(ItemTooltipManager::singleton.Get(), tooltip);
    // Read once and dropped, so that the next reading tells what opening the tooltip played.
    Played();
    ASSERT_TRUE(Open("gold", {0, 200}));
    EXPECT_TRUE(Shown());
    const std::vector<std::string> played = Played();
    EXPECT_NE(std::find(played.begin(), played.end(), "sfx/sfx_next"), played.end());
    EXPECT_NE(std::find(played.begin(), played.end(), "sfx/sfx_button_alter"), played.end());
    const Tonvale::Models::Item& gold = (*user->Items)[0];
    EXPECT_EQ(tooltip->TextTooltipTitle->text(), gold.Name());
    EXPECT_EQ(tooltip->TextTooltipCategory->text(), Tonvale::ItemHelper::GetRewardItemCategoryNameString(RewardItem("gold", 1)));
    EXPECT_EQ(tooltip->ControlItemTooltipBasic->RewardItemKey(), "gold");
    // Gold is no track, so the track block stays hidden and the artist text is empty.
    EXPECT_FALSE(tooltip->RectTrackInfo->GetGameObject().ActiveSelf());
    EXPECT_EQ(tooltip->TextArtist->text(), "");

    // The box is centred near the middle of the canvas and 420 wide, so this corner point lies
    // well outside it and the tap dismisses the tooltip.
    host.Tap(engine::Vector2{40, 40});  // beside the box
    host.Step(3);
    EXPECT_FALSE(Shown());
}

// A key without a record is not a failed setup: the task ends, an error is logged, and neither a
// sound nor a box appears. The logged Korean text, "there is no such item", is matched exactly, so
// rewording it breaks this test.
TEST_F(ItemTooltip, UnknownKeyLogsAndShowsNothing) {
    Played();
    ASSERT_TRUE(Open("missing.key", {0, 0}));
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(Played().empty());
    EXPECT_NE(std::find(errors.begin(), errors.end(), "해당 아이템이 없습니다 : missing.key"), errors.end());
}

TEST_F(ItemTooltip, BoxGoesBelowUpperSlotsAboveLowerOnesAndStaysOnScreen) {
    struct Case {
        const char* key;
        engine::Vector2 at;
        float x;
        float y;
    };
    // The background is 220 high, so the box moves 220 / 2 + 50 = 160 up or down, and a track
    // opened upwards gets 160 + 60 = 220. Sideways, the box's centre may lie at most 440 from the
    // middle, which is 640 less 200: a source at -590 needs a shift of 150 to reach -440, and one
    // at -440 needs none.
    const Case cases[] = {
        {"gold", {0, 200}, 0, -160},      // upper half: below, by half the background and 50
        {"gold", {0, -200}, 0, 160},      // lower half: above
        {"track.9", {0, -200}, 0, 220},   // a track 60 higher
        {"track.9", {0, 200}, 0, -160},
        {"gold", {-590, 100}, 150, -160}, // 50 from the left edge of 1280
        {"gold", {590, -100}, -150, 160},
        {"gold", {-440, 100}, 0, -160},   // at the limit: no shift
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + std::string(" ") + std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        // The tooltip is not closed between cases, so an offset kept from an earlier one would
        // show: the last case must return to x = 0 after a shift of -150.
        ASSERT_TRUE(Open(c.key, c.at));
        EXPECT_NEAR(tooltip->RectTooltipBasic->LocalPosition().x, c.at.x, 0.01f);
        EXPECT_NEAR(tooltip->RectTooltipBasic->LocalPosition().y, c.at.y, 0.01f);
        EXPECT_NEAR(Box().x, c.x, 0.01f);
        EXPECT_NEAR(Box().y, c.y, 0.01f);
    }
}

TEST_F(ItemTooltip, BackgroundGrowsWithALongDescription) {
    // Pairs of text height and expected background height. The background is the text plus 150 but
    // at least 220: 100 gives 250, 71 gives 221, while 70 and 60 stay at 220. The tallest comes
    // first, so the second case also proves that the background shrinks again.
    const std::pair<float, float> cases[] = {{100, 250}, {60, 220}, {70, 220}, {71, 221}};
    for (const auto& [text, background] : cases) {
        SCOPED_TRACE(text);
        // The height is set by hand before opening, because the setup reads it to size the
        // background.
        tooltip->TextTooltipDescription->GetRectTransform()->SetSizeDelta({380, text});
        ASSERT_TRUE(Open("gold", {0, 200}));
        EXPECT_FLOAT_EQ(tooltip->RectTooltipBasicBG->Rect().height, background);
        EXPECT_FLOAT_EQ(tooltip->RectTooltipBasicBG->Rect().width, 420) << "the width stays";
        // The box moves with its size: a 250 high background is placed at -(125) - 50 = -175.
        EXPECT_NEAR(Box().y, -(background / 2) - 50, 0.01f);
    }
}

TEST_F(ItemTooltip, DetailButtonRule) {
    struct Case {
        const char* key;
        bool asked;
        bool shown;
    };
    // A random box ignores the caller's wish. Other items need both the request and the right kind
    // of item: icon.star fails through its provideType, whereas the track, story and album lack
    // provideType just as gold does and are still refused.
    const Case cases[] = {
        {"randombox.spring", false, true},  // a random box always has it
        {"randombox.spring", true, true},
        {"gold", true, true},               // provided once
        {"gold", false, false},
        {"icon.star", true, false},         // not provided once
        {"track.9", true, false},
        {"story.one", true, false},
        {"album.one", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + std::string(c.asked ? " asked" : ""));
        ASSERT_TRUE(Open(c.key, {0, 0}, c.asked));
        // The rule and the button object are checked apart, since the object could keep its state
        // from the previous case.
        EXPECT_EQ(tooltip->IsShowDetailButton(), c.shown);
        EXPECT_EQ(tooltip->RectShowDetail->GetGameObject().ActiveSelf(), c.shown);
    }
}

TEST_F(ItemTooltip, DetailOpensTheRandomBoxOrTheItemPopup) {
    ASSERT_TRUE(Open("randombox.spring", {0, 0}, false));
    Played();
    // The tap goes through the object path, so it depends on the names in the tooltip's hierarchy
    // and on the button being reachable on screen.
    host.Tap("Slots/Tooltip/Root/Basic/Pivot/ShowDetail/Button");
    // The popup doesn't open within the click itself; up to 30 frames are allowed for it to
    // appear.
    ASSERT_TRUE(host.StepUntil([] { return Tonvale::UI::PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupRandomBoxDetail>(); }, 30));
    EXPECT_FALSE(Shown());
    const std::vector<std::string> played = Played();
    EXPECT_NE(std::find(played.begin(), played.end(), "sfx/sfx_open"), played.end());
    auto* box = Tonvale::UI::PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupRandomBoxDetail>();
    const std::string boxTitle = Tonvale::L::Get("popup.randombox.title", user->Items->at(1).Name());
    // The popup is registered before its title is filled, so the text is awaited separately, with
    // a null check for the first frames.
    ASSERT_TRUE(host.StepUntil([&] { return box->TextTitle && box->TextTitle->text() == boxTitle; }, 10));
    // The random box has to be gone before the second half, whose last check is that no such popup
    // is open.
    Tonvale::UI::PopupManager::CloseAllPopup();
    host.Step(3);

    ASSERT_TRUE(Open("gold", {0, 0}, true));
    tooltip->OnClickShowDetail();
    ASSERT_TRUE(host.StepUntil([] { return Tonvale::UI::PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupItemTooltip>(); }, 30));
    auto* item = Tonvale::UI::PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupItemTooltip>();
    // Here too the popup comes first and its reward later; reading the optional before it has a
    // value would be an error.
    ASSERT_TRUE(host.StepUntil([&] { return item->currentRewardItem.has_value(); }, 10));
    EXPECT_EQ(item->currentRewardItem->Key(), "gold");
    EXPECT_FALSE(Tonvale::UI::PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupRandomBoxDetail>());
}

TEST_F(ItemTooltip, RandomAnywhereInTheKeyOpensTheBox) {
    // This replaces the whole collection. The new key has "random" in its middle and doesn't begin
    // with "randombox", which tells a search in the whole key from a test of its start.
    user->Items = tests::nodes::Records<Tonvale::Models::Item>(R"([{"pk": 7, "key": "box.random.spring", "category": 0}])", tests::nodes::Item);
    ASSERT_TRUE(Open("box.random.spring", {0, 0}, true));
    tooltip->OnClickShowDetail();
    ASSERT_TRUE(host.StepUntil([] { return Tonvale::UI::PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupRandomBoxDetail>(); }, 30));
    EXPECT_FALSE(Tonvale::UI::PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupItemTooltip>());
}

TEST_F(ItemTooltip, TrackListsEightLevelsAndItsArtist) {
    ASSERT_TRUE(Open("track.9", {0, 0}));
    EXPECT_TRUE(tooltip->RectTrackInfo->GetGameObject().ActiveSelf());
    // One text for each mode from 0 to 7. Mode 0 has difficulty 3 and mode 3 has 12, written with
    // an S in front. Mode 1 shows a dash because its map belongs to another track, mode 5 because
    // its map has state 0, and the rest because they have no map.
    const char* levels[] = {"3", "-", "-", "S12", "-", "-", "-", "-"};
    // The count is asserted, not just expected, because the loop below indexes the list up to 7.
    ASSERT_EQ(tooltip->TextTrackLevels.size(), 8u);
    for (int mode = 0; mode < 8; ++mode) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(tooltip->TextTrackLevels[static_cast<std::size_t>(mode)]->text(), levels[mode]);
    }
    EXPECT_EQ(tooltip->TextArtist->text(), "Wind Artist");
    // Another item clears the artist and hides the track block.
    ASSERT_TRUE(Open("gold", {0, 0}));
    EXPECT_FALSE(tooltip->RectTrackInfo->GetGameObject().ActiveSelf());
    EXPECT_EQ(tooltip->TextArtist->text(), "");
}

TEST_F(ItemTooltip, DescriptionLineBreaks) {
    // The description comes from the localisation table; a missing entry yields its placeholder line.
    ASSERT_TRUE(Open("gold", {0, 0}));
    const std::string description = (*user->Items)[0].Description();
    std::string expected;
    // Rebuilds the expected text independently: a backslash followed by the letter n, two
    // characters in the table's text, becomes one line break. At the last character compare() sees
    // just that one character, so it can't match or read past the end.
    for (std::size_t i = 0; i < description.size(); ++i)
        if (description.compare(i, 2, "\\n") == 0) {
            expected += '\n';
            // Skips the letter n, which would otherwise be copied after the line break.
            ++i;
        } else {
            expected += description[i];
        }
    EXPECT_EQ(tooltip->TextTooltipDescription->text(), expected);
}

TEST_F(ItemTooltip, LegacyTextPairNamesTheSlotsItem) {
    auto& object = uikit::MakeRect(*canvas, "Legacy", {}, {200, 60});
    auto& legacy = object.AddComponent<Tonvale::UI::ControlItemTooltip>();
    // Despite its name, the title text receives the category's name; the item's own name goes to
    // TextTooltipName.
    legacy.TextTooltipTitle = &itemslot::TooltipText(object, "Title", {}, {200, 30}, 18);
    legacy.TextTooltipName = &itemslot::TooltipText(object, "Name", {}, {200, 30}, 18);
    auto slot = MakeSlot(*canvas, "Slot", {});
    // The slot must have its reward before the tooltip reads it in SetTooltip.
    ASSERT_TRUE(RunToEnd(slot.item->SetupAsync(RewardItem("icon.star", 1), Tonvale::Models::RewardState::PROCEEDING, nullptr)));
    legacy.SetTooltip(*slot.item);
    EXPECT_EQ(legacy.TextTooltipTitle->text(), Tonvale::ItemHelper::GetRewardItemCategoryNameString("icon.star"));
    EXPECT_EQ(legacy.TextTooltipName->text(), Tonvale::ItemHelper::GetRewardItemNameString("icon.star"));
    // The second overload takes a reward directly, and must replace the texts taken from the slot.
    legacy.SetTooltip(RewardItem("gold", 3));
    EXPECT_EQ(legacy.TextTooltipName->text(), Tonvale::ItemHelper::GetRewardItemNameString("gold"));
}

}  // namespace

namespace {

TEST_F(ItemTooltip, WayToObtainShowsItsPlaceAndMovesOnlyWhereItCan) {
    auto& object = uikit::MakeRect(*canvas, "HowToGet", {0, -300}, {400, 60});
    // The object is off while the component is added and its texts and button are assigned, so
    // everything is in place when it is turned on.
    object.SetActive(false);
    auto& line = object.AddComponent<Tonvale::UI::ControlHowToGetItem>();
    line.TextDescription = &itemslot::TooltipText(object, "Text", {}, {300, 40}, 18);
    line.TextDescriptionShadow = &itemslot::TooltipText(object, "Shadow", {}, {300, 40}, 18);
    auto& move = uikit::MakeImage(object, "Move", {160, 0}, {60, 40});
    line.ButtonMoveToGet = &move.GetGameObject().AddComponent<Tonvale::UI::CButton>();
    object.SetActive(true);
    const Tonvale::Models::ItemObtainCondition condition(tests::ParsedJson(nlohmann::json{
        {"pk", 1}, {"itemKey", "gold"}, {"place", "Gacha"}, {"targetPk", 3}, {"state", 1}}));
    line.Setup(condition);
    // Expected values come from the same helper the rest of the interface uses, so the test ties
    // the control to the helper's answer and not to a fixed wording.
    EXPECT_EQ(line.TextDescription->text(), Tonvale::ItemHelper::GetItemObtainConditionDescription(condition));
    EXPECT_EQ(line.TextDescriptionShadow->text(), line.TextDescription->text());
    // The move button follows the helper's answer for this condition, whichever it is.
    EXPECT_EQ(move.GetGameObject().ActiveSelf(), Tonvale::ItemHelper::IsCanMoveObtainTarget(condition));
    EXPECT_EQ(line.itemObtainCondition->Place, "Gacha");
}

}  // namespace
