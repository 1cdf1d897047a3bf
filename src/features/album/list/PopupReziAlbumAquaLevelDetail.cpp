/*
 * Shows one finger mode at a time and rebuilds the whole list whenever the tab changes. isThumb is
 * the shared state: SetUI colours the tabs from it and SetAquaLevel picks the record, level and
 * rewards by it, so it must be set before either is called. Level rows and reward slots come from
 * two pools in which an inactive object counts as free. SetAquaLevel therefore hides them all
 * first, then takes what it needs and waits for the queued setups.
 */
#include "features/album/list/PopupReziAlbumAquaLevelDetail.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Task.h"
#include "engine/core/Templates.h"
#include "engine/reactive/Observable.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "features/album/list/ControlAquaLevelDetailItem.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/tasks/MultiTask.h"
#include "frame/util/Global.h"
#include "models/account/UserProfile.h"
#include "models/album/ReziAlbumChallengeReward.h"
#include "models/catalogue/AquaLevelReachCount.h"
#include "models/items/Item.h"
#include "net/MetaData.h"
#include "net/User.h"
#include "ui/kit/widgets/LoadingType.h"
#include "ui/kit/items/ControlItem.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

namespace {

// Returns the first inactive object of the pool, switched on, or clones the template under the
// scroll's content and adds the clone to the pool. Being active is the only mark of being in use,
// so a caller gives an object back by deactivating it. The result is null when no pooled object is
// free and the template, the scroll, its content or the clone is missing.
template <class T>
T* AquaPooled(std::vector<engine::Ref<T>>& pool, const engine::Ref<T>& templ, engine::ScrollRect* scroll) {
    for (const engine::Ref<T>& pooled : pool) {
        if (!pooled || pooled->GetGameObject().ActiveSelf()) continue;
        pooled->GetGameObject().SetActive(true);
        return pooled.Get();
    }
    if (!templ || !scroll || !scroll->content) return nullptr;
    engine::Ref<engine::GameObject> made = engine::Instantiate(templ->GetGameObject(), &scroll->content->GetGameObject());
    if (!made) return nullptr;
    made->SetActive(true);
    // The scale is set explicitly, so that a clone does not depend on the scale it got from the
    // template or its new parent.
    if (auto* rect = engine::RectTransformOf(*made)) rect->SetLocalScale({1.0f, 1.0f, 1.0f});
    T* row = made->GetComponent<T>();
    pool.push_back(row);
    return row;
}

}  // namespace

void PopupReziAlbumAquaLevelDetail::Awake() {
    if (ButtonThumb) AddSubscription(ButtonThumb->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClickThumb(); }));
    if (ButtomMulti) AddSubscription(ButtomMulti->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClickMulti(); }));
    if (ButtonBack)
        AddSubscription(ButtonBack->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_close");
            Close();
        }));
}

engine::Task<void> PopupReziAlbumAquaLevelDetail::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupReziAlbumAquaLevelDetail>> popupArgs) {
    const auto* args = dynamic_cast<const PopupReziAlbumAquaLevelDetailArgs*>(popupArgs.get());
    isThumb = args ? args->IsThumb : true;
    SetUI();
    co_await SetAquaLevel();
}

void PopupReziAlbumAquaLevelDetail::SetUI() {
    if (ImageButtonThumb) ImageButtonThumb->SetSprite(isThumb ? SpriteSelected : SpriteUnselected);
    if (ImageButtonMulti) ImageButtonMulti->SetSprite(isThumb ? SpriteUnselected : SpriteSelected);
}

void PopupReziAlbumAquaLevelDetail::OnClickThumb() { OnClickTab(true); }
void PopupReziAlbumAquaLevelDetail::OnClickMulti() { OnClickTab(false); }

