/*
 * Plays the sticker's particle systems on enable and skips empty references.
 */
#include "play/field/view/stickers/StickerSkyhollow.h"

#include "engine/anim/ParticleSystem.h"

namespace Tonvale::UI {

void StickerSkyhollow::OnEnable() {
    for (const auto& particle : ParticleList)
        if (particle) particle->Play();
}

}  // namespace Tonvale::UI
