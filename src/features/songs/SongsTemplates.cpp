#include "features/songs/SongsTemplates.h"

#include "features/songs/ScenePlayList.h"
#include "frame/scenes/SceneManager.h"

namespace Tonvale::Songs {

void RegisterTemplates(engine::TemplateRegistry& registry) {
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<UI::ScenePlayList>(registry);
}

}  // namespace Tonvale::Songs
