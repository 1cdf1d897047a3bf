// The step tutorials: each step's time point on its clip, the dark area's passed-over step, the
// demonstration sequences of the settings and sticker tutorials and the title character's unlock.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "features/characters/ControlPortrait.h"
#include "features/gacha/PopupReward3.h"
#include "features/lobby/tutorials/ControlConstellationOrunaTutorial.h"
#include "features/lobby/tutorials/ControlConstellationTutorial.h"
#include "features/lobby/tutorials/ControlDarkAreaTutorial.h"
#include "features/lobby/tutorials/ControlHomeTutorial2.h"
#include "features/lobby/tutorials/ControlLiveControlTutorial.h"
#include "features/lobby/tutorials/ControlPlayCustomizeTutorial.h"
#include "features/lobby/tutorials/ControlPlaylistTutorial.h"
#include "features/lobby/tutorials/ControlStickerTutorial.h"
#include "features/lobby/TutorialTestKit.h"
#include "features/lobby/tutorials/ControlSettingNotePanelUI.h"
#include "frame/popups/Indicator.h"
#include "frame/util/Global.h"
#include "models/characters/ConstellationCharacter.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "net/User.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"

namespace {

using Tonvale::UI::ControlStepTutorial;
using Tonvale::UI::Indicator;
using Tonvale::UI::PopupManager;

// Names the clip in three places that must agree: the call to ClipOn, the tutorial's ClipName and
// the state ClipTime looks up.
constexpr const char* kStepClip = "CTR_STEP_TUTORIAL_TEST";

// Fixture for the step tutorials: Make builds one hidden on the scene, Play opens the spotlight
// and starts it, and ClipTime reads where its clip stands. The clip has no events, so what a clip
// event would trigger has to be called by the test itself.
class StepTutorials : public tutorialtest::TutorialTest {
protected:
    // A step tutorial on the scene with next and skip buttons and a clip of 30 s without events.
    template <class T>
    T& Make(const std::vector<engine::GameObject*>& moved = {}) {
        T* made = nullptr;
        // The callback fills the tutorial's fields while the object is being built and hands its
        // address out through made, which is valid once Build returns.
        engine::Build("StepTutorial", [&made, &moved](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().SetSizeDelta({420, 120});
            AnimationController& clip = ClipOn(root, kStepClip, 30.0f, {});
            auto& tutorial = root.AddComponent<T>();
            tutorial.AnimationTutorial = &clip;
            tutorial.ClipName = kStepClip;
            tutorial.ButtonNext = &ButtonBox(root, "ButtonNext", {150, 0});
            tutorial.ButtonSkip = &ButtonBox(root, "ButtonSkip", {-150, 0});
            for (engine::GameObject* part : moved) tutorial.RectMoveObject.emplace_back(part);
            made = &tutorial;
        }, scene);
        // Starts hidden, the same state a finished tutorial is left in, so playing has to show it.
        made->GetGameObject().SetActive(false);
        return *made;
    }
    // The owner's order: open the spotlight, play.
    void Play(ControlStepTutorial& tutorial, bool& ended, bool fadeIndicator = false) {
        // The overlay is opened first because playing lifts the tutorial into its touch root.
        // Start reports through ended when the coroutine finishes, so the caller's flag has to
        // outlive the play.
        Spotlight().InitEventPopup(true, true);
        Start(tutorial.PlayTutorial(fadeIndicator, true), ended);
        host.Step(2);
    }
    // Reads the animation state's own time in seconds, so a jump made by SetStep is visible at
    // once, without stepping a frame.
    static float ClipTime(const engine::Component& tutorial) {
        return tutorial.GetGameObject().GetComponent<engine::Animation>()->GetState(kStepClip)->time;
    }
};

// One tutorial type with the clip time expected at each step index. The list runs from step 0 to
// MaxStep, so six times mean a MaxStep of 5.
struct StepTimeRow {
    const char* name;
    std::function<ControlStepTutorial&(StepTutorials&)> make;
    // The clip time each step index shows.
    std::vector<float> times;
};

class StepTimeTable : public StepTutorials, public ::testing::WithParamInterface<StepTimeRow> {
public:
    template <class T>
    static ControlStepTutorial& MakeOn(StepTutorials& fixture) {
        // Make is a protected member of StepTutorials, and C++ lets a derived class reach it only
        // through its own type, hence the downcast. It is valid because TEST_P passes *this, which
        // is a StepTimeTable.
        return static_cast<StepTimeTable&>(fixture).Make<T>();
    }
};

TEST_P(StepTimeTable, EachStepShowsItsTimePointAndAnUnlistedIndexLeavesTheClip) {
    const StepTimeRow& row = GetParam();
    ControlStepTutorial& tutorial = row.make(*this);
    // The play-customise tutorial's change steps only jump while a switch already runs.
    auto* customize = dynamic_cast<Tonvale::UI::ControlPlayCustomizeTutorial*>(&tutorial);
    bool ended = false;
    Play(tutorial, ended);
    EXPECT_EQ(tutorial.GetGameObject().Parent(), Spotlight().RectTouchRoot.Get()) << "lifted to take touches";
    EXPECT_EQ(Spotlight().RectTouchRoot->LastChild(), &tutorial.GetGameObject());
    EXPECT_EQ(tutorial.MaxStep + 1, static_cast<int>(row.times.size()));
    // Walks from the last step down to 0, so a time can match only if SetStep seeks the clip,
    // backwards included. No frame passes between the seek and the check, so playback adds
    // nothing. The walk ends on step 0, whose time the two calls with an outside index must then
    // leave alone.
    for (int step = static_cast<int>(row.times.size()) - 1; step >= 0; --step) {
        SCOPED_TRACE(step);
        if (customize) customize->isSettingChanging = true;
        tutorial.CurrentStep = step;
        tutorial.SetStep(step);
        EXPECT_NEAR(ClipTime(tutorial), row.times[static_cast<size_t>(step)], 1e-4f);
    }
    tutorial.SetStep(static_cast<int>(row.times.size()));
    tutorial.SetStep(-1);
    EXPECT_NEAR(ClipTime(tutorial), row.times[0], 1e-4f) << "an index outside the table leaves the clip where it is";
    if (customize) customize->isSettingChanging = false;
    tutorial.TutorialEnd();
    // Ending may take some frames, so the tutorial is checked as hidden only after its coroutine
    // has finished. Closing the overlay then has to give it back to the scene.
    ASSERT_TRUE(host.StepUntil([&] { return ended; }, 10));
    EXPECT_FALSE(tutorial.GetGameObject().ActiveSelf());
    Spotlight().CloseEventPopup();
    EXPECT_EQ(tutorial.GetGameObject().Parent(), scene);
}

// The row name becomes the test's suffix, so it has to be unique and made of letters, digits or
// underscores. In the DarkArea row index 2 holds 8, the time of step 4, because of the redirect;
// the even spacing of that row would otherwise give 4.
INSTANTIATE_TEST_SUITE_P(
    AllStepTutorials, StepTimeTable,
    ::testing::Values(
        StepTimeRow{"Playlist", StepTimeTable::MakeOn<Tonvale::UI::ControlPlaylistTutorial>, {0, 1, 3, 5, 7, 9}},
        StepTimeRow{"Constellation", StepTimeTable::MakeOn<Tonvale::UI::ControlConstellationTutorial>, {0, 2, 4, 6}},
        // Step 2 is passed over to step 4.
        StepTimeRow{"DarkArea", StepTimeTable::MakeOn<Tonvale::UI::ControlDarkAreaTutorial>, {0, 2, 8, 6, 8, 10, 12, 14, 16}},
        StepTimeRow{"PlayCustomize", StepTimeTable::MakeOn<Tonvale::UI::ControlPlayCustomizeTutorial>,
                    {0, 1, 2.5f, 3.5f, 4.5f, 6, 7, 8, 9.5f, 10.5f, 11.5f}},
        StepTimeRow{"Home2", StepTimeTable::MakeOn<Tonvale::UI::ControlHomeTutorial2>, {0, 1, 3, 5, 7, 10, 13, 15}},
        StepTimeRow{"LiveControl", StepTimeTable::MakeOn<Tonvale::UI::ControlLiveControlTutorial>, {0, 1, 3, 8, 13, 21, 25}},
        StepTimeRow{"Sticker", StepTimeTable::MakeOn<Tonvale::UI::ControlStickerTutorial>, {0, 1, 4, 9, 11, 13}}),
    [](const ::testing::TestParamInfo<StepTimeRow>& info) { return std::string(info.param.name); });

TEST_F(StepTutorials, DarkAreaNextShowsTwoThenEightSecondsBackFromFourShowsSixAndNextAtEightEnds) {
    auto& tutorial = Make<Tonvale::UI::ControlDarkAreaTutorial>();
    bool ended = false;
    // Asks for the top-bar fade, so the bar has to go on play and come back at the end.
    Play(tutorial, ended, true);
    EXPECT_FALSE(Indicator::singleton->partFadedIn[0]) << "played with the top-bar fade";
    Click(*tutorial.ButtonNext);
    EXPECT_EQ(tutorial.CurrentStep, 1);
    EXPECT_NEAR(ClipTime(tutorial), 2.0f, 1e-4f);
    Click(*tutorial.ButtonNext);
    EXPECT_EQ(tutorial.CurrentStep, 4) << "step 2 redirects to 4";
    EXPECT_NEAR(ClipTime(tutorial), 8.0f, 1e-4f);
    // Back counts from the step that was landed on, not from the one passed over: 4 - 1 = 3, shown
    // at 6 s. Going forward leaves out 3 as well, since next from 1 leads to 4.
    tutorial.ClickButtonBeforeStep();
    EXPECT_EQ(tutorial.CurrentStep, 3);
    EXPECT_NEAR(ClipTime(tutorial), 6.0f, 1e-4f);
    Click(*tutorial.ButtonNext);
    EXPECT_EQ(tutorial.CurrentStep, 4);
    EXPECT_NEAR(ClipTime(tutorial), 8.0f, 1e-4f);
    // These clicks lead through 5, 6, 7 and 8. Reaching 8, the last step, does not end the
    // tutorial; it takes one more click there.
    for (int step = 5; step <= 8; ++step) {
        Click(*tutorial.ButtonNext);
        host.Step();
        EXPECT_EQ(tutorial.CurrentStep, step);
    }
    EXPECT_FALSE(ended);
    Click(*tutorial.ButtonNext);
    ASSERT_TRUE(host.StepUntil([&] { return ended; }, 5)) << "next at step 8 ends it";
    EXPECT_FALSE(tutorial.GetGameObject().ActiveSelf());
    EXPECT_TRUE(Indicator::singleton->partFadedIn[0]);
    Spotlight().CloseEventPopup();

    // The same flag is used again and is still true from the first play, so the last check also
    // shows that starting clears it.
    Play(tutorial, ended);
    EXPECT_EQ(tutorial.CurrentStep, 0) << "a replay starts over";
    EXPECT_FALSE(ended);
}

// A settings layout with the sliders and toggles the tutorials move.
struct DemoWidgets {
    // Plain pointers that keep nothing alive; the objects hang under the parent given to
    // MakeDemoWidgets.
    Tonvale::UI::ControlSettingNotePanelUI* ui = nullptr;
    std::vector<engine::GameObject*> pages;
};

// One white pixel, four bytes of 255. Each call creates a separate sprite, which lets a test tell
// the on sprite from the off one although they look the same.
std::shared_ptr<engine::Sprite> DemoSprite() {
    return engine::Sprite::Create(engine::Texture::FromPixels(1, 1, std::vector<uint8_t>(4, 255)));
}

// Builds a settings panel from bare objects: ten sliders, ten toggles and three pages with their
// tabs. Both helpers share one counter, so the names run from Slider0 to Slider9 and then from
// Toggle10 to Toggle19.
DemoWidgets MakeDemoWidgets(engine::GameObject& parent) {
    DemoWidgets made;
    engine::Ref<engine::GameObject> object = engine::GameObject::CreateUI("ControlSettingNotePanelUI", &parent);
    auto& ui = object->AddComponent<Tonvale::UI::ControlSettingNotePanelUI>();
    int index = 0;
    const auto slider = [&](engine::Ref<engine::Slider>& field) {
        field = &engine::GameObject::CreateUI("Slider" + std::to_string(index++), object.Get())->AddComponent<engine::Slider>();
        // 0.2 matches none of the start values the tests expect (0, 0.5 and 1), so a slider
        // showing one of those was set by the tutorial. The toggles start off and are expected on
        // for the same reason.
        field->SetValueWithoutNotify(0.2f);
    };
    const auto toggle = [&](engine::Ref<engine::Toggle>& field) {
        field = &engine::GameObject::CreateUI("Toggle" + std::to_string(index++), object.Get())->AddComponent<engine::Toggle>();
        field->SetIsOnWithoutNotify(false);
    };
    for (auto* field : {&ui.SliderPanelWidth, &ui.SliderVisualGradeLine, &ui.SliderSystemGradeLine, &ui.SliderGameSound, &ui.SliderVibrate,
                        &ui.SliderVibrateLong, &ui.SliderPanelBaseAlpah, &ui.SliderStickerScale, &ui.SliderStickerRotation,
                        &ui.SliderStickerAlpha})
        slider(*field);
    for (auto* field : {&ui.ToggleCharmingSFX, &ui.TogglePanelLazer, &ui.TogglePanelLight, &ui.ToggleHitEffect, &ui.ToggleBackgroundEffect,
                        &ui.TogglePanelAstralline, &ui.ToggleFancyEffect, &ui.ToggleShowPlusMinus, &ui.ToggleShowPageSpeed,
                        &ui.ToggleSideTouch})
        toggle(*field);
    ui.SpriteButtonOn = DemoSprite();
    ui.SpriteButtonOff = DemoSprite();
    // Page i, tab i and pages[i] belong together, so the three lists must be filled in step.
    for (int i = 0; i < 3; ++i) {
        engine::Ref<engine::GameObject> page = engine::GameObject::CreateUI("Page" + std::to_string(i), object.Get());
        ui.RectOptionUI.emplace_back(engine::RectTransformOf(*page));
        ui.ImageOptionUiBG.emplace_back(&engine::GameObject::CreateUI("Tab" + std::to_string(i), object.Get())->AddComponent<engine::Image>());
        made.pages.push_back(page.Get());
    }
    made.ui = &ui;
    return made;
}

TEST_F(StepTutorials, TheSettingsTutorialStartsItsWidgetsAndItsSoundDemonstrationMovesThemUntilAStepChange) {
    auto& tutorial = Make<Tonvale::UI::ControlLiveControlTutorial>();
    DemoWidgets widgets = MakeDemoWidgets(*scene);
    Tonvale::UI::ControlSettingNotePanelUI& ui = *widgets.ui;
    // UI has to be set before Play, which already writes the start values into its sliders and
    // toggles.
    tutorial.UI = &ui;
    tutorial.RectTutorial = &Box(*scene, "RectTutorial", {0, 0});
    tutorial.RectTutorial->SetActive(false);
    for (int i = 0; i < 3; ++i) tutorial.ShineList.emplace_back(&Box(*scene, "Shine" + std::to_string(i), {0, 0}));
    bool ended = false;
    Play(tutorial, ended);
    EXPECT_TRUE(tutorial.RectTutorial->ActiveSelf());
    EXPECT_FLOAT_EQ(ui.SliderPanelWidth->Value(), 0.5f);
    EXPECT_FLOAT_EQ(ui.SliderVibrateLong->Value(), 0.5f);
    EXPECT_FLOAT_EQ(ui.SliderPanelBaseAlpah->Value(), 1.0f);
    EXPECT_TRUE(ui.ToggleCharmingSFX->IsOn());
    EXPECT_TRUE(ui.ToggleSideTouch->IsOn());

    tutorial.ShineEnable(1);
    EXPECT_FALSE(tutorial.ShineList[0]->ActiveSelf());
    EXPECT_TRUE(tutorial.ShineList[1]->ActiveSelf());
    tutorial.RightOptionPanelOnOff(2);
    // Just one page may be open: for 2, page 2 is shown and its tab carries the on sprite, while 0
    // and 1 are hidden and carry the off sprite.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(widgets.pages[static_cast<size_t>(i)]->ActiveSelf(), i == 2) << i;
        EXPECT_EQ(ui.ImageOptionUiBG[static_cast<size_t>(i)]->GetSprite(), i == 2 ? ui.SpriteButtonOn : ui.SpriteButtonOff) << i;
    }

