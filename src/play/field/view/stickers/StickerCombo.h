#pragma once

#include <string_view>

#include "engine/anim/Sequence.h"
#include "engine/core/Ref.h"
#include "play/field/actions/IngameActionListeners.h"
#include "play/field/view/stickers/ControlSticker.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

// A combo banner in the bottom-left corner that swings in on every judged hit and out again.
class StickerCombo : public ControlSticker, public IIngameActionNoteHit {
public:
    static constexpr float MoveX = 256.0f;
    static constexpr std::string_view ComboSfx = "sfx/sfx_skill_tamsa_off_3s";

    void SetSticker(std::optional<Models::StickerInfo> info, ControlGamePlayUI& ui) override;
    using ControlSticker::SetSticker;
    void ActionNoteHit(const ControlIngameNotePanel::NoteHitEventArgs& e) override;

    engine::Ref<engine::RectTransform> RectCombo;
    engine::Sequence seqCombo;
};

}  // namespace Tonvale::UI
