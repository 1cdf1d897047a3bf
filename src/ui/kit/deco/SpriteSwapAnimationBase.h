#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Sprite;
}

// A flip-book animation: one sprite after the other, IntervalTime seconds each. The kinds say where
// the frames show.
class SpriteSwapAnimationBase : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Sprite>> SpriteList;
    int32_t SpriteIndex = 0;
    float IntervalTime = 0.0f;
    // Stops at the last frame, disabled, instead of starting over.
    bool IsNotLoop = false;
    bool Pause = false;
    float currentAnimationTime = 0.0f;

    void SetPause(bool onOff) { Pause = onOff; }

    // Frame 0, time 0.
    virtual void InitAnimation();
    // The next frame; past the last, stops or starts over.
    virtual void Swaping();
    // Shows the current frame.
    virtual void SwapSprite() {}
    // The per-frame step: counts time unless paused and swaps once IntervalTime has passed.
    virtual void SwapUpdate();

protected:
    void Update() override { SwapUpdate(); }

    // The current frame, or null when the index lies outside the list.
    std::shared_ptr<engine::Sprite> CurrentSprite() const;
};
