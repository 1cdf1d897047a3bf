#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::UI {

// The nine stage slots of the story popup, named by "asset" rows.
enum class AssetRect : int32_t {
    BACKGROUND = 0,
    BACK_CENTER = 1,
    BACK_LEFT = 2,
    BACK_RIGHT = 3,
    FRONT_CENTER = 4,
    FRONT_LEFT = 5,
    FRONT_RIGHT = 6,
    FRONT_ASSET = 7,
    BACK_ASSET = 8,
};

// The member's name ("FRONT_LEFT").
std::string_view AssetRectName(AssetRect rect);
// The member named by the word, compared ignoring case; nullopt for any other word.
std::optional<AssetRect> AssetRectFromName(std::string_view word);

// One stage slot of the story popup and its container.
struct AssetTransform {
    UI::AssetRect AssetRect = UI::AssetRect::FRONT_CENTER;
    engine::Ref<engine::RectTransform> RectTransfrom;
};

}  // namespace Tonvale::UI
