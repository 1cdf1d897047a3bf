// Where an item can be obtained: the place texts, which places can be followed from where the player
// stands, the question and the move with its end callback, the constellation search and the track lock
// reasons.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Templates.h"
#include "features/gacha/SceneGacha.h"
#include "features/gacha/items/ItemHelper.h"
#include "features/lobby/AccountPopupKit.h"
#include "features/lab/SceneZuzuLab.h"
#include "features/lobby/signin/PopupLogin2.h"
#include "features/missions/PopupPerformerLevel.h"
#include "features/missions/SceneAchievement.h"
#include "features/shop/PopupShopManager.h"
#include "frame/FrameTestKit.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"
#include "frame/tasks/LoomTask.h"
#include "models/catalogue/Map.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/characters/CharacterAwaken.h"
#include "models/characters/CharacterRewardSystem.h"
#include "models/characters/ConstellationCharacter.h"
#include "models/items/Item.h"
#include "models/items/ItemObtainCondition.h"
#include "models/lab/LabProduct.h"
#include "models/shop/Product.h"
#include "models/story/ZoveChapter.h"
#include "net/User.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"

namespace {

using Json = nlohmann::json;
using Tonvale::ItemHelper;
using Tonvale::L;
using Tonvale::UI::PopupManager;
namespace Models = Tonvale::Models;
namespace nodes = tests::nodes;

// A popup with the product popup's title, to stand where the shop places are blocked.
class ProductPopupProbe : public Tonvale::UI::Popup, public VodiVoza::IPopupSetupAsync<ProductPopupProbe> {
public:
    static constexpr std::string_view TypeName = "ProductPopupProbe";
    // The title is the helper's own constant, and this is what lets the probe pass for the product
    // popup without any products behind it.
    std::string PopupTitle() const override { return std::string(ItemHelper::ProductPopupTitle); }
    // Ends at once, so the popup opens with nothing to load.
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<ProductPopupProbe>>) override { co_return; }
};
struct ProductPopupProbeArgs : VodiVoza::IPopupArgs<ProductPopupProbe> {};

// Builds a condition without dates. By default it is released, with state 1, and belongs to the
// first catalogue item; state 0 makes it unreleased.
Json Condition(const char* place, int target, const char* itemKey = "icon.star", int state = 1) {
    return {{"pk", 1}, {"itemKey", itemKey}, {"place", place}, {"targetPk", target}, {"state", state}};
}

Models::ItemObtainCondition Read(const Json& node) { return Models::ItemObtainCondition(tests::ParsedJson(node)); }

// Sets up a small world in which some targets exist and others do not. Chapter 7 and product 40
// are present, so ids such as 8 and 41 serve as missing ones. The tests that need conditions, lab
// products or characters add them on their own.
class ObtainRoutes : public accounttest::AccountPopupTest {
protected:
    void SetUp() override {
        AccountPopupTest::SetUp();
        // The date lies after the January period and inside the May period used below, which is
        // what makes one expired and the other open.
        engine::Clock::SetFixed(engine::DateTime(2025, 5, 5, 12, 0, 0, engine::DateTimeKind::Utc));
        // The probe has to be registered before a test can show it.
        PopupManager::RegisterPopupTemplate<ProductPopupProbe>(engine::TemplateRegistry::Main());
        user->Items = tests::nodes::Records<Models::Item>(R"([
            {"pk": 1, "key": "icon.star", "category": 401}, {"pk": 2, "key": "character.mira", "category": 404},
            {"pk": 3, "key": "pack.item", "category": 1}, {"pk": 4, "key": "track.item", "category": 51},
            {"pk": 5, "key": "map.item", "category": 52}])",
                                                          nodes::Item);
        // The order counts from 0, so chapter 7 with order 2 appears as number 3 in the texts.
        user->ZoveChapters = tests::nodes::Records<Models::ZoveChapter>(R"([{"pk": 7, "order": 2}])", nodes::ZoveChapter);
        // The product's key equals that of the first item. The profile place finds its product by
        // the item's key and not by a target id, so this one record makes "icon.star" a sold
        // profile item.
        user->Products = tests::nodes::Records<Models::Product>(R"([{"pk": 40, "key": "icon.star", "state": 1}])", nodes::Product);
    }
    void TearDown() override {
        engine::Clock::Reset();
        AccountPopupTest::TearDown();
    }
    // Replaces the whole list, so an empty argument leaves the user with no conditions at all.
    void Conditions(const std::vector<Json>& list) {
        std::vector<Models::ItemObtainCondition> records;
        for (const Json& node : list) records.push_back(Read(node));
        user->ItemObtainConditions = std::make_shared<const std::vector<Models::ItemObtainCondition>>(std::move(records));
    }
    // Throws for an unknown key, which fails the test, instead of returning a reference to
    // nothing. The reference points into user->Items and is valid as long as that list is not
    // replaced.
    const Models::Item& ItemOf(std::string_view key) {
        for (const Models::Item& item : *user->Items)
            if (item.Key == key) return item;
        throw std::logic_error("no such item");
    }
    // Starts the ask-and-move flow of the item and counts the end callback's runs.
    void Follow(const Models::Item& item) {
        // The flow is started but not awaited, because it stops at a question or popup that the
        // test answers later. The three steps bring it that far. The callback holds the fixture,
        // so the flow must not outlive the test.
        VodiVoza::LoomTaskExtension::Run(ItemHelper::ObtainCategoryAskAndResult(item, [this] { ++ended; }), VodiVoza::LoomTaskLevel::LEVEL_0);
        host.Step(3);
    }
    int ended = 0;
};

