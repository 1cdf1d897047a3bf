#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/scenes/Scene.h"
#include "play/options/IGlobalPlayOption.h"

class AnimationController;

namespace engine {
class GameObject;
}

namespace Tonvale::Models {
class DarkMoon;
}

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlDarkMoonAchievReward;
class ControlDarkMoonDefaultStage;
class ControlDarkMoonRank;
class ControlDarkMoonSpecialStage;
class ControlPreventTouch;

// The dark-moon screen: the current dark moon of one finger mode with its period, four default-stage
// cards, the special-stage card, the achievement strip, the random play, the rerun shop and the ranking,
// and the switch between thumb and multi-finger play. It loads the dark moons afresh each time it opens,
// and hides its parts behind the play options it opens.
class SceneDarkMoon : public VodiVoza::UI::Scene, public IGlobalPlayOption {
public:
    static constexpr std::string_view TypeName = "SceneDarkMoon";
    enum class AnimationType : int32_t { SCENE_DARKMOON = 0, CTR_BACKBUTTON = 1 };
    static std::string AnimationName(std::size_t index);
    // Between the starts of successive part animations.
    static constexpr float AnimationInterval = 0.1f;

    VodiVoza::UI::IndicatorFlags IndicatorFlags() const override;
    std::string SceneTitle() const override { return "darkmoon"; }
    void OnInit(const VodiVoza::UI::ISceneParameters& parameters) override;
    void OnEnterFrame(float) override {}
    void OnClose() override {}
    void OnBackKey() override;

    void InitDarkMoon();
    // The saved finger mode, or the other one for this visit when the saved one has no dark moon.
    void SetDarkMoonFromFingerMode();
    void SetIndicator();
    void RefreshUI();
    engine::Task<void> SetDarkMoonUIAsync();
    engine::Task<void> ChangeFingerModeAsync();

    engine::Task<void> AnimationBeforOpen() override;
    engine::Task<void> PlayOptionCloseAction() override;
    engine::Task<void> AnimationFadeIn();
    engine::Task<void> AnimationFadeOutClose();

    void OnClickThumbMode();
    void OnClickMultiFingerMode();
    void ActionPlayDarkMoon(ControlDarkMoonDefaultStage& card);
    void OnClickPlaySpecial();
    engine::Task<void> PlayDarkMoon(int32_t stageNum);
    engine::Task<void> DarkMoonRandomPlayAsync();
    void OnClickRandomPlay();
    void OnClickDarkMoonShop();
    void OnClickShowRank();
    void ShowPopupDarkMoonGudie();
    void ShowDarkMoonGuideFirst();
    engine::Task<void> MoveToLobby();

    engine::Ref<CButton> ButtonBack;
    engine::Ref<CButton> ButtonDarkMoonGuide;
    engine::Ref<CButton> ButtonShowRank;
    engine::Ref<CButton> ButtonThumbMode;
    engine::Ref<CButton> ButtonMultiFingerMode;
    engine::Ref<CButton> ButtonRandomPlay;
    engine::Ref<CButton> ButtonDarkMoonShop;
    engine::Ref<CRichText> TextPeriod;
    engine::Ref<CRichText> TextThumbPeriod;
    engine::Ref<CRichText> TextMultiPeriod;
    engine::Ref<UI::ControlPreventTouch> ControlPreventTouch;
    std::vector<engine::Ref<::AnimationController>> AnimationControllerList;
    std::vector<engine::Ref<ControlDarkMoonDefaultStage>> ControlDarkMoonPlayItemList;
    engine::Ref<UI::ControlDarkMoonSpecialStage> ControlDarkMoonSpecialStage;
    engine::Ref<UI::ControlDarkMoonAchievReward> ControlDarkMoonAchievReward;
    engine::Ref<UI::ControlDarkMoonRank> ControlDarkMoonRank;
    engine::Ref<engine::GameObject> RectThumbAlarm;
    engine::Ref<engine::GameObject> RectMultiAlarm;
    std::vector<engine::Ref<engine::GameObject>> RectThumbModeSelectList;
    std::vector<engine::Ref<engine::GameObject>> RectMultiFingerModeSelectList;

    bool isThumbMode = true;
    std::shared_ptr<Models::DarkMoon> currentDarkMoon;

private:
    void InitUI();
    engine::Task<void> SetupAsync();
    void SetBlock(bool on);
    // Starts each part's clip at `speed` from `first` on, a wait after each start.
    engine::Task<void> StartParts(std::size_t first, std::size_t last, float speed);
    engine::Task<void> PlayPart(std::size_t index, float speed);
};

}  // namespace Tonvale::UI
