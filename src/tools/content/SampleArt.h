#pragma once

#include <cstdint>
#include <vector>

#include "tools/content/PngImage.h"
#include "tools/content/SampleCatalogue.h"

namespace Tonvale::Tools {

// The pack icon atlas is a grid of this many cells a row and a column.
inline constexpr int32_t PackIconAtlasCells = 16;

// A square cover of `size` pixels: a gradient in the track's hue under the track's pattern.
PngImage DrawSampleCover(const SampleTrackPlan& track, int32_t size);

// The pack icon atlas: each pack's icon in its cell (cells of `cellSize` pixels), the other cells clear.
PngImage DrawSamplePackIconAtlas(const std::vector<SamplePackPlan>& packs, int32_t cellSize = 32);

// An event banner of `width` by `height` pixels: a gradient in the banner's hue, light bands across it
// and its motif on the right.
PngImage DrawSampleEventBanner(const SampleBannerPlan& banner, int32_t width = 800, int32_t height = 300);

}  // namespace Tonvale::Tools
