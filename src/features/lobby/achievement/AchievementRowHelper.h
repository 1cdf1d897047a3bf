#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Task.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

namespace Tonvale::Models {
class Achievement;
}

namespace Tonvale::UI {
class SceneAchievement;
}

namespace Tonvale::Lobby {

// The achievement rows and pack tabs as other screens build and fill them.
class AchievementRowHelper {
public:
    // An achievement row (ControlAchievementItem) on `root`, in the theme's card look.
    static void BuildAchievementRow(engine::GameObject& root);
    // A pack tab (ControlPackItem with its toggle) on `root`.
    static void BuildPackTab(engine::GameObject& root);

    // Fills the row on `row` and arms its claim, which reloads `scene` after a claim.
    static void SetupRow(engine::GameObject& row, const Models::Achievement& achievement, UI::SceneAchievement* scene);
    // Fills the row of a notice, for display only.
    static void SetupPopupRow(engine::GameObject& row, const Models::Achievement& achievement);
    // Sets the tab up for a pack with its count badge; a pack without a picture of its own shows the trophy.
    static engine::Task<void> SetupPackTabAsync(engine::GameObject& tab, std::string packKey, int32_t notice);
    static engine::Toggle* PackToggle(engine::GameObject& tab);
    static std::string PackKeyOf(engine::GameObject& tab);
};

}  // namespace Tonvale::Lobby
