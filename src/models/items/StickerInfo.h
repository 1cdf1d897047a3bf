#pragma once

#include <cstdint>
#include <string>

namespace Tonvale::Models {

class JsonReader;

// One sticker placed on the play screen.
class StickerInfo {
public:
    StickerInfo() = default;
    // A member the layout lacks keeps its default.
    explicit StickerInfo(const JsonReader& node);

    // The sticker's item key.
    std::string Key;
    // Degrees about the screen's normal.
    int32_t Rotataion = 0;
    // Percent of the natural size.
    int32_t Scale = 100;
    // Mirrored left to right.
    bool Reversal = false;
    // Fractions of the screen's width and height from the layer's centre.
    float PositionX = 0.0f;
    float PositionY = 0.0f;
    float Alpha = 1.0f;
    // In front of the play field; behind it when false.
    bool Layer = true;
};

}  // namespace Tonvale::Models
