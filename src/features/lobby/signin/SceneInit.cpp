/*
 * Brings the app from launch to the title scene. Awake applies settings that hold for the whole
 * run, OnInit sets language and screen and then starts InitAsync, and Start sets up push messaging
 * and ads on a separate path that InitAsync does not wait for. InitAsync is the ordered part:
 * permission, then splash, fonts and texts side by side, then the audio clock check and the scene
 * change.
 */
#include "features/lobby/signin/SceneInit.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/InputActions.h"
#include "features/lobby/signin/SceneLogin2.h"
#include "frame/data/DataEncryptor.h"
#include "frame/data/PoolManager.h"
#include "frame/localisation/FontManager.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/services/AdManager.h"
#include "frame/services/AmplitudeManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Log.h"
#include "frame/util/Util.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/EventService.h"
#include "platform/services/Permissions.h"
#include "platform/services/PushMessaging.h"
#include "ui/kit/widgets/AnimationController.h"

namespace Tonvale::UI {

using VodiVoza::LoomTaskExtension;
using VodiVoza::LoomTaskLevel;
using VodiVoza::UI::SceneManager;

void SceneInit::Awake() {
    const int32_t frameRate = UserConfigs::TargetFrameRate.Value();
    engine::Time::SetTargetFrameRate(frameRate);
    // Input is polled at the same rate as the frames: a target of 60 gives 60.0 here.
    engine::InputSystem::SetPollingFrequency(static_cast<float>(frameRate));
    // A second start-up in the same run (the login restart does not come here) must not start it twice.
    if (!AmplitudeManager::isAmplitudeInitiated) AmplitudeManager::Init();
    AmplitudeManager::SetUser(false);
    // Switched off at each start-up, so a value left on earlier does not carry over.
    UserConfigs::AutoMode.SetValue(false);
    Helper::DataEncryptor::Init();
    engine::Application::SetRunInBackground(false);
    VodiVoza::PoolManager::InitPool();
}

void SceneInit::OnInit(const VodiVoza::UI::ISceneParameters&) {
    SceneManager::loaded = true;
    if (AnimationInit) AnimationInit->AnimationInit(0.0f, std::string(InitClip), -1.0f);
    // The language has to be set before InitAsync starts below, because that task loads the texts.
    L::SetLanguage(UserConfigs::Language.Value());
    Util::SetSystemValue();
    Util::SetScreen();
    if (engine::Ref<SceneManager> manager = SceneManager::singleton) manager->SetCheatManager();
    LoomTaskExtension::Run(InitAsync(this), LoomTaskLevel::LEVEL_0);
}

// The two services are independent: a failed dependency check leaves collection and the push
// handlers unset, while the ads are still initialised.
void SceneInit::Start() {
    // The answer may come on another thread: it only switches collection on and sets the handlers.
    platform::DeviceServices::Push().CheckDependencies([](platform::DependencyStatus status) {
        if (status != platform::DependencyStatus::Available) {
            Log::Error("Could not resolve all push messaging dependencies: {0}", static_cast<int32_t>(status));
            return;
        }
        platform::DeviceServices::Events().SetCollectionEnabled(true);
        auto& push = platform::DeviceServices::Push();
        // Both handlers are static functions, so a message that arrives after this scene has
        // closed does not reach a destroyed object.
        push.SetTokenHandler(&SceneInit::OnTokenReceived);
        push.SetMessageHandler(&SceneInit::OnMessageReceived);
    });
    if (engine::Ref<AdManager> ads = AdManager::Instance) ads->Init();
}

void SceneInit::OnTokenReceived(const std::string&) { Log::Trace("Received a push registration token"); }

void SceneInit::OnMessageReceived(const platform::PushMessage& message) {
    Log::Trace("Received a new message from: " + message.From);
}

engine::Task<void> SceneInit::InitAsync(engine::Ref<SceneInit> self) {
    // Waited for before the splash starts, so the system's permission dialog does not cover the
    // animation.
    co_await CheckAndroidPermissionNotification();
    // Started without waiting, so texts load while the splash plays; the textsLoaded wait further
    // down collects the result.
    LoomTaskExtension::Run(L::RefreshLocalizationAsync(), LoomTaskLevel::LEVEL_0);
    LoomTaskExtension::Run(PlaySplashAnimation(self), LoomTaskLevel::LEVEL_0);
    if (engine::Ref<FontManager> fonts = FontManager::Instance) co_await fonts->InitFontAsync();
    // A missing scene or splash graphic counts as ended, otherwise this wait could not finish.
    engine::WaitUntil splashEnded([self] { return !self || !self->AnimationInit || !self->AnimationInit->IsPlaying(); });
    co_await splashEnded;
    // There is no time limit: the title scene uses L::Get for its texts, so it is not opened until
    // they are loaded.
    engine::WaitUntil textsLoaded([] { return L::IsInitialized(); });
    co_await textsLoaded;
    SceneManager::IsCanCheckDspTime = true;
    if (engine::Ref<SceneManager> manager = SceneManager::singleton) co_await manager->CheckDspTimeAsync();
    SceneManager::SceneTo<SceneLogin2>(nullptr, VodiVoza::UI::SceneLoadingType::NONE, true);
}

engine::Task<void> SceneInit::PlaySplashAnimation(engine::Ref<SceneInit> self) {
    // The sound comes before the test of the graphic and plays even when no splash graphic is set.
    SceneManager::PlaySfx(std::string(SplashSfx), 1.0f, 0.0f);
    if (!self || !self->AnimationInit) co_return;
    co_await self->AnimationInit->Play(1.0f, "", true, nullptr);
}

engine::Task<void> SceneInit::CheckAndroidPermissionNotification() {
    if (engine::Application::Platform() != "Android") co_return;
    auto& permissions = platform::DeviceServices::Permissions();
    const std::string permission(PermissionNotifications);
    // Android asks for this permission at run time from level 33 on; on level 32 there is nothing
    // to request.
    if (engine::Application::AndroidApiLevel() < AndroidTargetVersion33) co_return;
    if (permissions.IsGranted(permission)) co_return;
    if (!UserConfigs::IsShowAndroidPermissionNotification(UserConfigs::IgnoreAndroidNotification)) co_return;
    // Stamped before asking, so a dismissed request waits its week like a refused one.
    UserConfigs::SetIgnoreEventTimeToNow(UserConfigs::IgnoreAndroidNotification);
    // No callback is passed, so the answer is not read here. The waits below only hold the
    // start-up until the dialog has gone.
    permissions.Request(permission, nullptr);
    // The dialog needs a moment to take the focus. Without this delay the app could still count as
    // focused and the next wait would end at once.
    co_await engine::Delay(PermissionWaitSeconds);
    engine::WaitUntil focused([] { return engine::Application::IsFocused(); });
    co_await focused;
}

}  // namespace Tonvale::UI
