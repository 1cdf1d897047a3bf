#include "features/events/EventsTemplates.h"

#include "features/events/PopupAllPlayerCoopPointGatheringEvent.h"
#include "features/events/PopupTaskEvent.h"
#include "features/events/PopupTeamCompetitionEvent.h"
#include "features/events/PopupTeamCompetitionEventSelectTeam.h"
#include "features/events/teamcompetition/TeamCompetitionTemplates.h"
#include "frame/popups/PopupManager.h"

namespace Tonvale::Events {

void RegisterTemplates(engine::TemplateRegistry& registry) {
    UI::PopupManager::RegisterPopupTemplate<UI::PopupAllPlayerCoopPointGatheringEvent>(registry, UI::BuildPopupStandIn);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupTeamCompetitionEvent>(registry, UI::BuildPopupStandIn);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupTeamCompetitionEventSelectTeam>(registry, UI::BuildPopupStandIn);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupTaskEvent>(registry, UI::BuildPopupStandIn);
    RegisterTeamCompetitionTemplates(registry);
}

}  // namespace Tonvale::Events
