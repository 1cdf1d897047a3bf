#include "features/lobby/LobbyTemplates.h"

#include "features/lobby/tutorials/GuideTemplates.h"
#include "features/lobby/HomeTemplates.h"
#include "features/lobby/signin/LoginTemplates.h"
#include "features/lobby/tutorials/TutorialTemplates.h"

#include "engine/core/Templates.h"
#include "features/lobby/SceneLobby.h"
#include "features/lobby/SceneLobbyTemplate.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"

namespace Tonvale::Lobby {

using VodiVoza::UI::SceneManager;

void RegisterTemplates(engine::TemplateRegistry& registry) {
    RegisterLoginTemplates(registry);
    SceneManager::RegisterSceneTemplate<UI::SceneLobby>(registry, BuildSceneLobby);
    RegisterGuideTemplates(registry);
    RegisterHomeTemplates(registry);
    RegisterTutorialTemplates(registry);
}

}  // namespace Tonvale::Lobby
