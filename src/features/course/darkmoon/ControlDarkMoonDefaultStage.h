#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
class RawImage;
}  // namespace engine

namespace Tonvale::Models {
class DarkMoon;
}

namespace Tonvale::UI {

class CButton;
class CRichText;

// The card of one default stage (0 to 3) of the dark-moon scene: locked or open, whether it counts
// towards the special stage, its best rate and score, its chart's badge and cover, and whether the
// player lacks the track (the penalty price).
class ControlDarkMoonDefaultStage : public engine::Component {
public:
    using ActionPlayDarkMoon = std::function<void(ControlDarkMoonDefaultStage&)>;

    engine::Task<void> SetupAsync(std::shared_ptr<const Models::DarkMoon> darkMoon, int32_t index);
    void SetAction(ActionPlayDarkMoon action) { actionPlayDarkMoon = std::move(action); }
    void RefreshUI();

    engine::Ref<engine::RawImage> ImageCover;
    engine::Ref<CButton> ButtonSelf;
    engine::Ref<engine::GameObject> RectLock;
    engine::Ref<engine::GameObject> RectPlayInfo;
    engine::Ref<engine::GameObject> RectStepUnlock;
    engine::Ref<CRichText> TextBestRate;
    engine::Ref<CRichText> TextBestScore;
    // The chart badge, placed and set through DifficultyMarkHelper.
    engine::Ref<engine::Component> ControlDifficultyMark;
    engine::Ref<engine::GameObject> RectNotPossessed;

    int32_t StageNum = 0;
    bool IsLock = true;
    int64_t mapID = 0;
    std::shared_ptr<const Models::DarkMoon> currentDarkMoon;
    ActionPlayDarkMoon actionPlayDarkMoon;

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
