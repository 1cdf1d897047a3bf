#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Vector.h"
#include "features/settings/playskin/ControlPreviewPlaySkin.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

// The play-skin preview as other features' screens carry it: built on a host object, set up with the
// default parts, given an exhibition sticker set, released.
namespace PreviewPlaySkinHelper {

// A preview on a child of `parent` at `position`, its image `size` large.
ControlPreviewPlaySkin& AddPreview(const char* name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size);
engine::Task<void> SetupDefaultPreview(engine::Ref<ControlPreviewPlaySkin> preview, bool isVertical);
// The exhibition sticker set of slot `index` on the preview's play field.
engine::Task<void> FestivalStickerLoad(engine::Ref<ControlPreviewPlaySkin> preview, int32_t index);
void DestoryCanvas(ControlPreviewPlaySkin* preview);

}  // namespace PreviewPlaySkinHelper

}  // namespace Tonvale::UI
