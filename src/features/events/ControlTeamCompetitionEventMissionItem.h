#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Task.h"
#include "features/events/ITeamCompetitionEventMissionRow.h"
#include "models/events/TeamCompetitionEventMission.h"
#include "models/events/UserTeamCompetitionEventMission.h"
#include "ui/kit/lists/ControlMissionItem.h"

namespace engine {
class Sprite;
}

namespace Tonvale::UI {

// A personal mission of the team competition in the mission popup: its reward is team points.
class ControlTeamCompetitionEventMissionItem : public ControlMissionItem, public ITeamCompetitionEventMissionRow {
public:
    void Setup(const Models::UserTeamCompetitionEventMission& record, std::function<void()> actionRefresh) override;
    int32_t GetTeamCompetitionEventMissionID() const override { return TeamCompetitionEventMission ? TeamCompetitionEventMission->ID : 0; }
    // Reads the player's record of the bound mission again and redraws; nothing without a mission.
    void RefreshUserMission();

    void InitUI() override;
    void SetupUI() override;
    void MoveToMissions() override;
    void SetupItems() override;
    bool IsUserMissionComplete() const override;

    // The receive button: one claim at a time; presents the points, redraws and tells the owner.
    engine::Task<void> ReceiveReward();

    engine::Ref<CImage> ImageBg;
    std::shared_ptr<engine::Sprite> SpriteBgDefault;
    std::shared_ptr<engine::Sprite> SpriteBgCanReceived;

    std::optional<Models::TeamCompetitionEventMission> TeamCompetitionEventMission;
    std::optional<Models::UserTeamCompetitionEventMission> userTeamCompetitionEventMission;
};

}  // namespace Tonvale::UI
