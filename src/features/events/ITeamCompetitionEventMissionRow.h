#pragma once

#include <cstdint>
#include <functional>

namespace Tonvale::Models {
class UserTeamCompetitionEventMission;
}

namespace Tonvale::UI {

// An event mission row of the team competition as a mission list drives it; the row's template, by the
// name below, carries a ControlMissionItem that is also this.
class ITeamCompetitionEventMissionRow {
public:
    static constexpr const char* TemplateKey = "prefab/ui/mission/ControlTeamCompetitionEventMissionItem";

    virtual ~ITeamCompetitionEventMissionRow() = default;
    // Keeps the record and the owner's redraw, finds the record's mission and draws.
    virtual void Setup(const Models::UserTeamCompetitionEventMission& record, std::function<void()> actionRefresh) = 0;
    // The event mission's id; 0 before Setup.
    virtual int32_t GetTeamCompetitionEventMissionID() const = 0;
};

}  // namespace Tonvale::UI
