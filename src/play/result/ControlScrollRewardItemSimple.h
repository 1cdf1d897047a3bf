#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/items/ItemAmount.h"
#include "models/items/RewardItem.h"

namespace engine {
class RectTransform;
}

namespace Tonvale::Models {
class UpdatedUserItem;
}

namespace Tonvale::UI {

class CButton;
class ControlItem;

// The short row of reward slots on result screens: at most MaxItemCount slots; with more rewards the
// last slot gives way to a button that opens the whole list.
class ControlScrollRewardItemSimple : public engine::Component {
public:
    static constexpr const char* TeamCompetitionPointKey = "point.teamcompetition";

    int32_t MaxItemCount = 2;
    engine::Ref<engine::RectTransform> RectParent;
    engine::Ref<ControlItem> ControlItemTemplate;
    engine::Ref<engine::RectTransform> RectShowAllItems;
    engine::Ref<CButton> ButtonShowAllItems;
    std::vector<engine::Ref<ControlItem>> ControlItemList;
    std::vector<Models::RewardItem> RewardItemList;

    // The rewards unchanged; the slots' tooltips have no detail part.
    engine::Task<void> SetupItems(std::vector<Models::RewardItem> rewardItemList);
    // What a play end returned: the changed holdings, then the team-competition points when present.
    engine::Task<void> SetupItems(std::vector<Models::UpdatedUserItem> updatedUserItemList,
                                  std::optional<Models::ItemAmount> teamCompetitionPoint);

    void OnClickShowAllItems();

protected:
    void Start() override;

private:
    engine::Task<void> LayOutSlots(bool tooltipDetailHidden);
};

}  // namespace Tonvale::UI
