#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

class Texture;

// What the root element of an SVG picture states: its size in canvas units at scale 1 and the widths of
// its nine-slice border ("data-slice": top, right, bottom, left, or one width for all four).
struct VectorPictureHeader {
    float width = 0.0f;
    float height = 0.0f;
    SpriteBorder slice;
};

// What a picture the build rendered from SVG keeps of its source, in a text chunk of its PNG: the scale it
// was rendered at and its slice, in canvas units at scale 1.
struct RenderedPictureNote {
    float scale = 1.0f;
    SpriteBorder slice;
};

// The game's own pictures drawn as SVG (never a download). The build renders each at the scales of
// RenderedScales into PNGs, which decode faster than the SVG renders (bench/PictureBench.cpp); a picture
// the build has not rendered is rendered when it is loaded, at the screen's scale.
class VectorPicture {
public:
    // Larger than any picture the game draws; a file past it is refused before it is parsed.
    static constexpr std::size_t MaxBytes = 512 * 1024;
    // The renderer's bounds on a scale, so that a picture stays within PictureHeader's bounds.
    static constexpr float MinScale = 1.0f;
    static constexpr float MaxScale = 4.0f;

    // The root element's size and slice; none when the bytes are not an SVG document, its size is
    // missing or not a positive number, or the slice does not fit inside the size.
    static std::optional<VectorPictureHeader> ReadHeader(std::span<const uint8_t> bytes);
    // The picture rendered at `scale` (clamped to MinScale..MaxScale); null, with a log line, when its
    // header does not read, its rendered size is past PictureHeader's bounds, or it does not render.
    static std::shared_ptr<Texture> Render(std::span<const uint8_t> bytes, float scale, std::string name = {});
    // The same as a sprite whose pixels per unit and border follow the scale, so its size on the canvas
    // is the picture's own at any scale.
    static std::shared_ptr<Sprite> RenderSprite(std::span<const uint8_t> bytes, float scale, std::string name = {});

    // The picture as PNG bytes rendered at `scale`, carrying its note; empty, with a log line, when it
    // does not render.
    static std::vector<uint8_t> RenderPng(std::span<const uint8_t> bytes, float scale, const std::string& name = {});
    // The note of a rendered picture's PNG bytes; none for a PNG without one or with a note that does not read.
    static std::optional<RenderedPictureNote> ReadNote(std::span<const uint8_t> png);
    // A sprite of a decoded texture: with a note, its pixels per unit and border follow the note's scale.
    static std::shared_ptr<Sprite> SpriteOf(std::shared_ptr<Texture> texture, const std::optional<RenderedPictureNote>& note,
                                            std::string name);

    // The scales the build renders at, smallest first, and the one of them a screen of `scale` reads:
    // the smallest at least as large, else the largest.
    static std::span<const float> RenderedScales();
    static float RenderedScaleFor(float scale);
    // The folder of the rendered pictures of `scale` under the build's picture folder ("x1.5").
    static std::string ScaleFolder(float scale);

    // The scale of the screen: the one set, or else the fit of the screen to the 1280 × 720 reference,
    // rounded up to a quarter.
    static float Scale();
    // 0 goes back to following the screen.
    static void SetScale(float scale);
};

}  // namespace engine
