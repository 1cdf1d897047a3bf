/*
 * Listens to the click of the button on its own object and answers with a two-step scale tween on
 * the button's target graphic: up to 1.1, then back to 1.
 */
#include "ui/kit/deco/ButtonAnim.h"

#include "engine/anim/Ease.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/kit/widgets/UiEventListening.h"

void ButtonAnim::Awake() {
    ButtonSelf = GetGameObject().GetComponent<engine::Button>();
    if (ButtonSelf) AddSubscription(Tonvale::UI::ListenTo(*ButtonSelf, ButtonSelf->onClick, [this] { OnClickButton(); }));
}

void ButtonAnim::OnClickButton() {
    if (!ButtonSelf || !ButtonSelf->targetGraphic) return;
    engine::Transform& image = ButtonSelf->targetGraphic->GetTransform();
    // A click during a running pop ends that pop first, so two sequences don't write the same
    // scale. The sequence below names the image as its target so that this call can find it.
    engine::TweenManager::Kill(image);
    engine::tweens::NewSequence()
        .Append(engine::tweens::Scale(image, PopScale, PopSeconds).SetEase(engine::Ease::Linear))
        .Append(engine::tweens::Scale(image, 1.0f, BackSeconds))
        .SetTarget(image);
}
