/*
 * Shows a tap prompt: Show resets the fills, fades in the veil and waits for PressEnd, which
 * FinishUI sets on a click. The click is subscribed in Awake, so it can come before the veil is
 * done; PressEnd stays set, and Show then passes its wait as soon as the veil ends.
 */
#include "features/story/player/ControlUserActionTouch.h"

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/UiTweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/story/player/ControlUserActionHold.h"
#include "frame/localisation/L.h"
#include "frame/util/Util.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

void ControlUserActionTouch::Awake() {
    if (ButtonTouch) AddSubscription(ListenTo(*ButtonTouch, ButtonTouch->onClick, [this] { FinishUI(); }));
}

engine::Task<void> ControlUserActionTouch::Show(ControlScriptItem2 row) {
    if (ImageFill1) ImageFill1->SetFillAmount(0.0f);
    if (ImageFill2) ImageFill2->SetFillAmount(0.0f);
    if (TextDescription) TextDescription->SetText(L::Get(row.AssetActionValue1.value_or(std::string())));
    if (engine::RectTransform* rect = engine::RectTransformOf(GetGameObject())) rect->Stretch();
    engine::Tween veil;
    if (ImageBG) {
        ImageBG->color = Util::ColorTransparentWhite;
        veil = engine::tweens::ColorTo(*ImageBG, engine::Color::White().WithAlpha(VeilAlpha), VeilDuration);
    }
    if (RectTouch) RectTouch->GetGameObject().SetActive(true);
    auto veiled = veil.WaitForCompletion();
    co_await veiled;
    co_await engine::WaitUntil([this] { return PressEnd; });
    // Leaves time for FinishUI's veil fade, which nobody awaits: it starts at 0.2 and takes 0.7,
    // so it ends at 0.9.
    co_await engine::Delay(1.0);
}

void ControlUserActionTouch::FinishUI() {
    if (RectTouch) RectTouch->GetGameObject().SetActive(false);
    if (RectFill) RectFill->GetGameObject().SetActive(true);
    ControlUserActionHold::FinishSound(AduioSource.Get(), ParticleEffect.Get());
    PressEnd = true;
    engine::Sequence burst = ControlUserActionHold::Burst(ImageRound.Get(), ImageFill1.Get(), ImageFill2.Get());
    // Added to the sequence that Burst returns, so the veil clears along with the ring.
    if (ImageBG) burst.Insert(0.2f, engine::tweens::ColorTo(*ImageBG, Util::ColorTransparentWhite, 0.7f));
}

}  // namespace Tonvale::UI
