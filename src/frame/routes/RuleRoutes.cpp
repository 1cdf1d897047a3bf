// The features' rules that the shared folders and the play field ask.
#include "frame/routes/Routes.h"

#include <utility>

#include "engine/core/Task.h"
#include "frame/toasts/ToastMessageManager.h"
#include "features/album/ReziAlbumHelper.h"
#include "features/characters/CharacterHelper.h"
#include "features/characters/SceneDarkAreaSkillHelper.h"
#include "features/characters/SceneGamePlaySkillHelper.h"
#include "features/characters/SceneZuzuLabSkillHelper.h"
#include "features/characters/SkillManager.h"
#include "features/events/TeamCompetitionEventHelper.h"
#include "features/gacha/items/ItemHelper.h"
#include "features/gacha/lottery/GachaHelper.h"
#include "features/missions/PerformerLevelHelper.h"
#include "features/settings/KeyboardHelper.h"
#include "features/settings/PlaySkinPartsHelper.h"
#include "features/settings/StickerHelper.h"
#include "features/shop/membership/SubscriptionHelper.h"
#include "features/songs/PlayListHelper.h"
#include "models/events/CompetitionTeamPointReward.h"
#include "models/items/ItemObtainCondition.h"
#include "models/items/StickerInfoList.h"
#include "play/field/IngameHpHelper.h"

