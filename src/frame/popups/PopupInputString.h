#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

namespace engine {
class InputField;
}

namespace Tonvale::UI {

class CButton;
class CRichText;
class PopupInputString;

struct PopupInputStringArgs : VodiVoza::IPopupArgs<PopupInputString> {
    // The input modes the tools ask with, as numbers of the field's content types.
    static constexpr int32_t Standard = 0;
    static constexpr int32_t IntegerNumber = 2;

    PopupInputStringArgs(std::string content, int32_t contentType) : Content(std::move(content)), ContentType(contentType) {}
    // The prompt.
    std::string Content;
    // A number of the input field's content types: 0 free text, 2 integer digits.
    int32_t ContentType = Standard;
};

// The tools' prompt for one value. OK keeps the field's text and sets Result; the close button and the
// back key leave both as they were.
class PopupInputString : public Popup, public VodiVoza::IPopupSetupAsync<PopupInputString> {
public:
    static constexpr std::string_view TypeName = "PopupInputString";

    std::string PopupTitle() const override { return "input_int"; }
    bool WaitsForAnswer() const override { return true; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupInputString>> popupArgs) override;

    engine::Ref<CRichText> UIDescription;
    engine::Ref<CButton> ButtonOK;
    engine::Ref<CButton> ButtonClose;
    engine::Ref<engine::InputField> TextInputField;
    bool Result = false;
    // Set by OK only.
    std::optional<std::string> ResultString;

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
