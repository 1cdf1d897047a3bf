/*
 * Plays small JSON clips on game objects under a TestHost that advances 0.1 s a frame, then checks
 * the animated values, the events and the playing flag after a counted number of frames. The
 * fixture builds a root carrying an event receiver and an Animation, plus a child that the shared
 * clip moves. Event handlers write the current frame number into a global list, so expectations
 * tie an event to the frame that raised it. Further tests cover awaiting a clip, rejected input,
 * property bindings, loading from a content folder and an event that destroys its own object.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/base/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/TestHost.h"
#include "engine/core/Time.h"
#include "support/TestFolders.h"

using namespace engine;

namespace {

// File-wide because the handlers in Hooks write to it with no pointer to the test. SetUp empties
// it, so one test does not see the events of another.
std::vector<std::string> calls;

// Receives the clip's events as a screen's hooks would.
struct Hooks : Component, AnimationEventReceiver {
    Hooks() {
        RegisterAnimationMethod("OnAnimationAction", [](const AnimationEventArgument& a) {
            calls.push_back("action " + std::to_string(a.intParameter) + "@" + std::to_string(Time::FrameCount()));
        });
        RegisterAnimationMethod("TextCountEvent", [](const AnimationEventArgument& a) {
            calls.push_back("count " + a.stringParameter + "@" + std::to_string(Time::FrameCount()));
        });
    }
};

// Panel's x is 100 times the clip time in seconds, so a 0.1 s frame moves it by 10. Both events
// lie between frame times: playing forwards, 0.25 is passed in frame 3 and 0.75 in frame 8. Keys
// appear in both forms, a [time, value] pair and an object.
constexpr const char* kClip = R"({
  "name": "CTR_OPEN", "length": 1.0,
  "curves": [
    {"path": "Panel", "type": "Transform", "property": "localPosition.x", "keys": [[0, 0], [1, 100]]},
    {"path": "Panel", "type": "GameObject", "property": "active",
     "keys": [{"time": 0, "value": 1, "stepped": true}]}
  ],
  "events": [
    {"time": 0.25, "function": "OnAnimationAction", "int": 1},
    {"time": 0.75, "function": "TextCountEvent", "string": "score"}
  ]
})";

class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        root = GameObject::Create("root");
        panel = GameObject::Create("Panel", root);
        root->AddComponent<Hooks>();
        animation = &root->AddComponent<Animation>();
        std::string error;
        auto clip = AnimationClip::FromJson(kClip, &error);
        ASSERT_TRUE(clip) << error;
        animation->AddClip(clip);
    }
    float PanelX() const { return panel->GetTransform().LocalPosition().x; }

    // Declared first, so it exists before SetUp creates any object and is destroyed after the Refs
    // below it.
    TestHost host{0.1};
    Ref<GameObject> root;
    Ref<GameObject> panel;
    // A plain pointer to the component on root, usable only while that object exists.
    Animation* animation = nullptr;
};

TEST_F(AnimationTest, PlaysForwardsCallingEventsAtTheirFrames) {
    ASSERT_TRUE(animation->Play("CTR_OPEN"));
    EXPECT_TRUE(animation->IsPlaying());
    host.Step(3);
    EXPECT_NEAR(PanelX(), 30.0f, 1e-3);
    EXPECT_EQ(calls, (std::vector<std::string>{"action 1@3"}));
    // Seven more frames bring the total to 1.0 s. Ten sums of 0.1 need not give exactly 1, yet the
    // next check is exact, because a finished clip must write its end value and not a sample just
    // short of it.
    host.Step(7);
    EXPECT_EQ(PanelX(), 100.0f);  // lands on the end value
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(calls, (std::vector<std::string>{"action 1@3", "count score@8"}));
}

TEST_F(AnimationTest, PlaysBackwardsFromTheEnd) {
    AnimationState* state = animation->GetState("CTR_OPEN");
    state->speed = -1.0f;
    ASSERT_TRUE(animation->PlayFromStart("CTR_OPEN"));  // from the end, for a backward clip
    EXPECT_EQ(state->time, 1.0f);
    // Time falls from 1.0 to 0.7, so the 0.75 event is passed first, in frame 3. The 0.25 event
    // follows in frame 8, when time reaches 0.2.
    host.Step(3);
    EXPECT_NEAR(PanelX(), 70.0f, 1e-3);
    EXPECT_EQ(calls, (std::vector<std::string>{"count score@3"}));
    host.Step(7);
    EXPECT_EQ(PanelX(), 0.0f);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(calls.back(), "action 1@8");
}

TEST_F(AnimationTest, WrapModesAndSpeedZero) {
    struct Case {
        WrapMode mode;
        int32_t frames;
        float expectedX;
        bool playing;
    };
    // Twelve frames are 1.2 s of a 1 s clip. Loop wraps to 0.2 and gives 20, PingPong has turned
    // back to 0.8 and gives 80, and the other two hold 100. ClampForever differs from Once only in
    // that it still counts as playing.
    const Case cases[] = {
        {WrapMode::Once, 12, 100.0f, false},
        {WrapMode::Loop, 12, 20.0f, true},
        {WrapMode::PingPong, 12, 80.0f, true},
        {WrapMode::ClampForever, 12, 100.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The cases share one state, so each must stop the last run and rewind before its twelve
        // frames are counted.
        animation->Stop();
        AnimationState* state = animation->GetState("CTR_OPEN");
        state->wrapMode = c.mode;
        state->speed = 1.0f;
        animation->PlayFromStart("CTR_OPEN");
        host.Step(c.frames);
        EXPECT_NEAR(PanelX(), c.expectedX, 1e-3);
        EXPECT_EQ(animation->IsPlaying(), c.playing);
    }
    animation->Stop();
    AnimationState* state = animation->GetState("CTR_OPEN");
    state->wrapMode = WrapMode::Default;
    state->speed = 0.0f;
    // Play keeps the time set here, where PlayFromStart would move it. At speed 0 the clip is
    // sampled at 0.5 in every frame, so x stays at 50.
    state->SetNormalizedTime(0.5f);
    animation->Play("CTR_OPEN");
    host.Step(5);
    EXPECT_NEAR(PanelX(), 50.0f, 1e-3);
    EXPECT_TRUE(animation->IsPlaying());  // paused, still playing
}

TEST_F(AnimationTest, LoopFiresEveryPassAndDeactivationStops) {
    animation->GetState("CTR_OPEN")->wrapMode = WrapMode::Loop;
    animation->Play("CTR_OPEN");
    host.Step(25);
    int32_t actions = 0;
    // rfind with position 0 matches only at the start of the string, which makes it a prefix test;
    // the bool result adds 0 or 1.
    for (auto& call : calls) actions += call.rfind("action", 0) == 0;
    EXPECT_EQ(actions, 3);  // at 0.25, 1.25 and 2.25 s
    root->SetActive(false);
    EXPECT_FALSE(animation->IsPlaying());
}

// The coroutine writes through endedAt after it resumes, so the caller's variable must outlive the
// wait. The test keeps it on its stack while it steps past the end.
Task<void> WaitsForClip(Animation* animation, int32_t* endedAt) {
    animation->Play("CTR_OPEN");
    co_await animation->WaitForCompletion("CTR_OPEN");
    *endedAt = Time::FrameCount();
}

TEST_F(AnimationTest, CompletionIsAwaitable) {
    int32_t endedAt = 0;
    engine::Run(WaitsForClip(animation, &endedAt));
    host.Step(12);
    // The clip ends in frame 10's animation pass, which follows that frame's tasks.
    EXPECT_EQ(endedAt, 11);
}

TEST_F(AnimationTest, EventsWithoutReceiversAndBadClipsAreReported) {
    struct BadCase {
        const char* json;
    };
    // In order: a root that is not an object, a curve with nothing but a type, an unknown wrap
    // mode, and text that does not parse. Each must give both a null clip and a message.
    const BadCase bad[] = {{"[]"}, {"{\"curves\": [{\"type\": \"Transform\"}]}"}, {"{\"wrapMode\": \"sideways\"}"},
                           {"not json"}};
    for (const auto& c : bad) {
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_FALSE(AnimationClip::FromJson(c.json, &error));
        EXPECT_FALSE(error.empty());
    }
    std::vector<std::string> warnings;
    Logger::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    auto lonely = GameObject::Create("lonely");
    auto& other = lonely->AddComponent<Animation>();
    other.AddClip(AnimationClip::FromJson(kClip));
    other.Play("CTR_OPEN");
    // The third frame passes the event at 0.25. This object also lacks the "Panel" child the
    // curves name, so a count of exactly one shows that the missing target adds no warning of its
    // own.
    host.Step(3);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("OnAnimationAction"), std::string::npos);
}

// A clip that names a property nothing animates changes nothing, and says so once however often it plays;
// its other curves still play.
TEST_F(AnimationTest, AnUnknownBindingIsReportedOnce) {
    std::vector<std::string> warnings;
    Logger::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    auto object = GameObject::Create("folded");
    auto& animation = object->AddComponent<Animation>();
    animation.AddClip(AnimationClip::FromJson(
        R"({"name": "FOLD", "length": 0.1, "curves": [{"path": "", "type": "RectTransform", "property": "localScale.x", "keys": [[0, 0], [0.1, 0]]},
                                                       {"path": "", "type": "Transform", "property": "localScale.y", "keys": [[0, 0], [0.1, 0]]}]})"));
    // Ten frames outlast the 0.1 s clip, so the second pass is a fresh play and would warn again
    // if the report were made per play.
    for (int i = 0; i < 2; ++i) {
        animation.Play("FOLD");
        host.Step(10);
    }
    // Removes the sink before the vector it captures by reference goes out of scope.
    Logger::SetSink(nullptr);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("RectTransform/localScale.x"), std::string::npos);
    // Both curves hold 0. Scale x still has its initial 1 because its binding was not found, while
    // y has taken the 0.
    EXPECT_EQ(object->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(object->GetTransform().LocalScale().y, 0.0f);
}

// A binding's property is looked up once, and again after the registered properties change: one
// registered after the clip first played animates from the next frame.
TEST_F(AnimationTest, APropertyRegisteredLaterAnimatesAtTheNextSample) {
    // Swallows log output, since the clip plays for a while with a binding that is not yet known.
    Logger::SetSink([](LogLevel, std::string_view) {});
    struct Dial : Component {
        float turn = 0.0f;
    };
    auto object = GameObject::Create("dial");
    auto& dial = object->AddComponent<Dial>();
    auto& animation = object->AddComponent<Animation>();
    animation.AddClip(AnimationClip::FromJson(
        R"({"name": "TURN", "length": 1.0, "wrapMode": "loop", "curves": [{"path": "", "type": "Dial", "property": "turn", "keys": [[0, 0], [1, 10]]}]})"));
    animation.Play("TURN");
    host.Step(3);
    EXPECT_EQ(dial.turn, 0.0f);
    // The first function finds the component on the animated object and the second writes the
    // value to it. The cast holds because the finder returns nothing but a Dial.
    AnimatedProperties::RegisterType("Dial", [](GameObject& o) -> Component* { return o.GetComponent<Dial>(); });
    AnimatedProperties::Register("Dial", "turn", [](Component& c, float value) { static_cast<Dial&>(c).turn = value; });
    // The clip's clock ran while the property was unknown, so frame 4 writes the value for 0.4 s,
    // which is 4, and does not start again from 0.
    host.Step();
    EXPECT_NEAR(dial.turn, 4.0f, 1e-4f);
    host.Step();
    EXPECT_NEAR(dial.turn, 5.0f, 1e-4f);
    Logger::SetSink(nullptr);
}

TEST_F(AnimationTest, ClipsLoadAsContent) {
    std::string folder = tests::TestFolders::Root() + "/content";
    std::filesystem::create_directories(folder + "/anim");
    // The stream is a temporary, destroyed at the end of this statement, so the text is flushed
    // and the file closed before it is loaded. The load below names the file without its
    // ".anim.json" ending.
    std::ofstream(folder + "/anim/CTR_OPEN.anim.json") << kClip;
    Content::SetContentFolder(folder);
    auto clip = Content::LoadResource<AnimationClip>("anim/CTR_OPEN");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->length, 1.0f);
    EXPECT_EQ(clip->curves.size(), 2u);
}

}  // namespace

namespace {

struct SelfDestroyer : Component, AnimationEventReceiver {
    SelfDestroyer() {
        RegisterAnimationMethod("OnAnimationAction", [this](const AnimationEventArgument&) {
            // This destroys the object that holds the running handler and the Animation that
            // raised the event, so the handler must touch nothing of its own after the call.
            DestroyImmediate(&GetGameObject());
        });
    }
};

TEST(AnimationLifetime, AnEventMayDestroyTheAnimatedObject) {
    TestHost host(0.1);
    auto go = GameObject::Create("doomed");
    GameObject::Create("Panel", go);
    go->AddComponent<SelfDestroyer>();
    auto& animation = go->AddComponent<Animation>();
    animation.AddClip(AnimationClip::FromJson(kClip));
    animation.Play("CTR_OPEN");
    // The event fires in frame 3. The two frames after it check that stepping goes on without the
    // destroyed animation.
    host.Step(5);
    EXPECT_FALSE(go);
}

}  // namespace
