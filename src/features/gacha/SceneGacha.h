#pragma once

#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

// The gacha; its content comes with its own feature.
class SceneGacha : public SceneStandIn {
public:
    static constexpr std::string_view TypeName = "SceneGacha";
    std::string SceneTitle() const override { return "gacha"; }
    std::string_view StandInTitleKey() const override { return "scene.gacha.title"; }
};

}  // namespace Tonvale::UI
