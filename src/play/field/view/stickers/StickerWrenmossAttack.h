#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/anim/Sequence.h"
#include "engine/core/Ref.h"
#include "play/field/actions/IngameActionListeners.h"
#include "play/field/view/stickers/ControlSticker.h"

namespace engine {
class RectTransform;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

// The attack of a character skill: a few seconds into the play five bars stretch up the screen one after
// the other, fall back, and the face smiles.
class StickerWrenmossAttack : public ControlSticker, public IIngameActionOpening {
public:
    static constexpr float DefalutSize = 2048.0f;
    static constexpr float MaxSize = 12000.0f;
    static constexpr float FaceSize = 5500.0f;
    static constexpr std::string_view AttackSfx = "sfx/sfx_wrenmossattack";
    // The attack starts this many seconds after the opening, drawn evenly.
    static constexpr float StartMin = 3.0f;
    static constexpr float StartMax = 6.0f;

    void SetSticker(std::optional<Models::StickerInfo> info, ControlGamePlayUI& ui) override;
    using ControlSticker::SetSticker;
    void ActionOpening() override { WrenmossAttack(); }
    // The attack from a drawn start time.
    void WrenmossAttack();
    // The attack starting `startTime` seconds from now.
    void WrenmossAttack(float startTime);

    std::array<engine::Ref<engine::RectTransform>, 5> RectWrenmoss;
    std::shared_ptr<engine::Sprite> SpriteDefalut;
    std::shared_ptr<engine::Sprite> SpriteSmile;
    engine::Sequence seqWrenmoss;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Every bar shown or hidden at the default size.
    void ResetBars(bool shown);
};

}  // namespace Tonvale::UI
