/*
 * Drives the detail settings page of the play panel: it fills the controls from UserConfigs,
 * previews changes on ControlIngamePanelBase and writes the result back. UiInit binds the
 * listeners before PanelDetailSettingInit sets the values, so filling the controls also updates
 * labels and preview. Some controls store their setting at once; the geometry and several sliders
 * are only previewed, and SevePanelDetail stores them when SettingFinish runs. PanelUpdate turns
 * the sliders into the preview's geometry and leaves PanelEdge behind for that save. The system
 * grade line is read back from its label's text, so that label is part of the state.
 * SetVerticalPanel holds PanelUpdate off while its tweens move the same viewport.
 */
#include "features/settings/ControlPanelDetailSetting.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/anim/UiTweens.h"
#include "engine/base/Format.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Color.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "features/developer/CheatHelper.h"
#include "features/developer/SceneDeveloper.h"
#include "features/settings/ControlPanelDetailSettingUI.h"
#include "features/settings/PopupPlayCustomize.h"
#include "features/settings/PopupSettingKeyboard.h"
#include "features/settings/SettingSliderSound.h"
#include "features/settings/StickerHelper.h"
#include "frame/util/Global.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/toasts/ToastMessageManager.h"
#include "frame/util/Util.h"
#include "net/User.h"
#include "play/field/IngamePanelConstants.h"
#include "play/field/actions/IngamePanelHelper.h"
#include "play/field/screen/ControlIngamePanelUI.h"
#include "play/field/view/ControlIngamePanel.h"
#include "play/options/PopupNoteSpeed2.h"
#include "play/sync/PopupSync.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlPreventTouch.h"
#include "ui/kit/widgets/PointerRelay.h"
#include "ui/kit/widgets/TouchManager.h"
#include "ui/kit/widgets/Vibrator.h"

