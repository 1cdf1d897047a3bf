#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/Logger.h"
#include "engine/render/SurfacePixels.h"

namespace engine {

namespace {
uint64_t nextTextureId = 1;
}

Texture::Texture() : id(nextTextureId++) {}

std::shared_ptr<Texture> Texture::FromPixels(int32_t width, int32_t height, std::vector<uint8_t> rgba, std::string name) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Logger::Error("texture \"" + name + "\": pixel data does not match its size");
        return nullptr;
    }
    auto texture = std::shared_ptr<Texture>(new Texture());
    texture->name = std::move(name);
    texture->width = width;
    texture->height = height;
    texture->pixels = std::move(rgba);
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::span<const uint8_t> bytes, std::string name) {
    if (bytes.empty()) {
        Logger::Error("texture \"" + name + "\": no bytes to decode");
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!decoded) {
        Logger::Error("texture \"" + name + "\": not a PNG or JPEG image (" + IMG_GetError() + ")");
        return nullptr;
    }
    std::vector<uint8_t> pixels;
    int32_t w = 0, h = 0;
    if (!TakeSurfacePixels(decoded, pixels, w, h)) {
        Logger::Error("texture \"" + name + "\": could not convert to RGBA");
        return nullptr;
    }
    return FromPixels(w, h, std::move(pixels), std::move(name));
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        Logger::Error("texture file not found: " + path);
        return nullptr;
    }
    Sint64 size = SDL_RWsize(file);
    std::vector<uint8_t> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
    std::size_t read = bytes.empty() ? 0 : SDL_RWread(file, bytes.data(), 1, bytes.size());
    SDL_RWclose(file);
    bytes.resize(read);
    return Decode(bytes, path);
}

std::shared_ptr<Texture> Texture::CreateRenderTexture(int32_t width, int32_t height, std::string name) {
    auto texture = std::shared_ptr<Texture>(new Texture());
    texture->name = std::move(name);
    texture->renderTarget = true;
    texture->Resize(width, height);
    return texture;
}

Color Texture::GetPixel(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width || y >= height || pixels.empty()) return Color::Clear();
    std::size_t at = (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
    return Color::FromBytes(pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]);
}

void Texture::WritePixels(int32_t x, int32_t yFromTop, int32_t w, int32_t h, const uint8_t* rgba) {
    if (renderTarget || x < 0 || yFromTop < 0 || w <= 0 || h <= 0 || x + w > width || yFromTop + h > height) return;
    for (int32_t row = 0; row < h; ++row)
        std::memcpy(pixels.data() + (static_cast<std::size_t>(yFromTop + row) * width + x) * 4,
                    rgba + static_cast<std::size_t>(row) * w * 4, static_cast<std::size_t>(w) * 4);
    ++version;
}

void Texture::Resize(int32_t newWidth, int32_t newHeight) {
    if (!renderTarget) return;
    width = newWidth > 0 ? newWidth : 0;
    height = newHeight > 0 ? newHeight : 0;
    ++version;
}

void Texture::Release() {
    if (!renderTarget) return;
    width = 0;
    height = 0;
    ++version;
}

}  // namespace engine
