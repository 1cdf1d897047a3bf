#include "features/songs/SongsTemplates.h"

#include "features/songs/ScenePlayList.h"
#include "features/songs/ScenePlayListTemplate.h"
#include "features/songs/astral/AstralTemplates.h"
#include "features/songs/popups/SongPopupTemplates.h"
#include "frame/scenes/SceneManager.h"

namespace Tonvale::Songs {

void RegisterTemplates(engine::TemplateRegistry& registry) {
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<UI::ScenePlayList>(registry, UI::BuildScenePlayList);
    UI::RegisterSongPopupTemplates(registry);
    UI::RegisterAstralTemplates(registry);
}

}  // namespace Tonvale::Songs
