/*
 * Keeps the result panel hidden at start and turns a press of OK into an exit request, disabling
 * the button first so that a second press cannot repeat it.
 */
#include "play/field/screen/ControlIngameResult.h"

#include "engine/core/GameObject.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

void ControlIngameResult::Awake() {
    GetGameObject().SetActive(false);
    if (ButtonOK)
        AddSubscription(ButtonOK->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            ButtonOK->SetInteractable(false);
            onExitRequest.OnNext(engine::Unit{});
        }));
}

}  // namespace Tonvale::UI
