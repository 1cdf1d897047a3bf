/*
 * Runs the start-up chain that ends in the login scene. Awake prepares the pools and the
 * analytics, then OnInit marks the frame as loaded, starts the ads and launches StartUpAsync
 * without waiting for it. That coroutine applies the system settings and the language, waits for
 * the texts and then the fonts, and only then changes scene.
 */
#include "features/lobby/SceneInit.h"

#include "features/lobby/SceneLogin2.h"
#include "frame/data/PoolManager.h"
#include "frame/localisation/FontManager.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/services/AdManager.h"
#include "frame/services/AmplitudeManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Util.h"

namespace Tonvale::UI {

using VodiVoza::UI::SceneManager;

void SceneInit::Awake() {
    VodiVoza::PoolManager::InitPool();
    // Analytics from the first screen on, as a guest until the sign-in names the player.
    if (!AmplitudeManager::isAmplitudeInitiated) {
        AmplitudeManager::Init();
        AmplitudeManager::SetUser(false);
    }
}

void SceneInit::OnInit(const VodiVoza::UI::ISceneParameters&) {
    SceneManager::loaded = true;
    if (engine::Ref<AdManager> ads = AdManager::Instance) ads->Init();
    VodiVoza::LoomTaskExtension::Run(StartUpAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

engine::Task<void> SceneInit::StartUpAsync() {
    Util::SetSystemValue();
    Util::SetScreen();
    // Set before the refresh is started, so the refresh finds the chosen language in place.
    L::SetLanguage(UserConfigs::Language.Value());
    VodiVoza::LoomTaskExtension::Run(L::RefreshLocalizationAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
    // The refresh runs on its own; this wait is what keeps the fonts and the login scene behind
    // the texts.
    engine::WaitUntil textsLoaded([] { return L::IsInitialized(); });
    co_await textsLoaded;
    if (engine::Ref<FontManager> fonts = FontManager::Instance) co_await fonts->InitFontAsync();
    SceneManager::IsCanCheckDspTime = true;
    if (engine::Ref<SceneManager> manager = SceneManager::singleton)
        VodiVoza::LoomTaskExtension::Run(manager->CheckDspTimeAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
    SceneManager::SceneTo<SceneLogin2>(nullptr, VodiVoza::UI::SceneLoadingType::NONE, true);
}

}  // namespace Tonvale::UI
