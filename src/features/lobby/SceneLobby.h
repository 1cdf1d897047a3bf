#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "features/lobby/LobbyContentType.h"
#include "frame/scenes/Scene.h"
#include "frame/scenes/SceneManager.h"

class AnimationController;

namespace Tonvale::UI {

class CButton;
class ControlBackgroundGenerator;
class ControlLobbyAchievement;
class ControlLobbyCollectaion;
class ControlLobbyContentBase;
class ControlLobbyDarkArea;
class ControlLobbyEventGenerator;
class ControlLobbyFreePlay;
class ControlLobbyFriend;
class ControlLobbyMail;
class ControlLobbyMultiPlay;
class ControlLobbyNotice;
class ControlLobbyPeriodicMission;
class ControlLobbyShop;
class ControlLobbyStageMode;
class ControlLobbyStoryMode;
class ControlLobbyTutorial;
class ControlLobbyWish;
class ControlLobbyZuzuLab;
class ControlMainDialog;
class ControlPreventTouch;

// The home scene: the main character over the player's background, the event banners and column, and
// fourteen content buttons in four corner groups. Every entry runs one opening sequence (the prologue,
// the first calibration, the home tutorial, the team selection, the notices and event popups) before it
// takes touches; a content button's type is routed to its scene or popup, and leaving plays the corner
// groups backwards first. The back key asks to quit only here.
class SceneLobby : public VodiVoza::UI::Scene {
public:
    static constexpr std::string_view TypeName = "SceneLobby";

    // The corner groups, in the order of AnimationControllerList; each plays the clip of its name.
    enum class LobbyAnimationType : int32_t {
        SCENE_LOBBY_TOPLEFT = 0,
        SCENE_LOBBY_RIGHT = 1,
        SCENE_LOBBY_BOTTOMLEFT = 2,
        SCENE_LOBBY_BOTTOMRIGHT = 3,
    };
    static std::string LobbyAnimationName(LobbyAnimationType type);
    static constexpr float FadeAnimationInterval = 0.1f;

    VodiVoza::UI::IndicatorFlags IndicatorFlags() const override { return VodiVoza::UI::IndicatorFlags::ALL; }
    std::string SceneTitle() const override { return "lobby"; }
    // The entry steps; the parameters are not read.
    void OnInit(const VodiVoza::UI::ISceneParameters& sceneParameters) override;
    void OnEnterFrame(float) override {}
    void OnClose() override {}

    // Hides the scene, shows the player's own profile until it closes and shows the scene again.
    engine::Task<void> OpenMyProfile();
    // Routes a content button's type to its scene or popup.
    void ContentAction(LobbyContentType lobbyContentType);
    // Plays the leave animation, then changes to scene T from the built-in templates.
    template <class T>
    engine::Task<void> SceneToBeforeAnim(std::shared_ptr<const VodiVoza::UI::ISceneParameters> sp,
                                         VodiVoza::UI::SceneLoadingType loadingType);
    void SetLobbyReady(bool value) { LobbyReady = value; }
    void OnClickShowTutorial();

    std::vector<engine::Ref<::AnimationController>> AnimationControllerList;
    // The event-banner carousel (EventBannerHelper::BuildViewer).
    engine::Ref<engine::Component> ControlEventBannerViewer;
    engine::Ref<UI::ControlPreventTouch> ControlPreventTouch;
    engine::Ref<UI::ControlPreventTouch> ControlPreventTouchAnimation;
    engine::Ref<UI::ControlMainDialog> ControlMainDialog;
    engine::Ref<UI::ControlBackgroundGenerator> ControlBackground;
    engine::Ref<UI::ControlLobbyEventGenerator> ControlLobbyEventGenerator;
    engine::Ref<UI::ControlLobbyTutorial> ControlLobbyTutorial;
    engine::Ref<CButton> ButtonTutorial;
    engine::Ref<UI::ControlLobbyFreePlay> ControlLobbyFreePlay;
    engine::Ref<UI::ControlLobbyMultiPlay> ControlLobbyMultiPlay;
    engine::Ref<UI::ControlLobbyStoryMode> ControlLobbyStoryMode;
    engine::Ref<UI::ControlLobbyStageMode> ControlLobbyStageMode;
    engine::Ref<UI::ControlLobbyWish> ControlLobbyWish;
    engine::Ref<UI::ControlLobbyDarkArea> ControlLobbyDarkArea;
    engine::Ref<UI::ControlLobbyZuzuLab> ControlLobbyZuzuLab;
    engine::Ref<UI::ControlLobbyCollectaion> ControlLobbyCollectaion;
    engine::Ref<UI::ControlLobbyShop> ControlLobbyShop;
    engine::Ref<UI::ControlLobbyMail> ControlLobbyMail;
    engine::Ref<UI::ControlLobbyNotice> ControlLobbyNotice;
    engine::Ref<UI::ControlLobbyFriend> ControlLobbyFriend;
    engine::Ref<UI::ControlLobbyAchievement> ControlLobbyAchievement;
    engine::Ref<UI::ControlLobbyPeriodicMission> ControlLobbyPeriodicMission;
    // The opening sequence has finished and no profile is open; the top bar opens the profile only then.
    bool LobbyReady = false;

private:
    void InitUI();
    void RefreshContent();
    engine::Task<void> SetupAsync();
    engine::Task<void> ShowPrologue();
    engine::Task<void> ShowPopupSync();
    void SetBgm();
    engine::Task<void> CheckAndShowLobbyTutorial();
    engine::Task<void> ShowLobbyTutorial();
    engine::Task<void> ShowNoticeAsync();
    engine::Task<void> OnClickContentButton(engine::Ref<ControlLobbyContentBase> controlLobbyContentBase);
    engine::Task<void> ShowPopupShopAsync();
    engine::Task<void> AnimationFadeIn(std::function<void()> actionFinish);
    engine::Task<void> AnimationFadeOut(std::function<void()> actionFinish);
    engine::Task<void> RefreshUserProfileAsync();
    engine::Task<void> RefreshBackgroundAsync(std::function<void()> onFinished);
    void ActionRefreshProfile();

    // The leave steps before the scene change.
    engine::Task<void> LeaveAnimation();
    // Ends a tutorial still playing and closes its spotlight, its lifted buttons back in their places.
    void EndTutorialForLeaving();
    bool leaving = false;
    // The corner groups' clips one 0.1 s after the other at `speed`, then the wait for all their ends.
    engine::Task<void> PlayCornerGroups(float speed, std::function<void()> actionFinish);
    std::vector<engine::Ref<ControlLobbyContentBase>> ContentButtons() const;
};

template <class T>
engine::Task<void> SceneLobby::SceneToBeforeAnim(std::shared_ptr<const VodiVoza::UI::ISceneParameters> sp,
                                                 VodiVoza::UI::SceneLoadingType loadingType) {
    engine::Ref<SceneLobby> self = this;
    co_await LeaveAnimation();
    if (!self) co_return;
    VodiVoza::UI::SceneManager::SceneTo<T>(std::move(sp), loadingType, true);
}

}  // namespace Tonvale::UI
