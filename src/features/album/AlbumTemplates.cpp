#include "features/album/AlbumTemplates.h"

#include "features/album/SceneReziAlbum.h"
#include "frame/scenes/SceneManager.h"

namespace Tonvale::Album {

void RegisterTemplates(engine::TemplateRegistry& registry) {
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<UI::SceneReziAlbum>(registry);
}

}  // namespace Tonvale::Album
