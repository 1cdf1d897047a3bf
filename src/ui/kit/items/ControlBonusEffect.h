#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"

namespace Tonvale::UI {

class CImage;

// The bonus badges of a reward slot: one image per bonus index, each sliding in and out once per pop.
class ControlBonusEffect : public engine::Component {
public:
    // One badge per bonus index 0 to 7; no bonus source uses index 1.
    std::vector<engine::Ref<CImage>> ImageBonus;
    engine::Color colorTransparent{1.0f, 1.0f, 1.0f, 0.0f};

    // Pops the badge of `type`; nothing for an index without one.
    engine::Task<void> AnimationBonus(int32_t type);
    // Slides the image in from the right, fading in, then out to the left, fading out: 0.5 s.
    engine::Task<void> MoveImageAnimation(engine::Ref<CImage> image);
};

}  // namespace Tonvale::UI
