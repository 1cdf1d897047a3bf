#include "ui/kit/widgets/ControlToggleButton2.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

void ControlToggleButton2::Awake() {
    if (!self) return;
    AddSubscription(ListenTo(*self, self->onValueChanged, [this](bool isOn) {
        if (RectOn) RectOn->GetGameObject().SetActive(isOn);
        if (RectOff) RectOff->GetGameObject().SetActive(!isOn);
    }));
}

}  // namespace Tonvale::UI
