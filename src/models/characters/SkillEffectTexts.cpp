/*
 * Turns a skill category and its JSON condition node into a typed effect record, and that record
 * into the localised strings that fill the skill's text. SkillEffectOfCategory picks the record
 * class and builds it, SkillEffectArguments casts the record back to its class and formats its
 * fields, and SkillEffectText puts the resulting strings into the text of a key. The strings keep
 * their order between the last two steps, so the order in each return statement has to agree with
 * the localised texts. Nothing is cached here: words are looked up through RecordQueries on each
 * call.
 */
#include "models/characters/SkillEffectTexts.h"

#include <array>
#include <cstdlib>
#include <span>

#include "engine/base/Format.h"
#include "models/account/RecordQueries.h"
#include "models/characters/SkillEffectValues.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

using namespace VodiVoza::UI;

namespace {

// T needs a public constructor that takes the reader, which rules out the shared bases, whose
// constructors are protected. The record is const from the start, so several holders can share it
// without one changing it for another.
template <class T>
std::shared_ptr<const ISkillEffectValue> MakeSkillEffect(const JsonReader& condition) {
    return std::make_shared<const T>(condition);
}

}  // namespace

// The chosen class reads its fields in its constructor, so an exception thrown while reading
// leaves this call and does not wait until the text is built. A new category needs a case here
// and, if its text takes arguments, another in SkillEffectArguments.
std::shared_ptr<const ISkillEffectValue> SkillEffectOfCategory(SkillCategory category, const JsonReader& condition) {
    switch (category) {
        case SkillCategory::CHEAP_RESEARCH: return MakeSkillEffect<CheapResearchSkillEffectValue>(condition);
        case SkillCategory::PLAY_MACAROON_AND_BONUS_DARKMATTER: return MakeSkillEffect<MacaroonSkillEffectValue>(condition);
        case SkillCategory::REPLACE_PLAY_REWARD: return MakeSkillEffect<ReplacePlayRewardSkillEffectValue>(condition);
        case SkillCategory::HIGH_RISK_HIGH_REWARD: return MakeSkillEffect<HighRiskHighRewardSkillEffectValue>(condition);
        case SkillCategory::STRICT_JUDGEMENT_HIGH_REWARD:
            return MakeSkillEffect<StrictJudgementHighRewardSkillEffectValue>(condition);
        case SkillCategory::LOW_HP_HIGH_RECOVERY: return MakeSkillEffect<LowHpHighRecoverySkillEffectValue>(condition);
        case SkillCategory::DARK_EXTENSION_PERCENTAGE_UP:
            return MakeSkillEffect<DarkExtensionPercentageUpSkillEffectValue>(condition);
        case SkillCategory::ESPECIAL_MODE_ALLCOMBO_HIGH_REWARD:
            return MakeSkillEffect<EspecialModeHighRewardSkillEffectValue>(condition);
        case SkillCategory::OCEAN_PLAY_GAIN_BONUS_ENERGY:
            return MakeSkillEffect<OceanPlayGainBonusEnergySkillEffectValue>(condition);
        case SkillCategory::REPLACE_DARKAREA_PLAY_REWARD:
            return MakeSkillEffect<ReplaceDarkareaPlayRewardSkillEffectValue>(condition);
        case SkillCategory::HIGH_REWARD_PLAY_OTHER_FAVORITE_SONG:
            return MakeSkillEffect<HighRewardPlayOtherFavoriteSongSkillEffectValue>(condition);
        case SkillCategory::BONUS_ACCUMULATED_SCORE_DARKAREA_PLAY:
            return MakeSkillEffect<BonusAccumulatedScoreDarkareaPlaySkillEffectValue>(condition);
        case SkillCategory::COMBO_VISUAL_MULTIPLY: return MakeSkillEffect<ComboVisualMultiplySkillEffectValue>(condition);
        case SkillCategory::SELF_EXP_INCREASE: return MakeSkillEffect<SelfExpIncreaseSkillEffectValue>(condition);
        case SkillCategory::STRANGE_SONG: return MakeSkillEffect<RandomEncounterSkillEffectValue>(condition);
        case SkillCategory::ZEPHRAN_TO_BONUS: return MakeSkillEffect<ZephranToBonusSkillEffectValue>(condition);
        case SkillCategory::VANTOR_TO_BONUS: return MakeSkillEffect<VantorToBonusSkillEffectValue>(condition);
        case SkillCategory::SALVEMO_PLAY_ANOTHER_TRACK: return MakeSkillEffect<SalvemoPlayAnotherTracksSkillEffectValue>(condition);
        case SkillCategory::ARNOTH_PLAY_ANOTHER_TRACK: return MakeSkillEffect<ArnothPlayAnotherTracksSkillEffectValue>(condition);
        case SkillCategory::ZOTH_PLAY_ANOTHER_TRACK: return MakeSkillEffect<ZothPlayAnotherTracksSkillEffectValue>(condition);
        case SkillCategory::BONUS_ACCUMULATED_SCORE_DARKAREA_PLAY_THUMB:
            return MakeSkillEffect<BonusAccumulatedScoreDakrareaPlayThumbSkillEffectValue>(condition);
        case SkillCategory::PLAY_UNFAVORITE_SONG_TO_BONUS_3:
            return MakeSkillEffect<PlayUnFavoriteSongToBonusSkillEffectValue>(condition);
        case SkillCategory::DARKMOON_BONUS_MONEY: return MakeSkillEffect<DarkMoonBonusMoney>(condition);
        // Categories without a case above end here, and so would a number outside the enum. The
        // caller gets an empty record and never a null pointer.
        default: return std::make_shared<const VodiVoza::UI::SkillEffectValue>();
    }
}

