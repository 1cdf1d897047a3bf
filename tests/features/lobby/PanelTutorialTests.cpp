// The panel tutorial: its steps, the back key's skip question, and the note demo's scripts (placement,
// the long notes' combo ticks, the grades of the touch delays); a screenshot of the demo.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "features/lobby/tutorials/ControlPanelNoteEditor.h"
#include "ui/kit/tutorial/ControlTutorialAnimation.h"
#include "features/lobby/tutorials/ControlTutorialNote.h"
#include "features/lobby/tutorials/PopupPanelTutorial.h"
#include "features/lobby/TutorialTestKit.h"
#include "frame/settings/KeyboardInputData.h"
#include "frame/settings/UserConfigs.h"
#include "play/field/view/hud/ControlIngameComboBase.h"
#include "play/field/view/hud/ControlIngameComboJudge.h"
#include "play/field/view/ControlIngameNote.h"
#include "play/field/view/ControlIngameNotePage.h"
#include "play/field/view/ControlIngameNotePanelLaneSprite.h"
#include "support/TestFolders.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using Tonvale::UserConfigs;
using Tonvale::UI::ControlPanelNoteEditor;
using Tonvale::UI::PopupManager;
using Tonvale::UI::PopupPanelTutorial;
using Tonvale::UI::PopupYesNo;

// A combo view that notes each hit with the clock's time.
class NotedCombo : public Tonvale::UI::ControlIngameComboBase {
public:
    // One record per PlayCombo call. The late field holds the call's positive argument, and at is
    // the engine clock in seconds, which the tests compare with a start time read just before the
    // notes are spawned.
    struct Shown {
        int32_t combo;
        int32_t grade;
        bool late;
        double at;
    };
    // The grade's config is ignored because the tests compare the grade's index alone.
    void PlayCombo(int32_t combo, const Tonvale::IngameLogicConfig::GradeConfig&, int32_t gradeIndex, bool positive) override {
        shown.push_back({combo, gradeIndex, positive, engine::Time::TimeSinceStartAsDouble()});
    }
    // Counts misses apart from shown, so that shown.size() stays the number of touches and ticks.
    void Miss() override { ++misses; }
    std::vector<Shown> shown;
    int misses = 0;
};

