#pragma once

#include "engine/core/Task.h"
#include "ui/kit/lists/ControlMissionItem.h"

namespace engine {
class Sprite;
}

namespace Tonvale::UI {

// The daily attendance reward of the top membership: claimable by a member once a day; a player
// without the membership is offered the membership shop instead.
class ControlAttendanceItem : public ControlMissionItem {
public:
    void InitUI() override;
    void SetupUI() override;
    // Nothing: the move button opens the shop.
    void MoveToMissions() override {}
    void SetupItems() override;
    bool IsUserMissionComplete() const override;

    engine::Task<void> ReceiveAttendance();
    // The membership tab of the shop; the row redraws when it closes.
    engine::Task<void> OpenMembershipShop();

    std::shared_ptr<engine::Sprite> SpriteProceeding;
    std::shared_ptr<engine::Sprite> SpriteReward;
    // The single reward slot.
    engine::Ref<ControlItem> rewardItem;

private:
    // Hides the row without an attendance reward; else makes the slot, then draws and shows the row.
    engine::Task<void> SetupAttendance();
    static bool IsMember();
    static bool IsReceived();
};

}  // namespace Tonvale::UI