namespace {

// Zero counts as an increase. The word carries the sign, so the number shown with it has to be an
// absolute value.
std::string SkillSignWord(int32_t value) { return RecordQueries::Localized(value < 0 ? "skill.decrease" : "skill.increase"); }

// The labels and value texts of the terms above 0, each list joined by " / ".
struct SkillTermLists {
    std::string Terms;
    std::string Values;
};
struct SkillTerm {
    std::string Label;
    int32_t Value;
};
// Label and value are appended in the same pass, so the n-th label always belongs to the n-th
// value. With the values 0, 10 and 20 the first term is dropped, and the lists hold the second and
// third labels and the texts for 10 and 20, each pair joined by one separator.
SkillTermLists JoinSkillTerms(std::span<const SkillTerm> terms, const std::string& valueType) {
    constexpr std::string_view separator = " / ";
    SkillTermLists lists;
    for (const SkillTerm& term : terms) {
        if (term.Value <= 0) continue;
        lists.Terms += term.Label;
        lists.Terms += separator;
        lists.Values += SkillValueText(valueType, term.Value);
        lists.Values += separator;
    }
    // Each kept term leaves a separator of three characters at the end of both lists, so one test
    // serves both. Without the test, an empty list would make the unsigned subtraction wrap round
    // and resize would throw.
    if (!lists.Terms.empty()) {
        lists.Terms.resize(lists.Terms.size() - separator.size());
        lists.Values.resize(lists.Values.size() - separator.size());
    }
    return lists;
}


}  // namespace

