#pragma once

#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace engine {

// Takes an SDL surface (and frees it): its pixels as RGBA bytes, rows from the top. False when it
// cannot be converted or has no pixels.
bool TakeSurfacePixels(SDL_Surface* surface, std::vector<uint8_t>& rgba, int32_t& width, int32_t& height);

}  // namespace engine
