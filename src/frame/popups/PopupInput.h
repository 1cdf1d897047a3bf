#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "frame/popups/PopupYesNo.h"

namespace engine {
class InputField;
}

namespace Tonvale::UI {

class PopupInput;

struct PopupInputArgs : VodiVoza::IPopupArgs<PopupInput> {
    explicit PopupInputArgs(std::string content) : Content(std::move(content)) {}
    // The prompt.
    std::string Content;
};

// A yes/no question with a text field. Yes keeps the field's text, no keeps an empty text; the back
// key leaves Result false and InputText unset. The back button of the yes/no layout does nothing here.
class PopupInput : public PopupYesNo, public VodiVoza::IPopupSetupAsync<PopupInput> {
public:
    static constexpr std::string_view TypeName = "PopupInput";

    using PopupYesNo::SetupAsync;
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupInput>> popupArgs) override;
    // Binds yes and no in place of the yes/no dialog's binding.
    void SetAwake() override;
    // Only shows the prompt; keeps and calls no callback.
    PopupInput& Setup(const std::string& content, const std::function<void()>& action = {});

    engine::Ref<engine::InputField> InputFieldText;
    // The text taken when the dialog closed by yes or no.
    std::optional<std::string> InputText;
};

}  // namespace Tonvale::UI
