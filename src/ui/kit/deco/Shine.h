#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UiEffect;
}

namespace Tonvale::UI {

// A glow that breathes between two bounds through the additive colour of a UI effect.
class Shine : public engine::Component {
public:
    // The effect on its own object when unset.
    engine::Ref<engine::UiEffect> UiEffect;
    // 0 counts as 1.
    float Acceleration = 0.0f;
    float MinValue = 0.0f;
    // 0 or less counts as 1.
    float MaxValue = 1.0f;
    // Switching it also shows or hides its object.
    bool IsActiveSelfDisable = false;

    void SetEnable(bool onOff);
    float Value() const { return value; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float value = 0.0f;
    float direction = 1.0f;
};

}  // namespace Tonvale::UI
