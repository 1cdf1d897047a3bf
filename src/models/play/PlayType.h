#pragma once

#include <cstdint>

namespace Tonvale::Models {

// The kind of play a stage action is bound to; it travels as its integer, and its members come with the
// play session.
enum class PlayType : int32_t {};

}  // namespace Tonvale::Models
