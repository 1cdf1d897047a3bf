/*
 * Starts a typing tween for a text and follows it frame by frame until it ends. The tween handle
 * is the shared state: while it is set the dialogue counts as running and clicks are ignored, and
 * StopDialog empties it.
 */
#include "ui/kit/interactive/ControlAutoScrollDialog.h"

#include "engine/anim/Ease.h"
#include "engine/anim/Typewriter.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Util.h"
#include "ui/kit/screen/RectRebuildLayout.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

void ControlAutoScrollDialog::Awake() {
    if (ButtonSelf) AddSubscription(ListenTo(*ButtonSelf, ButtonSelf->onClick, [this] { OnClickDialogSelf(); }));
}

engine::Task<void> ControlAutoScrollDialog::AutoScrollDialog(std::string content, std::function<void()> actionOnFinished) {
    currentContent = std::move(content);
    if (TextContent) {
        TextContent->SetText("");
        // Only visible characters count towards the time: 60 of them at a speed of 20 take 3
        // seconds.
        const float seconds = static_cast<float>(engine::CountVisibleCharacters(currentContent)) /
                              static_cast<float>(Util::GetLanguageTextSpeed());
        tweenDialogue = engine::tweens::TypeText(*TextContent, currentContent, seconds).SetEase(engine::Ease::Linear);
    }
    // The text and tween are set up before the task is returned. The task holds a reference rather
    // than a bare this, so it can tell when the box is destroyed between frames.
    return TypeCore(engine::Ref<ControlAutoScrollDialog>(this), std::move(actionOnFinished));
}

engine::Task<void> ControlAutoScrollDialog::TypeCore(engine::Ref<ControlAutoScrollDialog> self, std::function<void()> actionOnFinished) {
    while (self && self->tweenDialogue.IsPlaying()) {
        self->ScrollToBottom();
        co_await engine::NextFrame();
    }
    if (!self) co_return;
    // Scrolls once more, since the last characters may have arrived after the loop's last scroll.
    self->ScrollToBottom();
    // Clears the handle before the callback runs, so the callback already sees the dialogue as
    // finished and may start another.
    self->StopDialog();
    if (self->RectRebuildLayout) self->RectRebuildLayout->Rebuild();
    if (actionOnFinished) actionOnFinished();
}

void ControlAutoScrollDialog::StopDialog() {
    if (tweenDialogue) tweenDialogue.Kill();
    tweenDialogue = engine::Tween();
}

void ControlAutoScrollDialog::OnClickDialogSelf() {
    if (IsDialogProgressing()) return;
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_next");
    GetGameObject().SetActive(false);
}

void ControlAutoScrollDialog::ScrollToBottom() {
    if (ScrollRect) ScrollRect->SetVerticalNormalizedPosition(0.0f);
}

}  // namespace Tonvale::UI
