#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "models/catalogue/Track.h"

namespace Tonvale::UI {

class CRichText;

// The eight level labels of a track, one per difficulty mode in mode order.
class ControlPreviewTrackLevel : public engine::Component {
public:
    static constexpr std::string_view NONE = "-";

    std::vector<engine::Ref<CRichText>> TextLevelList;

    // Every label empty.
    void Init();
    // "-" for a mode without a released chart, else the level ("S" before a multi-finger one, the cap
    // with "+" at or above it).
    void SetUILevel(const Models::Track& track);
};

}  // namespace Tonvale::UI
