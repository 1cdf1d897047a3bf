/*
 * Ends a text question through the inherited Answer, recording the typed text first. SetAwake
 * binds the two buttons, and both SetupAsync and Setup only pass the prompt to ShowContent.
 */
#include "frame/popups/PopupInput.h"

#include "engine/reactive/Observable.h"
#include "engine/ui/InputField.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

void PopupInput::SetAwake() {
    if (ButtonYes) {
        AddSubscription(ButtonYes->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            // Stored before Answer, so that code reacting to the answer already finds the text;
            // without a field, yes gives an empty string rather than an unset one.
            InputText = InputFieldText ? InputFieldText->GetText() : std::string();
            Answer(true);
        }));
    }
    if (ButtonNo) {
        AddSubscription(ButtonNo->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            InputText = std::string();
            Answer(false);
        }));
    }
}

engine::Task<void> PopupInput::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupInput>> popupArgs) {
    if (const auto* args = dynamic_cast<const PopupInputArgs*>(popupArgs.get())) ShowContent(args->Content);
    co_return;
}

PopupInput& PopupInput::Setup(const std::string& content, const std::function<void()>& /*action*/) {
    ShowContent(content);
    return *this;
}

}  // namespace Tonvale::UI
