/*
 * Animates one light stick with two independent sequences: seqApear carries the pop-up and the
 * drop, seqRotate the hand tilt. Each new move kills the running sequence of its own kind first,
 * so a tilt can overlap a pop-up while Show and Hide replace each other.
 */
#include "play/field/actions/ControlIdolEffectStick.h"

#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"

namespace Tonvale::UI {

void ControlIdolEffectStick::InitStick() {
    if (RectMain) RectMain->GetGameObject().SetActive(false);
}

void ControlIdolEffectStick::Show() {
    if (!RectMain || !ImageStick) return;
    RectMain->GetGameObject().SetActive(true);
    // Relies on the integer Range leaving out its upper bound: three sprites give index 0, 1 or 2.
    // An empty list keeps the current sprite.
    if (!SpriteStickList.empty())
        ImageStick->SetSprite(SpriteStickList[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int32_t>(SpriteStickList.size())))]);
    ImageStick->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    RectMain->SetLocalPosition({0.0f, -StartStickDistance, 0.0f});
    RectMain->SetLocalEulerAngles({0.0f, 0.0f, engine::Random::Range(StartMinRotationAngle, StartMaxRotationAngle)});
    if (RectHand) RectHand->SetLocalEulerAngles({});
    // Also drops a pending Hide, whose closing callback would otherwise switch off the stick just
    // shown.
    seqApear.Kill();
    seqApear = engine::tweens::NewSequence();
    // The stick rises from -100 to 25 in the first 0.15 s, overshooting its rest position, and
    // settles at 0 by 0.3 s while the colour fades in over the full time.
    seqApear.Insert(0.0f, engine::tweens::ColorTo(*ImageStick, {ColorAlpha, ColorAlpha, ColorAlpha, 1.0f}, ShowDuration))
        .Insert(0.0f, engine::tweens::LocalMoveY(*RectMain, 25.0f, ShowDuration / 2.0f))
        .Insert(ShowDuration / 2.0f, engine::tweens::LocalMoveY(*RectMain, 0.0f, ShowDuration / 2.0f))
        .SetTarget(*this);
}

void ControlIdolEffectStick::Hide() {
    if (!RectMain || !ImageStick) return;
    seqApear.Kill();
    engine::RectTransform* main = RectMain.Get();
    seqApear = engine::tweens::NewSequence();
    // Leaving takes 0.15 s, half of the entrance; the object is switched off only once the slide
    // and fade have had that time.
    seqApear.Insert(0.0f, engine::tweens::ColorTo(*ImageStick, {1.0f, 1.0f, 1.0f, 0.0f}, ShowDuration / 2.0f))
        .Insert(0.0f, engine::tweens::LocalMoveY(*main, -StartStickDistance, ShowDuration / 2.0f))
        .InsertCallback(ShowDuration / 2.0f, [main] { main->GetGameObject().SetActive(false); })
        .SetTarget(*this);
}

void ControlIdolEffectStick::StickMove(bool isRight) {
    if (!RectHand) return;
    seqRotate.Kill();
    // Draws 20 to 30 degrees; a right tilt of 25 becomes a z angle of -25.
    const float angle = engine::Random::Range(MinRotationAngle, MaxRotationAngle);
    seqRotate = engine::tweens::NewSequence();
    seqRotate.Append(engine::tweens::LocalRotate(*RectHand, {0.0f, 0.0f, isRight ? -angle : angle}, RotateDuration))
        .SetTarget(*this);
}

}  // namespace Tonvale::UI
