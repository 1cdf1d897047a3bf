#pragma once

#include <cstdint>

namespace Tonvale {

// Which row a track preview list shows.
enum class PreviewTrackType : int32_t {
    DEFAULT = 0,       // the plain row
    SUBSCRIPTION = 1,  // the membership row
};

}  // namespace Tonvale
