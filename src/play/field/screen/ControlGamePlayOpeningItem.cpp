/*
 * Plays one opening of the play screen as a coroutine: the object is shown, its clip is rewound
 * and awaited to the end, and the object is hidden again. The kinds with a sound start their
 * effect first and then await the same clip routine, so the sound runs alongside the picture.
 */
#include "play/field/screen/ControlGamePlayOpeningItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "frame/scenes/SceneManager.h"
#include "ui/kit/widgets/AnimationController.h"

namespace Tonvale::UI {

engine::Task<void> ControlGamePlayOpeningAnimation::PlayOpening() { co_await PlayAnimation(); }

engine::Task<void> ControlGamePlayOpeningAnimation::PlayAnimation() {
    // Tested again after the await, because the component may be destroyed while the clip runs.
    engine::Ref<ControlGamePlayOpeningAnimation> self = this;
    GetGameObject().SetActive(true);
    if (AnimationOpening) {
        AnimationOpening->AnimationInit(0.0f, AnimationOpening->currentClipName, -1.0f);
        co_await AnimationOpening->ForcePlay(1.0f, "", true, nullptr);
    }
    if (self) GetGameObject().SetActive(false);
}

engine::Task<void> ControlGamePlayAstralLinkInOpening::PlayOpening() {
    VodiVoza::UI::SceneManager::PlaySfx(std::string(OpeningSfx));
    co_await PlayAnimation();
}

engine::Task<void> ControlGamePlayLunaticOpening::PlayOpening() {
    VodiVoza::UI::SceneManager::PlaySfx(std::string(OpeningSfx));
    co_await PlayAnimation();
}

engine::Task<void> ControlGamePlayReziAlbumOpening::PlayOpening() {
    VodiVoza::UI::SceneManager::PlaySfx(std::string(OpeningSfx));
    co_await PlayAnimation();
}

}  // namespace Tonvale::UI