TEST_F(ObtainRoutes, PlaceTextsAndWhetherTheyCanBeFollowed) {
    // State 2 goes with a period. This one ended on 1 February, three months before the fixed
    // date, while the next one runs from 1 May to 1 June.
    const Json expired = {{"pk", 1}, {"itemKey", "icon.star"}, {"place", "Achievement"}, {"targetPk", 0}, {"state", 2},
                          {"startDate", "2025-01-01T00:00:00Z"}, {"endDate", "2025-02-01T00:00:00Z"}};
    const Json open = {{"pk", 1}, {"itemKey", "icon.star"}, {"place", "Achievement"}, {"targetPk", 0}, {"state", 2},
                       {"startDate", "2025-05-01T00:00:00Z"}, {"endDate", "2025-06-01T00:00:00Z"}};
    struct Case {
        const char* what;
        Json condition;
        std::string text;
        bool movable;
    };
    // The text and the possibility to follow are separate answers. An expired or unreleased
    // achievement keeps its text but cannot be followed; the hard fragments with missing product
    // 41 say "cannot obtain" and can still be followed. Chapter 7 has order 2 and is called 3.
    // "character.mira" is a catalogue item that no product sells, so its profile place is closed.
    const Case cases[] = {
        {"an achievement", Condition("Achievement", 0), L::Get("itemobtain.get.achievement"), true},
        {"an expired period", expired, L::Get("itemobtain.get.achievement"), false},
        {"an open period", open, L::Get("itemobtain.get.achievement"), true},
        {"an unreleased condition", Condition("Achievement", 0, "icon.star", 0), L::Get("itemobtain.get.achievement"), false},
        {"a story chapter", Condition("Zove", 7), L::Get("itemobtain.get.zove", 3), true},
        {"a missing chapter", Condition("Zove", 8), L::Get("popup.userprofile.cannotobtain"), false},
        {"a shop product", Condition("DirodivoShop", 40), L::Get("itemobtain.get.dirodivo", user->Products->at(0).ProductName()), true},
        {"a missing product", Condition("DirodivoShop", 41), L::Get("popup.userprofile.cannotobtain"), false},
        {"the hard fragments' missing product", Condition("FragmentHard", 41), L::Get("popup.userprofile.cannotobtain"), true},
        {"a missing lottery", Condition("Gacha", 3), L::Get("popup.userprofile.cannotobtain"), false},
        {"a missing battle pass", Condition("BattlePass", 3), L::Get("popup.userprofile.cannotobtain"), false},
        {"a missing lab product", Condition("ZuzuLab", 3), L::Get("popup.userprofile.cannotobtain"), false},
        {"a missing task event", Condition("TaskEvent", 3), L::Get("popup.userprofile.cannotobtain"), false},
        {"a profile item sold for its key", Condition("Profile", 0), L::Get("itemobtain.get.profile"), true},
        {"a profile item not sold", Condition("Profile", 0, "character.mira"), L::Get("itemobtain.get.profile"), false},
        {"a banner event", Condition("BannerEvent", 0), L::Get("popup.userprofile.cannotobtain"), false},
        {"a default gift", Condition("DefaultGiven", 0), L::Get("popup.userprofile.cannotobtain"), false},
        {"an unknown place", Condition("Elsewhere", 0), L::Get("popup.userprofile.cannotobtain"), false},
    };
    // Both functions get the same parsed condition, and a failure names its case, so a broken row
    // is found without counting.
    for (const Case& c : cases) {
        const Models::ItemObtainCondition condition = Read(c.condition);
        EXPECT_EQ(ItemHelper::GetItemObtainConditionDescription(condition), c.text) << c.what;
        EXPECT_EQ(ItemHelper::IsCanMoveObtainTarget(condition), c.movable) << c.what;
    }
}

