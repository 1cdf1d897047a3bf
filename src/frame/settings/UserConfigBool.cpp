/*
 * Maps a flag onto an integer preference; an absent key yields the default, passed through the
 * same 1 or 0 form.
 */
#include "frame/settings/UserConfigBool.h"

namespace Tonvale::UserConfig {

bool UserConfigBool::Value() const {
    const int32_t fallback = DefaultValue ? 1 : 0;
    return (engine::Preferences::HasKey(Key) ? engine::Preferences::GetInt(Key, fallback) : fallback) == 1;
}

void UserConfigBool::Store(const bool& value) { engine::Preferences::SetInt(Key, value ? 1 : 0); }

}  // namespace Tonvale::UserConfig
