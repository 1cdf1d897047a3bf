// The detail panel of the play customisation: the stored geometry on the sliders and the live preview,
// what is written at once and what only when the panel is left, the resets, the pages, the popups its
// buttons open, and a screenshot of the panel over the preview field.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/TestHost.h"
#include "engine/core/Time.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "features/developer/CheatManager.h"
#include "frame/popups/PopupInputString.h"
#include "features/lobby/AccountPopupKit.h"
#include "features/settings/ControlPanelDetailSetting.h"
#include "features/settings/ControlPanelDetailSettingUI.h"
#include "features/settings/PopupPlayCustomize.h"
#include "features/settings/PopupPlayCustomizeUI.h"
#include "features/settings/PopupSettingKeyboard.h"
#include "features/settings/stickers/ControlStickerSetting.h"
#include "frame/localisation/L.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Util.h"
#include "play/field/screen/ControlIngamePanelUI.h"
#include "play/field/view/ControlIngamePanel.h"
#include "play/sync/PopupSync.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/CImage.h"
#include "ui/kit/widgets/ControlPreventTouch.h"

namespace {

using Tonvale::UserConfigs;
using Tonvale::UI::ControlPanelDetailSetting;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupPlayCustomize;
using Tonvale::UI::PopupPlayCustomizeArgs;

// Shared ground for the detail panel tests. A test stores its settings first, then calls
// OpenDetail, because the panel takes the stored values over when it opens; a value stored later
// may not reach it, as the touch panel test shows.
class DetailPanel : public accounttest::AccountPopupTest {
protected:
    void SetUp() override {
        // The base set-up comes first and the flag is stored after it, so it is in place before a
        // test opens its popup.
        AccountPopupTest::SetUp();
        UserConfigs::TutorialGlobalPanelSetting.SetValue(true);
    }
    void TearDown() override {
        // Runs after a failed ASSERT as well, since that only leaves the test body. Popups are
        // closed while the base fixture still stands. Time scale and surface are static engine
        // state that some tests change, so without the two resets a later test would start at
        // double speed or on a 2400x1080 screen.
        PopupManager::CloseAllPopup();
        engine::Time::SetTimeScale(1.0f);
        engine::Screen::SetSurface(1280, 720, 96.0f);
        AccountPopupTest::TearDown();
    }

    // Opens the popup on its detail page and returns the panel, or null when the popup did not
    // open, so callers assert the result before using it. It waits up to 60 frames for the touch
    // blocker to lift, as a tap sent earlier could be swallowed, then gives the layout 20 more
    // frames. EXPECT is used because the ASSERT macros need a function returning void.
    ControlPanelDetailSetting* OpenDetail() {
        popup = Open<PopupPlayCustomize>(PopupPlayCustomizeArgs(PopupPlayCustomize::PanelSettingType::DETAIL));
        if (!popup) return nullptr;
        EXPECT_TRUE(host.StepUntil([&] { return !popup->UI->ControlPreventTouch->IsPreventActive(); }, 60));
        host.Step(20);
        return popup->ControlPanelDetailSetting.Get();
    }
    // Leaves the panel through its back button and waits up to 60 frames for the popup to go.
    // Needs an earlier OpenDetail, which sets popup. A failed ASSERT in here ends this helper, not
    // the test that called it.
    void CloseWithBackButton() {
        Tap(*popup->UI->ButtonBack);
        ASSERT_TRUE(StepUntil([] { return !PopupManager::IsPopupOpend<PopupPlayCustomize>(); }, 60));
    }
    // An unset label reads as "?", so a comparison fails with a readable text instead of
    // dereferencing null.
    static std::string LabelOf(const engine::Ref<Tonvale::UI::CRichText>& label) { return label ? label->text() : "?"; }

