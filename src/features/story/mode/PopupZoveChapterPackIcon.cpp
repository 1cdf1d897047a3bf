/*
 * Runs a pack icon's show from start to end inside SetupAsync: opening clip, wait for a tap,
 * closing clip, then the scene's own icon back on and the popup closed. The background button only
 * sets BackClick, which the coroutine checks once per frame. IconCompleteEvent is called by name
 * from an animation event, or directly when there is no animation.
 */
#include "features/story/mode/PopupZoveChapterPackIcon.h"

#include "engine/anim/UiEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "frame/assets/ControlPackIconLoader.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Global.h"
#include "models/catalogue/Pack.h"
#include "net/User.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

using VodiVoza::UI::SceneManager;

void PopupZoveChapterPackIcon::Awake() {
    Popup::Awake();
    // The name has to match the event in the clip, or the icon's effect is not taken off.
    RegisterAnimationMethod("IconCompleteEvent", [this](const engine::AnimationEventArgument&) { IconCompleteEvent(); });
    if (ButtonBackground)
        AddSubscription(ListenTo(*ButtonBackground, ButtonBackground->onClick, [this] {
            BackClick = true;
            ButtonBackground->SetInteractable(false);
        }));
}

void PopupZoveChapterPackIcon::IconCompleteEvent() {
    if (IconEffect) IconEffect->effectFactor = 0.0f;
}

engine::Task<void> PopupZoveChapterPackIcon::SetupAsync(
    std::shared_ptr<const VodiVoza::IPopupArgs<PopupZoveChapterPackIcon>> popupArgs) {
    engine::Ref<PopupZoveChapterPackIcon> self(*this);
    const auto* args = dynamic_cast<const PopupZoveChapterPackIconArgs*>(popupArgs.get());
    if (args) rectChapterIcon = args->RectChapterIcon;
    // Taps are shut out until the opening clip has ended, so BackClick can't be set early.
    if (ButtonBackground) ButtonBackground->SetInteractable(false);
    SceneManager::PlaySfx("sfx/sfx_noahmove", 1.0f, 0.2f);

    const auto user = Global::User();
    const Models::Pack* pack = nullptr;
    if (user && args) {
        const int64_t packID = args->packID;
        // This points into the user's own list, so it is used only before the first co_await.
        pack = FirstOf(user->Packs, [packID](const Models::Pack& candidate) { return candidate.PackID == packID; });
    }
    if (TextTitle) TextTitle->SetText(L::Get("popup.noahpack.reward", pack ? pack->Title() : std::string()));
    if (pack && ControlPackIconLoader) ControlPackIconLoader->SetPackIconImage(*pack);

    if (engine::Ref<::AnimationController> animation = AnimationIcon) {
        animation->AnimationInit(0.0f, std::string(OpenClip), 1.0f);
        SceneManager::PlaySfx("sfx/sfx_noahpackcomplete");
        while (animation && animation->IsPlaying()) co_await engine::NextFrame();
    } else {
        // With no clip there is no event either, so the icon is put in full colour here.
        IconCompleteEvent();
    }
    if (!self) co_return;
    if (ButtonBackground) ButtonBackground->SetInteractable(true);
    while (self && !self->BackClick) co_await engine::NextFrame();
    if (!self) co_return;

    SceneManager::PlaySfx("sfx/sfx_noahmove", 1.0f, 0.2f);
    if (engine::Ref<::AnimationController> animation = AnimationIcon) {
        auto close = animation->ForcePlay(1.0f, std::string(CloseClip), true, nullptr);
        co_await close;
    }
    if (!self) co_return;
    // The scene's icon returns only after the closing clip, so the two are not seen together
    // during it.
    if (rectChapterIcon) rectChapterIcon->GetGameObject().SetActive(true);
    Close();
}

}  // namespace Tonvale::UI
