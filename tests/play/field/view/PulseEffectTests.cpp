#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/render/SpriteRenderer.h"
#include "play/field/view/ControlIngamePulseEffectBase.h"
#include "play/field/view/ControlPulseItemBase.h"

namespace {

using Tonvale::UI::ControlIngamePulseScaleAnimation;
using Tonvale::UI::ControlPulseCircle;

// A scale-animation pulse part whose templates are world circles.
class PulseEffect : public ::testing::Test {
protected:
    void SetUp() override {
        auto& registry = engine::TemplateRegistry::Main();
        for (const char* key : {"test_pulse_circle", "test_pulse_circle_lunatic"})
            registry.Register(key, [key](engine::GameObject& root) {
                root.AddComponent<engine::SpriteRenderer>();
                root.AddComponent<ControlPulseCircle>();
                root.tag = key;
            });
        part = engine::GameObject::Create("PulseEffect");
        pulse = &part->AddComponent<ControlIngamePulseScaleAnimation>();
        pulse->PulseTemplate = registry.Instantiate("test_pulse_circle", part.Get())->GetComponent<ControlPulseCircle>();
        pulse->LunaticPulseTemplate =
            registry.Instantiate("test_pulse_circle_lunatic", part.Get())->GetComponent<ControlPulseCircle>();
    }
    bool Shown(size_t copy) const { return pulse->ControlPortalList[copy]->GetGameObject().ActiveSelf(); }
    float Scale(size_t copy) const { return pulse->ControlPortalList[copy]->GetTransform().LocalScale().x; }

    engine::TestHost host;
    engine::Ref<engine::GameObject> part;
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
    for (int i = 0; i < 20; ++i) pulse->ShowPortal();
    for (size_t copy = 0; copy < 20; ++copy) EXPECT_TRUE(Shown(copy));
    EXPECT_EQ(pulse->index, 0);
    host.StepSeconds(1.0);
    const float grown = Scale(0);
    pulse->ShowPortal();  // the 21st show: copy 0 again, from its start scale
    EXPECT_FLOAT_EQ(Scale(0), 0.1f);
    EXPECT_GT(grown, 0.1f);
    EXPECT_EQ(pulse->index, 1);
}

TEST_F(PulseEffect, ACircleGrowsFadesAndHidesAfterTwoSeconds) {
    pulse->InitPulse(true);
    ASSERT_FALSE(pulse->ControlPortalList.empty());
    EXPECT_EQ(pulse->ControlPortalList[0]->GetGameObject().tag, "test_pulse_circle_lunatic");
    pulse->ShowPortal();
    auto* renderer = pulse->ControlPortalList[0]->GetGameObject().GetComponent<engine::SpriteRenderer>();
    EXPECT_FLOAT_EQ(renderer->color.a, 1.0f);
    host.StepSeconds(1.0);
    EXPECT_GT(Scale(0), 0.1f);
    EXPECT_LT(Scale(0), 0.4f);
    EXPECT_LT(renderer->color.a, 1.0f);
    EXPECT_TRUE(Shown(0));
    host.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(Scale(0), 0.4f);
    EXPECT_FALSE(Shown(0));
}

}  // namespace
