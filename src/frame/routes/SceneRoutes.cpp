// The scenes, the sign-in popups and the play-loading screen, as the shared folders reach them.
#include "frame/routes/Routes.h"

#include <utility>

#include "engine/core/Task.h"
#include "features/album/scene/SceneReziAlbum.h"
#include "features/characters/SceneCollection.h"
#include "features/course/SceneDarkMoon.h"
#include "features/gacha/SceneGacha.h"
#include "features/lab/SceneZuzuLab.h"
#include "features/lobby/SceneLobby.h"
#include "features/lobby/signin/PopupEmailVerification2.h"
#include "features/lobby/signin/PopupLogin2.h"
#include "features/lobby/signin/PopupSetNickName2.h"
#include "features/lobby/signin/SceneInit.h"
#include "features/lobby/signin/SceneLogin2.h"
#include "features/missions/SceneAchievement.h"
#include "features/social/SocketHelper.h"
#include "features/songs/ScenePlayList.h"
#include "features/story/mode/SceneZoveChapterSelect.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneRoot.h"
#include "frame/tasks/LoomTask.h"
#include "models/catalogue/Track.h"
#include "models/festival/KioskPlayRecord.h"
#include "net/socket/SocketIOBase.h"
#include "play/field/screen/ControlGamePlayLoading.h"

