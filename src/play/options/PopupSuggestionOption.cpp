/*
 * Applies a fixed set of play options and closes the popup. Awake binds each suggestion button to
 * its position in the list, so the order of the buttons decides which row of Presets a click
 * writes.
 */
#include "play/options/PopupSuggestionOption.h"

#include <iterator>

#include "engine/ui/Selectable.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "ui/kit/widgets/UiEventListening.h"

namespace Tonvale::UI {

void PopupSuggestionOption::Awake() {
    for (std::size_t i = 0; i < ButtonSuggestionList.size(); ++i) {
        const engine::Ref<engine::Button>& button = ButtonSuggestionList[i];
        const auto index = static_cast<int32_t>(i);
        // The index is captured by value, as the handler runs long after the loop has ended.
        if (button) AddSubscription(ListenTo(*button, button->onClick, [this, index] { OnClickSuggestion(index); }));
    }
    if (ButtonBack) AddSubscription(ListenTo(*ButtonBack, ButtonBack->onClick, [this] { OnClickBack(); }));
}

engine::Task<void> PopupSuggestionOption::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupSuggestionOption>>) {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_open_po");
    // The co_return makes this function a coroutine, so it can return a finished task without
    // building one by hand.
    co_return;
}

void PopupSuggestionOption::OnClickSuggestion(int32_t index) {
    // With three presets, index 1 writes its row with speed 4500, while index 3 takes the other
    // branch and leaves the remaining four settings alone.
    if (index >= 0 && index < static_cast<int32_t>(std::size(Presets))) {
        const Preset& preset = Presets[index];
        UserConfigs::PlaySe.SetValue(preset.PlaySe);
        UserConfigs::ShowOffsetSign.SetValue(preset.ShowOffsetSign);
        UserConfigs::Vibrate.SetValue(preset.Vibrate);
        UserConfigs::VibrateLong.SetValue(preset.VibrateLong);
        UserConfigs::NoteSpeed.SetValue(preset.NoteSpeed);
    } else {
        UserConfigs::NoteSpeed.SetValue(UserConfigs::NoteSpeed.Value());
    }
    Close();
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_close_po_n");
}

void PopupSuggestionOption::OnClickBack() {
    VodiVoza::UI::SceneManager::PlaySfx("sfx/sfx_close_po_n");
    Close();
}

}  // namespace Tonvale::UI
