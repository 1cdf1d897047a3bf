/*
 * Runs game objects and components through simulated frames and checks which hooks run, in what
 * order, and when handles, tasks and memory go away. Recording components append "label:Hook"
 * strings to one shared list, and the tests step or shut down the host and compare that list with
 * what they expect. The fixture empties the list and sets the fixed step before each test, then
 * resets the world after it. Tests that care only about later hooks clear the list again once
 * their objects are set up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/Task.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

std::vector<std::string> events;

// Records every hook as "label:Hook".
class Recorder : public Component {
public:
    explicit Recorder(std::string label) : label(std::move(label)) {}
    std::string label;
    // Runs after "Update" is logged, so the entry is there even when the callback throws or
    // destroys the object. Left empty, it is skipped.
    std::function<void()> onUpdate;

protected:
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void OnDisable() override { Log("OnDisable"); }
    void Start() override { Log("Start"); }
    void Update() override {
        Log("Update");
        if (onUpdate) onUpdate();
    }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnEndOfFrame() override { Log("EndOfFrame"); }
    void OnApplicationPause(bool paused) override { Log(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Log(focused ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Log("Quit"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* hook) { events.push_back(label + ":" + hook); }
};

// Only the hooks that run once, to keep frame logs short.
class Quiet : public Component {
public:
    explicit Quiet(std::string label) : label(std::move(label)) {}
    std::string label;

protected:
    void Awake() override { events.push_back(label + ":Awake"); }
    void OnEnable() override { events.push_back(label + ":OnEnable"); }
    void OnDisable() override { events.push_back(label + ":OnDisable"); }
    void Start() override { events.push_back(label + ":Start"); }
    void OnDestroy() override { events.push_back(label + ":OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        events.clear();
        // One test below changes this step through the same static call, so it is set again before
        // each test.
        Time::SetFixedDeltaTime(1.0f / 60.0f);
    }
    // The host is a member of the fixture and is destroyed only after this, so the world is reset
    // while the host still exists.
    void TearDown() override { World::Reset(); }
    TestHost host;
};

struct LifecycleCase {
    const char* name;
    std::function<void(TestHost&)> steps;
    // The whole list as the steps leave it: an extra hook fails the case just as a missing one
    // does, and hooks before a clear inside the steps do not count.
    std::vector<std::string> expected;
};

TEST_F(LifecycleTest, HookOrder) {
    const LifecycleCase cases[] = {
        {"added to an active object, then one frame",
         [](TestHost& h) {
             auto go = GameObject::Create("a");
             go->AddComponent<Recorder>("a");
             h.Step();
         },
         // The first frame's fixed step comes before Start, so the new component skips it.
         {"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate", "a:EndOfFrame"}},
        {"added to an inactive object waits for activation",
         [](TestHost&) {
             auto go = GameObject::Create("b");
             go->SetActive(false);
             go->AddComponent<Quiet>("b");
             // The marker divides the list: nothing may stand before it, so adding to an inactive
             // object runs no hook, not even Awake.
             events.push_back("--");
             go->SetActive(true);
         },
         {"--", "b:Awake", "b:OnEnable"}},
        {"disable and enable the component",
         [](TestHost&) {
             auto go = GameObject::Create("c");
             auto& c = go->AddComponent<Quiet>("c");
             // No frame is stepped here, so both hooks must come from the calls themselves, and
             // Start is not due.
             c.SetEnabled(false);
             c.SetEnabled(true);
         },
         {"c:Awake", "c:OnEnable", "c:OnDisable", "c:OnEnable"}},
        {"a disabled component is awake but never starts",
         [](TestHost& h) {
             auto go = GameObject::Create("d");
             go->SetActive(false);
             auto& c = go->AddComponent<Quiet>("d");
             c.SetEnabled(false);
             // Activation wakes the disabled component but does not enable it. The two frames that
             // follow add nothing; OnEnable comes with SetEnabled(true) and Start with the frame
             // after that.
             go->SetActive(true);
             h.Step(2);
             c.SetEnabled(true);
             h.Step();
         },
         {"d:Awake", "d:OnEnable", "d:Start"}},
        {"deactivating a parent disables the children, in tree order",
         [](TestHost&) {
             auto parent = GameObject::Create("p");
             parent->AddComponent<Quiet>("p");
             auto child = GameObject::Create("k", parent);
             child->AddComponent<Quiet>("k");
             events.clear();
             // Only the parent is switched. The child follows through the tree, and the parent's
             // hook comes first both on the way down and on the way up.
             parent->SetActive(false);
             parent->SetActive(true);
         },
         {"p:OnDisable", "k:OnDisable", "p:OnEnable", "k:OnEnable"}},
        {"destroy now runs OnDisable then OnDestroy at once",
         [](TestHost&) {
             auto go = GameObject::Create("e");
             go->AddComponent<Quiet>("e");
             DestroyImmediate(go);
             events.push_back(go ? "alive" : "gone");
         },
         {"e:Awake", "e:OnEnable", "e:OnDisable", "e:OnDestroy", "gone"}},
        {"an object never active gets no OnDestroy",
         [](TestHost&) {
             auto go = GameObject::Create("f");
             go->SetActive(false);
             go->AddComponent<Quiet>("f");
             // The component was never awake, so there is no OnDisable either and the list stays
             // empty.
             DestroyImmediate(go);
         },
         {}},
        {"pause, focus and quit reach enabled components",
         [](TestHost& h) {
             auto go = GameObject::Create("g");
             // This type does not override the pause, focus and quit hooks, so only the recorder
             // added below can show them.
             go->AddComponent<Quiet>("g");
             auto off = GameObject::Create("off");
             off->AddComponent<Recorder>("off").SetEnabled(false);
             events.clear();
             auto& r = go->AddComponent<Recorder>("r");
             (void)r;
             events.clear();
             h.Pause(true);
             h.Focus(false);
             // Quit comes before the teardown. The object "off" was created last and goes first;
             // on the other object both components get OnDisable before either gets OnDestroy.
             h.Shutdown();
         },
         // Newest root first; a disabled component was awake, so it still gets OnDestroy.
         {"r:Pause", "r:Blur", "r:Quit", "off:OnDestroy", "g:OnDisable", "r:OnDisable", "g:OnDestroy",
          "r:OnDestroy"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops whatever the reset after the previous case may have logged.
        events.clear();
        c.steps(host);
        EXPECT_EQ(events, c.expected);
        World::Reset();
    }
}

TEST_F(LifecycleTest, UpdatesRunInCreationOrderAndNewcomersJoinNextFrame) {
    auto go = GameObject::Create("order");
    auto& first = go->AddComponent<Recorder>("1");
    auto other = GameObject::Create("other");
    other->AddComponent<Recorder>("2");
    // The frame count reads 1 during the first step, so one component is added; without the check,
    // each later frame would add another. It goes to an object whose own update is still to come,
    // yet must wait for the next frame.
    first.onUpdate = [&] {
        if (Time::FrameCount() == 1) other->AddComponent<Recorder>("3");
    };
    host.Step();
    std::vector<std::string> updates;
    for (auto& e : events)
        if (e.ends_with(":Update") || e.ends_with(":Start")) updates.push_back(e);
    // Both Starts precede the first Update, and "3" is missing although it was added during this
    // frame.
    EXPECT_EQ(updates, (std::vector<std::string>{"1:Start", "2:Start", "1:Update", "2:Update"}));
    events.clear();
    host.Step();
    updates.clear();
    for (auto& e : events)
        if (e.ends_with(":Update") || e.ends_with(":Start")) updates.push_back(e);
    // The newcomer's Start comes ahead of all updates, but its Update takes its place at the end,
    // in creation order.
    EXPECT_EQ(updates, (std::vector<std::string>{"3:Start", "1:Update", "2:Update", "3:Update"}));
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    auto go = GameObject::Create("fixed");
    go->AddComponent<Recorder>("x");
    Time::SetFixedDeltaTime(0.02f);
    host.SetFrameSeconds(0.05);
    // Each frame is worth 2.5 fixed steps. With the remainder carried over, the four frames take
    // 2, 3, 2 and 3 steps, which makes 10.
    host.Step(4);  // 0.2 s of frames: the first frame's steps come before Start
    int fixed = 0;
    for (auto& e : events) fixed += e == "x:FixedUpdate";
    EXPECT_EQ(fixed, 8);  // 10 steps due, 2 of them in the first frame before Start
    events.clear();
    // At scale 0 no scaled time passes, so frames go on without any fixed step.
    Time::SetTimeScale(0.0f);
    host.Step(3);
    for (auto& e : events) EXPECT_NE(e, "x:FixedUpdate");
}

TEST_F(LifecycleTest, HandlesReadEmptyAfterDestroy) {
    auto go = GameObject::Create("target");
    Ref<Quiet> component = &go->AddComponent<Quiet>("q");
    auto child = GameObject::Create("child", go);
    // A second handle to the same object, never passed to the destroy call, must read empty as
    // well.
    Ref<GameObject> copy = go;
    EXPECT_TRUE(component && copy && child);
    EXPECT_EQ(copy, go);

    DestroyImmediate(go);
    EXPECT_FALSE(go);
    EXPECT_FALSE(copy);
    EXPECT_FALSE(component);
    // The child goes with its parent, without a destroy call of its own.
    EXPECT_FALSE(child);
    EXPECT_TRUE(copy == nullptr);
    EXPECT_EQ(GameObject::FindByName("target"), nullptr);
}

// Never finishes by itself, so a handle that reads done shows that something stopped the task.
Task<void> LifecycleWaitsForever() {
    for (;;) co_await NextFrame();
}

// The transform is retired with its object although it runs no hooks, and so is a component that an
// OnDestroy hook adds to the dying object.
TEST_F(LifecycleTest, ADestroyRetiresTheTransformAndComponentsItsHooksAdd) {
    struct AddsOnDestroy : Quiet {
        using Quiet::Quiet;
        // Points at a handle in the test, which must be set before the object is destroyed because
        // the hook writes through it unchecked.
        Ref<Quiet>* late = nullptr;
        void OnDestroy() override {
            Quiet::OnDestroy();
            *late = &GetGameObject().AddComponent<Quiet>("late");
        }
    };
    // Taken before the object exists, so the last check covers its transform, the adder and the
    // late component together.
    const int32_t before = World::ComponentCount();
    auto go = GameObject::CreateUI("target");
    Transform& transform = go->GetTransform();
    Ref<Transform> transformHandle = &transform;
    TaskHandle onTransform = transform.StartTask(LifecycleWaitsForever());
    bool unsubscribed = false;
    transform.AddSubscription(Subscription([&] { unsubscribed = true; }));
    Ref<Quiet> late;
    go->AddComponent<AddsOnDestroy>("adder").late = &late;

    DestroyImmediate(go);
    EXPECT_FALSE(transformHandle);
    EXPECT_TRUE(onTransform.IsDone());
    EXPECT_EQ(onTransform.Outcome(), TaskOutcome::Stopped);
    EXPECT_TRUE(unsubscribed);
    // The late component was really added and enabled, which makes the empty handle below
    // meaningful. It is retired without an OnDisable or OnDestroy of its own.
    EXPECT_EQ(events.back(), "late:OnEnable");
    EXPECT_FALSE(late);
    EXPECT_EQ(World::ComponentCount(), before);
}

// Destroyed now but kept: hooks run and handles read empty at once, the fields stay readable until
// the last holder lets go, and then the memory is freed.
TEST_F(LifecycleTest, AnObjectDestroyedAndKeptIsFreedWithItsLastHolder) {
    // Counts living instances through the test's integer: up in the constructor, down in the
    // destructor, so 0 means the memory's owner has let go.
    struct Counted : Quiet {
        explicit Counted(int* alive) : Quiet("kept"), alive(alive) { ++*alive; }
        ~Counted() override { --*alive; }
        int* alive;
        int answer = 0;
    };
    int alive = 0;
    auto go = GameObject::Create("target");
    auto& counted = go->AddComponent<Counted>(&alive);
    counted.answer = 42;
    Ref<Counted> handle = &counted;
    std::shared_ptr<GameObject> kept = DestroyImmediateKeeping(*go);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(go);
    EXPECT_FALSE(handle);
    EXPECT_EQ(events.back(), "kept:OnDestroy");
    host.Step(2);
    EXPECT_EQ(alive, 1);
    // A plain reference, not a handle: it can be read only while "kept" holds the object, and not
    // after the reset below.
    EXPECT_EQ(counted.answer, 42);
    EXPECT_EQ(DestroyImmediateKeeping(*kept), nullptr);  // already destroyed
    kept.reset();
    EXPECT_EQ(alive, 0);
}

TEST_F(LifecycleTest, DeferredDestroyWaitsForTheEndOfTheFrame) {
    auto go = GameObject::Create("later");
    auto& r = go->AddComponent<Recorder>("r");
    bool aliveInLateUpdate = false;
    r.onUpdate = [&] { Destroy(go); };
    struct Probe : Component {
        Ref<GameObject> watched;
        bool* seen = nullptr;
        // Runs in the same frame after the update that asked for the destroy, so it sees whether
        // the object is still there. The pointer must be set before the first frame.
        void LateUpdate() override { *seen = static_cast<bool>(watched); }
    };
    auto probeObject = GameObject::Create("probe");
    auto& probe = probeObject->AddComponent<Probe>();
    probe.watched = go;
    probe.seen = &aliveInLateUpdate;

    host.Step();
    EXPECT_TRUE(aliveInLateUpdate);
    EXPECT_FALSE(go);
    // The last two entries of the frame, so both hooks come after everything else that was logged.
    auto last = events.end() - 2;
    EXPECT_EQ(*last, "r:OnDisable");
    EXPECT_EQ(events.back(), "r:OnDestroy");
}

// A component that replaces its own object from inside its own hook: the pattern of a scene switch.
class SelfReplacer : public Component {
public:
    int32_t generation = 0;

protected:
    void Update() override {
        // Read before the destroy, while the object still has its place in the tree.
        GameObject* parent = GetGameObject().Parent();
        DestroyImmediate(&GetGameObject());
        // Still safe to read our own members: the memory lives until this hook returns.
        if (generation < 3) {
            auto next = GameObject::Create("scene" + std::to_string(generation + 1), parent);
            // The number is set after AddComponent returns. That is early enough, because a
            // component added during a frame gets its first Update in the next one.
            next->AddComponent<SelfReplacer>().generation = generation + 1;
        }
    }
};

TEST_F(LifecycleTest, AnObjectCanReplaceItselfFromItsOwnHook) {
    auto root = GameObject::Create("root");
    auto scene = GameObject::Create("scene0", root);
    scene->AddComponent<SelfReplacer>();
    // Each frame replaces the scene once: scene0 by scene1, then scene2, then scene3. In the
    // fourth frame generation 3 destroys itself and creates nothing, which leaves the root empty.
    host.Step(3);
    ASSERT_EQ(root->ChildCount(), 1);
    EXPECT_EQ(root->GetChild(0)->name, "scene3");
    EXPECT_FALSE(scene);
    host.Step();
    EXPECT_EQ(root->ChildCount(), 0);
}

TEST_F(LifecycleTest, HookExceptionsAreLoggedAndTheFrameGoesOn) {
    std::vector<std::string> errors;
    Logger::SetSink([&](LogLevel level, std::string_view line) {
        // Other levels are left out so that they cannot upset the count of exactly one error.
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    auto go = GameObject::Create("thrower");
    auto& bad = go->AddComponent<Recorder>("bad");
    bad.onUpdate = [] { throw std::runtime_error("boom"); };
    // Added after the throwing component, so its Update is due later in the same frame and shows
    // that the loop went on.
    go->AddComponent<Recorder>("good");
    host.Step();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Update: boom"), std::string::npos);
    EXPECT_NE(std::find(events.begin(), events.end(), "good:Update"), events.end());
}

TEST_F(LifecycleTest, TreeQueries) {
    auto root = GameObject::Create("Root");
    auto panel = GameObject::Create("Panel", root);
    auto title = GameObject::Create("Title", panel);
    auto hidden = GameObject::Create("Hidden", root);
    hidden->tag = "BackRoot";
    title->tag = "BackRoot";
    hidden->SetActive(false);

    EXPECT_EQ(root->Find("Panel/Title"), title.Get());
    EXPECT_EQ(root->Find("Panel/Missing"), nullptr);
    EXPECT_EQ(root->Find("Hidden"), hidden.Get());  // paths find inactive children
    EXPECT_EQ(GameObject::FindByName("Title"), title.Get());
    EXPECT_EQ(GameObject::FindByName("Hidden"), nullptr);  // global search sees active objects only
    EXPECT_EQ(GameObject::FindWithTag("BackRoot"), title.Get());
    hidden->SetActive(true);
    // Title comes first although Hidden was tagged earlier, so the order of tagging does not
    // decide.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("BackRoot"), (std::vector<GameObject*>{title.Get(), hidden.Get()}));

    EXPECT_EQ(panel->SiblingIndex(), 0);
    hidden->SetAsFirstSibling();
    EXPECT_EQ(root->FirstChild(), hidden.Get());
    EXPECT_EQ(root->LastChild(), panel.Get());
    // A negative index is clamped to 0: the panel moves from second place to first.
    panel->SetSiblingIndex(-5);
    EXPECT_EQ(panel->SiblingIndex(), 0);

    EXPECT_FALSE(panel->SetParent(title));  // under its own descendant
    // The search starts at the object itself, so its own transform is found before any parent's.
    EXPECT_EQ(title->GetComponentInParent<Transform>(), &title->GetTransform());
}

TEST_F(LifecycleTest, ReparentingKeepsOrResetsWorldPlacement) {
    auto a = GameObject::Create("a");
    a->GetTransform().SetLocalPosition({10, 0, 0});
    a->GetTransform().SetLocalScale({2, 2, 2});
    auto b = GameObject::Create("b");
    b->GetTransform().SetLocalPosition({0, 5, 0});
    b->GetTransform().SetLocalEulerAngles({0, 0, 90});
    auto child = GameObject::Create("child", a);
    child->GetTransform().SetLocalPosition({1, 0, 0});

    Vector3 world = child->GetTransform().Position();
    // The parent's scale applies to the local offset: 10 + 2 * 1 = 12.
    EXPECT_FLOAT_EQ(world.x, 12.0f);

    // With true the world placement stays and the local values are recomputed. From b at (0, 5, 0)
    // the child lies at (12, -5, 0); undoing b's turn of 90 degrees gives the local position (-5,
    // -12, 0) checked further down.
    ASSERT_TRUE(child->SetParent(b, true));
    Vector3 after = child->GetTransform().Position();
    EXPECT_NEAR(after.x, 12.0f, 1e-4);
    EXPECT_NEAR(after.y, 0.0f, 1e-4);
    EXPECT_NEAR(child->GetTransform().LossyScale().x, 2.0f, 1e-5);

    ASSERT_TRUE(child->SetParent(a, false));
    Vector3 local = child->GetTransform().LocalPosition();
    EXPECT_NEAR(local.x, -5.0f, 1e-3);  // local values kept as they were under b
    EXPECT_NEAR(local.y, -12.0f, 1e-3);

    child->GetTransform().SetLocalEulerAngles({0, 0, 450});
    EXPECT_EQ(child->GetTransform().LocalEulerAngles().z, 450.0f);  // kept past 360
}

}  // namespace
