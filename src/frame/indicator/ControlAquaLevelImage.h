#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "ui/kit/widgets/CImage.h"

namespace Tonvale::UI {

// The badge of an aqua level of one finger mode; level 0 shows nothing.
class ControlAquaLevelImage : public CImage {
public:
    static constexpr std::string_view ThumbImageFormat = "aqualevel.thumb.image.{0}";
    static constexpr std::string_view MultiImageFormat = "aqualevel.multi.image.{0}";

    // The level's sprite; a missing one is logged and the badge shows nothing.
    engine::Task<void> LoadAquaLevel(bool isThumb, int32_t level);
    // Shows the transparent sprite.
    void ClearAqualLevel();
};

}  // namespace Tonvale::UI
