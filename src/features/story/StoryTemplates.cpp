#include "features/story/StoryTemplates.h"

#include "features/story/LabStoryTemplates.h"
#include "features/story/PopupSimpleEvent.h"
#include "features/story/SceneZoveChapterSelect.h"
#include "features/story/SceneZovePartSelect.h"
#include "features/story/SceneZoveStageSelect.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"

namespace Tonvale::Story {

void RegisterTemplates(engine::TemplateRegistry& registry) {
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<UI::SceneZoveChapterSelect>(registry);
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<UI::SceneZoveStageSelect>(registry);
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<UI::SceneZovePartSelect>(registry);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupSimpleEvent>(registry);
    RegisterLabStoryTemplates(registry);
}

}  // namespace Tonvale::Story