TEST_F(ObtainRoutes, AnItemWhoseOnlyConditionExpiredCannotBeObtained) {
    Conditions({{{"pk", 1}, {"itemKey", "icon.star"}, {"place", "Achievement"}, {"targetPk", 0}, {"state", 2},
                 {"startDate", "2025-01-01T00:00:00Z"}, {"endDate", "2025-02-01T00:00:00Z"}}});
    // This form takes an item and goes through the user's conditions for it. Its one condition is
    // past its end date, so nothing is left to follow.
    EXPECT_FALSE(ItemHelper::IsCanMoveObtainTarget(ItemOf("icon.star")));
    EXPECT_EQ(ItemHelper::GetIsGetItemDescriptionString(ItemOf("icon.star")), L::Get("popup.userprofile.cannotobtain"));
    Conditions({Condition("Achievement", 0)});
    // A released condition without dates is enough to change the answer for the same item.
    EXPECT_EQ(ItemHelper::GetIsGetItemDescriptionString(ItemOf("icon.star")), L::Get("popup.userprofile.goto"));
}

TEST_F(ObtainRoutes, PlacesWhereThePlayerStandsAreBlocked) {
    // The places are split by what blocks them: these two by the scene the player is in, the next
    // three by an open popup with the product title.
    const std::vector<const char*> scenePlaces = {"Gacha", "TradeShop"};
    const std::vector<const char*> shopPlaces = {"DirodivoShop", "FragmentHard", "Profile"};
    // This check asks just where the player stands. No lottery 1 is set up here and the answer is
    // still true, although IsCanMoveObtainTarget refuses a missing lottery.
    for (const char* place : scenePlaces) EXPECT_TRUE(ItemHelper::IsCanCurrentMoveObtain(Read(Condition(place, 1)))) << place;
    for (const char* place : shopPlaces) EXPECT_TRUE(ItemHelper::IsCanCurrentMoveObtain(Read(Condition(place, 40)))) << place;

    PopupManager::ShowPopup<ProductPopupProbe>(ProductPopupProbeArgs(), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<ProductPopupProbe>(); }));
    for (const char* place : shopPlaces) {
        EXPECT_FALSE(ItemHelper::IsCanCurrentMoveObtain(Read(Condition(place, 40)))) << place;
        // Product 40 exists and could be followed before, so the refusal comes from the open
        // popup. It shows that the full check includes the one above.
        EXPECT_FALSE(ItemHelper::IsCanMoveObtainTarget(Read(Condition(place, 40)))) << place;
    }
    // The product popup blocks the shop places and leaves the scene places open.
    EXPECT_TRUE(ItemHelper::IsCanCurrentMoveObtain(Read(Condition("Gacha", 1))));
    // The popup has to be gone before the scene part, or two reasons for blocking would overlap.
    PopupManager::CloseAllPopup();
    host.Step(2);

    SwitchTo<Tonvale::UI::SceneGacha>();
    ASSERT_NE(Current<Tonvale::UI::SceneGacha>(), nullptr);
    // Standing in the gacha scene closes the trade shop as well as the lottery.
    for (const char* place : scenePlaces) EXPECT_FALSE(ItemHelper::IsCanCurrentMoveObtain(Read(Condition(place, 1)))) << place;
    EXPECT_TRUE(ItemHelper::IsCanCurrentMoveObtain(Read(Condition("Achievement", 0))));
    // A place without a route is never open.
    EXPECT_FALSE(ItemHelper::IsCanCurrentMoveObtain(Read(Condition("ETC", 0))));
}

