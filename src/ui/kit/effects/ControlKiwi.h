#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

// A hidden kiwi: touched and let go, it leaves a burst where it sat and hops to a random place.
class ControlKiwi : public engine::Component, public engine::IPointerEnterHandler, public engine::IPointerExitHandler {
public:
    // Kept away from the screen's edges by this many units.
    static constexpr float EdgeMargin = 100.0f;

    // The burst's template.
    engine::Ref<engine::GameObject> EffectTemplate;
    // Bursts made so far; a hidden one is used again.
    std::vector<engine::Ref<engine::GameObject>> ParticleList;
    bool isEnter = false;

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    engine::Task<void> RandomSpawn();

private:
    static engine::Task<void> SpawnCore(engine::Ref<ControlKiwi> self);
    engine::Ref<engine::GameObject> TakeEffect();
};

}  // namespace Tonvale::UI
