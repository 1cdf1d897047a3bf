/*
 * Gathers the widget references of the detail settings panel in one component and holds no logic
 * of its own. ControlPanelDetailSetting reaches it through its UI reference, reads stored settings
 * into the controls and moves the preview from the geometry sliders each frame. Nothing is
 * assigned here, so a control is usable only once the template has set it.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>

class AnimationController;

namespace engine {
class Image;
class RectTransform;
class Slider;
class Sprite;
class Toggle;
}  // namespace engine

namespace Tonvale::UI {
// Declared in their own namespace because the component below sits in the global one and has to
// name them in full.
class CButton;
class CImage;
class CRichText;
}  // namespace Tonvale::UI

// The detail panel's controls, all set in the template.
class ControlPanelDetailSettingUI : public engine::Component {
public:
    using Button = engine::Ref<Tonvale::UI::CButton>;
    using Label = engine::Ref<Tonvale::UI::CRichText>;
    using Slider = engine::Ref<engine::Slider>;
    using Toggle = engine::Ref<engine::Toggle>;
    using Rect = engine::Ref<engine::RectTransform>;

    // The animated groups; the last is waited for when fading.
    std::vector<engine::Ref<::AnimationController>> AnimationUiContorller;
    Button ButtonShowUI, ButtonHideUI;
    Rect RectOptionUiRoot;
    std::vector<Rect> RectOptionUI;
    Label LabelNoteSpeed;
    Button ButtonNoteSpeed, ButtonSync, ButtonTutorial;
    // Inside this class Slider, Toggle, Button, Label and Rect mean the reference aliases above;
    // the widget type itself needs its namespace, as in engine::Slider.
    Slider SliderPanelWidth;
    Label LabelPanelWidthValue;
    Slider SliderVisualGradeLine;
    Label LabelVisualGradeLineValue;
    Slider SliderSystemGradeLine;
    // Also an input: GetSystemDistance takes the offset from this label, so text that is not a
    // plain number makes the offset 0.
    Label LabelSystemGradeLineValue;
    Button ButtonPanelReset;
    // Sprites are shared-owned, unlike the Ref members; shared_ptr accepts the forward-declared
    // type, but code that uses a sprite's members needs its full definition.
    std::shared_ptr<engine::Sprite> SpriteButtonOn, SpriteButtonOff;
    std::vector<std::shared_ptr<engine::Sprite>> SpriteOptionUi;
    std::vector<engine::Ref<Tonvale::UI::CImage>> ImageOptionUiBG;
    engine::Ref<Tonvale::UI::CImage> ImageCurrentOptionIcon;
    Label LabelCurrentOptionTitle;
    // The page buttons; their count is the page count.
    std::vector<Button> ButtonOptionUI;
    Slider SliderGameSound;
    Label LabelGameSoundValue;
    Slider SliderVibrate;
    Label LabelVibrateValue;
    Slider SliderVibrateLong;
    Label LabelVibrateLongValue;
    Slider SliderPlaySe;
    Label LabelPlaySE;
    Button ButtonSoundReset;
    Slider SliderPanelBaseAlpah;
    Label LabelPanelBaseAlpahValue;
    Toggle TogglePanelLaser, TogglePanelLight, ToggleHitEffect, ToggleBackgroundEffect, TogglePanelAstralline, ToggleFancyEffect,
        ToggleShowPlusMinus, ToggleShowPageSpeed, ToggleSideTouch, ToggleTouchEffect, ToggleIngameAction;
    // The developer group, shown only in test-server builds.
    Rect RectCheat;
    Toggle ToggleAuto, ToggleArcade, ToggleIsTouchPanel, ToggleAutoClear;
    // Graphics quality: staging and QA builds only.
    Toggle ToggleVsync, ToggleAntiAliasingNone, ToggleAntiAliasingX2, ToggleAntiAliasingX4, ToggleFullscreen, ToggleAnisotropicFiltering;
    Toggle TogglePanelVertical;
    Button ButtonTimeScale, ButtonKeyboardSetting;
    Button ButtonAntiAliasingNone, ButtonAntiAliasingX2, ButtonAntiAliasingX4;
    Button ButtonCheatManager, ButtonCheat1, ButtonCheat2;
    // The developer scene of the test-server build.
    Button ButtonDeveloperScene;
    Toggle ToggleCheat1, ToggleCheat2;
    Rect RectCheat1, RectCheat2;
    Label LabelTimeScale, LabelPanelPostion;
    Slider SliderPanelPosition;
    Toggle ToggleSaveResultToCSV;
    Button ButtonSaveUserStickerFestival;
    // A list beside the single save button, since LoadFestivalUserSticker takes an index and
    // SaveFestivalUserSticker takes none.
    std::vector<Button> ButtonLoadUserStickerFestival;
};
