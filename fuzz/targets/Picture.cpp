// A downloaded picture (a cover, a banner, an illustration, a cached sprite): decoded only when it is a PNG
// or JPEG whose header states a size within the bounds, and then it is that size.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "engine/core/Application.h"
#include "engine/render/Texture.h"
#include "support/HostileMedia.h"

namespace fuzz::Picture {

namespace {

// A picture of `width` x `height` written by SDL_image, as PNG or as JPEG.
std::string Written(int width, int height, bool png) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return {};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            static_cast<uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] =
                SDL_MapRGBA(surface->format, static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 40), 128, 255);
    const std::string path = engine::Application::PersistentDataPath() + (png ? "/seed.png" : "/seed.jpg");
    const int written = png ? IMG_SavePNG(surface, path.c_str()) : IMG_SaveJPG(surface, path.c_str(), 80);
    SDL_FreeSurface(surface);
    if (written != 0) return {};
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::filesystem::remove(path);
    return bytes;
}

}  // namespace

void Run(Input data) {
    const auto texture = engine::Texture::Decode(data, "fuzz");
    const auto header = engine::ReadPictureHeader(data);
    if (!texture) return;
    Require(header && header->Fits(), "only a PNG or JPEG within the bounds decodes");
    Require(static_cast<uint32_t>(texture->Width()) == header->width && static_cast<uint32_t>(texture->Height()) == header->height,
            "a picture decodes to the size its header states");
    Require(texture->Pixels().size() == static_cast<std::size_t>(texture->Width()) * texture->Height() * 4,
            "a picture holds four bytes a pixel");
}

std::vector<std::string> Seeds() {
    return {Written(3, 2, true), Written(9, 7, false), Written(1, 1, true), tests::media::PngOfSize(2, 2),
            tests::media::JpegOfSize(8, 8)};
}

std::vector<std::string> Generated() {
    using engine::PictureHeader;
    using namespace tests::media;
    return {PngOfSize(60000, 60000), PngOfSize(0, 5), PngOfSize(PictureHeader::MaxSide + 1, 1),
            PngOfSize(PictureHeader::MaxSide, PictureHeader::MaxSide), PngOfSize(4096, 4096), JpegOfSize(24300, 24300),
            JpegOfSize(5, 0), HugeGif(), HugeXcf()};
}

}  // namespace fuzz::Picture
