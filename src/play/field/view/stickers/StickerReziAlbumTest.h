#pragma once

#include "engine/anim/Tween.h"
#include "play/field/actions/IngameActionListeners.h"
#include "play/field/view/stickers/ControlSticker.h"

namespace Tonvale::UI {

// A trial sticker: its image grows taller by AddHeight on every hit and returns to its size on a miss.
class StickerReziAlbumTest : public ControlSticker, public IIngameActionNoteHit, public IIngameActionNoteMiss {
public:
    static constexpr float AddHeight = 10.0f;
    static constexpr float defaultSize = 2048.0f;
    static constexpr float ResizeDuration = 0.1f;

    void ActionNoteHit(const ControlIngameNotePanel::NoteHitEventArgs& e) override;
    void ActionNoteMiss(const ControlIngameNotePanel::NoteMissEventArgs& e) override;

private:
    void ResizeTo(float height);

    float height = defaultSize;
    engine::Tween resize;
};

}  // namespace Tonvale::UI
