/*
 * Returns the float preference stored under Key, falling back to DefaultValue while the key is
 * absent.
 */
#include "frame/settings/UserConfigFloat.h"

namespace Tonvale::UserConfig {

float UserConfigFloat::Value() const {
    return engine::Preferences::HasKey(Key) ? engine::Preferences::GetFloat(Key, DefaultValue) : DefaultValue;
}

void UserConfigFloat::Store(const float& value) { engine::Preferences::SetFloat(Key, value); }

}  // namespace Tonvale::UserConfig
