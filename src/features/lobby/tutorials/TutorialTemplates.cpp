/*
 * Registers the builder function of the panel tutorial popup, with the popup's type as template
 * argument, in the registry the caller passes in.
 */
#include "features/lobby/tutorials/TutorialTemplates.h"

#include "engine/core/Templates.h"
#include "features/lobby/tutorials/PanelTutorialTemplate.h"
#include "features/lobby/tutorials/PopupPanelTutorial.h"
#include "frame/popups/PopupManager.h"

namespace Tonvale::Lobby {

void RegisterTutorialTemplates(engine::TemplateRegistry& registry) {
    UI::PopupManager::RegisterPopupTemplate<UI::PopupPanelTutorial>(registry, UI::BuildPopupPanelTutorial);
}

}  // namespace Tonvale::Lobby
