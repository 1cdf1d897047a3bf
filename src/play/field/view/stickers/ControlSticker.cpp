/*
 * Applies a StickerInfo across the parts of a sticker: the position goes to its own transform,
 * rotation and scale go to RectMain, and opacity goes through SetStickerAlpha. Keeping them apart
 * lets the image turn and mirror without moving the sticker.
 */
#include "play/field/view/stickers/ControlSticker.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "frame/util/Util.h"

namespace Tonvale::UI {

void ControlSticker::SetSticker(const Models::StickerInfo& info) {
    sticekrInfo = info;
    GetTransform().SetLocalPosition({info.PositionX * Util::convertedWidth, info.PositionY * Util::convertedHeight, 0.0f});
    if (RectMain) {
        RectMain->SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(info.Rotataion)});
        // Scale is a percentage: 150 gives 1.5, and Reversal makes only x -1.5, which mirrors the
        // image.
        const float scale = static_cast<float>(info.Scale) / 100.0f;
        RectMain->SetLocalScale({info.Reversal ? -scale : scale, scale, scale});
    }
    if (ImageMain) SetStickerAlpha(info.Alpha);
}

void ControlSticker::SetSticker(std::optional<Models::StickerInfo> /*info*/, ControlGamePlayUI& /*ui*/) {}

void ControlSticker::SetStickerAlpha(float value) {
    if (ImageMain) ImageMain->color = engine::Color{1.0f, 1.0f, 1.0f, value};
}

}  // namespace Tonvale::UI