TEST_F(ObtainRoutes, NoToTheQuestionLeavesTheEndCallbackUnrun) {
    Conditions({Condition("Achievement", 0)});
    Follow(ItemOf("icon.star"));
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupYesNo>() != nullptr; }));
    EXPECT_EQ(TopText(), L::Get("moveto.common", L::Get("word.achievement")));
    Answer(false);
    // The extra steps give a callback that runs late the chance to show itself before the count is
    // read.
    host.Step(5);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(Current<Tonvale::UI::SceneAchievement>(), nullptr);

    // Yes switches the scene, which ends the flow without the callback too.
    Follow(ItemOf("icon.star"));
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupYesNo>() != nullptr; }));
    Answer(true);
    // The move is seen by the current scene, which is null for this type until the switch has
    // happened.
    ASSERT_TRUE(StepUntil([this] { return Current<Tonvale::UI::SceneAchievement>() != nullptr; }));
    host.Step(5);
    EXPECT_EQ(ended, 0);
}

TEST_F(ObtainRoutes, TheFirstConditionThatCanBeFollowedIsFollowedAndItsPopupEndsTheFlow) {
    // The first condition expired in February and has to be passed over; the second has no dates
    // and is the one to follow. Their order matters, because the test shows that the search does
    // not stop at the first record.
    Conditions({{{"pk", 1}, {"itemKey", "icon.star"}, {"place", "Subscription"}, {"targetPk", 0}, {"state", 2},
                 {"startDate", "2025-01-01T00:00:00Z"}, {"endDate", "2025-02-01T00:00:00Z"}},
                Condition("PerformerLevel", 0)});
    Follow(ItemOf("icon.star"));
    // The popup opens without a question before it, so there is nothing to answer here.
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupPerformerLevel>(); }));
    EXPECT_FALSE(PopupManager::IsPopupOpend<Tonvale::UI::PopupShopManager>());
    // The callback waits for the popup to close and must not run when it merely opens.
    EXPECT_EQ(ended, 0);
    PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupPerformerLevel>()->Close();
    // Closing the popup ends the flow, and the callback has run exactly once.
    ASSERT_TRUE(StepUntil([this] { return ended == 1; }));

    // With nothing to follow, the asking flow says so by the item's kind.
    Conditions({});
    Follow(ItemOf("track.item"));
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupAlert>() != nullptr; }));
    // The text follows the item's category: "track.item" has 51 and gets the track's wording,
    // while "icon.star" with 401 gets the default one.
    EXPECT_EQ(TopText(), L::Get("global.notobtaintrack"));
    // The alert is dismissed before the next flow starts, or the next wait would find this one and
    // compare the wrong text.
    DismissAlert();
    Follow(ItemOf("icon.star"));
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupAlert>() != nullptr; }));
    EXPECT_EQ(TopText(), L::Get("global.notobtaindefault"));
    DismissAlert();
    // The count still stands at 1 from the popup above, so neither alert ran the callback.
    EXPECT_EQ(ended, 1);
}

TEST_F(ObtainRoutes, TheStoryQuestionNamesTheChapterForACharacter) {
    struct Case {
        const char* itemKey;
        std::string question;
    };
    // Both conditions lead to chapter 7. The character's question names it as 3, from order 2,
    // while the icon's question has no number.
    const Case cases[] = {{"character.mira", L::Get("obtain.zove.character", 3)}, {"icon.star", L::Get("moveto.zove")}};
    for (const Case& c : cases) {
        // This form takes the condition itself, so the user's condition list plays no part and is
        // not set.
        VodiVoza::LoomTaskExtension::Run(ItemHelper::ObtainCategoryAskAndResult(Read(Condition("Zove", 7, c.itemKey)), [this] { ++ended; }), VodiVoza::LoomTaskLevel::LEVEL_0);
        ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupYesNo>() != nullptr; })) << c.itemKey;
        EXPECT_EQ(TopText(), c.question) << c.itemKey;
        // No keeps the scene as it is and removes the question before the next round waits for its
        // own.
        Answer(false);
        host.Step(3);
    }
    EXPECT_EQ(ended, 0);
}

