/*
 * Shows and hides a scrolling backdrop as steps arrive. SHOW hangs the object on the play screen's
 * back layer and turns its image on, while HIDE turns off the image alone and leaves the object
 * active. Pause and resume act only on the scroll velocity.
 */
#include "play/field/actions/ControlFizzwickPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "play/field/ControlIngameNotePanel.h"
#include "play/field/actions/IngameActionSteps.h"
#include "play/field/screen/ControlGamePlayUI.h"
#include "ui/kit/deco/ScrollRawImage.h"

namespace Tonvale::UI {

engine::Task<void> ControlFizzwickPanel::IngameAction(engine::Ref<ControlIngameNotePanel> notePanel, int32_t paramB) {
    if (paramB == static_cast<int32_t>(Fizzwick_Panel::SHOW)) {
        GetGameObject().SetActive(true);
        ControlGamePlayUI* ui = notePanel ? notePanel->controlGamePlayUI.Get() : nullptr;
        // True keeps the world placement across the move, where PlaceActionRect passes false to
        // keep the local one.
        if (ui && ui->RectViewportBack) GetGameObject().SetParent(&ui->RectViewportBack->GetGameObject(), true);
        if (ImageFizzwickPanel) ImageFizzwickPanel->GetGameObject().SetActive(true);
    } else if (paramB == static_cast<int32_t>(Fizzwick_Panel::HIDE)) {
        if (ImageFizzwickPanel) ImageFizzwickPanel->GetGameObject().SetActive(false);
    }
    co_return;
}

void ControlFizzwickPanel::StopAction() {
    if (ScrollRawImage) ScrollRawImage->SetScrollVelocity({0.0f, 0.0f});
}

void ControlFizzwickPanel::PlayAgain() {
    // Restores the configured speed, not the velocity that was running before the stop.
    if (ScrollRawImage) ScrollRawImage->SetScrollVelocity(defaultSpeed);
}

}  // namespace Tonvale::UI
