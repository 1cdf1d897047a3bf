#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/reactive/Subscription.h"
#include "models/missions/Achievement.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

class CButton;
class CImage;
class CRichText;
class ControlItem;
class SceneAchievement;

// One achievement row: title, condition with progress, description, progress bar, first reward and the
// button that claims it. A hidden achievement in progress shows "???" for its texts.
class ControlAchievementItem : public engine::Component {
public:
    // Fills the row and arms its claim button.
    void Setup(const Models::Achievement& achievement, SceneAchievement* scene);
    // Fills the row for display only.
    void SetupPopupAchievement(const Models::Achievement& achievement);
    // Current / Goal clamped to 0..1; 0 for a goal of 0 or less.
    static float ProgressFill(int64_t current, int64_t goal);

    engine::Ref<CRichText> TextTitle;
    engine::Ref<CRichText> TextDescription;
    engine::Ref<CRichText> TextProgress;
    engine::Ref<CButton> ButtonGetReward;
    // Shown while not claimable.
    engine::Ref<engine::RectTransform> RectNormal;
    // Shown while claimable.
    engine::Ref<engine::RectTransform> RectReward;
    engine::Ref<CImage> ImageProgress;
    engine::Ref<ControlItem> ControlRewardItem;
    std::optional<Models::Achievement> achievement;
    // A claim of this row is running.
    bool isProgressing = false;
    engine::Ref<SceneAchievement> sceneAchievement;
    std::string hiddenString = "???";

private:
    // Steps 2 to 7 of both fills; `lineBreaks` turns the description's backslash-n marks into breaks.
    void Draw(bool lineBreaks);
    engine::Task<void> getReward();

    engine::Subscription buttonDisposable;
};

}  // namespace Tonvale::UI
