#pragma once

#include <vector>

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class ControlConstellationTutorial;
class ControlDarkAreaTutorial;
class ControlPlayCustomizeTutorial;
class ControlPlaylistTutorial;
class PopupPlayCustomize;

// The song-select tutorial over `parent`, hidden; `moved` are the track list, the track information,
// the category button and the difficulty bar, lifted in that order.
ControlPlaylistTutorial& BuildPlaylistTutorial(engine::GameObject& parent, const std::vector<engine::GameObject*>& moved);
// The course scene's tutorial over `parent`, hidden; `moved` are the pack choice, the difficulty panel,
// the start button and the ranking button, lifted at their steps in that order.
ControlDarkAreaTutorial& BuildDarkAreaTutorial(engine::GameObject& parent, const std::vector<engine::GameObject*>& moved);
// The constellation character panel's tutorial over `parent`, hidden; `moved` are the top-right
// information and the left one, lifted at their steps in that order.
ControlConstellationTutorial& BuildConstellationTutorial(engine::GameObject& parent, const std::vector<engine::GameObject*>& moved);
// The play customisation's tutorial over `parent`, hidden; `moved` are the tabs (lifted at each
// panel change) and the panel base (lifted in the detail steps).
ControlPlayCustomizeTutorial& BuildPlayCustomizeTutorial(engine::GameObject& parent, PopupPlayCustomize& popup,
                                                         const std::vector<engine::GameObject*>& moved);

}  // namespace Tonvale::UI
