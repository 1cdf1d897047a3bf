/*
 * Connects the course mode's scenes and popups with the functions that build their object trees,
 * so that the scene and popup managers can create them from the registry.
 */
#include "features/course/CourseTemplates.h"

#include "features/course/PopupSlotMachine.h"
#include "features/course/SceneDarkAreaResult.h"
#include "features/course/SceneDarkArea2.h"
#include "features/course/SceneDarkMoon.h"
#include "features/course/DarkAreaTemplates.h"
#include "features/course/darkmoon/DarkMoonTemplates.h"
#include "features/course/darkmoon/PopupDarkMoonRandomPlay.h"
#include "features/course/darkmoon/PopupDarkMoonRerunShop.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"

namespace Tonvale::Course {

// The class in the template argument and the builder beside it must belong together. Scenes are
// registered through SceneManager and popups through PopupManager, all into the same registry, so
// a new screen needs its line here with the manager of its kind.
void RegisterTemplates(engine::TemplateRegistry& registry) {
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<UI::SceneDarkMoon>(registry, UI::BuildSceneDarkMoon);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupDarkMoonRandomPlay>(registry, UI::BuildPopupDarkMoonRandomPlay);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupDarkMoonRerunShop>(registry, UI::BuildPopupDarkMoonRerunShop);
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<UI::SceneDarkAreaResult>(registry, UI::BuildSceneDarkAreaResult);
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<UI::SceneDarkArea2>(registry, UI::BuildSceneDarkArea2);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupSlotMachine>(registry, UI::BuildPopupSlotMachine);
}

}  // namespace Tonvale::Course
