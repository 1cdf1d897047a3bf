#pragma once

#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

// The play list; its content comes with its own feature.
class ScenePlayList : public SceneStandIn {
public:
    static constexpr std::string_view TypeName = "ScenePlayList";
    std::string SceneTitle() const override { return "playlist"; }
};

}  // namespace Tonvale::UI
