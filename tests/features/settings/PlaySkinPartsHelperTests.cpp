// Which play-skin part the play field shows: ownership, the default parts, the stored preset index.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Logger.h"
#include "features/settings/PlaySkinPartsHelper.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "models/items/Item.h"
#include "models/items/PlaySkinInfo.h"
#include "models/items/UserItem.h"
#include "models/items/UserPlaySkin.h"
#include "net/User.h"
#include "support/ParsedJson.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"

namespace {

using Tonvale::PlaySkinPartsHelper;
using Tonvale::UserConfigs;
using Tonvale::Models::ItemCategoryType;
namespace Models = Tonvale::Models;

// SetUp walks this table in order and gives each category two item numbers, so PLAY_NOTE has items
// 1 and 2, PLAY_BACKGROUND 3 and 4, and PLAY_HITEFFECT 17 and 18. A category left out here would
// have no items, no holding and no check in the loops below.
constexpr ItemCategoryType PlaySkinAllParts[] = {
    ItemCategoryType::PLAY_NOTE,        ItemCategoryType::PLAY_BACKGROUND,        ItemCategoryType::PLAY_SCOUTER,
    ItemCategoryType::PLAY_COMBOJUDGE,  ItemCategoryType::PLAY_GEAR,              ItemCategoryType::PLAY_PULSEEFFECT,
    ItemCategoryType::PLAY_OFFSETSIGN,  ItemCategoryType::PLAY_SPEEDCHANGEMARKER, ItemCategoryType::PLAY_HITEFFECT,
};

// A preset naming "{word}.{name}" in every category.
nlohmann::json PlaySkinPresetNode(const std::string& name, int preset) {
    // The name is joined to each category's word, so "neon" gives "playgear.neon", the same key
    // SetUp puts in the catalogue. A name with no such item, such as "gone", makes a preset whose
    // parts nobody can hold.
    return {{"presetNumber", preset},
            {"scouterItemKey", "playscouter." + name},
            {"comboJudgeItemKey", "playcombojudge." + name},
            {"gearItemKey", "playgear." + name},
            {"noteItemKey", "playnote." + name},
            {"backgroundItemKey", "playbackground." + name},
            {"pulseEffectItemKey", "playpulseeffect." + name},
            {"offsetSignItemKey", "playoffsetsign." + name},
            {"speedChangeMarkerItemKey", "playspeedchangemarker." + name},
            {"hitEffectItemKey", "playhiteffect." + name}};
}

// Cuts the default key at its first dot: "playnote.default" gives "playnote". A key without a dot
// comes back whole, because substr then takes npos as its length.
std::string PlaySkinWordOf(ItemCategoryType category) {
    const std::string key = PlaySkinPartsHelper::GetSkinDefaultKey(category);
    return key.substr(0, key.find('.'));
}

// Each test starts from one user whose catalogue, holdings and presets are built from the same
// words, so a test changes just the piece it is about. The helper's calls take a category and no
// user, which is why the user is also handed to Global.
class PlaySkinParts : public ::testing::Test {
protected:
    void SetUp() override {
        // Noon on 10 March is 36 hours after the note holding's endDate, so that holding has run
        // out however late the tests are run.
        engine::Clock::SetFixed(engine::DateTime(2025, 3, 10, 12, 0, 0, engine::DateTimeKind::Utc));
        // The sink captures this fixture and turns each view into a string of its own, so a line
        // can still be searched after the logging call has returned.
        engine::Logger::SetSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
        // The catalogue holds the default and the "neon" part of every category; the player holds every
        // "neon" part; the note part's holding ended yesterday.
        nlohmann::json items = nlohmann::json::array();
        nlohmann::json holdings = nlohmann::json::array();
        int pk = 1;
        for (const ItemCategoryType category : PlaySkinAllParts) {
            const std::string word = PlaySkinWordOf(category);
            items.push_back(tests::nodes::Item({{"pk", pk}, {"key", word + ".default"}, {"category", static_cast<int>(category)}}));
            items.push_back(tests::nodes::Item({{"pk", pk + 1}, {"key", word + ".neon"}, {"category", static_cast<int>(category)}}));
            // ItemPk points at the "neon" item just added, never at the default, so a default part
            // has to be given without a holding. Adding 100 gives the holdings the numbers 101,
            // 103 and so on up to 117.
            nlohmann::json holding = {{"pk", 100 + pk}, {"ItemPk", pk + 1}, {"state", 0}};
            if (category == ItemCategoryType::PLAY_NOTE)
                holding = {{"pk", 100 + pk}, {"ItemPk", pk + 1}, {"state", 1}, {"startDate", "2025-03-01T00:00:00Z"},
                           {"endDate", "2025-03-09T00:00:00Z"}};
            holdings.push_back(tests::nodes::Holding(holding));
            pk += 2;
        }
        user = std::make_shared<Tonvale::User>(false);
        user->Items = tests::nodes::Records<Models::Item>(items.dump().c_str());
        user->UserItems = tests::nodes::Records<Models::UserItem>(holdings.dump().c_str());
        // Has to follow the creation of the user, since the list is written into it. Index 0 is
        // now "neon" and index 1 "default".
        SetPresets({"neon", "default"});
        Tonvale::Global::SetUser(user);
    }
    // Without this a line logged after the test would be written into a fixture that no longer
    // exists.
    void TearDown() override { engine::Logger::SetSink(nullptr); }

