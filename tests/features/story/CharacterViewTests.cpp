#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonFigure.h"
#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/UiTestKit.h"
#include "features/story/characters/CharacterViewHelper.h"
#include "features/story/characters/ControlCharacterEffects.h"
#include "features/story/characters/ControlCharacterImage.h"
#include "features/story/characters/ControlCharacterParts.h"
#include "features/story/characters/ControlCharacterSpineGraphic.h"
#include "features/story/player/ControlScriptItem2.h"
#include "frame/FrameTestKit.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/Util.h"
#include "play/field/actions/ControlLightStickEffect.h"
#include "play/field/actions/ControlTransitionEffect.h"
#include "support/TestFolders.h"
#include "ui/kit/deco/ControlSkeletonGraphic.h"
#include "ui/kit/deco/UTweener.h"
#include "ui/kit/theme/Theme.h"

namespace {

using Tonvale::UI::ControlCharacterBase;
using Tonvale::UI::ControlCharacterImage;
using Tonvale::UI::ControlCharacterSpineGraphic;
using Tonvale::UI::ControlScriptItem2;
using Tonvale::UI::ControlSkeletonGraphic;

// The skeletal character's effects, in the order its template lists them.
constexpr int32_t kSparkles = 0;
constexpr int32_t kStarBurst = 1;
constexpr int32_t kLightSticks = 2;
constexpr int32_t kStarPop = 3;
constexpr int32_t kCoins = 4;
constexpr int32_t kSpotlight = 5;

class CharacterViews : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        engine::Logger::SetSink([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
        canvas = &uikit::MakeCanvas("Characters");
    }
    void TearDown() override {
        engine::Logger::Reset();
        FrameTest::TearDown();
    }

    template <class View>
    View& Make(const std::string& skinKey, engine::Vector2 position = {0, 0}) {
        engine::Ref<engine::GameObject> object = engine::TemplateRegistry::Main().Instantiate(skinKey, canvas);
        EXPECT_TRUE(object) << skinKey;
        engine::RectTransformOf(*object)->SetAnchoredPosition(position);
        auto* view = dynamic_cast<View*>(object->GetComponent<ControlCharacterBase>());
        EXPECT_TRUE(view) << skinKey;
        return *view;
    }
    ControlCharacterSpineGraphic& Oruna() { return Make<ControlCharacterSpineGraphic>("character.oruna"); }
    ControlCharacterImage& Zove() { return Make<ControlCharacterImage>("character.zove"); }

    // Starts a task on the frame task runner; `ended` turns true when it has run out.
    void Start(engine::Task<void> task, bool& ended) {
        ended = false;
        VodiVoza::LoomTaskExtension::Run([](engine::Task<void> inner, bool& flag) -> engine::Task<void> {
            co_await inner;
            flag = true;
        }(std::move(task), ended));
    }

    static ControlScriptItem2 Row(const std::string& status, const std::string& action1 = "", const std::string& action2 = "",
                                  int32_t minorIndex = 1) {
        std::string key = "t.0.0." + std::to_string(minorIndex) + ".go.await.character." + status + ".oruna.center";
        if (!action1.empty() || !action2.empty()) key += "." + (action1.empty() ? std::string("x") : action1);
        if (!action2.empty()) key += "." + action2;
        ControlScriptItem2 row(key);
        if (action1.empty()) row.CharacterAction1.reset();
        return row;
    }

    static engine::Color Tint(ControlCharacterBase& view) {
        if (auto* image = dynamic_cast<ControlCharacterImage*>(&view)) return image->ImageMain->color;
        return dynamic_cast<ControlCharacterSpineGraphic&>(view).SkeletonAnimation->SkeletonAnimation()->color;
    }
    static std::string Playing(ControlCharacterSpineGraphic& view, int32_t track) {
        const auto entry = view.SkeletonAnimation->SkeletonAnimation()->figure.GetCurrent(track);
        return entry ? entry->AnimationName() + (entry->loop ? " loop" : " once") : std::string();
    }
    static bool Active(ControlCharacterBase& view, int32_t effect) {
        return view.ControlCharacterEffectList[effect]->GetGameObject().ActiveInHierarchy();
    }
    bool Logged(const std::string& line) const {
        for (const auto& entry : log)
            if (entry == line) return true;
        return false;
    }

    engine::GameObject* canvas = nullptr;
    std::vector<std::string> log;
};

// "fadein" 5 makes the figure invisible at once and opaque white after half a second, in both families;
// "fadein" 0 is opaque at the next step.
TEST_F(CharacterViews, FadeInHidesAtOnceAndIsOpaqueAfterTheTenthsItNames) {
    const std::vector<std::function<ControlCharacterBase&()>> views{[&]() -> ControlCharacterBase& { return Zove(); },
                                                                    [&]() -> ControlCharacterBase& { return Oruna(); }};
    for (const auto& make : views) {
        ControlCharacterBase& view = make();
        view.Setup("character.oruna", 0, true);
        bool ended = false;
        Start(view.DoScript(Row("fadein", "5"), nullptr), ended);
        EXPECT_FLOAT_EQ(Tint(view).a, 0.0f);
        host.StepSeconds(0.25);
        EXPECT_FALSE(ended);
        EXPECT_GT(Tint(view).a, 0.2f);
        EXPECT_LT(Tint(view).a, 0.8f);
        host.StepSeconds(0.3);
        EXPECT_TRUE(ended);
        EXPECT_FLOAT_EQ(Tint(view).a, 1.0f);
        EXPECT_FLOAT_EQ(Tint(view).r, 1.0f);

        Start(view.DoScript(Row("fadein", "0"), nullptr), ended);
        host.Step(2);
        EXPECT_TRUE(ended);
        EXPECT_FLOAT_EQ(Tint(view).a, 1.0f);
    }
}

// "jump", whatever its argument, hops 20 up and back down in 0.2 s and ends where it started.
TEST_F(CharacterViews, JumpHopsTwentyUpAndBackInAFifthOfASecond) {
    for (const std::string argument : {"", "big"}) {
        ControlCharacterImage& view = Zove();
        engine::RectTransform& main = *view.UI->RectMain;
        const float restY = main.LocalPosition().y;
        bool ended = false;
        Start(view.DoScript(Row("jump", argument), nullptr), ended);
        host.StepSeconds(0.1);
        EXPECT_NEAR(main.LocalPosition().y, restY + 20.0f, 1.5f) << argument;
        EXPECT_FALSE(ended);
        host.StepSeconds(0.12);
        EXPECT_TRUE(ended);
        EXPECT_FLOAT_EQ(main.LocalPosition().y, restY) << argument;
    }
}

// An effect index equal to the list's length logs the missing effect and the row ends without waiting.
TEST_F(CharacterViews, AnEffectPastTheListLogsAndEnds) {
    ControlCharacterSpineGraphic& view = Oruna();
    const auto length = static_cast<int32_t>(view.ControlCharacterEffectList.size());
    int calls = 0;
    bool ended = false;
    Start(view.DoScript(Row("effect", "go", std::to_string(length)), [&] { ++calls; }), ended);
    EXPECT_TRUE(ended);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Logged("해당 이팩트가 없습니다 : " + std::to_string(length)));
}

