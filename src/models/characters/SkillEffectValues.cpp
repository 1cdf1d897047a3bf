/*
 * Fills the effect records from a skill's condition node. Each constructor fetches its own member
 * with RequiredChild and then reads the fields inside JsonReader::Scoped, giving both calls the
 * same name. Records of the same shape share a base constructor that takes the member name, so the
 * derived constructors only supply that name. The names are the keys of the JSON and have to match
 * it exactly, even where they are spelled differently from the class or field.
 */
#include "models/characters/SkillEffectValues.h"

#include "models/json/JsonReader.h"

namespace VodiVoza::UI {

using Tonvale::Models::JsonReader;

// The member name is written twice, for the lookup and for the scope, and the two have to be
// changed together.
CheapResearchSkillEffectValue::CheapResearchSkillEffectValue(const JsonReader& conditionObj) {
    const JsonReader member = conditionObj.RequiredChild("all_cost_discount_except_vizi_help");
    JsonReader::Scoped("all_cost_discount_except_vizi_help", [&] {
        ValueType = member.Text("valueType");
        Value = member.Int("value");
        // Must follow the reading of Value, from which it is derived. A value of 30 gives 1 + 30 *
        // -0.01, about 0.7; 0 leaves the ratio at 1 and 100 brings it to about 0.
        DiscountRatio = 1.0f + static_cast<float>(Value) * -0.01f;
    });
}

// The name is used only while the constructor runs and is not stored, so a view is enough.
BonusMoneySkillEffectValue::BonusMoneySkillEffectValue(const JsonReader& conditionObj, std::string_view name) {
    const JsonReader member = conditionObj.RequiredChild(name);
    JsonReader::Scoped(name, [&] {
        AppearPercentage = member.Int("appearPercentage");
        MoneyType = member.Text("moneyType");
        ValueType = member.Text("valueType");
        Value = member.Int("value");
    });
}

// The JSON key says "macaron" while the class says "Macaroon"; the key must keep its own spelling.
MacaroonSkillEffectValue::MacaroonSkillEffectValue(const JsonReader& conditionObj)
    : BonusMoneySkillEffectValue(conditionObj, "macaron_to_bonus") {}
OceanPlayGainBonusEnergySkillEffectValue::OceanPlayGainBonusEnergySkillEffectValue(const JsonReader& conditionObj)
    : BonusMoneySkillEffectValue(conditionObj, "ocean_to_bonus") {}
// The key is the general "bonus_money", which does not resemble the class name as the other keys
// of this group do.
ReplaceDarkareaPlayRewardSkillEffectValue::ReplaceDarkareaPlayRewardSkillEffectValue(const JsonReader& conditionObj)
    : BonusMoneySkillEffectValue(conditionObj, "bonus_money") {}
ZephranToBonusSkillEffectValue::ZephranToBonusSkillEffectValue(const JsonReader& conditionObj)
    : BonusMoneySkillEffectValue(conditionObj, "zephran_to_bonus") {}
VantorToBonusSkillEffectValue::VantorToBonusSkillEffectValue(const JsonReader& conditionObj)
    : BonusMoneySkillEffectValue(conditionObj, "vantor_to_bonus") {}

// One chance and one value type apply to all three values. The JSON names say what each number is
// for, while the fields are only numbered, so this mapping fixes which is which;
// SkillEffectArguments returns them in the same order.
PlayUnFavoriteSongToBonusSkillEffectValue::PlayUnFavoriteSongToBonusSkillEffectValue(const JsonReader& conditionObj) {
    const JsonReader member = conditionObj.RequiredChild("unfavorite_song_to_bonus_3");
    JsonReader::Scoped("unfavorite_song_to_bonus_3", [&] {
        AppearPercentage = member.Int("appearPercentage");
        ValueType = member.Text("valueType");
        value1 = member.Int("energyValue");
        value2 = member.Int("darkmatterValue");
        value3 = member.Int("veziradovovaValue");
    });
}

DarkMoonBonusMoney::DarkMoonBonusMoney(const JsonReader& conditionObj) {
    const JsonReader member = conditionObj.RequiredChild("darkmoon_bonus_money");
    JsonReader::Scoped("darkmoon_bonus_money", [&] {
        StageType = member.Text("stageType");
        FingerType = member.Text("fingerType");
        AppearPercentage = member.Int("appearPercentage");
        MoneyType = member.Text("moneyType");
        // Read with Text and not with Int as in the other records, so the field is a string and
        // cannot be passed to SkillValueText as it stands.
        Value = member.Text("value");
    });
}

// The percentage is the chance of the replacement, and SkillEffectArguments words it in the same
// bands as an appearance chance.
ReplacePlayRewardSkillEffectValue::ReplacePlayRewardSkillEffectValue(const JsonReader& conditionObj) {
    const JsonReader member = conditionObj.RequiredChild("replace_reward");
    JsonReader::Scoped("replace_reward", [&] {
        FromMoneyType = member.Text("fromMoneyType");
        ToMoneyType = member.Text("toMoneyType");
        ReplacePercentage = member.Int("replacePercentage");
        ValueType = member.Text("valueType");
        Value = member.Int("value");
    });
}

// The three values share one money type and one value type. All three are read even when a rule
// set brings nothing; JoinSkillTerms later drops those that are 0 or less.
HighRiskHighRewardSkillEffectValue::HighRiskHighRewardSkillEffectValue(const JsonReader& conditionObj) {
    const JsonReader member = conditionObj.RequiredChild("restriction_to_bonus");
    JsonReader::Scoped("restriction_to_bonus", [&] {
        MoneyType = member.Text("moneyType");
        ValueType = member.Text("valueType");
        RiskValue = member.Int("riskValue");
        ACValue = member.Int("ACValue");
        APValue = member.Int("APValue");
    });
}

StrictJudgementHighRewardSkillEffectValue::StrictJudgementHighRewardSkillEffectValue(const JsonReader& conditionObj) {
    const JsonReader member = conditionObj.RequiredChild("lunatic_to_bonus");
    JsonReader::Scoped("lunatic_to_bonus", [&] {
        MoneyType = member.Text("moneyType");
        ValueType = member.Text("valueType");
        Value = member.Int("value");
    });
}

// The only record built from two members, and both are required. Each is fetched from the
// condition node itself and read in its own scope, so the two scopes follow one another and are
// not nested. The values keep their sign, which SkillEffectArguments turns into a word.
LowHpHighRecoverySkillEffectValue::LowHpHighRecoverySkillEffectValue(const JsonReader& conditionObj) {
    const JsonReader recovery = conditionObj.RequiredChild("gauge_recovery");
    JsonReader::Scoped("gauge_recovery", [&] {
        HpRecoveryIncreaseValueType = recovery.Text("valueType");
        HpRecoveryIncreaseValue = recovery.Int("value");
    });
    const JsonReader maximum = conditionObj.RequiredChild("gauge_hp");
    JsonReader::Scoped("gauge_hp", [&] {
        HpMaxValueType = maximum.Text("valueType");
        HpMaxValue = maximum.Int("value");
    });
}

// Serves the effects whose member holds just a type and an amount; the derived class tells them
// apart.
ValueSkillEffectValue::ValueSkillEffectValue(const JsonReader& conditionObj, std::string_view name) {
    const JsonReader member = conditionObj.RequiredChild(name);
    JsonReader::Scoped(name, [&] {
        ValueType = member.Text("valueType");
        Value = member.Int("value");
    });
}

DarkExtensionPercentageUpSkillEffectValue::DarkExtensionPercentageUpSkillEffectValue(const JsonReader& conditionObj)
    : ValueSkillEffectValue(conditionObj, "dark_extension_percentage") {}
BonusAccumulatedScoreDarkareaPlaySkillEffectValue::BonusAccumulatedScoreDarkareaPlaySkillEffectValue(
    const JsonReader& conditionObj)
    : ValueSkillEffectValue(conditionObj, "bonus_acc_score") {}
ComboVisualMultiplySkillEffectValue::ComboVisualMultiplySkillEffectValue(const JsonReader& conditionObj)
    : ValueSkillEffectValue(conditionObj, "combo_visual_multiply") {}
// This key is in camel case, unlike the other keys passed to this base.
SelfExpIncreaseSkillEffectValue::SelfExpIncreaseSkillEffectValue(const JsonReader& conditionObj)
    : ValueSkillEffectValue(conditionObj, "currentlyUsing") {}

// Reads the same two JSON fields as ValueSkillEffectValue but stores the number in a lower-case
// field, so code written for that base does not accept this record.
BonusAccumulatedScoreDakrareaPlayThumbSkillEffectValue::BonusAccumulatedScoreDakrareaPlayThumbSkillEffectValue(
    const JsonReader& conditionObj) {
    const JsonReader member = conditionObj.RequiredChild("thumb_bonus_acc_score");
    JsonReader::Scoped("thumb_bonus_acc_score", [&] {
        ValueType = member.Text("valueType");
        value = member.Int("value");
    });
}

EspecialModeHighRewardSkillEffectValue::EspecialModeHighRewardSkillEffectValue(const JsonReader& conditionObj) {
    const JsonReader member = conditionObj.RequiredChild("mode_to_bonus");
    JsonReader::Scoped("mode_to_bonus", [&] {
        NormalValue = member.Int("normalValue");
        HardValue = member.Int("hardValue");
        HardPlusValue = member.Int("hardPlusValue");
        AbyssValue = member.Int("abyssValue");
        // The JSON keys of the two S.HARD values are written "shard", with a small h, unlike the
        // field names. Changing them to match the fields would look up different keys.
        SHardValue = member.Int("shardValue");
        SHardPlusValue = member.Int("shardPlusValue");
        ChaosValue = member.Int("chaosValue");
        CosmosValue = member.Int("cosmosValue");
        MoneyType = member.Text("moneyType");
        AppearPercentage = member.Int("appearPercentage");
        ValueType = member.Text("valueType");
        // Read in addition to the values per difficulty, which are the ones SkillEffectArguments
        // displays.
        Value = member.Int("value");
    });
}

// The character is stored as a key and not as a name; its localised name is looked up each time
// the arguments are built.
HighRewardPlayOtherFavoriteSongSkillEffectValue::HighRewardPlayOtherFavoriteSongSkillEffectValue(
    const JsonReader& conditionObj) {
    const JsonReader member = conditionObj.RequiredChild("character_favorite_song_to_bonus");
    JsonReader::Scoped("character_favorite_song_to_bonus", [&] {
        RootCharacterKey = member.Text("rootCharacterKey");
        MoneyType = member.Text("moneyType");
        ValueType = member.Text("valueType");
        Value = member.Int("value");
    });
}

RandomEncounterSkillEffectValue::RandomEncounterSkillEffectValue(const JsonReader& conditionObj) {
    const JsonReader member = conditionObj.RequiredChild("strange_song");
    // Scoped hands back what the lambda returns, so a single field can be assigned from outside
    // it.
    AppearPercentage = JsonReader::Scoped("strange_song", [&] { return member.Int("appearPercentage"); });
}

// The tracks are read as a list of 64-bit numbers, and their order is kept as the reader delivers
// it.
PlayAnotherTracksSkillEffectValue::PlayAnotherTracksSkillEffectValue(const JsonReader& conditionObj, std::string_view name) {
    const JsonReader member = conditionObj.RequiredChild(name);
    JsonReader::Scoped(name, [&] {
        AppearPercentage = member.Int("appearPercentage");
        AppearTracks = member.LongList("appearTracks");
    });
}

// This and the next two constructors differ only in the member they read; the separate classes let
// the category choose the member.
SalvemoPlayAnotherTracksSkillEffectValue::SalvemoPlayAnotherTracksSkillEffectValue(const JsonReader& conditionObj)
    : PlayAnotherTracksSkillEffectValue(conditionObj, "my_songs_salvemo") {}
ArnothPlayAnotherTracksSkillEffectValue::ArnothPlayAnotherTracksSkillEffectValue(const JsonReader& conditionObj)
    : PlayAnotherTracksSkillEffectValue(conditionObj, "my_songs_arnoth") {}
ZothPlayAnotherTracksSkillEffectValue::ZothPlayAnotherTracksSkillEffectValue(const JsonReader& conditionObj)
    : PlayAnotherTracksSkillEffectValue(conditionObj, "my_songs_zoth") {}

}  // namespace VodiVoza::UI
