#pragma once

#include <cstdint>

#include "engine/core/Task.h"
#include "models/lab/ZuzuLabCategory.h"

namespace Tonvale::UI {

// What a lab product card asks of its scene.
class IZuzuLabPackPreview {
public:
    virtual ~IZuzuLabPackPreview() = default;
    // A tap on the card at `index` (-1: the current target): centre it, or open or close its track preview.
    virtual void PreviewPack(int32_t index) = 0;
    virtual engine::Task<void> ActiveLinkedMelody(int64_t id, Models::ZuzuLabCategory category) = 0;
};

}  // namespace Tonvale::UI
