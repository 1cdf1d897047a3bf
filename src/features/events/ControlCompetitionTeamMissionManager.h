#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "models/events/CompetitionTeamMission.h"
#include "models/events/UserCompetitionTeamMission.h"
#include "ui/kit/lists/ControlMissionItem.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Tonvale::UI {

// A mission of the player's team: its item rewards are claimed only by a player whose own points reach
// the event's minimum.
class ControlCompetitionTeamMissionItem : public ControlMissionItem {
public:
    // Keeps the record and the owner's redraw, finds the record's mission and draws.
    void Setup(const Models::UserCompetitionTeamMission& record, std::function<void()> actionRefresh);

    void InitUI() override;
    void SetupUI() override;
    void MoveToMissions() override;
    void SetupItems() override;
    bool IsUserMissionComplete() const override;

    // The receive button: refused on the client below the minimum points; else claims, presents, redraws.
    engine::Task<void> ReceiveReward();
    // The notice's button: asks whether to go where points are made, and goes on yes.
    engine::Task<void> AskNeedPoint();

    engine::Ref<engine::RectTransform> RectNeedPoint;
    engine::Ref<CButton> ButtonNeedPoint;

    std::optional<Models::UserCompetitionTeamMission> currentUserCompetitionTeamMission;
    std::optional<Models::CompetitionTeamMission> currentCompetitionTeamMission;
};

// The team missions of the event popup: the released ones of the player's records, completed ones last.
class ControlCompetitionTeamMissionManager : public engine::Component {
public:
    static constexpr const char* RowTemplateKey = "prefab/ui/mission/ControlCompetitionTeamMissionItem";

    // Lists the rows from the event information; none without it.
    void Init(std::function<void()> actionRefresh);
    void HideAllMissionItem();
    // The first hidden row, shown again; else a new one under the list.
    ControlCompetitionTeamMissionItem* GetMissionItem();

    engine::Ref<engine::ScrollRect> ScrollView;
    std::vector<engine::Ref<ControlCompetitionTeamMissionItem>> controlCompetitionTeamMissionItemList;
    std::function<void()> actionRefresh;
};

}  // namespace Tonvale::UI