namespace Tonvale::Routes {

namespace {

using VodiVoza::UI::SceneLoadingType;
using VodiVoza::UI::SceneManager;

// The scene changes of this folder go through here, so they all use the same arguments: no scene
// arguments and no loading type. A route that needs either must call the scene manager itself.
template <class T>
void SceneToAtOnce() {
    SceneManager::SceneTo<T>(nullptr, SceneLoadingType::NONE, true);
}

// Shared by the nickname and e-mail steps. It waits for the popup to close and then reads the
// answer from it, so T needs a const Result() that converts to bool.
template <class T, class A>
engine::Task<bool> AskSignInStep(A args) {
    // Kept in a variable, since the popup is fetched from this operation again after the wait.
    auto popup = UI::PopupManager::ShowPopupAsync<T>(std::move(args), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    co_await popup;
    const T* closed = popup.Popup();
    // No popup counts as not finished: a null pointer gives false, and so does a popup whose
    // Result() is false.
    co_return closed && closed->Result();
}

// Looked up on each call rather than cached, so it follows the current scene manager. Without a
// manager the reference is empty, and callers have to test it before use.
engine::Ref<UI::ControlGamePlayLoading> PlayLoadingScreen() {
    SceneManager* manager = SceneManager::singleton.Get();
    return manager ? manager->ControlGamePlayLoading : engine::Ref<UI::ControlGamePlayLoading>();
}

}  // namespace

void SceneToStart() { SceneToAtOnce<UI::SceneInit>(); }

void SceneToTitle() { SceneToAtOnce<UI::SceneLogin2>(); }

// Several roots share a scene: SCENE_ROZEZUZ_MISSION opens the same scene as SCENE_ROZEZUZ, and
// the stage and part selections of SCENE_ZOVE both open the chapter selection. Which root was
// asked for is not passed on. An unlisted root leaves the current scene in place.
void SceneToSceneRoot(SceneRoot sceneRoot) {
    switch (sceneRoot) {
        case SceneRoot::SCENE_LOBBY: SceneToAtOnce<UI::SceneLobby>(); return;
        case SceneRoot::SCENE_ROZEZUZ:
        case SceneRoot::SCENE_ROZEZUZ_MISSION:
        case SceneRoot::SCENE_ROZEZUZ_LINKEDMELODY: SceneToAtOnce<UI::SceneZuzuLab>(); return;
        case SceneRoot::SCENE_COLLECTION: SceneToAtOnce<UI::SceneCollection>(); return;
        case SceneRoot::SCENE_ZOVE:
        case SceneRoot::SCENE_ZOVE_STAGESELECT:
        case SceneRoot::SCENE_ZOVE_PARTSELECT: SceneToAtOnce<UI::SceneZoveChapterSelect>(); return;
        case SceneRoot::SCENE_DARK_MOON: SceneToAtOnce<UI::SceneDarkMoon>(); return;
        case SceneRoot::SCENE_PLAYLIST: SceneToAtOnce<UI::ScenePlayList>(); return;
        case SceneRoot::SCENE_STAGEMODE: SceneToAtOnce<UI::SceneReziAlbum>(); return;
        case SceneRoot::SCENE_GACHA: SceneToAtOnce<UI::SceneGacha>(); return;
        case SceneRoot::SCENE_ACHIEVEMENT: SceneToAtOnce<UI::SceneAchievement>(); return;
        default: return;
    }
}

bool IsHomeSceneCurrent() { return SceneManager::IsCurrentSceneVisited<UI::SceneLobby>(); }

void OpenOwnProfileFromHome() {
    // The cast gives null both for no current scene and for a scene of another class, so one test
    // covers the two.
    auto* lobby = dynamic_cast<UI::SceneLobby*>(SceneManager::GetCurrentScene());
    // The task is handed to the runner and not awaited, so this returns before the profile popup
    // is done. Until LobbyReady is set the request is dropped, not queued.
    if (lobby && lobby->LobbyReady) VodiVoza::LoomTaskExtension::Run(lobby->OpenMyProfile(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

void OnApplicationPause(bool paused) { SocketHelper::NotifyPause(paused); }

// Hands the caller's share of the connection to SocketHelper, which holds the state that the other
// socket entries here read, close and reset.
void SetCurrentSocket(std::shared_ptr<SocketIOBase> connection) { SocketHelper::SetSocket(std::move(connection)); }

std::string SocketRoomCode() { return SocketHelper::RoomCode(); }

void DisConnectSocket() { SocketHelper::DisConnectSocket(); }

engine::Task<void> SocketDisConnectedAsync() { return SocketHelper::DisConnectedAsync(); }

void ResetSocketStatics() { SocketHelper::Reset(); }

// Without a loading screen the task simply ends, so callers need no check of their own. The track
// is taken by value because the coroutine may outlive the caller's copy.
engine::Task<void> PlayLoading(Models::Track track) {
    engine::Ref<UI::ControlGamePlayLoading> screen = PlayLoadingScreen();
    if (!screen) co_return;
    // Activated before SetLoading, so that the screen is already live while it loads.
    screen->GetGameObject().SetActive(true);
    co_await screen->SetLoading(std::move(track));
}

engine::Task<void> PlayLoading(std::vector<Models::Track> trackList, int32_t currentIndex, int32_t albumID) {
    engine::Ref<UI::ControlGamePlayLoading> screen = PlayLoadingScreen();
    if (!screen) co_return;
    screen->GetGameObject().SetActive(true);
    co_await screen->SetLoading(std::move(trackList), currentIndex, albumID);
}

// Unlike PlayLoading it does not activate the screen's object, and neither do the animation and
// closing entries below: they work on the screen in the state it is in.
engine::Task<void> PlayLoadingWait(std::vector<Models::Track> trackList, int32_t currentIndex, int32_t albumID) {
    engine::Ref<UI::ControlGamePlayLoading> screen = PlayLoadingScreen();
    if (screen) co_await screen->SetLoadingWait(std::move(trackList), currentIndex, albumID);
}

engine::Task<void> PlayLoadingAnimation() {
    engine::Ref<UI::ControlGamePlayLoading> screen = PlayLoadingScreen();
    if (screen) co_await screen->PlayAnimationLoading();
}

engine::Task<void> PlayLoadingOff() {
    engine::Ref<UI::ControlGamePlayLoading> screen = PlayLoadingScreen();
    if (screen) co_await screen->CloseLoading();
}

// Returns at once and reports no outcome, unlike the two AskSignInStep popups.
void ShowLoginPopup() {
    UI::PopupManager::ShowPopup<UI::PopupLogin2>(UI::PopupLoginArgs(), true, VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
}

namespace {
// One table for the whole program. Its members start as null constants, so it is ready before any
// code runs, even code that runs during start-up.
KioskRoutes kioskRoutes;
}  // namespace

// Replaces the whole table: installing routes with only sceneToFestival set also clears an earlier
// logPlay.
void SetKioskRoutes(KioskRoutes routes) { kioskRoutes = routes; }

void SceneToFestival() {
    if (kioskRoutes.sceneToFestival) kioskRoutes.sceneToFestival();
}

// Tests its own pointer, since a table may hold one route without the other. With no logPlay the
// record is dropped and the task ends normally.
engine::Task<void> LogKioskPlay(Models::KioskPlayRecord play) {
    if (kioskRoutes.logPlay) co_await kioskRoutes.logPlay(std::move(play));
}

engine::Task<bool> AskNickname() { return AskSignInStep<UI::PopupSetNickName2>(UI::PopupSetNickName2Args(true)); }

engine::Task<bool> AskEmailVerification() {
    return AskSignInStep<UI::PopupEmailVerification2>(UI::PopupEmailVerification2Args(false));
}

}  // namespace Tonvale::Routes
