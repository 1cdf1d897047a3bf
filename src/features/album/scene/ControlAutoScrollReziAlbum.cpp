/*
 * Types one line of text into a text widget while a coroutine, resumed each frame, holds the
 * scroll view at its newest text and a voice loops. Showing a line first resets the one before,
 * then starts the tween and its coroutine. The generation counter ties each coroutine to its own
 * line, so one that has been replaced leaves without touching what the new line uses.
 */
#include "features/album/scene/ControlAutoScrollReziAlbum.h"

#include <utility>

#include "engine/anim/Ease.h"
#include "engine/anim/Typewriter.h"
#include "engine/anim/UiTweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Util.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

void ControlAutoScrollReziAlbum::ShowAutoScrollDialogue(std::string text) {
    ResetTween();
    if (!TextDialogue) return;
    TextDialogue->SetText("");
    // 60 visible characters at a speed of 20 take 3 seconds. The count has to come before the
    // tween, which moves the text away.
    const float seconds =
        static_cast<float>(engine::CountVisibleCharacters(text)) / static_cast<float>(Util::GetLanguageTextSpeed());
    tweenDialogue = engine::tweens::TypeText(*TextDialogue, std::move(text), seconds).SetEase(engine::Ease::Linear);
    VodiVoza::LoomTaskExtension::Run(AutoScroll(engine::Ref<ControlAutoScrollReziAlbum>(this), autoScrollGeneration),
                                     VodiVoza::LoomTaskLevel::LEVEL_0);
}

void ControlAutoScrollReziAlbum::ResetTween() {
    ++autoScrollGeneration;
    if (tweenDialogue) tweenDialogue.Kill();
    tweenDialogue = engine::Tween();
    StopVoice();
}

engine::Task<void> ControlAutoScrollReziAlbum::AutoScroll(engine::Ref<ControlAutoScrollReziAlbum> self, int32_t generation) {
    if (!self) co_return;
    if (self->AudioSourceDialogue) {
        self->AudioSourceDialogue->SetVolume(UserConfigs::Sfx.Value());
        self->AudioSourceDialogue->SetLoop(true);
        self->AudioSourceDialogue->Play();
    }
    if (self->ImageTouch) self->ImageTouch->raycastTarget = false;
    // The handle is tested again after each wait, as the component may be gone by the next frame.
    while (self && self->autoScrollGeneration == generation && self->tweenDialogue.IsPlaying()) {
        if (self->ScrollRect) self->ScrollRect->SetVerticalNormalizedPosition(0.0f);
        co_await engine::NextFrame();
    }
    // A newer line owns the voice and the touch image now.
    if (!self || self->autoScrollGeneration != generation) co_return;
    // One last scroll, for text typed after the loop's final pass.
    if (self->ScrollRect) self->ScrollRect->SetVerticalNormalizedPosition(0.0f);
    if (self->ImageTouch) self->ImageTouch->raycastTarget = true;
    self->StopVoice();
}

void ControlAutoScrollReziAlbum::StopVoice() {
    if (AudioSourceDialogue) AudioSourceDialogue->Stop();
}

}  // namespace Tonvale::UI
