/*
 * Ties two objects and a clip to the toggle found on its own object at Awake. Without a toggle
 * nothing is subscribed and both objects stay as they were.
 */
#include "ui/kit/text/ControlToggleText.h"

#include "engine/ui/Selectable.h"
#include "ui/kit/widgets/ToggleDecoration.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

void ControlToggleText::Awake() {
    self = GetGameObject().GetComponent<engine::Toggle>();
    if (!self) return;
    AddSubscription(ListenTo(*self, self->onValueChanged, [this](bool isOn) {
        ToggleDecoration::SetActiveIf(ObjectOn, isOn);
        ToggleDecoration::SetActiveIf(ObjectOff, !isOn);
        ToggleDecoration::PlayDefaultClipIf(AnimationToggle, isOn);
    }));
}

}  // namespace Tonvale::UI
