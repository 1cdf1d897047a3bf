#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {
class GameObject;
}

namespace VodiVoza::UI {

// A toggle that shows an object of its own exactly while it is on.
class ToggleEx : public engine::Toggle {
public:
    engine::Ref<engine::GameObject> RectIsOn;

protected:
    void Awake() override;
};

}  // namespace VodiVoza::UI