class PanelTutorial : public tutorialtest::TutorialTest {
protected:
    // Steps up to 30 frames until the popup manager reports the tutorial open, then one frame
    // more. The result of that wait is not checked here, so the callers assert on the returned
    // pointer before they use it.
    PopupPanelTutorial* OpenTutorial() {
        PopupManager::ShowPopup<PopupPanelTutorial>(Tonvale::UI::PopupPanelTutorialArgs(), true,
                                                    VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
        host.StepUntil([] { return PopupManager::IsPopupOpend<PopupPanelTutorial>(); }, 30);
        host.Step();
        return PopupManager::GetPopupFromOpenPopup<PopupPanelTutorial>();
    }
    // Reads the clip's position from the animation state, which is how the tests tell where a step
    // has put the clip.
    static float ClipTime(PopupPanelTutorial& popup) {
        engine::GameObject& object = popup.PanelTutorialAnimation->GetGameObject();
        return object.GetComponent<engine::Animation>()->GetState("CTR_PANEL_TUTORIAL")->time;
    }
    // The demo with its combo view swapped for a noting one and the clip held, so only the test's
    // scripts run.
    NotedCombo& HoldClipAndNoteTheCombo(PopupPanelTutorial& popup) {
        // The clip is held before the notes are cleared. In the other order the running clip could
        // spawn notes again after the clearing, and they would mix with the ones a test spawns
        // itself.
        popup.PanelTutorialAnimation->AnimationTutorial->SetPause(true);
        host.Step(2);
        ControlPanelNoteEditor& demo = *popup.PanelNoteEditor;
        demo.ClearAllNote();
        // The noting view lives on the judge's own game object, so the returned reference is good
        // for as long as the popup's objects exist.
        auto& noted = demo.ControlIngameComboJudge->GetGameObject().AddComponent<NotedCombo>();
        // From here on the judge reports touches and misses to the noting view, so this has to
        // come before a test spawns its first note.
        demo.ControlIngameComboJudge->ControlIngameCombo = &noted;
        return noted;
    }
};

TEST_F(PanelTutorial, OpeningMarksItSeenStoresTheDefaultKeysAndNextOnTheLastStepCloses) {
    // Checks the starting condition: without stored lane keys, the value found after opening must
    // have been written by the tutorial.
    ASSERT_FALSE(UserConfigs::CheckData(UserConfigs::SettingKeyboard, "none"));
    PopupPanelTutorial* popup = OpenTutorial();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(UserConfigs::TutorialPanel.Value());
    ASSERT_TRUE(UserConfigs::CheckData(UserConfigs::SettingKeyboard, "none")) << "an empty lane-key setting gets the defaults";
    EXPECT_EQ(*UserConfigs::GetData(UserConfigs::SettingKeyboard, "none"), Tonvale::UI::KeyboardInputData(true).ToJson());
    // One key for each of the five lanes.
    EXPECT_EQ(popup->PanelNoteEditor->keyCodeList.size(), 5u);
    EXPECT_FALSE(popup->ButtonBefore->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup->PanelTutorialAnimation->isPauseSkipPopup);
    EXPECT_TRUE(popup->PanelTutorialAnimation->GetGameObject().ActiveSelf());
    EXPECT_EQ(popup->CurrentStep, 0);

    // Clip start times of steps 1 to 6, read as stepTimes[step - 1], so step 6 reads 22.0. The
    // array needs an entry for each step up to MaxStep; raising that constant means adding a time
    // here.
    const float stepTimes[] = {1.0f, 5.0f, 10.0f, 14.0f, 18.0f, 22.0f};
    for (int step = 1; step <= PopupPanelTutorial::MaxStep; ++step) {
        SCOPED_TRACE(step);
        Click(*popup->ButtonNext);
        EXPECT_EQ(popup->CurrentStep, step);
        // Compared before the host steps again, because a running clip would soon leave the exact
        // start time.
        EXPECT_FLOAT_EQ(ClipTime(*popup), stepTimes[step - 1]);
        EXPECT_TRUE(popup->ButtonBefore->GetGameObject().ActiveSelf());
        host.Step();
    }
    // Back from step 6 to step 5, whose start is stepTimes[4], 18.0. Going back puts the clip at
    // the start of the earlier step, just as going forward does.
    Click(*popup->ButtonBefore);
    EXPECT_EQ(popup->CurrentStep, 5);
    EXPECT_FLOAT_EQ(ClipTime(*popup), 18.0f);
    // Returns to step 6 and shows that reaching the last step does not close the popup; it takes
    // one more press.
    Click(*popup->ButtonNext);
    host.Step();
    ASSERT_TRUE(PopupManager::IsPopupOpend<PopupPanelTutorial>()) << "step 6 still shows";
    Click(*popup->ButtonNext);  // past the last step
    EXPECT_TRUE(host.StepUntil([] { return !PopupManager::IsPopupOpend<PopupPanelTutorial>(); }, 10));
}

TEST_F(PanelTutorial, PreviousBackToTheFirstStepHidesItsButtonAndClearsTheNotes) {
    PopupPanelTutorial* popup = OpenTutorial();
    ASSERT_TRUE(popup);
    Click(*popup->ButtonNext);
    // Step 1 starts at 1.0 s of the clip, so passing 1.2 s gives the clip time to spawn that
    // step's notes.
    host.StepUntil([&] { return ClipTime(*popup) > 1.2f; }, 60);
    ControlPanelNoteEditor& demo = *popup->PanelNoteEditor;
    ASSERT_EQ(demo.NoteList.size(), 3u) << "the first step's three notes";
    EXPECT_FALSE(demo.NoteSeqList[0].empty());
    Click(*popup->ButtonBefore);
    EXPECT_EQ(popup->CurrentStep, 0);
    EXPECT_FALSE(popup->ButtonBefore->GetGameObject().ActiveSelf());
    // Step 0 has its own start at 0.5 s, not at the very beginning of the clip.
    EXPECT_FLOAT_EQ(ClipTime(*popup), 0.5f);
    // Clearing hides the notes but leaves them in NoteList, where later spawns can take them
    // again; the lane queues in NoteSeqList are really emptied. A check on NoteList.size() would
    // therefore not show that the notes are gone.
    for (const auto& note : demo.NoteList) EXPECT_FALSE(note->GetGameObject().ActiveSelf());
    for (const auto& lane : demo.NoteSeqList) EXPECT_TRUE(lane.empty());
    EXPECT_EQ(demo.ComboValue, 0);
}

TEST_F(PanelTutorial, TheBackKeyAsksToSkipWhileTheClipRunsOnAndAYesCloses) {
    PopupPanelTutorial* popup = OpenTutorial();
    ASSERT_TRUE(popup);
    PopupManager::GetEventPopup();
    // While the tutorial runs, ClosePopup opens the yes/no question instead of closing; the popup
    // goes away after the yes further down.
    popup->ClosePopup();
    PopupYesNo* question = WaitForQuestion();
    ASSERT_TRUE(question);
    EXPECT_TRUE(popup->PanelTutorialAnimation->isShowSkipYesNo);
    const float asked = ClipTime(*popup);
    host.Step(30);
    EXPECT_GT(ClipTime(*popup), asked + 0.3f) << "the clip keeps running behind the question";
    popup->ClosePopup();  // the question is open: nothing more
    host.Step(2);
    EXPECT_TRUE(PopupManager::IsPopupOpend<PopupPanelTutorial>());
    Click(*question->ButtonYes);
    EXPECT_TRUE(host.StepUntil([] { return !PopupManager::IsPopupOpend<PopupPanelTutorial>(); }, 20));
}

TEST_F(PanelTutorial, NotesArePlacedAtTwoThousandUnitsASecondWithTheOddLookOnLanesZeroTwoAndFour) {
    PopupPanelTutorial* popup = OpenTutorial();
    ASSERT_TRUE(popup);
    HoldClipAndNoteTheCombo(*popup);
    ControlPanelNoteEditor& demo = *popup->PanelNoteEditor;
    for (int lane = 0; lane < 5; ++lane) {
        SCOPED_TRACE(lane);
        // Times of 0.5, 0.75, 1.0, 1.25 and 1.5 s, so the notes start 1000, 1500, 2000, 2500 and
        // 3000 units above the line. No frame runs inside the loop, so these heights can be
        // compared exactly.
        const float time = 0.5f + 0.25f * static_cast<float>(lane);
        demo.SpawnShortNoteTouch(lane, time, true, 0.0f);
        Tonvale::UI::ControlIngameNote& note = *demo.NoteList.back();
        EXPECT_FLOAT_EQ(note.GetTransform().LocalPosition().y, 2000.0f * time);
        EXPECT_FLOAT_EQ(note.GetTransform().LocalPosition().x, demo.vfxLanes[static_cast<size_t>(lane)]->GetTransform().LocalPosition().x);
        const engine::RectTransform& rect = *engine::RectTransformOf(note.GetGameObject());
        // A lane is a fifth of the field's width: lane 3 spans the anchors 0.6 to 0.8.
        EXPECT_FLOAT_EQ(rect.AnchorMin().x, 0.2f * static_cast<float>(lane));
        EXPECT_FLOAT_EQ(rect.AnchorMax().x, 0.2f * static_cast<float>(lane) + 0.2f);
        EXPECT_FLOAT_EQ(rect.SizeDelta().y, 0.0f);
        EXPECT_EQ(note.PageShortNote->Odd->ActiveSelf(), lane % 2 == 0);
        EXPECT_EQ(note.PageShortNote->Even->ActiveSelf(), lane % 2 == 1);
        EXPECT_TRUE(note.PageShortNote->GetGameObject().ActiveSelf());
    }
    Tonvale::UI::ControlIngameNote& first = *demo.NoteList.front();
    host.SetFrameSeconds(0.01);
    // 25 frames of 0.01 s are 0.25 s, which takes the note from 1000 down to 500. The tolerance of
    // 25 units is a little more than the 20 units it falls in one frame.
    host.Step(25);
    EXPECT_NEAR(first.GetTransform().LocalPosition().y, 2000.0f * 0.25f, 25.0f) << "it falls at 2000 units a second";
    // Now 0.55 s have passed, beyond this note's 0.5 s but short of lane 1's 0.75 s. Lane 0's note
    // is thus the one hidden note, which makes it the one the next spawn takes.
    host.Step(30);
    EXPECT_FALSE(first.GetGameObject().ActiveSelf()) << "hidden when touched";
    // A long note is as tall as 2000 units a second of it.
    demo.SpawnLongNoteTouch(2, 1.0f, 0.75f, true, 0.0f);
    EXPECT_EQ(demo.NoteList.size(), 5u) << "the note hidden meanwhile is reused";
    ASSERT_TRUE(first.GetGameObject().ActiveSelf());
    // 0.75 s at 2000 units a second.
    EXPECT_FLOAT_EQ(engine::RectTransformOf(first.GetGameObject())->SizeDelta().y, 1500.0f);
    EXPECT_TRUE(first.PageLongNote->GetGameObject().ActiveSelf());
}

TEST_F(PanelTutorial, AHeldLongNoteTicksEveryEightyEightMilliseconds) {
    PopupPanelTutorial* popup = OpenTutorial();
    ASSERT_TRUE(popup);
    NotedCombo& combo = HoldClipAndNoteTheCombo(*popup);
    ControlPanelNoteEditor& demo = *popup->PanelNoteEditor;
    // Frames of 2 ms keep a tick's lag behind its due time well inside the 5 ms tolerance below.
    host.SetFrameSeconds(0.002);
    struct Case {
        float length;
        int ticks;
    };
    // The count is length / 0.088 rounded down: 1.0 gives 11.36 and so 11, 0.5 gives 5.68 and so
    // 5. The first tick falls on the note's start, so the last ones come 0.88 s and 0.352 s into
    // the note, and none follows at 0.968 s or 0.44 s although the note still lasts.
    for (const Case c : {Case{1.0f, 11}, Case{0.5f, 5}}) {
        SCOPED_TRACE(c.length);
        combo.shown.clear();
        // The combo has to start from zero again, since the second case also expects its first
        // tick to show 1.
        demo.ClearAllNote();
        const double start = engine::Time::TimeSinceStartAsDouble();
        demo.SpawnLongNoteTouch(2, 0.2f, c.length, true, 0.0f);
        Tonvale::UI::ControlIngameNote& note = *demo.NoteList.back();
        // Runs 0.1 s past the note's end, about 650 frames for the long case and 400 for the short
        // one, so that a surplus tick would be counted too.
        host.Step(static_cast<int>((0.2f + c.length + 0.1f) / 0.002f));
        // An assert, because the loop below indexes shown up to this count.
        ASSERT_EQ(static_cast<int>(combo.shown.size()), c.ticks);
        for (int k = 0; k < c.ticks; ++k) {
            EXPECT_NEAR(combo.shown[static_cast<size_t>(k)].at - start, 0.2 + 0.088 * k, 0.005) << "tick " << k;
            EXPECT_EQ(combo.shown[static_cast<size_t>(k)].combo, k + 1);
            EXPECT_EQ(combo.shown[static_cast<size_t>(k)].grade, 0);
            EXPECT_FALSE(combo.shown[static_cast<size_t>(k)].late);
        }
        EXPECT_FALSE(note.GetGameObject().ActiveSelf()) << "hidden at its end";
        EXPECT_TRUE(demo.NoteSeqList[2].empty());
    }
}

TEST_F(PanelTutorial, TheGradeStepShowsEachDelaysGradeAndLateFlag) {
    struct Case {
        float delay;
        int grade;
        bool late;
    };
    // The sign of the delay does not change the grade: 0.07 and -0.07 both give 1. The grade
    // changes somewhere between 0.05 and 0.07 and again between 0.07 and 0.13, while 0.3 gives 0
    // again.
    const Case cases[] = {{0.0f, 0, false}, {-0.07f, 1, false}, {-0.13f, 2, false}, {0.07f, 1, true},
                          {0.13f, 2, true}, {0.05f, 0, false},  {-0.05f, 0, false}, {0.3f, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        EXPECT_EQ(ControlPanelNoteEditor::GradeFromDelay(c.delay), c.grade);
    }

    PopupPanelTutorial* popup = OpenTutorial();
    ASSERT_TRUE(popup);
    NotedCombo& combo = HoldClipAndNoteTheCombo(*popup);
    host.SetFrameSeconds(0.005);
    const double start = engine::Time::TimeSinceStartAsDouble();
    // Called directly, since the held clip cannot start this step's script.
    popup->StepPerfectGreatGoodEvent();
    // 640 frames cover 3.2 s; the last of the five touches is due at 1.0 + 0.5 * 4 = 3.0 s.
    host.Step(static_cast<int>(3.2 / 0.005));
    ASSERT_EQ(combo.shown.size(), 5u);
    const Case shown[] = {{0.0f, 0, false}, {-0.07f, 1, false}, {-0.13f, 2, false}, {0.07f, 1, true}, {0.13f, 2, true}};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(combo.shown[i].grade, shown[i].grade);
        EXPECT_EQ(combo.shown[i].late, shown[i].late);
        EXPECT_EQ(combo.shown[i].combo, static_cast<int>(i) + 1);
        // The delay alters the grade but not the moment of the touch, so the touches stay evenly
        // spaced. The tolerance is about two frames of 5 ms.
        EXPECT_NEAR(combo.shown[i].at - start, 1.0 + 0.5 * static_cast<double>(i), 0.011) << "touched on the half seconds";
    }
    EXPECT_EQ(combo.misses, 0);
}

TEST_F(PanelTutorial, AMissedNoteResetsTheComboAndShowsItsMissPage) {
    PopupPanelTutorial* popup = OpenTutorial();
    ASSERT_TRUE(popup);
    NotedCombo& combo = HoldClipAndNoteTheCombo(*popup);
    ControlPanelNoteEditor& demo = *popup->PanelNoteEditor;
    host.SetFrameSeconds(0.01);
    // A touched note first brings the combo to 1; without it, the zero expected after the miss
    // would prove nothing.
    demo.SpawnShortNoteTouch(1, 0.1f, true, 0.0f);
    host.Step(20);
    EXPECT_EQ(demo.ComboValue, 1);
    // The third argument false makes this note go by untouched.
    demo.SpawnShortNoteTouch(3, 0.1f, false, 0.0f);
    Tonvale::UI::ControlIngameNote& missed = *demo.NoteList.back();
    // 0.2 s for a note due after 0.1 s: it ends up about 200 units below the line, which leaves
    // room for the check against -100.
    host.Step(20);
    EXPECT_EQ(demo.ComboValue, 0);
    EXPECT_EQ(combo.misses, 1);
    EXPECT_TRUE(missed.PageShortNoteMiss->GetGameObject().ActiveSelf());
    EXPECT_LT(missed.GetTransform().LocalPosition().y, -100.0f) << "it falls on past the line";
    // One more second lets the missed note fall out of use; unlike a touched note, it is not
    // hidden at the line.
    host.Step(100);
    EXPECT_FALSE(missed.GetGameObject().ActiveSelf());
}

TEST_F(PanelTutorial, ScreenshotOfTheFirstStepsNotesFalling) {
    PopupPanelTutorial* popup = OpenTutorial();
    ASSERT_TRUE(popup);
    Click(*popup->ButtonNext);
    // Lane 0's note was touched at 2.1 s of the clip; lane 2's is about 0.1 s above the line.
    ASSERT_TRUE(host.StepUntil([&] { return ClipTime(*popup) > 2.5f; }, 200));
    ControlPanelNoteEditor& demo = *popup->PanelNoteEditor;
    ASSERT_EQ(demo.NoteList.size(), 3u);
    EXPECT_EQ(demo.ComboValue, 1);
    const std::string path = tests::TestFolders::Root() + "/panel-tutorial.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // Keeps a second copy where the environment variable points. It is a convenience for looking
    // at the picture, so its result is not checked.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/panel-tutorial.png");
    auto shot = engine::Texture::Load(path);
    ASSERT_TRUE(shot);
    // The note of lane 2 is still falling: its odd look shows at its place inside the field.
    Tonvale::UI::ControlIngameNote& note = *demo.NoteList[1];
    // At 2000 units a second, 100 to 300 units mean 0.05 to 0.15 s before the touch.
    EXPECT_GT(note.GetTransform().LocalPosition().y, 100.0f);
    EXPECT_LT(note.GetTransform().LocalPosition().y, 300.0f);
    ASSERT_TRUE(note.GetGameObject().ActiveSelf());
    // No frame has run since the capture, so the note's present place on the screen is still its
    // place in the picture.
    const engine::Vector2 at = engine::TestHost::ScreenCentre(*note.PageShortNote->Odd);
    const engine::Color colour = shot->GetPixel(static_cast<int32_t>(at.x), static_cast<int32_t>(at.y));
    // A mostly blue and green pixel with little red tells the note's odd look from whatever else
    // could lie there. Changing that sprite's colours means changing these bounds.
    EXPECT_GT(colour.b, 0.9f);
    EXPECT_GT(colour.g, 0.7f);
    EXPECT_LT(colour.r, 0.5f);
    // The first step's caption is shown.
    EXPECT_TRUE(popup->PanelTutorialAnimation->GetGameObject().Find("Caption1")->ActiveSelf());
    EXPECT_FALSE(popup->PanelTutorialAnimation->GetGameObject().Find("Caption0")->ActiveSelf());
}

}  // namespace
