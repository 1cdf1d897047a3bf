/*
 * Returns the integer preference stored under Key, falling back to DefaultValue while the key is
 * absent.
 */
#include "frame/settings/UserConfigInt.h"

namespace Tonvale::UserConfig {

int32_t UserConfigInt::Value() const {
    return engine::Preferences::HasKey(Key) ? engine::Preferences::GetInt(Key, DefaultValue) : DefaultValue;
}

void UserConfigInt::Store(const int32_t& value) { engine::Preferences::SetInt(Key, value); }

}  // namespace Tonvale::UserConfig
