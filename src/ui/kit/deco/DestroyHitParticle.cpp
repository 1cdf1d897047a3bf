#include "ui/kit/deco/DestroyHitParticle.h"

#include "engine/core/GameObject.h"

void DestroyHitParticle::Start() { StartTask(DestroyLater()); }

// Hosted on this component: an object destroyed earlier ends it.
engine::Task<void> DestroyHitParticle::DestroyLater() {
    co_await engine::Delay(destroyTime);
    engine::Destroy(&GetGameObject());
}
