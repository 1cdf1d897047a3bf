/*
 * Checks that three records read the right JSON keys into their fields: a play skin preset, a
 * count of players per level and a skill. The tests parse JSON in memory, wrap it in ParsedJson
 * and compare the fields of the built record. No test here signs in a user or loads texts.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "models/catalogue/AquaLevelReachCount.h"
#include "models/characters/Skill.h"
#include "models/items/UserPlaySkin.h"
#include "models/json/JsonReader.h"
#include "support/ParsedJson.h"

namespace Tonvale::Models {
namespace {

TEST(UserPlaySkin, ReadsEachPartKeyIntoItsField) {
    // The nine item keys carry different letters, so a key read into its neighbour's field shows
    // up as a mismatch.
    const auto json = nlohmann::json::parse(R"({"presetNumber": 2, "scouterItemKey": "s", "comboJudgeItemKey": "c",
        "gearItemKey": "g", "noteItemKey": "n", "backgroundItemKey": "b", "pulseEffectItemKey": "p",
        "offsetSignItemKey": "o", "speedChangeMarkerItemKey": "m", "hitEffectItemKey": "h"})");
    const UserPlaySkin preset{tests::ParsedJson(json)};
    const PlaySkinInfo& keys = preset.PlaySkinInfo;
    EXPECT_EQ(preset.Order, 2);
    const std::pair<const std::string*, const char*> fields[] = {
        {&keys.PlaySkinScouterKey, "s"}, {&keys.PlaySkinComboJudgeKey, "c"}, {&keys.PlaySkinGearKey, "g"},
        {&keys.PlaySkinNoteKey, "n"}, {&keys.PlaySkinBackgroundKey, "b"}, {&keys.PlaySkinPulseEffectKey, "p"},
        {&keys.PlaySkinOffsetSignKey, "o"}, {&keys.PlaySkinSpeedChangeMarkerKey, "m"}, {&keys.PlaySkinHitEffectKey, "h"}};
    for (const auto& [field, value] : fields) EXPECT_EQ(*field, value);
}

TEST(AquaLevelReachCount, ReadsTwelveLevelsInOrder) {
    nlohmann::json json = {{"finger", 1}, {"playUserCount", 500}};
    // Level n counts n * 10, so index 0 must hold 10 and index 11 must hold 120; a shifted list
    // would fail.
    for (int level = 1; level <= 12; ++level) json["level" + std::to_string(level) + "Count"] = level * 10;
    const AquaLevelReachCount counts{tests::ParsedJson(json)};
    EXPECT_EQ(counts.AlbumFingerMode, AlbumFingerMode::MULTI_FINGER);
    EXPECT_EQ(counts.PlayUserCount, 500);
    EXPECT_EQ(counts.LevelReachCountList[0], 10);
    EXPECT_EQ(counts.LevelReachCountList[11], 120);
    // Even the last level is required: without it the read fails instead of leaving a zero.
    json.erase("level12Count");
    EXPECT_THROW(AquaLevelReachCount{tests::ParsedJson(json)}, RecordReadError);
}

TEST(Skill, ReadsItsKeysAndNamesItsTextsByItsId) {
    const auto json = nlohmann::json::parse(R"({"pk": 12, "skillItemKey": "skill.key.1", "isPassive": 1,
        "sourceItemKey": "rootcharacter.ria", "conditionKey": "COMBO_VISUAL_MULTIPLY"})");
    const Skill skill{tests::ParsedJson(json)};
    EXPECT_EQ(skill.SkillItemKey, "skill.key.1");
    EXPECT_TRUE(skill.IsPassive);
    EXPECT_EQ(skill.SourceItemKey, "rootcharacter.ria");
    // The text key ends in the pk, 12, not in SkillItemKey. With no text loaded, the answer is
    // None followed by the key.
    EXPECT_EQ(skill.GetTitle(), "None skill.title.12");
    EXPECT_EQ(skill.GetDescription(), "None skill.description.12");
}

}  // namespace
}  // namespace Tonvale::Models
