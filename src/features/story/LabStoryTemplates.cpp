#include "features/story/LabStoryTemplates.h"

#include "engine/core/Templates.h"
#include "features/story/PopupLabStory.h"
#include "features/story/StoryPlayerTemplate.h"
#include "frame/popups/PopupManager.h"

namespace Tonvale::Story {

void RegisterLabStoryTemplates(engine::TemplateRegistry& registry) {
    UI::PopupManager::RegisterPopupTemplate<UI::PopupLabStory>(registry, UI::BuildPopupStandIn);
    RegisterStoryPlayerTemplates(registry);
}

}  // namespace Tonvale::Story
