/*
 * Keeps the discount of the effective lab skill as a percentage and computes prices from it.
 * DiscountedPrice reads just the stored percentage, so Setup has to run before a price can reflect
 * the skill, while IsDiscountSkillActive and DiscountSkills ask SkillManager again on each call.
 */
#include "features/characters/SceneZuzuLabSkillHelper.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "features/characters/SkillManager.h"
#include "frame/util/Global.h"
#include "models/characters/SkillConditionKey.h"
#include "models/characters/SkillEffectValues.h"
#include "net/User.h"

namespace Tonvale {

void SceneZuzuLabSkillHelper::Setup() {
    const std::shared_ptr<User> user = Global::User();
    if (!user || user->IsGuest) return;
    const std::vector<Models::Skill> skills =
        SkillManager::GetCurrentEffectiveSkillsByCondition(Models::SkillConditionKey::ZuzuLab_AllCostDiscountExceptViziHelp);
    if (skills.empty()) return;
    // The clamp keeps 100 - DiscountPercent from going negative, and the price with it: a Value of
    // 120 is stored as 100.
    if (const auto* e = dynamic_cast<const VodiVoza::UI::CheapResearchSkillEffectValue*>(skills.front().SkillEffectValue.get()))
        DiscountPercent = std::clamp(e->Value, 0, 100);
}

int64_t SceneZuzuLabSkillHelper::DiscountedPrice(int64_t price) {
    // Nothing to take off a free price, and a price too large to multiply is charged whole.
    if (price <= 0 || price > INT64_MAX / 100) return price;
    // Adding 99 before the division rounds up: 99 at 30 % is 6930 + 99 = 7029, which gives 70
    // instead of 69.
    return (price * (100 - DiscountPercent) + 99) / 100;
}

bool SceneZuzuLabSkillHelper::IsDiscountSkillActive() {
    return SkillManager::CheckSkillActivationBySkillConditionKey(Models::SkillConditionKey::ZuzuLab_AllCostDiscountExceptViziHelp);
}

std::vector<Models::Skill> SceneZuzuLabSkillHelper::DiscountSkills() {
    return SkillManager::GetCurrentEffectiveSkillsByCondition(Models::SkillConditionKey::ZuzuLab_AllCostDiscountExceptViziHelp);
}

void SceneZuzuLabSkillHelper::Reset() { DiscountPercent = 0; }

}  // namespace Tonvale
