// The play scene's pause switch and the entry of its end flow, both as far as the play needs them now,
// and the way out after a play that could not start.
#include "engine/audio/AudioSource.h"
#include "features/album/SceneReziAlbum.h"
#include "features/characters/SceneCollection.h"
#include "features/course/SceneDarkMoon.h"
#include "features/gacha/SceneGacha.h"
#include "features/lab/SceneZuzuLab.h"
#include "features/lobby/SceneLobby.h"
#include "features/missions/SceneAchievement.h"
#include "features/songs/ScenePlayList.h"
#include "features/story/SceneZoveChapterSelect.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/util/Log.h"
#include "play/field/screen/ControlGamePlayUI.h"
#include "play/field/screen/ControlIngamePause.h"
#include "play/scene/SceneGamePlay.h"

namespace Tonvale::UI {

void SceneGamePlay::Pause(bool paused) {
    // The note field's logic exists only once the load has set it up.
    if (!IngameNotePanel || !IngameNotePanel->IsSettedUp) return;
    IngameNotePanel->IsPaused = paused;
    engine::AudioSource* audio = UI ? UI->AudioPlayer.Get() : nullptr;
    if (paused) {
        if (audio) audio->Pause();
        controlIngameActionManager.ActionPause();
        if (IngamePause && !isFinished) IngamePause->Show(playType, track.TrackID, retry);
    } else {
        if (audio) audio->UnPause();
        controlIngameActionManager.ActionResume();
    }
}

engine::Task<void> SceneGamePlay::Exit(IngameEndState endState, bool isDead) {
    if (apiProgressing) co_return;
    apiProgressing = true;
    exitEndState = endState;
    exitIsDead = isDead;
    Log::Trace("play ended ({0}, dead {1})", static_cast<int32_t>(endState), isDead);
    co_return;
}

engine::Task<void> SceneGamePlay::LeaveAfterFailedDownload() {
    engine::Ref<SceneGamePlay> self(this);
    VodiVoza::LoomTaskExtension::Run(VodiVoza::UI::SceneManager::GamePlayLoadingOff(), VodiVoza::LoomTaskLevel::LEVEL_0);
    auto alert = PopupManager::ShowPopupAsync<PopupAlert>(PopupAlertArgs(L::Get("scene.message.networkerror")), true,
                                                           VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await alert;
    if (!self) co_return;
    SceneToRoot(sceneRoot);
}

void SceneGamePlay::SceneToRoot(SceneRoot root) {
    using VodiVoza::UI::SceneManager;
    switch (root) {
        case SceneRoot::SCENE_LOBBY:
        case SceneRoot::SCENE_SHOP: SceneManager::SceneTo<SceneLobby>(); return;
        case SceneRoot::SCENE_ROZEZUZ:
        case SceneRoot::SCENE_ROZEZUZ_MISSION:
        case SceneRoot::SCENE_ROZEZUZ_LINKEDMELODY: SceneManager::SceneTo<SceneZuzuLab>(); return;
        case SceneRoot::SCENE_COLLECTION: SceneManager::SceneTo<SceneCollection>(); return;
        case SceneRoot::SCENE_ZOVE:
        case SceneRoot::SCENE_ZOVE_STAGESELECT:
        case SceneRoot::SCENE_ZOVE_PARTSELECT: SceneManager::SceneTo<SceneZoveChapterSelect>(); return;
        case SceneRoot::SCENE_DARK_MOON: SceneManager::SceneTo<SceneDarkMoon>(); return;
        case SceneRoot::SCENE_STAGEMODE: SceneManager::SceneTo<SceneReziAlbum>(); return;
        case SceneRoot::SCENE_GACHA: SceneManager::SceneTo<SceneGacha>(); return;
        case SceneRoot::SCENE_ACHIEVEMENT: SceneManager::SceneTo<SceneAchievement>(); return;
        case SceneRoot::NONE:
        case SceneRoot::SCENE_PLAYLIST: break;
    }
    SceneManager::SceneTo<ScenePlayList>();
}

}  // namespace Tonvale::UI
