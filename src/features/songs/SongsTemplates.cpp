#include "features/songs/SongsTemplates.h"

#include "features/songs/ScenePlayList.h"
#include "features/songs/ScenePlayListTemplate.h"
#include "features/songs/astral/AstralTemplates.h"
#include "features/songs/popups/SongPopupTemplates.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "play/adplay/PopupAdPlayOption.h"

namespace Tonvale::Songs {

void RegisterTemplates(engine::TemplateRegistry& registry) {
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<UI::ScenePlayList>(registry, UI::BuildScenePlayList);
    UI::RegisterSongPopupTemplates(registry);
    UI::RegisterAstralTemplates(registry);
    // Song select opens the ad-play options; the popup stands in until the ad play lands.
    UI::PopupManager::RegisterPopupTemplate<UI::PopupAdPlayOption>(registry);
}

}  // namespace Tonvale::Songs
