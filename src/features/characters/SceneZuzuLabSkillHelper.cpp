#include "features/characters/SceneZuzuLabSkillHelper.h"

#include <cmath>
#include <memory>

#include "engine/base/MathUtil.h"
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
    if (const auto* e = dynamic_cast<const VodiVoza::UI::CheapResearchSkillEffectValue*>(skills.front().SkillEffectValue.get()))
        DiscountRatio = e->DiscountRatio;
}

int64_t SceneZuzuLabSkillHelper::DiscountedPrice(int64_t price) {
    return engine::MathUtil::TruncateToInt64(std::ceil(static_cast<float>(price) * DiscountRatio));
}

bool SceneZuzuLabSkillHelper::IsDiscountSkillActive() {
    return SkillManager::CheckSkillActivationBySkillConditionKey(Models::SkillConditionKey::ZuzuLab_AllCostDiscountExceptViziHelp);
}

std::vector<Models::Skill> SceneZuzuLabSkillHelper::DiscountSkills() {
    return SkillManager::GetCurrentEffectiveSkillsByCondition(Models::SkillConditionKey::ZuzuLab_AllCostDiscountExceptViziHelp);
}

void SceneZuzuLabSkillHelper::Reset() { DiscountRatio = 1.0f; }

}  // namespace Tonvale