    // Times count from this call. 0.45 s is just past the rise from 0.5 to 1, 0.95 s is past the
    // return, 3.3 s falls while the sound toggle is off, and by 3.8 s it is on again.
    tutorial.TweenChangeSoundOption();
    host.StepSeconds(0.45);
    EXPECT_FLOAT_EQ(ui.SliderGameSound->Value(), 1.0f) << "up over 0.4 s";
    host.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(ui.SliderGameSound->Value(), 0.5f) << "and back from 0.5 s";
    EXPECT_FLOAT_EQ(ui.SliderVibrate->Value(), 0.5f) << "vibration waits until 1 s";
    host.StepSeconds(2.35);  // 3.3 s
    EXPECT_FALSE(ui.ToggleCharmingSFX->IsOn());
    host.StepSeconds(0.5);  // 3.8 s
    EXPECT_TRUE(ui.ToggleCharmingSFX->IsOn());

    tutorial.TweenChangePanelOption();
    host.StepSeconds(0.2);
    const float moving = ui.SliderPanelWidth->Value();
    // Above the 0.5 start, so the slider is caught in mid-move. Without this the comparison after
    // the step change would also hold for a demonstration that had not run.
    EXPECT_GT(moving, 0.5f);
    tutorial.SetStep(3);
    host.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(ui.SliderPanelWidth->Value(), moving) << "a step change kills the demonstration";

