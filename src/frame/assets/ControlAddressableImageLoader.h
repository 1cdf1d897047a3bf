#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/items/RewardItem.h"

namespace engine {
class RawImage;
class RectTransform;
}  // namespace engine

namespace Tonvale::UI {

class CImage;

// The picture of a reward or price line: a sprite from addressable content by a key derived from the
// item's category, a downloaded track cover in the raw image, or a built-in item icon.
class ControlAddressableImageLoader : public engine::Component {
public:
    static constexpr std::string_view BuiltInIconFormat = "sprite/itemicon/itemicon_{0}";
    static constexpr std::string_view BuiltInTransparent = "sprite/transparent";

    engine::Ref<CImage> ImageSelf;
    engine::Ref<engine::RawImage> RawImageSelf;
    // The loading mark, shown while a load runs.
    engine::Ref<engine::RectTransform> RectLoading;
    // Picks the preview variant of character and track pictures; set by the template.
    bool IsPreview = false;

    // The item's picture; the widget keeps no state between loads. Must outlive the task.
    engine::Task<void> LoadImageFromRewardItem(Models::RewardItem rewardItem);
    // Loads `key` as a sprite into the sprite image, which keeps what it had when nothing came back.
    engine::Task<void> LoadImageFromKey(std::string key, std::function<void()> actionFinish = nullptr);
    void SetLoading(bool value);
    // The sprite image takes its sprite's native size bounded by `size`, and the raw image the same size.
    void SetNativeMaxSize(float size);

    // Whether the category's picture comes from addressable content rather than the built-in icons.
    static bool IsAssetLoad(Models::RewardCategory category);
    static std::string GetLoadKeyFromCategory(const Models::RewardItem& rewardItem);

private:
    // The item's picture as a sprite through the sprite loader, falling back to the built-in icon.
    engine::Task<void> LoadSpriteOrBuiltIn(std::string key);
    // The sprite and raw images' enabled flags: only the one in use is shown.
    void ShowImage(bool sprite, bool raw);
};

}  // namespace Tonvale::UI
