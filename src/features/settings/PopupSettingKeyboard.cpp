/*
 * Runs the popup in which a player binds keys to lanes. Opening it fills the rows from the stored
 * layout; a row then calls InputKeyEvent to start a wait, OnInputKeyboard turns the next key press
 * into a CheckInputKey task, and that task either adds the key to the selected row or alerts and
 * waits again. SelectedLaneInput and isGetInputKeyEvent carry the wait between these steps. The
 * rows hold the working copy, which SaveInput gathers and writes to UserConfigs.
 */
#include "features/settings/PopupSettingKeyboard.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/reactive/Observable.h"
#include "frame/settings/KeyboardInputData.h"
#include "features/settings/KeyboardLaneControls.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/toasts/ToastMessage.h"
#include "frame/toasts/ToastMessageManager.h"
#include "ui/kit/widgets/CButton.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;
using VodiVoza::LoomTaskLevel;

void PopupSettingKeyboard::Awake() {
    if (ButtonSave) AddSubscription(ButtonSave->OnClickAsObservable().Subscribe([this](const engine::Unit&) { SaveInput(); }));
    if (ButtonResetAll)
        AddSubscription(ButtonResetAll->OnClickAsObservable().Subscribe([this](const engine::Unit&) { ResetAllInput(); }));
    keyboardInput = std::make_unique<engine::InputActionAsset>("SettingKeyboard");
    engine::InputAction& anyKey =
        keyboardInput->AddActionMap("Keyboard").AddAction("AnyKey", engine::InputActionType::PassThrough, "<Keyboard>/anyKey");
    // Kept in its own member, apart from the button subscriptions, so OnDestroy can end it before
    // the asset that owns the action goes.
    keyboardSubscription = anyKey.performed.Subscribe([this](const engine::InputAction::CallbackContext& context) { OnInputKeyboard(context); });
    keyboardInput->Enable();
}

void PopupSettingKeyboard::OnDestroy() {
    keyboardSubscription.Dispose();
    keyboardInput.reset();
    Popup::OnDestroy();
}

engine::Task<void> PopupSettingKeyboard::SetupAsync(std::shared_ptr<const VodiVoza::IPopupArgs<PopupSettingKeyboard>>) {
    std::optional<KeyboardInputData> stored;
    if (UserConfigs::CheckData(UserConfigs::SettingKeyboard, LayoutKey)) {
        if (const auto text = UserConfigs::GetData(UserConfigs::SettingKeyboard, LayoutKey)) stored = KeyboardInputData::FromJson(*text);
    }
    // A missing entry and one that FromJson can't read end up here alike, so an unreadable entry
    // is overwritten with the defaults.
    if (!stored) {
        stored = KeyboardInputData(true);
        UserConfigs::SaveData(UserConfigs::SettingKeyboard, std::string(LayoutKey), stored->ToJson());
    }
    currentLaneInputList = stored->LaneInputListString;
    // Stops at the shorter of the two lists: with 6 stored lanes and 4 rows, lanes 4 and 5 are not
    // shown.
    for (std::size_t i = 0; i < currentLaneInputList.size() && i < CTR_LaneInputList.size(); ++i)
        if (CTR_LaneInputList[i]) CTR_LaneInputList[i]->SetLaneInput(currentLaneInputList[i]);
    co_return;
}

void PopupSettingKeyboard::InputKeyEvent(ControlLaneInput& laneInput) {
    SelectedLaneInput = &laneInput;
    isGetInputKeyEvent = true;
    if (RectGetInputKeyEvent) RectGetInputKeyEvent->SetActive(true);
}

void PopupSettingKeyboard::OnInputKeyboard(const engine::InputAction::CallbackContext& context) {
    // A pass-through action also reports releases, which read as 0; without the value test,
    // letting go of a key could count as a press.
    if (!context.performed() || !isGetInputKeyEvent || context.ReadValue<float>() <= 0.0f) return;
    const engine::Key key = engine::Keyboard::FirstKeyHeld();
    if (key == engine::Key::None) return;
    // Cleared before the task starts, so further presses are ignored while the check or its alert
    // is running.
    isGetInputKeyEvent = false;
    LoomTaskExtension::Run(CheckInputKey(engine::Ref<PopupSettingKeyboard>(this), key), LoomTaskLevel::LEVEL_0);
}

engine::Task<void> PopupSettingKeyboard::CheckInputKey(engine::Ref<PopupSettingKeyboard> self, engine::Key key) {
    if (!self) co_return;
    if (self->CheckDuplicateKeycode(key)) {
        auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(L::Get("popup.settingkeyboard.duplicatekey")), true,
                                                              VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        co_await alert;
        // The popup may be destroyed while the alert is open, so self is tested again after the
        // await. SelectedLaneInput was left set, so the next press still goes to the same row.
        if (self) self->isGetInputKeyEvent = true;
        co_return;
    }
    if (self->SelectedLaneInput) self->SelectedLaneInput->AddInputKeyCode(key);
    if (self->RectGetInputKeyEvent) self->RectGetInputKeyEvent->SetActive(false);
    self->SelectedLaneInput = nullptr;
}

bool PopupSettingKeyboard::CheckDuplicateKeycode(engine::Key key) const {
    // Searches the selected row too, so a key can't be added twice to one lane.
    return std::any_of(CTR_LaneInputList.begin(), CTR_LaneInputList.end(), [key](const engine::Ref<ControlLaneInput>& row) {
        return row && std::find(row->InputList.begin(), row->InputList.end(), key) != row->InputList.end();
    });
}

void PopupSettingKeyboard::SaveInput() {
    std::vector<std::vector<engine::Key>> lanes;
    for (const auto& row : CTR_LaneInputList)
        if (row) lanes.push_back(row->InputList);
    UserConfigs::SaveData(UserConfigs::SettingKeyboard, std::string(LayoutKey), KeyboardInputData::FromLaneKeys(lanes).ToJson());
    LoomTaskExtension::Run(ToastMessageManager::ToastMessageNormal(ToastMessage(L::Get("popup.livecontrol.savedeco"), 0.5f)),
                           LoomTaskLevel::LEVEL_0);
    Close();
}

void PopupSettingKeyboard::ResetAllInput() {
    for (const auto& row : CTR_LaneInputList)
        if (row) row->ClickButtonResetInput();
}

void PopupSettingKeyboard::SelectCTR_KeyCodeItem(ControlKeyCode& keyCode) {
    // The old item is cleared first, so choosing the same item again leaves it selected.
    if (selectedCTR_KeyCode) selectedCTR_KeyCode->SetSelect(false);
    keyCode.SetSelect(true);
    selectedCTR_KeyCode = &keyCode;
}

}  // namespace Tonvale::UI
