#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
}

namespace Tonvale::UI {

class ControlLobbyAllPlayerCoopEventButton;
class ControlLobbyBattlePassButton;
class ControlLobbyTeamCompetitionEventButton;
class ControlTaskEventButton;

// The home scene's column of running events: task events, cooperative events, the team competition and
// battle passes, in that order, built once per entry. It also runs the event popups of the entry.
class ControlLobbyEventGenerator : public engine::Component {
public:
    // Nothing for a guest.
    engine::Task<void> SetupAsync();
    // While the team competition runs and no team is chosen.
    engine::Task<void> ShowTeamCompetitionEventSelectTeam();
    // Once per sign-in: every cooperative event's popup, then the team competition's until its final result.
    engine::Task<void> ShowCurrentReleasedEvent();

    engine::Ref<engine::GameObject> RectParent;
    engine::Ref<ControlTaskEventButton> TaskEventButtonTemplate;
    engine::Ref<ControlLobbyAllPlayerCoopEventButton> AllPlayerCoopEventButtonTemplate;
    std::vector<engine::Ref<ControlLobbyAllPlayerCoopEventButton>> AllPlayerCoopEventButtonList;
    engine::Ref<ControlLobbyBattlePassButton> BattlePassButtonTemplate;
    engine::Ref<ControlLobbyTeamCompetitionEventButton> TeamCompetitionEventButtonTemplate;
    engine::Ref<ControlLobbyTeamCompetitionEventButton> currentTeamCompetitionEventButton;

private:
    engine::Task<void> SetTaskEventAsync();
    engine::Task<void> SetAllPlayerCoop();
    engine::Task<void> SetTeamCompetitionEvent();
    void SetBattlePass();
    engine::Task<void> ShowAllPlayerCoopEvent();
    engine::Task<void> ShowTeamCompetitionEvent();

    // A copy of `original` appended to the column at scale one and position zero.
    template <class T>
    T* MakeButton(const engine::Ref<T>& original);
};

}  // namespace Tonvale::UI
