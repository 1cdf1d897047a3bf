#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "play/field/view/stickers/ControlSticker.h"

namespace engine {
class ParticleSystem;
}

namespace Tonvale::UI {

// A sticker whose particle systems play each time it is shown.
class StickerSkyhollow : public ControlSticker {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> ParticleList;

protected:
    void OnEnable() override;
};

}  // namespace Tonvale::UI
