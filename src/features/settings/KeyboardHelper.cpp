/*
 * Supplies the lane key layout and, outside arcade mode, writes a default one to the settings if
 * none can be read, so a read can change stored data.
 */
#include "features/settings/KeyboardHelper.h"

#include "frame/settings/UserConfigs.h"

namespace Tonvale {

namespace {

constexpr std::string_view StoredLayoutKey = "none";

}  // namespace

UI::KeyboardInputData KeyboardHelper::GetKeyboardInputData() {
    // Returns before the store is touched, so arcade mode leaves the player's saved layout as it
    // was.
    if (UserConfigs::ArcadeMode.Value()) return UI::KeyboardInputData(true);
    if (UserConfigs::CheckData(UserConfigs::SettingKeyboard, StoredLayoutKey)) {
        const auto text = UserConfigs::GetData(UserConfigs::SettingKeyboard, StoredLayoutKey);
        if (text) {
            if (auto stored = UI::KeyboardInputData::FromJson(*text)) return std::move(*stored);
        }
    }
    UI::KeyboardInputData layout(true);
    UserConfigs::SaveData(UserConfigs::SettingKeyboard, std::string(StoredLayoutKey), layout.ToJson());
    return layout;
}

}  // namespace Tonvale
