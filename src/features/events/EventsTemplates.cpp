#include "features/events/EventsTemplates.h"

#include "features/events/PopupAllPlayerCoopPointGatheringEvent.h"
#include "features/events/PopupTeamCompetitionEvent.h"
#include "frame/popups/PopupManager.h"

namespace Tonvale::Events {

void RegisterTemplates(engine::TemplateRegistry& registry) {
    UI::PopupManager::RegisterPopupTemplate<UI::PopupAllPlayerCoopPointGatheringEvent>(registry);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupTeamCompetitionEvent>(registry);
}

}  // namespace Tonvale::Events
