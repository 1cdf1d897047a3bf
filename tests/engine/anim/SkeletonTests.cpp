/*
 * Parses skeleton figures from JSON, plays animations on their tracks and checks bone poses, slot
 * state and track events. The first tests advance a bare SkeletonFigure by passing seconds to
 * Update, so no host or frame clock takes part. The fixture further down puts figures into
 * components under a TestHost, where frames drive them, and covers waiting for an entry to end,
 * time scaling, drawing and copying. Nearly all of them share one small two-bone figure, whose
 * setup pose is the base that animation keys are added to.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/anim/SkeletonFigure.h"
#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/Task.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "support/TestFolders.h"

using namespace engine;

namespace {

// Two bones, one slot each; "turn" and "lean" key the same bone, "nod" another; "short" lasts 0.5 s.
constexpr const char* kFigure = R"({
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 10, "rotation": 5},
            {"name": "head", "parent": "body", "y": 20}],
  "attachments": {"body": {"width": 10, "height": 20}, "head": {"width": 8, "height": 8},
                  "head_b": {"sprite": "sprite/head_b", "width": 8, "height": 8}},
  "slots": [{"name": "body", "bone": "body", "attachment": "body"},
            {"name": "head", "bone": "head", "attachment": "head", "color": "#FF000080"}],
  "skins": {"b": {"head": "head_b"}},
  "animations": {
    "turn": {"duration": 1, "bones": {"body": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 40}]}}},
    "lean": {"duration": 1, "bones": {"body": {"rotate": [{"time": 0, "angle": -10}]}}},
    "nod": {"duration": 1, "bones": {"head": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 2, "y": 4}]}}},
    "short": {"duration": 0.5, "bones": {"head": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 3, "y": 2}]}}},
    "step": {"duration": 1, "bones": {"head": {"rotate": [{"time": 0, "angle": 0, "stepped": true}, {"time": 1, "angle": 90}]}},
             "slots": {"head": {"color": [{"time": 0, "color": "#FFFFFFFF"}, {"time": 1, "color": "#00000000"}],
                                "attachment": [{"time": 0.5, "name": "head_b"}]}}}
  }
})";

std::shared_ptr<const SkeletonData> Figure() {
    std::string error;
    auto data = SkeletonData::Parse(kFigure, error);
    // EXPECT and not ASSERT, because the fatal form can only be used in functions that return
    // void. A parse failure is reported here and a null figure goes back to the caller.
    EXPECT_TRUE(data) << error;
    return data;
}

// Reads bone 1, the body, which both "turn" and "lean" rotate.
float BodyRotation(const SkeletonFigure& figure) { return figure.GetBonePose(1).rotation; }

// Captures error lines for the length of a test.
class LogCapture {
public:
    LogCapture() {
        // The sink captures this, so the object must stay where it is for as long as the sink is
        // set. The destructor takes the sink away again. Only errors are kept; warnings and other
        // levels are dropped.
        Logger::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) lines.emplace_back(line);
        });
    }
    ~LogCapture() { Logger::SetSink(nullptr); }
    std::vector<std::string> lines;
};

}  // namespace

TEST(SkeletonData, RejectsBadFiles) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Each entry breaks one rule and leaves the rest of the figure valid, so the expected words
    // can come only from that rule. The parent "b" does exist but stands later in the list, which
    // makes the order of bones matter. "shear" and the unknown bone fail even with empty key
    // lists, so names are checked whether or not there are keys.
    const Case cases[] = {
        {"{", "parse"},
        {R"({"bones": []})", "bones"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "before its parent"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "twice"},
        {R"({"bones": [{"name": "a", "x": "1"}]})", "not a number"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "z"}]})", "no known bone"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "attachment": "q"}]})", "unknown attachment"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate": [{"time": 1}, {"time": 0}]}}}}})", "order"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"shear": []}}}}})", "unknown bone timeline"},
        {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"b": {"rotate": []}}}}})", "unknown bone"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "#zz"}]})", "colour"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_FALSE(SkeletonData::Parse(c.json, error));
        // Matches a part of the message, so the text around it is free to change.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(SkeletonData, ReadsTheSampleFigureFromContent) {
    auto data = SkeletonData::LoadFile(tests::TestFolders::Content() + "/figures/sample.json");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->bones.size(), 4u);
    EXPECT_EQ(data->slots.size(), 3u);
    SkeletonFigure figure(data);
    for (const char* name : {"pose_0", "pose_1", "emotion_0", "emotion_1", "default_pose"}) EXPECT_TRUE(figure.HasAnimation(name)) << name;
    EXPECT_FALSE(figure.HasAnimation("emotion_9"));
    // Set up only now, so the single line counted below comes from the missing file and not from
    // the load above.
    LogCapture log;
    EXPECT_FALSE(SkeletonData::LoadFile(tests::TestFolders::Root() + "/missing.json"));
    ASSERT_EQ(log.lines.size(), 1u);
}

TEST(SkeletonFigure, DurationDefaultsToTheLastKey) {
    std::string error;
    // No "duration" is given, so it is taken from the last key, at 0.75 s. The first key has no
    // angle, which the parser accepts.
    auto data = SkeletonData::Parse(R"({"bones": [{"name": "a"}],
        "animations": {"x": {"bones": {"a": {"rotate": [{"time": 0}, {"time": 0.75, "angle": 3}]}}}}})", error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->FindAnimation("x")->duration, 0.75f);
}

TEST(SkeletonFigure, MissingAnimationLogsAndLeavesTheTrack) {
    SkeletonFigure figure(Figure());
    // Playing before the failed calls, so there is something that they must leave alone.
    auto turn = figure.SetAnimation(0, "turn", true);
    LogCapture log;
    EXPECT_EQ(figure.SetAnimation(0, "emotion_7", true), nullptr);
    EXPECT_EQ(figure.AddAnimation(0, "emotion_8", true), nullptr);
    ASSERT_EQ(log.lines.size(), 2u);
    // One line for each failed call, in call order, ending with the name that was asked for.
    EXPECT_TRUE(log.lines[0].ends_with("emotion_7"));
    EXPECT_TRUE(log.lines[1].ends_with("emotion_8"));
    EXPECT_EQ(figure.GetCurrent(0), turn);
    EXPECT_FALSE(turn->IsEnded());
}

TEST(SkeletonFigure, KeysBlendLinearlyOrStepAndSlotKeysTakeEffect) {
    SkeletonFigure figure(Figure());
    figure.SetAnimation(0, "turn", false);
    figure.SetAnimation(1, "step", false);
    struct Case {
        float advance, bodyRotation, headRotation, headAlpha;
        int32_t attachment;
    };
    // turn: 0 -> 40 over 1 s plus the setup 5; step holds 0 then 90 at the end; colour fades.
    // The attachment keeps its setup value until its first key at 0.5 s.
    const Case cases[] = {{0.0f, 5, 0, 1, 1}, {0.25f, 15, 0, 0.75f, 1}, {0.25f, 25, 0, 0.5f, 2}, {0.5f, 45, 90, 0, 2}, {1.0f, 45, 90, 0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bodyRotation);
        // The first advance is 0, which still poses the figure: that is how the keys at time 0 are
        // seen.
        figure.Update(c.advance);
        EXPECT_NEAR(BodyRotation(figure), c.bodyRotation, 1e-4f);
        EXPECT_NEAR(figure.GetBonePose(2).rotation, c.headRotation, 1e-4f);
        EXPECT_NEAR(figure.SlotColor(1).a, c.headAlpha, 1e-4f);
        EXPECT_EQ(figure.SlotAttachment(1), c.attachment);
    }
}

TEST(SkeletonFigure, HigherTracksApplyOverLowerOnes) {
    SkeletonFigure figure(Figure());
    figure.SetAnimation(0, "turn", true);
    // Tracks 2 to 9 stay empty, and gaps between track numbers are allowed.
    figure.SetAnimation(10, "nod", true);
    figure.Update(0.5f);
    EXPECT_NEAR(BodyRotation(figure), 25.0f, 1e-4f);  // only track 0 keys the body
    figure.SetAnimation(1, "lean", true);
    // Track 0 has reached 0.75 s and alone would give 35. "lean" sits above it and its -10
    // replaces that rotation, so the result is 5 - 10 = -5, not a sum of both animations.
    figure.Update(0.25f);
    EXPECT_NEAR(BodyRotation(figure), -5.0f, 1e-4f);  // track 1 wins over track 0
    EXPECT_NEAR(figure.GetBonePose(2).y, 20.0f + 3.0f, 1e-4f);  // track 10 still nods the head
    figure.ClearTrack(1);
    // Poses again without moving time. Track 0 kept running under "lean", so the body goes
    // straight to 35.
    figure.Update(0.0f);
    EXPECT_NEAR(BodyRotation(figure), 35.0f, 1e-4f);
    figure.ClearTracks();
    // With no tracks left, bones return to their setup values and do not stay where the last
    // animation put them.
    figure.Update(0.0f);
    EXPECT_NEAR(BodyRotation(figure), 5.0f, 1e-4f);  // back to the setup pose
    EXPECT_NEAR(figure.GetBonePose(2).y, 20.0f, 1e-4f);
}

TEST(SkeletonFigure, QueuedAnimationStartsWhenTheCurrentOneCompletes) {
    SkeletonFigure figure(Figure());
    auto first = figure.SetAnimation(0, "short", false);
    auto second = figure.AddAnimation(0, "turn", false);
    figure.Update(0.25f);
    EXPECT_EQ(figure.GetCurrent(0), first);
    EXPECT_FALSE(second->HasStarted());
    // Time left over from a finished entry passes to the next one. The total is 0.75 s and "short"
    // uses 0.5 of it, so "turn" stands at 0.25 s and the body at 5 + 10 = 15.
    figure.Update(0.5f);  // "short" ends at 0.5 s; "turn" has played the other 0.25 s
    EXPECT_TRUE(first->IsComplete());
    EXPECT_TRUE(first->IsEnded());
    EXPECT_EQ(figure.GetCurrent(0), second);
    EXPECT_NEAR(second->TrackTime(), 0.25f, 1e-5f);
    EXPECT_NEAR(BodyRotation(figure), 15.0f, 1e-4f);
    // "short" had scaled the head up to 3. The pose starts from setup each time, so that scale
    // does not linger under an entry that leaves the head alone.
    EXPECT_NEAR(figure.GetBonePose(2).scaleX, 1.0f, 1e-5f);  // the queued one does not key the head
}

TEST(SkeletonFigure, QueueWaitsForTheLoopToEndThenItsDelay) {
    SkeletonFigure figure(Figure());
    // A looping entry never finishes by itself, so the queued one waits for the end of the pass in
    // progress and only then counts its delay.
    figure.SetAnimation(0, "turn", true);
    figure.Update(0.5f);
    auto next = figure.AddAnimation(0, "nod", true, 0.25f);
    figure.Update(0.5f);  // the loop completes now: the delay starts
    EXPECT_FALSE(next->HasStarted());
    figure.Update(0.125f);
    EXPECT_FALSE(next->HasStarted());
    // 0.375 s have gone by since the loop ended. The delay takes 0.25 of them, and the new entry
    // begins with the remaining 0.125.
    figure.Update(0.25f);
    ASSERT_TRUE(next->HasStarted());
    EXPECT_NEAR(next->TrackTime(), 0.125f, 1e-5f);

    // A one-shot that has already finished lets a queued entry start at once.
    auto once = figure.SetAnimation(1, "short", false);
    figure.Update(1.0f);
    auto after = figure.AddAnimation(1, "lean", false);
    // The one-shot was over before "lean" was queued. No time is lost on waiting, and the whole
    // 0.125 s goes to the new entry.
    figure.Update(0.125f);
    EXPECT_EQ(figure.GetCurrent(1), after);
    EXPECT_NEAR(after->TrackTime(), 0.125f, 1e-5f);

    // On an empty track a queued entry waits only for its delay.
    auto alone = figure.AddAnimation(2, "nod", false, 0.5f);
    figure.Update(0.25f);
    EXPECT_FALSE(alone->HasStarted());
    // 0.75 s in total less the 0.5 s delay leaves 0.25.
    figure.Update(0.5f);
    EXPECT_NEAR(alone->TrackTime(), 0.25f, 1e-5f);
}

TEST(SkeletonFigure, LoopCountsEveryCompletion) {
    SkeletonFigure figure(Figure());
    auto entry = figure.SetAnimation(0, "turn", true);
    int32_t heard = 0;
    auto subscription = entry->OnComplete([&](TrackEntry&) { ++heard; });
    // 2.5 s of a 1 s loop pass two ends.
    for (int i = 0; i < 10; ++i) figure.Update(0.25f);
    EXPECT_EQ(entry->CompletionCount(), 2);
    EXPECT_EQ(heard, 2);
    // Time goes from 2.5 to 5.5 s and passes the ends at 3, 4 and 5. The listener must hear each
    // of them, not one call per Update.
    figure.Update(3.0f);  // one long step passes three ends
    EXPECT_EQ(heard, 5);
    // After this the entry plays on unheard: at 6.5 s it is halfway through its seventh pass.
    subscription.Dispose();
    figure.Update(1.0f);
    EXPECT_EQ(heard, 5);
    EXPECT_NEAR(entry->AnimationTime(), 0.5f, 1e-4f);

    auto once = figure.SetAnimation(1, "short", false);
    // Two seconds for a 0.5 s clip that does not loop: it completes once, and its animation time
    // stays at the end.
    for (int i = 0; i < 8; ++i) figure.Update(0.25f);
    EXPECT_EQ(once->CompletionCount(), 1);
    EXPECT_EQ(once->AnimationTime(), 0.5f);
}

TEST(SkeletonFigure, TimeScaleOfFigureAndEntry) {
    struct Case {
        float figureScale, entryScale, expectedTime;
    };
    // Two updates of 0.25 s are 0.5 s, multiplied by both scales. Scales of 2 and 0.5 cancel out,
    // and a zero in either place stops the entry.
    const Case cases[] = {{1, 1, 0.5f}, {2, 1, 1.0f}, {0, 1, 0.0f}, {0.5f, 1, 0.25f}, {2, 0.5f, 0.5f}, {1, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.figureScale << " x " << c.entryScale);
        SkeletonFigure figure(Figure());
        figure.SetTimeScale(c.figureScale);
        auto entry = figure.SetAnimation(0, "turn", true);
        entry->timeScale = c.entryScale;
        figure.Update(0.25f);
        figure.Update(0.25f);
        EXPECT_NEAR(entry->TrackTime(), c.expectedTime, 1e-5f);
        EXPECT_EQ(figure.TimeScale(), c.figureScale);
    }
}

TEST(SkeletonFigure, ReplacingOrClearingInterruptsOnceAndDropsTheQueue) {
    SkeletonFigure figure(Figure());
    std::vector<std::string> events;
    auto first = figure.SetAnimation(0, "turn", true);
    auto queued = figure.AddAnimation(0, "nod", true);
    // Declared after the list its listeners write to, so it is destroyed first.
    Subscriptions subscriptions;
    for (const auto& entry : {first, queued}) {
        subscriptions += entry->OnInterrupt([&](TrackEntry& e) { events.push_back("interrupt " + e.AnimationName()); });
        subscriptions += entry->OnEnd([&](TrackEntry& e) { events.push_back("end " + e.AnimationName()); });
    }
    // Setting an animation ends the current entry and everything queued behind it. An entry gets
    // its interrupt before its end, the playing entry comes before the queued one, and the queued
    // one hears both although it never started.
    auto second = figure.SetAnimation(0, "lean", false);
    EXPECT_EQ(events, (std::vector<std::string>{"interrupt turn", "end turn", "interrupt nod", "end nod"}));
    EXPECT_TRUE(first->IsInterrupted());
    EXPECT_TRUE(queued->IsEnded());
    EXPECT_FALSE(queued->HasStarted());
    events.clear();
    subscriptions += second->OnInterrupt([&](TrackEntry& e) { events.push_back("interrupt " + e.AnimationName()); });
    figure.ClearTrack(0);
    // The second call finds the track already empty and must not send the event again.
    figure.ClearTrack(0);
    EXPECT_EQ(events, (std::vector<std::string>{"interrupt lean"}));
    EXPECT_EQ(figure.GetCurrent(0), nullptr);
    // An ended entry takes no more listeners.
    EXPECT_FALSE(second->OnComplete([](TrackEntry&) {}).IsActive());
}

TEST(SkeletonFigure, SkinReplacesSetupAttachments) {
    SkeletonFigure figure(Figure());
    EXPECT_EQ(figure.SlotAttachment(1), 1);
    // The skin maps the head slot's attachment from index 1 to index 2. It shows at once, with no
    // Update in between.
    EXPECT_TRUE(figure.SetSkin("b"));
    EXPECT_EQ(figure.SlotAttachment(1), 2);
    // An unknown skin is refused and the current one stays in place.
    EXPECT_FALSE(figure.SetSkin("nope"));
    EXPECT_EQ(figure.Skin(), "b");
    EXPECT_TRUE(figure.SetSkin(""));
    EXPECT_EQ(figure.SlotAttachment(1), 1);
}

// A pose that nothing moves is left as it is from frame to frame; whatever moves it is posed at once: the
// same animation set again, a constant one over it, an entry made to loop, the figure frozen and let go.
TEST(SkeletonFigure, APoseNothingMovesStandsAndAnyChangePosesAgain) {
    SkeletonFigure figure(Figure());
    auto turn = figure.SetAnimation(0, "turn", false);
    // Runs 0.5 s past the end of "turn", so the pose has come to rest before anything is changed.
    figure.Update(1.5f);
    EXPECT_NEAR(BodyRotation(figure), 45.0f, 1e-4f);  // held at its end
    figure.Update(0.5f);
    EXPECT_NEAR(BodyRotation(figure), 45.0f, 1e-4f);
    struct Case {
        const char* name;
        std::function<void()> change;
        float advance, bodyRotation;
    };
    // The cases run in order on one figure, each starting from the state the last one left. "turn"
    // is at 2 s when it is made to loop, which wraps to 0 and gives 5. Then 0.25 s gives 15,
    // freezing holds it, and 0.25 s more gives 25. Under the constant "lean" the body stays at -5
    // while "turn", set again, runs on to 0.5 s, which is why clearing the upper track shows 25.
    const Case cases[] = {
        {"the entry made to loop", [&] { turn->loop = true; }, 0.0f, 5.0f},
        {"looping on", [] {}, 0.25f, 15.0f},
        {"frozen", [&] { figure.SetTimeScale(0.0f); }, 0.5f, 15.0f},
        {"let go", [&] { figure.SetTimeScale(1.0f); }, 0.25f, 25.0f},
        {"the same animation set again", [&] { turn = figure.SetAnimation(0, "turn", false); }, 0.0f, 5.0f},
        {"a constant one over it", [&] { figure.SetAnimation(1, "lean", true); }, 0.0f, -5.0f},
        {"the constant one played on", [] {}, 0.5f, -5.0f},
        {"the constant one cleared", [&] { figure.ClearTrack(1); }, 0.0f, 25.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The change must come before Update. Several cases advance by 0, so only the change
        // itself can cause the new pose.
        c.change();
        figure.Update(c.advance);
        EXPECT_NEAR(BodyRotation(figure), c.bodyRotation, 1e-4f);
    }
}

// ---- Waiting on the test host -------------------------------------------------------------------

class SkeletonHostTest : public ::testing::Test {
protected:
    // Takes the entry by value, so the coroutine shares ownership of it for the whole wait, even
    // when the figure drops it. The result has three states: unset while waiting, true for a
    // completed entry and false for one that ended early. The optional it points to must outlive
    // the task.
    static Task<void> Await(std::shared_ptr<TrackEntry> entry, std::optional<bool>* result) {
        bool completed = co_await WaitForCompletion(entry);
        *result = completed;
    }

    SkeletonGraphic& MakeFigure(GameObject& parent) {
        auto& graphic = uikit::MakeRect(parent, "Figure", {0, 0}, {100, 100}).AddComponent<SkeletonGraphic>();
        graphic.figure.SetData(Figure());
        return graphic;
    }
    void TearDown() override {
        // Both calls are static and clear what the classes hold for all figures, so nothing set by
        // one test reaches the next. They run before the host member is destroyed.
        SkeletonFigure::Reset();
        SkeletonRenderer::Reset();
    }

    TestHost host;
};

TEST_F(SkeletonHostTest, WaitEndsOnCompletionReplacementOrDestruction) {
    auto& canvas = uikit::MakeCanvas();
    auto& graphic = MakeFigure(canvas);

    std::optional<bool> completed, replaced, destroyed, never;
    engine::Run(Await(graphic.figure.SetAnimation(0, "short", false), &completed));
    // Stops as soon as the result is set. 60 frames is only the limit that makes a wait that never
    // ends fail.
    EXPECT_TRUE(host.StepUntil([&] { return completed.has_value(); }, 60));
    EXPECT_EQ(completed, true);

    engine::Run(Await(graphic.figure.SetAnimation(0, "turn", false), &replaced));
    host.Step(3);
    // Three frames are far short of the 1 s clip. An unset result shows that the task is really
    // waiting before the entry is replaced.
    EXPECT_FALSE(replaced.has_value());
    graphic.figure.SetAnimation(0, "lean", true);
    host.Step();
    EXPECT_EQ(replaced, false);

    engine::Run(Await(graphic.figure.SetAnimation(1, "turn", false), &destroyed));
    engine::Run(Await(nullptr, &never));
    // No step has run since the task was started, so waiting on a null entry finishes at once. An
    // unset optional does not equal false, so this also proves that a result was written.
    EXPECT_EQ(never, false);
    host.Step();
    // Destroying the component must end the wait as well, or the task would stay suspended for
    // good.
    Destroy(&graphic.GetGameObject());
    host.Step(2);
    EXPECT_EQ(destroyed, false);
}

TEST_F(SkeletonHostTest, FrameTimeDrivesTheFigureWithTheEngineTimeScale) {
    auto& canvas = uikit::MakeCanvas();
    auto& graphic = MakeFigure(canvas);
    auto entry = graphic.figure.SetAnimation(0, "turn", true);
    host.SetFrameSeconds(0.25);
    // Two frames of 0.25 s at engine scale 1 give 0.5. At scale 0.5 the next two add 0.25
    // together.
    host.Step(2);
    EXPECT_NEAR(entry->TrackTime(), 0.5f, 1e-5f);
    Time::SetTimeScale(0.5f);
    host.Step(2);
    EXPECT_NEAR(entry->TrackTime(), 0.75f, 1e-5f);
    // Unscaled time ignores the engine's scale, so this frame adds its full 0.25 s. The graphic's
    // own scale still applies, as the last step shows by adding nothing.
    graphic.unscaledTime = true;
    host.Step();
    EXPECT_NEAR(entry->TrackTime(), 1.0f, 1e-5f);
    graphic.SetTimeScale(0.0f);
    host.Step();
    EXPECT_NEAR(entry->TrackTime(), 1.0f, 1e-5f);
}

TEST_F(SkeletonHostTest, CanvasFigureStartsItsDefaultAnimationAndDrawsItsSlots) {
    auto texture = Texture::FromPixels(4, 4, std::vector<uint8_t>(64, 255), "parts");
    auto partSprite = Sprite::Create(texture, {}, {0.5f, 0.5f}, 100.0f, {}, "part");
    std::vector<std::string> looked;
    // The lookup records the keys it is asked for and returns the same sprite for all of them.
    // Both are captured by reference, so they must live as long as figures are drawn here.
    SkeletonFigure::SetSpriteLookup([&](std::string_view key) {
        looked.emplace_back(key);
        return partSprite;
    });
    auto& canvas = uikit::MakeCanvas();
    auto object = GameObject::CreateUI("Figure", &canvas);
    // Set up while inactive, so that the data and the starting animation are in place when the
    // object is activated and the figure looks for them.
    object->SetActive(false);
    auto& graphic = object->AddComponent<SkeletonGraphic>();
    graphic.figure.SetData(Figure());
    graphic.startingAnimation = "lean";
    graphic.color = {0.5f, 1.0f, 1.0f, 1.0f};
    object->SetActive(true);
    ASSERT_TRUE(graphic.figure.GetCurrent(0));
    EXPECT_EQ(graphic.figure.GetCurrent(0)->AnimationName(), "lean");
    EXPECT_TRUE(graphic.figure.GetCurrent(0)->loop);
    host.Step();

    auto commands = host.Recorder().CommandsFrom(object->InstanceID());
    ASSERT_EQ(commands.size(), 2u);  // body, then head: the slots' draw order
    // An attachment without a "sprite" is looked up by its own name. "head_b" is asked for too,
    // although no slot shows it here, and each key is asked for only once.
    EXPECT_EQ(looked, (std::vector<std::string>{"body", "head", "sprite/head_b"}));
    const auto& vertices = host.Recorder().Vertices();
    const Color body = vertices[commands[0]->firstVertex].color, head = vertices[commands[1]->firstVertex].color;
    // The body slot has no colour of its own, so it shows the graphic's tint. The head's red, with
    // alpha 128 of 255, is multiplied by the same tint: red falls to 0.5 and green stays 0.
    EXPECT_EQ(body, (Color{0.5f, 1, 1, 1}));
    EXPECT_NEAR(head.r, 0.5f, 1e-5f);
    EXPECT_NEAR(head.g, 0.0f, 1e-5f);
    EXPECT_NEAR(head.a, 128 / 255.0f, 1e-5f);
    EXPECT_EQ(commands[0]->quad.texture, texture.get());
    // The body (10 x 20) sits on its bone at (0, 10) turned by 5 - 10 degrees, around the screen centre.
    float minY = 1e9f, maxY = -1e9f;
    // A turned rectangle is symmetric about its centre, so the middle of its lowest and highest
    // corner is the centre's height at any angle. That isolates the position from the rotation.
    for (int i = 0; i < commands[0]->vertexCount; ++i) {
        minY = std::min(minY, vertices[commands[0]->firstVertex + i].position.y);
        maxY = std::max(maxY, vertices[commands[0]->firstVertex + i].position.y);
    }
    EXPECT_NEAR((minY + maxY) / 2, 360.0f + 10.0f, 1e-3f);
}

TEST_F(SkeletonHostTest, WorldFigureDrawsThroughTheCamera) {
    auto cameraObject = GameObject::Create("Camera");
    cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject->AddComponent<Camera>();
    auto object = GameObject::Create("World figure");
    auto& figure = object->AddComponent<SkeletonRenderer>();
    figure.figure.SetData(Figure());
    // Black times the body slot's white stays black, so the first command shows that the tint was
    // applied.
    figure.color = Color::Black();
    host.Step();
    RecordingRenderer recorder;
    recorder.BeginFrame(1280, 720, Color::Black());
    SkeletonRenderer::DrawAll(recorder, camera);
    ASSERT_EQ(recorder.Commands().size(), 2u);
    EXPECT_EQ(recorder.Commands()[0].quad.color, Color::Black());
    EXPECT_EQ(recorder.Commands()[0].quad.source, object->InstanceID());
    object->SetActive(false);
    // Starting a new frame empties the recorder, so an empty list afterwards means that the
    // inactive figure issued nothing.
    recorder.BeginFrame(1280, 720, Color::Black());
    SkeletonRenderer::DrawAll(recorder, camera);
    EXPECT_TRUE(recorder.Commands().empty());
}

TEST_F(SkeletonHostTest, CopiesShowTheSameFigureAndStartTheirOwnAnimation) {
    auto& canvas = uikit::MakeCanvas();
    auto original = Build("Figure", [](GameObject& root) {
        root.AddComponent<RectTransform>();
        auto& graphic = root.AddComponent<SkeletonGraphic>();
        // Set inside the build function, unlike the data, skin and time scale below, which are set
        // on the finished original.
        graphic.startingAnimation = "nod";
    }, &canvas);
    auto* graphic = original->GetComponent<SkeletonGraphic>();
    graphic->figure.SetData(Figure());  // set after the build: only the copy hook carries it
    graphic->figure.SetSkin("b");
    graphic->SetTimeScale(0.5f);
    auto copy = Instantiate(*original, &canvas);
    auto* copied = copy->GetComponent<SkeletonGraphic>();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->figure.Data(), graphic->figure.Data());
    EXPECT_EQ(copied->figure.Skin(), "b");
    EXPECT_EQ(copied->TimeScale(), 0.5f);
    EXPECT_FALSE(copied->raycastTarget);
    // The copy starts "nod" by itself in its own frame; the animation is not handed over as a
    // running entry.
    host.Step();
    ASSERT_TRUE(copied->figure.GetCurrent(0));
    EXPECT_EQ(copied->figure.GetCurrent(0)->AnimationName(), "nod");
}
