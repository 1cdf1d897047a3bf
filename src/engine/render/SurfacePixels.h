#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

class Texture;

// Takes an SDL surface (and frees it): its pixels as RGBA bytes, rows from the top. False when it
// cannot be converted or has no pixels.
bool TakeSurfacePixels(SDL_Surface* surface, std::vector<uint8_t>& rgba, int32_t& width, int32_t& height);
// Takes an SDL surface (and frees it) as a texture named `name`; null, with a log line naming what
// `kind` it was read from, when it cannot be converted.
std::shared_ptr<Texture> TakeSurfaceTexture(SDL_Surface* surface, std::string name, const char* kind);

}  // namespace engine
