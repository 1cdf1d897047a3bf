#pragma once

#include <vector>

#include "engine/core/Task.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {
class ControlStepTutorial;
class ControlTutorialAnimation;
class PopupPlayCustomize;
}

namespace Tonvale::Helper {

// The play-panel tutorial and its one-time offer before the first play.
class TutorialHelper {
public:
    // Offers the play-panel tutorial once per installation, never to a guest; the setting is cleared
    // before the question, whatever the answer.
    static engine::Task<void> ShowFirstGamePlayTutorial();
    // Opens the play-panel tutorial and waits until it closes.
    static engine::Task<void> ShowPopupGamePlayTutorial();
    // The course scene's step tutorial over `parent`, hidden; `moved` are the pack choice, the
    // difficulty panel, the start button and the ranking button, lifted at their steps.
    static UI::ControlTutorialAnimation& BuildDarkAreaTutorial(engine::GameObject& parent, const std::vector<engine::GameObject*>& moved);
    // The constellation character panel's step tutorial over `parent`, hidden; `moved` are the
    // top-right information and the left one, lifted at their steps.
    static UI::ControlTutorialAnimation& BuildConstellationTutorial(engine::GameObject& parent, const std::vector<engine::GameObject*>& moved);
    // The song-select tutorial over `parent`, hidden; `moved` are the track list, the track information,
    // the category button and the difficulty bar, lifted in that order.
    static UI::ControlStepTutorial& BuildPlaylistTutorial(engine::GameObject& parent, const std::vector<engine::GameObject*>& moved);
    // The play customisation's tutorial over `parent`, hidden; `moved` are the tabs (lifted at each
    // panel change) and the panel base (lifted in the detail steps).
    static UI::ControlStepTutorial& BuildPlayCustomizeTutorial(engine::GameObject& parent, UI::PopupPlayCustomize& popup,
                                                               const std::vector<engine::GameObject*>& moved);
};

}  // namespace Tonvale::Helper
