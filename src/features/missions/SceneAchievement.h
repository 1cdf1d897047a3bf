#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

// The achievement list; its content comes with its own feature.
class SceneAchievement : public SceneStandIn {
public:
    static constexpr std::string_view TypeName = "SceneAchievement";
    std::string SceneTitle() const override { return "achievement"; }
    std::string_view StandInTitleKey() const override { return "scene.achievement.title"; }

    // Rebuilds the rows and pack tabs; until the list lands it only counts the calls.
    engine::Task<void> Refresh() {
        ++RefreshCount;
        co_return;
    }

    int32_t RefreshCount = 0;
};

}  // namespace Tonvale::UI
