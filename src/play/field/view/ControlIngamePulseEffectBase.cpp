#include "play/field/view/ControlIngamePulseEffectBase.h"

#include "engine/core/GameObject.h"

namespace Tonvale::UI {

void ControlIngamePulseEffectBase::DestroyCircleEffect() { engine::Destroy(&GetGameObject()); }

}  // namespace Tonvale::UI