// A row numbered 0 first hides every active effect, also when it starts one itself.
TEST_F(CharacterViews, TheFirstRowOfAScriptHidesTheActiveEffectsFirst) {
    ControlCharacterSpineGraphic& view = Oruna();
    bool ended = false;
    Start(view.DoCharacterEffect("go", kSparkles), ended);
    Start(view.DoCharacterEffect("go", kStarPop), ended);
    host.Step();
    ASSERT_TRUE(Active(view, kSparkles));
    ASSERT_TRUE(Active(view, kStarPop));
    Start(view.DoScript(Row("effect", "go", std::to_string(kStarBurst), 0), nullptr), ended);
    EXPECT_FALSE(Active(view, kSparkles));
    EXPECT_FALSE(Active(view, kStarPop));
    EXPECT_TRUE(Active(view, kStarBurst)) << "the row's own effect plays";

    Start(view.DoCharacterEffect("go", kStarPop), ended);
    Start(view.DoScript(Row("shuffle", "", "", 2), nullptr), ended);
    EXPECT_TRUE(Active(view, kStarPop)) << "later rows leave the effects alone";
}

// Every command, an unknown status and an argument that is not a number included, calls onFinished
// exactly once, through DoScript and through HomeDoScript, in both families.
TEST_F(CharacterViews, EveryRowCallsItsCallbackExactlyOnce) {
    struct Case {
        const char* status;
        const char* action1;
        const char* action2;
    };
    const Case cases[] = {
        {"changeemotion", "1", ""}, {"changeemotion", "x", ""}, {"effect", "go", "3"},   {"effect", "stop", "0"},
        {"effect", "go", "99"},     {"effect", "go", "a"},      {"effect", "spin", "0"}, {"shuffle", "", ""},
        {"jump", "", ""},           {"show", "2", ""},          {"fadein", "3", ""},     {"fadein", "-", ""},
        {"animation", "wave", ""},  {"changepose", "1", ""},    {"changepose", "9", ""}, {"changepose", "x", ""},
        {"dance", "", ""},
    };
    for (const bool skeletal : {false, true}) {
        for (const bool home : {false, true}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.status) + " " + c.action1 + " " + c.action2 + (skeletal ? " skeletal" : " image") +
                             (home ? " home" : ""));
                ControlCharacterBase& view = skeletal ? static_cast<ControlCharacterBase&>(Oruna()) : Zove();
                view.Setup("character.oruna", 0, false);
                int calls = 0;
                bool ended = false;
                const ControlScriptItem2 row = Row(c.status, c.action1, c.action2);
                const std::function<void()> count = [&calls] { ++calls; };
                Start(home ? view.HomeDoScript(row, count) : view.DoScript(row, count), ended);
                ASSERT_TRUE(host.StepUntil([&] { return ended; }, 300));
                host.Step(3);
                EXPECT_EQ(calls, 1);
            }
        }
    }
}

