#include "features/story/player/StoryCommandHelper.h"

#include "features/story/player/ScriptNames.h"
#include "features/story/player/ScriptString.h"
#include "frame/scenes/SceneManager.h"
#include "ui/kit/widgets/Vibrator.h"

namespace Tonvale::UI {

engine::Task<void> StoryCommandHelper::DoScript(ControlScriptItem2 row, std::function<void()> onFinish) {
    using S = ScriptString;
    const std::string& action = row.ScriptActionType;
    if (action == S::SFX || action == S::SFX_RANDOM) {
        if (std::optional<std::string> path = ScriptNames::ContentKey("sfx/", row.AssetFileName.value_or(std::string()), "sound"))
            VodiVoza::UI::SceneManager::PlaySfx(*path, 1.0f, 0.0f);
    } else if (action == S::VIBRATION) {
        Vibrator::Vibrate(row.VibrationMilliSecond);
    } else if (action == S::SLEEP) {
        co_await engine::Delay(row.SleepTime);
    }
    if (onFinish) onFinish();
}

}  // namespace Tonvale::UI
