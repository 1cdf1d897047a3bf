/*
 * Registers the tutorial popup's template by tying the PopupPanelTutorial type to its builder
 * function, so the popup manager can find it by type.
 */
#include "features/lobby/TutorialTemplates.h"

#include "engine/core/Templates.h"
#include "features/lobby/PanelTutorialTemplate.h"
#include "features/lobby/PopupPanelTutorial.h"
#include "frame/popups/PopupManager.h"

namespace Tonvale::Lobby {

void RegisterTutorialTemplates(engine::TemplateRegistry& registry) {
    UI::PopupManager::RegisterPopupTemplate<UI::PopupPanelTutorial>(registry, UI::BuildPopupPanelTutorial);
}

}  // namespace Tonvale::Lobby
