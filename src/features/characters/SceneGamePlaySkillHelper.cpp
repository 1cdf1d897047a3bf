/*
 * Turns the skill named in a play report into numbers held in static fields. Setup finds that
 * skill in the user's own list by item key, then lets its condition key decide which fields to
 * write. IsSkillActive does not read those fields: it asks SkillManager about the skill in effect
 * at the moment of the call.
 */
#include "features/characters/SceneGamePlaySkillHelper.h"

#include <memory>

#include "features/characters/SkillManager.h"
#include "frame/util/Global.h"
#include "models/characters/Skill.h"
#include "models/characters/SkillConditionKey.h"
#include "models/characters/SkillEffectValues.h"
#include "net/User.h"

namespace Tonvale {

void SceneGamePlaySkillHelper::Setup(const std::optional<Models::Skills>& triggeredSkill) {
    const std::shared_ptr<User> user = Global::User();
    if (!user || user->IsGuest || !triggeredSkill || !triggeredSkill->character) return;
    const std::optional<std::string>& itemKey = triggeredSkill->character->skillItemKey;
    if (!itemKey) return;
    const Models::Skill* skill = FirstOf(user->Skills, [&](const Models::Skill& candidate) { return candidate.SkillItemKey == *itemKey; });
    if (!skill) return;
    if (skill->ConditionKey == Models::SkillConditionKey::Play_GaugeRecoveryGaugeHP) {
        if (const auto* e = dynamic_cast<const VodiVoza::UI::LowHpHighRecoverySkillEffectValue*>(skill->SkillEffectValue.get())) {
            // A percentage increase becomes a factor: an HpMaxValue of 20 gives 20 * 0.01 + 1 =
            // 1.2, and 0 gives the neutral 1.0.
            MaxHpValue = static_cast<float>(e->HpMaxValue) * 0.01f + 1.0f;
            HpRecoveryIncrease = static_cast<float>(e->HpRecoveryIncreaseValue) * 0.01f + 1.0f;
        }
    }
    if (skill->ConditionKey == Models::SkillConditionKey::Play_ComboVisualMultiply) {
        // Stored without conversion, unlike the percentages above: a Value of 2 is kept as 2.
        if (const auto* e = dynamic_cast<const VodiVoza::UI::ComboVisualMultiplySkillEffectValue*>(skill->SkillEffectValue.get()))
            ComboMultiply = e->Value;
    }
}

void SceneGamePlaySkillHelper::Reset() {
    MaxHpValue = 1.0f;
    HpRecoveryIncrease = 1.0f;
    ComboMultiply = 1;
}

bool SceneGamePlaySkillHelper::IsSkillActive(std::string_view conditionKey) {
    return SkillManager::CheckSkillActivationBySkillConditionKey(conditionKey);
}

}  // namespace Tonvale
