#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "play/field/view/ControlIngameSpeedChangeMarkerBase.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

// A speed-change marker with three pages for speeding up and three for slowing down, and a combined sample.
class ControlIngameTriggerNoteSpeed : public ControlIngameSpeedChangeMarkerBase {
public:
    // Hides every up and down page and shows the one of the class; NONE and unknown classes show none.
    void ShowMarker(int32_t speedNoteType) override;
    // Hides every up and down page and shows the combined sample.
    void ShowMarkerUI() override;

    std::vector<engine::Ref<engine::GameObject>> PageSpeedUps;
    std::vector<engine::Ref<engine::GameObject>> PageSpeedDowns;
    engine::Ref<engine::GameObject> PagePeedUpDown;

private:
    void HideSpeedPages();
};

}  // namespace Tonvale::UI
