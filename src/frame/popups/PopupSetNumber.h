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
class Button;
class InputField;
class Text;
}  // namespace engine

namespace Tonvale::UI {

class PopupSetNumber;

struct PopupSetNumberArgs : VodiVoza::IPopupArgs<PopupSetNumber> {
    explicit PopupSetNumberArgs(std::string content) : Content(std::move(content)) {}
    // The prompt.
    std::string Content;
};

// The editor's number prompt: OK closes only on a whole signed 32-bit number, which becomes Result.
class PopupSetNumber : public Popup, public VodiVoza::IPopupSetupAsync<PopupSetNumber> {
public:
    static constexpr std::string_view TypeName = "PopupSetNumber";

    std::string PopupTitle() const override { return "editor"; }
    bool WaitsForAnswer() const override { return true; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupSetNumber>> popupArgs) override;

    // Decimal digits with at most one leading sign, blanks allowed around them; nothing else.
    static std::optional<int32_t> ParseNumber(std::string_view text);

    engine::Ref<engine::Text> TxtContent;
    engine::Ref<engine::Button> ButtonOk;
    engine::Ref<engine::InputField> InputField;
    int32_t Result = 0;

protected:
    void Awake() override;

private:
    void OnClickOk();
};

}  // namespace Tonvale::UI
