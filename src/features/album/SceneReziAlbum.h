#pragma once

#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

// The album list; its content comes with its own feature.
class SceneReziAlbum : public SceneStandIn {
public:
    static constexpr std::string_view TypeName = "SceneReziAlbum";
    std::string SceneTitle() const override { return "rezialbum"; }
    std::string_view StandInTitleKey() const override { return "scene.lanaalbum.title"; }
};

}  // namespace Tonvale::UI
