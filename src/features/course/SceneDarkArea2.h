#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/scenes/StandIns.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class ControlDarkAreaRank;

// Stand-in until the course scene lands: the course mode's scene with only its touch blocker and the season
// ranking board it owns (hidden); it has no packs, no ranking request and no button that opens the board.
class SceneDarkArea2 : public SceneStandIn {
public:
    static constexpr std::string_view TypeName = "SceneDarkArea2";
    std::string SceneTitle() const override { return "darkarea"; }
    std::string_view StandInTitleKey() const override { return "scene.darkarea.title"; }

    // Shows or hides the blocker that swallows every touch on the scene.
    void SetPreventTouch(bool isOn);
    // The scene's own UI groups come with the scene; the stand-in has none to show.
    engine::Task<void> AnimationFadeIn(bool) { co_return; }

    // True while the server's current season is 900 or more.
    bool IsCloseSeason = false;
    engine::Ref<engine::GameObject> ImagePreventTouch;
    engine::Ref<ControlDarkAreaRank> ControlRank;
};

}  // namespace Tonvale::UI
