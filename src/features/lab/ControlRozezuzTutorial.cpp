#include "features/lab/ControlRozezuzTutorial.h"

#include "engine/core/GameObject.h"

namespace Tonvale::UI {

bool ControlRozezuzTutorial::IsShowing() const { return GetGameObject().ActiveSelf(); }

void ControlRozezuzTutorial::Show() {
    GetGameObject().SetActive(false);
}

}  // namespace Tonvale::UI
