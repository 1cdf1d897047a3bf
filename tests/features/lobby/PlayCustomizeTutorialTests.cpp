// The play customisation's step tutorial in its popup: the panel switches at its change steps, next
// held off while one runs, the panel put back at the end or after a skip, once per installation.

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "features/lobby/AccountPopupKit.h"
#include "ui/kit/tutorial/ControlEventPopup.h"
#include "features/lobby/tutorials/ControlPlayCustomizeTutorial.h"
#include "features/settings/ControlPanelDetailSetting.h"
#include "features/settings/playskin/ControlPlaySkinSetting.h"
#include "features/settings/PlayCustomizeTemplate.h"
#include "features/settings/PopupPlayCustomize.h"
#include "features/settings/PopupPlayCustomizeUI.h"
#include "features/settings/stickers/ControlStickerSetting.h"
#include "frame/settings/UserConfigs.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"

namespace {

using Tonvale::UserConfigs;
using Tonvale::UI::ControlPlayCustomizeTutorial;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupPlayCustomize;
using Tonvale::UI::PopupPlayCustomizeArgs;
using PanelType = PopupPlayCustomize::PanelSettingType;

// Frames a panel's first opening takes, so that a switch runs over several frames.
constexpr int kPanelSetupFrames = 8;

// A quiet panel whose first opening takes a few frames.
template <class Base>
class SlowOpeningPanel : public Base {
public:
    // Leaves out the real panel's own preparation, so these tests depend on the popup's switching
    // and not on what the panels contain.
    void UiInit() override {}
    // Gives control back to the frame loop eight times. This keeps a switch unfinished long enough
    // for a test to press next in the middle of it.
    engine::Task<void> SetupAsync() override {
        for (int i = 0; i < kPanelSetupFrames; ++i) co_await engine::NextFrame();
    }
    // Fading and finishing complete at once, so the setup above is the one part of these panels
    // that takes frames.
    engine::Task<void> FadeUI(bool) override { co_return; }
    engine::Task<void> SettingFinish() override { co_return; }
};

// The field is the popup's own reference, so reassigning it at the end makes the popup drive the
// slow panel. The former panel's object is not removed; it stays under the same parent.
template <class Panel>
void UseSlowPanel(engine::Ref<Panel>& field) {
    engine::Ref<engine::GameObject> object = engine::GameObject::CreateUI("SlowPanel", field->GetGameObject().Parent());
    object->SetActive(false);
    auto& slow = object->AddComponent<SlowOpeningPanel<Panel>>();
    // The template has already filled these references on the former panel. The new component did
    // not go through it and needs them copied before it takes over.
    slow.PopupGlobalPanelSetting = field->PopupGlobalPanelSetting;
    slow.ControlPreventTouch = field->ControlPreventTouch;
    slow.ControlIngamePanelBase = field->ControlIngamePanelBase;
    field = &slow;
}

class PlayCustomizeTutorial : public accounttest::AccountPopupTest {
protected:
    void SetUp() override {
        AccountPopupTest::SetUp();
        // The flag is what keeps the tutorial from playing twice, so it is cleared before each
        // test.
        UserConfigs::TutorialGlobalPanelSetting.SetValue(false);
        // The swap is part of the template, after the normal build has set the three fields, so a
        // popup opened a second time gets slow panels too.
        PopupManager::RegisterPopupTemplate<PopupPlayCustomize>(engine::TemplateRegistry::Main(), [](engine::GameObject& root, PopupPlayCustomize& popup) {
            Tonvale::UI::BuildPopupPlayCustomize(root, popup);
            UseSlowPanel(popup.ControlPanelDetailSetting);
            UseSlowPanel(popup.ControlPlaySkinSetting);
            UseSlowPanel(popup.ControlStickerSetting);
        });
    }

