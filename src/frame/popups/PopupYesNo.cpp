/*
 * Runs the yes/no question: SetAwake connects the buttons, setup fills in the text and labels, and
 * each button ends in Answer, which records the result and closes. The derived dialogs share
 * ShowContent and Answer.
 */
#include "frame/popups/PopupYesNo.h"

#include "engine/reactive/Observable.h"
#include "frame/scenes/SceneManager.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/KitTemplates.h"

namespace Tonvale::UI {

void PopupYesNo::SetAwake() {
    if (ButtonBack) {
        AddSubscription(ButtonBack->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            // Only the back button is guarded; yes and no answer at once. A back press at 0.4
            // seconds does nothing, one at 1.0 answers no.
            if (time < BackGuardSeconds) return;
            // Restarts the guard, so a second press right behind this one is ignored.
            time = 0.0f;
            Answer(false);
        }));
    }
    if (ButtonYes) AddSubscription(ButtonYes->OnClickAsObservable().Subscribe([this](const engine::Unit&) { Answer(true); }));
    if (ButtonNo) AddSubscription(ButtonNo->OnClickAsObservable().Subscribe([this](const engine::Unit&) { Answer(false); }));
}

engine::Task<void> PopupYesNo::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupYesNo>> popupArgs) {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_popup_misc", 1.0f);
    if (const auto* args = dynamic_cast<const PopupYesNoArgs*>(popupArgs.get())) {
        ShowContent(args->Content);
        LabelButton(ButtonYes.Get(), args->YesLabelKey);
        LabelButton(ButtonNo.Get(), args->NoLabelKey);
    }
    co_return;
}

void PopupYesNo::LabelButton(CButton* button, const std::string& labelKey) {
    // An empty key, as the one-argument PopupYesNoArgs leaves it, keeps the template's label.
    if (!button || labelKey.empty()) return;
    if (auto* label = button->GetGameObject().GetComponentInChildren<CRichText>()) Localized(*label, labelKey).SetTextFromLocalizationEntryKey();
}

void PopupYesNo::ShowContent(const std::string& content) {
    if (TxtContent) TxtContent->SetText(content);
}

void PopupYesNo::Answer(bool result) {
    // Stored before closing, so the answer is in place when the popup goes.
    Result = result;
    Close();
}

}  // namespace Tonvale::UI
