/*
 * Reads where and when an item can be obtained, and tells from the state and the clock whether
 * that way is open now.
 */
#include "models/items/ItemObtainCondition.h"

#include "engine/core/Clock.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

ItemObtainCondition::ItemObtainCondition(const JsonReader& node) {
    ObtainID = node.Int("pk");
    ItemKey = node.Text("itemKey");
    Place = node.Text("place");
    TargetID = node.Int("targetPk");
    State = node.Enum<ItemObtainConditionState>("state");
    // Dates are read for PERIODIC alone; for the other states both keep their default value and
    // IsReleased does not look at them.
    if (State != ItemObtainConditionState::PERIODIC) return;
    StartDate = node.Date("startDate");
    EndDate = node.Date("endDate");
}

bool ItemObtainCondition::IsReleased() const {
    switch (State) {
        case ItemObtainConditionState::PERMANENT:
            return true;
        case ItemObtainConditionState::PERIODIC: {
            // The clock is read once, so both bounds are compared with the same instant.
            const engine::DateTime now = engine::Clock::UtcNow();
            return StartDate <= now && now <= EndDate;
        }
        default:
            return false;
    }
}

}  // namespace Tonvale::Models
