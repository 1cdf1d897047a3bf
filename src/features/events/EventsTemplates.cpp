/*
 * Gathers the template registrations of the event features behind one call. RegisterTemplates
 * passes the same registry to one function per feature, and each of those adds its own keys. A new
 * event feature needs its include and its line here to be part of that call.
 */
#include "features/events/EventsTemplates.h"

#include "features/events/CoopEventTemplates.h"
#include "features/events/EventBannerTemplates.h"
#include "features/events/SpecialEventTemplates.h"
#include "features/events/TaskEventTemplates.h"
#include "features/events/TeamCompetitionScreensTemplates.h"
#include "features/events/TeamMissionTemplates.h"
#include "features/events/teamcompetition/TeamCompetitionTemplates.h"
#include "frame/popups/PopupManager.h"

namespace Tonvale::Events {

void RegisterTemplates(engine::TemplateRegistry& registry) {
    RegisterTeamMissionTemplates(registry);
    RegisterEventBannerTemplates(registry);
    RegisterCoopEventTemplates(registry);
    RegisterTeamCompetitionTemplates(registry);
    RegisterTaskEventTemplates(registry);
    RegisterSpecialEventTemplates(registry);
    RegisterTeamCompetitionScreensTemplates(registry);
}

}  // namespace Tonvale::Events
