#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

enum class FilterMode { Point, Bilinear };

enum class PictureFormat { Png, Jpeg };

// A picture's format by its signature and its size as its header states it, read before decoding.
struct PictureHeader {
    // Past any real picture of the game, and within what a decode may take (64 MB of RGBA).
    static constexpr uint32_t MaxSide = 8192;
    static constexpr uint64_t MaxPixels = uint64_t{4096} * 4096;

    PictureFormat format;
    uint32_t width;
    uint32_t height;

    // Neither side 0 nor past the bounds above.
    bool Fits() const;
};

// The header of PNG or JPEG bytes; none for any other format or a header cut short.
std::optional<PictureHeader> ReadPictureHeader(std::span<const uint8_t> bytes);
enum class TextureWrapMode { Clamp, Repeat };

// An image in memory as RGBA bytes, rows from the top; renderers upload it when its version changes.
// A render texture has no pixels of its own: a camera draws into it on the renderer.
class Texture {
public:
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    // A texture of the given pixels (width * height * 4 bytes, rows from the top); null when they do not fit.
    static std::shared_ptr<Texture> FromPixels(int32_t width, int32_t height, std::vector<uint8_t> rgba,
                                               std::string name = {});
    // Decodes PNG or JPEG bytes, told by their signature; null, with a log line, when they are neither, or
    // their header's size does not fit PictureHeader's bounds, or they do not decode.
    static std::shared_ptr<Texture> Decode(std::span<const uint8_t> bytes, std::string name = {});
    static std::shared_ptr<Texture> Load(const std::string& path);
    // A texture a camera renders into.
    static std::shared_ptr<Texture> CreateRenderTexture(int32_t width, int32_t height, std::string name = {});
    // A texture of a picture still being decoded: its size, but no pixels, so it draws nothing until
    // Fill gives them. Null when the size does not fit PictureHeader's bounds.
    static std::shared_ptr<Texture> Pending(int32_t width, int32_t height, std::string name = {});

    int32_t Width() const { return width; }
    int32_t Height() const { return height; }
    const std::string& Name() const { return name; }
    const std::vector<uint8_t>& Pixels() const { return pixels; }
    bool IsRenderTexture() const { return renderTarget; }
    // Made by Pending and not filled yet.
    bool IsPending() const { return pending; }
    // A pending texture's pixels (width * height * 4 bytes, rows from the top); false, and still pending,
    // when it is not pending or they do not match its size.
    bool Fill(std::vector<uint8_t> rgba);
    // Unique among textures of this run; renderers key their uploads by it.
    uint64_t Id() const { return id; }
    // Grows whenever pixels or size change.
    uint32_t Version() const { return version; }

    // The pixel at (x, y), y counted from the bottom; clear outside the texture.
    Color GetPixel(int32_t x, int32_t y) const;
    // Replaces a block of pixels (rows from the top, `w * h * 4` bytes) at (x, yFromTop).
    void WritePixels(int32_t x, int32_t yFromTop, int32_t w, int32_t h, const uint8_t* rgba);

    // Render textures: a new size (the renderer remakes it), and release (back to 0 x 0 until resized).
    void Resize(int32_t newWidth, int32_t newHeight);
    void Release();
    bool IsCreated() const { return width > 0 && height > 0; }

    // A picture made of this one's pixels (an effect's greyscale or silhouette; `kind` tells them apart),
    // made by `make` the first time and again once these pixels have changed; null when `make` gives none.
    // It is kept with this texture and goes with it, so that a picture loaded again leaves no copy behind.
    using MakeDerived = std::shared_ptr<Texture> (*)(const Texture& source, uint32_t kind);
    const Texture* Derived(uint32_t kind, MakeDerived make) const;

    // The textures alive and their pixels' bytes: what the game's pictures hold.
    static int64_t LiveCount();
    static int64_t LiveBytes();

    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;

private:
    Texture();

    struct DerivedPicture {
        uint32_t kind;
        uint32_t version;
        std::shared_ptr<Texture> texture;
    };

    std::string name;
    std::vector<uint8_t> pixels;
    uint64_t id;
    int32_t width = 0;
    int32_t height = 0;
    uint32_t version = 1;
    bool renderTarget = false;
    bool pending = false;
    mutable std::vector<DerivedPicture> derived;
};

}  // namespace engine
