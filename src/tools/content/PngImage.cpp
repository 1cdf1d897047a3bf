/*
 * Holds an RGBA picture in memory, lets drawing code read, set and blend single pixels, and packs
 * the result into a PNG file with zlib. Blend goes through At and Set, so their bounds checks
 * cover it too. EncodePng puts the file together from chunks, whose lengths and checksums are
 * written most significant byte first. ColourFromHsv keeps no state and supplies colours to the
 * drawing code.
 */
#include "tools/content/PngImage.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace Tonvale::Tools {

namespace {

void PutBigEndian32(std::vector<uint8_t>& out, uint32_t value) {
    // The cast keeps the low 8 bits of each shift, so 0x01020304 is stored as 1, 2, 3, 4.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// Length, type, data and the CRC of type and data.
void PutPngChunk(std::vector<uint8_t>& out, std::string_view type, const std::vector<uint8_t>& data) {
    PutBigEndian32(out, static_cast<uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    PutBigEndian32(out, static_cast<uint32_t>(crc));
}

}  // namespace

PngImage::PngImage(int32_t width, int32_t height, Colour fill) : width(width), height(height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("a picture needs a width and a height");
    // Both sides are widened before they are multiplied, so the byte count of a large picture does
    // not overflow 32 bits.
    pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = fill.r;
        pixels[i + 1] = fill.g;
        pixels[i + 2] = fill.b;
        pixels[i + 3] = fill.a;
    }
}

PngImage::Colour PngImage::At(int32_t x, int32_t y) const {
    // Outside the picture the answer is the default Colour, which is opaque black and not clear.
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

void PngImage::Set(int32_t x, int32_t y, Colour colour) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    pixels[i] = colour.r;
    pixels[i + 1] = colour.g;
    pixels[i + 2] = colour.b;
    pixels[i + 3] = colour.a;
}

void PngImage::Blend(int32_t x, int32_t y, Colour colour) {
    const Colour under = At(x, y);
    const double a = colour.a / 255.0;
    // White at alpha 128 over opaque black gives a = 0.502, so each channel becomes 128 and the
    // stored alpha stays 255.
    const auto mix = [a](uint8_t top, uint8_t bottom) {
        return static_cast<uint8_t>(std::lround(top * a + bottom * (1.0 - a)));
    };
    const auto alpha = static_cast<uint8_t>(std::lround(255.0 * (a + under.a / 255.0 * (1.0 - a))));
    Set(x, y, {mix(colour.r, under.r), mix(colour.g, under.g), mix(colour.b, under.b), alpha});
}

std::vector<uint8_t> PngImage::EncodePng() const {
    // Each row starts with filter type 0 (none).
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<uint8_t> raw;
    raw.reserve((rowBytes + 1) * height);
    for (int32_t y = 0; y < height; ++y) {
        raw.push_back(0);
        const auto row = pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * y);
        raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
    }
    // The buffer starts at zlib's worst case. compress2 then overwrites packedSize with the real
    // size, and the buffer is cut down to it before it becomes the IDAT data.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK)
        throw std::runtime_error("the picture does not compress");
    packed.resize(packedSize);

    std::vector<uint8_t> header;
    PutBigEndian32(header, static_cast<uint32_t>(width));
    PutBigEndian32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits a channel, RGBA, deflate, no filter set, no interlace

    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutPngChunk(file, "IHDR", header);
    PutPngChunk(file, "IDAT", packed);
    PutPngChunk(file, "IEND", {});
    return file;
}

PngImage::Colour ColourFromHsv(double hue, double saturation, double value, uint8_t alpha) {
    // Wraps the hue into 0 to below 360, negative ones included: -30 gives 330 and 750 gives 30.
    // The sector in the switch is therefore 0 to 5, and 5 takes the default case.
    hue = std::fmod(std::fmod(hue, 360.0) + 360.0, 360.0);
    const double chroma = value * saturation;
    // Hue 90 at full saturation and value has chroma 1 and x = 0.5. It falls in sector 1, so the
    // colour is 128, 255, 0.
    const double x = chroma * (1.0 - std::fabs(std::fmod(hue / 60.0, 2.0) - 1.0));
    const double m = value - chroma;
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue / 60.0)) {
        case 0: r = chroma, g = x; break;
        case 1: r = x, g = chroma; break;
        case 2: g = chroma, b = x; break;
        case 3: g = x, b = chroma; break;
        case 4: r = x, b = chroma; break;
        default: r = chroma, b = x; break;
    }
    const auto channel = [m](double c) { return static_cast<uint8_t>(std::clamp(std::lround((c + m) * 255.0), 0L, 255L)); };
    return {channel(r), channel(g), channel(b), alpha};
}

}  // namespace Tonvale::Tools
