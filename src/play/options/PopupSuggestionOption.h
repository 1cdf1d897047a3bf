#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

namespace engine {
class Button;
}

namespace Tonvale::UI {

class PopupSuggestionOption;
struct PopupSuggestionOptionArgs : VodiVoza::IPopupArgs<PopupSuggestionOption> {};

// Three ready-made sets of play options; a pick writes its five settings and closes.
class PopupSuggestionOption : public Popup, public VodiVoza::IPopupSetupAsync<PopupSuggestionOption> {
public:
    static constexpr std::string_view TypeName = "PopupSuggestionOption";

    // One preset's values.
    struct Preset {
        float PlaySe;
        bool ShowOffsetSign;
        float Vibrate;
        float VibrateLong;
        int32_t NoteSpeed;
    };
    static constexpr Preset Presets[] = {
        {1.0f, false, 1.0f, 1.0f, 3000},
        {1.0f, true, 1.0f, 1.0f, 4500},
        {0.0f, true, 0.0f, 0.0f, 5500},
    };

    std::string PopupTitle() const override { return "suggestion_option"; }
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupSuggestionOption>> popupArgs) override;

    // Writes preset `index` (or, past the presets, the note speed as it is) and closes.
    void OnClickSuggestion(int32_t index);
    void OnClickBack();

    std::vector<engine::Ref<engine::Button>> ButtonSuggestionList;
    engine::Ref<engine::Button> ButtonBack;

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
