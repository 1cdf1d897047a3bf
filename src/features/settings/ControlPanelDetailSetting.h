#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Vector.h"
#include "features/settings/ControlPanelSettingBase.h"

class ControlPanelDetailSettingUI;

namespace engine {
class Slider;
class Toggle;
}  // namespace engine

namespace Tonvale::UI {

// The play-field settings of the play customisation: geometry, in-play sound and vibration, effects and a
// few play options. Geometry follows the sliders on the live preview every frame; most settings are
// written when the panel is left, some the moment their control changes.
class ControlPanelDetailSetting : public ControlPanelSettingBase {
public:
    static constexpr int32_t VsyncOff = 0;
    static constexpr int32_t VsyncOn = 1;
    static constexpr int32_t AntialisingNone = 0;
    static constexpr int32_t AntialisingX2 = 2;
    static constexpr int32_t AntialisingX4 = 4;
    enum class AnimationUiType : int32_t { CTR_SETTING_OPTIONUIROOT = 0 };
    // Group `index`'s clip: the type's name, or the decimal number past the last type.
    static std::string ClipName(size_t index);
    // The play field's tilt and the range of the judgement-line offset.
    static constexpr float PanelTiltDegrees = 50.0f;
    static constexpr float SystemGradeRange = 150.0f;
    static constexpr float waitAnimationTime = 0.1f;
    static constexpr float VerticalPanelSeconds = 0.5f;

    engine::Ref<::ControlPanelDetailSettingUI> UI;
    int32_t TimeScaleValue = 1;
    float screenWidth = 1280.0f;
    float PanelEdge = 240.0f;
    float GradeLine = 100.0f;
    float currentPanelEdge = 480.0f;
    bool isTouchPanel = false;
    bool UserSettingInitialize = false;
    engine::Vector2 PanelDefaultVec{50.0f, 0.0f};
    engine::Vector2 PanelPosition{0.0f, 0.0f};
    float PanelPositionValue = 0.0f;
    bool PreventPanelUpdate = false;

    void UiInit() override;
    engine::Task<void> SetupAsync() override;
    engine::Task<void> FadeUI(bool isOn) override;
    engine::Task<void> SettingFinish() override;

    // Each frame, from the popup: the geometry sliders onto the preview.
    void PanelUpdate();
    void ClickButtonOptionUI(int32_t index);
    // Reads the stored settings into the controls.
    void PanelDetailSettingInit();
    void SevePanelDetail();
    // The judgement-line offset the system label shows, -150 to 150; 0 when the label is not a number.
    float GetSystemDistance() const;
    engine::Task<void> FadeAllUiAnimation(float speed);
    engine::Task<void> HideAllUI();
    engine::Task<void> ShowAllUI();
    engine::Task<void> ClickNoteSpeedButton();
    engine::Task<void> ClickSyncButton();
    void ClickSoundReset();
    void ClickPanelReset();
    void ClickKeyboardSetting();
    void ClickTimeScale();
    void ClickCheatGroup(int32_t group);
    void SetPanelLaser(bool isOn);
    void SetVsync(int32_t value);
    void SetAntialising(int32_t value);
    void SetFullscreen(bool isOn);
    void SetAntiSotropicfiltering(bool isOn);
    void SaveFestivalUserSticker();
    void LoadFestivalUserSticker(int32_t index);
    // Turns the preview between lying and upright over half a second; nothing calls it yet.
    engine::Task<void> SetVerticalPanel(bool isVertical);

    // Reference width of the play field: 1280, or wider on screens wider than 16:9.
    static float ReferenceWidth(int32_t width, int32_t height);
    // The system slider's fraction for a stored offset.
    static float SystemGradeFraction(int32_t systemGradeLine);

private:
    void BindControls();
    void BindSliderLabels();
    void SetPanelBaseAlpha(float value);
};

}  // namespace Tonvale::UI
