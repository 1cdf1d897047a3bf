/*
 * Converts stage slots to names and back through one shared table.
 */
#include "features/story/assets/StoryAssetTypes.h"

#include <array>

#include "frame/util/Util.h"

namespace Tonvale::UI {

namespace {

// The position in the table is the enum value, so the order must follow AssetRect: index 5 is
// "FRONT_LEFT", as FRONT_LEFT = 5.
constexpr std::array<std::string_view, 9> kAssetRectNames = {"BACKGROUND",   "BACK_CENTER", "BACK_LEFT",   "BACK_RIGHT", "FRONT_CENTER",
                                                             "FRONT_LEFT",   "FRONT_RIGHT", "FRONT_ASSET", "BACK_ASSET"};

}  // namespace

std::string_view AssetRectName(AssetRect rect) {
    // A negative value becomes a huge size_t, so the one upper bound check catches it too and
    // yields an empty view.
    const auto index = static_cast<size_t>(rect);
    return index < kAssetRectNames.size() ? kAssetRectNames[index] : std::string_view();
}

std::optional<AssetRect> AssetRectFromName(std::string_view word) {
    for (size_t i = 0; i < kAssetRectNames.size(); ++i)
        if (Util::StringEqualsOrdinalIgnoreCase(word, kAssetRectNames[i])) return static_cast<AssetRect>(i);
    return std::nullopt;
}

}  // namespace Tonvale::UI
