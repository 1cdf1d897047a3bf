#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Task.h"
#include "ui/kit/lists/ControlMissionItem.h"
#include "models/missions/Mission.h"
#include "models/missions/UserMission.h"

namespace engine {
class Sprite;
}

namespace Tonvale::UI {

// A daily or weekly mission row: its claim, and the clear ticket of its period that completes it at once.
class ControlPeriodicMissionItem : public ControlMissionItem {
public:
    // Keeps the record and the owner's redraw, finds the record's mission and draws.
    void Setup(const Models::UserMission& userMission, std::function<void()> actionRefresh, bool isMissionCompleteNow);
    int64_t GetUserMissionID() const { return userMission ? userMission->UserMissionID : 0; }
    // Reads the player's record of the mission again and redraws; nothing without a mission.
    void RefreshUserMission();

    void InitUI() override;
    void SetupUI() override;
    void MoveToMissions() override;
    void SetupItems() override;
    bool IsUserMissionComplete() const override;

    // The receive button: claims, presents the rewards (and a research that became possible), redraws.
    engine::Task<void> ReceiveReward();
    // The clear-ticket button: checks the holding, asks, completes with the ticket, presents, redraws.
    engine::Task<void> UseClearTicket();

    engine::Ref<CButton> ButtonPeriodicClearTicket;
    std::shared_ptr<engine::Sprite> SpriteDailyProceeding;
    std::shared_ptr<engine::Sprite> SpriteDailyReward;
    std::shared_ptr<engine::Sprite> SpriteWeeklyProceeding;
    std::shared_ptr<engine::Sprite> SpriteWeeklyReward;

    std::optional<Models::Mission> mission;
    std::optional<Models::UserMission> userMission;

private:
    // Presents the rewards, then the research notice when the claim opened one.
    engine::Task<void> PresentClaim(std::vector<Models::RewardItem> rewards, bool isMissionResearchable);
    Models::RewardState State() const;
};

}  // namespace Tonvale::UI
