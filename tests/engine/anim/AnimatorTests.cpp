/*
 * Drives Animator states and a TimelinePlayer with a one-second slide and reads the result back as
 * the object's x position. Frames last 0.1 s, so at normal speed a frame is worth 10 units.
 * Animator states are entered by switching the object off and on, then steered through named
 * parameters, while the player is steered by direct calls.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestHost.h"

using namespace engine;

namespace {

// localPosition.x goes 0 → 100 over one second.
std::shared_ptr<AnimationClip> Slide(std::string name) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->curves.push_back({"", "Transform", "localPosition.x", AnimationCurve{{{0, 0}, {1, 100}}}});
    // No length is set by hand, yet the Run state below wraps after 1 s, so the length must be
    // settled by the time Finish returns.
    clip->Finish();
    return clip;
}

float X(const Ref<GameObject>& object) { return object->GetTransform().LocalPosition().x; }

TEST(Animator, ParametersDriveTimeSpeedAndTransitions) {
    TestHost host(0.1);
    auto go = GameObject::Create("button");
    auto& animator = go->AddComponent<Animator>();
    animator.AddState({"Hover", Slide("hover"), false, 1.0f, "", "phase"});
    animator.AddState({"Run", Slide("run"), true, 1.0f, "speed", ""});
    animator.AddTransition({"Hover", "Run", {{"active", Animator::ConditionMode::If, 0}}});
    animator.defaultState = "Hover";
    animator.SetFloat("speed", 1.0f);
    // The states were added while the object was already active. Switching it off and on enters
    // the default state now that it exists.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(animator.CurrentState(), "Hover");

    animator.SetFloat("phase", 0.25f);
    host.Step();
    EXPECT_FLOAT_EQ(X(go), 25.0f);  // the parameter is the time; the clock does not move it
    host.Step(3);
    EXPECT_FLOAT_EQ(X(go), 25.0f);

    animator.SetBool("active", true);
    // The frame that takes the transition also advances the new state: three frames give 0.3 s and
    // x 30.
    host.Step(3);
    EXPECT_EQ(animator.CurrentState(), "Run");
    EXPECT_NEAR(X(go), 30.0f, 1e-3);
    animator.SetFloat("speed", 0.0f);  // paused
    host.Step(5);
    EXPECT_NEAR(X(go), 30.0f, 1e-3);
    animator.SetFloat("speed", 1.0f);
    // 0.3 s plus 0.9 s is 1.2 s, which wraps to 0.2 and gives 20.
    host.Step(9);
    EXPECT_NEAR(X(go), 20.0f, 1e-3);  // looped past the end
}

TEST(Animator, TheCurrentClipAndItsTimeTellWhereTheStateIs) {
    TestHost host(0.1);
    auto go = GameObject::Create("tutorial");
    auto& animator = go->AddComponent<Animator>();
    EXPECT_EQ(animator.CurrentClip(), nullptr) << "no state entered yet";
    auto clip = Slide("walk");
    // The keys still end at 1 s; only the length grows, so ten frames are a normalised time of
    // 0.25.
    clip->length = 4.0f;
    animator.AddState({"walk", clip, false, 1.0f, "speed", ""});
    animator.SetFloat("speed", 1.0f);
    go->SetActive(false);
    go->SetActive(true);
    host.Step(10);
    ASSERT_EQ(animator.CurrentClip(), clip);
    EXPECT_NEAR(animator.CurrentClip()->length * animator.CurrentNormalizedTime(), 1.0f, 1e-4f);
    // Entered again at a normalised time, the state goes on from there.
    ASSERT_TRUE(animator.Play("walk", 0.5f));
    // Half of 4 s is 2 s, and five frames bring it to 2.5.
    host.Step(5);
    EXPECT_NEAR(animator.CurrentClip()->length * animator.CurrentNormalizedTime(), 2.5f, 1e-4f);
}

TEST(TimelinePlayer, FrozenUntilStartedThenFollowsTheSong) {
    TestHost host(0.1);
    auto go = GameObject::Create("decoration");
    auto& player = go->AddComponent<TimelinePlayer>();
    player.timeline = Slide("stage");
    player.SetTime(0.0);
    player.Play();
    // Play has been called, but a root speed of 0 holds the time still.
    player.SetRootSpeed(0.0f);
    host.Step(5);
    EXPECT_FLOAT_EQ(X(go), 0.0f);

    player.SetTime(0.5);  // play starts half a second into the song
    player.SetRootSpeed(1.0f);
    host.Step(2);
    EXPECT_NEAR(X(go), 70.0f, 1e-3);
    player.Pause();
    host.Step(3);
    EXPECT_NEAR(X(go), 70.0f, 1e-3);
    player.Resume();
    // Time would reach 1.7 s, past the last key, so x holds 100 while the player still counts as
    // playing.
    host.Step(10);
    EXPECT_FLOAT_EQ(X(go), 100.0f);  // held at its end
    EXPECT_TRUE(player.IsPlaying());
}

}  // namespace
