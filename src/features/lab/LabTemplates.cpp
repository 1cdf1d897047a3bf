#include "features/lab/LabTemplates.h"

#include "features/lab/SceneZuzuLab.h"
#include "frame/scenes/SceneManager.h"

namespace Tonvale::Lab {

void RegisterTemplates(engine::TemplateRegistry& registry) {
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<UI::SceneZuzuLab>(registry, UI::BuildSceneStandIn);
}

}  // namespace Tonvale::Lab
