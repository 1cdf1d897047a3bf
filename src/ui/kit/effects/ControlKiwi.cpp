/*
 * A pointer leaving the kiwi after an eligible enter starts a task that puts a burst at the kiwi's
 * spot, moves the kiwi and hides the burst when its particles end. isEnter links the two pointer
 * events, and SpawnCore clears it so that the next exit needs a new enter. ParticleList serves as
 * a pool in which an inactive burst is free.
 */
#include "ui/kit/effects/ControlKiwi.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Util.h"

namespace Tonvale::UI {

void ControlKiwi::OnPointerEnter(engine::PointerEventData& data) {
    if (data.eligibleForClick) isEnter = true;
}

void ControlKiwi::OnPointerExit(engine::PointerEventData& /*data*/) {
    if (isEnter) VodiVoza::LoomTaskExtension::Run(RandomSpawn(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

engine::Task<void> ControlKiwi::RandomSpawn() { return SpawnCore(engine::Ref<ControlKiwi>(this)); }

engine::Ref<engine::GameObject> ControlKiwi::TakeEffect() {
    for (const auto& effect : ParticleList)
        if (effect && !effect->ActiveSelf()) return effect;
    // Reached when no listed burst is inactive, so the list grows only while all are in use.
    if (!EffectTemplate) return nullptr;
    engine::Ref<engine::GameObject> made = engine::Instantiate(*EffectTemplate, GetGameObject().Parent());
    if (made) ParticleList.push_back(made);
    return made;
}

engine::Task<void> ControlKiwi::SpawnCore(engine::Ref<ControlKiwi> self) {
    if (!self) co_return;
    self->isEnter = false;
    engine::Ref<engine::GameObject> effect = self->TakeEffect();
    engine::Transform& kiwi = self->GetTransform();
    if (effect) {
        effect->SetParent(self->GetGameObject().Parent(), false);
        effect->GetTransform().SetLocalScale(engine::Vector3::One());
        // Has to come before the kiwi moves, or the burst would show at the new place.
        effect->GetTransform().SetLocalPosition(kiwi.LocalPosition());
    }
    const float halfWidth = Util::convertedWidth / 2.0f, halfHeight = Util::convertedHeight / 2.0f;
    // The range is centred on 0: a convertedWidth of 1920 gives x from -860 to 860.
    const float x = engine::Random::Range(EdgeMargin - halfWidth, halfWidth - EdgeMargin);
    const float y = engine::Random::Range(EdgeMargin - halfHeight, halfHeight - EdgeMargin);
    kiwi.SetLocalPosition({x, y, kiwi.LocalPosition().z});
    // The kiwi has moved even if there is no burst to play.
    if (!effect) co_return;
    effect->SetActive(true);
    // From here on only the Refs effect and particles are used, so the waits don't rely on the
    // kiwi.
    engine::Ref<engine::ParticleSystem> particles = effect->GetComponentInChildren<engine::ParticleSystem>();
    if (particles) particles->Play();
    while (particles && particles->IsPlaying()) co_await engine::NextFrame();
    if (effect) effect->SetActive(false);
}

}  // namespace Tonvale::UI
