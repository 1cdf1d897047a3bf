#pragma once

#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

// The research lab; its content comes with its own feature.
class SceneZuzuLab : public SceneStandIn {
public:
    static constexpr std::string_view TypeName = "SceneZuzuLab";
    std::string SceneTitle() const override { return "zuzulab"; }
    std::string_view StandInTitleKey() const override { return "scene.rozezuz.title"; }
};

}  // namespace Tonvale::UI