    // Null until OpenDetail sets it. Nothing here clears it when the popup closes, so after
    // CloseWithBackButton a test should look at stored values and no longer go through this
    // pointer.
    PopupPlayCustomize* popup = nullptr;
};

TEST_F(DetailPanel, TheReferenceWidthFollowsTheScreen) {
    // The cases fit a height of 720 scaled by the screen's ratio, with 1280 as the least width:
    // 720 * 2400 / 1080 = 1600, while 1280x800 would come to 1152 and is held at 1280.
    for (const auto& [w, h, expected] : {std::tuple{2400, 1080, 1600.0f}, std::tuple{1280, 800, 1280.0f}, std::tuple{1280, 720, 1280.0f}})
        EXPECT_FLOAT_EQ(ControlPanelDetailSetting::ReferenceWidth(w, h), expected) << w << "x" << h;
    // The surface has to change before the panel opens for its screenWidth to be the wide one.
    engine::Screen::SetSurface(2400, 1080, 96.0f);
    ControlPanelDetailSetting* panel = OpenDetail();
    ASSERT_TRUE(panel);
    EXPECT_FLOAT_EQ(panel->screenWidth, 1600.0f);
    // The 240 is the stored panel edge this test leaves at its initial value, so the check also
    // depends on that default.
    EXPECT_NEAR(panel->ControlIngamePanelBase->UI->RectViewPort->Width(), 1600.0f - 240.0f, 0.01f);
}

TEST_F(DetailPanel, TheStoredGeometryIsOnTheSlidersAndThePreviewAndSavesBack) {
    // Values chosen to land in the middle of their sliders: an edge of 240 out of 480 gives 1 -
    // 240 / 480 = 0.5, and a line height of 150 out of 300 gives 0.5. The system line runs from
    // -150 to 150, so 0 is its middle. The opacity is stored in percent, so 100 is a full slider.
    UserConfigs::PanelEdge.SetValue(240);
    UserConfigs::SystemGradeLine.SetValue(0);
    UserConfigs::VisualGradeLineDefualt.SetValue(150);
    UserConfigs::PanelBaseAlpah.SetValue(100);
    ControlPanelDetailSetting* panel = OpenDetail();
    ASSERT_TRUE(panel);
    ControlPanelDetailSettingUI& ui = *panel->UI;
    Tonvale::UI::ControlIngamePanelUI& preview = *panel->ControlIngamePanelBase->UI;
    EXPECT_FLOAT_EQ(ui.SliderPanelWidth->Value(), 0.5f);
    // Reference width less the edge: 1280 - 240 = 1040.
    EXPECT_FLOAT_EQ(preview.RectViewPort->Width(), 1040.0f);
    EXPECT_FLOAT_EQ(panel->PanelEdge, 240.0f);
    EXPECT_FLOAT_EQ(ui.SliderSystemGradeLine->Value(), 0.5f);
    EXPECT_EQ(LabelOf(ui.LabelSystemGradeLineValue), "50");
    // The distance is worked out from the label's number, not from the slider: 50 stands for 0, 0
    // for -150 and 100 for 150, which is 3 units per step.
    EXPECT_FLOAT_EQ(panel->GetSystemDistance(), 0.0f);
    EXPECT_FLOAT_EQ(ui.SliderVisualGradeLine->Value(), 0.5f);
    EXPECT_FLOAT_EQ(preview.RectParent->OffsetMin().y, 150.0f);
    EXPECT_FLOAT_EQ(ui.SliderPanelBaseAlpah->Value(), 1.0f);

    // The judgement line's ends, onto the preview the next frame.
    ui.SliderSystemGradeLine->SetValue(0.0f);
    EXPECT_FLOAT_EQ(panel->GetSystemDistance(), -150.0f);
    ui.SliderSystemGradeLine->SetValue(1.0f);
    EXPECT_FLOAT_EQ(panel->GetSystemDistance(), 150.0f);
    host.Step();
    // The system distance is added to the visual line's height, 150 + 150 = 300, and the grade
    // line inside moves by the same 150 the other way. GradeLine holds the sum.
    EXPECT_FLOAT_EQ(preview.RectParent->OffsetMin().y, 300.0f);
    EXPECT_FLOAT_EQ(preview.RectGradeLine->AnchoredPosition().y, -150.0f);
    EXPECT_FLOAT_EQ(panel->GradeLine, 300.0f);
    // A label that is not a number counts as no offset.
    ui.LabelSystemGradeLineValue->SetText("x");
    EXPECT_FLOAT_EQ(panel->GetSystemDistance(), 0.0f);
    // Back to the middle, which also replaces the "x" in the label; the saves below expect
    // SystemGradeLine to be 0 again.
    ui.SliderSystemGradeLine->SetValue(0.5f);

    struct Case {
        float width;
        int32_t edge;
    };
    // The edge is (1 - slider) * 480, so a full slider means no edge and an empty one the widest.
    // The frame between moving and saving is needed because the slider's value is taken over in
    // the frame update. The last case returns to 240, the value the test began with.
    for (const Case& c : {Case{1.0f, 0}, Case{0.0f, 480}, Case{0.5f, 240}}) {
        ui.SliderPanelWidth->SetValue(c.width);
        host.Step();
        panel->SevePanelDetail();
        EXPECT_EQ(UserConfigs::PanelEdge.Value(), c.edge) << c.width;
    }
    // Saving writes the whole geometry, so the settings whose sliders were not moved for good must
    // come back unchanged from their round trip through slider and label.
    EXPECT_EQ(UserConfigs::VisualGradeLineDefualt.Value(), 150);
    EXPECT_EQ(UserConfigs::SystemGradeLine.Value(), 0);
    EXPECT_EQ(UserConfigs::PanelBaseAlpah.Value(), 100);

    // Two sliders are moved off the middle first, so that the reset has something to undo.
    ui.SliderPanelWidth->SetValue(0.2f);
    ui.SliderVisualGradeLine->SetValue(0.9f);
    ui.ButtonPanelReset->onClick.Invoke();
    for (const auto* slider : {&ui.SliderPanelWidth, &ui.SliderVisualGradeLine, &ui.SliderSystemGradeLine, &ui.SliderPanelPosition})
        EXPECT_FLOAT_EQ((*slider)->Value(), 0.5f);
    // The position slider shows its value as the others do.
    EXPECT_EQ(LabelOf(ui.LabelPanelPostion), "50");
    ui.SliderPanelPosition->SetValue(0.75f);
    EXPECT_EQ(LabelOf(ui.LabelPanelPostion), "75");
}

TEST_F(DetailPanel, TheGameSoundIsWrittenAtOnceAndTheOtherSoundsWhenThePanelIsLeft) {
    // The stored values differ from those set on the sliders below, so a write that comes too
    // early shows up.
    UserConfigs::GameSound.SetValue(0.5f);
    UserConfigs::Vibrate.SetValue(1.0f);
    UserConfigs::VibrateLong.SetValue(1.0f);
    UserConfigs::PlaySe.SetValue(0.5f);
    ControlPanelDetailSetting* panel = OpenDetail();
    ASSERT_TRUE(panel);
    ControlPanelDetailSettingUI& ui = *panel->UI;
    ui.SliderGameSound->SetValue(0.3f);
    ui.SliderVibrate->SetValue(0.2f);
    ui.SliderVibrateLong->SetValue(0.4f);
    ui.SliderPlaySe->SetValue(0.999f);
    // The percentage is cut, not rounded: 0.999 shows as 99, and 100 appears only at the very end
    // of the slider.
    EXPECT_EQ(LabelOf(ui.LabelPlaySE), "99");
    // Several frames pass, to show that the frame update does not write the three waiting values
    // either.
    host.Step(3);
    EXPECT_FLOAT_EQ(UserConfigs::GameSound.Value(), 0.3f);
    EXPECT_FLOAT_EQ(UserConfigs::Vibrate.Value(), 1.0f);
    EXPECT_FLOAT_EQ(UserConfigs::VibrateLong.Value(), 1.0f);
    EXPECT_FLOAT_EQ(UserConfigs::PlaySe.Value(), 0.5f);

    // The reset: vibrations and hit sound to 1, the game sound to 0.5 (written by its own handler).
    ui.ButtonSoundReset->onClick.Invoke();
    EXPECT_FLOAT_EQ(ui.SliderVibrate->Value(), 1.0f);
    EXPECT_FLOAT_EQ(ui.SliderVibrateLong->Value(), 1.0f);
    EXPECT_FLOAT_EQ(ui.SliderPlaySe->Value(), 1.0f);
    EXPECT_FLOAT_EQ(ui.SliderGameSound->Value(), 0.5f);
    EXPECT_FLOAT_EQ(UserConfigs::GameSound.Value(), 0.5f);
    // The slider already stands at 1 while the store still holds 0.5: the reset moves the slider,
    // and the write waits for the panel to be left.
    EXPECT_FLOAT_EQ(UserConfigs::PlaySe.Value(), 0.5f);

    // Moved after the reset, so that the stored 0.25 can come only from the slider's last position
    // at closing.
    ui.SliderVibrate->SetValue(0.25f);
    CloseWithBackButton();
    EXPECT_FLOAT_EQ(UserConfigs::Vibrate.Value(), 0.25f);
    EXPECT_FLOAT_EQ(UserConfigs::VibrateLong.Value(), 1.0f);
    EXPECT_FLOAT_EQ(UserConfigs::PlaySe.Value(), 1.0f);
}

TEST_F(DetailPanel, TogglesWriteOnTapAndAtFinishAndTheTouchPanelModeStaysUntilReopened) {
    UserConfigs::LaneLight.SetValue(true);
    UserConfigs::IngameAction.SetValue(true);
    UserConfigs::IsTouchPanel.SetValue(false);
    ControlPanelDetailSetting* panel = OpenDetail();
    ASSERT_TRUE(panel);
    ControlPanelDetailSettingUI& ui = *panel->UI;
    // The light toggle is tapped like a finger would do it, so its page is opened and given a
    // frame first.
    panel->ClickButtonOptionUI(2);
    host.Step();
    Tap(*ui.TogglePanelLight);
    host.Step();
    EXPECT_FALSE(ui.TogglePanelLight->IsOn());
    EXPECT_FALSE(UserConfigs::LaneLight.Value()) << "written on tap";
    EXPECT_FALSE(panel->ControlIngamePanelBase->isLaneLight);
    // Set by code: a tap handler does not run.
    ui.ToggleIngameAction->SetIsOn(false);
    EXPECT_TRUE(UserConfigs::IngameAction.Value());
    // The developer switch is stored but the open panel keeps the mode it read.
    ui.ToggleIsTouchPanel->SetIsOn(true);
    UserConfigs::IsTouchPanel.SetValue(true);
    // A full slider gives an edge of 0 by the same rule as before the switch was stored.
    ui.SliderPanelWidth->SetValue(1.0f);
    host.Step();
    EXPECT_FALSE(panel->isTouchPanel);
    EXPECT_FLOAT_EQ(panel->PanelEdge, 0.0f);
    // Put back before TearDown closes the popup, so the panel is closed in the mode it was opened
    // in.
    UserConfigs::IsTouchPanel.SetValue(false);
}

TEST_F(DetailPanel, PagesTimeScaleAndThePopupsOfItsButtons) {
    ControlPanelDetailSetting* panel = OpenDetail();
    ASSERT_TRUE(panel);
    ControlPanelDetailSettingUI& ui = *panel->UI;
    panel->ClickButtonOptionUI(2);
    // Exactly one page is active after a change, so the loop checks the others for being hidden
    // too.
    for (size_t i = 0; i < ui.RectOptionUI.size(); ++i) EXPECT_EQ(ui.RectOptionUI[i]->GetGameObject().ActiveSelf(), i == 2) << i;
    EXPECT_EQ(ui.ImageOptionUiBG[2]->GetSprite(), ui.SpriteButtonOn);
    EXPECT_EQ(ui.ImageOptionUiBG[0]->GetSprite(), ui.SpriteButtonOff);
    EXPECT_EQ(ui.ImageCurrentOptionIcon->GetSprite(), ui.SpriteOptionUi[2]);
    EXPECT_EQ(LabelOf(ui.LabelCurrentOptionTitle), Tonvale::L::Get("popup.livecontrol.visual"));
    // An index past the pages is accepted; the title keeps the text of the page chosen before.
    panel->ClickButtonOptionUI(7);
    EXPECT_EQ(LabelOf(ui.LabelCurrentOptionTitle), Tonvale::L::Get("popup.livecontrol.visual")) << "no title past the fourth page";
    EXPECT_FALSE(ui.RectCheat->GetGameObject().ActiveSelf()) << "the developer group is for test-server builds";

    // Starting from 1, the presses run up to 5 and wrap to 1. The sixth shows that counting goes
    // on after the wrap and leaves the scale at 2 for the checks below.
    std::vector<int32_t> steps;
    for (int i = 0; i < 6; ++i) {
        panel->ClickTimeScale();
        steps.push_back(panel->TimeScaleValue);
    }
    EXPECT_EQ(steps, (std::vector<int32_t>{2, 3, 4, 5, 1, 2}));
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 2.0f);
    EXPECT_EQ(LabelOf(ui.LabelTimeScale), "배속 : 2");
    // Back to normal speed before the waits for the popups, which are limited in frames.
    engine::Time::SetTimeScale(1.0f);

