#include "features/course/CourseTemplates.h"

#include "features/course/SceneDarkAreaResult.h"
#include "features/course/SceneDarkMoon.h"
#include "frame/scenes/SceneManager.h"

namespace Tonvale::Course {

void RegisterTemplates(engine::TemplateRegistry& registry) {
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<UI::SceneDarkMoon>(registry);
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<UI::SceneDarkAreaResult>(registry);
}

}  // namespace Tonvale::Course