TEST_F(ObtainRoutes, ConstellationSearchFindsTheStepOrTheUnlock) {
    const std::string name = L::Get("rootcharacter.mira");
    // Awakening 0 gives the icon at its third reverse step, awakening 1 the border at its second.
    Json rewards0 = nodes::CharacterRewardSystem({{"pk", 10}});
    Json rewards1 = nodes::CharacterRewardSystem({{"pk", 11}});
    // All six steps of both reward systems start as empty lists, so the two rewards set next are
    // the only ones a search can find. The loop must come first, since it would overwrite them.
    for (int step = 1; step <= 6; ++step) rewards0["itemRewards" + std::to_string(step)] = rewards1["itemRewards" + std::to_string(step)] = Json::array();
    rewards0["itemRewards3"] = Json::array({{{"key", "icon.star"}, {"value", 1}}});
    rewards1["itemRewards2"] = Json::array({{{"key", "border.star"}, {"value", 1}}});
    user->CharacterRewardSystems = std::make_shared<const std::vector<Models::CharacterRewardSystem>>(std::vector<Models::CharacterRewardSystem>{
        Models::CharacterRewardSystem(tests::ParsedJson(rewards0)), Models::CharacterRewardSystem(tests::ParsedJson(rewards1))});
    // Ties the awakenings to the rewards: number 0 uses system 10 with the icon, number 1 uses
    // system 11 with the border. Both allow five reverse steps, so steps 3 and 2 are within reach.
    user->CharacterAwakens = tests::nodes::Records<Models::CharacterAwaken>(R"([
        {"pk": 1, "awakenNum": 0, "releasedReverse": 5, "CharacterRewardSystemPk": 10},
        {"pk": 2, "awakenNum": 1, "releasedReverse": 5, "CharacterRewardSystemPk": 11}])",
                                                                             nodes::CharacterAwaken);
    // Replaces the character list with one character, pk 5, whose unlock reward is the given key.
    // The rest comes from the record's defaults, and the two released awakenings cover the numbers
    // 0 and 1 above.
    const auto characters = [&](const char* unlockKey) {
        Json character = nodes::ConstellationCharacter({{"pk", 5}, {"releasedAwaken", 2}});
        character["unlockRewards"] = Json::array({{{"key", unlockKey}, {"value", 1}}});
        user->ConstellationCharacters = std::make_shared<const std::vector<Models::ConstellationCharacter>>(
            std::vector<Models::ConstellationCharacter>{Models::ConstellationCharacter(tests::ParsedJson(character))});
    };
    struct Case {
        const char* unlockKey;
        const char* itemKey;
        int target;
        std::string text;
    };
    characters("fragment");
    // The icon is found at awakening 0, step 3, and its text gives just the step. The border at
    // awakening 1, step 2, is named with both numbers. In the third row the icon is the unlock
    // reward and also the reward of step 3, and the unlock wins. The last two rows fail for
    // different reasons: an item that nothing gives, and a character 6 that does not exist.
    const Case cases[] = {
        {"fragment", "icon.star", 5, L::Get("itemobtain.get.constellation.reverse", name, 3)},
        {"fragment", "border.star", 5, L::Get("itemobtain.get.constellation.awakenandreverse", name, 1, 2)},
        {"icon.star", "icon.star", 5, L::Get("itemobtain.get.constellation.unlock", name)},
        {"fragment", "title.none", 5, L::Get("popup.userprofile.cannotobtain")},
        {"fragment", "icon.star", 6, L::Get("popup.userprofile.cannotobtain")},
    };
    for (const Case& c : cases) {
        // The unlock reward differs between rows, so the character is rebuilt before the text is
        // asked for.
        characters(c.unlockKey);
        const Models::ItemObtainCondition condition = Read(Condition("Constellation", c.target, c.itemKey));
        EXPECT_EQ(ItemHelper::GetItemObtainConditionDescription(condition), c.text) << c.itemKey << " " << c.unlockKey;
        // Whether the place can be followed depends on the character and not on the item:
        // "title.none" has no text of its own, yet character 5 exists and the route stays open.
        EXPECT_EQ(ItemHelper::IsCanMoveObtainTarget(condition), c.target == 5) << c.itemKey;
    }

    // The question follows the same search.
    characters("fragment");
    // The callback may be null here, because answering No ends the flow without calling it.
    VodiVoza::LoomTaskExtension::Run(ItemHelper::ObtainCategoryAskAndResult(Read(Condition("Constellation", 5)), nullptr), VodiVoza::LoomTaskLevel::LEVEL_0);
    ASSERT_TRUE(StepUntil([] { return Top<Tonvale::UI::PopupYesNo>() != nullptr; }));
    EXPECT_EQ(TopText(), L::Get("obtain.constellation.reverse", name, 3));
    Answer(false);
}