// The common slide-in starts 50 to the right at alpha 0.3 and ends at rest, opaque, after its duration.
TEST_F(CharacterViews, TheSlideInStartsFiftyToTheRightAtAlphaPointThree) {
    ControlCharacterImage& view = Zove();
    bool ended = false;
    Start(view.FadeShowCharacterAndDecoration(engine::Color::White(), 0.5f, 1.0f), ended);
    EXPECT_FLOAT_EQ(view.UI->RectMain->LocalPosition().x, 50.0f);
    EXPECT_FLOAT_EQ(Tint(view).a, 0.3f);
    host.StepSeconds(0.52);
    EXPECT_TRUE(ended);
    EXPECT_NEAR(view.UI->RectMain->LocalPosition().x, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Tint(view).a, 1.0f);
}

// A fade of figure and decorations switches on the decorations that were off.
TEST_F(CharacterViews, AFadeSwitchesTheDecorationsOn) {
    ControlCharacterSpineGraphic& view = Oruna();
    ASSERT_FALSE(view.ControlCharacterDecorationList.empty());
    engine::GameObject& decoration = view.ControlCharacterDecorationList.front()->GetGameObject();
    view.SetDecoration(false);
    view.Setup("character.oruna", 0, false);
    EXPECT_FALSE(decoration.ActiveSelf()) << "a set-up without decorations leaves them as they are";
    bool ended = false;
    Start(view.FadeCharacter(false, ""), ended);
    EXPECT_TRUE(decoration.ActiveSelf());
    host.StepSeconds(0.55);
    EXPECT_TRUE(ended);
    EXPECT_NEAR(Tint(view).r, 0.4f, 1e-4f) << "dimmed to the shadow colour";
    Start(view.FadeCharacter(true, "transparent"), ended);
    EXPECT_TRUE(ended);
    EXPECT_FLOAT_EQ(Tint(view).a, 0.0f);
}

// The set-up scales the figure for the screen layout unless told to keep the caller's scale.
TEST_F(CharacterViews, SetUpScalesForTheLayoutUnlessToldNotTo) {
    ControlCharacterImage& view = Zove();
    view.UI->RectMain->SetLocalScale({2, 2, 2});
    view.Setup("character.zove", 0, false);
    EXPECT_FLOAT_EQ(view.UI->RectMain->LocalScale().x, Tonvale::Util::IsPC() ? 1.0f : 0.65f);
    view.UI->RectMain->SetLocalScale({2, 2, 2});
    view.IsNotSetupScale = true;
    view.Setup("character.zove", 0, false);
    EXPECT_FLOAT_EQ(view.UI->RectMain->LocalScale().x, 2.0f);
}

