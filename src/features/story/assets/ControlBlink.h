#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "features/story/assets/ControlStoryAsset.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Tonvale::UI {

// An eyelid over the stage that opens, closes and blinks by stepping through its frames (0 the closed
// eye, the last the open one), with a black shade whose opacity "sub" sets in tenths.
class ControlBlink : public ControlStoryAsset {
public:
    static constexpr std::string_view OPEN = "open";
    static constexpr std::string_view CLOSE = "close";
    static constexpr std::string_view BLINK = "blink";
    static constexpr std::string_view SUB = "sub";
    static constexpr std::string_view SLOW = "slow";
    static constexpr std::string_view FAST = "fast";

    engine::Ref<engine::Image> ImageMain;
    engine::Ref<engine::Image> ImageSub;
    // Empty slots are skipped.
    std::vector<std::shared_ptr<engine::Sprite>> SpriteBlinks;
    float fastSpeed = 0.1f;
    float normalSpeed = 0.2f;
    float slowSpeed = 0.4f;

    engine::Task<void> AssetAction(ControlScriptItem2 row) override;
    // Seconds a frame for a speed word: "slow", "fast", and normal for every other word.
    float SpeedOf(std::string_view word) const;
    engine::Task<void> Open(float interval);
    engine::Task<void> Close(float interval);
    engine::Task<void> Blink(float interval);
    void Sub(int32_t tenths);

protected:
    void Awake() override;

private:
    engine::Task<void> Frames(float interval, bool opening);
};

}  // namespace Tonvale::UI
