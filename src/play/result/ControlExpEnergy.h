#pragma once

#include <functional>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class ParticleSystem;
class Transform;
}

namespace Tonvale::UI {

class CImage;

// An orb that flies from one point to another on curves picked at random, then bursts.
class ControlExpEnergy : public engine::Component {
public:
    static constexpr float MoveDelay = 0.5f;
    static constexpr float EndDelay = 2.0f;
    static constexpr float MinDistance = 0.001f;

    engine::Ref<CImage> ImageSelf;
    engine::Ref<engine::ParticleSystem> ParticleEndEffect;
    std::vector<engine::EaseCurve> CurveX;
    std::vector<engine::EaseCurve> CurveY;
    std::vector<engine::EaseCurve> CurveResetY;

    engine::Task<void> MoveExp(engine::Ref<engine::Transform> start, engine::Ref<engine::Transform> end, std::function<void()> onfinish);
};

}  // namespace Tonvale::UI
