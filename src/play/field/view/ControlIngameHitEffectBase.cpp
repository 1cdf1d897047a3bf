/*
 * Keeps the state shared by the hit-effect kinds: Hit stores whether a hold is now held before it
 * calls Play, so an override can tell a head from a tail.
 */
#include "play/field/view/ControlIngameHitEffectBase.h"

#include "engine/core/GameObject.h"
#include "frame/settings/UserConfigs.h"

namespace Tonvale::UI {

void ControlIngameHitEffectBase::InitHitEffect() {
    isLong = false;
    vfxEffect = UserConfigs::Vfx.Value();
    if (OddEven) isEven = GetGameObject().SiblingIndex() % 2 == 1;
}

void ControlIngameHitEffectBase::Hit(bool isLongNote, bool longEnd) {
    isLong = isLongNote && !longEnd;
    if (vfxEffect) Play(isLongNote);
}

void ControlIngameHitEffectBase::Stop() { GetGameObject().SetActive(false); }

}  // namespace Tonvale::UI
