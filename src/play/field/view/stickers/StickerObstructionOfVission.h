#pragma once

#include "engine/core/Ref.h"
#include "play/field/view/stickers/ControlSticker.h"

namespace Tonvale {
class ResolutionBackground;
}

namespace Tonvale::UI {

// The album's sight-disruption constraint: a picture over the whole play screen.
class StickerObstructionOfVission : public ControlSticker {
public:
    void SetSticker(std::optional<Models::StickerInfo> info, ControlGamePlayUI& ui) override;
    using ControlSticker::SetSticker;

    // Fits the background picture to the screen.
    engine::Ref<Tonvale::ResolutionBackground> ResolutionBackground;
};

}  // namespace Tonvale::UI
