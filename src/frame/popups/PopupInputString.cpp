/*
 * Asks for one value and keeps it in the popup for the caller to read after the close. SetupAsync
 * sets the prompt and the field's input mode; Awake binds OK, which stores the text before
 * closing, and a close button that stores nothing.
 */
#include "frame/popups/PopupInputString.h"

#include "engine/reactive/Observable.h"
#include "engine/ui/InputField.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

void PopupInputString::Awake() {
    if (ButtonOK) {
        AddSubscription(ButtonOK->OnClickAsObservable().Subscribe([this](const engine::Unit&) {
            ResultString = TextInputField ? TextInputField->GetText() : std::string();
            Result = true;
            Close();
        }));
    }
    if (ButtonClose) AddSubscription(ButtonClose->OnClickAsObservable().Subscribe([this](const engine::Unit&) { Close(); }));
}

engine::Task<void> PopupInputString::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupInputString>> popupArgs) {
    const auto* args = dynamic_cast<const PopupInputStringArgs*>(popupArgs.get());
    if (!args) co_return;
    if (UIDescription) UIDescription->SetText(args->Content);
    if (TextInputField) {
        using Type = engine::InputField::ContentType;
        // The mode arrives as a plain number, so it is checked before the cast: 2 lies in the
        // range and is used, while -1 lies below Standard and falls back to it.
        const bool known = args->ContentType >= static_cast<int32_t>(Type::Standard) && args->ContentType <= static_cast<int32_t>(Type::Pin);
        TextInputField->contentType = known ? static_cast<Type>(args->ContentType) : Type::Standard;
    }
    co_return;
}

}  // namespace Tonvale::UI
