/*
 * Drives step, first-play and home tutorials through their buttons and popups, stepping the host
 * between actions. A probe tutorial ties its step number to a place in an animation clip, so the
 * tests can judge pausing, resuming and restarting by reading the clip's time. Skipping goes
 * through a yes/no popup that the tests find among the open popups and answer. The offer and home
 * tests also read stored user settings, which decide whether a question is due or record that a
 * tutorial is done.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Templates.h"
#include "ui/kit/tutorial/ControlHomeTutorial.h"
#include "ui/kit/tutorial/ControlStepTutorial.h"
#include "features/lobby/tutorials/PopupPanelTutorial.h"
#include "features/lobby/tutorials/TutorialHelper.h"
#include "features/lobby/TutorialTestKit.h"
#include "frame/popups/Indicator.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Global.h"
#include "net/User.h"

namespace {

using Tonvale::UI::CButton;
using Tonvale::UI::ControlStepTutorial;
using Tonvale::UI::Indicator;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupYesNo;

// One name serves three places: the clip is registered under it, the tutorial plays it, and
// ClipTime looks its state up. They must agree, as ClipTime uses the state without a null check.
constexpr const char* kFrameworkClip = "CTR_TUTORIAL_TEST";

// A step tutorial of eight steps whose step `i` lies at 2·i seconds of its clip.
class StepProbeTutorial : public ControlStepTutorial {
public:
    void InitUI() override {
        // Set ahead of the base call, so the base initialisation already finds the limit in place.
        // Steps run from 0 to 7, which makes the eighth press the one that ends the play.
        MaxStep = 7;
        ControlStepTutorial::InitUI();
    }
    void SetStep(int index) override {
        ControlStepTutorial::SetStep(index);
        // Records the steps reached through presses. The start of a play does not arrive here with
        // 0, which is why the first test expects the list to begin at 1.
        shown.push_back(index);
        // Step 3 seeks to 6 seconds and step 7 to 14, inside the 20 second clip. The pointer is
        // filled in only after the component has been added, hence the check.
        if (AnimationTutorial) AnimationTutorial->SetCurrentAnimationTime(2.0f * static_cast<float>(index));
    }
    std::vector<int> shown;
};

class TutorialFramework : public tutorialtest::TutorialTest {
protected:
    // The tutorial on the scene with its buttons; the clip pauses for a default touch at `pauseAt`.
    StepProbeTutorial& MakeTutorial(float pauseAt) {
        StepProbeTutorial* made = nullptr;
        engine::Build("StepProbeTutorial", [&made, pauseAt](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().SetSizeDelta({600, 400});
            // A pauseAt of 19 lies beyond step 7's 14 seconds, so the touch pause stays out of the
            // way; 0.5 brings it on soon after the start.
            AnimationController& clip = ClipOn(root, kFrameworkClip, 20.0f, {Event(pauseAt, "PauseAndTouchDefault")});
            auto& tutorial = root.AddComponent<StepProbeTutorial>();
            tutorial.AnimationTutorial = &clip;
            tutorial.ClipName = kFrameworkClip;
            tutorial.ButtonNext = &ButtonBox(root, "ButtonNext", {200, -150});
            tutorial.ButtonSkip = &ButtonBox(root, "ButtonSkip", {200, 150});
            tutorial.ButtonTouchDefault = &ButtonBox(root, "ButtonTouchDefault", {0, 0});
            // The order matters: PauseAndUserTouch(1) is expected to concern Touch1, the second
            // entry.
            tutorial.ButtonTouchList = {&ButtonBox(root, "Touch0", {-200, 0}), &ButtonBox(root, "Touch1", {-100, 0})};
            made = &tutorial;
        }, scene);
        made->GetGameObject().SetActive(false);
        return *made;
    }
    float ClipTime(StepProbeTutorial& tutorial) {
        return tutorial.GetGameObject().GetComponent<engine::Animation>()->GetState(kFrameworkClip)->time;
    }
    static bool TouchDefaultShown(StepProbeTutorial& tutorial) { return tutorial.ButtonTouchDefault->GetGameObject().ActiveSelf(); }
    // Opens the skip question through the skip button and answers it.
    void AnswerSkip(StepProbeTutorial& tutorial, bool yes) {
        Click(*tutorial.ButtonSkip);
        PopupYesNo* question = WaitForQuestion();
        // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
        // statement.
        ASSERT_NE(question, nullptr);
        EXPECT_TRUE(tutorial.isShowSkipYesNo);
        Click(yes ? *question->ButtonYes : *question->ButtonNo);
        host.Step(2);
    }
};

TEST_F(TutorialFramework, EightNextsEndAStepTutorialOfSevenStepsAndFadeTheBarBack) {
    auto& tutorial = MakeTutorial(19.0f);
    bool ended = false;
    // The second argument chooses auto-close: with true the object is inactive after the end,
    // while the test that passes false finds it still active.
    Start(tutorial.PlayTutorial(true, true), ended);
    host.Step(3);
    EXPECT_TRUE(tutorial.GetGameObject().ActiveSelf());
    EXPECT_FALSE(Indicator::singleton->partFadedIn[0]) << "the play faded the bar out";
    for (int press = 1; press <= 7; ++press) {
        Click(*tutorial.ButtonNext);
        host.Step();
    }
    EXPECT_EQ(tutorial.shown, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_FALSE(ended);
    Click(*tutorial.ButtonNext);
    ASSERT_TRUE(host.StepUntil([&] { return ended; }, 5));
    EXPECT_EQ(tutorial.shown.size(), 7u) << "the eighth press ends the play instead of showing a step";
    EXPECT_FALSE(tutorial.GetGameObject().ActiveSelf()) << "auto-close";
    EXPECT_TRUE(Indicator::singleton->partFadedIn[0]);
    EXPECT_TRUE(Indicator::singleton->partFadedIn[1]);
}

TEST_F(TutorialFramework, NoToTheSkipWhileWaitingForATouchKeepsTheTargetAndALaterTouchResumes) {
    auto& tutorial = MakeTutorial(0.5f);
    // The spotlight is opened before the play, so that the skip question has a touch root to be
    // lifted to. It is closed again at the end of the test.
    Spotlight().InitEventPopup(true, true);
    bool ended = false;
    Start(tutorial.PlayTutorial(false, true), ended);
    ASSERT_TRUE(host.StepUntil([&] { return TouchDefaultShown(tutorial); }, 60));
    host.Step(2);
    // Taken once the touch target is up and the clip stands still. The later comparison allows for
    // no drift, so answering no must not let the clip move while the touch is still owed.
    const float paused = ClipTime(tutorial);

    Click(*tutorial.ButtonSkip);
    PopupYesNo* question = WaitForQuestion();
    ASSERT_NE(question, nullptr);
    // The confirmation is lifted above the spotlight, where it takes touches.
    EXPECT_EQ(question->GetGameObject().Parent(), Spotlight().RectTouchRoot.Get());
    Click(*question->ButtonNo);
    host.Step(10);
    EXPECT_FALSE(tutorial.isShowSkipYesNo);
    EXPECT_TRUE(TouchDefaultShown(tutorial));
    EXPECT_FLOAT_EQ(ClipTime(tutorial), paused);

    Click(*tutorial.ButtonTouchDefault);
    host.Step(10);
    EXPECT_FALSE(TouchDefaultShown(tutorial));
    EXPECT_GT(ClipTime(tutorial), paused + 0.1f) << "the touch resumes the clip";
    EXPECT_FALSE(ended);
    Spotlight().CloseEventPopup();
}

TEST_F(TutorialFramework, TheSkipQuestionPausesTheRunningClipUnlessToldNotTo) {
    struct Case {
        bool pauseForQuestion;
        bool runsBehind;
    };
    // In the first case the clip must stand still behind the question, in the second it must run
    // on. Both share the remaining steps, since after a no the clip has to be moving either way.
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.pauseForQuestion);
        auto& tutorial = MakeTutorial(19.0f);
        tutorial.isPauseSkipPopup = c.pauseForQuestion;
        bool ended = false;
        Start(tutorial.PlayTutorial(false, true), ended);
        host.Step(3);
        Click(*tutorial.ButtonSkip);
        ASSERT_NE(WaitForQuestion(), nullptr);
        // Sampled with the question already open. Over the next 20 steps a gain above 0.1 seconds
        // counts as running, which keeps tiny differences from deciding the case.
        const float asked = ClipTime(tutorial);
        host.Step(20);
        EXPECT_EQ(ClipTime(tutorial) > asked + 0.1f, c.runsBehind);
        Click(*PopupManager::GetPopupFromOpenPopup<PopupYesNo>()->ButtonNo);
        host.Step(10);
        EXPECT_GT(ClipTime(tutorial), asked + 0.1f) << "no lets a running clip run on";
        Click(*tutorial.ButtonSkip);
        Click(*WaitForQuestion()->ButtonYes);
        ASSERT_TRUE(host.StepUntil([&] { return ended; }, 5)) << "yes ends the play at once";
        // Removes this round's tutorial from the scene before the next round builds another with
        // the same name and clip.
        engine::DestroyImmediate(&tutorial.GetGameObject());
    }
}

TEST_F(TutorialFramework, ASecondPlayStartsAtStepZeroWithTheTargetsHidden) {
    auto& tutorial = MakeTutorial(19.0f);
    bool ended = false;
    Start(tutorial.PlayTutorial(false, false), ended);
    host.Step(2);
    Click(*tutorial.ButtonNext);
    Click(*tutorial.ButtonNext);
    // Brings up a touch target and leaves the play at step 2, so the second play has something to
    // reset. Without this, the checks for hidden targets and step 0 would prove little.
    tutorial.PauseAndUserTouch(1);
    EXPECT_EQ(tutorial.CurrentStep, 2);
    AnswerSkip(tutorial, true);
    ASSERT_TRUE(host.StepUntil([&] { return ended; }, 5));
    EXPECT_TRUE(tutorial.GetGameObject().ActiveSelf()) << "no auto-close";

    // The flag is still true from the first play, so the closing check relies on Start clearing
    // it.
    Start(tutorial.PlayTutorial(false, false), ended);
    host.Step(3);
    EXPECT_EQ(tutorial.CurrentStep, 0);
    EXPECT_FALSE(tutorial.ButtonTouchList[1]->GetGameObject().ActiveSelf());
    EXPECT_GT(ClipTime(tutorial), 0.0f) << "the clip runs from its start again";
    // Step 2 had moved the clip to 4 seconds; a time below 0.2 therefore shows a rewind and not a
    // resume.
    EXPECT_LT(ClipTime(tutorial), 0.2f);
    EXPECT_FALSE(ended);
}

class FirstPlayOffer : public tutorialtest::TutorialTest {
protected:
    void SignIn(bool guest) {
        auto user = std::make_shared<Tonvale::User>();
        user->IsGuest = guest;
        Tonvale::Global::SetUser(user);
    }
    // Runs the offer; answers the question when one opens and closes the panel tutorial when it opens.
    bool Offer(bool yes, bool& askedWithSettingCleared) {
        bool ended = false;
        Start(Tonvale::Helper::TutorialHelper::ShowFirstGamePlayTutorial(), ended);
        host.Step(3);
        PopupYesNo* question = PopupManager::GetPopupFromOpenPopup<PopupYesNo>();
        const bool asked = question != nullptr;
        if (question) {
            // Read while the question is still open, so it shows the setting was cleared before
            // any answer. The out parameter is written only when a question appears; otherwise it
            // keeps the caller's earlier value.
            askedWithSettingCleared = !Tonvale::UserConfigs::IsFirstPlayGame.Value();
            Click(yes ? *question->ButtonYes : *question->ButtonNo);
            host.Step(3);
        }
        // Closing the panel lets the offer finish; left open, it would hold the routine and the
        // wait below would fail.
        if (auto* panel = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupPanelTutorial>()) {
            EXPECT_FALSE(ended) << "the offer waits for the panel tutorial";
            panel->Close();
        }
        EXPECT_TRUE(host.StepUntil([&] { return ended; }, 10));
        return asked;
    }
};

TEST_F(FirstPlayOffer, AsksOncePerInstallationAndNeverAGuest) {
    bool cleared = false;
    // The guest goes first, while the setting is still true. Being passed over must not use up the
    // offer, or the signed-in user after it would not be asked.
    SignIn(true);
    EXPECT_FALSE(Offer(true, cleared));
    EXPECT_TRUE(Tonvale::UserConfigs::IsFirstPlayGame.Value()) << "a guest leaves the offer due";

    SignIn(false);
    EXPECT_TRUE(Offer(true, cleared));
    EXPECT_TRUE(cleared) << "cleared before asking";
    EXPECT_FALSE(Offer(true, cleared)) << "asked once per installation";

    // Makes the offer due again, so that a no is tried from the same starting point as the yes
    // before it.
    Tonvale::UserConfigs::IsFirstPlayGame.SetValue(true);
    EXPECT_TRUE(Offer(false, cleared));
    EXPECT_FALSE(Offer(true, cleared)) << "not again after a no";
}

TEST_F(FirstPlayOffer, TheTutorialButtonOpensThePanelTutorialEveryTime) {
    // The second round shows that opening the panel once does not use it up, unlike the first-play
    // offer.
    for (int i = 0; i < 2; ++i) {
        bool ended = false;
        Start(Tonvale::Helper::TutorialHelper::ShowPopupGamePlayTutorial(), ended);
        host.Step(3);
        auto* panel = PopupManager::GetPopupFromOpenPopup<Tonvale::UI::PopupPanelTutorial>();
        ASSERT_NE(panel, nullptr);
        panel->Close();
        EXPECT_TRUE(host.StepUntil([&] { return ended; }, 10));
    }
}

TEST_F(TutorialFramework, TheHomeTutorialResumesOnlyWhenPausedAndFinishesOnSkip) {
    Tonvale::UI::ControlHomeTutorial* made = nullptr;
    engine::Build("ControlHomeTutorial", [&made](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        auto& tutorial = root.AddComponent<Tonvale::UI::ControlHomeTutorial>();
        tutorial.Animator = &root.AddComponent<engine::Animator>();
        tutorial.ButtonNext = &ButtonBox(root, "ButtonNext", {0, -100});
        tutorial.ButtonSkip = &ButtonBox(root, "ButtonSkip", {0, 100});
        made = &tutorial;
    }, scene);
    auto& home = *made;
    EXPECT_FALSE(Tonvale::UserConfigs::FirstTutorial.Value());
    home.SetupIndicator(VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    // The animator's speed parameter holds the running state: 1 runs and 0 is paused. Next may
    // raise it from 0 to 1 but must leave a running tutorial alone.
    home.Animator->SetFloat("speed", 1.0f);
    Click(*home.ButtonNext);
    EXPECT_FLOAT_EQ(home.Animator->GetFloat("speed"), 1.0f) << "next while running does nothing";
    home.Pause();
    EXPECT_FLOAT_EQ(home.Animator->GetFloat("speed"), 0.0f);
    Click(*home.ButtonNext);
    EXPECT_FLOAT_EQ(home.Animator->GetFloat("speed"), 1.0f);

    bool skipped = false;
    // Runs the skip routine directly rather than through ButtonSkip, so its end can be followed in
    // the flag. After a yes it must mark the tutorial as last, store TutorialHome and hide the
    // object.
    Start(home.Skip(), skipped);
    Click(*WaitForQuestion()->ButtonYes);
    ASSERT_TRUE(host.StepUntil([&] { return skipped; }, 10));
    EXPECT_TRUE(home.isLast);
    EXPECT_TRUE(Tonvale::UserConfigs::TutorialHome.Value());
    EXPECT_FALSE(home.GetGameObject().ActiveSelf());
}

}  // namespace
