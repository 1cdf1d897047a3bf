/*
 * Passes both calls straight on to SkillManager, which does the work; each task ends when the
 * SkillManager task it awaits has ended.
 */
#include "features/characters/SkillToastHelper.h"

#include <utility>

#include "features/characters/SkillManager.h"
#include "models/characters/Skills.h"

namespace Tonvale {

engine::Task<void> SkillToastHelper::LoadSkillToast(Models::Skills skillTriggered) {
    engine::Task<void> load = SkillManager::LoadSkillToast(std::move(skillTriggered));
    co_await load;
}

engine::Task<void> SkillToastHelper::ShowCurrentSkillToast() { co_await SkillManager::ShowCurrentSkillToast(); }

}  // namespace Tonvale
