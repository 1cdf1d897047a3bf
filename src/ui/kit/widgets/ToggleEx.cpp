/*
 * Adds a listener to the toggle's own change event that switches RectIsOn, if set, to the new
 * state.
 */
#include "ui/kit/widgets/ToggleEx.h"

#include "engine/core/GameObject.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace VodiVoza::UI {

void ToggleEx::Awake() {
    engine::Toggle::Awake();
    AddSubscription(Tonvale::UI::ListenTo(*this, onValueChanged, [this](bool isOn) {
        if (RectIsOn) RectIsOn->SetActive(isOn);
    }));
}

}  // namespace VodiVoza::UI
