#pragma once

#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

// The achievement list; its content comes with its own feature.
class SceneAchievement : public SceneStandIn {
public:
    static constexpr std::string_view TypeName = "SceneAchievement";
    std::string SceneTitle() const override { return "achievement"; }
};

}  // namespace Tonvale::UI
