#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "frame/scenes/Scene.h"

class AnimationController;

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace Tonvale::UI {

class CButton;
class CRichText;
class ControlPreviewPlaySkin;

// The steps of the kiosk questions, each an index into GroupStep.
enum class UserSelectStep : int32_t {
    SELECT_LANGUAGE = 0,
    DO_RHYTHMGAME = 1,
    WHAT_RHYTHMGAME = 2,
    MOBILE_DETAIL = 3,
    ARCADE_DETAIL = 4,
    PC_DETAIL = 5,
    SELECT_PANELMODE = 6,
    DO_ORUNA = 7,
    SELECT_DIFFICULTY = 8,
};

// The clips of the start layer, addressed by the member's name.
enum class AnimationLoadingType : int32_t {
    SCENE_FESTIVAL_LOADING_OPEN = 0,
    SCENE_FESTIVAL_LOADING_CLOSE = 1,
};

// The exhibition kiosk's front scene: a start layer that waits for a touch, then the visitor's questions;
// the play settings the last visitor changed are reset, and the answers travel with the play list into
// the play and the exhibition play log. Exhibition build only.
class SceneFestival : public VodiVoza::UI::Scene {
public:
    static constexpr std::string_view TypeName = "SceneFestival";
    static constexpr int32_t DefaultPanelSticker = 1;
    static constexpr int32_t VerticalPanelSticker = 2;
    static constexpr float PcScale = 1.4f;
    static constexpr std::string_view OpenClip = "SCENE_FESTIVAL_LOADING_OPEN";
    static constexpr std::string_view CloseClip = "SCENE_FESTIVAL_LOADING_CLOSE";
    static constexpr std::size_t StepCount = 9;

    static std::string AnimationLoadingName(AnimationLoadingType type);

    VodiVoza::UI::IndicatorFlags IndicatorFlags() const override { return VodiVoza::UI::IndicatorFlags::NONE; }
    std::string SceneTitle() const override { return "festival"; }
    // Ignores its parameters.
    void OnInit(const VodiVoza::UI::ISceneParameters& sceneParameters) override;
    void OnEnterFrame(float) override {}
    void OnClose() override {}
    // Goes a step back as the shown step's back button does; the first question has none.
    void OnBackKey() override;

    // Shows the group of `step` and hides every other.
    void ActiveStep(UserSelectStep step);
    // The language setting and the lookup's language.
    void SetLanguage(const std::string& languageKey);
    void OnClickLanguageButton(const std::string& languageKey);
    // Lunatic mode, game mode and rule set off, the landscape view, sticker slot 1; each saved at once.
    static void ResetUserConfigs();
    // Releases the previews and opens the play list with the three answers.
    void EndScene();
    // The three answers as warnings (debug aid).
    void Log() const;
    UserSelectStep CurrentStep() const { return currentStep; }

    // Set by the template.
    engine::Ref<UI::ControlPreviewPlaySkin> ControlPreviewPlaySkin;
    engine::Ref<UI::ControlPreviewPlaySkin> ControlPreviewPlaySkinDefault;
    engine::Ref<UI::ControlPreviewPlaySkin> ControlPreviewPlaySkinVertical;
    engine::Ref<engine::RectTransform> RectMain;
    engine::Ref<engine::Image> ImageLoading;
    engine::Ref<CRichText> TextLoading;
    engine::Ref<engine::RectTransform> RectLoading;
    engine::Ref<::AnimationController> AnimationLoading;
    engine::Ref<CButton> ButtonLoading;
    std::vector<engine::Ref<engine::GameObject>> GroupStep;

    engine::Ref<CButton> CButtonLanguageKO, CButtonLanguageJP, CButtonLanguageEN;
    engine::Ref<CButton> ButtonDoRhythmGameYes, ButtonDoRhythmGameNo, CButtonBackToStep0;
    engine::Ref<CButton> ButtonDefaultView, ButtonVerticalView, ButtonSelectModeBack;
    engine::Ref<CButton> ButtonOruna, ButtonMobile, ButtonArcade, ButtonPC, ButtonETC, ButtonBackToStep1;
    std::vector<engine::Ref<CButton>> ButtonMobileDetails, ButtonArcadeDetails, ButtonPCDetails, ButtonBackToStep2s;
    engine::Ref<CButton> ButtonDoPlayOruna, ButtonNotPlayOruna, ButtonBackSelectDifficulty;
    engine::Ref<CButton> ButtonDifficulty0, ButtonDifficulty1, ButtonDifficulty2, ButtonDifficulty3;

    // The visitor's answers: plays rhythm games; which kind (0 this game, 1 mobile, 2 arcade, 3 PC, 4 other,
    // 5 by the difficulty path); the chosen detail or difficulty.
    bool Step_DoRhythmGameValue = false;
    int32_t Step_WhatRhythmGameValue = 0;
    int32_t Step_DetailGameValue = 0;

private:
    void BindButtons();
    void Bind(CButton* button, std::function<void()> action);
    void GoTo(UserSelectStep step);
    void OnClickStart();
    static engine::Task<void> LoadingAsync(engine::Ref<SceneFestival> self);
    static engine::Task<void> StartAsync(engine::Ref<SceneFestival> self);

    UserSelectStep currentStep = UserSelectStep::DO_ORUNA;
};

}  // namespace Tonvale::UI
