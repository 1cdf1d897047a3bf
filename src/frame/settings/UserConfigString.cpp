/*
 * Reads and writes a text preference, with the default standing in while the key is absent.
 */
#include "frame/settings/UserConfigString.h"

namespace Tonvale::UserConfig {

std::string UserConfigString::Value() const {
    return engine::Preferences::HasKey(Key) ? engine::Preferences::GetString(Key, DefaultValue) : DefaultValue;
}

void UserConfigString::SetValue(std::nullptr_t) {
    engine::Preferences::DeleteKey(Key);
    // This path does not go through Store, so it calls Written itself.
    Written();
}

void UserConfigString::Store(const std::string& value) { engine::Preferences::SetString(Key, value); }

}  // namespace Tonvale::UserConfig