    // Opens the popup on `type` and steps until its tutorial plays.
    ControlPlayCustomizeTutorial* OpenWithTutorial(PanelType type) {
        popup = Open<PopupPlayCustomize>(PopupPlayCustomizeArgs(type));
        if (!popup) return nullptr;
        auto* tutorial = dynamic_cast<ControlPlayCustomizeTutorial*>(popup->UI->Tutorial.Get());
        // An EXPECT, because an ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(host.StepUntil([&] { return tutorial->GetGameObject().ActiveSelf(); }, 120));
        host.Step(2);
        return tutorial;
    }
    static float ClipTime(const ControlPlayCustomizeTutorial& tutorial) {
        return tutorial.GetGameObject().GetComponent<engine::Animation>()->GetState(tutorial.ClipName)->time;
    }
    static Tonvale::UI::ControlEventPopup& Spotlight() { return *PopupManager::GetEventPopup(); }
    // Invokes the handler without looking whether the button is shown, which lets a test press
    // next during a switch.
    static void Next(ControlPlayCustomizeTutorial& tutorial) { tutorial.ButtonNext->onClick.Invoke(); }

    PopupPlayCustomize* popup = nullptr;
};

TEST_F(PlayCustomizeTutorial, EightNextsWalkThroughThePanelsWhichSwitchByThemselvesAndTheFormerPanelComesBack) {
    ControlPlayCustomizeTutorial* tutorial = OpenWithTutorial(PanelType::STICKER);
    ASSERT_TRUE(tutorial);
    EXPECT_TRUE(UserConfigs::TutorialGlobalPanelSetting.Value());
    EXPECT_EQ(tutorial->GetGameObject().Parent(), Spotlight().RectTouchRoot.Get());
    // The panel open at the start is remembered here, and it is what the end of the tutorial
    // returns to.
    EXPECT_EQ(tutorial->lastPanelSetting, PanelType::STICKER);
    engine::GameObject* tabs = tutorial->RectMoveObject[0].Get();
    // Parent and sibling index are noted before the first press, as the tutorial moves the tabs
    // into the spotlight and has to put them back in the same place.
    engine::GameObject* tabsParent = tabs->Parent();
    const int tabsIndex = tabs->SiblingIndex();
    engine::GameObject* base = tutorial->RectMoveObject[1].Get();
    engine::GameObject* baseParent = base->Parent();

    // The clip waits with next shown at the end of each step that does not go on by itself.
    int presses = 0;
    const auto press = [&] {
        // Waiting for the button first means that a press cannot land while the clip is still
        // playing up to its next stop.
        EXPECT_TRUE(host.StepUntil([&] { return tutorial->ButtonNext->GetGameObject().ActiveSelf(); }, 200)) << "next shown";
        Next(*tutorial);
        ++presses;
    };
    // pressesBefore counts the plain presses ahead of the one that starts the switch; stepAfter
    // and timeAfter are where the tutorial stands once it has gone on by itself.
    struct Change {
        int pressesBefore;
        PanelType panel;
        int stepAfter;
        float timeAfter;
    };
    // The three rows take 1, 2 and 2 presses. Each switch adds a step of its own, so the last row
    // ends at step 5 + 3 = 8.
    for (const Change change : {Change{0, PanelType::PLAYSKIN, 2, 2.5f}, Change{1, PanelType::STICKER, 5, 6.0f},
                                Change{1, PanelType::DETAIL, 8, 9.5f}}) {
        SCOPED_TRACE(change.stepAfter);
        for (int i = 0; i < change.pressesBefore; ++i) press();
        press();
        // A switch that is already over when the press returns has no middle to look at; the
        // checks after this block hold either way.
        if (tutorial->isSettingChanging) {
            EXPECT_EQ(tabs->Parent(), Spotlight().RectRoot.Get()) << "the tabs show through while the panel changes";
            const int during = tutorial->CurrentStep;
            // Calls Next and not press, since press would wait for the button and count a press
            // that must have no effect.
            Next(*tutorial);
            EXPECT_EQ(tutorial->CurrentStep, during) << "next waits for the switch";
            ASSERT_TRUE(host.StepUntil([&] { return !tutorial->isSettingChanging; }, 120));
        }
        EXPECT_EQ(popup->GetCurrentSettingType(), change.panel);
        EXPECT_EQ(tutorial->CurrentStep, change.stepAfter) << "the tutorial goes on by itself";
        // The clip may have run on for a few frames since the step began, hence the wide
        // tolerance; the later checks come straight after a press and use 1e-4.
        EXPECT_NEAR(ClipTime(*tutorial), change.timeAfter, 0.05f);
        EXPECT_EQ(tabs->Parent(), tabsParent) << "and the tabs are back in place";
        // The index matters as well as the parent, because siblings are kept in order and the tabs
        // must not end up behind or before others.
        EXPECT_EQ(tabs->SiblingIndex(), tabsIndex);
    }
    EXPECT_EQ(presses, 5);
    // The sixth press lifts the base panel into the spotlight, and the seventh puts it back under
    // its own parent.
    press();
    EXPECT_EQ(tutorial->CurrentStep, 9);
    EXPECT_EQ(base->Parent(), Spotlight().RectRoot.Get());
    EXPECT_NEAR(ClipTime(*tutorial), 10.5f, 1e-4f);
    press();
    EXPECT_EQ(base->Parent(), baseParent);
    EXPECT_NEAR(ClipTime(*tutorial), 11.5f, 1e-4f);
    EXPECT_TRUE(tutorial->GetGameObject().ActiveSelf());
    press();
    EXPECT_EQ(presses, 8);
    ASSERT_TRUE(host.StepUntil([&] { return !Spotlight().GetGameObject().ActiveSelf(); }, 120)) << "the eighth press ends it";
    EXPECT_FALSE(tutorial->GetGameObject().ActiveSelf());
    EXPECT_EQ(popup->GetCurrentSettingType(), PanelType::STICKER) << "the panel the player had open";
    // The tutorial sat under the spotlight's touch root while it ran; it has to be back under the
    // popup when it ends.
    EXPECT_EQ(tutorial->GetGameObject().Parent(), &popup->GetGameObject());
}

TEST_F(PlayCustomizeTutorial, ASkipPutsTheFormerPanelBackAndTheTutorialNeverComesAgain) {
    ControlPlayCustomizeTutorial* tutorial = OpenWithTutorial(PanelType::DETAIL);
    ASSERT_TRUE(tutorial);
    ASSERT_TRUE(host.StepUntil([&] { return tutorial->ButtonNext->GetGameObject().ActiveSelf(); }, 200));
    // One press moves from DETAIL to PLAYSKIN, so that the skip has a different panel to put back.
    Next(*tutorial);
    ASSERT_TRUE(host.StepUntil([&] { return !tutorial->isSettingChanging; }, 120));
    ASSERT_EQ(popup->GetCurrentSettingType(), PanelType::PLAYSKIN);
    tutorial->ButtonSkip->onClick.Invoke();
    ASSERT_TRUE(host.StepUntil([] { return PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupYesNo>() != nullptr; }, 30));
    host.Step();
    Tonvale::UI::PopupYesNo* question = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupYesNo>();
    ASSERT_TRUE(question);
    question->ButtonYes->onClick.Invoke();
    ASSERT_TRUE(host.StepUntil([&] { return !Spotlight().GetGameObject().ActiveSelf(); }, 120));
    EXPECT_EQ(popup->GetCurrentSettingType(), PanelType::DETAIL);
    EXPECT_TRUE(UserConfigs::TutorialGlobalPanelSetting.Value()) << "set from the first start, skipped or not";

    // The popup is closed and opened anew, because the start of the tutorial is decided on
    // opening.
    PopupManager::CloseAllPopup();
    host.Step();
    popup = Open<PopupPlayCustomize>(PopupPlayCustomizeArgs(PanelType::DETAIL));
    ASSERT_TRUE(popup);
    // Nothing signals that the tutorial stays away, so the test lets 60 frames pass and then
    // looks.
    host.Step(60);
    EXPECT_FALSE(popup->UI->Tutorial->GetGameObject().ActiveSelf()) << "once per installation";
}

TEST_F(PlayCustomizeTutorial, AGuestNeverSeesIt) {
    // Set before the popup opens, so that the opening already sees a guest.
    user->IsGuest = true;
    popup = Open<PopupPlayCustomize>(PopupPlayCustomizeArgs(PanelType::DETAIL));
    ASSERT_TRUE(popup);
    host.Step(60);
    EXPECT_FALSE(popup->UI->Tutorial->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Spotlight().GetGameObject().ActiveSelf());
    // The flag stays unset, so a guest's visit does not use up the single showing.
    EXPECT_FALSE(UserConfigs::TutorialGlobalPanelSetting.Value());
}

}  // namespace
