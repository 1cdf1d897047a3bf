#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Vector.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

// The guide character's marker, which can move under another parent and take a default placement.
class ControlViziGuideIndicatorItem : public engine::Component {
public:
    // Moves under `parent` keeping its world placement, then takes `position` (the origin when none).
    void SetParentWithDefaultPosition(engine::GameObject* parent, std::optional<engine::Vector3> position = std::nullopt);
    // Local position (x, y, z), unit scale, no rotation.
    void SetPositionDefault(float x, float y, float z);

    engine::Ref<engine::GameObject> rect;

protected:
    void Awake() override;
};

}  // namespace Tonvale::UI
