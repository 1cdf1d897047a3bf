/*
 * Draws the sample pictures pixel by pixel from formulas, with no image files as input.
 * CoverPattern and BannerMotif turn a name into a function that tells how much of a point is
 * covered. The cover and banner functions choose theirs once, then for each pixel set an opaque
 * gradient colour and blend a light colour over it by the averaged coverage. The icon atlas needs
 * no blending and sets its pixels directly.
 */
#include "tools/content/SampleArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <string>

namespace Tonvale::Tools {

namespace {

// Rounding down keeps the result in 0 to below 1 for negative input as well: -0.25 gives 0.75. The
// bar heights and the slanted banner bands both pass in negative values.
double Fraction(double value) { return value - std::floor(value); }

// How much of the pattern covers the point (x, y), both 0 to 1 from the top left: 0 to 1.
std::function<double(double, double)> CoverPattern(const std::string& name) {
    if (name == "rings")
        return [](double x, double y) {
            const double d = std::hypot(x - 0.5, y - 0.55);
            return Fraction(d * 9.0) < 0.35 ? std::max(0.0, 1.0 - d * 1.4) : 0.0;
        };
    if (name == "stripes") return [](double x, double y) { return Fraction((x + y) * 7.0) < 0.3 ? 0.8 : 0.0; };
    if (name == "bars")
        return [](double x, double y) {
            const int column = static_cast<int>(x * 12.0);
            // A scrambled sine gives each of the 12 columns its own height, the same on each run,
            // from 0.25 to below 0.85. Column 0 has sine 0 and so the height 0.25.
            const double height = 0.25 + 0.6 * Fraction(std::sin(column * 12.9898) * 43758.5453);
            return Fraction(x * 12.0) < 0.7 && 1.0 - y < height ? 0.85 : 0.0;
        };
    if (name == "zigzag")
        return [](double x, double y) {
            // The shift runs from 0 to 1/8, which is one full band spacing, as the next line
            // repeats its bands 8 times over the height.
            const double zig = std::fabs(Fraction(x * 6.0) - 0.5) * 2.0 / 8.0;
            return Fraction((y - zig) * 8.0) < 0.22 ? 0.85 : 0.0;
        };
    if (name == "waves")
        return [](double x, double y) { return Fraction((y + 0.035 * std::sin(x * 14.0 + y * 4.0)) * 10.0) < 0.28 ? 0.8 : 0.0; };
    if (name == "grid")
        return [](double x, double y) {
            const bool line = std::fabs(Fraction(x * 10.0) - 0.5) < 0.06 || std::fabs(Fraction(y * 10.0) - 0.5) < 0.06;
            const bool sun = std::hypot(x - 0.5, y - 0.4) < 0.2;
            // The sun reaches down to y = 0.6 and the lines start at 0.55, so it is tested first
            // to stay whole where they overlap.
            return sun ? 0.95 : (line && y > 0.55 ? 0.7 : 0.0);
        };
    // ReadSampleCatalogue takes the pattern name as it stands, so an unknown one is reported only
    // here, when the cover is drawn.
    throw std::invalid_argument("unknown cover pattern: " + name);
}

// How much of a banner's motif covers the point (u, v), both -1 to 1 across the motif's square: 0 to 1.
std::function<double(double, double)> BannerMotif(const std::string& name) {
    if (name == "crown")
        return [](double u, double v) {
            const double band = v > 0.25 && v < 0.55 && std::fabs(u) < 0.7 ? 1.0 : 0.0;
            // Three points over the band, the middle one tallest.
            const double peak = std::max({0.75 - 2.2 * std::fabs(u), 0.45 - 2.6 * std::fabs(u - 0.5), 0.45 - 2.6 * std::fabs(u + 0.5)});
            // v grows downwards, so 0.25 - v is the height above the band's top edge. The middle
            // point ends at v = -0.5 and the outer two at v = -0.2.
            const double points = std::fabs(u) < 0.7 && v <= 0.25 && 0.25 - v < peak ? 1.0 : 0.0;
            // The jewel lies wholly inside the band and takes 0.6 off its coverage, which leaves a
            // fainter disc of 0.4.
            const double jewel = std::hypot(u, v - 0.4) < 0.09 ? -0.6 : 0.0;
            return std::max(0.0, std::max(band, points) + jewel);
        };
    if (name == "rings")
        return [](double u, double v) {
            const double a = std::fabs(std::hypot(u + 0.28, v) - 0.45);
            const double b = std::fabs(std::hypot(u - 0.28, v) - 0.45);
            return std::min(a, b) < 0.09 ? 1.0 : 0.0;
        };
    if (name == "notes")
        return [](double u, double v) {
            const bool heads = std::hypot((u + 0.45) * 1.3, v - 0.5) < 0.22 || std::hypot((u - 0.35) * 1.3, v - 0.35) < 0.22;
            const bool stems = (std::fabs(u + 0.3) < 0.05 && v > -0.55 && v < 0.5) || (std::fabs(u - 0.5) < 0.05 && v > -0.7 && v < 0.35);
            // The beam slopes to meet both stem tops: at u = -0.3 it is at -0.55, and at u = 0.5
            // at about -0.7.
            const double beamY = -0.55 - (u + 0.3) * 0.19;
            const bool beam = u > -0.35 && u < 0.55 && std::fabs(v - beamY) < 0.1;
            return heads || stems || beam ? 1.0 : 0.0;
        };
    throw std::invalid_argument("unknown banner motif: " + name);
}

}  // namespace

PngImage DrawSampleCover(const SampleTrackPlan& track, int32_t size) {
    const auto pattern = CoverPattern(track.CoverPattern);
    const auto light = ColourFromHsv(track.CoverHue + 25, 0.45, 0.98);
    PngImage image(size, size);
    for (int32_t py = 0; py < size; ++py) {
        for (int32_t px = 0; px < size; ++px) {
            const double y = (py + 0.5) / size;
            image.Set(px, py, ColourFromHsv(track.CoverHue + 40.0 * y, 0.7, 0.42 - 0.27 * y));
            // Four samples a pixel smooth the pattern's edges.
            double cover = 0;
            for (const double dx : {0.25, 0.75})
                for (const double dy : {0.25, 0.75}) cover += pattern((px + dx) / size, (py + dy) / size) / 4.0;
            // The average becomes the alpha: if two of the four samples hit a stripe of 0.8, cover
            // is 0.4 and the alpha 102.
            if (cover > 0) image.Blend(px, py, {light.r, light.g, light.b, static_cast<uint8_t>(std::lround(cover * 255.0))});
        }
    }
    return image;
}

PngImage DrawSampleEventBanner(const SampleBannerPlan& banner, int32_t width, int32_t height) {
    const auto motif = BannerMotif(banner.Motif);
    const auto band = ColourFromHsv(banner.Hue + 20, 0.35, 1.0, 40);
    const auto mark = ColourFromHsv(banner.Hue + 30, 0.15, 1.0);
    // At 800 by 300 the motif's square is 210 pixels wide and centred on (620, 150), so it spans
    // 515 to 725 across. Nothing clips it there, because the motif functions return 0 outside -1
    // to 1.
    const double side = height * 0.7;
    const double centreX = width - height * 0.6;
    const double centreY = height * 0.5;
    PngImage image(width, height);
    for (int32_t py = 0; py < height; ++py) {
        for (int32_t px = 0; px < width; ++px) {
            const double x = (px + 0.5) / width;
            const double y = (py + 0.5) / height;
            image.Set(px, py, ColourFromHsv(banner.Hue + 35.0 * x, 0.65, 0.62 - 0.3 * y));
            // The bands go on before the motif, so that the motif lies over them.
            if (Fraction(x * 3.0 - y * 0.8) < 0.18) image.Blend(px, py, band);
            double cover = 0;
            for (const double dx : {0.25, 0.75})
                for (const double dy : {0.25, 0.75})
                    cover += motif((px + dx - centreX) / (side / 2), (py + dy - centreY) / (side / 2)) / 4.0;
            if (cover > 0) image.Blend(px, py, {mark.r, mark.g, mark.b, static_cast<uint8_t>(std::lround(std::min(1.0, cover) * 255.0))});
        }
    }
    return image;
}

PngImage DrawSamplePackIconAtlas(const std::vector<SamplePackPlan>& packs, int32_t cellSize) {
    PngImage atlas(cellSize * PackIconAtlasCells, cellSize * PackIconAtlasCells);
    for (const SamplePackPlan& pack : packs) {
        // Cells count from 1, row by row from the top left. Cell 18 at 32 pixels gives 17 % 16 = 1
        // and 17 / 16 = 1, so its corner is (32, 32). If two packs share a cell, the later one
        // replaces the earlier.
        const int32_t left = (pack.IconCell - 1) % PackIconAtlasCells * cellSize;
        const int32_t top = (pack.IconCell - 1) / PackIconAtlasCells * cellSize;
        const auto base = ColourFromHsv(pack.Hue, 0.6, 0.85);
        const auto mark = ColourFromHsv(pack.Hue, 0.1, 1.0);
        for (int32_t y = 0; y < cellSize; ++y) {
            for (int32_t x = 0; x < cellSize; ++x) {
                // Centred coordinates from -1 to 1.
                const double u = (x + 0.5) / cellSize * 2.0 - 1.0;
                const double v = (y + 0.5) / cellSize * 2.0 - 1.0;
                // This is the distance beyond an inner square of 0.6, which rounds the corners by
                // a radius of 0.3. At u = v = 0.85 it is 0.35 and the pixel stays clear; at u =
                // 0.85, v = 0 it is 0.25 and the pixel is filled.
                const double corner = std::hypot(std::max(0.0, std::fabs(u) - 0.6), std::max(0.0, std::fabs(v) - 0.6));
                if (std::max(std::fabs(u), std::fabs(v)) > 0.9 || corner > 0.3) continue;  // a rounded square
                bool inMark = false;
                // The pack's key picks the shape, so a pack keeps its mark when the list is
                // reordered.
                switch (pack.Pk % 3) {
                    case 1: inMark = std::hypot(u, v) < 0.4; break;                          // a disc
                    case 2: inMark = std::fabs(u) + std::fabs(v) < 0.5; break;               // a diamond
                    default: inMark = v < 0.35 && v > -0.4 && std::fabs(u) < (v + 0.4) * 0.6; break;  // a triangle
                }
                atlas.Set(left + x, top + y, inMark ? mark : base);
            }
        }
    }
    return atlas;
}

}  // namespace Tonvale::Tools
