#pragma once

#include "engine/core/Component.h"
#include "engine/render/Vector.h"

namespace Tonvale {

// Moves its object to a position of its own on the PC screen layout, once.
class ResolutionPostion : public engine::Component {
public:
    engine::Vector2 VectorPcPostion;

protected:
    void Awake() override;
};

}  // namespace Tonvale