void PopupReziAlbumAquaLevelDetail::OnClickTab(bool thumb) {
    // Pressing the tab already shown is ignored, which spares a needless reload and the sound.
    if (isThumb == thumb) return;
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_button_alter");
    isThumb = thumb;
    SetUI();
    VodiVoza::LoomTaskExtension::Run(SetAquaLevel(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

// The list reveals its upper end step by step. Levels 0 to 9 see ten rows, level 10 sees eleven,
// and from 11 on the full range is listed. The level to reach next is thus in the list at 9 (row
// 10) and at 10 (row 11).
int32_t PopupReziAlbumAquaLevelDetail::GetLevelRowCount(int32_t currentLevel) {
    if (currentLevel < 10) return 10;
    if (currentLevel == 10) return 11;
    return Models::AquaLevelReachCount::MaxLevel;
}

// 25 players out of 200 give 12.5. The division is done in float, as an integer one would drop the
// fraction and give 0 for any share below one.
float PopupReziAlbumAquaLevelDetail::GetPercentage(int32_t reached, int32_t players) {
    if (players == 0) return 0.0f;
    return static_cast<float>(reached) / static_cast<float>(players) * 100.0f;
}

ControlAquaLevelDetailItem* PopupReziAlbumAquaLevelDetail::GetAquaLevelDetailItem() {
    return AquaPooled(ControlAquaLevelDetailItemList, ControlAquaLevelDetailItemTemplate, ScrollAquaLevelDetail.Get());
}

ControlItem* PopupReziAlbumAquaLevelDetail::GetControlItem() { return AquaPooled(ControlitemList, ControlItemTemplate, ScrollItem.Get()); }

engine::Task<void> PopupReziAlbumAquaLevelDetail::SetAquaLevel() {
    engine::Ref<PopupReziAlbumAquaLevelDetail> self = this;
    // This overlay belongs to the scene manager and not to the popup, so each path through the
    // function has to reach the matching call at the end.
    VodiVoza::UI::SceneManager::SetLoading(true, LoadingType::BASIC);
    const auto user = Global::User();
    const auto meta = Global::MetaData();
    const Models::AlbumFingerMode mode = isThumb ? Models::AlbumFingerMode::THUMB : Models::AlbumFingerMode::MULTI_FINGER;
    const Models::AquaLevelReachCount* record =
        user ? FirstOf(user->AquaLevelReachCounts, [mode](const Models::AquaLevelReachCount& r) { return r.AlbumFingerMode == mode; }) : nullptr;
    const auto& profile = user ? user->Profile() : nullptr;
    // Without a user or profile the level counts as 0: no row is marked, and the rewards shown are
    // those of level 1.
    const int32_t current = profile ? (isThumb ? profile->AquaThumbLevel : profile->AquaMultiLevel) : 0;
    // Everything is returned to the pools before anything is taken. A row left active would stay
    // on screen beside the new ones and could not be reused.
    for (const engine::Ref<ControlAquaLevelDetailItem>& row : ControlAquaLevelDetailItemList)
        if (row) row->GetGameObject().SetActive(false);
    for (const engine::Ref<ControlItem>& slot : ControlitemList)
        if (slot) slot->GetGameObject().SetActive(false);

    // A mode without its reach counts lists its levels with nobody counted.
    const int32_t rows = GetLevelRowCount(current);
    for (int32_t level = 1; level <= rows; ++level) {
        ControlAquaLevelDetailItem* row = GetAquaLevelDetailItem();
        if (!row) break;
        row->SetUISelected(level == current);
        // Levels start at 1 and the list at 0, so level 1 reads entry 0. The list must hold at
        // least as many entries as there are rows.
        const float percentage = record ? GetPercentage(record->LevelReachCountList[static_cast<std::size_t>(level - 1)], record->PlayUserCount) : 0.0f;
        VodiVoza::MultiTask::AddTask(row->SetupAsync(isThumb, level, percentage));
    }

    // At level 11 the next is 12, which is not above MaxLevel, so its rewards are shown. At level
    // 12 the next would be 13, and the top-level panel takes their place.
    const int32_t next = current + 1;
    const bool top = next > MaxLevel;
    if (RectReward) RectReward->GetGameObject().SetActive(!top);
    if (RectMaxLevel) RectMaxLevel->GetGameObject().SetActive(top);
    if (!top && meta) {
        const bool thumb = isThumb;
        const auto found = std::find_if(meta->ReziAlbumChallengeRewards.begin(), meta->ReziAlbumChallengeRewards.end(),
                                        [thumb, next](const Models::ReziAlbumChallengeReward& r) { return r.IsThumb == thumb && r.ChallengeLevel == next; });
        if (found != meta->ReziAlbumChallengeRewards.end()) {
            for (const Models::RewardItem& reward : found->RewardItems) {
                const bool unique = std::find(meta->UniqueRewards.begin(), meta->UniqueRewards.end(), reward.Key()) != meta->UniqueRewards.end();
                const Models::Item* item = user ? user->ItemOfKey(reward.Key()) : nullptr;
                // A reward that can be held only once is left out when the player already has it.
                // If the user or the item cannot be found, it is still listed.
                if (unique && item && user->GetItemUnlocked(item->ItemID)) continue;
                ControlItem* slot = GetControlItem();
                if (!slot) break;
                VodiVoza::MultiTask::AddTask(slot->SetupAsync(reward, Models::RewardState::REWARD, nullptr));
            }
        }
    }
    co_await VodiVoza::MultiTask::RunMultiTask();
    // The overlay is the scene's: it goes off even when the popup closed meanwhile.
    if (self && ScrollAquaLevelDetail) {
        // The rows just shown are laid out first, so the position falls on them.
        if (ScrollAquaLevelDetail->content) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*ScrollAquaLevelDetail->content);
        // The position runs from 0 at the left end to 1 at the right, so level 0 stays at the
        // start and the highest level scrolls fully to the end.
        ScrollAquaLevelDetail->SetHorizontalNormalizedPosition(static_cast<float>(current) / static_cast<float>(Models::AquaLevelReachCount::MaxLevel));
    }
    VodiVoza::UI::SceneManager::SetLoading(false, LoadingType::BASIC);
}

}  // namespace Tonvale::UI
