#pragma once

#include <cstdint>
#include <string>

#include "engine/base/DateTime.h"
#include "models/items/ItemObtainConditionState.h"

namespace Tonvale::Models {

class JsonReader;

// A place where an item can be obtained (one of the place words of ItemObtain), always or for a period.
class ItemObtainCondition {
public:
    explicit ItemObtainCondition(const JsonReader& node);

    // Always for PERMANENT; for PERIODIC from StartDate to EndDate, both included; never otherwise.
    bool IsReleased() const;

    ItemObtainConditionState State = ItemObtainConditionState::NOT_RELEASED;
    int32_t ObtainID = 0;
    std::string ItemKey;
    std::string Place;
    // The shop product, event or other target at that place.
    int32_t TargetID = 0;
    // Only for PERIODIC; UTC.
    engine::DateTime StartDate;
    engine::DateTime EndDate;
};

}  // namespace Tonvale::Models
