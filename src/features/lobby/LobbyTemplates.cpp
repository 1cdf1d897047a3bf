#include "features/lobby/LobbyTemplates.h"

#include "features/lobby/GuideTemplates.h"
#include "features/lobby/TutorialTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Text.h"
#include "features/lobby/PopupEmailVerification2.h"
#include "features/lobby/PopupLogin2.h"
#include "features/lobby/PopupSetNickName2.h"
#include "features/lobby/SceneInit.h"
#include "features/lobby/SceneLobby.h"
#include "features/lobby/SceneLogin2.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"

namespace Tonvale::Lobby {

using VodiVoza::UI::SceneManager;

void RegisterTemplates(engine::TemplateRegistry& registry) {
    SceneManager::RegisterSceneTemplate<UI::SceneInit>(registry);
    SceneManager::RegisterSceneTemplate<UI::SceneLogin2>(registry, [](engine::GameObject& root, UI::SceneLogin2& scene) {
        auto status = engine::GameObject::CreateUI("TextStatus", &root);
        scene.TextStatus = &status->AddComponent<engine::Text>();
    });
    SceneManager::RegisterSceneTemplate<UI::SceneLobby>(registry);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupLogin2>(registry);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupSetNickName2>(registry);
    UI::PopupManager::RegisterPopupTemplate<UI::PopupEmailVerification2>(registry);
    RegisterGuideTemplates(registry);
    RegisterTutorialTemplates(registry);
}

}  // namespace Tonvale::Lobby
