#pragma once

#include "engine/core/Component.h"

namespace Tonvale::UI {

// Sets its grid's column (or row) count to the cells that fit its rectangle and centres them.
class ResolutionGridLayout : public engine::Component {
public:
    void SetResolutionGrid();

protected:
    // Fits the grid once, when the component starts.
    void Start() override { SetResolutionGrid(); }
};

}  // namespace Tonvale::UI
