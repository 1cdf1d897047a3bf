/*
 * Playing activates the object and hiding deactivates it; the task completes without waiting for
 * anything.
 */
#include "ui/kit/effects/ControlCharacterEffectBase.h"

#include "engine/core/GameObject.h"

namespace Tonvale::UI {

engine::Task<void> ControlCharacterEffectBase::PlayEffect() {
    GetGameObject().SetActive(true);
    co_return;
}

void ControlCharacterEffectBase::Hide() { GetGameObject().SetActive(false); }

}  // namespace Tonvale::UI
