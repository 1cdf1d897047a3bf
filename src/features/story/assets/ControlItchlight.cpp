/*
 * Lets the story image handle the row first, then animates its first picture for two further
 * actions, finishing when the tween completes.
 */
#include "features/story/assets/ControlItchlight.h"

#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Tonvale::UI {

engine::Task<void> ControlItchlight::AssetAction(ControlScriptItem2 row) {
    auto image = ControlStoryImage::AssetAction(row);
    co_await image;
    if (Images.empty() || !Images.front()) co_return;
    engine::Image& first = *Images.front();
    if (row.AssetAction == REMAIN_EFFECT) {
        auto brighten = engine::tweens::ColorTo(first, engine::Color::White(), 0.5f).WaitForCompletion();
        co_await brighten;
    } else if (row.AssetAction == COME_EFFECT) {
        // The target scale is absolute: the picture grows to 1.2 in 1 second, and repeating the
        // action does not enlarge it further.
        auto swell = engine::tweens::Scale(first.GetGameObject().GetTransform(), 1.2f, 1.0f).WaitForCompletion();
        co_await swell;
    }
}

}  // namespace Tonvale::UI
