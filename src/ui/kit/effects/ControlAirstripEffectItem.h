#pragma once

#include "engine/anim/Sequence.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Vector.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

namespace Tonvale::UI {

// One light strip: it grows up from a thin line with its particles, and fades away.
class ControlAirstripEffectItem : public engine::Component {
public:
    static constexpr float moveDuration = 1.0f;
    static constexpr float fadeColorDuration = 0.5f;

    engine::Ref<engine::Image> ImageAirstrip;
    engine::Ref<engine::ParticleSystem> ParticleAirStripEffect;
    engine::Vector2 vectorAirStripDefault{5.0f, 0.0f};
    engine::Vector2 vectorAirstripMove{5.0f, 4096.0f};
    engine::Sequence seqAirStripEffect;

    void FadeInAirstrip();
    void FadeOutAirstrip();

private:
    void KillSequence();
};

}  // namespace Tonvale::UI