// An image view of five pictures shows picture 0 for a missing emotion; "changeemotion" to an empty
// entry falls back silently, changeImage of it logs and keeps the picture.
TEST_F(CharacterViews, AnImageViewFallsBackToPictureZero) {
    ControlCharacterImage& view = Zove();
    std::vector<std::shared_ptr<engine::Sprite>> pictures;
    for (int i = 0; i < 5; ++i) pictures.push_back(engine::Sprite::Create(engine::Texture::FromPixels(1, 1, {255, 255, 255, 255})));
    pictures[3] = nullptr;
    view.SpriteCharacters = pictures;
    view.GetGameObject().name = "Zove";

    view.Setup("character.zove", 7, false);
    EXPECT_EQ(view.ImageMain->GetSprite(), pictures[0]);
    bool ended = false;
    Start(view.DoScript(Row("changeemotion", "2"), nullptr), ended);
    EXPECT_EQ(view.ImageMain->GetSprite(), pictures[2]);
    Start(view.DoScript(Row("changeemotion", "3"), nullptr), ended);
    EXPECT_EQ(view.ImageMain->GetSprite(), pictures[0]);
    EXPECT_TRUE(log.empty());

    Start(view.DoScript(Row("changeemotion", "2"), nullptr), ended);
    Start(view.changeImage(3), ended);
    EXPECT_EQ(view.ImageMain->GetSprite(), pictures[2]);
    EXPECT_TRUE(Logged("해당 이미지가 없습니다 name = Zove, index = 3"));
    log.clear();
    Start(view.changeImage(9), ended);
    EXPECT_EQ(view.ImageMain->GetSprite(), pictures[2]);
    EXPECT_TRUE(log.empty()) << "past the list: nothing, silently";
}

// Show activates a hidden figure and fades it in; shown twice, the second finds it active and the
// first fade still completes.
TEST_F(CharacterViews, ShowFadesAHiddenFigureInOnce) {
    ControlCharacterImage& view = Zove();
    engine::GameObject& figure = view.ImageMain->GetGameObject();
    figure.SetActive(false);
    view.SetCharacterColor(Tonvale::Util::ColorTransparentWhite);
    view.Show();
    host.Step();
    view.Show();
    EXPECT_TRUE(figure.ActiveSelf());
    host.StepSeconds(0.55);
    EXPECT_FLOAT_EQ(Tint(view).a, 1.0f);
    view.SetCharacterColor(Tonvale::Util::ColorTransparentWhite);
    view.Show();
    host.StepSeconds(0.55);
    EXPECT_FLOAT_EQ(Tint(view).a, 0.0f) << "an active figure is left as it is";
}

// A skeletal set-up loops the emotion on track 1, pose 0 on track 0 and the base layer on track 10
// only when the figure has one, silently when it has not.
TEST_F(CharacterViews, ASkeletalSetUpPlaysEmotionPoseAndBaseLayerOnTheirTracks) {
    ControlCharacterSpineGraphic& view = Oruna();
    view.Setup("character.oruna", 2, false);
    EXPECT_EQ(Playing(view, 1), "emotion_2 loop");
    EXPECT_EQ(Playing(view, 0), "pose_0 loop");
    EXPECT_EQ(Playing(view, 10), "default_pose loop");

    std::string error;
    auto bare = engine::SkeletonData::Parse(
        R"({"name":"bare","bones":[{"name":"root"}],"animations":{"emotion_2":{"duration":1},"pose_0":{"duration":1}}})", error);
    ASSERT_TRUE(bare) << error;
    ControlCharacterSpineGraphic& plain = Oruna();
    plain.SkeletonAnimation->SkeletonAnimation()->figure.SetData(bare);
    log.clear();
    plain.Setup("character.oruna", 2, false);
    EXPECT_EQ(Playing(plain, 1), "emotion_2 loop");
    EXPECT_EQ(Playing(plain, 10), "");
    EXPECT_TRUE(log.empty());

    plain.EmotionSpine(5, true);
    EXPECT_EQ(Playing(plain, 1), "emotion_2 loop") << "a missing animation leaves the track";
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log.front().ends_with("emotion_5"));
}

