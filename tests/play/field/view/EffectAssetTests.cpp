/*
 * Tests the decorations that react during a play: gear panels placed at the field's bottom
 * corners, particle backgrounds, and sprites that fade with the background state. Gear panels are
 * copied from an inactive gear and handed the field, after which their parent, offset, colours and
 * rotation are read. The state-driven assets are built directly and sent a sequence of states,
 * with the host stepping time between them. Those steps are cumulative, so each expectation
 * depends on the waits before it.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/UiEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/UiTestKit.h"
#include "play/field/screen/ControlIngamePanelUI.h"
#include "play/field/view/hud/ControlIngameGear.h"
#include "play/field/view/ControlIngamePanel.h"
#include "play/field/view/ControlPlayEffectAssets.h"

namespace {

using Tonvale::UI::BackgroundState;
using Tonvale::UI::ControlPlayBackgroundGradient;
using Tonvale::UI::ControlPlayBackgroundParticle;
using Tonvale::UI::ControlPlayBackgroundTexture;
using Tonvale::UI::ControlPlayEffectParticleBackground;
using Tonvale::UI::ControlPlayEffectSpriteBackground;
using Tonvale::UI::RectPosition;

// Play on awake is off, so a system found emitting was started by the asset under test. A cycle
// lasts one second, which the waits in the state test rely on.
engine::ParticleSystem& MakeEffectParticles(engine::GameObject& parent, const char* name) {
    auto& particles = engine::GameObject::Create(name, &parent)->AddComponent<engine::ParticleSystem>();
    particles.playOnAwake = false;
    particles.duration = 1.0f;
    particles.startLifetime = 0.5f;
    return particles;
}

// A field with its bottom corners, and a gear whose effect panels are a gradient at the right corner
// and a texture at the left one.
class EffectAssets : public ::testing::Test {
protected:
    void SetUp() override {
        auto& viewObject = uikit::MakeRect(canvas, "IngamePanel", {0, 0}, {1280, 720});
        view = &viewObject.AddComponent<Tonvale::UI::ControlIngamePanel>();
        ui = &viewObject.AddComponent<Tonvale::UI::ControlIngamePanelUI>();
        view->UI = ui;
        // The corners have no size and lie at x -500 and 500, so a panel's distance from its
        // corner can be read directly as an offset.
        ui->leftbot = &uikit::RectOf(uikit::MakeRect(viewObject, "leftbot", {-500, -300}, {0, 0}));
        ui->rightbot = &uikit::RectOf(uikit::MakeRect(viewObject, "rightbot", {500, -300}, {0, 0}));
        gear = engine::Build("Gear", [](engine::GameObject& root) {
            auto& gearPart = root.AddComponent<Tonvale::UI::ControlIngameGear>();
            auto gradientObject = engine::Build("Gradient", [](engine::GameObject& object) {
                object.AddComponent<engine::RectTransform>().SetSizeDelta({200, 200});
                object.AddComponent<engine::Image>();
                auto& gradient = object.AddComponent<ControlPlayBackgroundGradient>();
                gradient.UIGradient = &object.AddComponent<engine::UiGradient>();
                gradient.UIGradient->direction = engine::UiGradient::Direction::Diagonal;
                gradient.rectPosition = RectPosition::BOTTOM_RIGHT;
                gradient.DecoDistance = 30.0f;
                gradient.rotation = {0.0f, 0.0f, 15.0f};
                // A scale other than 1 on the source lets the placement test show that
                // InitPlayEffect resets it.
                object.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
            }, &root);
            auto textureObject = engine::Build("Texture", [](engine::GameObject& object) {
                object.AddComponent<engine::RectTransform>().SetSizeDelta({100, 100});
                object.AddComponent<engine::Image>();
                auto& texture = object.AddComponent<ControlPlayBackgroundTexture>();
                texture.rectPosition = RectPosition::BOTTOM_LEFT;
                texture.DecoDistance = 30.0f;
            }, &root);
            // The order matters to the tests: index 0 is the gradient and index 1 the texture.
            gearPart.ControlPlayEffectPanels = {gradientObject->GetComponent<ControlPlayBackgroundGradient>(),
                                                textureObject->GetComponent<ControlPlayBackgroundTexture>()};
        }, &canvas);
        // The gear only serves as a source for copies, so it stays inactive and PlacePanel
        // activates each copy.
        gear->SetActive(false);
    }
    // What a play does with the gear's panels: a copy of each, given the field.
    template <class Asset>
    Asset& PlacePanel(size_t index, bool lunatic) {
        const auto& panels = gear->GetComponent<Tonvale::UI::ControlIngameGear>()->ControlPlayEffectPanels;
        auto copy = engine::Instantiate(panels.at(index)->GetGameObject(), &canvas);
        copy->SetActive(true);
        auto* asset = copy->GetComponent<Asset>();
        asset->InitPlayEffect(*view, lunatic);
        return *asset;
    }

    engine::TestHost host;
    engine::GameObject& canvas = uikit::MakeCanvas();
    Tonvale::UI::ControlIngamePanel* view = nullptr;
    Tonvale::UI::ControlIngamePanelUI* ui = nullptr;
    engine::Ref<engine::GameObject> gear;
};

TEST_F(EffectAssets, GearPanelsSitOutwardOfTheBottomCorners) {
    // BOTTOM_RIGHT with a DecoDistance of 30 gives a local x of +30 and a y of 0. The angle of 15
    // comes from the panel's own rotation field.
    auto& gradient = PlacePanel<ControlPlayBackgroundGradient>(0, false);
    EXPECT_EQ(gradient.GetTransform().Parent(), ui->rightbot.Get());
    EXPECT_EQ(gradient.GetTransform().LocalScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_FLOAT_EQ(gradient.GetTransform().LocalPosition().x, 30.0f);
    EXPECT_FLOAT_EQ(gradient.GetTransform().LocalPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(gradient.GetTransform().LocalEulerAngles().z, 15.0f);
    EXPECT_NEAR(gradient.GetTransform().Position().x, ui->rightbot->Position().x + 30.0f, 0.01f);

    // The same distance on the left corner is applied with the opposite sign, giving -30, so both
    // panels move away from the middle of the field.
    auto& texture = PlacePanel<ControlPlayBackgroundTexture>(1, true);
    EXPECT_EQ(texture.GetTransform().Parent(), ui->leftbot.Get());
    EXPECT_FLOAT_EQ(texture.GetTransform().LocalPosition().x, -30.0f);
    EXPECT_NEAR(texture.GetTransform().Position().x, ui->leftbot->Position().x - 30.0f, 0.01f);
}

TEST_F(EffectAssets, TheGradientTakesTheLunaticColoursAndTurns) {
    auto& plain = PlacePanel<ControlPlayBackgroundGradient>(0, false);
    EXPECT_EQ(plain.UIGradient->color1, engine::Color::White());
    EXPECT_EQ(plain.UIGradient->color4, engine::Color::White());

    // A second copy of the same panel with only the flag changed, so the difference in colours
    // comes from the lunatic argument.
    auto& lunatic = PlacePanel<ControlPlayBackgroundGradient>(0, true);
    EXPECT_EQ(lunatic.UIGradient->color1, engine::Color::FromBytes(0x00, 0x44, 0x4E));
    EXPECT_EQ(lunatic.UIGradient->color2, engine::Color::FromBytes(0x8D, 0x5F, 0xAE));
    EXPECT_EQ(lunatic.UIGradient->color3, engine::Color::FromBytes(0x71, 0x42, 0x83));
    EXPECT_EQ(lunatic.UIGradient->color4, engine::Color::FromBytes(0xC7, 0x44, 0x4E));

    const float before = lunatic.UIGradient->rotation;
    host.StepSeconds(0.5);
    // Half a second at 120 degrees a second is 60 degrees. The tolerance of 2.5 degrees allows for
    // about 0.02 s of difference in the stepped time.
    EXPECT_NEAR(lunatic.UIGradient->rotation - before, 60.0f, 2.5f);  // 120 degrees a second
}

TEST_F(EffectAssets, AParticleBackgroundPlaysItsSystems) {
    auto root = engine::GameObject::Create("ParticleBackground");
    auto& background = root->AddComponent<ControlPlayBackgroundParticle>();
    background.Particles = {&MakeEffectParticles(*root, "A"), &MakeEffectParticles(*root, "B")};
    // Neither system starts by itself, so this call must start both.
    background.InitPlayBackground();
    for (const auto& particles : background.Particles) EXPECT_TRUE(particles->IsEmitting());
}

TEST_F(EffectAssets, AStateParticleFollowsItsFlags) {
    auto root = engine::GameObject::Create("StateParticle");
    auto& asset = root->AddComponent<ControlPlayEffectParticleBackground>();
    asset.Particle = &MakeEffectParticles(*root, "Particle");
    // Only this flag is set, so STATE_40 and STATE_100 below stand for states in which the
    // particle is unwanted.
    asset.State_70 = true;

    // Without the loop flag a set flag plays and a clear one stops.
    asset.SetBackgroundState(BackgroundState::STATE_70);
    EXPECT_TRUE(asset.Particle->IsEmitting());
    asset.SetBackgroundState(BackgroundState::STATE_40);
    EXPECT_FALSE(asset.Particle->IsEmitting());

    // With it the looping follows the flag; a cleared loop ends its cycle by itself.
    asset.isLoop = true;
    asset.SetBackgroundState(BackgroundState::STATE_70);
    EXPECT_TRUE(asset.Particle->loop);
    EXPECT_TRUE(asset.Particle->IsEmitting());
    // Stops part of the way into the one-second cycle, so that the loop is cleared while the
    // system still has emission left to do.
    host.StepSeconds(0.3);
    asset.SetBackgroundState(BackgroundState::STATE_100);
    EXPECT_FALSE(asset.Particle->loop);
    EXPECT_TRUE(asset.Particle->IsEmitting());
    // Well past the end of the cycle. With looping still on, the system would be emitting here.
    host.StepSeconds(2.0);
    EXPECT_FALSE(asset.Particle->IsEmitting());
}

TEST_F(EffectAssets, StateSpritesFadeInInTheirStatesAndOutInTheOthers) {
    auto root = engine::GameObject::Create("StateSprites");
    auto& asset = root->AddComponent<ControlPlayEffectSpriteBackground>();
    auto& sprite = engine::GameObject::Create("Sprite", root.Get())->AddComponent<engine::SpriteRenderer>();
    // Both targets begin at the asset's own fade-out colour, so the first fade in runs its full
    // range.
    sprite.color = asset.colorFadeOut;
    auto& image = uikit::MakeImage(canvas, "Image", {0, 0}, {10, 10}, asset.colorFadeOut);
    // The world sprite and the UI image sit in separate lists, and the checks on both show that
    // one state change drives the two alike.
    asset.SpriteEffectList = {&sprite};
    asset.SpriteEffectUIList = {&image};
    asset.State_70 = true;

    asset.SetBackgroundState(BackgroundState::STATE_70);
    host.StepSeconds(1.0);
    for (float alpha : {sprite.color.a, image.color.a}) {
        EXPECT_GT(alpha, 0.0f);
        EXPECT_LT(alpha, 1.0f);
    }
    // Half-way through the fade in, the fade out takes over and ends after half a second.
    asset.SetBackgroundState(BackgroundState::STATE_40);
    host.StepSeconds(0.55);
    EXPECT_FLOAT_EQ(sprite.color.a, 0.0f);
    EXPECT_FLOAT_EQ(image.color.a, 0.0f);
    // Waits beyond the moment when the interrupted fade in would have finished: 1.0 + 0.55 + 1.0 s
    // is more than its 2 s. An alpha still at 0 shows that the fade in was stopped and not merely
    // covered.
    host.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(sprite.color.a, 0.0f);

    asset.SetBackgroundState(BackgroundState::STATE_70);
    // The full fade in takes 2 s, and the extra 0.05 s makes sure its last step has run before the
    // exact comparison with white.
    host.StepSeconds(2.05);
    EXPECT_EQ(sprite.color, engine::Color::White());
    EXPECT_EQ(image.color, engine::Color::White());
}

}  // namespace
