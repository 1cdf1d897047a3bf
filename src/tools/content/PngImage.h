#pragma once

#include <cstdint>
#include <vector>

namespace Tonvale::Tools {

// An RGBA picture of 8-bit channels that the sample content draws and stores as PNG.
class PngImage {
public:
    struct Colour {
        uint8_t r = 0, g = 0, b = 0, a = 255;
    };

    PngImage(int32_t width, int32_t height, Colour fill = {0, 0, 0, 0});

    int32_t Width() const { return width; }
    int32_t Height() const { return height; }
    Colour At(int32_t x, int32_t y) const;
    // Pixels outside the picture are left out.
    void Set(int32_t x, int32_t y, Colour colour);
    // Lays `colour` over the pixel by its alpha.
    void Blend(int32_t x, int32_t y, Colour colour);

    // The PNG file: one IDAT chunk, colour type 6 (RGBA), no interlace.
    std::vector<uint8_t> EncodePng() const;

private:
    int32_t width;
    int32_t height;
    std::vector<uint8_t> pixels;  // RGBA, row by row from the top
};

// A colour from hue (degrees), saturation and value (0 to 1).
PngImage::Colour ColourFromHsv(double hue, double saturation, double value, uint8_t alpha = 255);

}  // namespace Tonvale::Tools
