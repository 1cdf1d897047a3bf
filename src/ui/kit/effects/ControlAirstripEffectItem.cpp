/*
 * Fading in resets the strip's size, shows its object and grows it to vectorAirstripMove; fading
 * out turns it clear and then hides the object. Both use one sequence and kill it first, so a show
 * and a hide can cut each other short.
 */
#include "ui/kit/effects/ControlAirstripEffectItem.h"

#include "engine/anim/Ease.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"

namespace Tonvale::UI {

void ControlAirstripEffectItem::KillSequence() {
    if (seqAirStripEffect) seqAirStripEffect.Kill();
    seqAirStripEffect = engine::Sequence();
}

void ControlAirstripEffectItem::FadeInAirstrip() {
    // A fade-out still running would otherwise hide the object after it is shown again.
    KillSequence();
    if (!ImageAirstrip) return;
    engine::RectTransform* rect = ImageAirstrip->GetRectTransform();
    if (rect) rect->SetSizeDelta(vectorAirStripDefault);
    ImageAirstrip->GetGameObject().SetActive(true);
    if (ParticleAirStripEffect) ParticleAirStripEffect->Play();
    ImageAirstrip->color = engine::Color::White();
    if (!rect) return;
    seqAirStripEffect = engine::tweens::NewSequence();
    seqAirStripEffect.Append(engine::tweens::SizeDelta(*rect, vectorAirstripMove, moveDuration).SetEase(engine::Ease::Linear));
}

void ControlAirstripEffectItem::FadeOutAirstrip() {
    KillSequence();
    if (!ImageAirstrip) return;
    // The callback runs after this method has returned, so it holds its own Ref and tests it.
    engine::Ref<engine::Image> image = ImageAirstrip;
    seqAirStripEffect = engine::tweens::NewSequence();
    seqAirStripEffect.Append(engine::tweens::ColorTo(*image, engine::Color{1.0f, 1.0f, 1.0f, 0.0f}, fadeColorDuration))
        .InsertCallback(fadeColorDuration, [image] {
            if (image) image->GetGameObject().SetActive(false);
        });
}

}  // namespace Tonvale::UI
