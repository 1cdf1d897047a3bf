#pragma once

#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

// The dark-moon stages; its content comes with its own feature.
class SceneDarkMoon : public SceneStandIn {
public:
    static constexpr std::string_view TypeName = "SceneDarkMoon";
    std::string SceneTitle() const override { return "darkmoon"; }
    std::string_view StandInTitleKey() const override { return "scene.darkmoon.title"; }
};

}  // namespace Tonvale::UI
