/*
 * Steps small visual components through frames under a test host and compares the transforms,
 * colours, sprites and visibility they leave with values worked out by hand. The results depend on
 * frame length: several tests set a quarter second, which adds up without rounding, and the others
 * use the host's own rate. Some components are made through Build, which fills their fields in a
 * callback, and long-running tasks are started with Run and stepped until done. TearDown clears
 * the effect and logging state that tests share.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/anim/Animation.h"
#include "engine/anim/UiEffects.h"
#include "engine/base/DateTime.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/kit/deco/AutoClose.h"
#include "ui/kit/deco/ButtonAnim.h"
#include "ui/kit/deco/ControlAnimationEventHandler.h"
#include "ui/kit/deco/ControlClockUIAnim.h"
#include "ui/kit/deco/ControlLunaticEffect.h"
#include "ui/kit/deco/ControlModeChangeAnimation.h"
#include "ui/kit/deco/ControlTextGlow.h"
#include "ui/kit/deco/DestroyHitParticle.h"
#include "ui/kit/deco/EventTimer.h"
#include "ui/kit/deco/ImageFlicker.h"
#include "ui/kit/deco/Particles.h"
#include "ui/kit/deco/Rotate.h"
#include "ui/kit/deco/ScrollRawImage.h"
#include "ui/kit/deco/ScrollSpriteRenderer.h"
#include "ui/kit/deco/Shake.h"
#include "ui/kit/deco/Shine.h"
#include "ui/kit/deco/SpriteSwapSpriteRendererAlpha.h"
#include "ui/kit/deco/SpriteSwapSpriteRendererAnimation.h"
#include "ui/kit/deco/SpriteSwapUiAnimation.h"
#include "ui/kit/deco/SwapColor.h"

using namespace engine;

namespace {

// Three distinct one-pixel sprites.
std::vector<std::shared_ptr<Sprite>> ThreeFrames() {
    // Tests compare sprites by pointer, so the vector from one call must be kept and reused: a
    // second call would make different sprites with the same shades.
    std::vector<std::shared_ptr<Sprite>> frames;
    for (uint8_t shade : {10, 20, 30}) frames.push_back(Sprite::Create(Texture::FromPixels(1, 1, {shade, shade, shade, 255})));
    return frames;
}

// Degrees about z in (-180, 180].
float TurnZ(const Transform& transform) {
    // The remainder keeps the sign of its input, so z lies between -360 and 360 and one correction
    // is enough: 350 becomes -10, -190 becomes 170, and -180 is moved to 180.
    float z = std::fmod(transform.LocalEulerAngles().z, 360.0f);
    if (z > 180.0f) z -= 360.0f;
    if (z <= -180.0f) z += 360.0f;
    return z;
}

class SmallComponents : public ::testing::Test {
protected:
    // The scrolling test installs a sink that writes to one of its local variables, so the sink
    // must not stay in place for later tests.
    void TearDown() override {
        UiEffectBase::Reset();
        Logger::SetSink(nullptr);
    }

    TestHost host;
    GameObject* canvas = &uikit::MakeCanvas();
};

// ---- Motion ----

TEST_F(SmallComponents, RotationsTurnByTheirSpeeds) {
    auto& spinner = uikit::MakeRect(*canvas, "Spinner", {}, {10, 10}).AddComponent<Tonvale::UI::Rotate>();
    auto& big = uikit::RectOf(uikit::MakeRect(*canvas, "Big", {}, {10, 10}));
    auto& longHand = uikit::RectOf(uikit::MakeRect(*canvas, "Long", {}, {10, 10}));
    auto& shortHand = uikit::RectOf(uikit::MakeRect(*canvas, "Short", {}, {10, 10}));
    auto& clock = uikit::MakeRect(*canvas, "Clock", {}, {10, 10}).AddComponent<ControlClockUIAnim>();
    clock.BigCircle = &big;
    clock.Long = &longHand;
    clock.Short = &shortHand;
    host.Step();  // the rotation starts: from here on each frame turns it
    host.StepSeconds(1.0);
    // The spinner and the big circle turn 10 degrees a second, the long hand 10 the other way and
    // the short hand 4. The tolerances allow for about one frame more or less: 10 / 60 is 0.17
    // degrees.
    EXPECT_NEAR(TurnZ(spinner.GetTransform()), 10.0f, 0.2f);
    EXPECT_NEAR(TurnZ(big), 10.0f, 0.25f);
    EXPECT_NEAR(TurnZ(longHand), -10.0f, 0.25f);
    EXPECT_NEAR(TurnZ(shortHand), 4.0f, 0.1f);
    spinner.ResetRotation();
    EXPECT_EQ(spinner.GetTransform().LocalEulerAngles(), Vector3{});
}

TEST_F(SmallComponents, AShakeStaysWithinItsStrengthAndEndsWhereItBegan) {
    auto& shake = uikit::MakeRect(*canvas, "Shaken", {40, 20}, {10, 10}).AddComponent<Shake>();
    shake.Duration = 0.5f;
    shake.Strength = 12.0f;
    shake.Vibrato = 20;
    shake.ShakeObject();
    bool moved = false;
    // Twenty-five frames at 60 a second are 0.42 s, inside the half-second shake, so each position
    // read belongs to a shake in progress.
    for (int i = 0; i < 25; ++i) {
        host.Step();
        const Vector3 at = shake.GetTransform().LocalPosition();
        const float dx = at.x - 40.0f, dy = at.y - 20.0f;
        EXPECT_LE(std::sqrt(dx * dx + dy * dy), 12.0f + 1e-3f);
        // Without this flag, a shake that never moved would pass the distance check as well.
        if (dx != 0.0f || dy != 0.0f) moved = true;
    }
    EXPECT_TRUE(moved);
    // Brings the total to about 0.62 s, past the duration, so the object must be back at exactly
    // its starting place.
    host.StepSeconds(0.2);
    EXPECT_EQ(shake.GetTransform().LocalPosition(), (Vector3{40, 20, 0}));
}

TEST_F(SmallComponents, AClickPopsTheButtonsImage) {
    auto& image = uikit::MakeImage(*canvas, "Button", {}, {100, 50});
    auto& button = image.GetGameObject().AddComponent<Button>();
    button.targetGraphic = &image;
    image.GetGameObject().AddComponent<ButtonAnim>();
    host.Step();
    ASSERT_TRUE(host.Tap("Canvas/Button"));
    float largest = 1.0f;
    int framesUp = 0;
    for (int i = 0; i < 20; ++i) {
        host.Step();
        const float scale = image.GetTransform().LocalScale().x;
        // The comparison is strict, so framesUp is the first frame at the peak: 0.1 s at 60 frames
        // a second is frame 6.
        if (scale > largest) {
            largest = scale;
            framesUp = i + 1;
        }
    }
    EXPECT_NEAR(largest, 1.1f, 1e-3f);
    EXPECT_NEAR(framesUp, 6, 1);  // a tenth of a second up
    EXPECT_FLOAT_EQ(image.GetTransform().LocalScale().x, 1.0f);
}

TEST_F(SmallComponents, ScrollingTexturesMoveByTheirVelocity) {
    host.SetFrameSeconds(0.25);
    auto& raw = uikit::MakeRect(*canvas, "Raw", {}, {10, 10}).AddComponent<RawImage>();
    auto& scroll = raw.GetGameObject().AddComponent<ScrollRawImage>();
    scroll.SetScrollVelocity({0.4f, -0.2f});
    auto texture = Texture::FromPixels(1, 1, {1, 2, 3, 4});
    scroll.SetRawImage(texture);
    EXPECT_EQ(raw.texture, texture);

    auto world = GameObject::Create("Sprite");
    auto& renderer = world->AddComponent<SpriteRenderer>();
    auto& sprite = world->AddComponent<ScrollSpriteRenderer>();
    sprite._x = 1.0f;
    // Two frames of a quarter second make 0.5 s, so a velocity of 0.4 moves the offset by 0.2,
    // -0.2 moves it by -0.1 and 1.0 moves it by 0.5.
    host.Step(2);
    EXPECT_NEAR(raw.uvRect.x, 0.2f, 1e-5f);
    EXPECT_NEAR(raw.uvRect.y, -0.1f, 1e-5f);
    EXPECT_EQ(raw.uvRect.width, 1.0f);
    EXPECT_NEAR(renderer.materialOffset.x, 0.5f, 1e-5f);

    std::vector<std::string> errors;
    Logger::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    auto bare = GameObject::Create("Bare");
    // This object has no SpriteRenderer to scroll, and that must be reported as one error.
    bare->AddComponent<ScrollSpriteRenderer>();
    host.Step();
    EXPECT_EQ(errors.size(), 1u);
}

// ---- Blinking ----

TEST_F(SmallComponents, FlickerAndGlowFollowTheClock) {
    struct Case {
        int speed;
        float range, cap, t, alpha;
    };
    const float s = std::sin(2.0f);
    // With a positive range, alpha is range / 2 * sin(speed * t) + 1 - range / 2: 0.2 * 0.909 +
    // 0.8 is 0.98. With a range of 0 it is the cap times the sine, without its sign: 0.6 * 0.909
    // is 0.55. The last case shows that a negative range uses the cap too, since the first formula
    // would give 1.5 at time 0.
    const Case cases[] = {{2, 0.4f, 0.0f, 1.0f, std::abs(0.2f * s + 0.8f)}, {2, 0.0f, 0.6f, 1.0f, std::abs(0.6f * s)},
                          {3, -1.0f, 0.5f, 0.0f, 0.0f}};
    auto& image = uikit::MakeImage(*canvas, "Flicker", {}, {10, 10}, {0.2f, 0.4f, 0.6f, 1.0f});
    auto& flicker = image.GetGameObject().AddComponent<ImageFlicker>();
    for (const auto& c : cases) {
        flicker.FilckerSpeed = c.speed;
        flicker.FlickerRange = c.range;
        flicker.FlickerMaxCap = c.cap;
        EXPECT_NEAR(flicker.AlphaAt(c.t), c.alpha, 1e-5f);
    }
    auto& text = uikit::MakeRect(*canvas, "Glow", {}, {10, 10}).AddComponent<Text>();
    auto& outline = text.GetGameObject().AddComponent<UiOutline>();
    outline.effectColor = {0.1f, 0.2f, 0.3f, 1.0f};
    text.GetGameObject().AddComponent<ControlTextGlow>();
    host.Step(5);
    const float t = Time::TimeSinceStart();
    // The flicker still has the last case's speed, range and cap, so its alpha is compared with
    // AlphaAt at the current time instead of a fixed number.
    EXPECT_NEAR(image.color.a, flicker.AlphaAt(t), 1e-5f);
    EXPECT_EQ(image.color.r, 0.2f);
    // The sine is moved into 0 to 1 and then scaled, so the outline's alpha runs between 0 and
    // 0.7.
    EXPECT_NEAR(outline.effectColor.a, (std::sin(t * 5.0f) + 1.0f) * 0.5f * 0.7f, 1e-5f);
    EXPECT_EQ(outline.effectColor.g, 0.2f);
}

TEST_F(SmallComponents, SwapColorBlinksBetweenWhiteAndClear) {
    host.SetFrameSeconds(0.25);
    auto& image = uikit::MakeImage(*canvas, "Blink", {}, {10, 10}, {0.5f, 0.5f, 0.5f, 1.0f});
    image.GetGameObject().AddComponent<SwapColor>();
    // White is expected before any frame, though the image was made grey, so the component must
    // set it as soon as it is added.
    EXPECT_EQ(image.color, Color::White());
    host.Step(3);  // 0.75 s: past 0.7
    EXPECT_EQ(image.color, (Color{0, 0, 0, 0}));
    host.Step(3);
    EXPECT_EQ(image.color, Color::White());
}

TEST_F(SmallComponents, AShineBreathesBetweenItsBoundsAndSwitchesOffWithItsObject) {
    host.SetFrameSeconds(0.25);
    auto& image = uikit::MakeImage(*canvas, "Shine", {}, {10, 10});
    auto& effect = image.GetGameObject().AddComponent<UiEffect>();
    // The effect starts in another mode, so finding Add below shows that Shine changed it.
    effect.colorMode = UiEffect::ColorMode::Multiply;
    Ref<GameObject> object = Build("ShineHolder", [&](GameObject& root) {
        auto& shine = root.AddComponent<Tonvale::UI::Shine>();
        shine.UiEffect = &effect;
        shine.MinValue = 0.25f;
        shine.MaxValue = 0.0f;  // counts as 1
        shine.IsActiveSelfDisable = true;
    }, canvas);
    auto* shine = object->GetComponent<Tonvale::UI::Shine>();
    EXPECT_EQ(effect.colorMode, UiEffect::ColorMode::Add);
    std::vector<float> values;
    for (int i = 0; i < 8; ++i) {
        host.Step();
        values.push_back(effect.colorFactor);
    }
    // Acceleration 0 counts as 1: a quarter a frame, up to 1, back down to 0.25, up again.
    const std::vector<float> expected = {0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 0.75f, 0.5f, 0.25f};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(values[i], expected[i], 1e-5f) << i;

    // With IsActiveSelfDisable set, SetEnable switches the holder object along with the effect, in
    // both directions.
    shine->SetEnable(false);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FALSE(effect.Enabled());
    shine->SetEnable(true);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_TRUE(effect.Enabled());
    EXPECT_EQ(shine->Value(), 0.0f);  // enabled again: from 0, going up
}

// ---- Timed visibility ----

TEST_F(SmallComponents, AutoCloseHidesInTheFirstFramePastFiveSeconds) {
    host.SetFrameSeconds(0.25);
    auto& object = uikit::MakeRect(*canvas, "Toast", {}, {10, 10});
    object.AddComponent<AutoClose>();
    // Twenty steps of 0.25 add up to 5 without rounding, so this tells reaching five seconds apart
    // from passing them.
    host.Step(20);  // exactly 5 s
    EXPECT_TRUE(object.ActiveSelf());
    host.Step();
    EXPECT_FALSE(object.ActiveSelf());
    // Showing the object again must restart the count, or it would vanish in the next frame.
    object.SetActive(true);
    host.Step(20);
    EXPECT_TRUE(object.ActiveSelf());
    host.Step();
    EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(SmallComponents, AnEventTimerShowsOnlyWhileTheEventRuns) {
    const int64_t now = 1'900'000'000;  // past 2038: the time needs 64 bits
    Clock::SetFixed(DateTime::FromUnixTimeSeconds(now));
    auto build = [&](int64_t start, int64_t end, bool setTimes) {
        return Build("Timer", [=](GameObject& root) {
            auto& timer = root.AddComponent<EventTimer>();
            if (setTimes) {
                timer.StartTime = start;
                timer.EndTime = end;
            }
        }, canvas);
    };
    Ref<GameObject> byDefault = build(0, 0, false);
    EXPECT_FALSE(byDefault->ActiveSelf());
    EXPECT_EQ(EventTimer::Now(), now);

    Ref<GameObject> running = build(now - 10, now + 10, true);
    EXPECT_TRUE(running->ActiveSelf());

    // At the end exactly: not started, yet the fixed step leaves it shown.
    Ref<GameObject> atEnd = build(now - 10, now, true);
    EXPECT_FALSE(atEnd->ActiveSelf());
    atEnd->SetActive(true);
    EXPECT_FALSE(atEnd->GetComponent<EventTimer>()->IsEventStart());
    host.Step(3);
    EXPECT_TRUE(atEnd->ActiveSelf());
    EXPECT_TRUE(running->ActiveSelf());

    // Eleven seconds on, the clock is one second past the end of the running event at now + 10.
    Clock::Advance(TimeSpan::FromSeconds(11));
    host.Step(3);
    EXPECT_FALSE(running->ActiveSelf());
    EXPECT_FALSE(atEnd->ActiveSelf());

    Ref<GameObject> early = build(now + 100, now + 200, true);
    // The clock stands at now + 11, well before the start at now + 100. Activated by hand, the
    // object must be hidden again by the timer itself.
    early->SetActive(true);
    host.Step(3);
    EXPECT_FALSE(early->ActiveSelf());
}

TEST_F(SmallComponents, HitParticlesGoAfterTheirTimeAndParticlesShowTheFirstTemplate) {
    auto hit = GameObject::Create("Hit");
    hit->AddComponent<DestroyHitParticle>().destroyTime = 0.5f;
    host.Step();
    // After 0.4 s the half second is not yet up, and after 0.6 s in total it is; a Ref tests false
    // once its object is destroyed.
    host.StepSeconds(0.4);
    EXPECT_TRUE(hit);
    host.StepSeconds(0.2);
    EXPECT_FALSE(hit);

    auto firstTemplate = Build("Sparks", [](GameObject& root) { root.tag = "Sparks"; });
    // The template is inactive, so an active child shows that the copy was switched on.
    firstTemplate->SetActive(false);
    auto holder = GameObject::Create("Holder");
    auto& particles = holder->AddComponent<Particles>();
    particles.ParticleList = {firstTemplate, nullptr};
    host.Step();
    EXPECT_EQ(particles.m_ParticleName, "Sparks");
    ASSERT_EQ(holder->ChildCount(), 1);
    EXPECT_EQ(holder->GetChild(0)->tag, "Sparks");
    EXPECT_TRUE(holder->GetChild(0)->ActiveSelf());
}

// ---- Sprite swaps ----

TEST_F(SmallComponents, ANonLoopingSwapShowsEachFrameOnceAndStopsOnTheLast) {
    host.SetFrameSeconds(0.25);
    const auto frames = ThreeFrames();
    auto& image = uikit::MakeImage(*canvas, "Flipbook", {}, {10, 10});
    image.SetSprite(frames[0]);
    Ref<GameObject> object = Build("Swap", [&](GameObject& root) {
        auto& swap = root.AddComponent<SpriteSwapUiAnimation>();
        swap.ImageSelf = &image;
        swap.SpriteList = frames;
        swap.IntervalTime = 0.3f;
        swap.IsNotLoop = true;
    }, canvas);
    auto* swap = object->GetComponent<SpriteSwapUiAnimation>();
    std::vector<std::shared_ptr<Sprite>> shown;
    for (int i = 0; i < 12; ++i) {
        host.Step();
        // Only changes are recorded, so the list gives the order of pictures and not one entry a
        // frame. A swap that looped would add the first sprite again within these 3 seconds.
        if (shown.empty() || shown.back() != image.GetSprite()) shown.push_back(image.GetSprite());
    }
    EXPECT_EQ(shown, frames);
    EXPECT_FALSE(swap->Enabled());
    EXPECT_EQ(image.GetSprite(), frames[2]);
}

TEST_F(SmallComponents, ALoopingSwapWrapsAndAPausedOneHolds) {
    host.SetFrameSeconds(0.25);
    const auto frames = ThreeFrames();
    auto world = Build("Renderer", [&](GameObject& root) {
        root.AddComponent<SpriteRenderer>();
        auto& swap = root.AddComponent<SpriteSwapSpriteRendererAnimation>();
        swap.SpriteList = frames;
        // The interval is shorter than a 0.25 s frame, so each frame moves on by one sprite: three
        // steps go to 1, 2 and back to 0.
        swap.IntervalTime = 0.2f;
    });
    auto* renderer = world->GetComponent<SpriteRenderer>();
    auto* swap = world->GetComponent<SpriteSwapSpriteRendererAnimation>();
    EXPECT_EQ(renderer->sprite, frames[0]);  // shown when created
    host.Step(3);
    EXPECT_EQ(renderer->sprite, frames[0]);  // wrapped
    swap->SetPause(true);
    // Four frames matter here: a swap that ignored the pause would end on sprite 1, whereas after
    // three it would be back at 0 and look as if it had held.
    host.Step(4);
    EXPECT_EQ(renderer->sprite, frames[0]);
    swap->SetPause(false);
    host.Step();
    // One sprite on, not several: the paused time must not be caught up.
    EXPECT_EQ(renderer->sprite, frames[1]);
    EXPECT_TRUE(swap->Enabled());
}

TEST_F(SmallComponents, TheCrossFadeSwapFadesTheNewFrameInOnTheOtherRenderer) {
    const auto frames = ThreeFrames();
    auto a = GameObject::Create("A");
    auto b = GameObject::Create("B");
    auto& first = a->AddComponent<SpriteRenderer>();
    auto& second = b->AddComponent<SpriteRenderer>();
    auto object = Build("Fade", [&](GameObject& root) {
        auto& swap = root.AddComponent<SpriteSwapSpriteRendererAlpha>();
        swap.SpriteRendererList = {&first, &second};
        swap.SpriteList = frames;
        swap.IntervalTime = 0.5f;
    });
    auto* swap = object->GetComponent<SpriteSwapSpriteRendererAlpha>();
    EXPECT_TRUE(swap->StartAnimation);
    EXPECT_EQ(first.sprite, frames[0]);
    EXPECT_EQ(first.color.a, 0.0f);
    EXPECT_EQ(second.color.a, 0.0f);
    host.StepSeconds(0.52);  // a swap, 0.5 s in: the first fade-in is cut short
    EXPECT_EQ(swap->SpriteRendererIndex, 1);
    EXPECT_EQ(second.sprite, frames[1]);
    EXPECT_EQ(first.sprite, frames[0]);
    // The time is now about 0.92 s, before the next swap at 1.0, so the second renderer is well
    // into its fade-in.
    host.StepSeconds(0.4);
    EXPECT_GT(second.color.a, 0.5f);
    EXPECT_LT(first.color.a, 0.5f);

    swap->StopAndFadeOutSprite();
    EXPECT_FALSE(swap->StartAnimation);
    EXPECT_EQ(swap->SpriteRendererIndex, 0);
    // Had the swaps gone on, they would have come at about 1.0 and 1.5 s, the later one giving the
    // second renderer a new sprite; finding frames[1] still there shows that they stopped.
    host.StepSeconds(0.6);
    EXPECT_EQ(first.color, swap->ColorClear);
    EXPECT_EQ(second.color, swap->ColorClear);
    EXPECT_EQ(second.sprite, frames[1]);  // no frame advances any more
}

// ---- Clips ----

std::shared_ptr<AnimationClip> ClipOf(const std::string& name, float length, std::vector<AnimationEvent> events = {}) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->events = std::move(events);
    clip->Finish();
    return clip;
}

TEST_F(SmallComponents, ClipHelpersPlayTheirClipsAndRunTheStepsEventsName) {
    auto object = GameObject::Create("Clips");
    auto& animation = object->AddComponent<Animation>();
    AnimationEvent second{0.2f, "OnAnimationAction", {1, 0.0f, ""}};
    // The handler below gets only actions 0 and 1, so index 5 points past the list and must be
    // passed over.
    AnimationEvent outside{0.3f, "OnAnimationAction", {5, 0.0f, ""}};
    animation.AddClip(ClipOf("CTR_LUNATIC", 0.5f, {second, outside}), "CTR_LUNATIC");
    animation.AddClip(ClipOf("CTR_MODE", 0.25f), "CTR_MODE");
    animation.defaultClip = "CTR_MODE";

    auto& handler = object->AddComponent<ControlAnimationEventHandler>();
    std::vector<int> ran;
    handler.AddAction([&] { ran.push_back(0); });
    handler.AddAction([&] { ran.push_back(1); });
    auto& lunatic = object->AddComponent<ControlLunaticEffect>();
    lunatic.AnimationSelf = &animation;
    TaskHandle play = engine::Run(lunatic.LunaticAnimationPlay());
    // At 0.4 s both events, at 0.2 and 0.3, are behind, but the 0.5 s clip is still playing. Only
    // action 1 may have run, and only once.
    host.StepSeconds(0.4);
    EXPECT_FALSE(play.IsDone());
    EXPECT_EQ(ran, std::vector<int>{1});
    ASSERT_TRUE(host.StepUntil([&] { return play.IsDone(); }, 20));

    auto& text = GameObject::CreateUI("Mode", object.Get())->AddComponent<Text>();
    auto& mode = object->AddComponent<ControlModeChangeAnimation>();
    mode.TextMode = &text;
    // The test never assigns this field, so the component must have found the Animation on its own
    // object.
    EXPECT_EQ(mode.AnimationChangeMode.Get(), &animation);
    // Difficulty 0 has no word of its own and falls back to the one for 6. The match is exact,
    // down to the small m in the text for 7.
    const std::pair<int, const char*> words[] = {{6, "ABYSS Mode!"}, {5, "irregular Mode!"}, {7, "COSMOS mode!"}, {0, "ABYSS Mode!"}};
    for (const auto& [difficulty, word] : words) {
        mode.Play(difficulty);
        EXPECT_EQ(text.GetText(), word);
    }
    EXPECT_TRUE(animation.IsPlaying("CTR_MODE"));
}

}  // namespace
