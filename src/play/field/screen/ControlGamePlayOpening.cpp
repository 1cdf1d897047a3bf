#include "play/field/screen/ControlGamePlayOpening.h"

#include "engine/core/GameObject.h"

namespace Tonvale::UI {

void ControlGamePlayOpening::InitOpening() { GetGameObject().SetActive(false); }

}  // namespace Tonvale::UI
