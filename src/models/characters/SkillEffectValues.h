/*
 * Declares the records that hold the parameters of skill effects, one class for each shape and
 * source of data. They are created through SkillEffectOfCategory, held as shared pointers to the
 * const interface, and cast back to their class where the fields are needed. Three intermediate
 * bases gather the fields of records that have the same shape, so a reader can cast to the base
 * and handle the whole group. The fields are public and filled by the constructors, and their
 * initial values only stand until the reading is done.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tonvale::Models {
// A forward declaration is enough because the constructors take the reader by reference; users of
// the records do not have to include the JSON header.
class JsonReader;
}

namespace VodiVoza::UI {

// The parameters of a skill's effect. Each record takes the whole condition node of the skill and
// reads its own member of it.
class ISkillEffectValue {
public:
    // Being virtual, it lets a record be deleted through the interface. It also makes the class
    // polymorphic, without which dynamic_cast from this type would not compile.
    virtual ~ISkillEffectValue() = default;
};

// An effect without parameters.
class SkillEffectValue : public ISkillEffectValue {};

// "all_cost_discount_except_vizi_help": the lab's prices are reduced.
class CheapResearchSkillEffectValue : public ISkillEffectValue {
public:
    explicit CheapResearchSkillEffectValue(const Tonvale::Models::JsonReader& conditionObj);
    // Here and in the other records, the last part of a "skill.valuetype." key, which decides how
    // the value is worded.
    std::string ValueType;
    // A whole number of percent: 30 stands for a discount of 30%, and DiscountRatio is the factor
    // that remains.
    int32_t Value = 0;
    // 1 - Value / 100.
    float DiscountRatio = 1.0f;
};

// The four fields of the effects that bring a chance of bonus money.
class BonusMoneySkillEffectValue : public ISkillEffectValue {
public:
    // The last part of a "word." key, from which SkillMoneyText gets the name of the money.
    std::string MoneyType;
    // In whole percent. The player sees a word for its band and not the number, so 31 and 50 read
    // the same.
    int32_t AppearPercentage = 0;
    std::string ValueType;
    int32_t Value = 0;

protected:
    // Protected, so that only a derived class that names its JSON member can be built.
    BonusMoneySkillEffectValue(const Tonvale::Models::JsonReader& conditionObj, std::string_view member);
};

// "macaron_to_bonus".
class MacaroonSkillEffectValue : public BonusMoneySkillEffectValue {
public:
    explicit MacaroonSkillEffectValue(const Tonvale::Models::JsonReader& conditionObj);
};
// "ocean_to_bonus".
class OceanPlayGainBonusEnergySkillEffectValue : public BonusMoneySkillEffectValue {
public:
    explicit OceanPlayGainBonusEnergySkillEffectValue(const Tonvale::Models::JsonReader& conditionObj);
};
// "bonus_money" of a course play.
class ReplaceDarkareaPlayRewardSkillEffectValue : public BonusMoneySkillEffectValue {
public:
    explicit ReplaceDarkareaPlayRewardSkillEffectValue(const Tonvale::Models::JsonReader& conditionObj);
};
// "zephran_to_bonus".
class ZephranToBonusSkillEffectValue : public BonusMoneySkillEffectValue {
public:
    explicit ZephranToBonusSkillEffectValue(const Tonvale::Models::JsonReader& conditionObj);
};
// "vantor_to_bonus".
class VantorToBonusSkillEffectValue : public BonusMoneySkillEffectValue {
public:
    explicit VantorToBonusSkillEffectValue(const Tonvale::Models::JsonReader& conditionObj);
};

// "unfavorite_song_to_bonus_3": energy, dark matter and play-energy values.
class PlayUnFavoriteSongToBonusSkillEffectValue : public ISkillEffectValue {
public:
    explicit PlayUnFavoriteSongToBonusSkillEffectValue(const Tonvale::Models::JsonReader& conditionObj);
    // One chance for all three values below.
    int32_t AppearPercentage = 0;
    std::string ValueType;
    // Filled from "energyValue", "darkmatterValue" and "veziradovovaValue" in that order, which is
    // also the order of the text's arguments.
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
};

// "darkmoon_bonus_money".
class DarkMoonBonusMoney : public ISkillEffectValue {
public:
    explicit DarkMoonBonusMoney(const Tonvale::Models::JsonReader& conditionObj);
    // SkillEffectArguments has no branch for this record, so neither this nor the other fields
    // here become arguments of the text.
    std::string StageType;
    std::string FingerType;
    int32_t AppearPercentage = 0;
    std::string MoneyType;
    // Kept as the text sent.
    std::string Value;
};

// "replace_reward".
class ReplacePlayRewardSkillEffectValue : public ISkillEffectValue {
public:
    explicit ReplacePlayRewardSkillEffectValue(const Tonvale::Models::JsonReader& conditionObj);
    // The money that is replaced; ToMoneyType is what comes in its place. The text's arguments
    // keep this order, so swapping them would reverse the meaning.
    std::string FromMoneyType;
    std::string ToMoneyType;
    // Chance of the replacement in whole percent, worded by SkillAppearPercentageText.
    int32_t ReplacePercentage = 0;
    std::string ValueType;
    int32_t Value = 0;
};

// "restriction_to_bonus": bonuses for the risk, all-combo and all-perfect rule sets.
class HighRiskHighRewardSkillEffectValue : public ISkillEffectValue {
public:
    explicit HighRiskHighRewardSkillEffectValue(const Tonvale::Models::JsonReader& conditionObj);
    std::string MoneyType;
    std::string ValueType;
    // For this and the next two, 0 or less means that the rule set is left out of the text.
    int32_t RiskValue = 0;
    int32_t ACValue = 0;
    int32_t APValue = 0;
};

// "lunatic_to_bonus".
class StrictJudgementHighRewardSkillEffectValue : public ISkillEffectValue {
public:
    explicit StrictJudgementHighRewardSkillEffectValue(const Tonvale::Models::JsonReader& conditionObj);
    std::string MoneyType;
    std::string ValueType;
    int32_t Value = 0;
};

// "gauge_recovery" and "gauge_hp": the play's recovery per hit and its maximum HP.
class LowHpHighRecoverySkillEffectValue : public ISkillEffectValue {
public:
    explicit LowHpHighRecoverySkillEffectValue(const Tonvale::Models::JsonReader& conditionObj);
    // The two amounts have separate value types, so one can be worded differently from the other.
    std::string HpRecoveryIncreaseValueType;
    std::string HpMaxValueType;
    // Signed, as is HpMaxValue: below 0 means a decrease. The text shows the absolute amount and a
    // separate word for the direction.
    int32_t HpRecoveryIncreaseValue = 0;
    int32_t HpMaxValue = 0;
};

// A value type and a value under one member.
class ValueSkillEffectValue : public ISkillEffectValue {
public:
    std::string ValueType;
    int32_t Value = 0;

protected:
    // The member name is the only thing a derived class adds, so a new effect of this shape needs
    // just a class with a one-line constructor.
    ValueSkillEffectValue(const Tonvale::Models::JsonReader& conditionObj, std::string_view member);
};

// "dark_extension_percentage".
class DarkExtensionPercentageUpSkillEffectValue : public ValueSkillEffectValue {
public:
    explicit DarkExtensionPercentageUpSkillEffectValue(const Tonvale::Models::JsonReader& conditionObj);
};
// "bonus_acc_score".
class BonusAccumulatedScoreDarkareaPlaySkillEffectValue : public ValueSkillEffectValue {
public:
    explicit BonusAccumulatedScoreDarkareaPlaySkillEffectValue(const Tonvale::Models::JsonReader& conditionObj);
};
// "combo_visual_multiply".
class ComboVisualMultiplySkillEffectValue : public ValueSkillEffectValue {
public:
    explicit ComboVisualMultiplySkillEffectValue(const Tonvale::Models::JsonReader& conditionObj);
};
// "currentlyUsing": the worn character's own experience.
class SelfExpIncreaseSkillEffectValue : public ValueSkillEffectValue {
public:
    explicit SelfExpIncreaseSkillEffectValue(const Tonvale::Models::JsonReader& conditionObj);
};

// "thumb_bonus_acc_score".
class BonusAccumulatedScoreDakrareaPlayThumbSkillEffectValue : public ISkillEffectValue {
public:
    explicit BonusAccumulatedScoreDakrareaPlayThumbSkillEffectValue(const Tonvale::Models::JsonReader& conditionObj);
    std::string ValueType;
    // Lower-case, unlike Value in the other records with a single amount.
    int32_t value = 0;
};

// "mode_to_bonus": bonuses per difficulty.
class EspecialModeHighRewardSkillEffectValue : public ISkillEffectValue {
public:
    explicit EspecialModeHighRewardSkillEffectValue(const Tonvale::Models::JsonReader& conditionObj);
    // This and the next seven are amounts per difficulty. A difficulty with 0 or less is not named
    // in the text, so a record with only HardValue and ChaosValue above 0 lists "HARD / CHAOS".
    int32_t NormalValue = 0;
    int32_t HardValue = 0;
    int32_t HardPlusValue = 0;
    int32_t AbyssValue = 0;
    int32_t SHardValue = 0;
    int32_t SHardPlusValue = 0;
    int32_t ChaosValue = 0;
    int32_t CosmosValue = 0;
    std::string MoneyType;
    // Applies to all the difficulties alike.
    int32_t AppearPercentage = 0;
    std::string ValueType;
    int32_t Value = 0;
};

// "character_favorite_song_to_bonus".
class HighRewardPlayOtherFavoriteSongSkillEffectValue : public ISkillEffectValue {
public:
    explicit HighRewardPlayOtherFavoriteSongSkillEffectValue(const Tonvale::Models::JsonReader& conditionObj);
    std::string MoneyType;
    // A complete localisation key, looked up as it is and without a prefix.
    std::string RootCharacterKey;
    std::string ValueType;
    int32_t Value = 0;
};

// "strange_song".
class RandomEncounterSkillEffectValue : public ISkillEffectValue {
public:
    explicit RandomEncounterSkillEffectValue(const Tonvale::Models::JsonReader& conditionObj);
    int32_t AppearPercentage = 0;
};

// A chance of playing one of other tracks.
class PlayAnotherTracksSkillEffectValue : public ISkillEffectValue {
public:
    int32_t AppearPercentage = 0;
    // Numbers of the tracks, kept in 64 bits. They are data for the effect and do not appear in
    // its text.
    std::vector<int64_t> AppearTracks;

protected:
    // As with the other shared bases, the derived class supplies the JSON member to read.
    PlayAnotherTracksSkillEffectValue(const Tonvale::Models::JsonReader& conditionObj, std::string_view member);
};

// "my_songs_salvemo".
class SalvemoPlayAnotherTracksSkillEffectValue : public PlayAnotherTracksSkillEffectValue {
public:
    explicit SalvemoPlayAnotherTracksSkillEffectValue(const Tonvale::Models::JsonReader& conditionObj);
};
// "my_songs_arnoth".
class ArnothPlayAnotherTracksSkillEffectValue : public PlayAnotherTracksSkillEffectValue {
public:
    explicit ArnothPlayAnotherTracksSkillEffectValue(const Tonvale::Models::JsonReader& conditionObj);
};
// "my_songs_zoth".
class ZothPlayAnotherTracksSkillEffectValue : public PlayAnotherTracksSkillEffectValue {
public:
    explicit ZothPlayAnotherTracksSkillEffectValue(const Tonvale::Models::JsonReader& conditionObj);
};

}  // namespace VodiVoza::UI