namespace Tonvale::UI {

namespace {

using VodiVoza::LoomTaskExtension;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneManager;

// In page order: ClickButtonOptionUI uses the page index to pick the title, so the order has to
// match the option buttons.
constexpr std::string_view kDetailPageTitles[] = {"popup.livecontrol.panel", "popup.livecontrol.sound", "popup.livecontrol.visual",
                                                  "popup.livecontrol.altitude"};
constexpr float kDetailToastSeconds = 0.5f;

float DetailSliderValue(const engine::Ref<engine::Slider>& slider) { return slider ? slider->Value() : 0.0f; }

void SetDetailSlider(const engine::Ref<engine::Slider>& slider, float value) {
    if (slider) slider->SetValue(value);
}

bool DetailToggleOn(const engine::Ref<engine::Toggle>& toggle) { return toggle && toggle->IsOn(); }

void SetDetailToggle(const engine::Ref<engine::Toggle>& toggle, bool value) {
    if (toggle) toggle->SetIsOn(value);
}

void ShowDetailObject(engine::Component* component, bool shown) {
    if (component) component->GetGameObject().SetActive(shown);
}

void SetDetailLabel(const engine::Ref<CRichText>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

// A slider's label: floor(value × 100).
std::string DetailPercentText(float value) { return std::to_string(static_cast<int32_t>(std::floor(value * 100.0f))); }

// Succeeds only when the whole text is a number: "75" gives 75, while "75%" and an empty text
// fail. Callers have to go by the result and not by value, because "75%" still writes 75 before
// the check of the end fails.
bool DetailLabelInteger(const engine::Ref<CRichText>& label, int32_t& value) {
    if (!label) return false;
    const std::string& text = label->text();
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end && !text.empty();
}

void BindDetailButton(const engine::Ref<CButton>& button, std::function<void()> action) {
    if (button) button->onClick.AddListener(std::move(action));
}

// Runs when the player taps the toggle, after it flipped; not when code sets it.
void BindDetailTap(const engine::Ref<engine::Toggle>& toggle, std::function<void(bool)> action) {
    if (!toggle) return;
    engine::Ref<engine::Toggle> target = toggle;
    // The relay holds its own Ref to the toggle and tests it at tap time. Each call adds another
    // PointerRelay to the object.
    toggle->GetGameObject().AddComponent<PointerRelay>().onClick = [target, action = std::move(action)] {
        if (target) action(target->IsOn());
    };
}

// Unlike BindDetailTap this follows the value itself, so it also runs when PanelDetailSettingInit
// changes the toggle, and the preview is brought in line then.
void BindDetailChange(const engine::Ref<engine::Toggle>& toggle, std::function<void(bool)> action) {
    if (toggle) toggle->onValueChanged.AddListener(std::move(action));
}

// Started and not awaited, so the caller goes on while the toast shows.
void DetailToast(std::string text) {
    LoomTaskExtension::Run(ToastMessageManager::ToastMessageNormal(ToastMessage(std::move(text), kDetailToastSeconds)));
}

}  // namespace

// One controller has a named clip; the others use their position as the name, so index 2 gives "2"
// unless it is the named one. Reordering AnimationUiContorller therefore changes which clip a
// group plays.
std::string ControlPanelDetailSetting::ClipName(size_t index) {
    if (index == static_cast<size_t>(AnimationUiType::CTR_SETTING_OPTIONUIROOT)) return "CTR_SETTING_OPTIONUIROOT";
    return std::to_string(index);
}

float ControlPanelDetailSetting::ReferenceWidth(int32_t width, int32_t height) {
    return static_cast<float>(ControlIngamePanel::ReferenceWidth(width, height));
}

// Maps a line from -SystemGradeRange..SystemGradeRange to a slider value of 0..1, cut down to
// whole hundredths. A line of 0 gives 0.5, and a line at half the range gives 1.5 / 2 = 0.75.
// GetSystemDistance is the way back: the label "75" yields half the range again.
float ControlPanelDetailSetting::SystemGradeFraction(int32_t systemGradeLine) {
    return std::floor((static_cast<float>(systemGradeLine) + SystemGradeRange) / (SystemGradeRange * 2.0f) * 100.0f) / 100.0f;
}

// ---- Creation ----

void ControlPanelDetailSetting::UiInit() {
    // The page starts visible, so the button that brings it back is hidden until HideAllUI has
    // run.
    if (UI) ShowDetailObject(UI->ButtonShowUI.Get(), false);
    // Has to come before PanelDetailSettingInit, or the values set there would reach neither the
    // labels nor the preview.
    BindControls();
    if (UI)
        for (size_t i = 0; i < UI->AnimationUiContorller.size(); ++i)
            if (UI->AnimationUiContorller[i]) UI->AnimationUiContorller[i]->AnimationInit(0.0f, ClipName(i), -1.0f);
    PanelDetailSettingInit();
}

void ControlPanelDetailSetting::BindControls() {
    if (!UI) return;
    ::ControlPanelDetailSettingUI& ui = *UI;
    // BindSliderLabels dereferences UI without a test and relies on the check above.
    BindSliderLabels();
    for (const auto* slider : {&ui.SliderPanelWidth, &ui.SliderVisualGradeLine, &ui.SliderSystemGradeLine, &ui.SliderGameSound,
                               &ui.SliderVibrate, &ui.SliderVibrateLong, &ui.SliderPlaySe, &ui.SliderPanelBaseAlpah})
        BindSettingSliderSound(slider->Get());
    // The game sound is stored while the slider moves. The flag keeps changes made before
    // PanelDetailSettingInit from overwriting the stored volume.
    if (ui.SliderGameSound)
        ui.SliderGameSound->onValueChanged.AddListener([this](float value) {
            if (UserSettingInitialize) UserConfigs::GameSound.SetValue(value);
        });
    if (ui.SliderPanelBaseAlpah) {
        // Dragging only tints the preview; the stored alpha changes in SevePanelDetail.
        ui.SliderPanelBaseAlpah->onValueChanged.AddListener([this](float value) { SetPanelBaseAlpha(value); });
        // Pressing the slider switches the note panel image on, so that the alpha being dragged
        // can be seen.
        ui.SliderPanelBaseAlpah->GetGameObject().AddComponent<PointerRelay>().onDown = [this] {
            if (ControlIngamePanelBase && ControlIngamePanelBase->UI && ControlIngamePanelBase->UI->ImageNotePanel)
                ControlIngamePanelBase->UI->ImageNotePanel->SetEnabled(true);
        };
    }

    BindDetailChange(ui.TogglePanelLaser, [this](bool isOn) { SetPanelLaser(isOn); });
    // Affects the preview alone; SevePanelDetail stores the choice from the toggle.
    BindDetailChange(ui.TogglePanelAstralline, [this](bool isOn) {
        if (ControlIngamePanelBase && ControlIngamePanelBase->UI) ShowDetailObject(ControlIngamePanelBase->UI->RectAstraline.Get(), isOn);
    });
    BindDetailChange(ui.ToggleFancyEffect, [this](bool isOn) {
        if (ControlIngamePanelBase) ControlIngamePanelBase->SetPulseEffect(isOn);
        if (UserSettingInitialize) UserConfigs::PulseEffect.SetValue(isOn);
    });
    using PreviewOption = void (ControlIngamePanel::*)(bool);
    // For settings that are stored and previewed on a tap. The setting is captured by reference
    // and has to outlive the toggle, which the UserConfigs entries passed below do. The setting is
    // written even when there is no preview; option is the preview's member function to call with
    // the new state.
    const auto tapWithPreview = [this](const engine::Ref<engine::Toggle>& toggle, UserConfig::UserConfigBool& setting, PreviewOption option) {
        BindDetailTap(toggle, [this, &setting, option](bool isOn) {
            setting.SetValue(isOn);
            if (ControlIngamePanelBase) (ControlIngamePanelBase.Get()->*option)(isOn);
        });
    };
    tapWithPreview(ui.TogglePanelLight, UserConfigs::LaneLight, &ControlIngamePanel::SetLaneLight);
    // The cast selects the SetHitEffect that takes a single bool, as PreviewOption requires.
    tapWithPreview(ui.ToggleHitEffect, UserConfigs::Vfx, static_cast<PreviewOption>(&ControlIngamePanel::SetHitEffect));
    tapWithPreview(ui.ToggleBackgroundEffect, UserConfigs::BackgroundEffect, &ControlIngamePanel::SetBackground);
    tapWithPreview(ui.ToggleShowPlusMinus, UserConfigs::ShowOffsetSign, &ControlIngamePanel::SetOffsetSign);
    tapWithPreview(ui.ToggleShowPageSpeed, UserConfigs::ShowSpeedChangeMarker, &ControlIngamePanel::SetSpeedChangeMarker);
    tapWithPreview(ui.ToggleSideTouch, UserConfigs::SideTouch, &ControlIngamePanel::SetSideTouch);
    BindDetailTap(ui.ToggleTouchEffect, [](bool isOn) {
        UserConfigs::TouchEffect.SetValue(isOn);
        TouchManager::SetTouchEffect(isOn);
    });
    // For settings the preview has no use for: a tap stores the value and does nothing else.
    const auto tapWrites = [](const engine::Ref<engine::Toggle>& toggle, UserConfig::UserConfigBool& setting) {
        BindDetailTap(toggle, [&setting](bool isOn) { setting.SetValue(isOn); });
    };
    tapWrites(ui.ToggleIngameAction, UserConfigs::IngameAction);
    tapWrites(ui.ToggleAuto, UserConfigs::AutoMode);
    tapWrites(ui.ToggleArcade, UserConfigs::ArcadeMode);
    tapWrites(ui.ToggleIsTouchPanel, UserConfigs::IsTouchPanel);
    tapWrites(ui.ToggleAutoClear, UserConfigs::AutoClearMode);
    tapWrites(ui.ToggleSaveResultToCSV, UserConfigs::SaveResultToCSV);
    // These display controls react only on staging or QA. PanelDetailSettingInit fills them under
    // the same condition, so both blocks have to change together.
    if (Util::IsStagingOrQA()) {
        BindDetailTap(ui.ToggleVsync, [this](bool isOn) { SetVsync(isOn ? VsyncOn : VsyncOff); });
        BindDetailButton(ui.ButtonAntiAliasingNone, [this] { SetAntialising(AntialisingNone); });
        BindDetailButton(ui.ButtonAntiAliasingX2, [this] { SetAntialising(AntialisingX2); });
        BindDetailButton(ui.ButtonAntiAliasingX4, [this] { SetAntialising(AntialisingX4); });
        BindDetailTap(ui.ToggleFullscreen, [this](bool isOn) { SetFullscreen(isOn); });
        BindDetailTap(ui.ToggleAnisotropicFiltering, [this](bool isOn) { SetAntiSotropicfiltering(isOn); });
    }

    BindDetailButton(ui.ButtonShowUI, [this] { LoomTaskExtension::Run(ShowAllUI()); });
    BindDetailButton(ui.ButtonHideUI, [this] { LoomTaskExtension::Run(HideAllUI()); });
    // The index is captured by value, because i changes with each turn of the loop and is gone by
    // the time of a click.
    for (size_t i = 0; i < ui.ButtonOptionUI.size(); ++i)
        BindDetailButton(ui.ButtonOptionUI[i], [this, i] { ClickButtonOptionUI(static_cast<int32_t>(i)); });
    BindDetailButton(ui.ButtonNoteSpeed, [this] { LoomTaskExtension::Run(ClickNoteSpeedButton()); });
    BindDetailButton(ui.ButtonSync, [this] { LoomTaskExtension::Run(ClickSyncButton()); });
    BindDetailButton(ui.ButtonSoundReset, [this] { ClickSoundReset(); });
    BindDetailButton(ui.ButtonPanelReset, [this] { ClickPanelReset(); });
    BindDetailButton(ui.ButtonKeyboardSetting, [this] { ClickKeyboardSetting(); });
    BindDetailButton(ui.ButtonTimeScale, [this] { ClickTimeScale(); });
    BindDetailButton(ui.ButtonCheatManager, [] { Tonvale::Helper::CheatHelper::ShowCheatList(); });
    BindDetailButton(ui.ButtonDeveloperScene, [] {
        // Tested at the click as well, although the cheat area is shown only on a test server.
        if (Util::IsTestServer()) VodiVoza::UI::SceneManager::SceneTo<SceneDeveloper>();
    });
    BindDetailButton(ui.ButtonCheat1, [this] { ClickCheatGroup(1); });
    BindDetailButton(ui.ButtonCheat2, [this] { ClickCheatGroup(2); });
    BindDetailButton(ui.ButtonSaveUserStickerFestival, [this] { SaveFestivalUserSticker(); });
    for (size_t i = 0; i < ui.ButtonLoadUserStickerFestival.size(); ++i)
        BindDetailButton(ui.ButtonLoadUserStickerFestival[i], [this, i] { LoadFestivalUserSticker(static_cast<int32_t>(i)); });
}

// Writes each label once from the slider's present value and then on every change. The first write
// matters because GetSystemDistance and SevePanelDetail parse two of these labels, and a slider
// set to the value it already has may not report a change.
void ControlPanelDetailSetting::BindSliderLabels() {
    ::ControlPanelDetailSettingUI& ui = *UI;
    const std::pair<engine::Ref<engine::Slider>, engine::Ref<CRichText>> labelled[] = {
        {ui.SliderPanelWidth, ui.LabelPanelWidthValue},   {ui.SliderVisualGradeLine, ui.LabelVisualGradeLineValue},
        {ui.SliderSystemGradeLine, ui.LabelSystemGradeLineValue}, {ui.SliderGameSound, ui.LabelGameSoundValue},
        {ui.SliderVibrate, ui.LabelVibrateValue},         {ui.SliderVibrateLong, ui.LabelVibrateLongValue},
        {ui.SliderPlaySe, ui.LabelPlaySE},                {ui.SliderPanelBaseAlpah, ui.LabelPanelBaseAlpahValue}};
    for (const auto& [slider, label] : labelled) {
        if (!slider) continue;
        SetDetailLabel(label, DetailPercentText(slider->Value()));
        // Copies the Ref into the listener: label refers into the local array, which ends with
        // this function.
        slider->onValueChanged.AddListener([label = label](float value) { SetDetailLabel(label, DetailPercentText(value)); });
    }
}

void ControlPanelDetailSetting::PanelDetailSettingInit() {
    // Read before the width slider is set, since the slider's fraction is measured against this
    // edge.
    currentPanelEdge = static_cast<float>(IngamePanelConstants::PanelEdge());
    // From here on slider and toggle listeners may store settings. The values set below come from
    // UserConfigs, so storing them again changes little.
    UserSettingInitialize = true;
    if (UI) ShowDetailObject(UI->RectCheat.Get(), Util::IsTestServer());
    isTouchPanel = UserConfigs::IsTouchPanel.Value();
    // The cast drops a fraction, so a running scale of 1.5 is counted as 1.
    TimeScaleValue = static_cast<int32_t>(engine::Time::TimeScale());
    if (UI) SetDetailLabel(UI->LabelTimeScale, engine::Format("TimeScale : {0}", TimeScaleValue));
    screenWidth = ReferenceWidth(engine::Screen::Width(), engine::Screen::Height());
    if (!UI) return;
    ::ControlPanelDetailSettingUI& ui = *UI;

    // In touch mode the stored value already is the slider fraction. Otherwise it is derived from
    // the edge: with an edge of 100 and a currentPanelEdge of 400 the slider stands at 1 - 100 /
    // 400 = 0.75. PanelUpdate reverses this, taking 400 * 0.25 = 100 off the screen width.
    SetDetailSlider(ui.SliderPanelWidth, isTouchPanel ? UserConfigs::PanelPcEdgeTouchPanel.Value()
                                                      : 1.0f - static_cast<float>(IngamePanelHelper::PanelEdge()) / currentPanelEdge);
    // The speed is stored in thousandths and shown with one decimal: 4500 reads "4.5".
    SetDetailLabel(ui.LabelNoteSpeed, engine::Format("{0:f1}", static_cast<double>(UserConfigs::NoteSpeed.Value()) / 1000.0));
    const float visualHeight = static_cast<float>(IngamePanelConstants::VisualHeight());
    SetDetailSlider(ui.SliderVisualGradeLine, static_cast<float>(IngamePanelHelper::VisualGradeLine()) / visualHeight);
    if (ControlIngamePanelBase && ControlIngamePanelBase->UI && ControlIngamePanelBase->UI->RectParent) {
        engine::RectTransform& parent = *ControlIngamePanelBase->UI->RectParent;
        parent.SetOffsetMin({parent.OffsetMin().x, visualHeight * DetailSliderValue(ui.SliderVisualGradeLine) + GetSystemDistance()});
    }
    SetDetailSlider(ui.SliderSystemGradeLine, SystemGradeFraction(UserConfigs::SystemGradeLine.Value()));
    SetDetailSlider(ui.SliderGameSound, UserConfigs::GameSound.Value());
    SetDetailSlider(ui.SliderVibrate, UserConfigs::Vibrate.Value());
    SetDetailSlider(ui.SliderVibrateLong, UserConfigs::VibrateLong.Value());
    SetDetailSlider(ui.SliderPlaySe, UserConfigs::PlaySe.Value());
    // The alpha is stored as a whole percentage, so 70 puts the slider at 0.7.
    SetDetailSlider(ui.SliderPanelBaseAlpah, static_cast<float>(UserConfigs::PanelBaseAlpah.Value()) / 100.0f);

    // The laser, astral line and fancy effect toggles are bound to value changes, so setting them
    // here can run their listeners. The tap-bound ones only change their look.
    SetDetailToggle(ui.ToggleBackgroundEffect, UserConfigs::BackgroundEffect.Value());
    SetDetailToggle(ui.TogglePanelLight, UserConfigs::LaneLight.Value());
    SetDetailToggle(ui.TogglePanelLaser, UserConfigs::PanelLazer.Value());
    SetDetailToggle(ui.ToggleHitEffect, UserConfigs::Vfx.Value());
    SetDetailToggle(ui.ToggleShowPlusMinus, UserConfigs::ShowOffsetSign.Value());
    SetDetailToggle(ui.ToggleShowPageSpeed, UserConfigs::ShowSpeedChangeMarker.Value());
    SetDetailToggle(ui.ToggleSideTouch, UserConfigs::SideTouch.Value());
    SetDetailToggle(ui.ToggleTouchEffect, UserConfigs::TouchEffect.Value());
    SetDetailToggle(ui.ToggleIngameAction, UserConfigs::IngameAction.Value());
    SetDetailToggle(ui.TogglePanelAstralline, UserConfigs::PanelAstraline.Value());
    SetDetailToggle(ui.ToggleFancyEffect, UserConfigs::PulseEffect.Value());
    SetDetailToggle(ui.ToggleAuto, UserConfigs::AutoMode.Value());
    SetDetailToggle(ui.ToggleArcade, UserConfigs::ArcadeMode.Value());
    SetDetailToggle(ui.ToggleIsTouchPanel, UserConfigs::IsTouchPanel.Value());
    SetDetailToggle(ui.ToggleAutoClear, UserConfigs::AutoClearMode.Value());
    if (Util::IsStagingOrQA()) {
        // Goes through SetAntialising and not a plain toggle, because three toggles share this one
        // value.
        SetAntialising(UserConfigs::AntiAliasing.Value());
        SetDetailToggle(ui.ToggleVsync, UserConfigs::VSync.Value() == VsyncOn);
        SetDetailToggle(ui.ToggleFullscreen, engine::Screen::FullScreen());
        SetDetailToggle(ui.ToggleAnisotropicFiltering, UserConfigs::AnisotropicFiltering.Value());
    }
    SetDetailToggle(ui.ToggleSaveResultToCSV, UserConfigs::SaveResultToCSV.Value());
    // Opens the first page, which also sets the button pictures, the icon and the title to match.
    ClickButtonOptionUI(0);
}

// ---- The panel contract ----

engine::Task<void> ControlPanelDetailSetting::SetupAsync() {
    if (UI && !UI->RectOptionUI.empty()) ShowDetailObject(UI->RectOptionUI[0].Get(), true);
    co_return;
}

// The sign is the playing direction: 1 plays the clips forwards to show the page, -1 backwards to
// hide it.
engine::Task<void> ControlPanelDetailSetting::FadeUI(bool isOn) { return FadeAllUiAnimation(isOn ? 1.0f : -1.0f); }

// Saving is done without waiting for anything, so the settings are written once this task has
// completed.
engine::Task<void> ControlPanelDetailSetting::SettingFinish() {
    SevePanelDetail();
    co_return;
}

// ---- Pages ----

void ControlPanelDetailSetting::ClickButtonOptionUI(int32_t index) {
    if (!UI) return;
    ::ControlPanelDetailSettingUI& ui = *UI;
    // Shows the page of the chosen button and hides those of the others. The page and background
    // lists may be shorter than the button list, hence the separate bounds checks. An index
    // outside the buttons hides the pages and, when it also lies outside the icons and titles,
    // leaves those two as they were.
    for (size_t i = 0; i < ui.ButtonOptionUI.size(); ++i) {
        const bool shown = static_cast<int32_t>(i) == index;
        if (i < ui.RectOptionUI.size()) ShowDetailObject(ui.RectOptionUI[i].Get(), shown);
        if (i < ui.ImageOptionUiBG.size() && ui.ImageOptionUiBG[i]) ui.ImageOptionUiBG[i]->SetSprite(shown ? ui.SpriteButtonOn : ui.SpriteButtonOff);
    }
    if (ui.ImageCurrentOptionIcon && index >= 0 && static_cast<size_t>(index) < ui.SpriteOptionUi.size())
        ui.ImageCurrentOptionIcon->SetSprite(ui.SpriteOptionUi[static_cast<size_t>(index)]);
    if (index >= 0 && index < static_cast<int32_t>(std::size(kDetailPageTitles)))
        SetDetailLabel(ui.LabelCurrentOptionTitle, L::Get(kDetailPageTitles[index]));
}

// ---- Geometry ----

float ControlPanelDetailSetting::GetSystemDistance() const {
    // Turns the label's percentage into a signed distance around 50: "50" gives 0, "100" gives the
    // full SystemGradeRange, and "30" gives -20 / 100 * 2 = -0.4 of it. A missing or unreadable
    // label counts as no distance.
    int32_t value = 0;
    if (!UI || !DetailLabelInteger(UI->LabelSystemGradeLineValue, value)) return 0.0f;
    return static_cast<float>(value - 50) / 100.0f * SystemGradeRange * 2.0f;
}

void ControlPanelDetailSetting::PanelUpdate() {
    // SetVerticalPanel raises PreventPanelUpdate while it animates the viewport; without this test
    // the two would fight over its width and position.
    if (PreventPanelUpdate || !UI || !ControlIngamePanelBase || !ControlIngamePanelBase->UI) return;
    ControlIngamePanelUI& preview = *ControlIngamePanelBase->UI;
    const float fraction = DetailSliderValue(UI->SliderPanelWidth);
    if (preview.RectViewPort) {
        engine::RectTransform& viewport = *preview.RectViewPort;
        if (isTouchPanel) {
            viewport.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, screenWidth * fraction);
            // In touch mode PanelEdge holds the slider's fraction, otherwise a width in panel
            // units. SevePanelDetail tells them apart by the same isTouchPanel flag.
            PanelEdge = fraction;
        } else {
            viewport.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, screenWidth - currentPanelEdge * (1.0f - fraction));
            // Taken from the width just set, so the resize has to come first.
            PanelEdge = screenWidth - viewport.Width();
            // Narrows the width by the cosine of the panel's angle, converted from degrees to
            // radians. The minus sign does not matter to a cosine.
            const float tilt = std::cos(-ControlIngamePanel::panelAngle() * 3.14159265f / 180.0f);
            // Shifts the viewport by a share of the free space on one side. With a converted width
            // of 1000 and a narrowed width of 600, a position value of 1 gives 200 and -1 gives
            // -200; 0 keeps it at the centre.
            const float x = PanelPositionValue * ((Util::convertedWidth - tilt * viewport.Width()) * 0.5f);
            viewport.SetAnchoredPosition({x, viewport.AnchoredPosition().y});
        }
    }
    const float distance = GetSystemDistance();
    const float visualHeight = static_cast<float>(IngamePanelConstants::VisualHeight());
    if (preview.RectParent) {
        engine::RectTransform& parent = *preview.RectParent;
        // The bottom offset is the visual line plus the system distance. For a height of 1000, a
        // slider at 0.2 and a distance of 30 it becomes 230, and the grade line below is moved by
        // -30 to offset that distance.
        parent.SetOffsetMin({parent.OffsetMin().x, visualHeight * DetailSliderValue(UI->SliderVisualGradeLine) + distance});
        GradeLine = parent.OffsetMin().y;
    }
    if (preview.RectGradeLine) preview.RectGradeLine->SetAnchoredPosition({0.0f, -distance});
}

