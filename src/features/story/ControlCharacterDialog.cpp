/*
 * Plays one speech from start to callback in a single coroutine, whose one wait is for the typing
 * tween.
 */
#include "features/story/ControlCharacterDialog.h"

#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

engine::Task<void> ControlCharacterDialog::Dialog(std::string text, std::function<void()> onFinished) {
    engine::Ref<ControlCharacterDialog> self = this;
    if (ButtonDialog) ButtonDialog->GetGameObject().SetActive(true);
    if (ObjectEndMark) ObjectEndMark->SetActive(false);
    if (TextDialog) {
        // Twenty ASCII letters take 20 * 0.05 = 1 second.
        const float duration = TypeSecondsPerCharacter * static_cast<float>(text.size());
        auto typing = engine::tweens::TypeText(*TextDialog, text, duration).SetEase(engine::Ease::Linear);
        auto typed = typing.WaitForCompletion();
        co_await typed;
    }
    if (self && self->ObjectEndMark) self->ObjectEndMark->SetActive(true);
    // This call does not depend on self, so the callback runs even if the bubble has gone by then.
    if (onFinished) onFinished();
}

}  // namespace Tonvale::UI
