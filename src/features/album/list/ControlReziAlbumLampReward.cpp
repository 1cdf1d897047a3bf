/*
 * Shows an album's lamp rewards in a list that opens and closes. SetLampReward fills the slots
 * from the album and the player's record whether or not the list is open; opening and closing only
 * switch the list object and the flag behind IsOpen.
 */
#include "features/album/list/ControlReziAlbumLampReward.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "features/album/ReziAlbumHelper.h"
#include "frame/tasks/LoomTask.h"
#include "models/album/Album.h"
#include "models/album/UserAlbum.h"
#include "ui/kit/items/ControlItem.h"

namespace Tonvale::UI {

void ControlReziAlbumLampReward::Awake() {
    OpenRewardList();
    for (const engine::Ref<ControlItem>& slot : ControlItemList) {
        if (!slot) continue;
        slot->IsShowItemTooltip = true;
        slot->IsNotShowTooltipDetail = true;
    }
}

void ControlReziAlbumLampReward::OpenRewardList() {
    isOpen = true;
    if (RectList) RectList->GetGameObject().SetActive(true);
}

void ControlReziAlbumLampReward::CloseRewardList() {
    isOpen = false;
    if (RectList) RectList->GetGameObject().SetActive(false);
}

void ControlReziAlbumLampReward::SetLampReward(const Models::Album& album) {
    const Models::UserAlbum* record = Helper::ReziAlbumHelper::GetUserAlbum(album);
    // The number of lamps lit decides, not which ones.
    const auto reached = record ? static_cast<std::size_t>(std::count(record->LampStateList.begin(), record->LampStateList.end(), true)) : 0u;
    // With lamps false, true, true the count is 2, so rewards 0 and 1 are COMPLETED and reward 2
    // is REWARD. Slots beyond the album's rewards are left as they were.
    for (std::size_t i = 0; i < ControlItemList.size() && i < album.LampRewardList.size(); ++i) {
        if (!ControlItemList[i]) continue;
        const Models::RewardState state = i < reached ? Models::RewardState::COMPLETED : Models::RewardState::REWARD;
        // The slot's setup is not awaited, so this method may return before the slots are filled.
        VodiVoza::LoomTaskExtension::Run(ControlItemList[i]->SetupAsync(album.LampRewardList[i], state, nullptr), VodiVoza::LoomTaskLevel::LEVEL_0);
    }
}

}  // namespace Tonvale::UI
