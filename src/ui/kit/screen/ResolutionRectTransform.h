#pragma once

#include "engine/core/Component.h"

namespace Tonvale {

// Sizes a panel up on canvases larger than the reference with about its aspect, optionally no wider
// than MaxFloat.
class ResolutionRectTransform : public engine::Component {
public:
    bool IsMaxSize = false;
    float MaxFloat = 0.0f;

    void SetResoultionRectTransform();

protected:
    void Start() override { SetResoultionRectTransform(); }
};

}  // namespace Tonvale
