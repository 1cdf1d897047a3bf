#pragma once

#include <cstdint>
#include <memory>

namespace engine {
struct Material;
}

namespace Tonvale::UI {

// A sprite-sheet effect of the hit effects: a sheet of Column x Row frames played at FramesPerSecond.
struct VfxSprite {
    std::shared_ptr<engine::Material> VfxMaterial;
    int32_t Column = 0;
    int32_t Row = 0;
    int32_t StartFrameIndex = 0;
    // The number of frames.
    int32_t EndFrame = 0;
    float FramesPerSecond = 0.0f;
    // Keeps looping instead of hiding at the end.
    bool PreserveAnimation = false;
};

}  // namespace Tonvale::UI
