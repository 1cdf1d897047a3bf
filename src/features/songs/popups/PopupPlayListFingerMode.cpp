/*
 * Lets the player pick thumbs or several fingers, confirm, and watch the choice shrink into its
 * place on the screen. SetupAsync locks the input during the opening and keeps the confirm button
 * disabled until Select has run. ConfirmAsync locks the input again, reports the choice to the
 * opener's callback, plays AnimationSelected and closes. Both coroutines hold a reference to the
 * popup and test it after a wait or callback, since the popup may be gone by then.
 */
#include "features/songs/popups/PopupPlayListFingerMode.h"

#include "engine/anim/Ease.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

namespace {

using VodiVoza::UI::SceneManager;

// White at zero alpha, so a tinted graphic also moves towards white while it fades.
constexpr engine::Color kFingerModeFadeOut{1.0f, 1.0f, 1.0f, 0.0f};
// The late fade runs shorter than the others so the sequence ends with the flight's landing.
constexpr float kFingerModeLateFade = 0.3f;

void FingerModeSetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void FingerModeShowImage(const engine::Ref<engine::Image>& image, bool active) {
    if (image) image->GetGameObject().SetActive(active);
}

}  // namespace

void PopupPlayListFingerMode::Awake() {
    if (ButtonThumb) AddSubscription(ListenTo(*ButtonThumb, ButtonThumb->onClick, [this] { Select(true); }));
    if (ButtonMulti) AddSubscription(ListenTo(*ButtonMulti, ButtonMulti->onClick, [this] { Select(false); }));
    if (ButtonConfirm)
        AddSubscription(ListenTo(*ButtonConfirm, ButtonConfirm->onClick,
                                 [this] { VodiVoza::LoomTaskExtension::Run(ConfirmAsync()); }));
}

engine::Task<void> PopupPlayListFingerMode::SetupAsync(
    std::shared_ptr<const VodiVoza::IPopupArgs<PopupPlayListFingerMode>> popupArgs) {
    // Tested after the opening animation, before the popup is touched again.
    engine::Ref<PopupPlayListFingerMode> self(*this);
    if (const auto* args = dynamic_cast<const PopupPlayListFingerModeArgs*>(popupArgs.get())) {
        actionSelected = args->ActionSelected;
        RectMove = args->RectMove;
    }
    SetBlock(true);
    if (AnimationOpen) AnimationOpen->AnimationInit(0.0f, std::string(OpenClip), 0.0f);
    if (AnimationThumb) AnimationThumb->PlayLoop(std::string(ThumbStopClip));
    if (AnimationMulti) AnimationMulti->PlayLoop(std::string(MultiStopClip));
    FingerModeSetActive(ObjectFrameThumb, false);
    FingerModeSetActive(ObjectFrameMulti, false);
    // Select enables it, so the initial value of isSelectedThumb cannot be confirmed without a
    // pick.
    if (ButtonConfirm) ButtonConfirm->SetInteractable(false);
    // The template in SongPopupTemplates.cpp sets no AnimationOpen; in that case there is no wait
    // and the blocker is lifted straight away.
    if (AnimationOpen) co_await AnimationOpen->ForcePlay(1.0f, std::string(OpenClip), true, {});
    if (self) SetBlock(false);
}

// May run many times before the confirmation. Both frames and both loops are set on each call, so
// the earlier pick is undone without being remembered.
void PopupPlayListFingerMode::Select(bool thumb) {
    SceneManager::PlaySfx("sfx/sfx_difficulty_mode");
    if (ButtonConfirm) ButtonConfirm->SetInteractable(true);
    isSelectedThumb = thumb;
    FingerModeSetActive(ObjectFrameThumb, thumb);
    FingerModeSetActive(ObjectFrameMulti, !thumb);
    if (AnimationThumb) AnimationThumb->PlayLoop(std::string(thumb ? ThumbMoveClip : ThumbStopClip));
    if (AnimationMulti) AnimationMulti->PlayLoop(std::string(thumb ? MultiStopClip : MultiMoveClip));
}

