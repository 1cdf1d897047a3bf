#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class Task;
}

namespace Tonvale::Models {
class AlbumPlayConstraint;
}

namespace Tonvale::UI {

class CRichText;
class ControlAddressableImageLoader;

// A lighter constraint row: its icon, and a value text left empty.
class ControlReziAlbumIngamePlayConstraintItem : public engine::Component {
public:
    // Set in the template.
    engine::Ref<UI::ControlAddressableImageLoader> ImageLoader;
    engine::Ref<CRichText> TextValue;

    // Loads the constraint's icon, then clears the value text.
    engine::Task<void> Setup(Models::AlbumPlayConstraint constraint);
};

}  // namespace Tonvale::UI