// ---- Saving ----

void ControlPanelDetailSetting::SevePanelDetail() {
    // PanelEdge carries whatever PanelUpdate last worked out: a fraction in touch mode, which is
    // stored as it is, or a width, which is cut to a whole number.
    if (isTouchPanel)
        UserConfigs::PanelPcEdgeTouchPanel.SetValue(PanelEdge);
    else
        IngamePanelHelper::SetPanelEdge(static_cast<int32_t>(PanelEdge));
    // Floors before the cast so that negative distances round down too: -12.5 is stored as -13,
    // where the cast alone would give -12.
    UserConfigs::SystemGradeLine.SetValue(static_cast<int32_t>(std::floor(GetSystemDistance())));
    if (!UI) return;
    ::ControlPanelDetailSettingUI& ui = *UI;
    const float visual = DetailSliderValue(ui.SliderVisualGradeLine);
    // Each orientation has its own setting and maximum height, so saving in one leaves the other's
    // line untouched.
    if (UserConfigs::PanelVertical.Value()) {
        UserConfigs::VisualGradeLineVertical.SetValue(static_cast<int32_t>(static_cast<float>(IngamePanelConstants::MaxVisualHeightVertical) * visual));
    } else {
        int32_t parsed = 0;
        // Works in whole percent, as the label shows it: a slider at 0.256 counts as 25, which for
        // a maximum height of 1000 stores 250. The label's number only decides whether the slider
        // is used; if it cannot be parsed, 0 is stored.
        const float percent = DetailLabelInteger(ui.LabelVisualGradeLineValue, parsed) ? std::floor(visual * 100.0f) : 0.0f;
        UserConfigs::VisualGradeLineDefualt.SetValue(
            static_cast<int32_t>(std::floor(percent / 100.0f * static_cast<float>(IngamePanelConstants::MaxVisualHeightDefualt))));
    }
    // A toggle the layout lacks reads as off and a missing slider as 0, and that is what gets
    // stored from here on.
    UserConfigs::LaneLight.SetValue(DetailToggleOn(ui.TogglePanelLight));
    UserConfigs::PanelLazer.SetValue(DetailToggleOn(ui.TogglePanelLaser));
    UserConfigs::Vfx.SetValue(DetailToggleOn(ui.ToggleHitEffect));
    UserConfigs::ShowOffsetSign.SetValue(DetailToggleOn(ui.ToggleShowPlusMinus));
    UserConfigs::ShowSpeedChangeMarker.SetValue(DetailToggleOn(ui.ToggleShowPageSpeed));
    UserConfigs::SideTouch.SetValue(DetailToggleOn(ui.ToggleSideTouch));
    UserConfigs::PanelAstraline.SetValue(DetailToggleOn(ui.TogglePanelAstralline));
    UserConfigs::PulseEffect.SetValue(DetailToggleOn(ui.ToggleFancyEffect));
    UserConfigs::BackgroundEffect.SetValue(DetailToggleOn(ui.ToggleBackgroundEffect));
    UserConfigs::TouchEffect.SetValue(DetailToggleOn(ui.ToggleTouchEffect));
    UserConfigs::AutoMode.SetValue(DetailToggleOn(ui.ToggleAuto));
    UserConfigs::ArcadeMode.SetValue(DetailToggleOn(ui.ToggleArcade));
    UserConfigs::Vibrate.SetValue(DetailSliderValue(ui.SliderVibrate));
    // The strength is also handed to Vibrator directly, so the two copies agree after a save.
    Vibrator::VibrateStrength = DetailSliderValue(ui.SliderVibrate);
    UserConfigs::VibrateLong.SetValue(DetailSliderValue(ui.SliderVibrateLong));
    Vibrator::VibrateStrengthLong = DetailSliderValue(ui.SliderVibrateLong);
    UserConfigs::GameSound.SetValue(DetailSliderValue(ui.SliderGameSound));
    UserConfigs::PlaySe.SetValue(DetailSliderValue(ui.SliderPlaySe));
    // The cast cuts the fraction: a slider at 0.505 is stored as 50.
    UserConfigs::PanelBaseAlpah.SetValue(static_cast<int32_t>(DetailSliderValue(ui.SliderPanelBaseAlpah) * 100.0f));
    // The horizontal position belongs to the vertical panel, so it is written only in that
    // orientation.
    if (UserConfigs::PanelVertical.Value()) UserConfigs::PanelPositionX.SetValue(PanelPositionValue);
}

