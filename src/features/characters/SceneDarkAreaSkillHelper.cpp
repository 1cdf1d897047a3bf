/*
 * Asks SkillManager for the effective skill of one condition key and copies its value type and
 * number into static fields that the course mode can read without a lookup of its own.
 */
#include "features/characters/SceneDarkAreaSkillHelper.h"

#include <memory>

#include "features/characters/SkillManager.h"
#include "frame/util/Global.h"
#include "models/characters/SkillConditionKey.h"
#include "models/characters/SkillEffectValues.h"
#include "net/User.h"

namespace Tonvale {

void SceneDarkAreaSkillHelper::Setup() {
    const std::shared_ptr<User> user = Global::User();
    if (!user || user->IsGuest) return;
    constexpr std::string_view key = Models::SkillConditionKey::DarkArea_DarkExtensionPercentage;
    if (!SkillManager::CheckSkillActivationBySkillConditionKey(key)) return;
    const std::vector<Models::Skill> skills = SkillManager::GetCurrentEffectiveSkillsByCondition(key);
    if (skills.empty()) return;
    // The pointer cast gives null for an absent effect value or one of another type, so the two
    // fields are set together or not at all.
    const auto* e = dynamic_cast<const VodiVoza::UI::DarkExtensionPercentageUpSkillEffectValue*>(skills.front().SkillEffectValue.get());
    if (!e) return;
    ValueType = e->ValueType;
    DarkExtensionPlusPercentValue = e->Value;
}

void SceneDarkAreaSkillHelper::Reset() {
    ValueType.clear();
    DarkExtensionPlusPercentValue = 0;
}

}  // namespace Tonvale
