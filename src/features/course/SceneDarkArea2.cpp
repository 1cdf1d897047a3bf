#include "features/course/SceneDarkArea2.h"

#include "engine/core/GameObject.h"

namespace Tonvale::UI {

void SceneDarkArea2::SetPreventTouch(bool isOn) {
    if (ImagePreventTouch) ImagePreventTouch->SetActive(isOn);
}

}  // namespace Tonvale::UI
