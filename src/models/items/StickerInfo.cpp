#include "models/items/StickerInfo.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

StickerInfo::StickerInfo(const JsonReader& node) {
    Key = node.OptionalText("Key").value_or(std::string());
    Rotataion = node.Int("Rotataion", 0);
    Scale = node.Int("Scale", 100);
    Reversal = node.Bool("Reversal", false);
    PositionX = node.Float("PositionX", 0.0f);
    PositionY = node.Float("PositionY", 0.0f);
    Alpha = node.Float("Alpha", 1.0f);
    Layer = node.Bool("Layer", true);
}

}  // namespace Tonvale::Models
