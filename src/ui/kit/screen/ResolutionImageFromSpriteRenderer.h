#pragma once

#include "engine/core/Component.h"

namespace Tonvale {

// Shrinks a picture by the canvas's aspect on screens narrower than the reference.
class ResolutionImageFromSpriteRenderer : public engine::Component {
public:
    bool IsScale = false;

    void CheckRosolution();

protected:
    void Awake() override { CheckRosolution(); }
};

}  // namespace Tonvale
