/*
 * Shows the image of a level by formatting the number into a sprite key and loading that sprite
 * asynchronously. Level 0 and a failed load both end with the transparent sprite.
 */
#include "frame/indicator/ControlAquaLevelImage.h"

#include <string>

#include "engine/base/Content.h"
#include "engine/base/Format.h"
#include "engine/render/Sprite.h"
#include "frame/assets/LoadAsset.h"
#include "frame/util/Log.h"

namespace Tonvale::UI {

void ControlAquaLevelImage::ClearAqualLevel() { SetSprite(engine::Content::LoadResource<engine::Sprite>("sprite/transparent")); }

engine::Task<void> ControlAquaLevelImage::LoadAquaLevel(bool isThumb, int32_t level) {
    if (level == 0) {
        ClearAqualLevel();
        co_return;
    }
    engine::Ref<ControlAquaLevelImage> self = this;
    const std::string key = engine::Format(isThumb ? ThumbImageFormat : MultiImageFormat, level);
    VodiVoza::LoadAssetSprite loader(key);
    co_await loader.Load();
    // The component may be destroyed during the load, so this is tested before the sprite is set.
    if (!self) co_return;
    if (!loader.Result) {
        Log::Error("aqua level image missing: {0}", key);
        ClearAqualLevel();
        co_return;
    }
    SetSprite(loader.Result);
}

}  // namespace Tonvale::UI
