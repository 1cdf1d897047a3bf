/*
 * Destroys the whole object that carries the gear, not just this component.
 */
#include "play/field/view/hud/ControlIngameGear.h"

#include "engine/core/GameObject.h"

namespace Tonvale::UI {

void ControlIngameGear::DestroyGear() { engine::Destroy(&GetGameObject()); }

}  // namespace Tonvale::UI
