#pragma once

#include "engine/core/Component.h"

namespace Tonvale {

// Scales a panel up on canvases larger than the reference with about its aspect.
class ResolutionRectScale : public engine::Component {
public:
    void SetResoultionRectTransform();

    // W above 1280, H above 720 and W / H within 0.1 of 1.77 (bounds excluded).
    static bool IsLargeReferenceShape(float canvasWidth, float canvasHeight);

protected:
    void Start() override { SetResoultionRectTransform(); }
};

}  // namespace Tonvale