// The cases are the enum's underlying numbers, while SkillEffectOfCategory uses its names, so
// renumbering the enum would part the two. Each case checks the record with dynamic_cast, which
// gives null for a null pointer or another class; control then breaks out to the empty list at the
// end.
std::vector<std::string> SkillEffectArguments(SkillCategory category, const ISkillEffectValue* effect) {
    const auto appear = &SkillAppearPercentageText;
    switch (static_cast<int32_t>(category)) {
        case 2:
            if (const auto* e = dynamic_cast<const CheapResearchSkillEffectValue*>(effect)) return {SkillValueText(e->ValueType, e->Value)};
            break;
        case 8:
        case 13:
        case 14:
        case 16:
            // The cast goes to the shared base, so one branch serves all the records derived from
            // it.
            if (const auto* e = dynamic_cast<const ValueSkillEffectValue*>(effect)) return {SkillValueText(e->ValueType, e->Value)};
            break;
        case 23:
            // This record has the same two fields but does not derive from ValueSkillEffectValue,
            // so it needs a cast of its own.
            if (const auto* e = dynamic_cast<const BonusAccumulatedScoreDakrareaPlayThumbSkillEffectValue*>(effect))
                return {SkillValueText(e->ValueType, e->value)};
            break;
        case 3:
        case 10:
        case 11:
        case 18:
        case 19:
            // One cast to the base covers the five bonus records, which differ only in the JSON
            // member they were read from.
            if (const auto* e = dynamic_cast<const BonusMoneySkillEffectValue*>(effect))
                return {appear(e->AppearPercentage), SkillMoneyText(e->MoneyType), SkillValueText(e->ValueType, e->Value)};
            break;
        case 4:
            if (const auto* e = dynamic_cast<const ReplacePlayRewardSkillEffectValue*>(effect))
                return {appear(e->ReplacePercentage), SkillMoneyText(e->FromMoneyType), SkillMoneyText(e->ToMoneyType),
                        SkillValueText(e->ValueType, e->Value)};
            break;
        case 5:
            if (const auto* e = dynamic_cast<const HighRiskHighRewardSkillEffectValue*>(effect)) {
                // The order of this array is the order in which the terms appear. If no value is
                // above 0, the first and last arguments are empty strings, but three arguments are
                // still returned.
                const std::array<SkillTerm, 3> terms = {SkillTerm{RecordQueries::Localized("word.risk"), e->RiskValue},
                                                        SkillTerm{RecordQueries::Localized("word.allcomboline"), e->ACValue},
                                                        SkillTerm{RecordQueries::Localized("word.allperfectline"), e->APValue}};
                SkillTermLists lists = JoinSkillTerms(terms, e->ValueType);
                return {std::move(lists.Terms), SkillMoneyText(e->MoneyType), std::move(lists.Values)};
            }
            break;
        case 6:
            if (const auto* e = dynamic_cast<const StrictJudgementHighRewardSkillEffectValue*>(effect))
                return {SkillMoneyText(e->MoneyType), SkillValueText(e->ValueType, e->Value)};
            break;
        case 7:
            // Both amounts come first, then both sign words in the same order. A recovery of -20
            // gives the text for 20 and the word for a decrease. The cast to 64 bits comes before
            // std::abs because the absolute value of the smallest 32-bit integer does not fit in
            // 32 bits.
            if (const auto* e = dynamic_cast<const LowHpHighRecoverySkillEffectValue*>(effect))
                return {SkillValueText(e->HpRecoveryIncreaseValueType, std::abs(static_cast<int64_t>(e->HpRecoveryIncreaseValue))),
                        SkillValueText(e->HpMaxValueType, std::abs(static_cast<int64_t>(e->HpMaxValue))),
                        SkillSignWord(e->HpRecoveryIncreaseValue), SkillSignWord(e->HpMaxValue)};
            break;
        case 9:
            if (const auto* e = dynamic_cast<const EspecialModeHighRewardSkillEffectValue*>(effect)) {
                // The difficulty labels are literals and are not localised. Only these eight
                // values reach the text; the record's own Value is not used here.
                const std::array<SkillTerm, 8> terms = {
                    SkillTerm{"NORMAL", e->NormalValue}, SkillTerm{"HARD", e->HardValue},
                    SkillTerm{"HARD+", e->HardPlusValue}, SkillTerm{"ABYSS", e->AbyssValue},
                    SkillTerm{"S.HARD", e->SHardValue},   SkillTerm{"S.HARD+", e->SHardPlusValue},
                    SkillTerm{"CHAOS", e->ChaosValue},    SkillTerm{"COSMOS", e->CosmosValue}};
                SkillTermLists lists = JoinSkillTerms(terms, e->ValueType);
                return {std::move(lists.Terms), appear(e->AppearPercentage), SkillMoneyText(e->MoneyType),
                        std::move(lists.Values)};
            }
            break;
        case 12:
            // The character key from the record is itself the localisation key, with no prefix
            // added.
            if (const auto* e = dynamic_cast<const HighRewardPlayOtherFavoriteSongSkillEffectValue*>(effect))
                return {RecordQueries::Localized(e->RootCharacterKey), SkillMoneyText(e->MoneyType), SkillValueText(e->ValueType, e->Value)};
            break;
        case 17:
            if (const auto* e = dynamic_cast<const RandomEncounterSkillEffectValue*>(effect)) return {appear(e->AppearPercentage)};
            break;
        case 20:
        case 21:
        case 22:
            // Only the chance is shown; the list of tracks in the record does not enter the text.
            if (const auto* e = dynamic_cast<const PlayAnotherTracksSkillEffectValue*>(effect)) return {appear(e->AppearPercentage)};
            break;
        case 27:
            // All three values are formatted with the one value type of the record.
            if (const auto* e = dynamic_cast<const PlayUnFavoriteSongToBonusSkillEffectValue*>(effect))
                return {appear(e->AppearPercentage), SkillValueText(e->ValueType, e->value1), SkillValueText(e->ValueType, e->value2),
                        SkillValueText(e->ValueType, e->value3)};
            break;
        default:
            break;
    }
    return {};
}


std::string SkillEffectText(std::string_view key, const std::vector<std::string>& arguments) {
    std::vector<engine::FormatArg> packed;
    packed.reserve(arguments.size());
    // The loop variable is a reference, so an argument that merely refers to its string would
    // point into the caller's vector, which outlives the call, and not at a temporary copy.
    for (const std::string& argument : arguments) packed.push_back(engine::MakeFormatArg(argument));
    return RecordQueries::LocalizedArgs(key, packed);
}

std::string SkillAppearPercentageText(int32_t percentage) {
    // Stays "zero" for 0, for negative numbers and for anything above 100, as no band below
    // matches them. The bands meet without gaps: 50 gives "high", 51 and 99 give "veryhigh", and
    // only exactly 100 gives "100".
    std::string_view word = "zero";
    if (percentage == 100) word = "100";
    else if (percentage >= 51 && percentage <= 99) word = "veryhigh";
    else if (percentage >= 31 && percentage <= 50) word = "high";
    else if (percentage >= 21 && percentage <= 30) word = "common";
    else if (percentage >= 6 && percentage <= 20) word = "low";
    else if (percentage >= 1 && percentage <= 5) word = "verylow";
    return RecordQueries::Localized(engine::Format("skill.appearPercentage.{0}", word));
}

// Works in two steps: the value type completes the key, and the value is then handed to the lookup
// of that key. The number's format is therefore decided by the localised text and not here.
std::string SkillValueText(const std::string& valueType, int64_t value) {
    return RecordQueries::Localized(engine::Format("skill.valuetype.{0}", valueType), value);
}

std::string SkillMoneyText(std::string_view moneyType) { return RecordQueries::Localized(engine::Format("word.{0}", moneyType)); }

}  // namespace Tonvale::Models
