/*
 * Places the sticker by a fixed key and answers the opening and the clear with its own list of
 * particles. The info passed to SetSticker is ignored, and the combo part moves to another parent.
 */
#include "play/field/view/stickers/StickerZoveMacaroon.h"

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "frame/scenes/SceneManager.h"
#include "play/field/screen/ControlGamePlayUI.h"

namespace Tonvale::UI {

namespace {

void PlayMacaroonParticles(const std::vector<engine::Ref<engine::ParticleSystem>>& particles) {
    for (const auto& particle : particles)
        if (particle) particle->Play();
}

}  // namespace

void StickerZoveMacaroon::SetSticker(std::optional<Models::StickerInfo> /*info*/, ControlGamePlayUI& ui) {
    Models::StickerInfo placement;
    placement.Key = "ZoveMacaroon";
    placement.PositionY = -0.5f;
    SetSticker(placement);
    // Done after the placement, and skipped if either part is missing; the combo part then stays
    // where it was.
    if (RectCombo && ui.RectViewportBack) RectCombo->GetGameObject().SetParent(&ui.RectViewportBack->GetGameObject(), true);
}

void StickerZoveMacaroon::ActionOpening() { PlayMacaroonParticles(SkillEffect); }

void StickerZoveMacaroon::ActionClear(int32_t /*clearState*/) {
    VodiVoza::UI::SceneManager::PlaySfx(std::string(ClearSfx));
    PlayMacaroonParticles(ClearEffect);
}

}  // namespace Tonvale::UI
