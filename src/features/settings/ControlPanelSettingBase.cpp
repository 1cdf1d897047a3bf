/*
 * Supplies the default panel life cycle: opening runs the one-time set-up and then fades in,
 * closing only fades out, and saving stays a separate step.
 */
#include "features/settings/ControlPanelSettingBase.h"

#include "engine/audio/AudioSource.h"
#include "engine/anim/UiTweens.h"
#include "frame/scenes/SceneManager.h"

namespace Tonvale::UI {

engine::Task<void> ControlPanelSettingBase::SetupAsync() { co_return; }

engine::Task<void> ControlPanelSettingBase::FadeUI(bool) { co_return; }

engine::Task<void> ControlPanelSettingBase::OpenSetting() {
    engine::Ref<ControlPanelSettingBase> self(*this);
    if (!Initialize) {
        co_await SetupAsync();
        // The panel can be destroyed while set-up is suspended, so members are touched only after
        // this check.
        if (!self) co_return;
        // Set after the await, so a set-up that throws is run again on the next opening.
        Initialize = true;
    }
    co_await FadeUI(true);
}

engine::Task<void> ControlPanelSettingBase::SettingFinish() { co_return; }

engine::Task<void> ControlPanelSettingBase::CloseSetting() { co_await FadeUI(false); }

void ControlPanelSettingBase::PlayShowHideAllCue() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_recommend_option");
    if (engine::AudioSource* source = VodiVoza::UI::SceneManager::GetAudioSourceSfx()) engine::tweens::Fade(*source, 0.0f, 0.2f).SetDelay(0.8f);
}

}  // namespace Tonvale::UI