// ---- Fades ----

engine::Task<void> ControlPanelDetailSetting::FadeAllUiAnimation(float speed) {
    // The component may be destroyed while the coroutine waits. This Ref is what tells it so after
    // each wait, before a member is touched again.
    engine::Ref<ControlPanelDetailSetting> self(*this);
    if (!UI || UI->AnimationUiContorller.empty()) co_return;
    const size_t count = UI->AnimationUiContorller.size();
    // Starts every group but the last one waitAnimationTime apart, without awaiting them. With
    // three groups the first starts at once, the second after one wait and the last, played below,
    // after two.
    for (size_t i = 0; i + 1 < count; ++i) {
        engine::Ref<::AnimationController> group = UI->AnimationUiContorller[i];
        if (group) LoomTaskExtension::Run(group->Play(speed, group->currentClipName, true, nullptr));
        co_await engine::Delay{waitAnimationTime};
        if (!self || !UI) co_return;
    }
    engine::Ref<::AnimationController> last = UI->AnimationUiContorller.back();
    // Only the last group is awaited, so the caller resumes when that one ends.
    if (last) co_await last->Play(speed, last->currentClipName, true, nullptr);
}

engine::Task<void> ControlPanelDetailSetting::HideAllUI() {
    engine::Ref<ControlPanelDetailSetting> self(*this);
    PlayShowHideAllCue();
    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(true);
    if (PopupGlobalPanelSetting) PopupGlobalPanelSetting->FadeAnimationUIExceptPanelBase(-1.0f);
    if (UI) {
        // The buttons change places before the fade; ShowAllUI does it after the fade.
        ShowDetailObject(UI->ButtonHideUI.Get(), false);
        ShowDetailObject(UI->ButtonShowUI.Get(), true);
    }
    co_await FadeAllUiAnimation(-1.0f);
    // self is tested first, because ControlPreventTouch is a member and this object may have gone
    // during the fade.
    if (self && ControlPreventTouch) ControlPreventTouch->SetPreventTouch(false);
}