    panel->ClickButtonOptionUI(0);
    host.Step();
    Tap(*ui.ButtonSync);
    ASSERT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupSync>(); }, 30));
    // The calibration times taps as play does, on the audio device's short buffers.
    EXPECT_TRUE(engine::AudioMixer::IsLowLatencyHeld());
    // The low-latency hold lasts as long as the sync popup. Closing takes some frames, so the
    // release is checked after the popup is really gone.
    PopupManager::ClosePopup(PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupSync>());
    ASSERT_TRUE(StepUntil([] { return !PopupManager::IsPopupOpend<Tonvale::UI::PopupSync>(); }, 60));
    EXPECT_FALSE(engine::AudioMixer::IsLowLatencyHeld());
    panel->ClickButtonOptionUI(3);
    host.Step();
    Tap(*ui.ButtonKeyboardSetting);
    // This popup is left open; CloseAllPopup in TearDown takes it away.
    EXPECT_TRUE(StepUntil([] { return PopupManager::IsPopupOpend<Tonvale::UI::PopupSettingKeyboard>(); }, 30));
}

TEST_F(DetailPanel, TheOrientationSwitchTurnsThePreviewUprightAndBack) {
    Tonvale::Util::convertedWidth = 1280.0f;
    // Both orientations have their own stored edge and line height. The upright values differ from
    // the lying ones, so a mix-up of the two sets would show.
    UserConfigs::PanelVertical.SetValue(false);
    UserConfigs::PanelEdge.SetValue(240);
    UserConfigs::PanelEdgeVertical.SetValue(180);
    UserConfigs::VisualGradeLineDefualt.SetValue(150);
    UserConfigs::VisualGradeLineVertical.SetValue(450);
    ControlPanelDetailSetting* panel = OpenDetail();
    ASSERT_TRUE(panel);
    ControlPanelDetailSettingUI& ui = *panel->UI;
    Tonvale::UI::ControlIngamePanel& preview = *panel->ControlIngamePanelBase;
    engine::RectTransform& viewport = *preview.UI->RectViewPort;
    Tonvale::UI::ControlPreventTouch& blocker = *popup->UI->ControlPreventTouch;
    // Moved off the middle before the turn. The position runs from -1 to 1, so 0.75 on the slider
    // becomes (0.75 - 0.5) * 2 = 0.5 once the field is upright.
    ui.SliderPanelPosition->SetValue(0.75f);

    bool done = false;
    // Wraps the turn so the test can see its end in done. The task is a by-value parameter and so
    // lives in the coroutine's frame, but the captured reference lives in the lambda object; run
    // must therefore be a named local that outlasts the turn, not a temporary.
    auto run = [&done](engine::Task<void> task) -> engine::Task<void> {
        co_await task;
        done = true;
    };
    // Started without waiting for it, so that the state in the middle of the turn can be checked
    // after one frame.
    VodiVoza::LoomTaskExtension::Run(run(panel->SetVerticalPanel(true)));
    host.Step();
    EXPECT_TRUE(panel->PreventPanelUpdate);
    EXPECT_TRUE(blocker.IsPreventActive());
    EXPECT_TRUE(UserConfigs::PanelVertical.Value());
    // The widest edge the slider can reach, 720 upright and 480 lying. It has to change together
    // with the slider, or the same slider value would mean another edge.
    EXPECT_FLOAT_EQ(panel->currentPanelEdge, 720.0f);
    EXPECT_FALSE(preview.IsNoteReady) << "the demo waits while the field turns";
    // The sliders show the upright settings at once: 1 - 180 / 720 and 450 / 600.
    EXPECT_FLOAT_EQ(ui.SliderPanelWidth->Value(), 0.75f);
    EXPECT_FLOAT_EQ(ui.SliderVisualGradeLine->Value(), 0.75f);
    EXPECT_FLOAT_EQ(panel->PanelPositionValue, 0.5f);
    EXPECT_FLOAT_EQ(UserConfigs::PanelPositionX.Value(), 0.5f);
    ASSERT_TRUE(StepUntil([&done] { return done; }, 120));
    EXPECT_FALSE(panel->PreventPanelUpdate);
    EXPECT_FALSE(blocker.IsPreventActive());
    EXPECT_TRUE(preview.isVertical);
    EXPECT_TRUE(preview.IsNoteReady);
    constexpr float kUpright = Tonvale::UI::ControlIngamePanel::VerticalScale;
    EXPECT_NEAR(viewport.LocalScale().x, kUpright, 1e-4f);
    EXPECT_NEAR(viewport.LocalEulerAngles().x, 0.0f, 0.01f);
    EXPECT_NEAR(viewport.Width(), 1280.0f - 180.0f, 0.01f);
    // The free space is the reference width less the scaled field, whose width is 1280 - 180 =
    // 1100. Half of it is the furthest the field can move from the centre, and the position value
    // 0.5 takes half of that.
    EXPECT_NEAR(viewport.AnchoredPosition().x, 0.5f * ((1280.0f - kUpright * 1100.0f) * 0.5f), 0.05f);
    // Saving writes the upright settings and the position.
    host.Step();
    EXPECT_FLOAT_EQ(panel->PanelEdge, 180.0f);
    panel->SevePanelDetail();
    EXPECT_EQ(UserConfigs::PanelEdgeVertical.Value(), 180);
    // The lying edge keeps its 240, as a save writes to the settings of the current orientation.
    EXPECT_EQ(UserConfigs::PanelEdge.Value(), 240);
    EXPECT_EQ(UserConfigs::VisualGradeLineVertical.Value(), 450);

    // Without this the wait below would end at once on the result of the first turn.
    done = false;
    VodiVoza::LoomTaskExtension::Run(run(panel->SetVerticalPanel(false)));
    ASSERT_TRUE(StepUntil([&done] { return done; }, 120));
    EXPECT_FALSE(UserConfigs::PanelVertical.Value());
    EXPECT_FALSE(preview.isVertical);
    EXPECT_FLOAT_EQ(panel->currentPanelEdge, 480.0f);
    // Turning back centres the field: the 0.5 of the upright position is dropped, in the store as
    // well. The width and line height return from their own lying settings, 1 - 240 / 480 and 150
    // / 300.
    EXPECT_FLOAT_EQ(panel->PanelPositionValue, 0.0f);
    EXPECT_FLOAT_EQ(UserConfigs::PanelPositionX.Value(), 0.0f);
    EXPECT_FLOAT_EQ(ui.SliderPanelWidth->Value(), 0.5f);
    EXPECT_FLOAT_EQ(ui.SliderVisualGradeLine->Value(), 0.5f);
    EXPECT_NEAR(viewport.LocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(viewport.LocalEulerAngles().x, ControlPanelDetailSetting::PanelTiltDegrees, 0.01f);
    EXPECT_NEAR(viewport.Width(), 1040.0f, 0.01f);
    EXPECT_NEAR(viewport.AnchoredPosition().x, 0.0f, 0.01f);
}

TEST_F(DetailPanel, TheGraphicsSettingsAreStoredAndHandedToTheRenderer) {
    ControlPanelDetailSetting* panel = OpenDetail();
    ASSERT_TRUE(panel);
    // The setter must reach both places: the stored value for the next start and QualitySettings
    // for the running renderer.
    panel->SetVsync(ControlPanelDetailSetting::VsyncOn);
    EXPECT_EQ(UserConfigs::VSync.Value(), 1);
    EXPECT_EQ(engine::QualitySettings::vSyncCount(), 1);
    panel->SetVsync(ControlPanelDetailSetting::VsyncOff);
    EXPECT_EQ(UserConfigs::VSync.Value(), 0);
    EXPECT_EQ(engine::QualitySettings::vSyncCount(), 0);
    // Goes from the most samples down to none, so each pass changes the value and the screenshot
    // below is taken without antialiasing.
    for (int32_t samples : {ControlPanelDetailSetting::AntialisingX4, ControlPanelDetailSetting::AntialisingX2,
                            ControlPanelDetailSetting::AntialisingNone}) {
        panel->SetAntialising(samples);
        EXPECT_EQ(UserConfigs::AntiAliasing.Value(), samples);
        EXPECT_EQ(engine::QualitySettings::antiAliasing(), samples);
    }
    panel->SetAntiSotropicfiltering(true);
    EXPECT_TRUE(UserConfigs::AnisotropicFiltering.Value());
    EXPECT_TRUE(engine::QualitySettings::anisotropicFiltering());
    // The screen still draws with the best filter on.
    host.Step(2);
    const std::string path = tests::TestFolders::Root() + "/detail-anisotropic.png";
    EXPECT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // QualitySettings is static, so the filter is switched off again and not left on for whatever
    // runs next.
    panel->SetAntiSotropicfiltering(false);
    EXPECT_FALSE(engine::QualitySettings::anisotropicFiltering());
}

TEST_F(DetailPanel, ATapWhereTheHiddenStickerPanelLiesReachesTheDetailPanel) {
    ControlPanelDetailSetting* panel = OpenDetail();
    ASSERT_TRUE(panel);
    Tonvale::UI::ControlStickerSetting& stickers = *popup->ControlStickerSetting;
    // Without this the test would prove nothing: an inactive panel could not catch a tap in the
    // first place.
    ASSERT_TRUE(stickers.GetGameObject().ActiveInHierarchy()) << "the faded sticker panel is still there";
    ASSERT_GE(stickers.ButtonPresetList.size(), 2u);
    int stickerTaps = 0;
    // Counts presses that reach the sticker button, so a tap landing on both panels is noticed as
    // well.
    stickers.ButtonPresetList[1]->onClick.AddListener([&stickerTaps] { ++stickerTaps; });
    // The sticker preset button and the detail panel's sound page button share this point.
    const engine::Vector2 at = engine::TestHost::ScreenCentre(stickers.ButtonPresetList[1]->GetGameObject());
    const engine::Rect pageButton = engine::TestHost::ScreenRect(panel->UI->ButtonOptionUI[1]->GetGameObject());
    // Guards the layout the test depends on. If the two buttons no longer overlap, it stops here
    // instead of passing for the wrong reason.
    ASSERT_TRUE(at.x > pageButton.x && at.x < pageButton.x + pageButton.width && at.y > pageButton.y && at.y < pageButton.y + pageButton.height);
    host.Tap(at);
    host.Step(2);
    EXPECT_EQ(stickerTaps, 0);
    EXPECT_TRUE(panel->UI->RectOptionUI[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->UI->RectOptionUI[0]->GetGameObject().ActiveSelf());
}

// The developer group is hidden in this build; its buttons still do their work when pressed.
TEST_F(DetailPanel, TheDeveloperSubGroupsShowOneAtATimeAndTheCheatListOpens) {
    ControlPanelDetailSetting* panel = OpenDetail();
    ASSERT_TRUE(panel);
    ControlPanelDetailSettingUI& ui = *panel->UI;
    const auto shown = [](const engine::Ref<engine::RectTransform>& rect) { return rect->GetGameObject().ActiveSelf(); };
    ui.RectCheat->GetGameObject().SetActive(true);  // as a test-server build shows it
    // Invoke calls the handlers directly, without a tap that would need the button on the visible
    // page.
    ui.ButtonCheat1->onClick.Invoke();
    EXPECT_TRUE(ui.ToggleCheat1->IsOn());
    EXPECT_TRUE(shown(ui.RectCheat1));
    ui.ButtonCheat2->onClick.Invoke();
    EXPECT_TRUE(ui.ToggleCheat2->IsOn());
    EXPECT_TRUE(shown(ui.RectCheat2));
    EXPECT_FALSE(shown(ui.RectCheat1)) << "opening one closes the other";
    // A second press on an open group closes it. The toggles are separate from what is shown: the
    // first stays on although its group was hidden by the second.
    ui.ButtonCheat2->onClick.Invoke();
    EXPECT_FALSE(shown(ui.RectCheat2));
    EXPECT_TRUE(ui.ToggleCheat1->IsOn()) << "the other keeps its state";

    ui.ButtonLoadUserStickerFestival[2]->onClick.Invoke();
    EXPECT_EQ(UserConfigs::FestivalStickerSlotIndex.Value(), 2);

    // Pressed once before a CheatManager exists, to cover the handler's path with no singleton.
    ui.ButtonCheatManager->onClick.Invoke();  // no cheat manager: nothing happens
    engine::Ref<engine::GameObject> holder = engine::GameObject::Create("CheatManager");
    holder->AddComponent<Tonvale::UI::CheatManager>();
    // Adding the component is what sets the singleton the button handler looks for.
    ASSERT_TRUE(Tonvale::UI::CheatManager::singleton);
    ui.ButtonCheatManager->onClick.Invoke();
    host.Step(2);
    EXPECT_TRUE(PopupManager::IsPopupOpend<Tonvale::UI::PopupInputString>()) << "the cheat list asks for a number";
    // Closed here, with a frame to finish, while the cheat manager is still in place.
    PopupManager::CloseAllPopup();
    host.Step();
}

TEST_F(DetailPanel, ScreenshotOfTheDetailPanelOverThePreview) {
    Tonvale::Util::convertedWidth = 1280.0f;
    Tonvale::Util::convertedHeight = 720.0f;
    ControlPanelDetailSetting* panel = OpenDetail();
    ASSERT_TRUE(panel);
    // Time for the opening and the preview to settle, so the picture does not catch them half way.
    host.Step(30);
    const std::string path = tests::TestFolders::Root() + "/detail-panel.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // An optional copy for looking at by eye. Its result is not checked, so a folder that cannot
    // be written does not fail the test.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/detail-panel.png");
    auto shot = engine::Texture::Load(path);
    ASSERT_TRUE(shot);
    // The width slider's fill reaches half its track: lit left of the middle, dark right of it.
    const engine::Rect track = engine::TestHost::ScreenRect(panel->UI->SliderPanelWidth->GetGameObject());
    // Sampled at a quarter and three quarters of the track, well away from the handle in the
    // middle. The slider stands at 0.5 from the stored edge, which this test does not set. The
    // blue parts must differ by more than 0.2, so small changes of shade do not matter.
    const engine::Color lit = shot->GetPixel(static_cast<int32_t>(track.x + track.width * 0.25f), static_cast<int32_t>(track.y + track.height * 0.5f));
    const engine::Color dark = shot->GetPixel(static_cast<int32_t>(track.x + track.width * 0.75f), static_cast<int32_t>(track.y + track.height * 0.5f));
    EXPECT_GT(lit.b, dark.b + 0.2f);
}

}  // namespace
