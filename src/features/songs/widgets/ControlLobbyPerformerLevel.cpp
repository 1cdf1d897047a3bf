/*
 * Opens the performer-level popup from a button and keeps the button's reward marks current.
 * RefreshUI runs each time the component is enabled and again once the awaited popup operation
 * completes, because rewards may have been collected in between.
 */
#include "features/songs/widgets/ControlLobbyPerformerLevel.h"

#include "engine/core/GameObject.h"
#include "features/missions/PerformerLevelHelper.h"
#include "features/missions/PopupPerformerLevel.h"
#include "frame/popups/IndicatorFlags.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

void ControlLobbyPerformerLevel::Awake() {
    if (ButtonSelf)
        AddSubscription(
            ButtonSelf->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnClickShowPopupPerformerLevel(); }));
}

void ControlLobbyPerformerLevel::OnClickShowPopupPerformerLevel() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_open_po");
    VodiVoza::LoomTaskExtension::Run(ShowPopupPerformerLevelAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

engine::Task<void> ControlLobbyPerformerLevel::ShowPopupPerformerLevelAsync() {
    // The popup can outlast this button, so the reference is tested before the refresh.
    engine::Ref<ControlLobbyPerformerLevel> self = this;
    auto popup = PopupManager::ShowPopupAsync<PopupPerformerLevel>(PopupPerformerLevelArgs{}, false,
                                                                   VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await popup;
    if (self) self->RefreshUI();
}

void ControlLobbyPerformerLevel::RefreshUI() {
    const auto user = Global::User();
    // A missing user is treated like a guest. The object switches itself off here, and OnEnable
    // repeats the check when it is switched on again.
    if (!user || user->IsGuest) {
        GetGameObject().SetActive(false);
        return;
    }
    const bool on = PerformerLevelHelper::IsAnyRewardCanRecieved();
    if (RectAlarm) RectAlarm->SetActive(on);
    if (RectShine) RectShine->SetActive(on);
}

}  // namespace Tonvale::UI
