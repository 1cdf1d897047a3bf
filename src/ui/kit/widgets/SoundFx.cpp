/*
 * Plays a sound on request, without watching any control. It filters SfxType by number and takes
 * the path from SoundButton's table.
 */
#include "ui/kit/widgets/SoundFx.h"

#include "frame/scenes/SceneManager.h"
#include "ui/kit/widgets/SoundButton.h"

namespace Tonvale {

void SoundFx::PlaySfx() {
    const auto value = static_cast<int32_t>(SfxType);
    const bool played = value <= static_cast<int32_t>(Sfx::LUNATIC) ||
                        (value >= static_cast<int32_t>(Sfx::ROZEZUZ_PREVIEW) &&
                         value <= static_cast<int32_t>(Sfx::ROZEZUZ_MISSION_COMPLETE));
    if (!played || value < 0) return;
    // Null is enough for the toggle, as none of the values let through depends on one.
    if (auto path = SoundButton::GetSfxPath(SfxType, nullptr)) VodiVoza::UI::SceneManager::PlaySfx(*path, 1.0f, 0.0f);
}

}  // namespace Tonvale
