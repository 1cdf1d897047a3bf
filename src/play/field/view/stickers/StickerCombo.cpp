/*
 * Plays a combo banner on note hits. SetSticker pins the sticker to a fixed corner and hides the
 * banner; each hit then plays the sound and restarts a single sequence, which hides the banner
 * again at its end.
 */
#include "play/field/view/stickers/StickerCombo.h"

#include <string>

#include "engine/anim/TweenShortcuts.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "frame/scenes/SceneManager.h"

namespace Tonvale::UI {

void StickerCombo::SetSticker(std::optional<Models::StickerInfo> /*info*/, ControlGamePlayUI& /*ui*/) {
    Models::StickerInfo placement;
    placement.Key = "playdeco.combo";
    placement.PositionX = -0.5f;
    placement.PositionY = -0.5f;
    // With one argument this picks the base overload, which stores and applies the placement; -0.5
    // on both axes is half a screen left and down from the centre.
    SetSticker(placement);
    if (RectCombo) RectCombo->GetGameObject().SetActive(false);
}

void StickerCombo::ActionNoteHit(const ControlIngameNotePanel::NoteHitEventArgs& /*e*/) {
    VodiVoza::UI::SceneManager::PlaySfx(std::string(ComboSfx));
    // A hit during a running swing must stop it first, or its tweens and its hide callback would
    // act on the restarted banner.
    seqCombo.Kill();
    if (!RectCombo) return;
    engine::RectTransform& banner = *RectCombo;
    banner.GetGameObject().SetActive(true);
    engine::Vector3 position = banner.LocalPosition();
    position.x = -MoveX;
    banner.SetLocalPosition(position);
    banner.SetLocalEulerAngles({0.0f, 0.0f, 10.0f});
    engine::Ref<engine::RectTransform> hide = RectCombo;
    seqCombo = engine::tweens::NewSequence();
    // From x -256 the banner overshoots to 286 by 0.5 s, settles at 256 by 1.1 s, rests until 2.5
    // s and is back at -256 at 3.2 s, just when the callback hides it.
    seqCombo.Insert(0.0f, engine::tweens::LocalMoveX(banner, MoveX + 30.0f, 0.5f))
        .Insert(0.4f, engine::tweens::LocalRotate(banner, {0.0f, 0.0f, -10.0f}, 0.3f))
        .Insert(0.6f, engine::tweens::LocalMoveX(banner, MoveX, 0.5f))
        .Insert(0.7f, engine::tweens::LocalRotate(banner, {0.0f, 0.0f, 0.0f}, 0.3f))
        .Insert(2.5f, engine::tweens::LocalMoveX(banner, -MoveX, 0.7f))
        .Insert(2.5f, engine::tweens::LocalRotate(banner, {0.0f, 0.0f, -5.0f}, 0.2f))
        .InsertCallback(3.2f, [hide] {
            if (hide) hide->GetGameObject().SetActive(false);
        })
        .SetTarget(*this);
}

}  // namespace Tonvale::UI
