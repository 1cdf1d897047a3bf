#pragma once

#include <string>
#include <string_view>

#include "frame/scenes/StandIns.h"

namespace Tonvale::UI {

// The result of a course run; its content comes with its own feature. It keeps the bag it was opened with.
class SceneDarkAreaResult : public SceneStandInWithBag {
public:
    static constexpr std::string_view TypeName = "SceneDarkAreaResult";
    std::string SceneTitle() const override { return "darkarearesult"; }
    std::string_view StandInTitleKey() const override { return "scene.darkarea.result"; }
};

}  // namespace Tonvale::UI
