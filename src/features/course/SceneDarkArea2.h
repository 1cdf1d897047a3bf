#pragma once

#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

// The course mode's map scene; its content comes with its own feature.
class SceneDarkArea2 : public SceneStandIn {
public:
    static constexpr std::string_view TypeName = "SceneDarkArea2";
    std::string SceneTitle() const override { return "darkarea"; }
    std::string_view StandInTitleKey() const override { return "scene.darkarea.title"; }
};

}  // namespace Tonvale::UI
