#include "features/characters/CharactersTemplates.h"

#include "features/characters/SceneCollection.h"
#include "frame/scenes/SceneManager.h"

namespace Tonvale::Characters {

void RegisterTemplates(engine::TemplateRegistry& registry) {
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<UI::SceneCollection>(registry, UI::BuildSceneStandIn);
}

}  // namespace Tonvale::Characters