engine::Task<void> ControlPanelDetailSetting::ShowAllUI() {
    engine::Ref<ControlPanelDetailSetting> self(*this);
    PlayShowHideAllCue();
    // Input stays blocked through the fade, so that a second tap cannot start the opposite fade on
    // top of this one.
    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(true);
    if (PopupGlobalPanelSetting) PopupGlobalPanelSetting->FadeAnimationUIExceptPanelBase(1.0f);
    co_await FadeAllUiAnimation(1.0f);
    if (!self) co_return;
    if (UI) {
        ShowDetailObject(UI->ButtonHideUI.Get(), true);
        ShowDetailObject(UI->ButtonShowUI.Get(), false);
    }
    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(false);
}

// ---- Buttons ----

engine::Task<void> ControlPanelDetailSetting::ClickNoteSpeedButton() {
    engine::Ref<ControlPanelDetailSetting> self(*this);
    auto chooser = PopupManager::ShowPopupAsync<PopupNoteSpeed2>(PopupNoteSpeed2Args(), true, IndicatorFlags::DO_NOT_OVERRIDE);
    // The speed is read after this wait, so that the player's choice in the popup is the one
    // applied to the preview.
    co_await chooser;
    if (!self) co_return;
    const float speed = Util::GetNoteSpeed();
    if (ControlIngamePanelBase) {
        ControlIngamePanelBase->SetNoteSpeed(speed);
        ControlIngamePanelBase->SetLaserSpeed(speed * 0.001, 1000.0f);
    }
    if (UI) SetDetailLabel(UI->LabelNoteSpeed, engine::Format("{0:f1}", static_cast<double>(UserConfigs::NoteSpeed.Value()) / 1000.0));
    // Comes after both speeds are set, so the notes restart with the new values.
    if (ControlIngamePanelBase) ControlIngamePanelBase->ResetNoteUpdate();
}