    tutorial.TweenChangeVisualOption();
    host.StepSeconds(1.3);
    EXPECT_FALSE(ui.TogglePanelLazer->IsOn()) << "the laser toggle blinks from 1.2 s";
    EXPECT_TRUE(ui.TogglePanelLight->IsOn());
    tutorial.TutorialEnd();
    ASSERT_TRUE(host.StepUntil([&] { return ended; }, 10));
    EXPECT_FALSE(tutorial.RectTutorial->ActiveSelf());
    for (const auto& shine : tutorial.ShineList) EXPECT_FALSE(shine->ActiveSelf());
    // A blink left running would keep switching the toggle, so time has to pass before the check
    // that it stayed off.
    host.StepSeconds(1.0);
    EXPECT_FALSE(ui.TogglePanelLazer->IsOn()) << "the end kills the demonstration";
    Spotlight().CloseEventPopup();
}

TEST_F(StepTutorials, TheStickerDemonstrationMovesScalesTurnsAndFadesTheSampleWithItsSliders) {
    engine::GameObject& sticker = Box(*scene, "SampleSticker", {0, 0});
    auto& tutorial = Make<Tonvale::UI::ControlStickerTutorial>({&sticker});
    DemoWidgets widgets = MakeDemoWidgets(*scene);
    Tonvale::UI::ControlSettingNotePanelUI& ui = *widgets.ui;
    tutorial.UI = &ui;
    tutorial.ImageTutorialSticker = sticker.GetComponent<engine::Image>();
    bool ended = false;
    Play(tutorial, ended);
    EXPECT_FLOAT_EQ(ui.SliderStickerScale->Value(), 1.0f);
    EXPECT_FLOAT_EQ(ui.SliderStickerRotation->Value(), 0.0f);
    EXPECT_FLOAT_EQ(ui.SliderStickerAlpha->Value(), 0.0f);
    engine::Transform& place = sticker.GetTransform();
    // Taken after Play, so it is the resting place the demonstration starts from and has to return
    // to.
    const float x = place.LocalPosition().x;

    // The moves follow one another: slide to -100 and back by 0.95 s, shrink and grow again, turn,
    // then fade. The sliders do not map one to one: scale slider 1 goes with scale 1 but 0.5 with
    // 0.75, rotation 0.5 is half a turn, and the alpha slider runs backwards, with 0 fully opaque.
    tutorial.TweenControlSticker();
    host.StepSeconds(0.45);
    EXPECT_NEAR(place.LocalPosition().x, -100.0f, 0.01f);
    host.StepSeconds(0.5);
    EXPECT_NEAR(place.LocalPosition().x, x, 0.01f);
    host.StepSeconds(0.5);  // 1.45 s
    EXPECT_NEAR(place.LocalScale().x, 0.75f, 0.01f);
    EXPECT_FLOAT_EQ(ui.SliderStickerScale->Value(), 0.5f);
    host.StepSeconds(1.0);  // 2.45 s
    EXPECT_NEAR(place.LocalScale().x, 1.0f, 0.01f);
    EXPECT_FLOAT_EQ(ui.SliderStickerRotation->Value(), 0.5f);
    EXPECT_NEAR(place.LocalEulerAngles().z, 180.0f, 0.5f);
    host.StepSeconds(1.0);  // 3.45 s
    EXPECT_FLOAT_EQ(ui.SliderStickerAlpha->Value(), 0.5f);
    EXPECT_NEAR(tutorial.ImageTutorialSticker->color.a, 0.5f, 0.01f);
    // The fade may change alpha alone; red stays at 1, so the sample keeps its colour.
    EXPECT_NEAR(tutorial.ImageTutorialSticker->color.r, 1.0f, 0.01f);
    host.StepSeconds(0.5);  // 3.95 s
    EXPECT_FLOAT_EQ(ui.SliderStickerAlpha->Value(), 0.0f);
    EXPECT_NEAR(tutorial.ImageTutorialSticker->color.a, 1.0f, 0.01f);

    tutorial.TweenControlSticker();
    host.StepSeconds(0.2);
    // Sampled 0.2 s in, before the slide has reached -100, so a demonstration still running would
    // move on from here.
    const float moving = place.LocalPosition().x;
    tutorial.SetStep(2);
    host.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(place.LocalPosition().x, moving) << "a step change kills the demonstration";
    tutorial.TutorialEnd();
    ASSERT_TRUE(host.StepUntil([&] { return ended; }, 10));
    Spotlight().CloseEventPopup();
}

