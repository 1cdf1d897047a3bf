#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/scenes/Scene.h"

class AnimationController;

namespace platform {
struct PushMessage;
}

namespace Tonvale::UI {

// The first scene: prepares the services every later scene relies on, asks for the notification
// permission at most once a week, shows the splash while fonts and texts load, checks that the audio
// clock runs and then opens the title scene.
class SceneInit : public VodiVoza::UI::Scene {
public:
    static constexpr std::string_view TypeName = "SceneInit";

    static constexpr std::string_view InitClip = "SCENE.init";
    static constexpr std::string_view clipName = "SCENE.init";
    static constexpr int32_t AndroidTargetVersion33 = 33;
    static constexpr std::string_view PermissionNotifications = "android.permission.POST_NOTIFICATIONS";
    static constexpr std::string_view SplashSfx = "sfx/sfx_splash_screen";
    // How long the permission step waits before it looks for the focus coming back.
    static constexpr double PermissionWaitSeconds = 0.5;

    VodiVoza::UI::IndicatorFlags IndicatorFlags() const override { return VodiVoza::UI::IndicatorFlags::NONE; }
    std::string SceneTitle() const override { return "init"; }
    void OnInit(const VodiVoza::UI::ISceneParameters& sceneParameters) override;
    void OnEnterFrame(float) override {}
    void OnClose() override {}

    // Push-messaging handlers: log lines only; the token itself is never written out.
    static void OnTokenReceived(const std::string& token);
    static void OnMessageReceived(const platform::PushMessage& message);

    // Ends at once off Android, below API level 33, with the permission granted or within 168 hours
    // of the last request; otherwise stores the hour stamp, asks, and waits for the focus to return.
    static engine::Task<void> CheckAndroidPermissionNotification();

    // The splash graphic's clips; set by the template.
    engine::Ref<::AnimationController> AnimationInit;

protected:
    // Frame rate and polling, analytics as a guest, auto-play off, the play-result cipher, no running in
    // the background, the shared pools.
    void Awake() override;
    // Push messaging, then the ads.
    void Start() override;

private:
    static engine::Task<void> InitAsync(engine::Ref<SceneInit> self);
    static engine::Task<void> PlaySplashAnimation(engine::Ref<SceneInit> self);
};

}  // namespace Tonvale::UI
