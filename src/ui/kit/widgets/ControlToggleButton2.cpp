#include "ui/kit/widgets/ControlToggleButton2.h"

#include "engine/ui/Selectable.h"
#include "ui/kit/widgets/ToggleDecoration.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

void ControlToggleButton2::Awake() {
    if (!self) return;
    AddSubscription(ListenTo(*self, self->onValueChanged, [this](bool isOn) {
        ToggleDecoration::SetActiveIf(RectOn, isOn);
        ToggleDecoration::SetActiveIf(RectOff, !isOn);
    }));
}

}  // namespace Tonvale::UI
