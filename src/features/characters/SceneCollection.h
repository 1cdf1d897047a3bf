#pragma once

#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

// The character collection; its content comes with its own feature.
class SceneCollection : public SceneStandIn {
public:
    static constexpr std::string_view TypeName = "SceneCollection";
    std::string SceneTitle() const override { return "collection"; }
    std::string_view StandInTitleKey() const override { return "scene.title.constellation"; }
};

}  // namespace Tonvale::UI
