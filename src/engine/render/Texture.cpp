/*
 * Builds textures from files, encoded bytes or raw pixels, and tracks their changes. Load feeds
 * Decode, which checks the size stated in the header before a decoder runs and then passes the
 * decoded pixels on to FromPixels. Pending and Fill split that work in two, so that the size is
 * known before the pixels are. Changes to pixels or size raise a version number, which Derived
 * compares to know when a cached picture is stale.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <atomic>
#include <cstring>
#include <limits>
#include <optional>

#include "engine/core/Logger.h"
#include "engine/render/PngPixels.h"
#include "engine/render/SurfacePixels.h"

namespace engine {

namespace {
uint64_t nextTextureId = 1;
// Pictures may be decoded off the frame.
std::atomic<int64_t> liveTextures{0};
std::atomic<int64_t> livePixelBytes{0};

constexpr std::array<uint8_t, 8> pngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Does no bounds check: the caller makes sure that at + count stays within the bytes. The bytes
// 0x01 0x02 give 258.
uint32_t BigEndian(std::span<const uint8_t> bytes, std::size_t at, std::size_t count) {
    uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = value << 8 | bytes[at + i];
    return value;
}

// The IHDR chunk, which must come first, right after the signature.
std::optional<PictureHeader> PngHeader(std::span<const uint8_t> bytes) {
    // 24 bytes reach the end of the height: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then width at 16 and height at 20.
    if (bytes.size() < 24 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    return PictureHeader{PictureFormat::Png, BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

// The first start-of-frame segment, walking the markers as the decoder does: fill bytes and stray bytes
// between segments are skipped, every other segment is stepped over by its length.
std::optional<PictureHeader> JpegHeader(std::span<const uint8_t> bytes) {
    // Starts after the two bytes of the start-of-image marker.
    std::size_t at = 2;
    while (at < bytes.size()) {
        if (bytes[at] != 0xFF) {
            ++at;
            continue;
        }
        while (at < bytes.size() && bytes[at] == 0xFF) ++at;
        if (at >= bytes.size()) break;
        const uint8_t marker = bytes[at++];
        // These markers stand alone with no length field, so reading one would misplace the walk.
        if (marker == 0x00 || marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7)) continue;
        // The image data or its end before any frame: no size to check.
        if (marker == 0xD9 || marker == 0xDA || at + 2 > bytes.size()) break;
        const uint32_t length = BigEndian(bytes, at, 2);
        if (length < 2) break;
        // C4, C8 and CC lie in the frame range but do not start a frame: they are the Huffman
        // tables, a reserved marker and the arithmetic coding table.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Seven bytes cover the length (2), the precision (1), the height (2) and the width
            // (2). The height comes first, hence width at + 5 and height at + 3.
            if (length < 7 || at + 7 > bytes.size()) break;
            return PictureHeader{PictureFormat::Jpeg, BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 3, 2)};
        }
        // The length counts its own two bytes, so adding it lands just past the segment. Refusing
        // lengths under 2 above keeps the step from landing inside the length field.
        at += length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureHeader> ReadPictureHeader(std::span<const uint8_t> bytes) {
    if (bytes.size() >= pngSignature.size() && std::memcmp(bytes.data(), pngSignature.data(), pngSignature.size()) == 0)
        return PngHeader(bytes);
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return JpegHeader(bytes);
    return std::nullopt;
}

// The product is taken in 64 bits. 8192 x 2048 is exactly MaxPixels and fits; 8192 x 2049 does
// not, though both sides are within MaxSide.
bool PictureHeader::Fits() const {
    return width > 0 && height > 0 && width <= MaxSide && height <= MaxSide &&
           static_cast<uint64_t>(width) * height <= MaxPixels;
}

Texture::Texture() : id(nextTextureId++) { ++liveTextures; }

// Gives back what FromPixels or Fill added. Render textures and pending ones hold no pixels and
// subtract 0.
Texture::~Texture() {
    --liveTextures;
    livePixelBytes -= static_cast<int64_t>(pixels.size());
}

int64_t Texture::LiveCount() { return liveTextures; }

int64_t Texture::LiveBytes() { return livePixelBytes; }

// Looks the kind up in a short list and calls `make` only when the entry is absent or has an old
// version. A null result is stored as well, so a failed `make` is not tried again until the
// version changes. The returned pointer is borrowed: remaking the entry drops this texture's hold
// on the earlier picture.
const Texture* Texture::Derived(uint32_t kind, MakeDerived make) const {
    for (DerivedPicture& picture : derived) {
        if (picture.kind != kind) continue;
        if (picture.version != version) {
            picture.texture = make(*this, kind);
            picture.version = version;
        }
        return picture.texture.get();
    }
    derived.push_back({kind, version, make(*this, kind)});
    return derived.back().texture.get();
}

std::shared_ptr<Texture> Texture::FromPixels(int32_t width, int32_t height, std::vector<uint8_t> rgba, std::string name) {
    // The byte count is worked out in size_t, so that large sides do not overflow a 32-bit
    // product.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Logger::Error("texture \"" + name + "\": pixel data does not match its size");
        return nullptr;
    }
    auto texture = std::shared_ptr<Texture>(new Texture());
    texture->name = std::move(name);
    texture->width = width;
    texture->height = height;
    texture->pixels = std::move(rgba);
    livePixelBytes += static_cast<int64_t>(texture->pixels.size());
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::span<const uint8_t> bytes, std::string name) {
    if (bytes.empty()) {
        Logger::Error("texture \"" + name + "\": no bytes to decode");
        return nullptr;
    }
    // The size is checked before the decoder reserves anything for it; no other format is decoded.
    const std::optional<PictureHeader> header = ReadPictureHeader(bytes);
    if (!header) {
        Logger::Error("texture \"" + name + "\": not a PNG or JPEG image");
        return nullptr;
    }
    if (!header->Fits()) {
        Logger::Error("texture \"" + name + "\": " + std::to_string(header->width) + " x " + std::to_string(header->height) +
                      " pixels is past what a picture may have (" + std::to_string(PictureHeader::MaxSide) + " a side, " +
                      std::to_string(PictureHeader::MaxPixels) + " in all)");
        return nullptr;
    }
    // SDL takes the length of a memory stream as an int, so a longer buffer would not survive the
    // cast below.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        Logger::Error("texture \"" + name + "\": the file is too large");
        return nullptr;
    }
    if (header->format == PictureFormat::Png) {
        PicturePixels decoded = DecodePngPixels(bytes);
        if (!decoded.error.empty()) {
            Logger::Error("texture \"" + name + "\": " + decoded.error);
            return nullptr;
        }
        return FromPixels(decoded.width, decoded.height, std::move(decoded.rgba), std::move(name));
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = stream ? IMG_LoadJPG_RW(stream) : nullptr;
    // The JPEG loader leaves the stream open, so it is closed here whether or not decoding worked.
    if (stream) SDL_RWclose(stream);
    if (!decoded) {
        Logger::Error("texture \"" + name + "\": not a readable JPEG image (" + IMG_GetError() + ")");
        return nullptr;
    }
    return TakeSurfaceTexture(decoded, std::move(name), "texture");
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        Logger::Error("texture file not found: " + path);
        return nullptr;
    }
    // SDL gives a negative size when it cannot tell one. That becomes an empty buffer, which
    // Decode refuses, and a short read is trimmed to what arrived.
    Sint64 size = SDL_RWsize(file);
    std::vector<uint8_t> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
    std::size_t read = bytes.empty() ? 0 : SDL_RWread(file, bytes.data(), 1, bytes.size());
    SDL_RWclose(file);
    bytes.resize(read);
    return Decode(bytes, path);
}

std::shared_ptr<Texture> Texture::Pending(int32_t width, int32_t height, std::string name) {
    // The signs are checked before the casts, which would turn a negative side into a huge one.
    // The format is only there to fill the struct, as Fits looks at the sides alone.
    if (width <= 0 || height <= 0 || !PictureHeader{PictureFormat::Png, static_cast<uint32_t>(width), static_cast<uint32_t>(height)}.Fits())
        return nullptr;
    auto texture = std::shared_ptr<Texture>(new Texture());
    texture->name = std::move(name);
    texture->width = width;
    texture->height = height;
    texture->pending = true;
    return texture;
}

bool Texture::Fill(std::vector<uint8_t> rgba) {
    if (!pending || rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) return false;
    pixels = std::move(rgba);
    livePixelBytes += static_cast<int64_t>(pixels.size());
    pending = false;
    // The new version makes pictures that Derived cached while there were no pixels stale.
    ++version;
    return true;
}

std::shared_ptr<Texture> Texture::CreateRenderTexture(int32_t width, int32_t height, std::string name) {
    auto texture = std::shared_ptr<Texture>(new Texture());
    texture->name = std::move(name);
    // Must be set before Resize, which ignores a texture that is not a render target. Sides of 0
    // or less end up as 0.
    texture->renderTarget = true;
    texture->Resize(width, height);
    return texture;
}

Color Texture::GetPixel(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width || y >= height || pixels.empty()) return Color::Clear();
    // y counts from the bottom but rows are stored from the top. In a 4 x 3 texture (1, 0) is in
    // row 2, at byte (2 * 4 + 1) * 4 = 36.
    std::size_t at = (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
    return Color::FromBytes(pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]);
}

void Texture::WritePixels(int32_t x, int32_t yFromTop, int32_t w, int32_t h, const uint8_t* rgba) {
    // A block that sticks out of the texture is dropped whole, not clipped, and the version stays
    // as it was.
    if (renderTarget || pending || x < 0 || yFromTop < 0 || w <= 0 || h <= 0 || x + w > width || yFromTop + h > height) return;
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
