#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class Image;
}

namespace Tonvale::UI {

// A character's masked profile icon.
class ControlMaskCharacterIcon : public engine::Component {
public:
    engine::Ref<engine::Image> ImageIcon;

    // Shows itself and the character's profile picture; the transparent sprite when none loads.
    engine::Task<void> SetupAsync(std::string characterKey);
};

}  // namespace Tonvale::UI
