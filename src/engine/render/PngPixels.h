#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A picture's pixels as RGBA bytes, rows from the top; or, when it did not decode, why.
struct PicturePixels {
    std::vector<uint8_t> rgba;
    int32_t width = 0;
    int32_t height = 0;
    std::string error;
};

// Decodes PNG bytes to RGBA by libpng alone: palettes, grey and transparency colours expanded, 16-bit
// channels cut to 8, an opaque alpha added where the picture has none, no gamma applied. It reads no
// engine state and logs nothing, so it runs on any thread. A size past PictureHeader's bounds is refused
// before anything is reserved for it.
PicturePixels DecodePngPixels(std::span<const uint8_t> bytes);

}  // namespace engine
