#pragma once

#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

// The story mode's stage selection; its content comes with its own feature.
class SceneZoveStageSelect : public SceneStandIn {
public:
    static constexpr std::string_view TypeName = "SceneZoveStageSelect";
    std::string SceneTitle() const override { return "zovestageselect"; }
    std::string_view StandInTitleKey() const override { return "scene.zove.stageselect"; }
};

}  // namespace Tonvale::UI
