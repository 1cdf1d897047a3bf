/*
 * Steps particle systems in quarter-second frames and compares counts, positions and draw commands
 * with values worked out by hand. MakeSystem gives most tests one baseline: one particle a frame,
 * each alive for four frames, rising from a fixed seed. Tests change single settings from there,
 * so a different count can be traced to that setting. Drawing is checked through a recording
 * renderer, both on a canvas and through a camera, and the last tests cover settings read from
 * JSON and copied objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/render/Camera.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/Texture.h"
#include "support/TestFolders.h"

using namespace engine;

namespace {

// Frames of a quarter second, so rates and lifetimes land on whole frames.
class ParticleTest : public ::testing::Test {
protected:
    // A quarter second is exact in binary, so ages and rates add up without rounding and tests can
    // compare positions for equality.
    ParticleTest() : host(0.25) {}
    // Reset is a static call, so it clears what the class holds for all systems. TearDown runs
    // before the host member is destroyed.
    void TearDown() override { ParticleSystem::Reset(); }

    // A system that emits straight up at 10 units a second, 4 a second, each living 1 s.
    ParticleSystem& MakeSystem(GameObject* parent = nullptr, const std::string& name = "Particles") {
        auto object = GameObject::Create(name, parent);
        auto& system = object->AddComponent<ParticleSystem>();
        // Four a second at 0.25 s a frame is one particle a frame.
        system.rateOverTime = 4;
        system.startLifetime = 1.0f;
        system.startSpeed = 10.0f;
        // An angle of 0 leaves no sideways spread, so height alone describes the motion.
        system.shape.angle = 0;
        system.duration = 1;
        // Both lines are needed: the fixed seed counts only when the automatic one is off.
        system.useAutoRandomSeed = false;
        system.randomSeed = 7;
        return system;
    }

    static std::vector<float> Heights(const ParticleSystem& system) {
        std::vector<float> heights;
        for (const Particle& p : system.Particles()) heights.push_back(p.position.y);
        return heights;
    }

    TestHost host;
};

}  // namespace

TEST_F(ParticleTest, CountsAndPositionsOverFixedFrames) {
    auto& system = MakeSystem();
    // The count settles at 4 because the particle born in frame 1 reaches its 1 s lifetime in
    // frame 5, the same frame in which a new one is born.
    const int32_t counts[] = {1, 2, 3, 4, 4, 4};
    for (int32_t expected : counts) {
        host.Step();
        EXPECT_EQ(system.ParticleCount(), expected);
    }
    // Oldest first: each has moved 2.5 units a frame since the frame it was born in.
    EXPECT_EQ(Heights(system), (std::vector<float>{7.5f, 5.0f, 2.5f, 0.0f}));
    EXPECT_TRUE(system.IsPlaying());
}

TEST_F(ParticleTest, SameSeedSameParticlesOtherSeedOthers) {
    auto make = [&](uint32_t seed) -> ParticleSystem& {
        auto& system = MakeSystem();
        system.randomSeed = seed;
        // Two numbers make a range from which each particle draws its own value; a single number,
        // as in MakeSystem, fixes it.
        system.startSpeed = {5.0f, 15.0f};
        system.startSize = {1.0f, 3.0f};
        system.shape = {ParticleSystem::ShapeKind::Circle, 0.0f, 2.0f, {}};
        return system;
    };
    auto& a = make(11);
    auto& b = make(11);
    auto& c = make(12);
    host.Step(3);
    ASSERT_EQ(a.ParticleCount(), 3);
    // Systems a and b must agree on every particle, not just on the count, so the order of random
    // draws matters as well as the seed. Sizes lie in a range that includes 1 and excludes 3.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a.Particles()[i].position, b.Particles()[i].position);
        EXPECT_EQ(a.Particles()[i].size, b.Particles()[i].size);
        EXPECT_NE(a.Particles()[i].position, c.Particles()[i].position);
        EXPECT_GE(a.Particles()[i].size, 1.0f);
        EXPECT_LT(a.Particles()[i].size, 3.0f);
    }
}

TEST_F(ParticleTest, BurstsFireAtTheirTimesInEveryCycle) {
    auto& system = MakeSystem();
    system.rateOverTime = 0;
    // Far longer than the test, so no particle dies and the count is a running total of births.
    system.startLifetime = 100.0f;
    // The fields are time, count, repeats and the interval between repeats. The second burst thus
    // fires 3 at 0.5 s and 3 more at 0.75 s.
    system.bursts = {{0.0f, 5.0f, 1, 0.01f}, {0.5f, 3.0f, 2, 0.25f}};
    // Cycle of 1 s: 5 at 0, 3 at 0.5 and 3 at 0.75, again from 1 s.
    const int32_t counts[] = {5, 5, 8, 11, 16, 16, 19, 22};
    for (int32_t expected : counts) {
        host.Step();
        EXPECT_EQ(system.ParticleCount(), expected);
    }
    // From 22, the next cycle asks for 5, 3 and 3 more. Only two fit under the limit, and the rest
    // are not born.
    system.maxParticles = 24;
    host.Step(4);
    EXPECT_EQ(system.ParticleCount(), 24);
}

TEST_F(ParticleTest, OneShotSystemPlaysUntilItsLastParticleDies) {
    auto& system = MakeSystem();
    system.loop = false;
    // Half a second of emission covers two frames, so two particles are born. They die in frames 5
    // and 6, and the system goes on playing until the second is gone, although it stopped emitting
    // in frame 2.
    system.duration = 0.5f;
    const struct {
        int32_t count;
        bool emitting, playing;
    } frames[] = {{1, true, true}, {2, false, true}, {2, false, true}, {2, false, true}, {1, false, true}, {0, false, false}};
    for (const auto& f : frames) {
        host.Step();
        EXPECT_EQ(system.ParticleCount(), f.count);
        EXPECT_EQ(system.IsEmitting(), f.emitting);
        EXPECT_EQ(system.IsPlaying(), f.playing);
    }
    EXPECT_TRUE(system.IsStopped());
    // Play on a finished one-shot starts its emission again from the beginning.
    system.Play();
    host.Step();
    EXPECT_EQ(system.ParticleCount(), 1);
}

TEST_F(ParticleTest, StopEmittingClearAndChildren) {
    auto& parent = MakeSystem();
    auto& child = MakeSystem(&parent.GetGameObject(), "Child");
    host.Step(2);
    ASSERT_EQ(parent.ParticleCount(), 2);
    ASSERT_EQ(child.ParticleCount(), 2);

    // The argument tells whether children are included. Without them the child goes on and reaches
    // 3 while the parent stays at 2.
    parent.Stop(false);  // only the parent stops emitting; its particles live on
    host.Step();
    EXPECT_FALSE(parent.IsEmitting());
    EXPECT_EQ(parent.ParticleCount(), 2);
    EXPECT_TRUE(parent.IsPlaying());
    EXPECT_EQ(child.ParticleCount(), 3);

    parent.Clear(false);  // clearing leaves emission as it was
    EXPECT_EQ(parent.ParticleCount(), 0);
    // With emission stopped and no particles left, the parent itself has nothing to play.
    EXPECT_FALSE(parent.IsPlaying());
    EXPECT_TRUE(parent.IsAlive(true));  // the child still emits
    EXPECT_FALSE(parent.IsAlive(false));

    // The parent starts emitting again, while the child, which never stopped, is not restarted: it
    // goes from 3 to 4 and not back to 1.
    parent.Play(true);
    host.Step();
    EXPECT_EQ(parent.ParticleCount(), 1);
    EXPECT_EQ(child.ParticleCount(), 4);

    parent.Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(parent.IsStopped());
    EXPECT_TRUE(child.IsStopped());
    EXPECT_FALSE(parent.IsAlive(true));

    parent.Play(true);
    parent.Clear(true);
    host.Step();
    EXPECT_EQ(child.ParticleCount(), 1);  // Clear removed particles but both still emit
    // A paused system keeps its particles and neither ages them nor adds to them, so it is alive
    // but not playing.
    parent.Pause(true);
    host.Step(2);
    EXPECT_EQ(child.ParticleCount(), 1);
    EXPECT_FALSE(child.IsPlaying());
    EXPECT_TRUE(child.IsAlive(false));
    // Playing after a pause resumes: the old particle is kept and one is added.
    child.Play(false);
    host.Step();
    EXPECT_EQ(child.ParticleCount(), 2);
}

TEST_F(ParticleTest, SimulationSpeedScalesTheSystemsTime) {
    struct Case {
        float speed;
        int32_t countAfterTwoFrames;
        float oldestHeight;
    };
    // Particles due within a step are born at its end.
    const Case cases[] = {{1, 2, 2.5f}, {2, 4, 5.0f}, {0.5f, 1, 0.0f}, {0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        auto& system = MakeSystem();
        system.simulationSpeed = c.speed;
        host.Step(2);
        EXPECT_EQ(system.ParticleCount(), c.countAfterTwoFrames);
        if (system.ParticleCount() > 0) {
            EXPECT_FLOAT_EQ(system.Particles()[0].position.y, c.oldestHeight);
        }
        Destroy(&system.GetGameObject());
        // Gives the destroyed system a frame to go before the next case creates its own.
        host.Step();
    }
}

TEST_F(ParticleTest, GravityPullsDownAndStartValuesApply) {
    auto& system = MakeSystem();
    system.rateOverTime = 0;
    system.startSpeed = 0.0f;
    system.gravityModifier = 2.0f;
    system.startRotation = 30.0f;
    // Setting both ends of the colour range to the same value removes the random choice.
    system.startColor = system.startColorMax = {1, 0, 0, 1};
    // Emitted by hand before the first step, so it moves through both frames: 0.5 s at twice 9.81
    // gives a speed of 9.81 downwards.
    system.Emit(1);
    host.Step(2);
    ASSERT_EQ(system.ParticleCount(), 1);
    const Particle& p = system.Particles()[0];
    EXPECT_NEAR(p.velocity.y, -2 * 9.81f * 0.5f, 1e-4f);
    EXPECT_LT(p.position.y, 0.0f);
    EXPECT_EQ(p.rotation, 30.0f);
    EXPECT_EQ(p.color, (Color{1, 0, 0, 1}));
}

TEST_F(ParticleTest, CanvasParticlesDrawAsOneBatchThroughTheRenderer) {
    // Two by two pixels at four bytes each, all 255, so the texture leaves the vertex colours
    // unchanged.
    auto texture = Texture::FromPixels(2, 2, std::vector<uint8_t>(16, 255), "dot");
    auto& canvas = uikit::MakeCanvas();
    auto& rect = uikit::MakeRect(canvas, "Burst", {100, 50}, {10, 10});
    auto& group = rect.AddComponent<CanvasGroup>();
    group.alpha = 0.5f;
    auto& system = rect.AddComponent<ParticleSystem>();
    // Eight a second gives two particles in the single frame stepped: two quads, so 8 vertices and
    // 12 indices in one command.
    system.rateOverTime = 8;
    system.startSpeed = 0.0f;
    system.startSize = 4.0f;
    system.startColor = system.startColorMax = {1, 1, 1, 0.5f};
    system.texture = texture;
    auto& graphic = rect.AddComponent<UiParticles>();
    graphic.color = {0, 1, 0, 1};
    EXPECT_FALSE(graphic.raycastTarget);
    host.Step();

    auto commands = host.Recorder().CommandsFrom(rect.InstanceID());
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0]->kind, RecordingRenderer::Command::Kind::Triangles);
    EXPECT_EQ(commands[0]->vertexCount, 8);
    EXPECT_EQ(commands[0]->indexCount, 12);
    EXPECT_EQ(commands[0]->quad.texture, texture.get());
    const Vertex& first = host.Recorder().Vertices()[commands[0]->firstVertex];
    // The particle, graphic and group colours multiply. Alpha is 0.5 from the particle times 0.5
    // from the group, which gives 0.25, and the graphic's tint removes red and blue.
    EXPECT_EQ(first.color, (Color{0, 1, 0, 0.25f}));
    // A 4-unit square around the rect's pivot, 100 right and 50 up of the screen centre.
    EXPECT_NEAR(first.position.x, 640 + 100 - 2, 1e-3f);
    EXPECT_NEAR(first.position.y, 360 + 50 - 2, 1e-3f);

    system.Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    host.Step();
    EXPECT_TRUE(host.Recorder().CommandsFrom(rect.InstanceID()).empty());
}

TEST_F(ParticleTest, WorldParticlesDrawThroughTheCamera) {
    auto cameraObject = GameObject::Create("Camera");
    cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject->AddComponent<Camera>();
    auto& system = MakeSystem();
    system.simulationSpace = ParticleSystem::SimulationSpace::World;
    system.GetTransform().SetLocalPosition({1, 0, 0});
    system.GetGameObject().AddComponent<ParticleRenderer>();
    host.Step(2);
    // Moved after the births and with no further step, so a particle still at x 1 shows that its
    // position is kept in world space.
    system.GetTransform().SetLocalPosition({-1, 0, 0});  // world particles stay where they were born
    EXPECT_FLOAT_EQ(system.Particles()[0].position.x, 1.0f);
    // A recorder of its own, so that it holds only what DrawAll issues and nothing from the host's
    // frames.
    RecordingRenderer recorder;
    recorder.BeginFrame(1280, 720, Color::Black());
    ParticleRenderer::DrawAll(recorder, camera);
    ASSERT_EQ(recorder.Commands().size(), 1u);
    EXPECT_EQ(recorder.Commands()[0].vertexCount, 8);
    // Screen x 640 is the centre of the 1280 wide frame, where the camera looks, so the particle
    // at world x 1 must land to its right.
    EXPECT_GT(recorder.Vertices()[0].position.x, 640.0f);
}

TEST_F(ParticleTest, SettingsFromJson) {
    auto& system = MakeSystem();
    ASSERT_TRUE(system.LoadSettings(tests::TestFolders::Content() + "/particles/touch_burst.json"));
    EXPECT_FALSE(system.loop);
    EXPECT_EQ(system.startLifetime.Multiplier(), 0.5f);
    ASSERT_EQ(system.bursts.size(), 1u);
    EXPECT_EQ(system.shape.kind, ParticleSystem::ShapeKind::Circle);
    EXPECT_TRUE(system.LoadSettings(tests::TestFolders::Content() + "/particles/lane_laser.json"));
    EXPECT_EQ(system.rateOverTime, 24.0f);

    // The third entry carries a valid duration of 2 ahead of its bad size. Duration must still
    // read 1 afterwards, so settings are applied as a whole or not at all. Unknown keys are errors
    // too, and the message names the offending key or form.
    const struct {
        const char* json;
        const char* error;
    } bad[] = {
        {"[", "parse"},
        {R"({"loop": 1})", "loop"},
        {R"({"duration": 2, "startSize": [1]})", "two numbers"},
        {R"({"shape": {"kind": "star"}})", "shape.kind"},
        {R"({"sparkle": true})", "sparkle"},
        {R"({"startColor": "#nope"})", "colour"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_FALSE(system.ApplySettings(c.json, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(system.duration, 1.0f);  // nothing changed
    }
}

TEST_F(ParticleTest, CopiesCarryTheSettingsButNotTheParticles) {
    auto original = Build("Burst", [](GameObject& root) { root.AddComponent<ParticleSystem>(); });
    auto& system = *original->GetComponent<ParticleSystem>();
    system.rateOverTime = 8;  // changed after the build: only the copy hook carries it
    system.startSize = {2.0f, 3.0f};
    // Eight a second is two a frame, so the original holds 4 when it is copied, and the copy
    // reaches 2 in its own first frame.
    host.Step(2);
    ASSERT_EQ(system.ParticleCount(), 4);
    auto copy = Instantiate(*original);
    auto* copied = copy->GetComponent<ParticleSystem>();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->rateOverTime, 8.0f);
    EXPECT_EQ(copied->startSize.max, 3.0f);
    EXPECT_EQ(copied->ParticleCount(), 0);
    host.Step();
    EXPECT_EQ(copied->ParticleCount(), 2);
}
