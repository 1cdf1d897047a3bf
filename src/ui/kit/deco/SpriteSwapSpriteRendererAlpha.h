#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "ui/kit/deco/SpriteSwapAnimationBase.h"

namespace engine {
class SpriteRenderer;
}

// A flip-book that cross-fades between two sprite renderers: each new frame fades in on one while
// the last fades out on the other.
class SpriteSwapSpriteRendererAlpha : public SpriteSwapAnimationBase {
public:
    static constexpr float FirstFadeSeconds = 1.0f;

    // Two renderers.
    std::vector<engine::Ref<engine::SpriteRenderer>> SpriteRendererList;
    // The current renderer, 0 or 1.
    int32_t SpriteRendererIndex = 0;
    engine::Color ColorClear{1.0f, 1.0f, 1.0f, 0.0f};
    engine::Sequence tweenGroup;
    // Frames advance only while set.
    bool StartAnimation = false;

    void InitAnimation() override;
    void SwapSprite() override;
    void SwapUpdate() override;
    // Fades both renderers out and stops the frames.
    void StopAndFadeOutSprite();

protected:
    void Awake() override { InitAnimation(); }

private:
    engine::SpriteRenderer* RendererAt(int32_t index) const;
    void KillGroup();
};