engine::Task<void> ControlPanelDetailSetting::ClickSyncButton() {
    auto sync = PopupManager::ShowPopupAsync<PopupSync>(PopupSyncArgs{}, true, IndicatorFlags::DO_NOT_OVERRIDE);
    // Nothing of this object is used after the wait, so no Ref to it is needed here.
    co_await sync;
}

// Resets through the sliders, so their listeners refresh the labels. Of these four values the game
// sound is stored by its listener; the others wait for SevePanelDetail.
void ControlPanelDetailSetting::ClickSoundReset() {
    if (!UI) return;
    SetDetailSlider(UI->SliderVibrate, 1.0f);
    SetDetailSlider(UI->SliderVibrateLong, 1.0f);
    SetDetailSlider(UI->SliderPlaySe, 1.0f);
    SetDetailSlider(UI->SliderGameSound, 0.5f);
}

void ControlPanelDetailSetting::ClickPanelReset() {
    if (!UI) return;
    // Half is the neutral value: the system grade label becomes "50", which means a distance of 0,
    // and the position slider maps to 2 * 0.5 - 1 = 0, the centre.
    for (const auto* slider : {&UI->SliderPanelWidth, &UI->SliderVisualGradeLine, &UI->SliderSystemGradeLine, &UI->SliderPanelPosition})
        SetDetailSlider(*slider, 0.5f);
}

