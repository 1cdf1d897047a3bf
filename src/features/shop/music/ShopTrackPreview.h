#pragma once

#include <optional>

#include "models/catalogue/Pack.h"
#include "models/catalogue/Track.h"
#include "ui/kit/lists/ControlPlayListScrollItemInfoBase.h"

namespace Tonvale::Models {

// One row of the shop's track preview list: a pack title row (a pack, no track), a track of a pack list
// (both) or a track of a track list (a track, no pack).
class ShopTrackPreview : public UI::ControlPlayListScrollItemInfoBase {
public:
    ShopTrackPreview(std::optional<Models::Pack> pack, std::optional<Models::Track> track)
        : Pack(std::move(pack)), Track(std::move(track)) {}

    std::optional<Models::Pack> Pack;
    std::optional<Models::Track> Track;
};

}  // namespace Tonvale::Models