// ChangePoseAndReset plays the pose once, then loops emotion 0 and pose 0.
TEST_F(CharacterViews, APoseAndResetPlaysThePoseOnceThenReturnsToRest) {
    ControlCharacterSpineGraphic& view = Oruna();
    view.Setup("character.oruna", 2, false);
    bool ended = false;
    Start(view.ChangePoseAndReset(4), ended);
    EXPECT_EQ(Playing(view, 0), "pose_4 once");
    EXPECT_EQ(Playing(view, 1), "emotion_2 loop");
    host.StepSeconds(0.5);
    EXPECT_FALSE(ended);
    ASSERT_TRUE(host.StepUntil([&] { return ended; }, 60));
    EXPECT_EQ(Playing(view, 0), "pose_0 loop");
    EXPECT_EQ(Playing(view, 1), "emotion_0 loop");
    EXPECT_FALSE(view.SkeletonAnimation->isPoseStop);

    log.clear();
    Start(view.ChangePoseAndReset(9), ended);
    EXPECT_TRUE(ended) << "a missing pose resets at once";
    EXPECT_EQ(Playing(view, 0), "pose_0 loop");
    EXPECT_EQ(log.size(), 1u);
}

// The wait of a pose ends however its entry leaves the track: replaced by another pose or by a second
// wait on the same figure, or the view destroyed; each wait keeps its own flag and calls back once.
TEST_F(CharacterViews, APoseWaitEndsWhenItsEntryIsReplacedOrTheViewGoes) {
    {
        ControlCharacterSpineGraphic& view = Oruna();
        bool ended = false;
        Start(view.ChangePoseAndReset(4), ended);
        host.Step();
        view.PoseSpine(1, true);
        ASSERT_TRUE(host.StepUntil([&] { return ended; }, 3)) << "replaced: the wait ends";
        EXPECT_EQ(Playing(view, 0), "pose_0 loop");
    }
    {
        ControlCharacterSpineGraphic& view = Oruna();
        bool first = false;
        bool second = false;
        Start(view.ChangePoseAndReset(4), first);
        host.Step();
        Start(view.ChangePoseAndReset(1), second);
        ASSERT_TRUE(host.StepUntil([&] { return first; }, 3)) << "the first wait's entry was replaced";
        // The first one's reset to pose 0 replaced the second's pose in turn: its own wait ends too.
        ASSERT_TRUE(host.StepUntil([&] { return second; }, 3));
        EXPECT_EQ(Playing(view, 0), "pose_0 loop");
        EXPECT_FALSE(view.SkeletonAnimation->isPoseStop);
    }
    {
        ControlCharacterSpineGraphic& view = Oruna();
        int calls = 0;
        bool ended = false;
        Start(view.HomeDoScript(Row("changepose", "4"), [&] { ++calls; }), ended);
        host.Step();
        engine::Destroy(&view.GetGameObject());
        ASSERT_TRUE(host.StepUntil([&] { return ended; }, 5)) << "the view went: the wait ends";
        host.Step(3);
        EXPECT_EQ(calls, 1);
    }
}

// The default play of a wrapper without a key plays "default_effect".
TEST_F(CharacterViews, TheDefaultPlayWithoutAKeyPlaysTheDefaultEffect) {
    ControlCharacterSpineGraphic& view = Oruna();
    auto& effect = dynamic_cast<Tonvale::UI::ControlCharacterSpineEffect&>(*view.ControlCharacterEffectList[kStarBurst]);
    ControlSkeletonGraphic& skeleton = *effect.ControlSkeletonGraphic;
    skeleton.animationKey.clear();
    skeleton.PlayDefaultPlay();
    EXPECT_EQ(skeleton.animationKey, "default_effect");
    const auto entry = skeleton.SkeletonAnimation()->figure.GetCurrent(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->AnimationName(), "default_effect");
}

// A looping particle effect ends its row at once and goes on; "stop" hides it.
TEST_F(CharacterViews, ALoopingParticleEffectStaysUntilStopped) {
    ControlCharacterSpineGraphic& view = Oruna();
    bool ended = false;
    Start(view.DoScript(Row("effect", "go", std::to_string(kSparkles)), nullptr), ended);
    EXPECT_TRUE(ended);
    host.StepSeconds(1.0);
    auto& effect = dynamic_cast<Tonvale::UI::ControlCharacterParticleEffect&>(*view.ControlCharacterEffectList[kSparkles]);
    EXPECT_TRUE(Active(view, kSparkles));
    EXPECT_TRUE(effect.ParticleSystem()->IsPlaying());
    EXPECT_GT(effect.ParticleSystem()->ParticleCount(), 0);
    Start(view.DoScript(Row("effect", "stop", std::to_string(kSparkles)), nullptr), ended);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(Active(view, kSparkles));
}

