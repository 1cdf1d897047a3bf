/*
 * Drives the lobby tutorial over a mock home screen of fourteen boxes, calling its step and move
 * methods directly. Lifting a part means giving it a new parent under one of the spotlight's two
 * roots, so the tests follow parts by comparing parents. Each test starts through Play, which
 * opens the spotlight before the tutorial, and closing the spotlight is what is expected to put
 * the lifted objects back. The screenshot test checks the same lifting by brightness.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "features/lobby/tutorials/ControlLobbyTutorial.h"
#include "features/lobby/TutorialTestKit.h"
#include "frame/popups/Indicator.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"

namespace {

using Tonvale::UI::ControlLobbyTutorial;
using Tonvale::UI::PopupYesNo;

// One name serves the clip, the tutorial's ClipName and the lookup in ClipTime; the three have to
// agree.
constexpr const char* kLobbyClip = "CTR_LOBBY_TUTORIAL_TEST";

class LobbyTutorial : public tutorialtest::TutorialTest {
protected:
    // Builds the parts before the tutorial, because the tutorial's move list is filled with
    // pointers to them.
    void SetUp() override {
        TutorialTest::SetUp();
        home = &Box(*scene, "Home", {0, 0}, {1280, 720}, engine::Color::FromBytes(30, 60, 90));
        // The index ranges are the groups the tests rely on: 0 to 6 form the bottom row, 7 to 10
        // the middle one and 11 to 13 the top one. Part 3 lands at x = 560 - 210 = 350, y = -300,
        // and part 12 at x = -560 + 350 = -210, y = 260.
        for (int i = 0; i < 14; ++i) {
            const float x = i < 7 ? 560.0f - 70.0f * static_cast<float>(i % 7) : -560.0f + 70.0f * static_cast<float>(i - 7);
            const float y = i < 7 ? -300.0f : (i < 11 ? 0.0f : 260.0f);
            parts.push_back(&Box(*home, "Part" + std::to_string(i), {x, y}, {60, 50}, engine::Color::FromBytes(230, 180, 40)));
        }
        ControlLobbyTutorial* made = nullptr;
        const std::vector<engine::GameObject*> moved = parts;
        engine::Build("ControlLobbyTutorial", [&made, moved](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().SetSizeDelta({420, 120});
            AnimationController& clip = ClipOn(root, kLobbyClip, 6.0f, {});
            auto& tutorial = root.AddComponent<ControlLobbyTutorial>();
            tutorial.AnimationTutorial = &clip;
            tutorial.ClipName = kLobbyClip;
            tutorial.ButtonNext = &ButtonBox(root, "ButtonNext", {150, 0});
            tutorial.ButtonSkip = &ButtonBox(root, "ButtonSkip", {-150, 0});
            // The order is kept, so parts[i] and RectMoveObject[i] are the same object.
            for (engine::GameObject* part : moved) tutorial.RectMoveObject.emplace_back(part);
            made = &tutorial;
        }, scene);
        // This relies on Build having run the callback before it returns; otherwise made would
        // still be null.
        tutorial = made;
        tutorial->GetGameObject().SetActive(false);
    }

    // The owner's order: open the spotlight, play.
    void Play(bool& ended) {
        Spotlight().InitEventPopup(true, true);
        // The flag belongs to the calling test, which watches it to learn that the tutorial has
        // finished.
        Start(tutorial->PlayTutorial(true, true), ended);
        host.Step(2);
    }
    bool NextWorks() const { return tutorial->ButtonNext->Interactable(); }
    float ClipTime() const { return tutorial->GetGameObject().GetComponent<engine::Animation>()->GetState(kLobbyClip)->time; }
    // Either root counts, but only as the direct parent, and a null object counts as not lifted.
    bool Lifted(const engine::GameObject* object) const {
        return object && (object->Parent() == Spotlight().RectRoot.Get() || object->Parent() == Spotlight().RectTouchRoot.Get());
    }

    engine::GameObject* home = nullptr;
    std::vector<engine::GameObject*> parts;
    ControlLobbyTutorial* tutorial = nullptr;
};

// Walks all four steps, re-entering each one until next is enabled and then clicking it. Step 0
// needs one SetStep more than the others, because there the first pass is made by hand while later
// steps are entered by the click.
TEST_F(LobbyTutorial, NextWorksFromTheSecondReentryOfEachOfTheFourSteps) {
    bool ended = false;
    Play(ended);
    EXPECT_EQ(tutorial->GetGameObject().Parent(), Spotlight().RectRoot.Get());
    EXPECT_TRUE(Tonvale::UI::Indicator::singleton->partFadedIn[0]) << "the bar stays; its parts are lifted instead";
    // The clip position expected on entering each step, all within the six-second clip.
    const float times[] = {1.0f, 2.0f, 4.0f, 5.0f};
    for (int step = 0; step <= 3; ++step) {
        SCOPED_TRACE(step);
        if (step == 0) {
            EXPECT_FALSE(NextWorks());
            tutorial->SetStep(0);  // the clip's first pass
        }
        EXPECT_FALSE(NextWorks());
        EXPECT_NEAR(ClipTime(), times[step], 0.05f);
        tutorial->SetStep(step);
        EXPECT_FALSE(NextWorks()) << "one re-entry";
        tutorial->SetStep(step);
        EXPECT_TRUE(NextWorks()) << "two re-entries";
        tutorial->SetStep(step);
        EXPECT_TRUE(NextWorks());
        // Three re-entries have been made by now, so this also shows that the counter stops at 2.
        EXPECT_EQ(tutorial->stepLoop, 2);
        EXPECT_FALSE(ended);
        Click(*tutorial->ButtonNext);
    }
    ASSERT_TRUE(host.StepUntil([&] { return ended; }, 5)) << "the fourth press of next ends it";
    // The panel itself was moved under RectRoot by Play, and it has to be back under the scene
    // after the close.
    Spotlight().CloseEventPopup();
    EXPECT_EQ(tutorial->GetGameObject().Parent(), scene);
}

// Calls the move methods in tour order and checks that each one lifts its own group and sends the
// previous one home.
TEST_F(LobbyTutorial, EachMomentLiftsItsGroupAndTheTopRightLeavesTheProfileBelow) {
    bool ended = false;
    Play(ended);
    // The checks below use bar[0] to bar[4] for the top-right step and bar[5] for the profile, so
    // any other size has to stop the test here.
    ASSERT_EQ(tutorial->RectIndicatorList.size(), 6u);
    std::vector<engine::GameObject*> bar;
    for (const auto& part : tutorial->RectIndicatorList) {
        ASSERT_TRUE(part);
        bar.push_back(part.Get());
    }
    // Both ends of the range are included, here and in restingParts.
    const auto liftedParts = [&](int first, int last) {
        for (int i = first; i <= last; ++i)
            if (!Lifted(parts[i])) return false;
        return true;
    };
    // Stricter than the opposite of Lifted: a part left under some third parent fails as well.
    const auto restingParts = [&](int first, int last) {
        for (int i = first; i <= last; ++i)
            if (parts[i]->Parent() != home) return false;
        return true;
    };
    tutorial->MoveBottomRightButtons();
    // Part 0 is the exception in its group: it goes to the touch root, while part 1 is checked
    // under RectRoot.
    EXPECT_EQ(parts[0]->Parent(), Spotlight().RectTouchRoot.Get());
    EXPECT_EQ(Spotlight().RectTouchRoot->LastChild(), parts[0]);
    EXPECT_TRUE(liftedParts(1, 6));
    EXPECT_EQ(parts[1]->Parent(), Spotlight().RectRoot.Get());
    tutorial->MoveRightButtons();
    // The range starts at 1 because part 0 is checked for its return only after
    // ResetAllMoveObject.
    EXPECT_TRUE(restingParts(1, 6));
    EXPECT_TRUE(liftedParts(7, 10));
    tutorial->MoveTopLeftButtons();
    EXPECT_TRUE(restingParts(7, 10));
    EXPECT_TRUE(liftedParts(11, 13));
    EXPECT_TRUE(Lifted(bar[5])) << "the profile part shows in the top-left step";
    tutorial->MoveTopRightButtons();
    EXPECT_TRUE(restingParts(11, 13));
    EXPECT_FALSE(Lifted(bar[5])) << "the profile part does not show in the top-right step";
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(bar[i]->Parent(), Spotlight().RectRoot.Get()) << i;
    tutorial->ResetAllMoveObject();
    EXPECT_EQ(parts[0]->Parent(), home);
    for (int i = 0; i <= 4; ++i) EXPECT_FALSE(Lifted(bar[i])) << i;
}

// Each part of the tour says what the lifted part holds, in a line of its own from the shipped texts.
TEST_F(LobbyTutorial, EachPartOfTheTourSaysItsOwnLine) {
    // SetUp leaves TextLine unset, so it is attached here, before Play, in time to receive the
    // welcome line.
    engine::GameObject& line = Box(tutorial->GetGameObject(), "TextLine", {-60, 0}, {380, 100});
    tutorial->TextLine = &line.AddComponent<Tonvale::UI::CRichText>();
    bool ended = false;
    Play(ended);
    std::vector<std::string> lines{tutorial->TextLine->GetText()};
    const std::vector<void (ControlLobbyTutorial::*)()> moments = {
        &ControlLobbyTutorial::MoveBottomRightButtons, &ControlLobbyTutorial::MoveRightButtons, &ControlLobbyTutorial::MoveTopLeftButtons,
        &ControlLobbyTutorial::MoveTopRightButtons, &ControlLobbyTutorial::ResetAllMoveObject};
    for (const auto moment : moments) {
        (tutorial->*moment)();
        lines.push_back(tutorial->TextLine->GetText());
    }
    // The welcome and the five moments give six lines; a repeated one would shrink the set to five
    // or fewer.
    const std::set<std::string> distinct(lines.begin(), lines.end());
    EXPECT_EQ(distinct.size(), lines.size()) << "a line repeats";
    for (const std::string& text : lines) EXPECT_FALSE(text.empty() || text.starts_with("None ") || text.starts_with("?")) << text;
    // A replay starts over from the welcome.
    tutorial->InitTutorial();
    EXPECT_EQ(tutorial->TextLine->GetText(), lines.front());
}

// Leaves the tour halfway, with parts still lifted and the step advanced, so that both the
// clean-up and the restart have something to undo.
TEST_F(LobbyTutorial, ASkipEndsItAndClosingTheSpotlightReturnsEveryLiftedPartAndAReplayStartsOver) {
    bool ended = false;
    Play(ended);
    std::vector<engine::GameObject*> barParents;
    // Recorded after Play but before any move call, so these are the parents the bar parts must
    // return to.
    for (const auto& part : tutorial->RectIndicatorList) barParents.push_back(part->Parent());
    tutorial->MoveBottomRightButtons();
    tutorial->MoveTopLeftButtons();
    tutorial->MoveTopRightButtons();
    // One first pass and two re-entries are what it takes to enable next, so the click below
    // really advances to step 1.
    tutorial->SetStep(0);
    tutorial->SetStep(0);
    tutorial->SetStep(0);
    Click(*tutorial->ButtonNext);
    ASSERT_EQ(tutorial->CurrentStep, 1);

    Click(*tutorial->ButtonSkip);
    // Skip only raises a question; the tutorial ends after Yes is clicked. The null check has to
    // come before the popup is used.
    PopupYesNo* question = WaitForQuestion();
    ASSERT_NE(question, nullptr);
    Click(*question->ButtonYes);
    ASSERT_TRUE(host.StepUntil([&] { return ended; }, 10));
    EXPECT_FALSE(tutorial->GetGameObject().ActiveSelf()) << "auto-close";
    Spotlight().CloseEventPopup();
    EXPECT_TRUE(Spotlight().MoveObjectList.empty());
    for (engine::GameObject* part : parts) EXPECT_EQ(part->Parent(), home) << part->name;
    for (std::size_t i = 0; i < barParents.size(); ++i) EXPECT_EQ(tutorial->RectIndicatorList[i]->Parent(), barParents[i]) << i;
    EXPECT_EQ(tutorial->GetGameObject().Parent(), scene);

    // The flag is still true from the first run, so finding it false below shows that starting
    // again clears it.
    Play(ended);
    EXPECT_EQ(tutorial->CurrentStep, 0);
    // The steps run from 0 to 3, so -1 matches none of them.
    EXPECT_EQ(tutorial->lastStep, -1);
    EXPECT_FALSE(NextWorks());
    EXPECT_FALSE(ended);
}

TEST_F(LobbyTutorial, ScreenshotOfTheBottomRightStepOverTheDimmedScreen) {
    bool ended = false;
    Play(ended);
    tutorial->MoveBottomRightButtons();
    host.Step(2);
    const std::string path = tests::TestFolders::Root() + "/lobby-tutorial.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // For a person to look at: TONVALE_SCREENSHOT_DIR=folder keeps a copy.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/lobby-tutorial-step.png");
    auto shot = engine::Texture::Load(path);
    ASSERT_TRUE(shot);
    const auto pixelAt = [&](const engine::GameObject& object) {
        const engine::Vector2 centre = engine::TestHost::ScreenCentre(object);
        return shot->GetPixel(static_cast<int32_t>(centre.x), static_cast<int32_t>(centre.y));
    };
    // A lifted part keeps its full colour; a part left in the screen is dimmed.
    const engine::Color lifted = pixelAt(*parts[1]);
    // Both boxes were made with the same red of 230/255, about 0.90, so the difference between
    // them comes from the dimming alone. Part 1 belongs to the group just lifted and part 8 to the
    // next one, still under home. Neither lies behind the tutorial panel, which reaches only 210
    // to each side of the centre.
    const engine::Color dimmed = pixelAt(*parts[8]);
    EXPECT_GT(lifted.r, 0.8f);
    EXPECT_LT(dimmed.r, 0.5f);
}

}  // namespace