void ControlPanelDetailSetting::ClickKeyboardSetting() {
    PopupManager::ShowPopup<PopupSettingKeyboard>(PopupSettingKeyboardArgs{}, true, IndicatorFlags::DO_NOT_OVERRIDE);
}

void ControlPanelDetailSetting::ClickTimeScale() {
    // Steps through 1 to 5 and starts over: 4 becomes 5, and 5 would reach 6 and becomes 1.
    TimeScaleValue = TimeScaleValue + 1 >= 6 ? 1 : TimeScaleValue + 1;
    engine::Time::SetTimeScale(static_cast<float>(TimeScaleValue));
    if (UI) SetDetailLabel(UI->LabelTimeScale, engine::Format("배속 : {0}", TimeScaleValue));
}

void ControlPanelDetailSetting::ClickCheatGroup(int32_t group) {
    if (!UI) return;
    // Any group other than 1 picks the second set. The toggle itself keeps the open state, so
    // without it nothing can be opened.
    const engine::Ref<engine::Toggle>& toggle = group == 1 ? UI->ToggleCheat1 : UI->ToggleCheat2;
    const engine::Ref<engine::RectTransform>& rect = group == 1 ? UI->RectCheat1 : UI->RectCheat2;
    const engine::Ref<engine::RectTransform>& other = group == 1 ? UI->RectCheat2 : UI->RectCheat1;
    if (!toggle) return;
    toggle->SetIsOn(!toggle->IsOn());
    ShowDetailObject(rect.Get(), toggle->IsOn());
    if (toggle->IsOn()) ShowDetailObject(other.Get(), false);
}

void ControlPanelDetailSetting::SetPanelLaser(bool isOn) {
    // Stored before the preview is looked at, so the choice is kept even when there is none.
    UserConfigs::PanelLazer.SetValue(isOn);
    if (!ControlIngamePanelBase || !ControlIngamePanelBase->UI) return;
    for (const auto& particle : ControlIngamePanelBase->UI->ParticleNotePanel)
        if (particle) particle->GetGameObject().SetActive(isOn);
}

void ControlPanelDetailSetting::SetPanelBaseAlpha(float value) {
    // White leaves the picture's own colours as they are, so only the opacity follows the slider.
    if (ControlIngamePanelBase && ControlIngamePanelBase->UI && ControlIngamePanelBase->UI->ImageNotePanel)
        ControlIngamePanelBase->UI->ImageNotePanel->color = engine::Color{1.0f, 1.0f, 1.0f, value};
}

void ControlPanelDetailSetting::SetVsync(int32_t value) {
    UserConfigs::VSync.SetValue(value);
    engine::QualitySettings::SetVSyncCount(value);
}

// The 2D renderer draws without multisampling: the count is stored and handed on, and changes nothing
// on the screen.
void ControlPanelDetailSetting::SetAntialising(int32_t value) {
    UserConfigs::AntiAliasing.SetValue(value);
    engine::QualitySettings::SetAntiAliasing(value);
    if (!UI) return;
    // The three toggles act as one choice: the one whose constant equals value is on. A stored
    // value that matches none turns all three off.
    SetDetailToggle(UI->ToggleAntiAliasingNone, value == AntialisingNone);
    SetDetailToggle(UI->ToggleAntiAliasingX2, value == AntialisingX2);
    SetDetailToggle(UI->ToggleAntiAliasingX4, value == AntialisingX4);
}

void ControlPanelDetailSetting::SetFullscreen(bool isOn) {
    UserConfigs::Fullscreen.SetValue(isOn);
    // Both modes use the converted size, so switching changes the window mode and not the
    // requested resolution.
    engine::Screen::SetResolution(static_cast<int32_t>(Util::convertedWidth), static_cast<int32_t>(Util::convertedHeight),
                                  isOn ? engine::FullScreenMode::FullScreenWindow : engine::FullScreenMode::Windowed);
}

