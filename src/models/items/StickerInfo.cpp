/*
 * Builds a placed sticker from typed values, from texts or from a JSON node, and writes it back as
 * JSON. The text constructor parses its arguments and delegates to the typed one, which goes
 * through SetSticker; the node constructor fills the members itself. Both reading paths reject a
 * float that is not finite, while SetSticker stores what it is given, so IsFinite lets a caller
 * check before ToJson.
 */
#include "models/items/StickerInfo.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>
#include <type_traits>
#include <utility>

#include "models/json/BodyJsonWriter.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

namespace {

template <class T>
T StickerInfoParsed(const std::string& text, const char* member) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "90" reads as 90, while "90px" stops at "p", short of `end`,
    // and throws. from_chars also takes no leading space or plus sign.
    if (error != std::errc() || ptr != end || text.empty())
        throw std::invalid_argument(std::string("sticker ") + member + " is not a number: " + text);
    // from_chars accepts "inf" and "nan" for a float, so those need this check of their own.
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) throw std::invalid_argument(std::string("sticker ") + member + " is not a finite number: " + text);
    }
    return value;
}

// Beyond the float range a number reads as infinite, which no layout text can hold.
float StickerInfoFinite(const JsonReader& node, std::string_view key, float fallback) {
    const float value = node.Float(key, fallback);
    if (!std::isfinite(value)) JsonReader::Fail(key, "is not a finite number");
    return value;
}

bool StickerInfoParsedBool(const std::string& text, const char* member) {
    // The words the stored forms use, in either case.
    std::string lower;
    // Only A to Z are folded, by hand, so the result does not depend on the locale.
    for (const char c : text) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (lower == "true") return true;
    if (lower == "false") return false;
    throw std::invalid_argument(std::string("sticker ") + member + " is not a boolean: " + text);
}

}  // namespace

StickerInfo::StickerInfo(std::string key, int32_t rotataion, int32_t scale, bool reversal, float positionX, float positionY,
                         float alpha, bool layer) {
    SetSticker(std::move(key), rotataion, scale, reversal, positionX, positionY, alpha, layer);
}

// The order in which the arguments are parsed is unspecified, so with several bad texts the one
// named in the exception may vary.
StickerInfo::StickerInfo(const std::string& key, const std::string& rotataion, const std::string& scale, const std::string& reversal,
                         const std::string& positionX, const std::string& positionY, const std::string& alpha,
                         const std::string& layer)
    : StickerInfo(key, StickerInfoParsed<int32_t>(rotataion, "Rotataion"), StickerInfoParsed<int32_t>(scale, "Scale"),
                  StickerInfoParsedBool(reversal, "Reversal"), StickerInfoParsed<float>(positionX, "PositionX"),
                  StickerInfoParsed<float>(positionY, "PositionY"), StickerInfoParsed<float>(alpha, "Alpha"),
                  StickerInfoParsedBool(layer, "Layer")) {}

StickerInfo::StickerInfo(const JsonReader& node) {
    Key = node.OptionalText("Key").value_or(std::string());
    // The fallbacks here and below repeat the header's member initialisers; change both together,
    // or a sparse node and a default-constructed sticker will differ.
    Rotataion = node.Int("Rotataion", 0);
    Scale = node.Int("Scale", 100);
    Reversal = node.Bool("Reversal", false);
    PositionX = StickerInfoFinite(node, "PositionX", 0.0f);
    PositionY = StickerInfoFinite(node, "PositionY", 0.0f);
    Alpha = StickerInfoFinite(node, "Alpha", 1.0f);
    Layer = node.Bool("Layer", true);
}

void StickerInfo::SetSticker(std::string key, int32_t rotataion, int32_t scale, bool reversal, float positionX, float positionY,
                             float alpha, bool layer) {
    Key = std::move(key);
    Rotataion = rotataion;
    Scale = scale;
    Reversal = reversal;
    PositionX = positionX;
    PositionY = positionY;
    Alpha = alpha;
    Layer = layer;
}

bool StickerInfo::IsFinite() const { return std::isfinite(PositionX) && std::isfinite(PositionY) && std::isfinite(Alpha); }

// The names must match those the node constructor reads, the spelling "Rotataion" included, or a
// stored value would come back as its default.
std::string StickerInfo::ToJson() const {
    return BodyJsonWriter()
        .Text("Key", Key)
        .Int("Rotataion", Rotataion)
        .Int("Scale", Scale)
        .Bool("Reversal", Reversal)
        .Number("PositionX", PositionX)
        .Number("PositionY", PositionY)
        .Number("Alpha", Alpha)
        .Bool("Layer", Layer)
        .ToString();
}

}  // namespace Tonvale::Models
