#pragma once

#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

// The result of an album run; its content comes with its own feature. It keeps the bag it was opened with.
class SceneReziAlbumResult : public SceneStandInWithBag {
public:
    static constexpr std::string_view TypeName = "SceneReziAlbumResult";
    std::string SceneTitle() const override { return "rezialbumresult"; }
    std::string_view StandInTitleKey() const override { return "scene.lanaalbum.result"; }
};

}  // namespace Tonvale::UI
