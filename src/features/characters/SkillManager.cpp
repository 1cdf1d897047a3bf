/*
 * Finds the skill that the player's current character skin brings into effect, and passes skill
 * toasts on to ToastMessageManager. The checks by condition key and item key all go through
 * GetCurrentEffectiveSkills, which works the answer out afresh from the user's data and returns
 * one skill at most. For toasts, LoadSkillToast hands a reported skill over and
 * ShowCurrentSkillToast plays what is queued.
 */
#include "features/characters/SkillManager.h"

#include <memory>

#include "frame/toasts/ToastMessageManager.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/account/UserProfile.h"
#include "models/items/Item.h"
#include "net/User.h"

namespace Tonvale {

std::vector<Models::Skill> SkillManager::GetCurrentEffectiveSkills() {
    const std::shared_ptr<User> user = Global::User();
    if (!user) return {};
    const std::shared_ptr<Models::UserProfile>& profile = user->Profile();
    const std::string skinKey = profile ? profile->CharacterSkinKey : std::string();
    const Models::Item* skin = FirstOf(user->Items, [&](const Models::Item& item) { return item.Key == skinKey; });
    if (!skin) {
        Log::Error("스킨이 존재하지 않습니다");
        return {};
    }
    if (!user->Skills) return {};
    // The match is on the skin's root character, not the skin itself, so skins that share a
    // RootCharacterKey lead to the same skill.
    const Models::Skill* skill =
        FirstOf(user->Skills, [&](const Models::Skill& candidate) { return candidate.SourceItemKey == skin->RootCharacterKey; });
    // Having the skill in the list is not enough, its item must be unlocked too; if it is locked,
    // no other skill is tried.
    if (!skill || !user->GetItemUnlocked(user->GetItemIDFromKey(skill->SkillItemKey))) return {};
    return {*skill};
}

bool SkillManager::CheckSkillActivationBySkillConditionKey(std::string_view conditionKey) {
    return !GetCurrentEffectiveSkillsByCondition(conditionKey).empty();
}

bool SkillManager::CheckSkillActivationBySkillItemKey(std::string_view skillItemKey) {
    for (const Models::Skill& skill : GetCurrentEffectiveSkills())
        if (skill.SkillItemKey == skillItemKey) return true;
    return false;
}

std::vector<Models::Skill> SkillManager::GetCurrentEffectiveSkillsByCondition(std::string_view conditionKey) {
    std::vector<Models::Skill> skills;
    // The loop runs over a returned vector of copies, so moving a skill out leaves the user's own
    // list intact.
    for (Models::Skill& skill : GetCurrentEffectiveSkills())
        if (skill.ConditionKey == conditionKey) skills.push_back(std::move(skill));
    return skills;
}

// The report is taken by value so that the coroutine owns it while suspended; a reference could
// outlive the caller's object.
engine::Task<void> SkillManager::LoadSkillToast(Models::Skills skillTriggered) {
    const std::shared_ptr<User> user = Global::User();
    if (!user || user->IsGuest || !skillTriggered.character || !skillTriggered.character->showSkillOnPopup) co_return;
    auto task = UI::ToastMessageManager::SetToastSkillMessage(*skillTriggered.character);
    co_await task;
}

engine::Task<void> SkillManager::ShowCurrentSkillToast() {
    const std::shared_ptr<User> user = Global::User();
    if (!user || user->IsGuest) co_return;
    // Counted once: toasts queued while these play wait for the next call.
    const int32_t count = UI::ToastMessageManager::GetToastSkillQueueCount();
    for (int32_t i = 0; i < count; ++i) {
        auto task = UI::ToastMessageManager::ShowToastSkillMessage();
        // Awaited inside the loop so that each toast finishes before the next one starts.
        co_await task;
    }
}

}  // namespace Tonvale
