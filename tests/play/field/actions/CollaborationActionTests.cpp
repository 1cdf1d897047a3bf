/*
 * Wires up play-field actions by hand, tells them steps through their coroutine entry point and
 * checks what they show as simulated time passes. The fixture supplies one play screen and one
 * note panel; an action starts parked under the hidden rect, and the tests check that showing it
 * moves it to the screen's back layer or in front of the combo. An assertion straight after a told
 * step sees what the step did before its first wait, and later effects need the host to be
 * stepped. Roots stay inactive while their fields are wired, and pauses go through StopAction and
 * PlayAgain.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/UiEffects.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/ui/Image.h"
#include "frame/FrameTestKit.h"
#include "play/field/PlaySoundKit.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "play/field/ControlIngameNotePanel.h"
#include "play/field/actions/ControlFizzwickPanel.h"
#include "play/field/actions/ControlQuelvinPanel.h"
#include "play/field/actions/ControlQuelvinSpinItem.h"
#include "play/field/actions/ControlSkyHollowTransition.h"
#include "play/field/actions/ControlSkyhollowImage.h"
#include "play/field/actions/ControlSkyhollowMoveImage.h"
#include "play/field/actions/ControlTransitionEffectSkyHollow.h"
#include "play/field/actions/IngameActionSteps.h"
#include "play/field/screen/ControlGamePlayUI.h"
#include "ui/kit/deco/Rotate.h"
#include "ui/kit/deco/ScrollRawImage.h"

namespace {

using Tonvale::Quelvin_Panel;
using Tonvale::Skyhollow_Image;
using Tonvale::Skyhollow_Transition;
using Tonvale::UI::ControlIngameNotePanel;
using Tonvale::UI::ControlQuelvinPanel;
using Tonvale::UI::ControlQuelvinSpinItem;
using Tonvale::UI::ControlSkyHollowTransition;
using Tonvale::UI::ControlSkyhollowImage;
using Tonvale::UI::ControlSkyhollowMoveImage;
using Tonvale::UI::ControlTransitionEffectSkyHollow;
using VodiVoza::UI::SceneManager;

// The game's frame (so that sounds can be read off the effect sources) with a play screen whose back
// layer and hidden rect the actions use, and a note panel that knows the screen.
class CollaborationAction : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartGame();
        // A cached clip is named after its path, which is how PlayedSfx can report which effect
        // ran. Each clip holds 4800 samples at 48000 Hz, so it lasts 0.1 s and a look must come
        // within that time of its start.
        playsound::CacheSfx({"sfx/sfx_quelvin_left", "sfx/sfx_quelvin_right"});
        canvas = &uikit::MakeCanvas("PlayCanvas", 5);
        auto& screen = uikit::MakeRect(*canvas, "PlayScreen", {}, {1280.0f, 720.0f});
        ui = &screen.AddComponent<Tonvale::UI::ControlGamePlayUI>();
        ui->RectViewportBack = &uikit::RectOf(uikit::MakeRect(screen, "RectViewportBack", {}, {1280.0f, 720.0f}));
        ui->RectComboFront = &uikit::RectOf(uikit::MakeRect(screen, "RectComboFront", {}, {1280.0f, 720.0f}));
        hidden = &uikit::MakeRect(screen, "RectHiden", {}, {});
        // Inactive, so an object parked below it is not active in the hierarchy even if its own
        // flag is on. The tests read ActiveSelf, which is the object's own flag.
        hidden->SetActive(false);
        ui->RectHiden = &uikit::RectOf(*hidden);
        panel = &uikit::MakeRect(screen, "NotePanel", {}, {}).AddComponent<ControlIngameNotePanel>();
        // Tell hands an action this panel and a step number and nothing else, so the step reaches
        // the screen's layers through this link.
        panel->controlGamePlayUI = ui;
    }
    // Starts the step's coroutine and returns without stepping the host, so no simulated time
    // passes in here. A test may tell several steps in the same frame.
    void Tell(Tonvale::UI::ControlIngameActionTriggerNoteBase& action, int32_t step) {
        VodiVoza::LoomTaskExtension::Run(action.IngameAction(panel, step));
    }

    engine::GameObject* canvas = nullptr;
    engine::GameObject* hidden = nullptr;
    Tonvale::UI::ControlGamePlayUI* ui = nullptr;
    ControlIngameNotePanel* panel = nullptr;
};

// ---- Scrolling panel ----

TEST_F(CollaborationAction, ThePanelShowsBehindTheFieldAndItsScrollStopsWhilePaused) {
    auto& root = uikit::MakeRect(*hidden, "fizzwick_panel", {}, {});
    // Switched off before the component is added, so that the fields below are in place before the
    // object is first active.
    root.SetActive(false);
    auto& fizzwick = root.AddComponent<Tonvale::UI::ControlFizzwickPanel>();
    auto& image = uikit::MakeRect(root, "ImageFizzwickPanel", {}, {200.0f, 200.0f});
    fizzwick.ImageFizzwickPanel = &image.AddComponent<engine::RawImage>();
    fizzwick.ScrollRawImage = &image.AddComponent<ScrollRawImage>();
    fizzwick.defaultSpeed = {0.5f, 0.0f};
    // Starts hidden so that the later check proves the SHOW step itself switched the image on.
    image.SetActive(false);
    Tell(fizzwick, static_cast<int32_t>(Tonvale::Fizzwick_Panel::SHOW));
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_EQ(fizzwick.GetTransform().Parent(), ui->RectViewportBack.Get());
    EXPECT_TRUE(image.ActiveSelf());
    fizzwick.PlayAgain();
    host.StepSeconds(0.5);
    // The offset after half a second of running is kept as the reference for the pause. It must
    // differ from zero, or the equality below would also hold for a picture that never scrolled.
    const float scrolled = fizzwick.ImageFizzwickPanel->uvRect.x;
    EXPECT_NE(scrolled, 0.0f);
    fizzwick.StopAction();
    host.StepSeconds(0.5);
    // Exact equality is meant: while paused, no frame may touch the offset, so not even a rounding
    // difference is expected.
    EXPECT_EQ(fizzwick.ImageFizzwickPanel->uvRect.x, scrolled);
    // Hiding switches off only the picture; the root stays active.
    Tell(fizzwick, static_cast<int32_t>(Tonvale::Fizzwick_Panel::HIDE));
    EXPECT_FALSE(image.ActiveSelf());
    EXPECT_TRUE(root.ActiveSelf());
}

// ---- Spin panel ----

class QuelvinPanel : public CollaborationAction {
protected:
    // Builds the panel under the hidden rect; as in a template, its creation hooks run after the fields
    // are set (here when the object is first activated).
    ControlQuelvinPanel& Build() {
        // Created under the canvas and not under the hidden rect, because activating it below an
        // inactive parent would not make it active in the hierarchy and its creation hooks would
        // not run.
        auto& root = uikit::MakeRect(*canvas, "quelvin_panel", {}, {});
        root.SetActive(false);
        auto& q = root.AddComponent<ControlQuelvinPanel>();
        auto& resolution = uikit::MakeRect(root, "RectResolution", {}, {});
        q.RectResolution = &uikit::RectOf(resolution);
        auto& main = uikit::MakeRect(resolution, "RectMain", {}, {});
        q.RectMain = &uikit::RectOf(main);
        q.ImageJudgeLine = &uikit::MakeImage(main, "ImageJudgeLine", {}, {});
        q.ImageArrowLeft = &uikit::MakeImage(main, "ImageArrowLeft", {}, {});
        q.ImageArrowRight = &uikit::MakeImage(main, "ImageArrowRight", {}, {});
        q.ImageDecoRangeLeft = &uikit::MakeImage(main, "ImageDecoRangeLeft", {}, {});
        q.ImageDecoRangeRight = &uikit::MakeImage(main, "ImageDecoRangeRight", {}, {});
        q.ImageLeftSpinReady = &uikit::MakeImage(main, "ImageLeftSpinReady", {}, {});
        q.ImageRightSpinReady = &uikit::MakeImage(main, "ImageRightSpinReady", {}, {});
        q.RectShineLeft = &uikit::RectOf(uikit::MakeRect(main, "RectShineLeft", {}, {}));
        q.RectShineRight = &uikit::RectOf(uikit::MakeRect(main, "RectShineRight", {}, {}));
        // Makes a particle system and also enters it in AllParticleList, so the named fields and
        // the list refer to the same four systems. With playOnAwake off, activating the panel does
        // not start them, and an emitting system means that a spin started it.
        auto particle = [&](engine::GameObject& parent, const char* name) {
            auto& system = uikit::MakeRect(parent, name, {}, {}).AddComponent<engine::ParticleSystem>();
            system.playOnAwake = false;
            q.AllParticleList.push_back(&system);
            return &system;
        };
        q.ParticleSpinLeft = particle(main, "ParticleSpinLeft");
        q.ParticleShineLeft = particle(q.RectShineLeft->GetGameObject(), "ParticleShineLeft");
        q.ParticleSpinRight = particle(main, "ParticleSpinRight");
        q.ParticleShineRight = particle(q.RectShineRight->GetGameObject(), "ParticleShineRight");
        q.RotateLeft = &uikit::MakeRect(main, "RotateLeft", {}, {}).AddComponent<Tonvale::UI::Rotate>();
        q.RotateRight = &uikit::MakeRect(main, "RotateRight", {}, {}).AddComponent<Tonvale::UI::Rotate>();
        q.RectSpinItemParent = &uikit::RectOf(uikit::MakeRect(main, "RectSpinItemParent", {}, {}));
        // The item's fields are set inside the builder, so the pooled copies that the panel makes
        // from this template have their image and rotation wired.
        auto spinTemplate = engine::Build("SpinItem", [](engine::GameObject& item) {
            item.AddComponent<engine::RectTransform>();
            auto& spin = item.AddComponent<ControlQuelvinSpinItem>();
            auto rotate = engine::GameObject::CreateUI("ImageRotate", &item);
            spin.ImageRotate = &rotate->AddComponent<engine::Image>();
            spin.RotateSelf = &rotate->AddComponent<Tonvale::UI::Rotate>();
        }, &root);
        // The template itself stays hidden and is not in the pool list, so ShownItems does not
        // count it.
        spinTemplate->SetActive(false);
        q.ControlQuelvinSpinItemTemplate = spinTemplate->GetComponent<ControlQuelvinSpinItem>();
        root.SetActive(true);  // the creation hooks, then parked as the note panel parks a loaded action
        root.SetParent(hidden, false);
        root.SetActive(false);
        return q;
    }
    // Reads the mark's own flag, so the answer does not depend on whether the panel is still
    // parked under the hidden rect.
    bool ReadyShown(const ControlQuelvinPanel& q, bool right) const {
        return (right ? q.ImageRightSpinReady : q.ImageLeftSpinReady)->GetGameObject().ActiveSelf();
    }
    // Counts items in use, not the pool's size: an item whose spin has closed stays in the list
    // but is inactive.
    int ShownItems(const ControlQuelvinPanel& q) const {
        int shown = 0;
        for (const auto& item : q.ControlQuelvinSpinItemList) shown += item->GetGameObject().ActiveSelf() ? 1 : 0;
        return shown;
    }
};

// Follows the opening from scale 2 to 1 while the arrows travel from 650 to 580 units off centre.
// At 1.2 s the arrows are out but the range marks are not; at 1.8 s everything has settled.
TEST_F(QuelvinPanel, ItStartsWithFiveHiddenSpinItemsAndZoomsIn) {
    auto& q = Build();
    // The pool is already full before any step is told, so it is filled by the creation hooks that
    // Build triggers.
    EXPECT_EQ(q.ControlQuelvinSpinItemList.size(), 5u);
    EXPECT_EQ(ShownItems(q), 0);
    EXPECT_FALSE(ReadyShown(q, false));
    Tell(q, static_cast<int32_t>(Quelvin_Panel::SHOW_QUELVIN_PANEL));
    EXPECT_EQ(q.GetTransform().Parent(), ui->RectViewportBack.Get());
    // No frame has run since the step, so these are the starting values it sets before its first
    // wait.
    EXPECT_EQ(q.RectMain->LocalScale().x, 2.0f);
    EXPECT_FALSE(q.ImageArrowLeft->GetGameObject().ActiveSelf());
    EXPECT_EQ(q.ImageArrowLeft->GetTransform().LocalPosition().x, -650.0f);
    host.StepSeconds(1.2);
    EXPECT_TRUE(q.ImageArrowRight->GetGameObject().ActiveSelf());
    EXPECT_FALSE(q.ImageDecoRangeLeft->GetGameObject().ActiveSelf());
    host.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(q.RectMain->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(q.ImageArrowLeft->GetTransform().LocalPosition().x, -580.0f);
    EXPECT_FLOAT_EQ(q.ImageArrowRight->GetTransform().LocalPosition().x, 580.0f);
    EXPECT_EQ(q.ImageDecoRangeRight->GetRectTransform()->SizeDelta(), (engine::Vector2{32.0f, 148.0f}));
    // Finished tweens must leave the list, otherwise it would grow with each step and later pauses
    // would still handle them.
    EXPECT_TRUE(q.tweenList.empty());
    Tell(q, static_cast<int32_t>(Quelvin_Panel::HIDE));
    host.StepSeconds(0.6);
    // Hiding moves the arrow further inward, from 580 to 500, while the judge line fades out. The
    // panel object stays active afterwards.
    EXPECT_FLOAT_EQ(q.ImageArrowRight->GetTransform().LocalPosition().x, 500.0f);
    EXPECT_FLOAT_EQ(q.ImageJudgeLine->color.a, 0.0f);
    EXPECT_TRUE(q.GetGameObject().ActiveSelf());
    EXPECT_TRUE(q.tweenList.empty());
}

// Six spins take six steps of 5 frames, 0.5 s in all, which is less than the 0.65 s a spin lasts.
// None has closed when the loop ends, so the sixth finds all five pooled items busy.
TEST_F(QuelvinPanel, SixSpinsInFlightGrowThePoolAndKeepTheReadyMarkUntilTheLastCloses) {
    auto& q = Build();
    for (int i = 0; i < 6; ++i) {
        Tell(q, static_cast<int32_t>(Quelvin_Panel::TRIGGER_SPIN_LEFT));
        host.Step(5);  // 0.083 s apart: all six within 0.65 s
    }
    // Five items from the start plus one made on demand.
    EXPECT_EQ(q.ControlQuelvinSpinItemList.size(), 6u);
    EXPECT_EQ(ShownItems(q), 6);
    EXPECT_EQ(q.currentLeftCount, 6);
    EXPECT_TRUE(ReadyShown(q, false));
    EXPECT_FALSE(ReadyShown(q, true));
    // The last was told at 25/60 s and closes 0.65 s later; the loop ended at 30/60 s.
    host.StepSeconds(25 / 60.0 + 0.65 - 30 / 60.0 - 0.02);
    // The clock is now about 1.047 s. The fifth spin was told at 20/60 s and closed at 0.983 s,
    // while the sixth closes at 1.067 s, so exactly one is left and the mark must still show.
    EXPECT_EQ(q.currentLeftCount, 1);
    EXPECT_TRUE(ReadyShown(q, false));
    // Moves to about 1.147 s, past the last close, so the count reaches zero and the ready mark
    // goes with it.
    host.StepSeconds(0.1);
    EXPECT_EQ(q.currentLeftCount, 0);
    EXPECT_FALSE(ReadyShown(q, false));
    EXPECT_EQ(ShownItems(q), 0);
    EXPECT_TRUE(q.tweenList.empty());
    // A left burst leaves the right particles stopped, and a right one the left.
    EXPECT_TRUE(q.ParticleSpinLeft->IsEmitting());
    EXPECT_FALSE(q.ParticleSpinRight->IsEmitting());
    // Told after the left burst has ended but while its particles still emit, so the checks below
    // show that the right spin stops them.
    Tell(q, static_cast<int32_t>(Quelvin_Panel::TRIGGER_SPIN_RIGHT));
    host.StepSeconds(0.7);
    EXPECT_TRUE(q.ParticleShineRight->IsEmitting());
    EXPECT_FALSE(q.ParticleSpinLeft->IsEmitting());
    EXPECT_FALSE(q.ParticleShineLeft->IsEmitting());
}

// A negative setting plays the sound early, but only if the lead fits into the 0.65 s spin. With
// -0.2 it comes at 0.65 - 0.2 = 0.45 s; -0.7 is longer than the spin and 0.1 is no lead, so both
// leave it at 0.65 s.
TEST_F(QuelvinPanel, TheSpinSoundLeadsByTheSyncSettingOnlyWhenItIsShorterThanTheSpin) {
    struct SyncCase {
        float sync;
        double soundAt;
    };
    const SyncCase cases[] = {{-0.7f, 0.65}, {-0.2f, 0.45}, {0.1f, 0.65}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sync);
        // Set before the spin is told, so the whole spin runs under this case's value.
        Tonvale::UserConfigs::Sync.SetValue(c.sync);
        auto& q = Build();
        // Called for its side effect: it stops all effect sources, so a sound from before the spin
        // cannot be counted in this case.
        playsound::PlayedSfx();
        Tell(q, static_cast<int32_t>(Quelvin_Panel::TRIGGER_SPIN_RIGHT));
        // The two looks bracket the expected moment: silence 0.03 s before it, and the sound
        // playing 0.02 s after it, well inside the 0.1 s clip.
        host.StepSeconds(c.soundAt - 0.03);
        EXPECT_TRUE(playsound::PlayedSfx().empty());
        host.StepSeconds(0.05);
        EXPECT_EQ(playsound::PlayedSfx(), std::vector<std::string>{"sfx/sfx_quelvin_right"});
        // Lets the spin run out before the panel goes. Even in the earliest case this reaches 0.45
        // + 0.02 + 0.3 = 0.77 s, beyond the 0.65 s close.
        host.StepSeconds(0.3);
        // The cases share one canvas and hidden rect, so the old panel is destroyed and a frame is
        // run before the next one is built.
        engine::Destroy(&q.GetGameObject());
        host.Step();
    }
}

TEST_F(QuelvinPanel, PausingFreezesTheSpinsButNotTheReadyMarksAppearance) {
    auto& q = Build();
    q.PlayAgain();
    // Resuming sets the particles to 1.25 and not to 1, and pausing sets them to 0; the speed is
    // assigned each way and not remembered.
    EXPECT_EQ(q.ParticleSpinLeft->simulationSpeed, 1.25f);
    Tell(q, static_cast<int32_t>(Quelvin_Panel::TRIGGER_SPIN_LEFT));
    host.StepSeconds(0.1);
    auto& item = *q.ControlQuelvinSpinItemList.front();
    EXPECT_EQ(item.RotateSelf->Speed.z, 200.0f);
    // Taken 0.1 s into the spin, while the item is still changing size, so a tween that ran on
    // would show as a different value.
    const float scale = item.GetTransform().LocalScale().x;
    q.StopAction();
    EXPECT_EQ(q.ParticleSpinLeft->simulationSpeed, 0.0f);
    EXPECT_FALSE(q.RotateLeft->Enabled());
    EXPECT_FALSE(item.RotateSelf->Enabled());
    // Longer than a whole spin, so the item would have closed by now if the pause did not hold it.
    host.StepSeconds(1.0);
    EXPECT_EQ(item.GetTransform().LocalScale().x, scale);
    EXPECT_EQ(q.currentLeftCount, 1);  // the close waits too
    EXPECT_FLOAT_EQ(q.ImageLeftSpinReady->color.a, 1.0f);  // its appearance ran on
    q.PlayAgain();
    EXPECT_TRUE(item.RotateSelf->Enabled());
    // Only running time counts: 0.1 s before the pause and 0.6 s after it make 0.7 s, just past
    // the 0.65 s close.
    host.StepSeconds(0.6);
    EXPECT_EQ(q.currentLeftCount, 0);
    EXPECT_FALSE(item.GetGameObject().ActiveSelf());
}

// ---- Drifting cards and transitions ----

TEST_F(CollaborationAction, CardsFadeInTheSecondAfterTheFirstAndStepThreeShowsNothing) {
    auto& root = uikit::MakeRect(*hidden, "skyhollow_moveimage", {}, {});
    root.SetActive(false);
    auto& cards = root.AddComponent<ControlSkyhollowImage>();
    cards.RectSelf = &uikit::RectOf(root);
    std::vector<ControlSkyhollowMoveImage*> images;
    for (int i = 0; i < 3; ++i) {
        auto& object = uikit::MakeRect(root, "Card" + std::to_string(i), {}, {});
        auto& card = object.AddComponent<ControlSkyhollowMoveImage>();
        card.ImageSelf = &object.AddComponent<engine::Image>();
        card.RectSelf = &uikit::RectOf(object);
        object.SetActive(false);
        images.push_back(&card);
    }
    cards.ControlSkyhollowMoveImage1 = images[0];
    cards.ControlSkyhollowMoveImage2 = images[1];
    cards.ControlSkyhollowMoveImage3 = images[2];
    ControlSkyhollowImage::SkyhollowActionPivot pivot;
    // The entry is keyed by the step's own value; a step looks up its anchors and drift here.
    // Pivot1 goes to the first card and Pivot2 to the second.
    pivot.type = Skyhollow_Image::SHOW_01_02_PLATYPUS_RABBIT;
    pivot.Pivot1 = {0.25f, 0.5f};
    pivot.Pivot2 = {0.75f, 0.5f};
    pivot.MoveVec = {10.0f, 0.0f, 0.0f};
    cards.ActionPivotList.push_back(pivot);

    // This step brings up the root but none of the cards, and the list has no entry for it.
    Tell(cards, static_cast<int32_t>(Skyhollow_Image::SHOW_NOT_USE));
    EXPECT_TRUE(root.ActiveSelf());
    for (auto* card : images) EXPECT_FALSE(card->GetGameObject().ActiveSelf());

    Tell(cards, static_cast<int32_t>(Skyhollow_Image::SHOW_01_02_PLATYPUS_RABBIT));
    EXPECT_EQ(cards.GetTransform().Parent(), ui->RectViewportBack.Get());
    EXPECT_TRUE(images[0]->GetGameObject().ActiveSelf());
    EXPECT_EQ(images[0]->RectSelf->AnchorMin(), (engine::Vector2{0.25f, 0.5f}));
    EXPECT_EQ(images[1]->RectSelf->AnchorMin(), (engine::Vector2{0.75f, 0.5f}));
    // The second card follows about 1 s after the first: still hidden at 0.9 s, shown at 1.1 s.
    host.StepSeconds(0.9);
    EXPECT_FALSE(images[1]->GetGameObject().ActiveSelf());
    host.StepSeconds(0.2);
    EXPECT_TRUE(images[1]->GetGameObject().ActiveSelf());
    // Only the x of MoveVec is non-zero, so the drift shows on this axis. A lower bound is used
    // because the exact distance depends on the frames run.
    EXPECT_GT(images[0]->GetTransform().LocalPosition().x, 9.0f);  // drifting
    host.StepSeconds(3.0);
    EXPECT_FLOAT_EQ(images[1]->ImageSelf->color.a, 1.0f);
    // The cards fade before the root is switched off, so the result is read after 1.1 s. The
    // card's isShow flag must be cleared as well.
    Tell(cards, static_cast<int32_t>(Skyhollow_Image::HIDE_ALL));
    host.StepSeconds(1.1);
    EXPECT_FALSE(root.ActiveSelf());
    EXPECT_FALSE(images[0]->isShow);
}

// Adds a transition with two effect pictures, both hidden at first, so that each Shown check
// reports what a step switched on.
class SkyHollowTransition : public CollaborationAction {
protected:
    void SetUp() override {
        CollaborationAction::SetUp();
        auto& root = uikit::MakeRect(*hidden, "skyhollow_transition", {}, {});
        root.SetActive(false);
        transition = &root.AddComponent<ControlSkyHollowTransition>();
        transition->RectSelf = &uikit::RectOf(root);
        for (int i = 0; i < 2; ++i) {
            auto& object = uikit::MakeRect(root, "Effect" + std::to_string(i + 1), {}, {});
            auto& effect = object.AddComponent<ControlTransitionEffectSkyHollow>();
            effect.ImageSelf = &object.AddComponent<engine::Image>();
            effect.TransitionEffect = &object.AddComponent<engine::UiTransitionEffect>();
            // Each effect takes 0.5 s, which is why the tests wait 0.6 s before they expect a
            // picture to be fully in or out.
            effect.TransitionEffect->duration = 0.5f;
            effect.RectImage = &uikit::RectOf(object);
            object.SetActive(false);
            (i == 0 ? transition->ControlTransitionEffect1 : transition->ControlTransitionEffect2) = &effect;
        }
    }
    // Takes 1 for the first picture; any other value reads the second.
    bool Shown(int effect) const {
        return (effect == 1 ? transition->ControlTransitionEffect1 : transition->ControlTransitionEffect2)
            ->GetGameObject()
            .ActiveSelf();
    }
    ControlSkyHollowTransition* transition = nullptr;
};

// The second picture is due after about 2 s of running time. The test runs 1.0 s, pauses 5 s, then
// runs 0.9 s: 6.9 s have passed but only 1.9 s count, so it is still hidden. Another 0.2 s makes
// 2.1 s and it appears.
TEST_F(SkyHollowTransition, APauseDuringTheWaitOfStepThreeLengthensItByThePause) {
    Tell(*transition, static_cast<int32_t>(Skyhollow_Transition::SHOW_07_08_RIVER_AND_PIANO));
    EXPECT_EQ(transition->GetTransform().Parent(), ui->RectViewportBack.Get());
    EXPECT_TRUE(Shown(1));
    host.StepSeconds(1.0);
    transition->StopAction();
    host.StepSeconds(5.0);
    EXPECT_FALSE(Shown(2));
    transition->PlayAgain();
    host.StepSeconds(0.9);
    EXPECT_FALSE(Shown(2));
    host.StepSeconds(0.2);
    EXPECT_TRUE(Shown(2));
    host.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(transition->ControlTransitionEffect2->ImageSelf->color.a, 1.0f);
    Tell(*transition, static_cast<int32_t>(Skyhollow_Transition::HIDE_All));
    host.StepSeconds(0.6);
    EXPECT_FALSE(transition->GetGameObject().ActiveSelf());
}

// This step uses the layer in front of the combo, where step three uses the back layer. The second
// picture is in by 3.1 s, and the first is switched off within the next 0.6 s while the root stays
// active.
TEST_F(SkyHollowTransition, StepSevenLeavesOnlyTheSecondPictureInFrontOfTheCombo) {
    Tell(*transition, static_cast<int32_t>(Skyhollow_Transition::SHOW_12_13_YOUNG_COUPLE));
    EXPECT_EQ(transition->GetTransform().Parent(), ui->RectComboFront.Get());
    host.StepSeconds(3.1);
    EXPECT_TRUE(Shown(2));
    host.StepSeconds(0.6);
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(Shown(2));
    EXPECT_TRUE(transition->GetGameObject().ActiveSelf());
}

}  // namespace
