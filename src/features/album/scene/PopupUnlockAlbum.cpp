/*
 * Announces unlocked albums on a background that unfolds. SetupAsync hides the close button, sets
 * the closed height, clones a row per id and launches AnimationOpen without waiting for it. That
 * coroutine tweens the height and then brings the button back, so the list is fully open before
 * the player can press it.
 */
#include "features/album/scene/PopupUnlockAlbum.h"

#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Task.h"
#include "engine/core/Templates.h"
#include "engine/reactive/Observable.h"
#include "features/album/scene/ControlUnlockAlbumItem.h"
#include "frame/scenes/SceneManager.h"
#include "frame/tasks/LoomTask.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

void PopupUnlockAlbum::Awake() {
    if (ButtonClose) AddSubscription(ButtonClose->OnClickAsObservable().Subscribe([this](const engine::Unit&) { Close(); }));
}

engine::Task<void> PopupUnlockAlbum::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupUnlockAlbum>> popupArgs) {
    const auto* args = dynamic_cast<const PopupUnlockAlbumArgs*>(popupArgs.get());
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_reward_song", 1.0f);
    if (ButtonClose) ButtonClose->GetGameObject().SetActive(false);
    if (RectBG) RectBG->SetSizeDelta({RectBG->SizeDelta().x, defaultHeight});
    if (args != nullptr && RectGrid && ControlUnlockAlbumItem) {
        // Rows are cloned from the template item, and an id that comes twice gets two rows. A
        // failed clone skips only its own row.
        for (const int32_t id : args->UnlockAlbumIDList) {
            engine::Ref<engine::GameObject> row = engine::Instantiate(ControlUnlockAlbumItem->GetGameObject(), &RectGrid->GetGameObject());
            if (!row) continue;
            row->SetActive(true);
            if (auto* rect = engine::RectTransformOf(*row)) rect->SetLocalScale({1.0f, 1.0f, 1.0f});
            if (auto* item = row->GetComponent<UI::ControlUnlockAlbumItem>()) item->Setup(id);
        }
    }
    VodiVoza::LoomTaskExtension::Run(AnimationOpen(engine::Ref<PopupUnlockAlbum>(this)), VodiVoza::LoomTaskLevel::LEVEL_0);
    co_return;
}

// Static with a Ref, because it runs on after SetupAsync has returned and the popup may be
// destroyed between two frames; self is tested again after each frame.
engine::Task<void> PopupUnlockAlbum::AnimationOpen(engine::Ref<PopupUnlockAlbum> self) {
    if (!self || !self->RectBG) co_return;
    self->tweenOpen = engine::tweens::SizeDelta(*self->RectBG, {self->RectBG->SizeDelta().x, openHeight}, duration);
    while (self && self->tweenOpen.IsPlaying()) co_await engine::NextFrame();
    if (self && self->ButtonClose) self->ButtonClose->GetGameObject().SetActive(true);
}

}  // namespace Tonvale::UI
