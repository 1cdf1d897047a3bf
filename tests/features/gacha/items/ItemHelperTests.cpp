/*
 * Checks how item keys and amounts turn into the texts a player reads, and what counts as owned.
 * Most tests build a user from small JSON records and publish it through Global::SetUser, because
 * the helper calls take no user and look it up there. Expected texts of the form "None " plus a
 * key show which localisation key was picked, not a translation. Failed lookups are judged twice,
 * by the returned text and by the error lines caught from the logger. The last test needs running
 * popups and therefore uses the frame fixture instead.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Logger.h"
#include "features/gacha/items/ItemHelper.h"
#include "frame/FrameTestKit.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "models/album/Album.h"
#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "models/items/Item.h"
#include "models/items/ItemCategoryType.h"
#include "models/items/RewardItem.h"
#include "models/items/UserItem.h"
#include "models/items/UserPlaySkin.h"
#include "models/json/JsonReader.h"
#include "net/User.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "ui/kit/text/CRichText.h"
#include "support/ParsedJson.h"

namespace Tonvale {
namespace {

using Models::ItemCategoryType;
using Models::RewardCategory;
using Models::RewardItem;
using tests::nodes::Records;

// The holding that has run out ends at 11:59:59 on this day, one second before this moment, so
// moving either time changes the ownership test.
const engine::DateTime ItemNoon(2025, 5, 20, 12, 0, 0, engine::DateTimeKind::Utc);

TEST(ItemAmountSymbol, CompactAmountsForTheTopBar) {
    // Amounts below 100000 and negative ones stay plain. From 100000 on the amount is divided by
    // 1000, and again while the quotient is still above 100,000: 123456 gives 123.456, shown as
    // "123.46k", while 123456789 first gives about 123,456.8 and so goes on to "123.46m". The
    // largest value shows single precision at work: near 9.2 billion a float moves in steps of
    // 1024, hence 9,223,371,776.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},
        {-5, "-5"},
        {-1234567, "-1234567"},
        {99999, "99999"},
        {100000, "100.00k"},
        {123456, "123.46k"},
        {100000000, "100,000.00k"},  // the quotient equals 100,000 and stays
        {100000001, "100,000.00k"},
        {123456789, "123.46m"},
        {999999999, "1,000.00m"},  // single precision rounds it to 10^9 first
        {150000000000, "150.00g"},
        {100000000000000, "100,000.00g"},
        {1000000000000000, "1,000,000.00g"},  // past the last suffix the amount stays in "g"
        {std::numeric_limits<int64_t>::max(), "9,223,371,776.00g"},
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(ItemHelper::GetItemAmountStringToSymbol(value), text);
    }
}

// A signed-in player with a small catalogue, holdings, packs and tracks, at a fixed time.
class ItemRules : public ::testing::Test {
protected:
    // Fixes the time and the log before any data exists, then fills the user and publishes it
    // last, so the helpers meet a complete catalogue.
    void SetUp() override {
        engine::Clock::SetFixed(ItemNoon);
        // Only error lines are kept, so an empty `errors` means that no lookup failed, whatever
        // else was logged.
        engine::Logger::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        user = std::make_shared<User>();
        // "icon.star" and "Icon.Star" differ only in case and in category, which lets the tests
        // tell exact lookups from those that ignore case. "not.held" is in the catalogue without a
        // holding.
        user->Items = Records<Models::Item>(R"([
            {"pk": 1, "key": "icon.star", "category": 401},
            {"pk": 2, "key": "Icon.Star", "category": 402},
            {"pk": 3, "key": "periodic.ended", "category": 403},
            {"pk": 4, "key": "deleted.one", "category": 400},
            {"pk": 5, "key": "taskeventgauge.spring", "category": 104},
            {"pk": 7, "key": "playnote.round", "category": 451},
            {"pk": 8, "key": "not.held", "category": 57}])",
                                            tests::nodes::Item);
        // A holding points at its item through ItemPk and not by key. The third has a date window
        // that is already over and the fourth has another state, so both have an amount without
        // being owned.
        user->UserItems = Records<Models::UserItem>(R"([
            {"pk": 11, "ItemPk": 1, "amount": 5},
            {"pk": 12, "ItemPk": 2, "amount": 7},
            {"pk": 13, "ItemPk": 3, "amount": 3, "state": 1,
             "startDate": "2025-05-01T00:00:00Z", "endDate": "2025-05-20T11:59:59Z"},
            {"pk": 14, "ItemPk": 4, "amount": 2, "state": 4}])",
                                                    tests::nodes::Holding);
        user->Packs = Records<Models::Pack>(R"([{"pk": 1, "title": "Spring Pack", "packItemKey": "pack.spring"}])", tests::nodes::Pack);
        user->Tracks = Records<Models::Track>(R"([{"pk": 9, "title": "Wind Song", "trackItemKey": "track.9"}])", tests::nodes::Track);
        // One album key is lower case and one is capitalised, so that a lookup in the wrong case
        // can be shown to fail.
        user->Albums = Records<Models::Album>(R"([{"pk": 1, "albumKey": "spring"}, {"pk": 2, "albumKey": "Night"}])",
                                              tests::nodes::Album);
        Global::SetUser(user);
    }

    // Shared with Global, so a test that changes this user after SetUp also changes what the
    // helpers read.
    std::shared_ptr<User> user;
    // Grows over the whole test, so a test that counts the errors of a single call has to clear it
    // first.
    std::vector<std::string> errors;
};

// Owning an item and having an amount of it are separate rules: the date window and the state
// decide the first, while the second only reads the number held.
TEST_F(ItemRules, OwnershipAndAmounts) {
    struct Case {
        const char* key;
        bool owned;
        int64_t amount;
    };
    const Case cases[] = {
        {"icon.star", true, 5},
        {"Icon.Star", true, 7},  // keys that differ in case are two items
        {"ICON.STAR", false, 0},
        {"periodic.ended", false, 3},  // ended a second ago: not owned, yet its amount counts
        {"deleted.one", false, 2},  // the amount ignores the holding state
        {"not.held", false, 0},
        {"unknown.key", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(user->GetItemUnlocked(std::string_view(c.key)), c.owned);
        EXPECT_EQ(user->GetItemAmount(c.key), c.amount);
    }
    // Set after the loop, since it changes the answer for the whole user: the same holding that
    // gave 5 above now gives 0.
    user->IsGuest = true;
    EXPECT_EQ(user->GetItemAmount("icon.star"), 0) << "a guest holds nothing";
}

// The way of matching depends on the category. Other items take the first catalogue entry that
// matches in either case, so even "Icon.Star", which has a record of its own, gets the name of
// "icon.star". In "album.spralbum.ing" both "album." parts are cut out, which leaves "spr" + "ing"
// = "spring".
TEST_F(ItemRules, NamesByCategory) {
    struct Case {
        RewardItem line;
        const char* name;
    };
    const Case cases[] = {
        {RewardItem("PACK.Spring", 1), "Spring Pack"},  // packs and tracks ignore case
        {RewardItem("track.9", 1), "Wind Song"},
        {RewardItem("Track.9", 1), "Wind Song"},
        {RewardItem("taskeventgauge.spring", 1), "None item.name.taskeventgauge.spring"},
        {RewardItem("icon.star", 1), "None item.name.icon.star"},
        {RewardItem("ICON.STAR", 1), "None item.name.icon.star"},  // the first of either case
        {RewardItem("Icon.Star", 1), "None item.name.icon.star"},
        {RewardItem("album.spring", 1), "None rezi_album.title.spring"},
        {RewardItem("album.album.spring", 1), "None rezi_album.title.spring"},  // every "album." goes
        {RewardItem("album.spralbum.ing", 1), "None rezi_album.title.spring"},  // wherever it stands
        {RewardItem("album.Night", 1), "None rezi_album.title.Night"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.Key());
        EXPECT_EQ(ItemHelper::GetRewardItemNameString(c.line), c.name);
    }
    EXPECT_EQ(ItemHelper::GetRewardItemNameString("playnote.round"), "None item.name.playnote.round");
    // None of the names above may log anything, which also gives the failing lookups below a clean
    // start.
    EXPECT_TRUE(errors.empty());

    // Nothing found: empty, and the log names the key and the category.
    const RewardItem missing[] = {RewardItem("pack.autumn", 1), RewardItem("track.10", 1), RewardItem("album.night", 1),  // album keys compare exactly
                                  RewardItem("Album.spring", 1),  // "Album." is not "album.": the key stays whole
                                  RewardItem("taskeventgauge.SPRING", 1),  // the gauge item only by its exact key
                                  RewardItem("icon.moon", 1)};
    for (const RewardItem& line : missing) {
        SCOPED_TRACE(line.Key());
        // Cleared for each key, so the count of one belongs to this lookup alone.
        errors.clear();
        EXPECT_EQ(ItemHelper::GetRewardItemNameString(line), "");
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(line.Key()), std::string::npos);
        // The category is logged as its number, so the enum value is cast before the search.
        EXPECT_NE(errors[0].find(std::to_string(static_cast<int32_t>(line.Category))), std::string::npos);
    }
}

// Unlike the names, these words come from an exact lookup: "Icon.Star" finds its own record of
// category 402 and gives the border word, not the icon word of 401.
TEST_F(ItemRules, CategoryWordsOfTheCatalogueItem) {
    const std::pair<const char*, const char*> cases[] = {
        {"icon.star", "None word.profile_icon"},
        {"Icon.Star", "None word.profile_border"},
        {"periodic.ended", "None word.profile_background"},
        {"deleted.one", "None word.profile_title"},
        {"taskeventgauge.spring", "None word.taskevent_gauge"},
        {"playnote.round", "None word.play_note"},
        {"not.held", "None word.etc"},  // a category without a word of its own
    };
    for (const auto& [key, word] : cases) {
        SCOPED_TRACE(key);
        EXPECT_EQ(ItemHelper::GetRewardItemCategoryNameString(key), word);
        // The overload for a reward line has to agree with the one for a key; the amount of 3
        // plays no part in the word.
        EXPECT_EQ(ItemHelper::GetRewardItemCategoryNameString(RewardItem(key, 3)), word);
    }
    EXPECT_TRUE(errors.empty());
    // An unknown item gets the same "etc" word as a known item whose category has none. Only the
    // error line tells the two apart.
    EXPECT_EQ(ItemHelper::GetRewardItemCategoryNameString("ICON.STAR"), "None word.etc") << "looked up exactly";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("ICON.STAR"), std::string::npos);
}

// Pins the word of each listed category number, including those that fall back to "word.etc", so a
// changed mapping shows up here by its number.
TEST(ItemCategoryWords, EveryCatalogueKindHasItsWord) {
    const std::pair<int32_t, const char*> cases[] = {
        {0, "word.etc"},          {50, "word.pack"},          {51, "word.category_track"},   {52, "word.etc"},
        {100, "word.etc"},        {101, "word.etc"},          {104, "word.taskevent_gauge"}, {105, "word.etc"},
        {106, "word.etc"},        {111, "word.etc"},          {200, "word.etc"},             {300, "word.etc"},
        {303, "word.ingame_charming"}, {400, "word.profile_title"}, {401, "word.profile_icon"},
        {402, "word.profile_border"}, {403, "word.profile_background"}, {404, "word.characterskin"},
        {405, "word.characterskinpiece"}, {410, "word.character"}, {411, "word.rootcharacterpiece"}, {412, "word.etc"},
        {440, "word.etc"},        {450, "word.playdeco"},     {451, "word.play_note"},       {452, "word.play_background"},
        {453, "word.play_scouter"}, {454, "word.play_combojudge"}, {455, "word.play_gear"}, {456, "word.play_pulseeffect"},
        {457, "word.etc"},        {458, "word.etc"},          {459, "word.play_hiteffect"},  {800, "word.etc"},
        {901, "word.album"},
    };
    // There is no fixture here, so the test builds and publishes a user of its own.
    auto user = std::make_shared<User>();
    std::vector<Models::Item> items;
    // The category number doubles as pk and as the end of the key: 451 becomes item "k.451", so
    // each row finds exactly its own item.
    for (const auto& [category, word] : cases)
        items.emplace_back(tests::ParsedJson(tests::nodes::Item({{"pk", category}, {"key", "k." + std::to_string(category)}, {"category", category}})));
    // The user holds its items as a shared list of const records, so the vector is filled first
    // and then moved in.
    user->Items = std::make_shared<const std::vector<Models::Item>>(std::move(items));
    Global::SetUser(user);
    for (const auto& [category, word] : cases) {
        SCOPED_TRACE(category);
        EXPECT_EQ(ItemHelper::GetRewardItemCategoryNameString("k." + std::to_string(category)), std::string("None ") + word);
    }
}

// A preset as the server stores it, each part key ending in the preset number.
nlohmann::json EquipmentPresetNode(int preset) {
    // Each value repeats the name of its field, as in "gearItemKey.2" for preset 2, so a part read
    // from the wrong field or the wrong preset is visible in the result.
    nlohmann::json node = {{"presetNumber", preset}};
    for (const char* key : {"noteItemKey", "backgroundItemKey", "scouterItemKey", "comboJudgeItemKey", "gearItemKey",
                            "pulseEffectItemKey", "offsetSignItemKey", "speedChangeMarkerItemKey", "hitEffectItemKey"})
        node[key] = std::string(key) + "." + std::to_string(preset);
    return node;
}

// Ties one play skin category to its localisation word and to the preset field that holds its
// equipped key.
struct PlaySkinPartCase {
    ItemCategoryType category;
    const char* word;
    const char* presetKey;
};

// Shared by the preset test and the word test. Each presetKey must be spelled like a field of
// EquipmentPresetNode, because the expected item key is built from it. A new part needs an entry
// in both places.
const PlaySkinPartCase playSkinParts[] = {
    {ItemCategoryType::PLAY_NOTE, "playnote", "noteItemKey"},
    {ItemCategoryType::PLAY_BACKGROUND, "playbackground", "backgroundItemKey"},
    {ItemCategoryType::PLAY_SCOUTER, "playscouter", "scouterItemKey"},
    {ItemCategoryType::PLAY_COMBOJUDGE, "playcombojudge", "comboJudgeItemKey"},
    {ItemCategoryType::PLAY_GEAR, "playgear", "gearItemKey"},
    {ItemCategoryType::PLAY_PULSEEFFECT, "playpulseeffect", "pulseEffectItemKey"},
    {ItemCategoryType::PLAY_OFFSETSIGN, "playoffsetsign", "offsetSignItemKey"},
    {ItemCategoryType::PLAY_SPEEDCHANGEMARKER, "playspeedchangemarker", "speedChangeMarkerItemKey"},
    {ItemCategoryType::PLAY_HITEFFECT, "playhiteffect", "hitEffectItemKey"},
};

// The configured index is a position in the list and not the preset number: position 0 holds
// preset 1 and position 1 holds preset 2. The loop over the parts counts on the index being 0 at
// the start.
TEST_F(ItemRules, EquippedPartOfTheCurrentPreset) {
    auto presets = std::make_shared<std::vector<Models::UserPlaySkin>>();
    for (int preset : {1, 2}) {
        const nlohmann::json node = EquipmentPresetNode(preset);
        presets->emplace_back(tests::ParsedJson(node));
    }
    user->UserPlaySkinList = presets;
    for (const PlaySkinPartCase& part : playSkinParts) {
        SCOPED_TRACE(part.word);
        EXPECT_EQ(ItemHelper::GetCurrentEquipmentItemKey(part.category), std::string(part.presetKey) + ".1");
    }
    UserConfigs::UserPlaySkinPresetIndex.SetValue(1);
    EXPECT_EQ(ItemHelper::GetCurrentEquipmentItemKey(ItemCategoryType::PLAY_GEAR), "gearItemKey.2");
    // Categories that are not part of a play skin give an empty key. That is a normal answer and
    // logs nothing, unlike the bad index further down.
    EXPECT_EQ(ItemHelper::GetCurrentEquipmentItemKey(ItemCategoryType::STICKER), "");
    EXPECT_EQ(ItemHelper::GetCurrentEquipmentItemKey(ItemCategoryType::PROFILE_ICON), "");
    EXPECT_TRUE(errors.empty());

    // A preset index past the list gives no key and an error line instead of reading past it.
    UserConfigs::UserPlaySkinPresetIndex.SetValue(2);
    // Two presets allow the positions 0 and 1, so 2 is the first one outside. No error was logged
    // before, which makes this the only line.
    EXPECT_EQ(ItemHelper::GetCurrentEquipmentItemKey(ItemCategoryType::PLAY_GEAR), "");
    EXPECT_EQ(errors.size(), 1u);
}

// The failing lookup opens an alert, which needs the game frame and its popup manager; no
// catalogue is involved.
class ItemCategoryKeys : public frametest::FrameTest {};

TEST_F(ItemCategoryKeys, PlaySkinPartsHaveWordsAndAnyOtherCategoryAlertsAndThrows) {
    for (const PlaySkinPartCase& part : playSkinParts) {
        SCOPED_TRACE(part.word);
        EXPECT_EQ(ItemHelper::ItemCategoryToLocalizationKey(part.category), part.word);
    }
    // Started only now, since the words above need no running game. The count of 0 makes sure that
    // the alert found below comes from the failing call.
    StartGame();
    EXPECT_EQ(UI::PopupManager::Count(), 0);
    // Caught by hand and not with a throw macro, so that the message can be compared too. The
    // failure line is reached only if nothing was thrown.
    try {
        (void)ItemHelper::ItemCategoryToLocalizationKey(ItemCategoryType::STICKER);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), "잘못된 카테고리입니다.");
    }
    // The exception arrives at once, but the alert is looked for after one more frame. The cast
    // gives null if no popup is open or if the current one is of another kind.
    host.Step();
    auto* alert = dynamic_cast<UI::PopupAlert*>(UI::PopupManager::GetCurrentPopup());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->TxtContent->text(), "잘못된 카테고리입니다.");
}

}  // namespace
}  // namespace Tonvale
