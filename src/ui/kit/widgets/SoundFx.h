#pragma once

#include "engine/core/Component.h"
#include "ui/kit/widgets/Sfx.h"

namespace Tonvale {

// Plays a sound of the button table when a template's event calls it; only the first nine values and
// the three mission-preview values make a sound.
class SoundFx : public engine::Component {
public:
    Sfx SfxType = Sfx::BUTTON;

    void PlaySfx();
};

}  // namespace Tonvale
