#include "ui/kit/widgets/ControlToggleButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "ui/kit/widgets/ToggleDecoration.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

void ControlToggleButton::Awake() {
    if (!self) return;
    AddSubscription(ListenTo(*self, self->onValueChanged, [this](bool isOn) {
        if (ImageToggle) ImageToggle->SetSprite(isOn ? SpriteOn : SpriteOff);
        ToggleDecoration::PlayDefaultClipIf(AnimationToggle, isOn);
    }));
}

}  // namespace Tonvale::UI
