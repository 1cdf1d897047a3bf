#include "features/story/LabStoryTemplates.h"

#include "engine/core/Templates.h"
#include "features/story/PopupLabStory.h"
#include "features/story/PopupStory2.h"
#include "frame/popups/PopupManager.h"

namespace Tonvale::Story {

void RegisterLabStoryTemplates(engine::TemplateRegistry& registry) {
    UI::PopupManager::RegisterPopupTemplate<UI::PopupLabStory>(registry, UI::BuildPopupStandIn);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupStory2>(registry, UI::BuildPopupStandIn);
}

}  // namespace Tonvale::Story
