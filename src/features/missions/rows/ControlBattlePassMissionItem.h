#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Task.h"
#include "ui/kit/lists/ControlMissionItem.h"
#include "models/missions/BattlePassMission.h"
#include "models/missions/UserBattlePassMission.h"

namespace engine {
class Sprite;
}

namespace Tonvale::UI {

// A battle-pass mission row; its reward is pass experience.
class ControlBattlePassMissionItem : public ControlMissionItem {
public:
    // Keeps the mission and the owner's redraw, finds the player's record and draws.
    void Setup(const Models::BattlePassMission& battlePassMission, bool isCompledted, std::function<void()> actionRefresh);
    void RefreshUserBattlePassMission();
    // The same claim as the receive button.
    void OnClickGetReward();

    void InitUI() override;
    void SetupUI() override;
    void MoveToMissions() override;
    void SetupItems() override;
    bool IsUserMissionComplete() const override;

    engine::Task<void> ReceiveReward();

    std::shared_ptr<engine::Sprite> SpriteDefault;
    std::shared_ptr<engine::Sprite> SpriteReward;

    std::optional<Models::BattlePassMission> BattlePassMission;
    std::optional<Models::UserBattlePassMission> userBattlePassMission;

private:
    Models::BattlePassUserMissionState State() const;
    void ReadRecord();
};

}  // namespace Tonvale::UI
