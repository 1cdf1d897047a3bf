#pragma once

#include "engine/core/Component.h"
#include "engine/render/Vector.h"

namespace engine {
class Transform;
}

namespace Tonvale::UI {

// Turns its object continuously about its local axes.
class Rotate : public engine::Component {
public:
    // Degrees a second about each local axis.
    engine::Vector3 Speed{0.0f, 0.0f, 10.0f};

    // Back to no rotation.
    void ResetRotation();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Transform* cachedTransform = nullptr;
};

}  // namespace Tonvale::UI
