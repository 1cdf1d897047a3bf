/*
 * Enters the song feature's scenes and popups in one template registry. Two list scenes are paired
 * here with the functions that build them; popups, astral parts and the ad-play option popup come
 * in through their own registration functions, which receive the same registry.
 */
#include "features/songs/SongsTemplates.h"

#include "features/songs/ScenePlayList.h"
#include "features/songs/ScenePlayListTemplate.h"
#include "features/songs/adplay/AdPlayListTemplate.h"
#include "features/songs/adplay/SceneAdPlayList.h"
#include "features/songs/astral/AstralTemplates.h"
#include "features/songs/popups/SongPopupTemplates.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "features/songs/adplay/AdPlayTemplates.h"

namespace Tonvale::Songs {

void RegisterTemplates(engine::TemplateRegistry& registry) {
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<UI::ScenePlayList>(registry, UI::BuildScenePlayList);
    UI::RegisterSongPopupTemplates(registry);
    UI::RegisterAstralTemplates(registry);
    // Song select opens the ad-play options.
    AdPlay::RegisterTemplates(registry);
    VodiVoza::UI::SceneManager::RegisterSceneTemplate<UI::SceneAdPlayList>(registry, UI::BuildSceneAdPlayList);
}

}  // namespace Tonvale::Songs