// A one-shot skeletal effect ends its row when its animation completes and is hidden afterwards.
TEST_F(CharacterViews, AOneShotSkeletalEffectEndsOnCompletionAndHides) {
    ControlCharacterSpineGraphic& view = Oruna();
    bool ended = false;
    Start(view.DoScript(Row("effect", "go", std::to_string(kStarBurst)), nullptr), ended);
    EXPECT_TRUE(Active(view, kStarBurst));
    host.StepSeconds(0.5);
    EXPECT_FALSE(ended);
    ASSERT_TRUE(host.StepUntil([&] { return ended; }, 30));
    EXPECT_FALSE(Active(view, kStarBurst));
}

// Four light sticks turn on at their own moments within half a second, and everything hides at 3 s;
// every stick's tweens are off after its run.
TEST_F(CharacterViews, LightSticksTurnOnAtTheirOwnMomentsAndAllHideAtThreeSeconds) {
    ControlCharacterSpineGraphic& view = Oruna();
    auto& effect = dynamic_cast<Tonvale::UI::ControlLightStickEffect&>(*view.ControlCharacterEffectList[kLightSticks]);
    ASSERT_EQ(effect.LightStickList.size(), 4u);
    std::vector<int> onAt(4, -1);
    bool ended = false;
    Start(view.DoCharacterEffect("go", kLightSticks), ended);
    const int frames = static_cast<int>(3.1 / host.FrameSeconds());
    for (int frame = 0; frame <= frames && !ended; ++frame) {
        for (size_t i = 0; i < 4; ++i)
            if (onAt[i] < 0 && effect.LightStickList[i]->GetGameObject().ActiveSelf()) onAt[i] = frame;
        host.Step();
    }
    EXPECT_TRUE(ended);
    EXPECT_FALSE(effect.GetGameObject().ActiveSelf());
    const double seconds = host.FrameSeconds();
    for (int frame : onAt) {
        EXPECT_GE(frame, 0);
        EXPECT_LE(frame * seconds, 0.5 + 2 * seconds);
    }
    EXPECT_FALSE(onAt[0] == onAt[1] && onAt[1] == onAt[2] && onAt[2] == onAt[3]) << "not all at one moment";
    host.StepSeconds(0.5);
    for (const auto& stick : effect.LightStickList) {
        EXPECT_FALSE(stick->GetGameObject().ActiveSelf());
        EXPECT_FALSE(stick->uTweenerFadeInLeft->Enabled());
        EXPECT_FALSE(stick->uTweenerFadeOutRight->Enabled());
    }
}

// The money burst starts its three entries 0.3 s apart and hides after the third has completed; a tween
// effect ends after its first tween and stays shown.
TEST_F(CharacterViews, TheMoneyBurstAndTheTweenEffectKeepTheirSchedules) {
    ControlCharacterSpineGraphic& view = Oruna();
    auto& money = dynamic_cast<Tonvale::UI::ControlMoneySpineEffect&>(*view.ControlCharacterEffectList[kCoins]);
    ASSERT_EQ(money.SpineMoneyList.size(), 3u);
    bool ended = false;
    Start(view.DoCharacterEffect("go", kCoins), ended);
    const auto shown = [&](size_t i) { return money.SpineMoneyList[i]->GetGameObject().ActiveSelf(); };
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(1));
    host.StepSeconds(0.32);
    EXPECT_TRUE(shown(1));
    EXPECT_FALSE(shown(2));
    host.StepSeconds(0.3);
    EXPECT_TRUE(shown(2));
    EXPECT_FALSE(ended);
    ASSERT_TRUE(host.StepUntil([&] { return ended; }, 60));
    EXPECT_FALSE(money.GetGameObject().ActiveSelf());

    Start(view.DoCharacterEffect("go", kStarPop), ended);
    host.StepSeconds(0.3);
    EXPECT_FALSE(ended);
    host.StepSeconds(0.15);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(Active(view, kStarPop));
}

