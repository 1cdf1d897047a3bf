/*
 * Checks how a character skill is read from JSON and turned into display text. The category number
 * steers both halves: it picks which effect record is built from conditionObj, and later which
 * text row and arguments EffectDescription uses. Small builders produce that node, and SkillNode
 * wraps it in the rest of the skill. Text lookup depends on state outside the skill: while a
 * LocalisedTexts object is alive its rows answer, otherwise a lookup gives "None " followed by the
 * key, which lets a test see the key itself.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <typeinfo>

#include "models/characters/SkillEffectValues.h"
#include "models/RecordFixtures.h"
#include "models/characters/CharacterSkill.h"

namespace Tonvale::Models {
namespace {

using Testing::Build;
using Json = nlohmann::json;
using namespace VodiVoza::UI;

// Passes conditionObj on untouched, so a test can also send null, a number or an array there. The
// pk of 31 is what the title and description keys end in.
Json SkillNode(int32_t category, const Json& conditionObj) {
    return {{"pk", 31}, {"order", 1}, {"skillKey", "skill.mira"}, {"targetCategory", 1}, {"targetKey", "character.mira"},
            {"category", category}, {"state", 1}, {"goalAwaken", 2}, {"goalReverse", 3}, {"ConstellCharacterPk", 4},
            {"conditionObj", conditionObj}};
}

Json ValuePair(int32_t value) { return {{"valueType", "percent"}, {"value", value}}; }
// Both arguments are plain numbers and easy to swap: the chance comes first. With 60 and 15 the
// category 3 text becomes "very often|Fragment|15%".
Json BonusMoney(int32_t appear, int32_t value) {
    return {{"appearPercentage", appear}, {"moneyType", "fragment"}, {"valueType", "percent"}, {"value", value}};
}
// Starts with every difficulty at 0 and lets changes replace single keys. The chance of 40 falls
// in the range for "often". The extra value of 99 appears in none of the expected texts, so a text
// built from it instead of the difficulty values would fail.
Json ModeValues(const Json& changes) {
    Json values = {{"normalValue", 0},  {"hardValue", 0},  {"hardPlusValue", 0}, {"abyssValue", 0},
                   {"shardValue", 0},   {"shardPlusValue", 0}, {"chaosValue", 0}, {"cosmosValue", 0},
                   {"moneyType", "fragment"}, {"appearPercentage", 40}, {"valueType", "percent"}, {"value", 99}};
    // An empty {} argument arrives as JSON null, not as an empty object, and update throws on
    // anything but an object.
    if (changes.is_object()) values.update(changes);
    return values;
}

// Each argument of an effect text shows between bars, so the tests see what was passed in which place.
constexpr std::string_view skillTextRows =
    "skill.effectdescription.2,<{0}>\n"
    "skill.effectdescription.3,\"{0}|{1}|{2}\"\n"
    "skill.effectdescription.4,\"{0}|{1}|{2}|{3}\"\n"
    "skill.effectdescription.5,\"{0}|{1}|{2}\"\n"
    "skill.effectdescription.7,\"{0}|{1}|{2}|{3}\"\n"
    "skill.effectdescription.9,\"{0}|{1}|{2}|{3}\"\n"
    "skill.effectdescription.12,\"{0}|{1}|{2}\"\n"
    "skill.effectdescription.23,<{0}>\n"
    "skill.effectdescription.27,\"{0}|{1}|{2}|{3}\"\n"
    "skill.effectdescription.29,dark moon\n"
    "skill.effectdescription.15,mixed\n"
    "skill.valuetype.percent,{0}%\n"
    "skill.appearPercentage.high,often\n"
    "skill.appearPercentage.veryhigh,very often\n"
    "skill.increase,up\n"
    "skill.decrease,down\n"
    "word.fragment,Fragment\n"
    "word.darkmatter,Dark matter\n"
    "word.risk,Risk\n"
    "word.allcomboline,AC\n"
    "word.allperfectline,AP\n"
    "rootcharacter.mira,Mira\n";

TEST(CharacterSkill, ReadsItsKeysAndTheConditionNodeLast) {
    const CharacterSkill skill = Build<CharacterSkill>(SkillNode(14, {{"combo_visual_multiply", ValuePair(3)}}));
    EXPECT_EQ(skill.ID, 31);
    EXPECT_EQ(skill.Order, 1);
    EXPECT_EQ(skill.SkillKey, "skill.mira");
    EXPECT_EQ(skill.TargetCategory, SkillRootCategory::CHARACTER_SKIN);
    EXPECT_EQ(skill.TargetKey, "character.mira");
    EXPECT_EQ(skill.State, StateType::RELEASED);
    EXPECT_EQ(skill.GoalAwaken, 2);
    EXPECT_EQ(skill.GoalReverse, 3);
    EXPECT_EQ(skill.ConstellationCharacterID, 4);
    // The pointer form of dynamic_cast gives null for another record type, so the ASSERT must come
    // before the value is used.
    const auto* effect = dynamic_cast<const ComboVisualMultiplySkillEffectValue*>(skill.SkillEffectValue.get());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->Value, 3);
    // No texts are loaded here, so the lookup returns the key. It is built from the pk, 31, and
    // not from skillKey.
    EXPECT_EQ(skill.Title(), "None skill.title.31");
    EXPECT_EQ(skill.Description(), "None skill.description.31");

    // targetCategory may be absent and targetKey may be null; they read as ROOT_CHARACTER and an
    // empty text.
    Json defaults = SkillNode(0, Json::object());
    defaults.erase("targetCategory");
    defaults["targetKey"] = nullptr;
    const CharacterSkill plain = Build<CharacterSkill>(defaults);
    EXPECT_EQ(plain.TargetCategory, SkillRootCategory::ROOT_CHARACTER);
    EXPECT_EQ(plain.TargetKey, "");

    // The condition node is required whatever the category; a failure inside it names it.
    for (int32_t category : {0, 15, 14}) {
        // Categories 0 and 15 get the empty record and ignore what the node holds, while 14 reads
        // a member of it. A missing or null node must fail for both kinds.
        SCOPED_TRACE(category);
        Json without = SkillNode(category, Json::object());
        without.erase("conditionObj");
        EXPECT_THROW(Build<CharacterSkill>(without), RecordReadError);
        EXPECT_THROW(Build<CharacterSkill>(SkillNode(category, nullptr)), RecordReadError);
    }
    // The path joins the nested keys with dots. valueType and value are missing as well, but
    // moneyType is the one reported first.
    EXPECT_EQ(Testing::FailedPath<CharacterSkill>(SkillNode(3, {{"macaron_to_bonus", {{"appearPercentage", 5}}}})),
              "conditionObj.macaron_to_bonus.moneyType");
}

TEST(CharacterSkill, TheCategoryChoosesTheEffectRecord) {
    struct Case {
        int32_t category;
        Json conditionObj;
        // Held by reference because std::type_info cannot be copied; the objects typeid refers to
        // live until the program ends.
        const std::type_info& record;
    };
    const Json tracks = {{"appearPercentage", 10}, {"appearTracks", {5, 6}}};
    const Case cases[] = {
        {2, {{"all_cost_discount_except_vizi_help", ValuePair(10)}}, typeid(CheapResearchSkillEffectValue)},
        {3, {{"macaron_to_bonus", BonusMoney(1, 1)}}, typeid(MacaroonSkillEffectValue)},
        {4, {{"replace_reward", {{"fromMoneyType", "a"}, {"toMoneyType", "b"}, {"replacePercentage", 1}, {"valueType", "t"}, {"value", 1}}}},
         typeid(ReplacePlayRewardSkillEffectValue)},
        {5, {{"restriction_to_bonus", {{"moneyType", "m"}, {"valueType", "t"}, {"riskValue", 1}, {"ACValue", 1}, {"APValue", 1}}}},
         typeid(HighRiskHighRewardSkillEffectValue)},
        {6, {{"lunatic_to_bonus", {{"moneyType", "m"}, {"valueType", "t"}, {"value", 1}}}}, typeid(StrictJudgementHighRewardSkillEffectValue)},
        {7, {{"gauge_recovery", ValuePair(1)}, {"gauge_hp", ValuePair(1)}}, typeid(LowHpHighRecoverySkillEffectValue)},
        {8, {{"dark_extension_percentage", ValuePair(1)}}, typeid(DarkExtensionPercentageUpSkillEffectValue)},
        {9, {{"mode_to_bonus", ModeValues({})}}, typeid(EspecialModeHighRewardSkillEffectValue)},
        {10, {{"ocean_to_bonus", BonusMoney(1, 1)}}, typeid(OceanPlayGainBonusEnergySkillEffectValue)},
        {11, {{"bonus_money", BonusMoney(1, 1)}}, typeid(ReplaceDarkareaPlayRewardSkillEffectValue)},
        {12, {{"character_favorite_song_to_bonus", {{"rootCharacterKey", "r"}, {"moneyType", "m"}, {"valueType", "t"}, {"value", 1}}}},
         typeid(HighRewardPlayOtherFavoriteSongSkillEffectValue)},
        {13, {{"bonus_acc_score", ValuePair(1)}}, typeid(BonusAccumulatedScoreDarkareaPlaySkillEffectValue)},
        {14, {{"combo_visual_multiply", ValuePair(1)}}, typeid(ComboVisualMultiplySkillEffectValue)},
        {16, {{"currentlyUsing", ValuePair(1)}}, typeid(SelfExpIncreaseSkillEffectValue)},
        {17, {{"strange_song", {{"appearPercentage", 1}}}}, typeid(RandomEncounterSkillEffectValue)},
        {18, {{"zephran_to_bonus", BonusMoney(1, 1)}}, typeid(ZephranToBonusSkillEffectValue)},
        {19, {{"vantor_to_bonus", BonusMoney(1, 1)}}, typeid(VantorToBonusSkillEffectValue)},
        {20, {{"my_songs_salvemo", tracks}}, typeid(SalvemoPlayAnotherTracksSkillEffectValue)},
        {21, {{"my_songs_arnoth", tracks}}, typeid(ArnothPlayAnotherTracksSkillEffectValue)},
        {22, {{"my_songs_zoth", tracks}}, typeid(ZothPlayAnotherTracksSkillEffectValue)},
        {23, {{"thumb_bonus_acc_score", ValuePair(1)}}, typeid(BonusAccumulatedScoreDakrareaPlayThumbSkillEffectValue)},
        {27, {{"unfavorite_song_to_bonus_3", {{"appearPercentage", 1}, {"valueType", "t"}, {"energyValue", 1}, {"darkmatterValue", 2},
                                              {"veziradovovaValue", 3}}}},
         typeid(PlayUnFavoriteSongToBonusSkillEffectValue)},
        {29, {{"darkmoon_bonus_money", {{"stageType", "any"}, {"fingerType", "thumb"}, {"appearPercentage", 1}, {"moneyType", "m"},
                                        {"value", 250}}}},
         typeid(DarkMoonBonusMoney)},
        // The empty record, built without looking into the node.
        {0, {{"anything", 1}}, typeid(SkillEffectValue)},
        {1, Json::object(), typeid(SkillEffectValue)},
        {15, Json::array(), typeid(SkillEffectValue)},
        {28, 5, typeid(SkillEffectValue)},
        {57, Json::object(), typeid(SkillEffectValue)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        const CharacterSkill skill = Build<CharacterSkill>(SkillNode(c.category, c.conditionObj));
        // Needed before the dereference below. It also covers the categories at the end of the
        // table, which get an empty record and not a null pointer.
        ASSERT_NE(skill.SkillEffectValue, nullptr);
        // typeid looks through a reference to a polymorphic object and gives its real type; on the
        // pointer it would give the pointer type. The match is exact, so a class derived from
        // SkillEffectValue does not pass for the empty record.
        const ISkillEffectValue& record = *skill.SkillEffectValue;
        EXPECT_EQ(typeid(record), c.record);
    }
}

TEST(CharacterSkill, EffectRecordsReadTheirOwnMember) {
    const auto cheap = Build<CharacterSkill>(SkillNode(2, {{"all_cost_discount_except_vizi_help", ValuePair(10)}}));
    // A cut of 10 percent is kept as the factor that remains, 1 - 10 / 100 = 0.9. The float
    // comparison allows for rounding, since 0.9 has no exact binary form. The reference cast
    // throws on a wrong type, so no null check is needed.
    EXPECT_FLOAT_EQ(dynamic_cast<const CheapResearchSkillEffectValue&>(*cheap.SkillEffectValue).DiscountRatio, 0.9f);
    // Three different numbers show that each one lands in its own field: energyValue in value1,
    // darkmatterValue in value2, veziradovovaValue in value3.
    const auto unfavourite = Build<CharacterSkill>(SkillNode(27, {{"unfavorite_song_to_bonus_3",
        {{"appearPercentage", 60}, {"valueType", "percent"}, {"energyValue", 1}, {"darkmatterValue", 2}, {"veziradovovaValue", 3}}}}));
    const auto& values = dynamic_cast<const PlayUnFavoriteSongToBonusSkillEffectValue&>(*unfavourite.SkillEffectValue);
    EXPECT_EQ(values.value1, 1);
    EXPECT_EQ(values.value2, 2);
    EXPECT_EQ(values.value3, 3);
    const auto tracks = Build<CharacterSkill>(SkillNode(21, {{"my_songs_arnoth", {{"appearPercentage", 10}, {"appearTracks", {5, 6}}}}}));
    EXPECT_EQ(dynamic_cast<const ArnothPlayAnotherTracksSkillEffectValue&>(*tracks.SkillEffectValue).AppearTracks,
              (std::vector<int64_t>{5, 6}));
    const auto darkMoon = Build<CharacterSkill>(SkillNode(29, {{"darkmoon_bonus_money",
        {{"stageType", "lastStage"}, {"fingerType", "multi"}, {"appearPercentage", 1}, {"moneyType", "m"}, {"value", 250}}}}));
    EXPECT_EQ(dynamic_cast<const DarkMoonBonusMoney&>(*darkMoon.SkillEffectValue).Value, "250") << "kept as text";
    // The two members carry their own type and sign, so the flat -20 can only have come from
    // gauge_hp.
    const auto gauge = Build<CharacterSkill>(SkillNode(7, {{"gauge_recovery", ValuePair(50)}, {"gauge_hp", {{"valueType", "flat"}, {"value", -20}}}}));
    const auto& hp = dynamic_cast<const LowHpHighRecoverySkillEffectValue&>(*gauge.SkillEffectValue);
    EXPECT_EQ(hp.HpRecoveryIncreaseValue, 50);
    EXPECT_EQ(hp.HpMaxValueType, "flat");
    EXPECT_EQ(hp.HpMaxValue, -20);

    // Equal addresses mean one object behind both skills, so a change made through one would show
    // in the other.
    const CharacterSkill copy(gauge);
    EXPECT_EQ(copy.SkillEffectValue.get(), gauge.SkillEffectValue.get()) << "a copy shares the effect record";
    EXPECT_EQ(copy.ID, gauge.ID);
}

TEST(CharacterSkill, EffectDescriptionFillsTheArgumentsOfItsCategory) {
    // Must stay in scope through the loop; without it, lookups fall back to "None " and the key.
    const Testing::LocalisedTexts texts(skillTextRows);
    struct Case {
        int32_t category;
        Json conditionObj;
        const char* text;
    };
    // In the first row only hardValue 20 and cosmosValue 5 are above 0, so the names become "HARD
    // / COSMOS" and the values "20% / 5%" in the same order. In the next row cosmosValue is -1 and
    // drops out just as a 0 does. With nothing above 0 both lists are empty and only the bars of
    // the text row remain. Category 7 shows -20 as "20%" with "down", so the sign moves into the
    // word.
    const Case cases[] = {
        // Only the difficulties above 0, in their order, joined without a trailing separator.
        {9, {{"mode_to_bonus", ModeValues({{"hardValue", 20}, {"cosmosValue", 5}})}}, "HARD / COSMOS|often|Fragment|20% / 5%"},
        {9, {{"mode_to_bonus", ModeValues({{"normalValue", 1}, {"hardPlusValue", 2}, {"abyssValue", 3}, {"shardValue", 4},
                                           {"shardPlusValue", 5}, {"chaosValue", 6}, {"cosmosValue", -1}})}},
         "NORMAL / HARD+ / ABYSS / S.HARD / S.HARD+ / CHAOS|often|Fragment|1% / 2% / 3% / 4% / 5% / 6%"},
        {9, {{"mode_to_bonus", ModeValues({})}}, "|often|Fragment|"},
        {5, {{"restriction_to_bonus", {{"moneyType", "fragment"}, {"valueType", "percent"}, {"riskValue", 0}, {"ACValue", 0}, {"APValue", 0}}}},
         "|Fragment|"},
        {5, {{"restriction_to_bonus", {{"moneyType", "fragment"}, {"valueType", "percent"}, {"riskValue", 10}, {"ACValue", 0}, {"APValue", 30}}}},
         "Risk / AP|Fragment|10% / 30%"},
        {2, {{"all_cost_discount_except_vizi_help", ValuePair(10)}}, "<10%>"},
        {23, {{"thumb_bonus_acc_score", ValuePair(7)}}, "<7%>"},
        {3, {{"macaron_to_bonus", BonusMoney(60, 15)}}, "very often|Fragment|15%"},
        {4, {{"replace_reward", {{"fromMoneyType", "fragment"}, {"toMoneyType", "darkmatter"}, {"replacePercentage", 45},
                                 {"valueType", "percent"}, {"value", 2}}}},
         "often|Fragment|Dark matter|2%"},
        {7, {{"gauge_recovery", ValuePair(50)}, {"gauge_hp", ValuePair(-20)}}, "50%|20%|up|down"},
        {12, {{"character_favorite_song_to_bonus", {{"rootCharacterKey", "rootcharacter.mira"}, {"moneyType", "fragment"},
                                                    {"valueType", "percent"}, {"value", 3}}}},
         "Mira|Fragment|3%"},
        {27, {{"unfavorite_song_to_bonus_3", {{"appearPercentage", 35}, {"valueType", "percent"}, {"energyValue", 1},
                                              {"darkmatterValue", 2}, {"veziradovovaValue", 3}}}},
         "often|1%|2%|3%"},
        // No arguments, or no text at all.
        {15, Json::object(), "mixed"},
        {29, {{"darkmoon_bonus_money", {{"stageType", "any"}, {"fingerType", "thumb"}, {"appearPercentage", 1}, {"moneyType", "m"},
                                        {"value", 1}}}},
         ""},
        {24, Json::object(), ""},
        {25, Json::object(), ""},
        {26, Json::object(), ""},
        {30, Json::object(), ""},
        {0, Json::object(), "None skill.effectdescription.0"},
    };
    // Categories 24, 25, 26 and 30 have no text row, yet they give an empty text and not the "None
    // " key that category 0 gives. Category 29 does have a row, "dark moon", and still gives an
    // empty text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        EXPECT_EQ(Build<CharacterSkill>(SkillNode(c.category, c.conditionObj)).EffectDescription(), c.text);
    }
}

TEST(CharacterSkill, AppearTextsByPercentage) {
    struct Case {
        int32_t percentage;
        const char* word;
    };
    // The rows test both ends of each range: 100 alone, 51 to 99, 31 to 50, 21 to 30, 6 to 20 and
    // 1 to 5. The values outside, 0, 101 and -3, give zero, so 101 does not count as a very high
    // chance.
    const Case cases[] = {{100, "100"},     {99, "veryhigh"}, {51, "veryhigh"}, {50, "high"},    {31, "high"}, {30, "common"},
                          {21, "common"},   {20, "low"},      {6, "low"},       {5, "verylow"},  {1, "verylow"}, {0, "zero"},
                          {101, "zero"},    {-3, "zero"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percentage);
        EXPECT_EQ(CharacterSkill::GetAppearPercentage(c.percentage), std::string("None skill.appearPercentage.") + c.word);
    }
    // Built only after the loop. The rows translate high and veryhigh, so an earlier object would
    // replace the expected keys with "often" and "very often".
    const Testing::LocalisedTexts texts(skillTextRows);
    // The sign is kept here, unlike in the category 7 effect text, which drops it and says "down"
    // instead.
    EXPECT_EQ(CharacterSkill::GetValueString("percent", -4), "-4%");
}

}  // namespace
}  // namespace Tonvale::Models
