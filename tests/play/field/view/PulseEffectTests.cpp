/*
 * Exercises the pulse visuals: pooled circles that grow and fade, particle systems that are played
 * or sped up, and a ring of circles that limits how often it shows one. Tests instantiate
 * templates below a parent object, let the pulse or ring make its hidden copies from them, then
 * trigger shows and move time on through the test host. Templates and pool size have to be set
 * before the copies are made. The assertions read scale, colour, emission and index between time
 * steps, so the lengths of those steps matter.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "play/field/view/ControlIngamePulseEffectBase.h"
#include "play/field/view/ControlPortalCircles.h"
#include "play/field/view/ControlPulseItemBase.h"

namespace {

using Tonvale::UI::ControlIngamePulseParticleAnimation;
using Tonvale::UI::ControlIngamePulseParticleAnimationUI;
using Tonvale::UI::ControlIngamePulseScaleAnimation;
using Tonvale::UI::ControlPortalCircleUI;
using Tonvale::UI::ControlPortalCircles;
using Tonvale::UI::ControlPulseCircle;
using Tonvale::UI::ControlPulseParticle;
using Tonvale::UI::ControlPulseParticleSimulationSpeed;

// A scale-animation pulse part whose templates are world circles.
class PulseEffect : public ::testing::Test {
protected:
    void SetUp() override {
        auto& registry = engine::TemplateRegistry::Main();
        // The builder runs later, inside Instantiate, so it captures the key pointer by value; the
        // string literal behind it lives as long as the program.
        for (const char* key : {"test_pulse_circle", "test_pulse_circle_lunatic"})
            registry.Register(key, [key](engine::GameObject& root) {
                root.AddComponent<engine::SpriteRenderer>();
                root.AddComponent<ControlPulseCircle>();
                // The tag carries over to the copies, which lets a test tell which of the two
                // templates InitPulse used.
                root.tag = key;
            });
        part = engine::GameObject::Create("PulseEffect");
        pulse = &part->AddComponent<ControlIngamePulseScaleAnimation>();
        pulse->PulseTemplate = registry.Instantiate("test_pulse_circle", part.Get())->GetComponent<ControlPulseCircle>();
        pulse->LunaticPulseTemplate =
            registry.Instantiate("test_pulse_circle_lunatic", part.Get())->GetComponent<ControlPulseCircle>();
    }
    // Both helpers index the pool without a range check, so InitPulse must have made that copy
    // first.
    bool Shown(size_t copy) const { return pulse->ControlPortalList[copy]->GetGameObject().ActiveSelf(); }
    float Scale(size_t copy) const { return pulse->ControlPortalList[copy]->GetTransform().LocalScale().x; }

    // Members are destroyed in reverse order, so the host, declared first, is still there when the
    // part is released.
    engine::TestHost host;
    engine::Ref<engine::GameObject> part;
    // Borrowed from the part's component; it is good only while the part lives.
    ControlIngamePulseScaleAnimation* pulse = nullptr;
};

TEST_F(PulseEffect, APoolOfTwentyIsReusedFromTheFirstCopy) {
    pulse->InitPulse(false);
    ASSERT_EQ(pulse->ControlPortalList.size(), 20u);
    for (const auto& copy : pulse->ControlPortalList) {
        EXPECT_FALSE(copy->GetGameObject().ActiveSelf());
        EXPECT_EQ(copy->GetGameObject().tag, "test_pulse_circle");
        EXPECT_EQ(copy->GetTransform().Parent(), &part->GetTransform());
    }
    // Twenty shows use copies 0 to 19 once each; none has to be reused yet.
    for (int i = 0; i < 20; ++i) pulse->ShowPortal();
    for (size_t copy = 0; copy < 20; ++copy) EXPECT_TRUE(Shown(copy));
    // The index names the copy the next show takes: after copy 19 it wraps to 0.
    EXPECT_EQ(pulse->index, 0);
    // One second is half of a circle's life, so copy 0 is still visible and growing when it is
    // taken again.
    host.StepSeconds(1.0);
    // Read before the next show, which puts the scale back to its start.
    const float grown = Scale(0);
    pulse->ShowPortal();  // the 21st show: copy 0 again, from its start scale
    EXPECT_FLOAT_EQ(Scale(0), 0.1f);
    EXPECT_GT(grown, 0.1f);
    EXPECT_EQ(pulse->index, 1);
}

TEST_F(PulseEffect, ACircleGrowsFadesAndHidesAfterTwoSeconds) {
    pulse->InitPulse(true);
    ASSERT_FALSE(pulse->ControlPortalList.empty());
    // The true argument selects the lunatic template, and the tag proves it.
    EXPECT_EQ(pulse->ControlPortalList[0]->GetGameObject().tag, "test_pulse_circle_lunatic");
    pulse->ShowPortal();
    auto* renderer = pulse->ControlPortalList[0]->GetGameObject().GetComponent<engine::SpriteRenderer>();
    EXPECT_FLOAT_EQ(renderer->color.a, 1.0f);
    // Halfway through, the scale lies strictly between its ends 0.1 and 0.4 and the fade has
    // begun.
    host.StepSeconds(1.0);
    EXPECT_GT(Scale(0), 0.1f);
    EXPECT_LT(Scale(0), 0.4f);
    EXPECT_LT(renderer->color.a, 1.0f);
    EXPECT_TRUE(Shown(0));
    // This makes 2.1 s in all, just past the two-second life.
    host.StepSeconds(1.1);
    // Hiding leaves the end scale in place; only the next show resets it.
    EXPECT_FLOAT_EQ(Scale(0), 0.4f);
    EXPECT_FALSE(Shown(0));
}

// The preview's UI circle grows from 0.625 to 2.5 and fades out over two seconds, then hides; a later
// show starts it again from its start scale.
TEST_F(PulseEffect, TheUiCircleGrowsFromItsOwnScales) {
    engine::TemplateRegistry::Main().Register("test_pulse_circle_ui", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::Image>();
        root.AddComponent<ControlPortalCircleUI>();
    });
    // Replaces the circle template from SetUp. This has to happen before InitPulse, which makes
    // the copies from whatever is set by then.
    pulse->PulseTemplate =
        engine::TemplateRegistry::Main().Instantiate("test_pulse_circle_ui", part.Get())->GetComponent<ControlPortalCircleUI>();
    // Sets how many copies InitPulse makes; a pool of two makes the wrap-around quick to reach.
    pulse->circlePool = 2;
    pulse->InitPulse(false);
    ASSERT_EQ(pulse->ControlPortalList.size(), 2u);
    pulse->ShowPortal();
    auto* image = pulse->ControlPortalList[0]->GetGameObject().GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(Scale(0), 0.625f);
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    host.StepSeconds(1.0);
    EXPECT_GT(Scale(0), 0.625f);
    EXPECT_LT(Scale(0), 2.5f);
    host.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(Scale(0), 2.5f);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    EXPECT_FALSE(Shown(0));
    // The earlier show moved the index to 1, so this one takes copy 1 and the next one copy 0.
    pulse->ShowPortal();
    pulse->ShowPortal();  // the pool of two comes back to copy 0
    EXPECT_TRUE(Shown(0));
    EXPECT_FLOAT_EQ(Scale(0), 0.625f);
    // The restart gives copy 0 a full two seconds again, so after 0.5 s it is still shown.
    host.StepSeconds(0.5);
    EXPECT_TRUE(Shown(0));
}

// A particle visual's template: a system that waits to be played.
template <class Visual>
void BuildPulseParticle(engine::GameObject& root) {
    auto& system = root.AddComponent<engine::ParticleSystem>();
    // Without this the system could emit by itself, and IsEmitting would no longer show what the
    // pulse did.
    system.playOnAwake = false;
    auto& visual = root.AddComponent<Visual>();
    // The system goes into ParticleSelf for ControlPulseParticle and types derived from it, else
    // into ParticleUI. The branch not taken is discarded at compile time, so a Visual needs only
    // one of the two fields.
    if constexpr (std::is_base_of_v<ControlPulseParticle, Visual>)
        visual.ParticleSelf = &system;
    else
        visual.ParticleUI = &system;
}

// Fixture for the particle pulses. It leaves the pulse without templates, so each test assigns the
// kind it needs before InitPulse.
class PulseParticles : public ::testing::Test {
protected:
    void SetUp() override {
        auto& registry = engine::TemplateRegistry::Main();
        registry.Register("test_pulse_particle", BuildPulseParticle<ControlPulseParticle>);
        registry.Register("test_pulse_particle_speed", BuildPulseParticle<ControlPulseParticleSimulationSpeed>);
        registry.Register("test_pulse_particle_ui", BuildPulseParticle<ControlIngamePulseParticleAnimationUI>);
        part = engine::GameObject::Create("PulseEffect");
        pulse = &part->AddComponent<ControlIngamePulseParticleAnimation>();
    }
    // Makes a live instance below the part, to be used as a template. The key must be one
    // registered in SetUp and Visual the component its builder adds.
    template <class Visual>
    engine::Ref<Visual> Template(const char* key) {
        return engine::TemplateRegistry::Main().Instantiate(key, part.Get())->GetComponent<Visual>();
    }
    engine::ParticleSystem& SystemOf(size_t copy) const {
        return *pulse->ControlPortalList.at(copy)->GetGameObject().GetComponent<engine::ParticleSystem>();
    }

    engine::TestHost host;
    engine::Ref<engine::GameObject> part;
    ControlIngamePulseParticleAnimation* pulse = nullptr;
};

TEST_F(PulseParticles, TheParticleAnimationMakesOneCopyAndPlaysItOnEveryPulse) {
    pulse->ShowPortal();  // nothing made yet: nothing to show
    pulse->PulseTemplate = Template<ControlPulseParticle>("test_pulse_particle");
    pulse->LunaticPulseTemplate = Template<ControlIngamePulseParticleAnimationUI>("test_pulse_particle_ui");
    pulse->InitPulse(false);
    // Unlike the circles, one copy is enough, because the same system is played again.
    ASSERT_EQ(pulse->ControlPortalList.size(), 1u);
    EXPECT_EQ(pulse->ControlPortalList[0]->GetTransform().Parent(), &part->GetTransform());
    EXPECT_FALSE(SystemOf(0).IsEmitting());
    pulse->ShowPortal();
    EXPECT_TRUE(SystemOf(0).IsEmitting());
    // Hide stops the emission as well, so a hidden visual does not go on producing particles.
    pulse->ControlPortalList[0]->Hide();
    EXPECT_FALSE(SystemOf(0).IsEmitting());

    // A second component on the same part, so the first keeps its normal copy while this one is
    // set up as lunatic.
    ControlIngamePulseParticleAnimation& lunatic = part->AddComponent<ControlIngamePulseParticleAnimation>();
    lunatic.PulseTemplate = pulse->PulseTemplate;
    lunatic.LunaticPulseTemplate = Template<ControlIngamePulseParticleAnimationUI>("test_pulse_particle_ui");
    lunatic.InitPulse(true);
    ASSERT_EQ(lunatic.ControlPortalList.size(), 1u);
    // Both templates are set, so only the type of the copy shows which was used; the cast gives
    // null for the normal kind.
    auto* visual = dynamic_cast<ControlIngamePulseParticleAnimationUI*>(lunatic.ControlPortalList[0].Get());
    ASSERT_NE(visual, nullptr);
    lunatic.ShowPortal();
    EXPECT_TRUE(visual->ParticleUI->IsEmitting());
    visual->Hide();
    EXPECT_FALSE(visual->ParticleUI->IsEmitting());
}

TEST_F(PulseParticles, ASpeedPulseRestartsItsDecayFromTenAndLeavesEmissionAlone) {
    pulse->PulseTemplate = Template<ControlPulseParticleSimulationSpeed>("test_pulse_particle_speed");
    pulse->InitPulse(false);
    ASSERT_EQ(pulse->ControlPortalList.size(), 1u);
    engine::ParticleSystem& system = SystemOf(0);
    EXPECT_FLOAT_EQ(system.simulationSpeed, 1.0f);

    pulse->ShowPortal();
    EXPECT_FLOAT_EQ(system.simulationSpeed, 10.0f);
    // The pulse only changes the speed: the system was built not to play, and it stays that way.
    EXPECT_FALSE(system.IsEmitting());
    // 0.2 of 0.5 s is 0.4 of the way from 10 to 1, so about 6.4. The speed falls by 18 per second,
    // so the tolerance of 0.4 allows for roughly 0.02 s of stepping.
    host.StepSeconds(0.2);
    EXPECT_NEAR(system.simulationSpeed, 10.0f - 9.0f * 0.4f, 0.4f);  // linear towards 1 over 0.5 s
    pulse->ShowPortal();  // 0.2 s later: from 10 again
    EXPECT_FLOAT_EQ(system.simulationSpeed, 10.0f);
    // Now 0.55 s after the first show but 0.35 s after the second, so the speed should be near 10
    // - 9 * 0.7 = 3.7. A first decay still running would have forced it to 1.
    host.StepSeconds(0.35);
    EXPECT_GT(system.simulationSpeed, 1.0f);  // the first decay would have ended here
    host.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(system.simulationSpeed, 1.0f);

    pulse->ShowPortal();
    // Hiding in mid-decay puts the speed back to 1 at once, without any time step.
    pulse->ControlPortalList[0]->Hide();
    EXPECT_FLOAT_EQ(system.simulationSpeed, 1.0f);
}

// A ring of 20 circles that shows the next one at most every 0.01 s.
TEST_F(PulseParticles, PortalCirclesShowTheNextCircleOncePerInterval) {
    engine::TemplateRegistry::Main().Register("test_portal_circle", [](engine::GameObject& root) {
        root.AddComponent<engine::SpriteRenderer>();
        root.AddComponent<ControlPulseCircle>();
    });
    auto ringObject = engine::Build("PortalCircles", [](engine::GameObject& root) {
        auto& ring = root.AddComponent<ControlPortalCircles>();
        auto circle = engine::TemplateRegistry::Main().Instantiate("test_portal_circle", &root);
        // Set inside the builder, because the ring already has its 20 circles when Build returns.
        ring.controlPortalCircle = circle->GetComponent<ControlPulseCircle>();
    });
    auto* ring = ringObject->GetComponent<ControlPortalCircles>();
    ASSERT_EQ(ring->circles.size(), 20u);
    for (const auto& circle : ring->circles) {
        EXPECT_FALSE(circle->GetGameObject().ActiveSelf());
        EXPECT_EQ(circle->GetTransform().Parent(), &ringObject->GetTransform());
    }
    ring->ActiveCircle();  // no time has passed
    // A call that comes too early is dropped: neither the index nor any circle changes.
    EXPECT_EQ(ring->index, 0);
    EXPECT_FALSE(ring->circles[1]->GetGameObject().ActiveSelf());

    host.Step();
    ring->ActiveCircle();
    // The ring moves its index on before it shows, so the first circle to appear is 1, not 0.
    EXPECT_EQ(ring->index, 1);
    EXPECT_TRUE(ring->circles[1]->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(ring->time, 0.0f);
    ring->ActiveCircle();  // the interval starts again
    EXPECT_EQ(ring->index, 1);

    // One show has happened, so 19 more bring the count to 20 and the index from 1 through 19 back
    // to 0. Each needs a step first, or the interval would swallow the call.
    for (int shown = 2; shown <= 20; ++shown) {
        host.Step();
        ring->ActiveCircle();
    }
    EXPECT_EQ(ring->index, 0);  // from the last back to the first
    EXPECT_TRUE(ring->circles[0]->GetGameObject().ActiveSelf());
}

}  // namespace
