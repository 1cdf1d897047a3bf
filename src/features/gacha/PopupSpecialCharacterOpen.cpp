/*
 * Plays a timed animation that takes no input. Setup blacks out the screen, fills in the localised
 * line and starts the animation as a task, so it returns before the animation is over. One
 * sequence clears the black while two bands move right and the text moves left; after a pause the
 * same fade image turns white and the popup closes.
 */
#include "features/gacha/PopupSpecialCharacterOpen.h"

#include <cmath>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Color.h"
#include "frame/localisation/L.h"
#include "frame/util/Util.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

namespace {

// Starts slowly and gathers speed: 0 gives 0, 0.6 gives 0.2 and 1 gives 1. The input must stay
// between -1 and 1, or the root is taken of a negative number.
float InCirc(float t) { return 1.0f - std::sqrt(1.0f - t * t); }

}  // namespace

engine::Task<void> PopupSpecialCharacterOpen::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupSpecialCharacterOpen>> popupArgs) {
    const auto* args = dynamic_cast<const PopupSpecialCharacterOpenArgs*>(popupArgs.get());
    if (RectTextEffect) RectTextEffect->GetGameObject().SetActive(true);
    if (ImageFade) {
        ImageFade->color = engine::Color{0.0f, 0.0f, 0.0f, 1.0f};
        ImageFade->GetGameObject().SetActive(true);
    }
    if (TextCharacter) TextCharacter->SetText(L::Get(engine::Format("gacha.characterdialogue.{0}", args ? args->CharacterKey : std::string())));
    StartTask(AnimationAsync());
    co_return;
}

engine::Task<void> PopupSpecialCharacterOpen::AnimationAsync() {
    engine::Ref<PopupSpecialCharacterOpen> self = this;
    const float width = Util::convertedWidth;
    // 2.5 * 1.5 = 3.75 seconds. The moves start at 0.2, so the sequence ends at 3.95, long after
    // the black has cleared at 0.3.
    const float sweep = MoveDuration * 1.5f;
    engine::Sequence sequence = engine::tweens::NewSequence();
    sequence.SetTarget(*this);
    if (ImageFade) sequence.Insert(MaskInterval, engine::tweens::ColorTo(*ImageFade, engine::Color{0.0f, 0.0f, 0.0f, 0.0f}, FadeImageDurationFast));
    if (RectEffect)
        sequence.Insert(MaskInterval, engine::tweens::LocalMoveX(*RectEffect, 1.5f * width, sweep).SetEase(engine::EaseFunction(InCirc)));
    if (RectMask)
        sequence.Insert(MaskInterval, engine::tweens::LocalMoveX(*RectMask, 1.5f * width, sweep).SetEase(engine::EaseFunction(InCirc)));
    if (TextCharacter)
        sequence.Insert(MaskInterval, engine::tweens::LocalMoveX(TextCharacter->GetGameObject().GetTransform(), -1.5f * width, sweep)
                                          .SetEase(engine::EaseFunction(InCirc)));
    co_await sequence.WaitForCompletion();
    if (!self) co_return;
    co_await engine::Delay(WaitSeconds);
    if (!self || !ImageFade) co_return;
    co_await engine::tweens::ColorTo(*ImageFade, engine::Color::White(), FadeImageDurationFast).WaitForCompletion();
    if (self) Close();
}

}  // namespace Tonvale::UI