namespace Tonvale::Routes {

std::string ItemAmountText(int64_t value) { return ItemHelper::GetItemAmountStringToSymbol(value); }

std::string RewardItemName(std::string_view itemKey) { return ItemHelper::GetRewardItemNameString(itemKey); }

std::string RewardItemCategoryName(std::string_view itemKey) { return ItemHelper::GetRewardItemCategoryNameString(itemKey); }

// Overload for callers that hold the whole reward item; the one above needs only its key. Both
// lead to the helper function of the same name, which has to keep both forms.
std::string RewardItemCategoryName(const Models::RewardItem& rewardItem) {
    return ItemHelper::GetRewardItemCategoryNameString(rewardItem);
}

std::string ObtainPlaceText(const Models::ItemObtainCondition& condition) {
    return ItemHelper::GetItemObtainConditionDescription(condition);
}

bool CanOpenObtainPlace(const Models::ItemObtainCondition& condition) { return ItemHelper::IsCanMoveObtainTarget(condition); }

// Takes the condition and the callback by value and moves them on, so the caller's own objects
// need not outlive the returned task. No coroutine is added here: the task is the helper's own.
engine::Task<void> AskAndOpenObtainPlace(Models::ItemObtainCondition condition, std::function<void()> endCall) {
    return ItemHelper::ObtainCategoryAskAndResult(std::move(condition), std::move(endCall));
}

std::string TrackLevelText(const Models::Map* map) { return PlayListHelper::GetTrackLevelString(map); }

bool IsAlbumOpenByDate(const Models::Album& album) { return Helper::ReziAlbumHelper::IsAlbumOpenByDate(album); }

std::string AlbumPlayConstraintText(const Models::AlbumPlayConstraint& constraint) {
    return Helper::ReziAlbumHelper::GetAlbumPlayConstraintDescriptionString(constraint);
}

bool IsMapAlbumHidden(const Models::Album& album, int32_t index) { return Helper::ReziAlbumHelper::IsMapAlbumHidden(album, index); }

// Returns a reference to one of two static colours of the helper, without a copy. Both branches
// must stay lvalues of the same type; a colour made on the spot would leave the caller with a
// dangling reference.
const engine::Color& AlbumProgressColor(bool active) {
    return active ? Helper::ReziAlbumHelper::ColorProgressActive : Helper::ReziAlbumHelper::ColorProgressDisabled;
}

void SaveUnlockedAlbumIDs(const std::vector<int32_t>& albumIDs) { Helper::ReziAlbumHelper::SaveUnlockAlbumIDs(albumIDs); }

bool IsAlbumShowNewAlbum(int32_t albumID) { return Helper::ReziAlbumHelper::IsAlbumShowNewAlbum(albumID); }

bool IsTeamPointRewardReceived(int32_t rewardID) { return Helper::TeamCompetitionEventHelper::IsPointRewardReceived(rewardID); }

// An empty optional means that there is no next reward, so callers have to test it before reading.
std::optional<Models::CompetitionTeamPointReward> NextCompetitionTeamPointReward() {
    return Helper::TeamCompetitionEventHelper::GetNextCompetitionTeamPointReward();
}

// The lower bound comes first; both are 64-bit, so do not narrow the points on the way here.
std::vector<Models::CompetitionTeamPointReward> TeamPointRewardsBetween(int64_t minPoint, int64_t maxPoint) {
    return Helper::TeamCompetitionEventHelper::GetTeamPointRewardListFromMinMax(minPoint, maxPoint);
}

void SaveTeamCompetitionEventUserDay(int32_t day) { Helper::TeamCompetitionEventHelper::SaveEventUserDay(day); }

bool IsGachaReleased(const Models::Gacha& gacha) { return Helper::GachaHelper::IsGachaReleased(gacha); }

bool IsMembershipBenefit(Models::MembershipType membershipType) {
    return Helper::SubscriptionHelper::IsMembershipBenefitFromMembershipType(membershipType);
}

int32_t UserPerformerLevel() { return PerformerLevelHelper::GetUserPerformerLevel(); }

std::string CharacterKeyOfRootCharacterKey(std::string_view rootCharacterKey) {
    return Helper::CharacterHelper::GetCharacterKeyFromRootCharacterKey(rootCharacterKey);
}

bool IsSkillActive(std::string_view skillConditionKey) { return SkillManager::CheckSkillActivationBySkillConditionKey(skillConditionKey); }

// The condition key is a view that the coroutine does not copy, so its characters must stay valid
// until the skills have been fetched.
engine::Task<void> ShowEffectiveSkillToasts(std::string_view skillConditionKey) {
    // With two effective skills this awaits two toasts one after the other, which keeps their
    // order, and then shows them all. Each skill is moved into its toast, so the list must not be
    // read after the loop.
    for (Models::Skill& skill : SkillManager::GetCurrentEffectiveSkillsByCondition(skillConditionKey)) {
        auto toast = UI::ToastMessageManager::SetToastCharacterSkillMessage(std::move(skill), 0);
        co_await toast;
    }
    // Runs even when no skill was effective; the loop is then simply skipped.
    auto shown = UI::ToastMessageManager::ShowAllToastSkillMessage();
    co_await shown;
}

// Reads a static of the play-skill helper at the moment of the call, so a value kept from earlier
// can be out of date. The same goes for SkillMaxHp, and ResetPlayStatics resets the helper that
// holds both.
int32_t SkillComboMultiplier() { return SceneGamePlaySkillHelper::ComboMultiply; }

float SkillMaxHp() { return SceneGamePlaySkillHelper::MaxHpValue; }

// These helpers keep play state in statics, which outlive a scene. A new helper of that kind needs
// its own Reset call here, or its values carry over into the next run.
void ResetPlayStatics() {
    IngameHpHelper::Reset();
    SceneGamePlaySkillHelper::Reset();
    SceneDarkAreaSkillHelper::Reset();
    SceneZuzuLabSkillHelper::Reset();
}

std::string SkinDefaultKey(Models::ItemCategoryType category) { return PlaySkinPartsHelper::GetSkinDefaultKey(category); }

// Depends on the player's current preset, while SkinDefaultKey above asks only for the category's
// default.
std::string SkinPartKey(Models::ItemCategoryType category) { return PlaySkinPartsHelper::GetSkinPartKey(category); }

Models::StickerInfoList UserStickerLayout() { return StickerHelper::GetUserStickerData(); }

Models::StickerInfoList FestivalStickerLayout(int32_t index) { return StickerHelper::LoadFestivalSticker(index); }

// The outer index is the lane and the inner list holds that lane's keys, so one lane can have
// several. The lists are returned by value: changing them does not change the player's key
// settings.
std::vector<std::vector<engine::KeyCode>> LaneKeyCodes() { return KeyboardHelper::GetKeyboardInputData().GetKeyCodeArray(); }

}  // namespace Tonvale::Routes
