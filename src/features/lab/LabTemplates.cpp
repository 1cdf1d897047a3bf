/*
 * Registers BuildSceneZuzuLab as the builder of SceneZuzuLab, through SceneManager, in the
 * registry the caller passes.
 */
#include "features/lab/LabTemplates.h"

#include "features/lab/SceneZuzuLab.h"
#include "features/lab/SceneZuzuLabTemplate.h"
#include "frame/scenes/SceneManager.h"

namespace Tonvale::Lab {

void RegisterTemplates(engine::TemplateRegistry& registry) {
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<UI::SceneZuzuLab>(registry, BuildSceneZuzuLab);
}

}  // namespace Tonvale::Lab
