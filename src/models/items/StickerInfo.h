#pragma once

#include <cstdint>
#include <string>

namespace Tonvale::Models {

class JsonReader;

// One sticker placed on the play screen.
class StickerInfo {
public:
    StickerInfo() = default;
    StickerInfo(std::string key, int32_t rotataion, int32_t scale, bool reversal, float positionX, float positionY, float alpha,
                bool layer);
    // The texts parsed as integer, integer, boolean, float, float, float and boolean; one that does not
    // parse, or a float that is not finite, throws std::invalid_argument.
    StickerInfo(const std::string& key, const std::string& rotataion, const std::string& scale, const std::string& reversal,
                const std::string& positionX, const std::string& positionY, const std::string& alpha, const std::string& layer);
    // A member the layout lacks keeps its default; a position or alpha that is not a finite float fails.
    explicit StickerInfo(const JsonReader& node);

    void SetSticker(std::string key, int32_t rotataion, int32_t scale, bool reversal, float positionX, float positionY, float alpha,
                    bool layer);
    void CopyStickerInfo(const StickerInfo& copyInfo) { *this = copyInfo; }
    // The members by name in declared order.
    std::string ToJson() const;
    // Position and alpha are finite numbers, as a layout text can hold them.
    bool IsFinite() const;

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
