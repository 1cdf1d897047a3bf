#pragma once

#include <cstdint>

namespace Tonvale::Models {

// Which list the lab's linked-melody panel shows.
enum class ZuzuLabCategory : int32_t {
    NONE = 0,
    // A product's linked melodies.
    LAB_PRODUCT = 1,
    // A mission's curation tracks.
    LAB_MISSION = 2,
};

}  // namespace Tonvale::Models
