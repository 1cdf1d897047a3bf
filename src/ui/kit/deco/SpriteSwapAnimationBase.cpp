/*
 * Time gathers in SwapUpdate until it exceeds IntervalTime; Swaping then moves the index on and
 * calls SwapSprite, where a subclass shows CurrentSprite.
 */
#include "ui/kit/deco/SpriteSwapAnimationBase.h"

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"

void SpriteSwapAnimationBase::InitAnimation() {
    SpriteIndex = 0;
    currentAnimationTime = 0.0f;
}

void SpriteSwapAnimationBase::SwapUpdate() {
    if (Pause) return;
    currentAnimationTime += engine::Time::DeltaTime();
    if (currentAnimationTime > IntervalTime) Swaping();
}

void SpriteSwapAnimationBase::Swaping() {
    // Time beyond the interval is dropped, so an update swaps at most once.
    currentAnimationTime = 0.0f;
    ++SpriteIndex;
    if (SpriteIndex >= static_cast<int32_t>(SpriteList.size())) {
        // The index is now past the list, 4 for four frames, so CurrentSprite returns null until
        // it is reset.
        if (IsNotLoop) {
            // The last frame stays on show.
            SetEnabled(false);
            return;
        }
        SpriteIndex = 0;
    }
    SwapSprite();
}

std::shared_ptr<engine::Sprite> SpriteSwapAnimationBase::CurrentSprite() const {
    if (SpriteIndex < 0 || SpriteIndex >= static_cast<int32_t>(SpriteList.size())) return nullptr;
    return SpriteList[static_cast<size_t>(SpriteIndex)];
}