void ControlPanelDetailSetting::SetAntiSotropicfiltering(bool isOn) {
    UserConfigs::AnisotropicFiltering.SetValue(isOn);
    engine::QualitySettings::SetAnisotropicFiltering(isOn);
}

void ControlPanelDetailSetting::SaveFestivalUserSticker() {
    const auto user = Global::User();
    if (user && !user->IsGuest) StickerHelper::SaveFestivalSticker();
    DetailToast("");
}

void ControlPanelDetailSetting::LoadFestivalUserSticker(int32_t index) {
    // The slot is stored counting from 0 but shown counting from 1, so index 0 is announced as 1.
    UserConfigs::FestivalStickerSlotIndex.SetValue(index);
    DetailToast(engine::Format("{0} 로드", index + 1));
}

// ---- Orientation ----

engine::Task<void> ControlPanelDetailSetting::SetVerticalPanel(bool isVertical) {
    engine::Ref<ControlPanelDetailSetting> self(*this);
    // Kept in a local Ref, so that the preview prepared here is the same one that is finished
    // after the tweens.
    engine::Ref<ControlIngamePanel> preview = ControlIngamePanelBase;
    // Keeps PanelUpdate away from the viewport until the tweens are done and the preview is
    // switched over.
    PreventPanelUpdate = true;
    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(true);
    // Stored before the edge and the heights are read again below, so that they are taken under
    // the new orientation.
    UserConfigs::PanelVertical.SetValue(isVertical);
    currentPanelEdge = static_cast<float>(IngamePanelConstants::PanelEdge());
    if (preview) {
        preview->UISetNoteView();
        preview->SetViewPanel();
    }
    engine::Ref<engine::RectTransform> viewport =
        preview && preview->UI ? preview->UI->RectViewPort : engine::Ref<engine::RectTransform>();
    const float edge = static_cast<float>(IngamePanelHelper::PanelEdge());
    // Without a viewport no tween is assigned to these, and the waits below are still passed
    // through.
    engine::Tween scale, size, move, rotation;
    if (viewport) {
        engine::RectTransform& rect = *viewport;
        // The viewport is first put at the old orientation's scale, so the tween starts from there
        // and ends at the new one.
        const float oldScale = isVertical ? 1.0f : ControlIngamePanel::VerticalScale;
        const float newScale = isVertical ? ControlIngamePanel::VerticalScale : 1.0f;
        rect.SetLocalScale({oldScale, oldScale, oldScale});
        scale = engine::tweens::Scale(rect, newScale, VerticalPanelSeconds);
        const float newWidth = screenWidth - edge;
        // The width has no ready-made tween, so a getter and a setter are supplied. Both test the
        // viewport, because they are called over several frames and it may disappear in between.
        size = engine::tweens::To<float>([viewport] { return viewport ? viewport->Width() : 0.0f; },
                                         [viewport](float width) {
                                             if (viewport)
                                                 viewport->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
                                         },
                                         newWidth, VerticalPanelSeconds)
                   .SetTarget(rect);
        rect.SetAnchoredPosition(PanelPosition);
        // Maps the slider from 0..1 to -1..1, so 0.75 becomes 0.5. The horizontal panel, or a
        // missing slider, uses 0, the centre.
        PanelPositionValue = isVertical && UI && UI->SliderPanelPosition ? 2.0f * UI->SliderPanelPosition->Value() - 1.0f : 0.0f;
        UserConfigs::PanelPositionX.SetValue(PanelPositionValue);
        // The same free-space rule as in PanelUpdate, but measured with the final scale and width,
        // because the viewport has not reached them yet. With a converted width of 1000, a scaled
        // width of 600 and a value of 0.5 the target is 100.
        const float x = PanelPositionValue * ((Util::convertedWidth - newScale * newWidth) * 0.5f);
        move = engine::tweens::AnchorPos(rect, {x, 0.0f}, VerticalPanelSeconds);
        // Starts at the old orientation's tilt: going vertical runs from PanelTiltDegrees to 0,
        // going back from 0 to PanelTiltDegrees.
        rect.SetLocalEulerAngles({isVertical ? PanelTiltDegrees : 0.0f, 0.0f, 0.0f});
        rotation = engine::tweens::LocalRotate(rect, {isVertical ? 0.0f : PanelTiltDegrees, 0.0f, 0.0f}, VerticalPanelSeconds);
    } else {
        PanelPositionValue = 0.0f;
        UserConfigs::PanelPositionX.SetValue(PanelPositionValue);
    }
    if (UI) {
        // Brings the sliders in line with the new orientation's stored values. PreventPanelUpdate
        // is still set, so this cannot disturb the running resize.
        SetDetailSlider(UI->SliderPanelWidth, 1.0f - edge / currentPanelEdge);
        SetDetailSlider(UI->SliderVisualGradeLine,
                        static_cast<float>(IngamePanelHelper::VisualGradeLine()) / static_cast<float>(IngamePanelConstants::VisualHeight()));
    }
    // Note updates pause while the panel changes shape and resume after the notes have been reset.
    if (preview) preview->SetPanelNoteUpdateState(false);
    // The four tweens run side by side with the same length, so waiting for them in turn takes
    // about as long as one.
    co_await scale.WaitForCompletion();
    co_await size.WaitForCompletion();
    co_await move.WaitForCompletion();
    co_await rotation.WaitForCompletion();
    if (!self) co_return;
    if (preview) {
        // The orientation is set before the reset and the reset before updates resume, so no note
        // is updated with the old layout.
        preview->SetIsVertical(isVertical);
        preview->ResetNoteUpdate();
        preview->SetPanelNoteUpdateState(true);
        preview->SetViewPanel();
    }
    if (ControlPreventTouch) ControlPreventTouch->SetPreventTouch(false);
    // Released last, when the viewport and the preview both stand in the new orientation.
    PreventPanelUpdate = false;
}

}  // namespace Tonvale::UI