engine::Task<void> PopupPlayListFingerMode::ConfirmAsync() {
    engine::Ref<PopupPlayListFingerMode> self(*this);
    SceneManager::PlaySfx("sfx/sfx_playstart");
    // Not lifted again on this path: the popup closes once the flight has ended, and a second
    // confirm must not get in between.
    SetBlock(true);
    if (AnimationThumb) AnimationThumb->PlayLoop(std::string(ThumbStopClip));
    if (AnimationMulti) AnimationMulti->PlayLoop(std::string(MultiStopClip));
    // The opener hears of the choice before the flight starts, not after it.
    if (actionSelected) actionSelected(isSelectedThumb);
    // Written before the test of self, so the first visit is recorded even if the callback removed
    // the popup.
    UserConfigs::PlayListFirstPlay.SetValue(false);
    if (!self) co_return;
    co_await AnimationSelected();
    if (self) Close();
}

// Builds one timeline in seconds. The highlight grows and fades from 0 to 0.5, the fade graphics
// go from 0.5 to 1.0, the panel flies from 0.5 to 1.4, and the late graphics fade from 1.1 to 1.4.
engine::Task<void> PopupPlayListFingerMode::AnimationSelected() {
    const engine::Ref<engine::Transform>& chosen = isSelectedThumb ? RectThumb : RectMulti;
    if (chosen) {
        // The highlight and the shine are shared by both buttons, so they are moved onto the
        // chosen one first and shown afterwards.
        if (ImageSelectedBG) ImageSelectedBG->GetGameObject().GetTransform().SetPosition(chosen->Position());
        if (ImageShine) ImageShine->GetGameObject().GetTransform().SetPosition(chosen->Position());
    }
    FingerModeShowImage(ImageSelectedBG, true);
    engine::Sequence sequence = engine::tweens::NewSequence();
    if (ImageSelectedBG) {
        sequence.Insert(0.0f, engine::tweens::Scale(ImageSelectedBG->GetGameObject().GetTransform(), SelectedUIScale,
                                                    SelectedUIDuration));
        sequence.Insert(0.0f, engine::tweens::ColorTo(*ImageSelectedBG, kFingerModeFadeOut, SelectedUIDuration));
    }
    if (ImageSelectedFrame)
        sequence.Insert(0.0f, engine::tweens::ColorTo(*ImageSelectedFrame, kFingerModeFadeOut, SelectedUIDuration));
    // The callbacks hold their own reference to the image and do not capture the popup.
    engine::Ref<engine::Image> shine = ImageShine;
    // Even steps show and odd steps hide, which gives three flashes at 0, 0.1 and 0.2 seconds. The
    // last step, at 0.25, leaves the image hidden.
    for (int32_t step = 0; step <= 5; ++step) {
        const bool show = step % 2 == 0;
        sequence.InsertCallback(ShineDuration * static_cast<float>(step), [shine, show] { FingerModeShowImage(shine, show); });
    }
    for (const auto& graphic : FadeGraphics)
        if (graphic) sequence.Insert(SelectedUIDuration, engine::tweens::ColorTo(*graphic, kFingerModeFadeOut, HideDuration));
    // Without a target the panel stays where it is, and the fades still play.
    if (RectFingerModeCenter && RectMove) {
        sequence.Insert(SelectedUIDuration, engine::tweens::Move(*RectFingerModeCenter, RectMove->Position(), MoveDuration)
                                                .SetEase(engine::Ease::OutQuint));
        sequence.Insert(SelectedUIDuration, engine::tweens::Scale(*RectFingerModeCenter, vectorFadeSise, MoveDuration)
                                                .SetEase(engine::Ease::OutQuint));
    }
    for (const auto& graphic : LateFadeGraphics)
        if (graphic)
            sequence.Insert(SelectedUIDuration + MoveHideInterval,
                            engine::tweens::ColorTo(*graphic, kFingerModeFadeOut, kFingerModeLateFade));
    co_await sequence.WaitForCompletion();
}

void PopupPlayListFingerMode::SetBlock(bool on) { FingerModeSetActive(ObjectTouchBlocker, on); }

}  // namespace Tonvale::UI
