/*
 * Wires the alert's buttons when it awakes, then fills in its text during setup; both buttons end
 * in Close.
 */
#include "frame/popups/PopupAlert.h"

#include "engine/reactive/Observable.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

void PopupAlert::Awake() {
    if (ButtonOk) AddSubscription(ButtonOk->OnClickAsObservable().Subscribe([this](const engine::Unit&) { Close(); }));
    if (ButtonBack) {
        AddSubscription(ButtonBack->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            if (time < PopupYesNo::BackGuardSeconds) return;
            // Starts the guard again, so another back press right after this one is ignored.
            time = 0.0f;
            Close();
        }));
    }
}

engine::Task<void> PopupAlert::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupAlert>> popupArgs) {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_popup_misc", 1.0f);
    // A null or different argument record fails the cast and leaves the template's text.
    if (const auto* args = dynamic_cast<const PopupAlertArgs*>(popupArgs.get()); args && TxtContent) TxtContent->SetText(args->Content);
    co_return;
}

}  // namespace Tonvale::UI