TEST_F(ObtainRoutes, TheLabRouteLandsOnItsProductAndAGuestIsAskedToSignIn) {
    // A released product with the condition's target id is what makes the route open; elsewhere in
    // these tests the lab target is missing and the route is closed.
    user->LabProducts = tests::nodes::Records<Models::LabProduct>(R"([{"pk": 12, "key": "lab.first", "state": 1}])", nodes::LabProduct);
    const Models::ItemObtainCondition condition = Read(Condition("ZuzuLab", 12));
    EXPECT_TRUE(ItemHelper::IsCanMoveObtainTarget(condition));

    user->IsGuest = true;
    // This call moves at once and asks no question. For a guest it still completes, but ends at
    // the sign-in popup and does not reach the lab.
    EXPECT_TRUE(RunTask(ItemHelper::MoveObtainCategoryResult(condition, [this] { ++ended; })));
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupLogin2>(); }));
    EXPECT_EQ(Current<Tonvale::UI::SceneZuzuLab>(), nullptr);
    // The sign-in popup is closed first, so that the second run starts from the same state and
    // differs just in the guest flag.
    PopupManager::CloseAllPopup();
    host.Step(2);

    user->IsGuest = false;
    EXPECT_TRUE(RunTask(ItemHelper::MoveObtainCategoryResult(condition, [this] { ++ended; })));
    ASSERT_TRUE(StepUntil([this] { return Current<Tonvale::UI::SceneZuzuLab>() != nullptr; }));
    auto* lab = Current<Tonvale::UI::SceneZuzuLab>();
    // The scene receives the condition's target as its parameter, which is how it lands on product
    // 12 and shows that product's name.
    EXPECT_EQ(lab->sceneParamlabProductID, 12);
    EXPECT_EQ(lab->dirodivoName, user->LabProducts->at(0).Name());
    // Neither the sign-in popup nor the change of scene has run the callback.
    EXPECT_EQ(ended, 0);
}

TEST_F(ObtainRoutes, OnlyThePurchaseLockIgnoresTheReleaseWindow) {
    // The track points to this pack by its PackPk of 3, and the pack supplies the key "pack.item".
    // Three of the locks below match on that key, one on the track's own key and one on the map's.
    user->Packs = tests::nodes::Records<Models::Pack>(R"([{"pk": 3, "packItemKey": "pack.item"}])", nodes::Pack);
    // The track and the map are built here and passed in directly; they are not part of the user's
    // lists. The pack is, because the helper has to look it up.
    const Models::Track track(tests::ParsedJson(nodes::Track({{"pk", 1}, {"PackPk", 3}, {"trackItemKey", "track.item"}})));
    const Models::Map map(tests::ParsedJson(nodes::Map({{"pk", 2}, {"TrackPk", 1}, {"mapItemKey", "map.item"}})));
    struct Case {
        const char* place;
        const char* itemKey;
        // One signature serves all five helpers, although each needs just the track or just the
        // map. The lambdas capture nothing, so they convert to this plain function pointer.
        bool (*test)(const Models::Track&, const Models::Map&);
    };
    const Case cases[] = {
        {"DirodivoShop", "pack.item", [](const Models::Track& t, const Models::Map&) { return ItemHelper::IsTrackNeedPurchase(t); }},
        {"ZuzuLab", "pack.item", [](const Models::Track& t, const Models::Map&) { return ItemHelper::IsTrackNeedRozezuz(t); }},
        {"BattlePass", "pack.item", [](const Models::Track& t, const Models::Map&) { return ItemHelper::IsTrackNeedBattlePass(t); }},
        {"PerformerLevel", "track.item", [](const Models::Track& t, const Models::Map&) { return ItemHelper::IsTrackNeedPerformerLevel(t); }},
        {"DarkMoon", "map.item", [](const Models::Track&, const Models::Map& m) { return ItemHelper::IsTrackNeedDarkMoon(m); }},
    };
    for (const Case& c : cases) {
        // Marks the one row whose lock holds for an unreleased condition; the other four expect
        // false there.
        const bool purchase = std::string_view(c.place) == "DirodivoShop";
        Conditions({});
        EXPECT_FALSE(c.test(track, map)) << c.place << " without a condition";
        // State 0 makes the condition unreleased while its place and item still match, so the
        // state is the one difference from the released case below.
        Conditions({Condition(c.place, 1, c.itemKey, 0)});
        EXPECT_EQ(c.test(track, map), purchase) << c.place << " unreleased";
        Conditions({Condition(c.place, 1, c.itemKey, 1)});
        EXPECT_TRUE(c.test(track, map)) << c.place << " released";
        // The same place with another item's key must not lock the track, which shows that the
        // place alone is not enough.
        Conditions({Condition(c.place, 1, "other.item", 1)});
        EXPECT_FALSE(c.test(track, map)) << c.place << " for another item";
    }
}

}  // namespace
