#pragma once

#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

// The story mode's chapter selection; its content comes with its own feature.
class SceneZoveChapterSelect : public SceneStandIn {
public:
    static constexpr std::string_view TypeName = "SceneZoveChapterSelect";
    std::string SceneTitle() const override { return "zovechapterselect"; }
    std::string_view StandInTitleKey() const override { return "scene.zove.title"; }
};

}  // namespace Tonvale::UI
