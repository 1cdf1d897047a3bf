#pragma once

#include "engine/core/Component.h"
#include "engine/render/Vector.h"

namespace Tonvale::UI {

// Stand-in until the decorative components land: the endlessly scrolling raw image, here only its
// velocity; nothing moves the texture yet.
class ScrollRawImage : public engine::Component {
public:
    // Texture units per second.
    void SetScrollVelocity(engine::Vector2 velocity) {
        _x = velocity.x;
        _y = velocity.y;
    }

    float _x = 0.0f;
    float _y = 0.0f;
};

}  // namespace Tonvale::UI
