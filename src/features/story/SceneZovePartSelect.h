#pragma once

#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

// The story mode's part selection; its content comes with its own feature.
class SceneZovePartSelect : public SceneStandIn {
public:
    static constexpr std::string_view TypeName = "SceneZovePartSelect";
    std::string SceneTitle() const override { return "zovepartselect"; }
    std::string_view StandInTitleKey() const override { return "scene.zove.partselect"; }
};

}  // namespace Tonvale::UI
