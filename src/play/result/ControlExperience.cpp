/*
 * Slides the experience panel in and out and hands the experience data to the card inside it.
 * Setup fills the card before the first slide, and the button toggles the panel from then on.
 */
#include "play/result/ControlExperience.h"

#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Global.h"
#include "net/User.h"
#include "play/result/ControlExperoenceItem.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

void ControlExperience::Start() {
    if (ButtonOnOff) AddSubscription(ButtonOnOff->OnClickAsObservable().Subscribe([this](engine::Unit) { Slide(); }));
}

engine::Task<void> ControlExperience::SetupAsync(const Models::Exp* exp, bool autoAnimation) {
    engine::Ref<ControlExperience> self = this;
    const auto user = Global::User();
    if (!exp || !user || user->IsGuest) {
        GetGameObject().SetActive(false);
        co_return;
    }
    // Set only past the guest check, so PlayExpAnimation does nothing on a panel that was hidden
    // there.
    isConstellLoad = true;
    if (Item) co_await Item->SetupAsync(*exp, autoAnimation);
    if (!self) co_return;
    Slide();
}

engine::Task<void> ControlExperience::PlayExpAnimation() {
    if (isConstellLoad && Item) co_await Item->AnimationEXP();
}

void ControlExperience::Slide() {
    // The flag is cleared on the next frame, so two calls within one frame slide the panel once.
    if (MoveAnim) return;
    MoveAnim = true;
    float targetX = 0.0f;
    // IsFadeIn is true while the panel is open. It starts false, so the first call moves to 0 and
    // the second to 290.
    if (IsFadeIn) {
        if (ImageArrow) ImageArrow->SetLocalScale({1.0f, 1.0f, 1.0f});
        targetX = MoveAnchorPositionX;
    } else if (ImageArrow) {
        ImageArrow->SetLocalScale({-1.0f, 1.0f, 1.0f});
    }
    if (ImageBG) engine::tweens::AnchorPosX(*ImageBG, targetX, MoveDelay).SetTarget(*ImageBG);
    IsFadeIn = !IsFadeIn;
    engine::Ref<ControlExperience> self = this;
    // The panel is passed as a parameter because a coroutine keeps its parameters, while captures
    // would live in the lambda, which is gone once Slide returns.
    auto clear = [](engine::Ref<ControlExperience> panel) -> engine::Task<void> {
        co_await engine::NextFrame();
        if (panel) panel->MoveAnim = false;
    };
    VodiVoza::LoomTaskExtension::Run(clear(self), VodiVoza::LoomTaskLevel::LEVEL_0);
}

}  // namespace Tonvale::UI
