/*
 * Note results become the height of the sticker's image: a hit raises the remembered target, a
 * miss resets it, and either one replaces the running tween.
 */
#include "play/field/view/stickers/StickerReziAlbumTest.h"

#include "engine/anim/UiTweens.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"

namespace Tonvale::UI {

void StickerReziAlbumTest::ActionNoteHit(const ControlIngameNotePanel::NoteHitEventArgs& /*e*/) { ResizeTo(height + AddHeight); }

void StickerReziAlbumTest::ActionNoteMiss(const ControlIngameNotePanel::NoteMissEventArgs& /*e*/) { ResizeTo(defaultSize); }

void StickerReziAlbumTest::ResizeTo(float value) {
    height = value;
    engine::RectTransform* rect = ImageMain ? ImageMain->GetRectTransform() : nullptr;
    if (!rect) return;
    // Stopped first, so two tweens do not pull at one size.
    resize.Kill();
    resize = engine::tweens::SizeDelta(*rect, {defaultSize, height}, ResizeDuration);
}

}  // namespace Tonvale::UI
