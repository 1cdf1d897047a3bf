/*
 * Drives the decorative UI components frame by frame through a simulated host and checks the
 * values they leave behind. The tests share a fixture holding the host and a canvas; each one
 * builds its objects, wires the component's fields by hand, triggers the effect and then steps
 * time. Expected values come from working out the motion: a fixed step per frame, a geometric
 * approach, a sine of the clock, or a duration. Tests that need round numbers set a frame of 0.1
 * seconds first, and the others run at the host's own frame length.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Spline.h"
#include "engine/anim/UiEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Util.h"
#include "ui/kit/effects/ControlAirstripEffect.h"
#include "ui/kit/effects/ControlAirstripEffectItem.h"
#include "ui/kit/effects/ControlCompleteStamp.h"
#include "ui/kit/effects/ControlFlashImage.h"
#include "ui/kit/effects/ControlGameStartButton.h"
#include "ui/kit/effects/ControlImageTileMove.h"
#include "ui/kit/effects/ControlKiwi.h"
#include "ui/kit/effects/ControlTextOutlineRainbow.h"
#include "ui/kit/effects/EffectFadeOnOff.h"
#include "ui/kit/effects/UIGradientEx.h"
#include "ui/kit/effects/ZQEffectYggdrassilSplineControl.h"
#include "ui/kit/widgets/CImage.h"

using namespace engine;
using namespace Tonvale::UI;

namespace {

// Compares channel by channel with a small tolerance, because blended and sine-driven colours are
// float results that need not match bit for bit. A failure also names the channel that is off.
void ExpectColorNear(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

// Members are initialised in declaration order, so host is already constructed when the canvas
// initialiser runs. Keep host above canvas.
class DecorativeEffects : public ::testing::Test {
protected:
    // The effect base keeps state that outlives a single test, so it is reset here. GoogleTest
    // calls TearDown before the fixture's members are destroyed, so host and canvas still exist at
    // this point.
    void TearDown() override { UiEffectBase::Reset(); }

    TestHost host;
    GameObject* canvas = &uikit::MakeCanvas();
};

TEST_F(DecorativeEffects, AFlashStartsWhiteAndIsGoneAfterATwentiethOfAMinuteAtSixtyFrames) {
    auto& image = uikit::MakeImage(*canvas, "Flash", {}, {100, 100});
    auto& flash = image.GetGameObject().AddComponent<ControlFlashImage>();
    // The test adds no UiEffect itself. Adding ControlFlashImage has to bring one along, set to
    // Add colour mode with no other effect and a factor of 0, so the image looks normal until a
    // flash runs.
    auto* effect = image.GetGameObject().GetComponent<UiEffect>();
    ASSERT_TRUE(effect);
    EXPECT_EQ(flash.UiEffect.Get(), effect);
    EXPECT_EQ(effect->colorMode, UiEffect::ColorMode::Add);
    EXPECT_EQ(effect->effectMode, UiEffect::EffectMode::None);
    EXPECT_EQ(effect->blurMode, UiEffect::BlurMode::None);
    EXPECT_EQ(effect->colorFactor, 0.0f);

    // The task runs up to its first wait inside Run, so the factor is already 1 before any frame
    // is stepped.
    TaskHandle task = engine::Run(flash.FlashImage());
    EXPECT_EQ(effect->colorFactor, 1.0f);
    int frames = 0;
    // The factor falls evenly by 0.05 a frame: 1 - 10 * 0.05 = 0.5 at frame 10, and 0 at frame 20.
    // The cap of 40 makes a task that never ends fail the count below instead of hanging the test
    // run.
    while (!task.IsDone() && frames < 40) {
        host.Step();
        ++frames;
        if (frames == 10) {
            EXPECT_NEAR(effect->colorFactor, 0.5f, 1e-4f);
        }
    }
    EXPECT_EQ(frames, 20);
    EXPECT_EQ(effect->colorFactor, 0.0f);

    // Without its effect it does nothing.
    DestroyImmediate(effect);
    TaskHandle idle = engine::Run(flash.FlashImage());
    EXPECT_TRUE(idle.IsDone());
}

TEST_F(DecorativeEffects, TilesSlideAndWrapRoundTheMaximumAndTheBlurIsSet) {
    // With 0.1 second frames, a speed of 150 moves the tile by exactly 15 a frame.
    host.SetFrameSeconds(0.1);
    for (bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal);
        auto& chain = uikit::MakeImage(*canvas, "Chain", {}, {100, 100});
        Ref<GameObject> object = Build("Tiles", [&](GameObject& root) {
            root.AddComponent<RectTransform>();
            auto& tiles = root.AddComponent<ControlImageTileMove>();
            tiles.RectImage = chain.GetRectTransform();
            tiles.ImageChain = &chain;
            tiles.MaxMoveValue = 100;
            tiles.Speed = 150;
            tiles.TileMove = true;
            tiles.isHorizonMove = horizontal;
            tiles.MotionBlurValue = 0.25f;
        }, canvas);
        // The fields are filled in the build callback, so they are set by the time the component
        // is looked up here. The material must exist already, before the first step.
        auto* tiles = object->GetComponent<ControlImageTileMove>();
        ASSERT_TRUE(tiles->Material);
        std::vector<float> seen;
        for (int i = 0; i < 7; ++i) {
            host.Step();
            const Vector3 at = chain.GetTransform().LocalPosition();
            seen.push_back(horizontal ? at.x : at.y);
            // Movement stays on one axis: the other coordinate must remain exactly 0 in both
            // directions.
            EXPECT_EQ(horizontal ? at.y : at.x, 0.0f);
        }
        // Six steps of 15 reach 90. The seventh would give 105, which passes the maximum of 100
        // and wraps to 5. The remainder is kept rather than dropped to 0, so the slide shows no
        // jump.
        const float expected[] = {15, 30, 45, 60, 75, 90, 5};
        for (int i = 0; i < 7; ++i) EXPECT_NEAR(seen[i], expected[i], 1e-3f) << i;
        EXPECT_EQ(chain.material->GetFloat("_MotionBlurDist"), 0.25f);
        // Both passes use the same object names on the same canvas, so the first pair is removed
        // at once before the second is built.
        DestroyImmediate(object.Get());
        DestroyImmediate(&chain.GetGameObject());
    }
}

TEST_F(DecorativeEffects, TheStartButtonsHoverEasesInAndOut) {
    auto& image = uikit::MakeImage(*canvas, "Start", {}, {200, 100});
    auto& animator = image.GetGameObject().AddComponent<Animator>();
    auto& button = image.GetGameObject().AddComponent<ControlGameStartButton>();
    EXPECT_EQ(button.animatorButton.Get(), &animator);
    PointerEventData data;
    button.OnPointerEnter(data);
    host.Step(10);
    // Each frame closes a tenth of the gap to 1, leaving 0.9^10 = 0.349 of it after ten frames.
    EXPECT_NEAR(button.phase, 1.0f - std::pow(0.9f, 10.0f), 1e-5f);  // 0.65
    EXPECT_NEAR(animator.GetFloat("phase"), button.phase, 1e-6f);
    button.OnPointerExit(data);
    EXPECT_FALSE(button.isOver);
    host.Step(10);
    // Leaving shrinks the phase by a tenth a frame from where it stood, not from 1: 0.651 * 0.349
    // = 0.227. An exit halfway through the ease therefore causes no jump.
    EXPECT_NEAR(button.phase, (1.0f - std::pow(0.9f, 10.0f)) * std::pow(0.9f, 10.0f), 1e-5f);

    // A finger held on it is over it.
    host.PressTouch(TestHost::ScreenCentre(image.GetGameObject()));
    host.Step();
    EXPECT_TRUE(button.isOver);
}

TEST_F(DecorativeEffects, TheGradientAtAngleZeroRunsFromColourTwoAtTheBottomToColourOneAtTheTop) {
    auto& image = uikit::MakeImage(*canvas, "Gradient", {}, {100, 60});
    auto& gradient = image.GetGameObject().AddComponent<UIGradientEx>();
    gradient.m_color1 = {1, 0, 0, 1};
    gradient.m_color2 = {0, 0, 1, 1};
    host.Step();
    auto drawn = host.Recorder().CommandsFrom(image.GetGameObject().InstanceID());
    ASSERT_EQ(drawn.size(), 1u);
    const Rect screen = TestHost::ScreenRect(image.GetGameObject());
    const auto& vertices = host.Recorder().Vertices();
    // A plain quad command would carry no separate corner colours to inspect. FAIL returns from
    // the test, so the loop below reads vertices only for a command that has them.
    if (drawn[0]->kind == RecordingRenderer::Command::Kind::Quad) {
        FAIL() << "a gradient needs per-vertex colours";
    }
    int checked = 0;
    for (int i = 0; i < drawn[0]->vertexCount; ++i) {
        const Vertex& v = vertices[drawn[0]->firstVertex + i];
        // Vertices are sorted by height rather than by index, so the check does not depend on the
        // order in which the corners are emitted.
        const bool bottom = std::abs(v.position.y - screen.y) < 0.01f;
        ExpectColorNear(v.color, bottom ? gradient.m_color2 : gradient.m_color1);
        ++checked;
    }
    // Guards against the loop passing with nothing to check: one quad has exactly four corners.
    EXPECT_EQ(checked, 4);

    // t = y / h + 0.5 at angle 0; at 90 degrees the left takes colour 2 and the right colour 1.
    struct Case {
        float angle;
        Vector2 at;
        float t;
    };
    // Positions are fractions of the rect, while y in the formula is measured from the centre. At
    // 0.75 of a height of 60, y is 15, and 15 / 60 + 0.5 = 0.75. Turning by 180 degrees flips the
    // ends, so the bottom gives 1. At 45 degrees the top right corner still lands on 1 although
    // the rect is not square.
    const Case cases[] = {{0, {0.5f, 0.0f}, 0.0f}, {0, {0.2f, 0.75f}, 0.75f}, {90, {0.0f, 0.5f}, 0.0f}, {90, {1.0f, 0.3f}, 1.0f},
                          {180, {0.5f, 0.0f}, 1.0f}, {45, {1.0f, 1.0f}, 1.0f}};
    for (const auto& c : cases) {
        gradient.m_angle = c.angle;
        EXPECT_NEAR(gradient.BlendAt(c.at, {100, 60}), c.t, 1e-5f) << c.angle;
    }
}

TEST_F(DecorativeEffects, TheStampLandsFromDoubleSizeAndSettles) {
    auto& image = uikit::MakeRect(*canvas, "Stamp", {}, {100, 100}).AddComponent<CImage>();
    auto& stamp = uikit::MakeRect(*canvas, "StampHolder", {}, {100, 100}).AddComponent<ControlCompleteStamp>();
    stamp.ImageStamp = &image;
    stamp.AnimationCompleteStamp();
    // The start state is applied inside the call itself, with no frame in between, so the stamp is
    // never drawn at full opacity and double size.
    EXPECT_EQ(image.color.a, 0.0f);
    EXPECT_EQ(image.GetTransform().LocalScale().x, 2.0f);
    host.StepSeconds(0.1);
    // The scale drops from 2 past its resting size to about 0.9 and then grows back to 1. By the
    // low point the stamp is fully opaque.
    EXPECT_NEAR(image.GetTransform().LocalScale().x, 0.9f, 0.02f);
    EXPECT_NEAR(image.color.a, 1.0f, 1e-4f);
    host.StepSeconds(0.15);
    EXPECT_FLOAT_EQ(image.GetTransform().LocalScale().x, 1.0f);
}

TEST_F(DecorativeEffects, AStripGrowsInAndFadesOutAndOtherIndicesAreIgnored) {
    auto& strip = uikit::MakeImage(*canvas, "Strip", {}, {50, 50});
    strip.GetGameObject().SetActive(false);
    auto& holder = uikit::MakeRect(*canvas, "Strips", {}, {100, 100});
    auto& item = holder.AddComponent<ControlAirstripEffectItem>();
    item.ImageAirstrip = &strip;
    auto& effect = holder.AddComponent<ControlAirstripEffect>();
    effect.ControlAirstripEffectList = {&item};

    effect.ShowAirstripEffect(0);
    EXPECT_TRUE(strip.GetGameObject().ActiveSelf());
    // Showing activates the hidden strip and resets it to width 5 and height 0 straight away. Only
    // the height is animated afterwards.
    EXPECT_EQ(strip.GetRectTransform()->SizeDelta(), (Vector2{5, 0}));
    host.StepSeconds(0.5);
    // Half of the one second growth gives half of 4096. The wide tolerance allows for a frame more
    // or less, since a sixtieth of a second alone adds about 68.
    EXPECT_NEAR(strip.GetRectTransform()->SizeDelta().y, 2048.0f, 80.0f);  // linear
    host.StepSeconds(0.55);
    EXPECT_EQ(strip.GetRectTransform()->SizeDelta(), (Vector2{5, 4096}));

    // The list holds one item, so 3 lies past its end and -1 before its start. Neither may reach
    // an item or read outside the list.
    effect.ShowAirstripEffect(3);
    effect.HideAirstripEffect(-1);
    effect.HideAllAirstripEffect();
    host.StepSeconds(0.25);
    // Halfway through the fade the object must still be active, otherwise the strip would vanish
    // instead of fading. It is switched off only once its alpha has reached 0.
    EXPECT_TRUE(strip.GetGameObject().ActiveSelf());
    host.StepSeconds(0.3);
    EXPECT_FALSE(strip.GetGameObject().ActiveSelf());
    EXPECT_EQ(strip.color.a, 0.0f);
}

TEST_F(DecorativeEffects, TheRainbowOutlineFollowsTheClockAndClearsWhenDisabled) {
    auto& text = uikit::MakeRect(*canvas, "Title", {}, {100, 40}).AddComponent<Text>();
    auto& outline = text.GetGameObject().AddComponent<UiOutline>();
    auto& rainbow = text.GetGameObject().AddComponent<ControlTextOutlineRainbow>();
    EXPECT_EQ(rainbow.OutlineSelf.Get(), &outline);
    host.Step(7);
    // The colour angle comes from the clock since start, at 4 radians a second, so a full cycle
    // takes about 1.57 seconds. The channels run a third of a turn apart: at t = 0 they would be
    // 0.5, 0.933 and 0.067.
    const float t = 4.0f * Time::TimeSinceStart();
    const float third = 2.0f * std::numbers::pi_v<float> / 3.0f;
    ExpectColorNear(outline.effectColor, {0.5f + 0.5f * std::sin(t), 0.5f + 0.5f * std::sin(t + third),
                                          0.5f + 0.5f * std::sin(t + 2 * third), 1.0f});
    rainbow.SetEnabled(false);
    // Disabling clears alpha as well as the colour, so no outline stays behind frozen at its last
    // hue.
    EXPECT_EQ(outline.effectColor, (Color{0, 0, 0, 0}));
}

TEST_F(DecorativeEffects, TheSplineEffectWaitsThenRunsAPassInSplineSpeedSecondsAndStartsOver) {
    auto curveObject = GameObject::Create("Curve");
    auto& curve = curveObject->AddComponent<SplineCurve>();
    // A straight line of length 100 makes position easy to check: x is 100 times the ratio, so 0.5
    // means x = 50.
    curve.points = {{0, 0, 0}, {100, 0, 0}};
    auto cursorObject = GameObject::Create("Cursor", curveObject.Get());
    auto& cursor = cursorObject->AddComponent<SplineCursor>();
    cursor.curve = &curve;
    auto body = GameObject::Create("Body");
    body->SetActive(false);
    Ref<GameObject> object = Build("Spline", [&](GameObject& root) {
        auto& control = root.AddComponent<ZQEffectYggdrassilSplineControl>();
        control.SplineCurve = &curve;
        control.EffectBody = body;
        control.SplineSpeed = 1.0f;
    });
    auto* control = object->GetComponent<ZQEffectYggdrassilSplineControl>();
    // The cursor is never assigned. The control finds it from the curve it was given, where it
    // sits on a child object.
    EXPECT_EQ(control->m_pCursor.Get(), &cursor);
    host.SetFrameSeconds(0.1);
    // Just short of two seconds the first wait is still on, so the cursor has not moved and the
    // body stays hidden.
    host.StepSeconds(1.95);
    EXPECT_EQ(cursor.DistanceRatio(), 0.0f);
    EXPECT_FALSE(body->ActiveSelf());
    host.StepSeconds(0.6);
    EXPECT_TRUE(body->ActiveSelf());
    // A pass takes one second here, so roughly half of it is done. The loose bounds leave room for
    // the frame on which the wait ends.
    EXPECT_GT(cursor.DistanceRatio(), 0.3f);
    EXPECT_LT(cursor.DistanceRatio(), 0.7f);
    EXPECT_NEAR(cursor.GetTransform().Position().x, 100.0f * cursor.DistanceRatio(), 0.5f);
    ASSERT_TRUE(host.StepUntil([&] { return cursor.DistanceRatio() >= 1.0f; }, 20));
    host.StepSeconds(1.0);
    // The pause is over: back at the start, hidden for a frame, then on its way again.
    EXPECT_EQ(cursor.DistanceRatio(), 0.0f);
    EXPECT_FALSE(body->ActiveSelf());
    host.Step();
    EXPECT_TRUE(body->ActiveSelf());
    EXPECT_GT(cursor.DistanceRatio(), 0.0f);
}

TEST_F(DecorativeEffects, FadeOnOffSwitchesTheLoopingOfEverySystemUnderIt) {
    auto root = GameObject::Create("Effect");
    auto& first = GameObject::Create("A", root.Get())->AddComponent<ParticleSystem>();
    auto hidden = GameObject::Create("B", root.Get());
    hidden->SetActive(false);
    // This system sits on an inactive object, so the search for systems has to include inactive
    // children.
    auto& second = hidden->AddComponent<ParticleSystem>();
    first.Play();
    auto& fade = root->AddComponent<EffectFadeOnOff>();
    // The list is filled by the time AddComponent returns, which is why both systems are created
    // before the fade component.
    ASSERT_EQ(fade.m_listParticleSystem.size(), 2u);
    fade.DoEffectFadeOnOff(false);
    EXPECT_FALSE(first.loop);
    EXPECT_FALSE(second.loop);
    fade.DoEffectFadeOnOff(true);
    EXPECT_TRUE(first.loop);
    EXPECT_TRUE(second.loop);
    // Switching back on restores the loop flags only. The first system was playing before the
    // switch off and is not started again.
    EXPECT_FALSE(first.IsEmitting());
}

TEST_F(DecorativeEffects, TheKiwiHopsAwayWhenLetGoAndLeavesABurstWhereItSat) {
    VodiVoza::LoomTask::Init();
    // The hop range follows these two shared sizes: 1280 / 2 - 100 = 540 and 720 / 2 - 100 = 260,
    // the bounds checked after the tap.
    Tonvale::Util::convertedWidth = 1280;
    Tonvale::Util::convertedHeight = 720;
    Ref<GameObject> burst = Build("Burst", [](GameObject& root) {
        root.AddComponent<RectTransform>();
        auto& particles = root.AddComponent<ParticleSystem>();
        particles.loop = false;
        particles.duration = 0.5f;
        particles.startLifetime = MinMax(0.2f, 0.2f);
        particles.playOnAwake = false;
    }, canvas);
    // The template itself stays hidden; the burst that appears is a separate object held in
    // ParticleList.
    burst->SetActive(false);
    auto& kiwiImage = uikit::MakeImage(*canvas, "Kiwi", {300, 200}, {80, 80});
    auto& kiwi = kiwiImage.GetGameObject().AddComponent<ControlKiwi>();
    kiwi.EffectTemplate = burst;
    host.Step();

    // Moving a finger over it without pressing does not count.
    PointerEventData hover;
    kiwi.OnPointerEnter(hover);
    EXPECT_FALSE(kiwi.isEnter);

    ASSERT_TRUE(host.Tap("Canvas/Kiwi"));
    host.Step();
    ASSERT_EQ(kiwi.ParticleList.size(), 1u);
    GameObject* effect = kiwi.ParticleList[0].Get();
    EXPECT_TRUE(effect->ActiveSelf());
    EXPECT_EQ(effect->Parent(), canvas);
    // The burst stays at the spot the kiwi left, which shows that its position is taken before the
    // hop. Its parent is the canvas, so it does not travel with the kiwi.
    EXPECT_EQ(effect->GetTransform().LocalPosition().x, 300.0f);
    EXPECT_EQ(effect->GetTransform().LocalPosition().y, 200.0f);
    const Vector3 hop = kiwi.GetTransform().LocalPosition();
    EXPECT_NE(hop.x, 300.0f);
    EXPECT_GE(hop.x, -540.0f);
    EXPECT_LE(hop.x, 540.0f);
    EXPECT_GE(hop.y, -260.0f);
    EXPECT_LE(hop.y, 260.0f);
    EXPECT_FALSE(kiwi.isEnter);

    // The burst emits for 0.5 seconds and its particles live 0.2 more, so it should be hidden
    // after about 0.7 seconds, well within the limit.
    ASSERT_TRUE(host.StepUntil([&] { return !effect->ActiveSelf(); }, 120));
    // Sets the pressed state by hand, because an exit counts only after an accepted enter and the
    // plain hover above is refused.
    kiwi.isEnter = true;
    kiwi.OnPointerExit(hover);
    host.Step();
    EXPECT_EQ(kiwi.ParticleList.size(), 1u);  // the hidden burst is used again
    EXPECT_TRUE(effect->ActiveSelf());
}

}  // namespace
