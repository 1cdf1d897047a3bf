/*
 * Shows an album's lamps as they stood before a run, then lights the new ones and pops in the
 * rewards. SetupLampAsync fills the lamp view from the old record, sets up the reward slots as one
 * batch and leaves them hidden. ShowLamp relies on the RewardCount stored there, so it has to run
 * after that setup has finished.
 */
#include "features/album/result/ControlReziAlbumResultLamp.h"

#include <utility>

#include "engine/anim/TweenShortcuts.h"
#include "engine/core/GameObject.h"
#include "features/album/list/ControlReziAlbumLamp.h"
#include "frame/tasks/MultiTask.h"
#include "ui/kit/items/ControlItem.h"

namespace Tonvale::UI {

engine::Task<void> ControlReziAlbumResultLamp::SetupLampAsync(Models::Album shown, std::optional<Models::UserAlbum> before,
                                                              std::vector<Models::RewardItem> rewardList) {
    engine::Ref<ControlReziAlbumResultLamp> self(*this);
    album = std::move(shown);
    oldUserAlbum = std::move(before);
    if (ControlReziAlbumLamp) {
        ControlReziAlbumLamp->Setup(*album);
        ControlReziAlbumLamp->SetUIFromUserAlbum(oldUserAlbum ? &*oldUserAlbum : nullptr);
    }
    RewardCount = static_cast<int32_t>(rewardList.size());
    // Slots pair with rewards by index: with three set slots and one reward, slot 0 is set up and
    // frames 1 and 2 are hidden. Rewards beyond the last slot are not shown.
    for (std::size_t i = 0; i < ControlItemList.size(); ++i) {
        const auto& slot = ControlItemList[i];
        if (!slot) continue;
        slot->IsShowItemTooltip = true;
        slot->IsNotShowTooltipDetail = true;
        if (static_cast<int32_t>(i) < RewardCount) {
            VodiVoza::MultiTask::AddTask(slot->SetupAsync(rewardList[i], Models::RewardState::REWARD, nullptr));
        } else if (i < RectItem.size() && RectItem[i]) {
            RectItem[i]->SetActive(false);
        }
    }
    auto batch = VodiVoza::MultiTask::RunMultiTask();
    co_await batch;
    // The component can be destroyed while the batch runs, so self is tested before its members
    // are read again.
    if (!self) co_return;
    // The rewards wait hidden for the lamps to light.
    for (int32_t i = 0; i < RewardCount && static_cast<std::size_t>(i) < ControlItemList.size(); ++i)
        if (const auto& slot = ControlItemList[static_cast<std::size_t>(i)]) slot->GetGameObject().SetActive(false);
}

engine::Task<void> ControlReziAlbumResultLamp::ShowLamp() {
    engine::Ref<ControlReziAlbumResultLamp> self(*this);
    if (ControlReziAlbumLamp) ControlReziAlbumLamp->ShowOpenNewLamp();
    if (RewardCount <= 0) co_return;
    co_await engine::Delay(WaitDuration);
    if (!self) co_return;
    for (int32_t i = 0; i < RewardCount && static_cast<std::size_t>(i) < ControlItemList.size(); ++i) {
        const auto& slot = ControlItemList[static_cast<std::size_t>(i)];
        if (!slot) continue;
        engine::GameObject& object = slot->GetGameObject();
        object.SetActive(true);
        // A slot starts at one and a half times its size and shrinks to normal; the loop does not
        // wait, so the slots pop together.
        object.GetTransform().SetLocalScale({1.5f, 1.5f, 1.0f});
        engine::tweens::Scale(object.GetTransform(), 1.0f, RewardDuration).SetTarget(object);
    }
    co_await engine::Delay(RewardDuration);
}

}  // namespace Tonvale::UI
