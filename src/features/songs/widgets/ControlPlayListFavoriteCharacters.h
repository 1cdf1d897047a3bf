#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Tonvale::Models {
class Track;
}

namespace Tonvale::UI {

class ControlMaskCharacterIcon;

// The strip of the characters whose favourite song the selected track is.
class ControlPlayListFavoriteCharacters : public engine::Component {
public:
    // The whole strip, hidden for a guest.
    engine::Ref<engine::GameObject> ObjectStrip;
    // Cloned under the template's parent for every name beyond the icons there are.
    engine::Ref<ControlMaskCharacterIcon> IconTemplate;
    std::vector<engine::Ref<ControlMaskCharacterIcon>> Icons;

    void Setup(const Models::Track& track);
    void HideAllItems();
};

}  // namespace Tonvale::UI