    // Replaces the whole list, and a name's position becomes its presetNumber. An empty vector
    // gives a list with no entries, which is a different case from the null list one test sets by
    // hand.
    void SetPresets(const std::vector<std::string>& names) {
        auto presets = std::make_shared<std::vector<Models::UserPlaySkin>>();
        for (size_t i = 0; i < names.size(); ++i)
            presets->emplace_back(tests::ParsedJson(PlaySkinPresetNode(names[i], static_cast<int>(i))));
        user->UserPlaySkinList = presets;
    }
    // True when one of the lines gathered since SetUp, or since the last clear, contains the text
    // anywhere in it.
    bool Logged(const std::string& part) const {
        for (const std::string& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::shared_ptr<Tonvale::User> user;
    std::vector<std::string> lines;
};

TEST_F(PlaySkinParts, AGuestGetsTheDefaultsWithoutReadingAPreset) {
    user->IsGuest = true;
    // With two presets, 7 is out of range, and reading the preset would reset it to 0. That it is
    // still 7 at the end shows that the guest's path left the index alone.
    UserConfigs::UserPlaySkinPresetIndex.SetValue(7);
    for (const ItemCategoryType category : PlaySkinAllParts) {
        const std::string expected = PlaySkinWordOf(category) + ".default";
        EXPECT_EQ(PlaySkinPartsHelper::GetSkinPartKey(category), expected);
        EXPECT_EQ(PlaySkinPartsHelper::GetPlaySkinUserItemKey(category), expected);
    }
    // The loop takes its expected word from the helper itself, so one key is also spelled out in
    // full.
    EXPECT_EQ(PlaySkinPartsHelper::GetSkinPartKey(ItemCategoryType::PLAY_NOTE), "playnote.default");
    EXPECT_EQ(UserConfigs::UserPlaySkinPresetIndex.Value(), 7);
}

// Preset 0 names "neon" everywhere, and the note part alone has an expired holding. Ownership is
// therefore judged part by part: one lost part must not send the other eight to their defaults.
TEST_F(PlaySkinParts, AnExpiredPartFallsBackAloneTheOthersStay) {
    Models::PlaySkinInfo info;
    info.SetUserPlaySkinInfo();
    EXPECT_EQ(info.PlaySkinNoteKey, "playnote.default");
    EXPECT_EQ(info.PlaySkinBackgroundKey, "playbackground.neon");
    EXPECT_EQ(info.PlaySkinScouterKey, "playscouter.neon");
    EXPECT_EQ(info.PlaySkinComboJudgeKey, "playcombojudge.neon");
    EXPECT_EQ(info.PlaySkinGearKey, "playgear.neon");
    EXPECT_EQ(info.PlaySkinPulseEffectKey, "playpulseeffect.neon");
    EXPECT_EQ(info.PlaySkinOffsetSignKey, "playoffsetsign.neon");
    EXPECT_EQ(info.PlaySkinSpeedChangeMarkerKey, "playspeedchangemarker.neon");
    EXPECT_EQ(info.PlaySkinHitEffectKey, "playhiteffect.neon");
    EXPECT_EQ(PlaySkinPartsHelper::GetPlaySkinUserItemKey(ItemCategoryType::PLAY_NOTE), "playnote.default");
    // Falling back from an expired part is an ordinary event and leaves nothing in the log.
    EXPECT_TRUE(lines.empty());
}

TEST_F(PlaySkinParts, APresetIndexOutsideTheListIsResetToTheFirst) {
    struct Case {
        const char* name;
        int32_t stored;
        std::vector<std::string> presets;
        const char* gear;
    };
    // Index 3 becomes 0 and so gives "neon". The last two cases both end in "playgear.default" and
    // are told apart by the stored index: 0 after the reset with no presets, 1 where the index was
    // valid.
    const Case cases[] = {
        {"index 3 with two presets", 3, {"neon", "default"}, "playgear.neon"},
        {"negative index", -1, {"neon", "default"}, "playgear.neon"},
        {"no preset at all", 1, {}, "playgear.default"},
        {"a valid index stays", 1, {"neon", "default"}, "playgear.default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetPresets(c.presets);
        UserConfigs::UserPlaySkinPresetIndex.SetValue(c.stored);
        // This lookup is what corrects the stored index, so it has to come before the index is
        // compared.
        EXPECT_EQ(PlaySkinPartsHelper::GetSkinPartKey(ItemCategoryType::PLAY_GEAR), c.gear);
        const bool valid = c.stored >= 0 && static_cast<size_t>(c.stored) < c.presets.size();
        EXPECT_EQ(UserConfigs::UserPlaySkinPresetIndex.Value(), valid ? c.stored : 0);
    }
    // A missing list is treated like an empty one: the default key, with no access through the
    // null pointer.
    user->UserPlaySkinList = nullptr;
    EXPECT_EQ(PlaySkinPartsHelper::GetPlaySkinUserItemKey(ItemCategoryType::PLAY_HITEFFECT), "playhiteffect.default");
}

TEST_F(PlaySkinParts, AKeyOutsideTheCatalogueIsNotOwned) {
    SetPresets({"gone"});
    EXPECT_EQ(PlaySkinPartsHelper::GetSkinPartKey(ItemCategoryType::PLAY_GEAR), "playgear.default");
    EXPECT_EQ(PlaySkinPartsHelper::GetPlaySkinUserItemKey(ItemCategoryType::PLAY_GEAR), "playgear.default");
    // Has to be checked before the item lookup below. Asking for a key falls back without a log
    // line, while asking for the item reports the unknown key and gives null.
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(PlaySkinPartsHelper::GetPlaySkinUserItem(ItemCategoryType::PLAY_GEAR), nullptr);
    EXPECT_TRUE(Logged("playgear.gone"));
}

TEST_F(PlaySkinParts, TheUserItemIsTheOwnedPartOrTheDefaultItem) {
    const Models::Item* gear = PlaySkinPartsHelper::GetPlaySkinUserItem(ItemCategoryType::PLAY_GEAR);
    ASSERT_NE(gear, nullptr);
    EXPECT_EQ(gear->Key, "playgear.neon");
    const Models::Item* note = PlaySkinPartsHelper::GetPlaySkinUserItem(ItemCategoryType::PLAY_NOTE);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->Key, "playnote.default");
    // Compares addresses, not keys: the fallback hands out the same Item object as the default
    // lookup.
    EXPECT_EQ(note, PlaySkinPartsHelper::GetSkinDefaultItem(ItemCategoryType::PLAY_NOTE));
}

TEST_F(PlaySkinParts, AMissingDefaultPartIsLoggedAndStillGiven) {
    // The new catalogue has the gear category's "neon" part but no default, so the fallback key
    // names an item that does not exist. The key must be returned all the same, with a log line to
    // tell of the gap.
    user->Items = tests::nodes::Records<Models::Item>(R"([{"pk": 1, "key": "playgear.neon", "category": 455}])", tests::nodes::Item);
    user->IsGuest = false;
    SetPresets({"default"});
    EXPECT_EQ(PlaySkinPartsHelper::GetSkinPartKey(ItemCategoryType::PLAY_GEAR), "playgear.default");
    EXPECT_TRUE(Logged("playgear.default"));
}

TEST_F(PlaySkinParts, CategoriesOutsideThePartsAreRefused) {
    // The parts fill 451 to 459, one number for each of the nine categories. 450 and 460 test both
    // edges from outside, and 303 lies far away.
    const std::pair<int, bool> cases[] = {{450, false}, {451, true}, {455, true}, {459, true}, {460, false}, {303, false}};
    for (const auto& [value, isPart] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(PlaySkinPartsHelper::IsPlaySkinCategory(static_cast<ItemCategoryType>(value)), isPart);
    }
    Models::PlaySkinInfo info;
    info.SetUserPlaySkinInfo();
    EXPECT_EQ(info.GetPlayPartsKey(ItemCategoryType::STICKER), "");
    EXPECT_TRUE(Logged("450"));
    // Without the clear, the line from the lookup above would satisfy the next check as well.
    lines.clear();
    EXPECT_EQ(PlaySkinPartsHelper::GetSkinDefaultKey(ItemCategoryType::STICKER), "");
    EXPECT_TRUE(Logged("450"));

    // An item of category 450 must be ignored, while one of category 455 replaces the gear key
    // alone. The note key keeps the default it got from its expired holding.
    info.SetPlayPartsKey(Models::Item(tests::ParsedJson(tests::nodes::Item({{"key", "playdeco.combo"}, {"category", 450}}))));
    info.SetPlayPartsKey(Models::Item(tests::ParsedJson(tests::nodes::Item({{"key", "playgear.neon2"}, {"category", 455}}))));
    EXPECT_EQ(info.GetPlayPartsKey(ItemCategoryType::PLAY_GEAR), "playgear.neon2");
    EXPECT_EQ(info.GetPlayPartsKey(ItemCategoryType::PLAY_NOTE), "playnote.default");
}

}  // namespace