TEST_F(StepTutorials, TheTitleCharacterUnlockPausesForHerRewardsAndFliesTheGuideFigure) {
    // The current user is global, so the one found here is kept and put back at the end.
    const std::shared_ptr<Tonvale::User> before = Tonvale::Global::User();
    std::shared_ptr<Tonvale::User> user = std::make_shared<Tonvale::User>();
    // The title character second, with two rewards to show.
    user->ConstellationCharacters = tests::nodes::Records<Tonvale::Models::ConstellationCharacter>(
        R"([{"pk": 1}, {"pk": 2, "defaultCharacterKey": "character.oruna",
             "unlockRewardsForShow": [{"key": "icon.oruna", "value": 1}, {"key": "gold", "value": 100}]}])",
        tests::nodes::ConstellationCharacter);
    Tonvale::Global::SetUser(user);

    Tonvale::UI::ControlConstellationOrunaTutorial* made = nullptr;
    // Built apart from Make because this tutorial has parts of its own and gets no next button.
    // The figure starts at (-200, -100) and the button it flies to stands at (200, 150). Its image
    // is a child, so it can shrink while the parent stays at the target.
    engine::Build("ControlConstellationOrunaTutorial", [&made](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({600, 400});
        AnimationController& clip = ClipOn(root, kStepClip, 30.0f, {});
        auto& tutorial = root.AddComponent<Tonvale::UI::ControlConstellationOrunaTutorial>();
        tutorial.AnimationTutorial = &clip;
        tutorial.ClipName = kStepClip;
        tutorial.ButtonSkip = &ButtonBox(root, "ButtonSkip", {-150, 0});
        tutorial.OrunaUnlock = &ButtonBox(root, "OrunaUnlock", {0, 100});
        engine::GameObject& portrait = Box(root, "PortraitOruna", {0, 0});
        auto& control = portrait.AddComponent<Tonvale::UI::ControlPortrait>();
        control.ImageSelf = portrait.GetComponent<engine::Image>();
        control.SpriteOff = DemoSprite();
        control.RectRelease = &Box(portrait, "RectRelease", {0, 0});
        tutorial.PortraitOruna = &control;
        tutorial.RectMiniVizi = engine::RectTransformOf(Box(root, "RectMiniVizi", {-200, -100}));
        tutorial.RectMiniViziImage = engine::RectTransformOf(Box(tutorial.RectMiniVizi->GetGameObject(), "Image", {0, 0}));
        tutorial.RectButtonViziGuide = engine::RectTransformOf(Box(root, "RectButtonViziGuide", {200, 150}));
        tutorial.RectGuideImage = engine::RectTransformOf(Box(root, "RectGuideImage", {200, 150}));
        made = &tutorial;
    }, scene);
    Tonvale::UI::ControlConstellationOrunaTutorial& tutorial = *made;
    tutorial.GetGameObject().SetActive(false);
    // Switched on so that finding it off after play proves the tutorial hid it.
    tutorial.ButtonSkip->GetGameObject().SetActive(true);

    bool ended = false;
    // Asks for neither the fade nor the auto-close; this tutorial has to do both regardless, as
    // the checks after play and at the end confirm.
    Start(tutorial.PlayTutorial(false, false), ended);
    host.Step(2);
    EXPECT_FALSE(tutorial.ButtonSkip->GetGameObject().ActiveSelf()) << "no skip";
    EXPECT_FALSE(Indicator::singleton->partFadedIn[0]) << "the bar fades whatever was asked";
    EXPECT_EQ(tutorial.PortraitOruna->ImageSelf->GetSprite(), tutorial.PortraitOruna->SpriteOff) << "the portrait shows locked";

    Click(*tutorial.OrunaUnlock);
    host.Step();
    EXPECT_FALSE(tutorial.PortraitOruna->RectRelease->ActiveSelf()) << "the unlock animation began";

    bool shown = false;
    // OrunaIcon opens the reward popup, holds the clip while it is open and finishes after it has
    // closed; shown turns true at that last point.
    Start(tutorial.OrunaIcon(), shown);
    ASSERT_TRUE(host.StepUntil([] { return PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupReward3>() != nullptr; }, 30));
    host.Step();
    auto* reward = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupReward3>();
    ASSERT_NE(reward, nullptr);
    auto args = std::dynamic_pointer_cast<const Tonvale::UI::PopupReward3Args>(reward->OpenedWith);
    ASSERT_TRUE(args);
    EXPECT_EQ(args->RewardItemList.size(), 2u) << "the title character's rewards";
    EXPECT_FALSE(tutorial.PortraitOruna->GetGameObject().ActiveSelf());
    const float paused = ClipTime(tutorial);
    // Five frames would advance a running clip, so an unchanged time means that it is held.
    host.Step(5);
    EXPECT_FLOAT_EQ(ClipTime(tutorial), paused) << "the clip waits for the popup";
    PopupManager::CloseAllPopup();
    ASSERT_TRUE(host.StepUntil([&] { return shown; }, 30));
    host.Step(3);
    EXPECT_GT(ClipTime(tutorial), paused) << "and runs on after it";

    // Times count from MoveMiniVizi2: by 0.85 s the figure is on the button, by 1.45 s its image
    // has shrunk to nothing, and by 2.15 s the guide image stands at full size.
    const engine::Vector3 target = tutorial.RectButtonViziGuide->Position();
    tutorial.MoveMiniVizi2();
    host.StepSeconds(0.85);
    EXPECT_NEAR(tutorial.RectMiniVizi->Position().x, target.x, 0.5f);
    EXPECT_NEAR(tutorial.RectMiniVizi->Position().y, target.y, 0.5f);
    host.StepSeconds(0.6);  // 1.45 s
    EXPECT_NEAR(tutorial.RectMiniViziImage->LocalScale().x, 0.0f, 0.01f);
    host.StepSeconds(0.7);  // 2.15 s
    EXPECT_NEAR(tutorial.RectGuideImage->LocalScale().x, 1.0f, 0.01f);

    tutorial.TutorialEnd();
    ASSERT_TRUE(host.StepUntil([&] { return ended; }, 10));
    EXPECT_FALSE(tutorial.GetGameObject().ActiveSelf()) << "auto-close whatever was asked";
    Tonvale::Global::SetUser(before);
}

}  // namespace
