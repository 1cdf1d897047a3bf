/*
 * Turns play events into visible reactions: a bird swaps its picture, a timeline follows the song,
 * and the supervisors hand misses on to their sticker. The handlers keep no state of their own;
 * what the player sees lives in the referenced image, timeline or sticker. The timeline depends on
 * call order, because Init starts it and the later events only change its time and speed.
 */
#include "play/field/actions/decorations/ControlIngameActionDecorations.h"

#include "engine/anim/TimelinePlayer.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "play/field/view/stickers/StickerReziAlbum.h"

namespace Tonvale::UI {

void ControlIngameActionDecorationAprilFoolsDayBird::ActionNoteHit(const ControlIngameNotePanel::NoteHitEventArgs& /*e*/) {
    if (ImageBird) ImageBird->SetSprite(SpriteHit);
}

void ControlIngameActionDecorationAprilFoolsDayBird::ActionLongNoteHit(const ControlIngameNotePanel::NoteHitEventArgs& /*e*/) {
    if (ImageBird) ImageBird->SetSprite(SpriteHit);
}

void ControlIngameActionDecorationAprilFoolsDayBird::ActionNoteMiss(const ControlIngameNotePanel::NoteMissEventArgs& /*e*/) {
    if (ImageBird) ImageBird->SetSprite(SpriteMiss);
}

void ControlIngameActionDecorationPlayableDirector::Init(ControlGamePlayUI& ui) {
    ControlIngameActionDecorationBase::Init(ui);
    if (!PlayableDirector) return;
    PlayableDirector->SetTime(0.0);
    PlayableDirector->Play();
    // Play comes first and speed 0 then holds the timeline at time 0. ActionStart never calls
    // Play, so without it here there would be nothing running to speed up.
    PlayableDirector->SetRootSpeed(0.0f);
}

void ControlIngameActionDecorationPlayableDirector::ActionStart(double startTime) {
    if (!PlayableDirector) return;
    // The time is set before the speed, so a play that starts at 30 seconds runs on from 30.
    PlayableDirector->SetTime(startTime);
    PlayableDirector->SetRootSpeed(1.0f);
}

void ControlIngameActionDecorationPlayableDirector::ActionPause() {
    if (PlayableDirector) PlayableDirector->SetRootSpeed(0.0f);
}

void ControlIngameActionDecorationPlayableDirector::ActionResume() {
    if (PlayableDirector) PlayableDirector->SetRootSpeed(1.0f);
}

void ControlIngameActionDecorationSupervisorRezi::ActionNoteMiss(const ControlIngameNotePanel::NoteMissEventArgs& e) {
    if (StickerReziAlbum) StickerReziAlbum->ActionNoteMiss(e);
}

void ControlIngameActionDecorationSupervisorReziLast::ActionNoteMiss(const ControlIngameNotePanel::NoteMissEventArgs& e) {
    if (StickerReziAlbum) StickerReziAlbum->ActionNoteMiss(e);
}

void ControlIngameActionDecorationSupervisorReziLast::ActionClear(int32_t /*clearState*/) {
    // SetRelative makes moveX an offset rather than a target: a sticker at x 200 ends at -300.
    if (StickerReziAlbum) engine::tweens::LocalMoveX(StickerReziAlbum->GetTransform(), moveX, moveDuration).SetRelative();
}

}  // namespace Tonvale::UI
