/*
 * Moves one banner between its hidden height and its resting place at y = 0. InitToastTopMessage
 * has to come first, since it puts the banner at the start height and activates the view; the show
 * and hide tasks then each wait for their own tween sequence.
 */
#include "frame/toasts/ControlToastTopMessageDefault.h"

#include "engine/anim/Sequence.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "frame/scenes/SceneManager.h"
#include "models/notices/ToastTopMessageInfo.h"
#include "ui/kit/text/CRichText.h"

namespace Tonvale::UI {

void ControlToastTopMessageDefault::InitToastTopMessage(const Models::ToastTopMessageInfo& info) {
    if (TextMessage) TextMessage->SetText(info.Message);
    if (RectMessageRoot) RectMessageRoot->SetLocalPosition({0.0f, InitStartPositionY, 0.0f});
    GetGameObject().SetActive(true);
}

engine::Task<void> ControlToastTopMessageDefault::ShowToastTopMessage() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_prof_button", 1.0f, 0.0f);
    co_await ShowToastTopMessageAnimation();
}

engine::Task<void> ControlToastTopMessageDefault::ShowToastTopMessageAnimation() {
    engine::Sequence sequence = engine::tweens::NewSequence();
    // Without a banner an empty interval of equal length runs, so a waiting caller keeps the same
    // timing.
    if (RectMessageRoot)
        sequence.Append(engine::tweens::LocalMoveY(*RectMessageRoot, 0.0f, MoveDuration));
    else
        sequence.AppendInterval(MoveDuration);
    auto shown = sequence.WaitForCompletion();
    co_await shown;
}

engine::Task<void> ControlToastTopMessageDefault::HideToastTopMessage() { co_await HideToastTopMessageAnimation(); }

engine::Task<void> ControlToastTopMessageDefault::HideToastTopMessageAnimation() {
    // Tested after the wait, because the view may be destroyed while the sequence runs.
    engine::Ref<ControlToastTopMessageDefault> self = this;
    engine::Sequence sequence = engine::tweens::NewSequence();
    if (RectMessageRoot)
        sequence.Insert(HideWaitTime, engine::tweens::LocalMoveY(*RectMessageRoot, InitStartPositionY, MoveDuration));
    else
        sequence.AppendInterval(HideWaitTime + MoveDuration);
    auto hidden = sequence.WaitForCompletion();
    co_await hidden;
    if (self) GetGameObject().SetActive(false);
}

}  // namespace Tonvale::UI