// A transition effect ends with its transition's show; hidden, it lets the transition fade out and
// switch itself off while the effect's own object stays active.
TEST_F(CharacterViews, ATransitionEffectHidesThroughItsTransition) {
    ControlCharacterSpineGraphic& view = Oruna();
    auto& effect = dynamic_cast<Tonvale::UI::ControlCharacterTransitionEffect&>(*view.ControlCharacterEffectList[kSpotlight]);
    engine::GameObject& light = effect.TransitionEffect->GetGameObject();
    bool ended = false;
    Start(view.DoCharacterEffect("go", kSpotlight), ended);
    EXPECT_TRUE(light.ActiveSelf());
    EXPECT_FALSE(ended);
    ASSERT_TRUE(host.StepUntil([&] { return ended; }, 60));
    EXPECT_FLOAT_EQ(effect.TransitionEffect->ImageSelf->color.a, 1.0f);
    Start(view.DoCharacterEffect("stop", kSpotlight), ended);
    EXPECT_TRUE(ended);
    host.Step(2);
    EXPECT_TRUE(effect.GetGameObject().ActiveSelf());
    EXPECT_TRUE(light.ActiveSelf()) << "the transition runs its hide";
    ASSERT_TRUE(host.StepUntil([&] { return !light.ActiveSelf(); }, 60));
    EXPECT_TRUE(effect.GetGameObject().ActiveSelf());
}

// The album's close-up puts the view at the face offset of its character, unscaled.
TEST_F(CharacterViews, TheFaceCloseUpUsesTheCharactersOffset) {
    ControlCharacterImage& view = Zove();
    view.Setup("character.ggonsae", 0, false);
    view.GetTransform().SetLocalScale({3, 3, 3});
    view.SetCharacterFacePostion();
    EXPECT_FLOAT_EQ(view.GetTransform().LocalPosition().x, 145.0f);
    EXPECT_FLOAT_EQ(view.GetTransform().LocalPosition().y, -570.0f);
    EXPECT_FLOAT_EQ(view.GetTransform().LocalScale().x, 1.0f);
}

// An image and a skeletal character side by side, as a player sees them speak.
TEST_F(CharacterViews, AnImageAndASkeletalCharacterStandSideBySide) {
    auto& backdrop = canvas->AddComponent<engine::Image>();
    backdrop.color = Tonvale::UI::Palette::Night;
    ControlCharacterImage& zove = Make<ControlCharacterImage>("character.zove", {-260, 0});
    ControlCharacterSpineGraphic& oruna = Make<ControlCharacterSpineGraphic>("character.oruna", {260, 0});
    for (ControlCharacterBase* view : {static_cast<ControlCharacterBase*>(&zove), static_cast<ControlCharacterBase*>(&oruna)}) {
        view->IsNotSetupScale = true;
        view->Setup(view == &zove ? "character.zove" : "character.oruna", 1, true);
    }
    host.StepSeconds(0.4);
    const std::string path = tests::TestFolders::Root() + "/characters-side-by-side.png";
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR"))
        engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/characters-side-by-side.png");
    auto shot = engine::Texture::Load(path);
    ASSERT_TRUE(shot);
    const engine::Color night = Tonvale::UI::Palette::Night;
    const auto drawn = [&](const engine::GameObject& object, float fx, float fy) {
        const engine::Rect rect = engine::TestHost::ScreenRect(object);
        const engine::Color pixel = shot->GetPixel(static_cast<int32_t>(rect.x + rect.width * fx), static_cast<int32_t>(rect.y + rect.height * fy));
        return std::abs(pixel.r - night.r) + std::abs(pixel.g - night.g) + std::abs(pixel.b - night.b) > 0.15f;
    };
    // The faces and the clothes are drawn, the corners of each view are the backdrop.
    for (const engine::GameObject* object : {&zove.GetGameObject(), &oruna.GetGameObject()}) {
        EXPECT_TRUE(drawn(*object, 0.5f, 0.62f)) << object->name << " face";
        EXPECT_TRUE(drawn(*object, 0.5f, 0.15f)) << object->name << " clothes";
        EXPECT_FALSE(drawn(*object, 0.02f, 0.98f)) << object->name << " corner";
    }
}

}  // namespace
