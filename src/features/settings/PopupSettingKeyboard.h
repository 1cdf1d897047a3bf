#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/input/InputActions.h"
#include "engine/input/Keyboard.h"
#include "engine/reactive/Subscription.h"
#include "frame/popups/IPopupArgs.h"
#include "frame/popups/Popup.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class CButton;
class ControlKeyCode;
class ControlLaneInput;
class PopupSettingKeyboard;

struct PopupSettingKeyboardArgs : VodiVoza::IPopupArgs<PopupSettingKeyboard> {};

// The lane keys of a keyboard: one row a lane of up to three keys. A key is captured from the next
// press; one bound already to any lane is refused. Only the save button stores the layout.
class PopupSettingKeyboard : public Popup, public VodiVoza::IPopupSetupAsync<PopupSettingKeyboard> {
public:
    static constexpr std::string_view TypeName = "PopupSettingKeyboard";
    // The preference entry's key of the layout.
    static constexpr std::string_view LayoutKey = "none";

    std::string PopupTitle() const override { return "setting_keybord"; }
    // Stores the default layout when none can be read, then shows the stored keys in the rows.
    engine::Task<void> SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupSettingKeyboard>> popupArgs) override;

    // Waits for a key for the row.
    void InputKeyEvent(ControlLaneInput& laneInput);
    // Stops waiting for a key: the overlay goes and the rows are as they were.
    void CancelInputKeyEvent();
    // Every keyboard action while the popup is open.
    void OnInputKeyboard(const engine::InputAction::CallbackContext& context);
    // Stores the rows' keys, shows the saved toast and closes; a wait for a key ends without one.
    void SaveInput();
    void ResetAllInput();
    // True when some row holds the key already.
    bool CheckDuplicateKeycode(engine::Key key) const;
    void SelectCTR_KeyCodeItem(ControlKeyCode& keyCode);

    std::vector<engine::Ref<ControlLaneInput>> CTR_LaneInputList;
    engine::Ref<engine::GameObject> RectGetInputKeyEvent;
    engine::Ref<CButton> ButtonSave;
    engine::Ref<CButton> ButtonResetAll;
    // The overlay's own button: ends the wait for a key without one.
    engine::Ref<CButton> ButtonCancelInput;
    // The stored lists that the rows were given.
    std::vector<std::vector<engine::Key>> currentLaneInputList;
    engine::Ref<ControlKeyCode> selectedCTR_KeyCode;
    engine::Ref<ControlLaneInput> SelectedLaneInput;
    bool isGetInputKeyEvent = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // A duplicate shows the alert and waits for another key for the same row; any other key joins it.
    static engine::Task<void> CheckInputKey(engine::Ref<PopupSettingKeyboard> self, engine::Key key);

    // The popup's keyboard: one action that reports every first key going down.
    std::unique_ptr<engine::InputActionAsset> keyboardInput;
    engine::Subscription keyboardSubscription;
};

}  // namespace Tonvale::UI
