#include "features/gacha/GachaTemplates.h"

#include "features/gacha/SceneGacha.h"
#include "frame/scenes/SceneManager.h"

namespace Tonvale::Gacha {

void RegisterTemplates(engine::TemplateRegistry& registry) {
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<UI::SceneGacha>(registry);
}

}  // namespace Tonvale::Gacha
