#include "ui/kit/widgets/ControlTouchItem.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "ui/kit/widgets/TouchManager.h"

namespace Tonvale {

void ControlTouchItem::Awake() {
    if (!particleSelf) particleSelf = GetGameObject().GetComponent<engine::ParticleSystem>();
}

void ControlTouchItem::OnEnable() {
    if (!particleSelf) return;
    lifeTime = particleSelf->startLifetime.Multiplier();
    particleSelf->Play();
}

void ControlTouchItem::Update() {
    lifeTime -= engine::Time::DeltaTime();
    if (lifeTime >= 0.0f) return;
    if (TouchManager* manager = TouchManager::singleton.Get()) manager->ItemQueue.push_back(this);
    GetGameObject().SetActive(false);
}

}  // namespace Tonvale
