#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/VectorPicture.h"

namespace engine {

class Texture;

// A picture file as the content folder hands it out: its texture and, for a picture rendered from SVG
// (by the build or as it loads), its note: the scale it was rendered at and its slice.
struct CachedPicture {
    std::shared_ptr<Texture> texture;
    std::optional<RenderedPictureNote> note;
};

// The decoded pictures, kept by file and scale so that a screen opened again decodes nothing. Bounded by
// the bytes of their pixels: past the capacity the least recently used go first (a texture still shown
// stays with whoever shows it). A file changed since (another size or write time) is decoded again.
//
// Off the frame (the window's host), a PNG not held is decoded on the picture decode thread: its texture
// comes at once, of its size but pending (it draws nothing), and its pixels arrive at the start of a later
// frame. The thread gets the file's bytes and gives back pixels or an error; it touches nothing else.
// Otherwise (test hosts, tools) it is decoded where it is loaded. SVG and JPEG are always decoded there.
// Main thread only.
class PictureCache {
public:
    // The default capacity at scale 1, where the pictures of the home and the ten main screens fit; at
    // another, as much more as the screen's pictures are larger: times the square of the scale they are read at.
    static constexpr std::size_t CapacityAtScale1 = std::size_t{64} << 20;

    // The picture of the file at `path`, an SVG rendered at `scale`, its texture named `name`; none, with a
    // log line, when the file cannot be read or does not decode.
    static std::optional<CachedPicture> Load(const std::string& path, float scale, const std::string& name);

    // 0 keeps nothing: every load decodes again.
    static void SetCapacity(std::size_t bytes);
    // The capacity set, else the default at the screen's scale.
    static std::size_t Capacity();
    static std::size_t HeldBytes();
    static int32_t HeldCount();
    // Pictures decoded or rendered since the last reset, on the frame or off it.
    static int64_t DecodeCount();
    // Pictures whose pixels are still being decoded.
    static int32_t PendingCount();

    static void SetDecodeOffFrame(bool offFrame);
    static bool DecodesOffFrame();

    // Forgets every picture and the decodes under way (their results are dropped), and the counts; the
    // capacity goes back to the default and decoding to the frame.
    static void Reset();
};

}  // namespace engine
