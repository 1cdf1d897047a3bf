#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "play/field/actions/IngameActionListeners.h"
#include "play/field/view/stickers/ControlSticker.h"

namespace engine {
class ParticleSystem;
class RectTransform;
}  // namespace engine

namespace Tonvale::UI {

// The macaroon of a character skill: particles at the opening and, with a sound, at a clear.
class StickerZoveMacaroon : public ControlSticker, public IIngameActionOpening, public IIngameActionClear {
public:
    static constexpr std::string_view ClearSfx = "sfx/sfx_macaroon";

    // Bottom centre, in front; its combo part goes behind the field.
    void SetSticker(std::optional<Models::StickerInfo> info, ControlGamePlayUI& ui) override;
    using ControlSticker::SetSticker;
    void ActionOpening() override;
    void ActionClear(int32_t clearState) override;

    engine::Ref<engine::RectTransform> RectCombo;
    engine::Ref<engine::RectTransform> RectClear;
    engine::Ref<engine::RectTransform> RectSkill;
    std::vector<engine::Ref<engine::ParticleSystem>> ComboEffect;
    std::vector<engine::Ref<engine::ParticleSystem>> SkillEffect;
    std::vector<engine::Ref<engine::ParticleSystem>> ClearEffect;
};

}  // namespace Tonvale::UI
