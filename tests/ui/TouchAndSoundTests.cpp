/*
 * Runs touch bursts, overlay templates, control sounds and press effects frame by frame and checks
 * what a player would see or hear. A touch goes in through TestHost, the widget reacts during the
 * next step, and the test then reads the pool, the scale or the playing sources. Bursts move
 * between an idle queue and the shown children of one root, so the two counts together describe
 * the pool. Sounds are recognised by clip name, which works because the sound fixture caches a
 * clip under its own path before any control is used. Settings, canvas sizes and the manager
 * singletons are static and shared between tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/UiTestKit.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/UiEffects.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "frame/FrameTestKit.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Util.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/ControlTouchItem.h"
#include "ui/kit/widgets/EffectButton.h"
#include "ui/kit/widgets/KitTemplates.h"
#include "ui/kit/widgets/SoundButton.h"
#include "ui/kit/widgets/SoundFx.h"
#include "ui/kit/widgets/TouchManager.h"

using namespace engine;
using Tonvale::Sfx;
using Tonvale::TouchManager;
using Tonvale::UserConfigs;
using VodiVoza::UI::SceneManager;

namespace {

// ---- Touch bursts ----

// A touch manager over a 1280 x 720 canvas with a burst of half-second particles as its template.
class TouchManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The manager turns screen positions into canvas positions with these sizes, so they are
        // set before it is started.
        Tonvale::Util::convertedWidth = 1280;
        Tonvale::Util::convertedHeight = 720;
        canvas = &uikit::MakeCanvas();
        burst = Build("Burst", [](GameObject& root) {
            root.AddComponent<RectTransform>();
            auto& particles = root.AddComponent<ParticleSystem>();
            // Lifetimes run from 0.3 to 0.5 seconds without looping, so waiting 0.6 seconds is
            // enough for a burst to end and go back to the queue.
            particles.startLifetime = MinMax(0.3f, 0.5f);
            particles.loop = false;
            particles.playOnAwake = false;
            root.AddComponent<UiParticles>();
            root.AddComponent<Tonvale::ControlTouchItem>();
        }, canvas);
        // The burst serves as a template for copies and must not show up itself.
        burst->SetActive(false);
        managerObject = GameObject::CreateUI("TouchManager", canvas);
        uikit::RectOf(*managerObject).Stretch();
        // Kept inactive while the template and the two rects are wired. A test calls Start once it
        // is ready; before that there is no pool to look at.
        managerObject->SetActive(false);
        manager = &managerObject->AddComponent<TouchManager>();
        manager->TouchItem = burst->GetComponent<Tonvale::ControlTouchItem>();
        manager->RectMain = &uikit::RectOf(*managerObject);
        manager->RectRoot = &uikit::RectOf(uikit::MakeRect(*managerObject, "Root", {}, {0, 0}));
    }
    void Start() {
        managerObject->SetActive(true);
        host.Step();
    }
    // Walks the children of the root in order, so front() is the shown burst that comes earliest
    // among the siblings.
    std::vector<GameObject*> Shown() const {
        std::vector<GameObject*> shown;
        GameObject& root = manager->RectRoot->GetGameObject();
        for (int i = 0; i < root.ChildCount(); ++i)
            if (root.GetChild(i)->ActiveSelf()) shown.push_back(root.GetChild(i));
        return shown;
    }
    // Counts idle and shown bursts together, whereas ItemQueue holds the idle ones: 20 is 20 + 0
    // at the start, and 25 is 0 + 25 when the pool has been used up.
    int PoolSize() const { return manager->RectRoot->GetGameObject().ChildCount(); }

    TestHost host;
    GameObject* canvas = nullptr;
    Ref<GameObject> burst;
    Ref<GameObject> managerObject;
    TouchManager* manager = nullptr;
};

TEST_F(TouchManagerTest, StartsWithTwentyIdleBurstsAndTheSettingDecides) {
    Start();
    EXPECT_EQ(TouchManager::singleton.Get(), manager);
    EXPECT_EQ(PoolSize(), 20);
    EXPECT_EQ(manager->ItemQueue.size(), 20u);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(managerObject->ActiveSelf());

    TouchManager::SetTouchEffect(false);
    EXPECT_FALSE(managerObject->ActiveSelf());
    // A call with true shows the effects only if the setting allows it. The setting is static, so
    // it is put back to true before the test ends and later tests find the effects on.
    UserConfigs::TouchEffect.SetValue(false);
    TouchManager::SetTouchEffect(true);  // the setting keeps the effects off
    EXPECT_FALSE(managerObject->ActiveSelf());
    UserConfigs::TouchEffect.SetValue(true);
    TouchManager::SetTouchEffect(true);
    EXPECT_TRUE(managerObject->ActiveSelf());
}

TEST_F(TouchManagerTest, TwoFingersInOneFrameMakeTwoBurstsAtTheirPositions) {
    Start();
    host.PressTouch({640, 360}, 0);
    host.PressTouch({960, 540}, 1);
    host.Step();  // the press callbacks set flags; the manager's update of the same frame shows the bursts
    auto shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    std::set<std::pair<float, float>> at;
    for (GameObject* item : shown) at.insert({item->GetTransform().LocalPosition().x, item->GetTransform().LocalPosition().y});
    // Positions are relative to the centre of the 1280 x 720 canvas: (640, 360) becomes (0, 0) and
    // (960, 540) becomes (320, 180). A set is used because the order of the two bursts does not
    // matter.
    EXPECT_EQ(at, (std::set<std::pair<float, float>>{{0, 0}, {320, 180}}));
    host.Step(3);
    EXPECT_EQ(Shown().size(), 2u);  // a held finger makes no more bursts
}

TEST_F(TouchManagerTest, ThePoolGrowsToTheBurstsAliveAtOnceAndTheyAllComeBack) {
    Start();
    // No frame passes between the calls, so none of the bursts can end in between. The first 20
    // empty the queue and the other five have to be created. x runs from -1 to 0.92.
    for (int i = 0; i < 25; ++i) manager->TouchEffect({-1.0f + i * 0.08f, 0.5f});
    EXPECT_EQ(PoolSize(), 25);
    EXPECT_EQ(Shown().size(), 25u);
    EXPECT_TRUE(manager->ItemQueue.empty());
    // TouchEffect places by RectMain: x from -1 to 1 spans its width.
    EXPECT_FLOAT_EQ(Shown().front()->GetTransform().LocalPosition().x, -640);
    // y works like x over the height: 0.5 of the half height of 360 is 180.
    EXPECT_FLOAT_EQ(Shown().front()->GetTransform().LocalPosition().y, 180);
    host.StepSeconds(0.6);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(manager->ItemQueue.size(), 25u);
    // Bursts added under load stay in the pool afterwards; it does not shrink back to 20.
    EXPECT_EQ(PoolSize(), 25);
}

TEST_F(TouchManagerTest, TurningEffectsOffDropsPendingPresses) {
    Start();
    // Raises the flag that a press callback would set, but without a frame in which the manager
    // could act on it. If switching off left it standing, a burst would appear in the step below,
    // long after the touch.
    manager->isTouchDowns[3] = true;
    TouchManager::SetTouchEffect(false);
    TouchManager::SetTouchEffect(true);
    host.Step();
    EXPECT_TRUE(Shown().empty());
}

TEST(KitTemplates, TheTouchManagerTemplateLeavesABurstWhereAFingerGoesDown) {
    TestHost host;
    Tonvale::Util::convertedWidth = 1280;
    Tonvale::Util::convertedHeight = 720;
    TemplateRegistry registry;
    // Templates are instantiated by key, so they have to be registered before the lookup.
    Tonvale::UI::RegisterTemplates(registry);
    auto& canvas = uikit::MakeCanvas();
    auto object = registry.Instantiate(Tonvale::UI::kTouchManagerTemplate, &canvas);
    ASSERT_TRUE(object);
    host.Step();
    auto* manager = object->GetComponent<TouchManager>();
    ASSERT_EQ(TouchManager::singleton.Get(), manager);
    EXPECT_EQ(manager->ItemQueue.size(), 20u);
    host.PressTouch({320, 180}, 2);
    host.Step();
    // One burst has left the queue for the one finger, although the finger's number is 2: the pool
    // is not indexed by finger.
    EXPECT_EQ(manager->ItemQueue.size(), 19u);
    GameObject* items = object->Find("Items");
    ASSERT_TRUE(items);
    GameObject* shown = nullptr;
    for (int i = 0; i < items->ChildCount(); ++i)
        if (items->GetChild(i)->ActiveSelf()) shown = items->GetChild(i);
    ASSERT_TRUE(shown);
    // (320, 180) lies a quarter of the canvas left of and below the centre (640, 360), hence the
    // negative position.
    EXPECT_EQ(shown->GetTransform().LocalPosition(), (Vector3{-320, -180, 0}));
    host.Step();  // the burst emits in the system's next step
    EXPECT_GT(shown->GetComponent<ParticleSystem>()->ParticleCount(), 0);
    host.StepSeconds(0.6);  // the shipped burst lives half a second at most
    EXPECT_EQ(manager->ItemQueue.size(), 20u);
}

TEST(KitTemplates, TheLoadingTemplateCoversTheScreenWhileCounted) {
    TestHost host;
    TemplateRegistry registry;
    Tonvale::UI::RegisterTemplates(registry);
    auto& canvas = uikit::MakeCanvas();
    int clicks = 0;
    // This button is created before the loading cover on the same canvas, so the cover lies over
    // it and takes the tap while it is shown.
    uikit::MakeImage(canvas, "Under", {}, {200, 200}).GetGameObject().AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    auto object = registry.Instantiate(Tonvale::UI::kLoadingTemplate, &canvas);
    ASSERT_TRUE(object);
    object->name = "Loading";
    EXPECT_FALSE(object->ActiveSelf());
    auto* loading = object->GetComponent<Tonvale::UI::ControlLoading>();
    loading->SetLoading(true, Tonvale::UI::LoadingType::SIMPLE, false);
    host.Step();
    EXPECT_TRUE(TestHost::IsActive("Canvas/Loading/Simple"));
    EXPECT_FALSE(TestHost::IsActive("Canvas/Loading/Basic"));
    host.Tap("Canvas/Under");
    EXPECT_EQ(clicks, 0);
    // One call with false balances the one call with true, and the tap below reaches the button
    // again.
    loading->SetLoading(false, Tonvale::UI::LoadingType::SIMPLE, false);
    host.Tap("Canvas/Under");
    EXPECT_EQ(clicks, 1);
}

// ---- Control sounds ----

// The game's frame, with a short clip cached under every path the sound table names, so that what
// plays can be read off the effect sources.
class ControlSoundTest : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // The pool and the effect sources belong to the running game, so it has to be started
        // before clips are cached.
        StartGame();
        ASSERT_TRUE(SceneManager::singleton);
        // Walks the enum by number up to SPLASH_SCREEN, so a value placed after that one would not
        // get a clip. Values without a path are skipped. BUTTON_1ANN yields one of three paths per
        // call; one clip will do, as no test here plays that value.
        for (int value = 0; value <= static_cast<int>(Sfx::SPLASH_SCREEN); ++value)
            if (auto path = Tonvale::SoundButton::GetSfxPath(static_cast<Sfx>(value), nullptr)) Cache(*path);
        // These paths cannot all come from the loop above: the table gives none for TOGGLE, for
        // instance, because its sound depends on the state of the control.
        for (const char* path : {"sfx/sfx_toggle_ON", "sfx/sfx_toggle_OFF", "sfx/sfx_drpdwn_open", "sfx/sfx_drpdwn_close",
                                 "sfx/sfx_button_unsel", "sfx/sfx_lobby_OPEN", "sfx/sfx_lobby_close"})
            Cache(path);
        canvas = &uikit::MakeCanvas("Controls", 10);
    }
    void Cache(const std::string& path) {
        // 4800 samples at 48000 per second last a tenth of a second, so Played has to be called
        // soon after the click. The clip is named after its path, which is how Played can report
        // it.
        SceneManager::GetSfxsPool()[path] = AudioClip::FromSamples(std::vector<float>(4800, 0.1f), 1, 48000, path);
    }
    // The paths playing now; the sources are stopped for the next look.
    std::vector<std::string> Played() {
        std::vector<std::string> played;
        for (auto& source : SceneManager::singleton->AudioSourceSfxs)
            if (source && source->IsPlaying() && source->Clip()) played.push_back(source->Clip()->name);
        // Without this, a clip still running from the last click would be counted again by the
        // next call.
        SceneManager::StopAllSfx();
        return played;
    }
    GameObject& Control(const std::string& name, Vector2 at) {
        auto& object = uikit::MakeRect(*canvas, name, at, {200, 100});
        object.AddComponent<Image>();
        object.SetActive(false);  // components are wired before their creation hooks, as in a template
        return object;
    }
    // Expects an object that is still inactive, as Control returns it. The type is set first, then
    // the object is activated and one frame is run so that the sound can attach itself to the
    // control.
    Tonvale::SoundButton& AddSound(GameObject& object, Sfx type) {
        auto& sound = object.AddComponent<Tonvale::SoundButton>();
        sound.SfxType = type;
        object.SetActive(true);
        host.Step();
        return sound;
    }
    void Click(GameObject& object) {
        // The path is put together from the name, so the control has to sit directly under the
        // canvas and have a name of its own.
        const std::string path = "Controls/" + object.name;
        host.Tap(path);
    }

    GameObject* canvas = nullptr;
};

TEST_F(ControlSoundTest, TheTableGivesEachValueItsSound) {
    struct Case {
        Sfx type;
        const char* expected;  // "" for none
    };
    const Case cases[] = {
        {Sfx::BUTTON, "sfx/sfx_button_select"},       {Sfx::BUTTON_SELECT, "sfx/sfx_button_select"},
        {Sfx::DIFFICULTYBUTTON, "sfx/difficulty_button"}, {Sfx::BUTTON_PLAYSTART, "sfx/sfx_playstart"},
        {Sfx::STARTBUTTON, "sfx/sfx_button_back"},    {Sfx::LUNATIC, "sfx/sfx_option"},
        {Sfx::ROZEZUZ_MISSION_COMPLETE, "sfx/sfx_mission_complete"},
        {Sfx::ROZEZUZ_UNPERVIEW, "sfx/sfx_mission_unsel"}, {Sfx::NOAHMOVE, "sfx/sfx_noahmove"},
        {Sfx::SCROLL_CON, "sfx/sfx_scroll_con"},      {Sfx::PROF_CARD_IBT, "sfx/sfx_prof_card_IBT"},
        {Sfx::TOGGLE, ""},                            {Sfx::DROPDOWN, ""},
        {Sfx::SHOP_STARS_D, ""},                      {Sfx::SPLASH_SCREEN, ""},
    };
    // An empty expected string stands for no path at all, which value_or turns into the same thing
    // for the comparison.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto path = Tonvale::SoundButton::GetSfxPath(c.type, nullptr);
        EXPECT_EQ(path.value_or(""), c.expected);
    }
    std::set<std::string> anniversary;
    // The choice among the three variants changes from call to call. If it is even, the chance
    // that 60 calls miss one of them is below one in a billion.
    for (int i = 0; i < 60; ++i) anniversary.insert(*Tonvale::SoundButton::GetSfxPath(Sfx::BUTTON_1ANN, nullptr));
    EXPECT_EQ(anniversary, (std::set<std::string>{"sfx/sfx_1annivskintouch_a", "sfx/sfx_1annivskintouch_b",
                                                   "sfx/sfx_1annivskintouch_c"}));
}

TEST_F(ControlSoundTest, AButtonSoundsOnEachClick) {
    GameObject& object = Control("Ok", {-300, 0});
    object.AddComponent<Button>();
    AddSound(object, Sfx::BUTTON_OPEN);
    Click(object);
    EXPECT_EQ(Played(), (std::vector<std::string>{"sfx/sfx_open"}));
    Click(object);
    EXPECT_EQ(Played().size(), 1u);
}

TEST_F(ControlSoundTest, AToggleSoundsByTheStateItClickedInto) {
    GameObject& object = Control("Switch", {0, 0});
    auto& toggle = object.AddComponent<Toggle>();
    // Fixes the starting state, so that the first click turns the toggle on and the second turns
    // it off.
    toggle.SetIsOnWithoutNotify(false);
    AddSound(object, Sfx::TOGGLE);
    Click(object);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(Played(), (std::vector<std::string>{"sfx/sfx_toggle_ON"}));
    Click(object);
    EXPECT_EQ(Played(), (std::vector<std::string>{"sfx/sfx_toggle_OFF"}));
}

TEST_F(ControlSoundTest, AToggleSoundWithoutAToggleAndAPlainObjectPlayNothing) {
    GameObject& button = Control("Plain", {300, 0});
    button.AddComponent<Button>();
    // The object has a button but no toggle, so there is no state to choose a sound by, and the
    // click stays silent.
    AddSound(button, Sfx::TOGGLE);
    Click(button);
    EXPECT_TRUE(Played().empty());

    // A sound on a child without a control leaves the button above it its clicks.
    int clicks = 0;
    GameObject& parent = Control("Parent", {0, -200});
    parent.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    parent.SetActive(true);
    auto& child = uikit::MakeRect(parent, "Label", {}, {100, 50});
    // The image gives the child an area that can be hit, so the tap lands on the child and has to
    // be passed up to the button above it.
    child.AddComponent<Image>();
    child.SetActive(false);
    AddSound(child, Sfx::BUTTON);
    host.Tap("Controls/Parent/Label");
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Played().empty());
}

TEST_F(ControlSoundTest, AScrollViewSoundsAtItsDragMoment) {
    GameObject& object = Control("List", {0, 100});
    // The content is 600 high in a view of 100, which leaves room to scroll.
    object.AddComponent<ScrollRect>().content = &uikit::RectOf(uikit::MakeRect(object, "Content", {}, {200, 600}));
    auto& sound = object.AddComponent<Tonvale::SoundButton>();
    sound.SfxType = Sfx::SCROLL_ON;
    // Set before activation like the type, which is why this test wires the sound by hand and does
    // not use AddSound.
    sound.scrollType = Tonvale::ScrollType::DRAG_END;
    object.SetActive(true);
    host.Step();
    host.Press("Controls/List");
    EXPECT_TRUE(Played().empty());
    host.Release("Controls/List");
    EXPECT_TRUE(Played().empty());  // no drag, no end of one
    host.Drag("Controls/List", {0, 200}, 5);
    EXPECT_EQ(Played(), (std::vector<std::string>{"sfx/sfx_scroll_on"}));
}

TEST_F(ControlSoundTest, SoundFxPlaysOnlyTheFirstValuesOfTheTable) {
    struct Case {
        Sfx type;
        bool plays;
    };
    // The split does not follow the names: MISSION_COMPLETE stays silent while
    // ROZEZUZ_MISSION_COMPLETE plays.
    const Case cases[] = {{Sfx::BUTTON, true},           {Sfx::LUNATIC, true},           {Sfx::MISSION_COMPLETE, false},
                          {Sfx::ROZEZUZ_PREVIEW, true},  {Sfx::ROZEZUZ_MISSION_COMPLETE, true},
                          {Sfx::BUTTON_ENTER, false},    {Sfx::PROF_BUTTON, false}};
    auto& fx = GameObject::Create("Fx")->AddComponent<Tonvale::SoundFx>();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        fx.SfxType = c.type;
        fx.PlaySfx();
        auto played = Played();
        // Has to stop the test on a mismatch, because front() on an empty vector below would be
        // undefined.
        ASSERT_EQ(played.size(), c.plays ? 1u : 0u);
        if (c.plays) {
            EXPECT_EQ(played.front(), *Tonvale::SoundButton::GetSfxPath(c.type, nullptr));
        }
    }
}

// ---- Button effects ----

TEST(KitEffectButton, APressScalesTheButtonUpAndTheReleaseBack) {
    TestHost host;
    auto& canvas = uikit::MakeCanvas();
    auto& object = uikit::MakeRect(canvas, "Big", {}, {200, 100});
    object.AddComponent<Image>();
    object.AddComponent<Button>();
    object.SetActive(false);
    // The effect type is set while the object is inactive, so it is in place when the effect
    // starts up.
    object.AddComponent<Tonvale::EffectButton>().effectType = Tonvale::ButtonEffectType::SCALE;
    object.SetActive(true);
    host.Step();
    host.Press("Canvas/Big");
    host.StepSeconds(0.25);
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 1.1f, 1e-4f);
    host.Release("Canvas/Big");
    host.StepSeconds(0.1);
    // A tenth of a second after the release the button is still larger than normal: it eases back
    // and does not snap. By 0.25 seconds it has returned to 1.
    EXPECT_GT(object.GetTransform().LocalScale().x, 1.0f);
    host.StepSeconds(0.15);
    EXPECT_NEAR(object.GetTransform().LocalScale().y, 1.0f, 1e-4f);
}

TEST(KitEffectButton, AClickRestartsTheShineOfAShinyButton) {
    TestHost host;
    auto& canvas = uikit::MakeCanvas();
    auto& object = uikit::MakeRect(canvas, "Shiny", {}, {200, 100});
    object.AddComponent<Image>();
    object.AddComponent<Button>();
    auto& shiny = object.AddComponent<UiShiny>();
    shiny.duration = 0.5f;
    object.SetActive(false);
    // The effect type is left at its default here. The UiShiny already on the object is what makes
    // a click start the shine.
    object.AddComponent<Tonvale::EffectButton>();
    object.SetActive(true);
    host.Step();
    EXPECT_FALSE(shiny.IsPlaying());
    host.Tap("Canvas/Shiny");
    EXPECT_TRUE(shiny.IsPlaying());
    EXPECT_EQ(object.GetTransform().LocalScale().x, 1.0f);  // a shiny button does not scale
}

}  // namespace
