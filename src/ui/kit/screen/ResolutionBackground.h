#pragma once

#include "engine/core/Component.h"

namespace Tonvale {

// Stretches a background so that it covers the whole canvas; it never shrinks it.
class ResolutionBackground : public engine::Component {
public:
    // Scale the object instead of sizing its rect.
    bool IsScale = false;
    bool CheckX = false;
    bool CheckY = false;

    void SetResolutionBackground();

protected:
    void Start() override { SetResolutionBackground(); }
};

}  // namespace Tonvale
