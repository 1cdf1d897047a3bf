/*
 * Turns an SDL surface of whatever pixel format into tightly packed RGBA bytes, and those into a
 * Texture. Both functions consume the surface even when they fail, so a caller must not use it
 * afterwards.
 */
#include "engine/render/SurfacePixels.h"

#include <SDL.h>

#include <cstring>

#include "engine/core/Logger.h"
#include "engine/render/Texture.h"

namespace engine {

bool TakeSurfacePixels(SDL_Surface* surface, std::vector<uint8_t>& rgba, int32_t& width, int32_t& height) {
    if (!surface) return false;
    // The conversion makes a new surface, so the source can be freed before the result is checked.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!converted) return false;
    if (converted->w <= 0 || converted->h <= 0) {
        SDL_FreeSurface(converted);
        return false;
    }
    width = converted->w;
    height = converted->h;
    rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    SDL_LockSurface(converted);
    // Rows are copied one at a time because a surface's pitch may exceed width * 4; the padding is
    // left behind.
    for (int32_t y = 0; y < height; ++y)
        std::memcpy(rgba.data() + static_cast<std::size_t>(y) * width * 4,
                    static_cast<const uint8_t*>(converted->pixels) + static_cast<std::size_t>(y) * converted->pitch,
                    static_cast<std::size_t>(width) * 4);
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return true;
}

std::shared_ptr<Texture> TakeSurfaceTexture(SDL_Surface* surface, std::string name, const char* kind) {
    std::vector<uint8_t> pixels;
    int32_t w = 0, h = 0;
    if (!TakeSurfacePixels(surface, pixels, w, h)) {
        Logger::Error(std::string(kind) + " \"" + name + "\": could not convert to RGBA");
        return nullptr;
    }
    return Texture::FromPixels(w, h, std::move(pixels), std::move(name));
}

}  // namespace engine
