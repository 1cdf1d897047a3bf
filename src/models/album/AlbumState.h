/*
 * Numbers the two release states of an album, unreleased being zero.
 */
#pragma once

#include <cstdint>

namespace Tonvale::Models {

enum class AlbumState : int32_t {
    UNRELEASED = 0,
    RELEASED = 1,
};

}  // namespace Tonvale::Models
