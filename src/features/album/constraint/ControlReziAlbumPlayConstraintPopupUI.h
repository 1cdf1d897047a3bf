#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
template <class T>
class Task;
}  // namespace engine

namespace Tonvale::Models {
class Album;
}

namespace Tonvale::UI {

class ControlReziAlbumPlayConstraintItem;
class RectRebuildLayout;

// The album's constraints in the play option; hidden for an album without any.
class ControlReziAlbumPlayConstraintPopupUI : public engine::Component {
public:
    // Added to the rows' height for the background.
    static constexpr float AddHeight = 50.0f;

    // Set in the template.
    engine::Ref<engine::RectTransform> RectBG;
    engine::Ref<engine::RectTransform> RectLayout;
    engine::Ref<UI::RectRebuildLayout> RectRebuildLayout;
    std::vector<engine::Ref<ControlReziAlbumPlayConstraintItem>> ControlReziAlbumPlayConstraintItemList;

    engine::Task<void> Setup(Models::Album album);
};

}  // namespace Tonvale::UI
