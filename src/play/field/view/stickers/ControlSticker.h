#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "models/items/StickerInfo.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Tonvale::UI {

class ControlGamePlayUI;

// One sticker on the play screen or the editor's field: its image turned, scaled, mirrored and faded by
// its StickerInfo, placed as a fraction of the converted screen from its layer's centre.
class ControlSticker : public engine::Component {
public:
    // Stores the placement and applies it.
    virtual void SetSticker(const Models::StickerInfo& info);
    // A sticker that the game places on the play screen sets its own placement; nothing in the base.
    virtual void SetSticker(std::optional<Models::StickerInfo> info, ControlGamePlayUI& ui);
    // The image in white at that opacity.
    virtual void SetStickerAlpha(float value);
    const Models::StickerInfo& GetStickerInfo() const { return sticekrInfo; }

    // The turned and scaled part.
    engine::Ref<engine::RectTransform> RectMain;
    // May be absent.
    engine::Ref<engine::Image> ImageMain;
    Models::StickerInfo sticekrInfo;
};

}  // namespace Tonvale::UI
