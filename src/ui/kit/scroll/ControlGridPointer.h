#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine {
class Image;
}

namespace Tonvale::UI::Extend {

// One page dot with a selected and an unselected colour.
class ControlGridPointer : public engine::Component {
public:
    engine::Ref<engine::Image> ImagePointer;
    engine::Color colorSelected{1.0f, 0.91f, 0.0f, 1.0f};
    engine::Color colorUnSelected{1.0f, 1.0f, 1.0f, 0.5f};

    void SetImageColor(bool select);
};

}  // namespace Tonvale::UI::Extend
