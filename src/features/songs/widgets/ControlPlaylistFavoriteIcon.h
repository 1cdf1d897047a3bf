#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class Image;
}

namespace Tonvale::UI {

// A character's plain icon.
class ControlPlaylistFavoriteIcon : public engine::Component {
public:
    engine::Ref<engine::Image> ImageIcon;

    // Shows the character's icon once it has loaded; when none loads, the image keeps what it had.
    engine::Task<void> SetupAsync(std::string characterKey);
};

}  // namespace Tonvale::UI
