/*
 * Types one line at a time into the bubble with a tween and reports its end through a callback.
 * Dialog numbers each line, kills the typing before it and waits for its own tween; only the line
 * that still holds the latest number may then change the state.
 */
#include "ui/kit/text/ControlCharacterDialog.h"

#include <utility>

#include "engine/anim/Typewriter.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/util/Util.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

// 30 visible characters at speed 20 take 1.5 seconds; a speed of 0 or less gives 0 instead of a
// division by it.
float ControlCharacterDialog::TypingSeconds(const std::string& narration) {
    const int32_t speed = Util::GetLanguageTextSpeed();
    if (speed <= 0) return 0.0f;
    return static_cast<float>(engine::CountVisibleCharacters(narration)) / static_cast<float>(speed);
}

void ControlCharacterDialog::KillTyping() {
    if (TMPUIDialog) engine::TweenManager::Kill(*TMPUIDialog);
}

engine::Task<void> ControlCharacterDialog::Dialog(std::string narration, std::function<void()> onFinished) {
    engine::Ref<ControlCharacterDialog> self = this;
    // Raised before KillTyping, so that the earlier line finds a newer number whenever it resumes.
    const uint32_t line = ++lineNumber;
    if (RectEnd) RectEnd->SetActive(false);
    if (TMPUITrick) TMPUITrick->SetText(narration + "\n");
    if (TMPUIDialog) TMPUIDialog->SetText("");
    GetGameObject().SetActive(true);
    KillTyping();
    isDialoging = true;
    if (TMPUIDialog) {
        engine::Tween typing = engine::tweens::TypeText(*TMPUIDialog, narration, TypingSeconds(narration)).SetEase(engine::Ease::Linear);
        auto typed = typing.WaitForCompletion();
        co_await typed;
    }
    // The bubble may be gone after the wait, so members are reached only through self.
    if (self && self->lineNumber == line) {
        self->isDialoging = false;
        if (self->RectEnd) self->RectEnd->SetActive(true);
    }
    if (onFinished) onFinished();
}

void ControlCharacterDialog::StopDialog() {
    KillTyping();
    isDialoging = false;
    GetGameObject().SetActive(false);
}

}  // namespace Tonvale::UI
