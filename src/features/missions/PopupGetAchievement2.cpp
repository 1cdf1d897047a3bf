/*
 * Announces a reached achievement with a sound and its filled row, then waits for one of three
 * buttons to close it.
 */
#include "features/missions/PopupGetAchievement2.h"

#include "engine/core/GameObject.h"
#include "features/lobby/achievement/AchievementRowHelper.h"
#include "frame/scenes/SceneManager.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

void PopupGetAchievement2::Awake() {
    if (ButtonOk) AddSubscription(ButtonOk->OnClickAsObservable().Subscribe([this](const engine::Unit&) { Close(); }));
    if (ButtonReward) AddSubscription(ButtonReward->OnClickAsObservable().Subscribe([this](const engine::Unit&) { Close(); }));
    if (ButtonBack)
        AddSubscription(ButtonBack->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            // With time at 0.4 the tap is ignored; at 1.2 it closes. Setting time back to zero
            // makes an immediate second tap count as too early, so Close isn't called twice.
            if (time < 1.0f) return;
            time = 0.0f;
            Close();
        }));
}

engine::Task<void> PopupGetAchievement2::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupGetAchievement2>> popupArgs) {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_achievement");
    const auto* args = dynamic_cast<const PopupGetAchievement2Args*>(popupArgs.get());
    if (args && AchievementItem) Lobby::AchievementRowHelper::SetupPopupRow(*AchievementItem, args->Achievement);
    co_return;
}

}  // namespace Tonvale::UI
