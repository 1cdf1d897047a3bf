/*
 * Plays a one-second clip through the animation controller and checks when its tasks end, whether
 * they call back and how they leave the object. The fixture puts an Animation and its controller
 * on one object; a test starts a play with engine::Run, which runs it up to its first wait, and
 * the test host then moves time on by 0.1 s a step. As the clip moves x evenly from 0 to 100, the
 * object's position tells the clip's time. The tests cover both directions, pauses, deactivation,
 * a clip that does not exist, looping and the change between two panels.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/TestHost.h"
#include "frame/tasks/LoomTask.h"
#include "ui/kit/widgets/AnimationController.h"

using namespace engine;

namespace {

// One second from x = 0 to x = 100: the object's position shows where the clip stands.
constexpr const char* kClip = R"({"name": "X", "length": 1.0,
  "curves": [{"path": "", "type": "Transform", "property": "localPosition.x", "keys": [[0, 0], [1, 100]]}]})";

// The host is declared before the object, so it is built first and destroyed last, and the object
// and its components live entirely within the host's lifetime. The two raw pointers are borrowed
// from the object, which owns the components.
class AnimationControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        object = GameObject::Create("Panel");
        animation = &object->AddComponent<Animation>();
        animation->AddClip(AnimationClip::FromJson(kClip));
        controller = &object->AddComponent<AnimationController>();
    }
    float X() const { return object->GetTransform().LocalPosition().x; }
    // Dereferences the state without a check, so it may be used only while the Animation holds the
    // clip "X", which SetUp adds.
    AnimationState& Clip() { return *animation->GetState("X"); }

    // At 0.1 s a step the clip takes ten steps. The limits given to StepUntil are therefore upper
    // bounds with room to spare, not expected durations.
    TestHost host{0.1};
    Ref<GameObject> object;
    Animation* animation = nullptr;
    AnimationController* controller = nullptr;
    int calls = 0;
    AnimationController::Action count = [this] { ++calls; };
};

TEST_F(AnimationControllerTest, ForcePlayForwardsEndsWhenTheClipHasPlayed) {
    // The third argument is the active state the object gets when the play ends: true here leaves
    // it shown, false in the backwards test hides it.
    TaskHandle play = engine::Run(controller->ForcePlay(1, "X", true, count));
    EXPECT_TRUE(controller->IsTimeCheck);
    // Five steps are 0.5 s of the one-second clip, hence x = 50 and a task that is still waiting.
    host.Step(5);
    EXPECT_FALSE(play.IsDone());
    EXPECT_NEAR(X(), 50, 1e-3);
    ASSERT_TRUE(host.StepUntil([&] { return play.IsDone(); }, 20));
    EXPECT_EQ(play.Outcome(), TaskOutcome::Completed);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(X(), 100, 1e-3);
    EXPECT_FLOAT_EQ(controller->AnimationTime, 1.0f);
    EXPECT_FALSE(controller->IsTimeCheck);
    EXPECT_TRUE(object->ActiveSelf());
}

TEST_F(AnimationControllerTest, ForcePlayBackwardsStartsAtTheEndAndHidesTheObject) {
    bool activeAtCallback = false;
    TaskHandle play = engine::Run(controller->ForcePlay(-1, "X", false, [&] {
        ++calls;
        activeAtCallback = object->ActiveSelf();
    }));
    // A backwards play starts at 1.0 s, so three steps bring it to 0.7 s and x to 70. Had it
    // started at 0, x could not be there.
    host.Step(3);
    EXPECT_NEAR(X(), 70, 1e-3);
    ASSERT_TRUE(host.StepUntil([&] { return play.IsDone(); }, 20));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(activeAtCallback);  // the callback runs before the object is hidden
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FLOAT_EQ(controller->AnimationTime, 0.0f);
    EXPECT_NEAR(X(), 0, 1e-3);
}

TEST_F(AnimationControllerTest, OnAnInactiveObjectForcePlayOnlyCallsBackAndPlayDoesNothing) {
    object->SetActive(false);
    // With the object inactive there is nothing to wait for: the task is done without a step and
    // the callback has run. The active state passed as true is not applied, so the object stays
    // hidden.
    TaskHandle force = engine::Run(controller->ForcePlay(1, "X", true, count));
    EXPECT_TRUE(force.IsDone());
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(object->ActiveSelf());
    TaskHandle play = engine::Run(controller->Play(1, "X", true, count));
    EXPECT_TRUE(play.IsDone());
    // Still 1 from the ForcePlay above: unlike it, Play drops the callback on an inactive object,
    // so a caller must not wait for that callback.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(AnimationControllerTest, ASecondForcePlayOfThePlayingClipReturnsAtOnce) {
    controller->GetAnimation("X");
    animation->Play("X");
    int second = 0;
    TaskHandle first = engine::Run(controller->ForcePlay(1, "", true, count));
    // Made while the first call is still waiting for the same clip. It ends at once and drops its
    // own callback, and the first call goes on undisturbed to the clip's end.
    TaskHandle other = engine::Run(controller->ForcePlay(1, "", true, [&] { ++second; }));
    EXPECT_TRUE(other.IsDone());
    EXPECT_FALSE(first.IsDone());
    ASSERT_TRUE(host.StepUntil([&] { return first.IsDone(); }, 20));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(AnimationControllerTest, PlayResumesFromWhereTheLastPlayEnded) {
    // Leaves the clip at time 0, the point from which the following Play has to start. A null
    // callback is accepted.
    TaskHandle back = engine::Run(controller->ForcePlay(-1, "X", true, nullptr));
    ASSERT_TRUE(host.StepUntil([&] { return back.IsDone(); }, 20));
    TaskHandle play = engine::Run(controller->Play(1, "X", true, count));
    EXPECT_NEAR(Clip().time, 0, 1e-6);
    // Nine steps reach 0.9 s, just short of the end, which proves that the play began at 0 and not
    // somewhere along the clip.
    host.Step(9);
    EXPECT_FALSE(play.IsDone());
    ASSERT_TRUE(host.StepUntil([&] { return play.IsDone(); }, 5));
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(X(), 100, 1e-3);
    EXPECT_FLOAT_EQ(controller->AnimationTime, 1.0f);
}

TEST_F(AnimationControllerTest, APauseFreezesTheClipUntilItIsLifted) {
    TaskHandle play = engine::Run(controller->ForcePlay(1, "X", true, count));
    host.Step(3);
    controller->SetPause(true);
    // Time for the pause to take hold before the position is noted. The ten steps after it are a
    // whole clip length, in which a clip still running would have reached its end.
    host.Step(2);
    const float frozen = X();
    host.Step(10);
    EXPECT_FLOAT_EQ(X(), frozen);
    EXPECT_FALSE(play.IsDone());
    EXPECT_TRUE(controller->IsPlaying());
    controller->SetPause(false);
    ASSERT_TRUE(host.StepUntil([&] { return play.IsDone(); }, 20));
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(X(), 100, 1e-3);
}

TEST_F(AnimationControllerTest, APauseOverAPauseKeepsTheRunningSpeedForTheLastLift) {
    TaskHandle play = engine::Run(controller->ForcePlay(1, "X", true, count));
    host.Step(3);
    controller->SetPause(true);
    host.Step(2);
    // Pauses nest, so two calls with true need two with false. The second must not take the
    // standing clip's speed for the one to restore, or the last lift would leave the clip where it
    // is.
    controller->SetPause(true);  // asked again while paused
    host.Step(2);
    controller->SetPause(false);
    const float held = X();
    host.Step(5);
    EXPECT_FLOAT_EQ(X(), held) << "the outer pause still holds";
    controller->SetPause(false);
    host.Step(3);
    EXPECT_GT(X(), held) << "the speed from before the first pause is back";
    ASSERT_TRUE(host.StepUntil([&] { return play.IsDone(); }, 60));
}

TEST_F(AnimationControllerTest, DeactivatingTheObjectEndsTheWaitWhichAppliesItsActiveState) {
    TaskHandle play = engine::Run(controller->ForcePlay(1, "X", true, count));
    host.Step(2);
    object->SetActive(false);
    // The controller reports the stop at once, but the waiting task notices it only on the next
    // step. It then ends like a finished play: it calls back and applies the active state true,
    // which shows the object again.
    EXPECT_FALSE(controller->IsPlaying());
    host.Step();
    EXPECT_TRUE(play.IsDone());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(object->ActiveSelf());
}

TEST_F(AnimationControllerTest, AMissingClipFailsThePlayWithoutItsCallback) {
    TaskHandle play = engine::Run(controller->ForcePlay(1, "NOPE", false, count));
    // The failure is there without a step. The callback is not run and the active state false is
    // not applied, so a play that could not start leaves the object visible.
    EXPECT_EQ(play.Outcome(), TaskOutcome::Failed);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(object->ActiveSelf());
}

TEST_F(AnimationControllerTest, InitShowsTheClipFrozenAtItsMiddleAndLoopKeepsPlaying) {
    object->SetActive(false);
    controller->AnimationInit(0.5f, "X", 0);
    EXPECT_TRUE(object->ActiveSelf());
    host.Step(3);
    // Three steps leave x at 50: the clip is held at 0.5 s, yet counts as playing.
    EXPECT_NEAR(X(), 50, 1e-3);
    EXPECT_TRUE(controller->IsPlaying());

    controller->PlayLoop("X");
    // 25 steps are 2.5 s, two full rounds and a half, so x is 50 again. That holds only if the
    // loop starts from 0; carried on from the frozen middle it would stand at a round's edge.
    host.Step(25);
    EXPECT_TRUE(controller->IsPlaying());
    EXPECT_NEAR(X(), 50, 1e-2);
}

TEST_F(AnimationControllerTest, ChangingPanelsClosesTheOtherWhileThisOneOpens) {
    VodiVoza::LoomTask::Init();
    auto other = GameObject::Create("Other");
    other->AddComponent<Animation>().AddClip(AnimationClip::FromJson(kClip));
    auto& otherController = other->AddComponent<AnimationController>();
    otherController.GetAnimation("X");
    TaskHandle change = engine::Run(controller->ChangeAnimationUI(&otherController, 1, "X"));
    // Both clips run at the same time: after 0.3 s this panel has opened to 30 while the other has
    // closed from 100 to 70. One after the other, one of the two would still be at its start.
    host.Step(3);
    EXPECT_NEAR(X(), 30, 1e-3);
    EXPECT_NEAR(other->GetTransform().LocalPosition().x, 70, 1e-3);
    ASSERT_TRUE(host.StepUntil([&] { return change.IsDone(); }, 20));
    EXPECT_FLOAT_EQ(otherController.AnimationTime, 0.0f);
    EXPECT_TRUE(other->ActiveSelf());
    EXPECT_TRUE(object->ActiveSelf());
}

}  // namespace
