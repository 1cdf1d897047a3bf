/*
 * Turns script rows into eyelid animation by stepping ImageMain through SpriteBlinks. AssetAction
 * reads the speed word and picks Open, Close or Blink, which all end in Frames; "sub" only changes
 * the shade. Each call finishes when its last frame has had its time.
 */
#include "features/story/assets/ControlBlink.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "features/story/player/ScriptNumbers.h"
#include "features/story/player/ScriptString.h"

namespace Tonvale::UI {

void ControlBlink::Awake() {
    if (ImageMain) ImageMain->GetGameObject().SetActive(false);
}

float ControlBlink::SpeedOf(std::string_view word) const {
    if (word == SLOW) return slowSpeed;
    if (word == FAST) return fastSpeed;
    return normalSpeed;
}

engine::Task<void> ControlBlink::AssetAction(ControlScriptItem2 row) {
    auto base = ControlStoryAsset::AssetAction(row);
    co_await base;
    const std::string action = row.AssetAction.value_or(std::string());
    const std::string value = row.AssetActionValue1.value_or(std::string());
    const float interval = SpeedOf(value);
    if (action == OPEN) {
        auto open = Open(interval);
        co_await open;
    } else if (action == CLOSE) {
        auto close = Close(interval);
        // The base's Show does nothing here, so "show" simply means one blink.
        co_await close;
    } else if (action == BLINK || action == ScriptString::SHOW) {
        auto blink = Blink(interval);
        co_await blink;
    } else if (action == SUB) {
        if (const auto tenths = ScriptInteger(value)) Sub(*tenths);
    }
}

engine::Task<void> ControlBlink::Open(float interval) {
    auto frames = Frames(interval, true);
    co_await frames;
}

engine::Task<void> ControlBlink::Close(float interval) {
    auto frames = Frames(interval, false);
    co_await frames;
}

// With 4 frames at the normal 0.2 seconds this takes 1.6 seconds. The closed frame ends one half
// and starts the other, so it stays for two intervals.
engine::Task<void> ControlBlink::Blink(float interval) {
    auto close = Close(interval);
    co_await close;
    auto open = Open(interval);
    co_await open;
}

void ControlBlink::Sub(int32_t tenths) {
    // Clamped to full opacity: 7 gives 0.7, and 15 gives 1.
    if (ImageSub) ImageSub->color = engine::Color{0.0f, 0.0f, 0.0f, std::clamp(static_cast<float>(tenths) / 10.0f, 0.0f, 1.0f)};
}

engine::Task<void> ControlBlink::Frames(float interval, bool opening) {
    if (!ImageMain) co_return;
    // Awake hid the image; from here it stays active, showing the last frame reached.
    ImageMain->GetGameObject().SetActive(true);
    const int32_t count = static_cast<int32_t>(SpriteBlinks.size());
    for (int32_t step = 0; step < count; ++step) {
        // Closing walks backwards: with 4 frames the indices are 3, 2, 1, 0.
        const std::shared_ptr<engine::Sprite>& frame = SpriteBlinks[opening ? step : count - 1 - step];
        // An empty slot is passed over without a wait, so it also shortens the animation.
        if (!frame) continue;
        if (!ImageMain) co_return;
        ImageMain->SetSprite(frame);
        co_await engine::Delay(interval);
    }
}

}  // namespace Tonvale::UI
