/*
 * Checks how SceneManager builds the game's frame and replaces one scene with another, along with
 * the loading overlay, indicator bar, volume settings and back key that depend on it. Probe scenes
 * write their callbacks to a shared journal, which the tests compare with the expected order of a
 * switch. A switch creates the new scene, closes and destroys the old one, publishes the change
 * and then initialises the new scene, so a failed creation leaves the old one untouched. Task
 * counters show when a switch or a question is still under way. The frame is stepped by hand, so
 * what is checked before a step happened within the call itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TestHost.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "features/lobby/signin/SceneInit.h"
#include "features/lobby/SceneLobby.h"
#include "features/lobby/signin/SceneLogin2.h"
#include "frame/FrameTestKit.h"
#include "frame/localisation/L.h"
#include "frame/popups/Indicator.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupYesNo.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneParameters.h"
#include "frame/settings/UserConfigs.h"
#include "frame/tasks/LoomTask.h"
#include "frame/tasks/MultiTask.h"
#include "frame/util/Global.h"
#include "frame/util/MonoBase.h"
#include "frame/util/Util.h"
#include "models/items/Item.h"
#include "net/User.h"
#include "play/field/view/ControlIngameBackground.h"
#include "support/RecordCollections.h"
#include "support/RecordNodes.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/ControlLoading.h"
#include "ui/kit/widgets/LoadingType.h"

namespace {

using frametest::FrameTest;
using frametest::Journal;
using frametest::SceneAlpha;
using frametest::SceneBeta;
using VodiVoza::LoomTask;
using VodiVoza::LoomTaskLevel;
using VodiVoza::UI::IndicatorFlags;
using VodiVoza::UI::SceneLoadingType;
using VodiVoza::UI::SceneManager;
using VodiVoza::UI::SceneParameters;

// A scene switch drops the old scene's pictures that nothing else shows; the pictures stay decoded, so the
// home opened again decodes none.
TEST_F(FrameTest, AScreenOpenedAgainDecodesNoPicture) {
    Tonvale::UserConfigs::IsFirstSync.SetValue(false);
    StartGame();
    SwitchTo<Tonvale::UI::SceneLobby>();
    // The count is taken after 30 frames so that pictures which come in late are included. One
    // decoded after this point would look like a second decode on the next visit.
    host.Step(30);
    const int64_t decoded = engine::PictureCache::DecodeCount();
    // Guards the comparison below: if the lobby showed no pictures, the count would stay the same
    // without proving anything.
    EXPECT_GT(decoded, 20);
    for (int visit = 0; visit < 2; ++visit) {
        SwitchTo<SceneAlpha>();
        host.Step(5);
        SwitchTo<Tonvale::UI::SceneLobby>();
        host.Step(30);
    }
    EXPECT_EQ(engine::PictureCache::DecodeCount(), decoded);
    // Pictures that are no longer shown stay decoded within a fixed budget, so the absence of new
    // decodes must not come from holding more than the capacity.
    EXPECT_LE(engine::PictureCache::HeldBytes(), engine::PictureCache::Capacity());
}

// Requests to show are counted. After two on and one off the overlay is still visible, and the
// second off hides it, so each caller has to match its own on with an off.
TEST_F(FrameTest, TheManagersLoadingOverlayNestsOverTheScenes) {
    StartGame();
    ASSERT_TRUE(SceneManager::singleton->ControlLoading);
    Tonvale::UI::ControlLoading& loading = *SceneManager::singleton->ControlLoading;
    EXPECT_FALSE(loading.GetGameObject().ActiveSelf());
    SceneManager::SetLoading(true, Tonvale::UI::LoadingType::BASIC);
    SceneManager::SetLoading(true, Tonvale::UI::LoadingType::BASIC);
    SceneManager::SetLoading(false, Tonvale::UI::LoadingType::BASIC);
    EXPECT_TRUE(loading.GetGameObject().ActiveSelf());
    SceneManager::SetLoading(false, Tonvale::UI::LoadingType::BASIC);
    EXPECT_FALSE(loading.GetGameObject().ActiveSelf());
}

// Works on plain strings and static functions, so it needs no running game and no fixture.
TEST(SceneTemplateName, DerivedFromTheClassName) {
    struct Case {
        const char* typeName;
        const char* expected;
    };
    // The rule takes out the word Scene wherever it stands and then lowers the first letter that
    // is left: MySceneView becomes MyView, then myView. The removal is case-sensitive and an empty
    // result is allowed. Renaming a scene class therefore changes the template it loads.
    const Case cases[] = {
        {"SceneInit", "init"},
        {"SceneLobby", "lobby"},
        {"SceneLogin2", "login2"},
        {"ScenePlayWithFriendResult", "playWithFriendResult"},
        {"SceneSceneX", "x"},          // every occurrence goes
        {"MySceneView", "myView"},     // also inside the name
        {"Scene", ""},
        {"Scene2nd", "2nd"},           // no letter to lower
        {"Sceneintro", "intro"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeName);
        EXPECT_EQ(SceneManager::GetTemplateName(c.typeName), c.expected);
    }
    // The flag chooses between two ways of naming the same template: a short key without an
    // extension, or the full asset path ending in .prefab.
    EXPECT_EQ(SceneManager::GetTemplateKey("init", true), "prefab/scene/SCENE.init");
    EXPECT_EQ(SceneManager::GetTemplateKey("init", false), "Assets/res/prefab/scene/SCENE.init.prefab");
}

TEST_F(FrameTest, StartUpBuildsTheFrameAndRunsInitThenLogin) {
    std::vector<std::string> titles;
    // Subscribed before the game starts, in order to catch the first scenes too. The first value
    // delivered carries no scene, so a handler has to accept a null reference.
    auto subscription = SceneManager::OnSceneChangedObservable().Subscribe([&](const engine::Ref<VodiVoza::UI::Scene>& scene) {
        titles.push_back(scene ? scene->SceneTitle() : "(none)");
    });
    StartGame();

    // The last entry is what SceneLogin2 gives as its title, although its template name would be
    // login2. Titles and template names are separate things.
    EXPECT_EQ(titles, (std::vector<std::string>{"(none)", "init", "title"}));
    ASSERT_TRUE(SceneManager::singleton);
    EXPECT_TRUE(SceneManager::loaded);
    EXPECT_TRUE(SceneManager::IsCanCheckDspTime);
    ASSERT_TRUE(SceneManager::BackRoot);
    EXPECT_EQ(SceneManager::BackRoot->tag, "BackRoot");
    ASSERT_TRUE(SceneManager::PortalRoot);
    EXPECT_EQ(SceneManager::PortalRoot->name, "PortalParent");
    EXPECT_TRUE(SceneManager::ControlIngameBackground);
    ASSERT_TRUE(engine::EventSystem::Current());
    EXPECT_EQ(SceneManager::singleton->currentEventSystem, engine::EventSystem::Current());
    ASSERT_TRUE(SceneManager::UICamera());
    EXPECT_TRUE(SceneManager::UICamera()->GetGameObject().GetComponent<engine::AudioListener>());
    EXPECT_TRUE(SceneManager::MainCanvasScaler());
    EXPECT_TRUE(LoomTask::Host());
    // Both task runners share one host object, so destroying it would take away the ground for
    // both.
    EXPECT_EQ(VodiVoza::MultiTask::Host(), LoomTask::Host());  // one shared host
    EXPECT_EQ(engine::GameObject::FindByName("_MONOBASE"), &LoomTask::Host()->GetGameObject());
    // The bar existed before the manager, so it received the manager's first flags.
    ASSERT_TRUE(Tonvale::UI::Indicator::singleton);
    EXPECT_GE(Tonvale::UI::Indicator::singleton->shownFlagsCount, 1);
    EXPECT_EQ(Tonvale::UI::Indicator::singleton->shownFlags, IndicatorFlags::NONE);
    // The scene lives under the manager's object.
    EXPECT_EQ(Current<Tonvale::UI::SceneLogin2>()->GetGameObject().Parent(), &SceneManager::singleton->GetGameObject());
    host.Step();  // the last switch waits one frame before it ends
    EXPECT_EQ(LoomTask::TaskCount, 0);
}

TEST_F(FrameTest, SwitchOrderIsCreationCloseDestroyPublishInit) {
    StartGame();
    SwitchTo<SceneAlpha>();
    auto subscription = SceneManager::OnSceneChangedObservable().Subscribe([](const engine::Ref<VodiVoza::UI::Scene>& scene) {
        Journal::Write("published " + (scene ? scene->SceneTitle() : std::string("(none)")));
    });
    // Cleared after the subscription and the first switch, so the journal holds the lines of the
    // switch under test and nothing from before it.
    Journal::lines.clear();

    auto parameters = SceneParameters::Create();
    parameters->AddData("albumID", int32_t{42});
    // No frame is stepped before the checks below, so creation, closing, publishing and
    // initialising all happen inside this call.
    SceneManager::SceneTo<SceneBeta>(parameters);

    // The new scene is awake before the old one closes, which is what allows a switch to fail
    // without losing the running scene. Subscribers are told before OnInit, so they must not count
    // on data the scene sets up there.
    EXPECT_EQ(Journal::lines, (std::vector<std::string>{"beta.Awake", "alpha.OnClose", "alpha.OnDestroy",
                                                        "published beta", "beta.OnInit"}));
    auto* beta = Current<SceneBeta>();
    ASSERT_TRUE(beta);
    EXPECT_EQ(beta->albumID, 42);
    // A single child means the old scene has already left the hierarchy by the time the call
    // returns.
    EXPECT_EQ(engine::TestHost::FindObject("Root/Canvas/SceneManager")->ChildCount(), 1);
    // The switch waits one frame before it ends, counted at the navigation level.
    EXPECT_EQ(LoomTask::GetTaskCount(LoomTaskLevel::LEVEL_2), 1);
    host.Step();
    EXPECT_EQ(LoomTask::GetTaskCount(LoomTaskLevel::LEVEL_2), 0);
}

// Anchors at the two opposite corners with zero offsets make the scene take its parent's size. The
// comparison with the manager's own rect then checks the result and not just the settings.
TEST_F(FrameTest, NewSceneCoversTheManagersRect) {
    StartGame();
    SwitchTo<SceneAlpha>();
    auto& rect = static_cast<engine::RectTransform&>(Current<SceneAlpha>()->GetTransform());
    EXPECT_EQ(rect.AnchorMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(rect.AnchorMax(), (engine::Vector2{1, 1}));
    EXPECT_EQ(rect.OffsetMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(rect.OffsetMax(), (engine::Vector2{0, 0}));
    auto& manager = static_cast<engine::RectTransform&>(SceneManager::singleton->GetTransform());
    EXPECT_EQ(rect.Width(), manager.Width());
    EXPECT_EQ(rect.Height(), manager.Height());
}

TEST_F(FrameTest, SwitchWithoutParametersHandsTheEmptyBag) {
    StartGame();
    // Both loading types are run because the empty bag has to reach the scene with or without the
    // loading background.
    for (auto loading : {SceneLoadingType::NONE, SceneLoadingType::BACKGROUND}) {
        SCOPED_TRACE(static_cast<int>(loading));
        SceneManager::SceneTo<SceneAlpha>(nullptr, loading, true);
        host.Step();
        ASSERT_TRUE(Current<SceneAlpha>());
        EXPECT_EQ(Current<SceneAlpha>()->albumID, -1);  // GetData found nothing
        // Moving to another scene makes the next round build a new SceneAlpha, so its value cannot
        // be left over from the first round.
        SwitchTo<SceneBeta>();
    }
    int32_t value = 7;
    EXPECT_FALSE(SceneParameters::Empty()->GetData("albumID", value));
    // A lookup that fails still writes to its output: the 7 becomes 0. A caller that wants another
    // default has to set it after the call, depending on the returned false.
    EXPECT_EQ(value, 0);
    EXPECT_EQ(SceneParameters::Empty()->Count(), 0u);
}

// Covers two ways to fail: no template under the name, and a template without the scene component.
// In both the old scene has to keep running and one error is logged.
TEST_F(FrameTest, MissingSceneFailsAndLeavesTheOldSceneRunning) {
    StartGame();
    SwitchTo<SceneAlpha>();
    auto* alpha = Current<SceneAlpha>();
    std::vector<std::string> errors;
    engine::Logger::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    // Touches are blocked on purpose before the failing switches. Finding them free again
    // afterwards shows that a switch lifts the block before it tries to create the scene.
    Tonvale::UI::Indicator::SetPreventTouchIndiciatorAll(true);
    const int32_t framesBefore = alpha->frames;

    SwitchTo<frametest::SceneMissing>();
    SwitchTo<frametest::SceneHollow>();  // a template without the scene component

    EXPECT_EQ(Current<SceneAlpha>(), alpha);
    EXPECT_GT(alpha->frames, framesBefore);  // still running
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("scene not found"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("prefab/scene/SCENE.missing"), std::string::npos) << errors[0];
    EXPECT_EQ(engine::GameObject::FindByName("Hollow"), nullptr);  // no stray template left behind
    // The clearing before the failure has happened, and the counters are given back.
    EXPECT_FALSE(Tonvale::UI::Indicator::singleton->IsPreventTouchAll);
    EXPECT_EQ(LoomTask::TaskCount, 0);
    // OnClose belongs to the part after a successful creation, so the old scene must not have been
    // told to close.
    EXPECT_EQ(std::count(Journal::lines.begin(), Journal::lines.end(), "alpha.OnClose"), 0);
}

// The last argument selects the loading that finishes in a later frame. Right after the call the
// new scene does not exist yet, so code that follows such a switch cannot use it at once.
TEST_F(FrameTest, AddressableTemplateLoadsInALaterFrame) {
    StartGame();
    SceneManager::SceneTo<SceneAlpha>(nullptr, SceneLoadingType::NONE, false);
    EXPECT_FALSE(Current<SceneAlpha>());
    EXPECT_TRUE(host.StepUntil([&] { return Current<SceneAlpha>() != nullptr; }, 10));
    EXPECT_EQ(Current<SceneAlpha>()->GetGameObject().Parent(), &SceneManager::singleton->GetGameObject());
}

// Two switches under way at once both run; the one that finishes last stays.
TEST_F(FrameTest, OverlappingSwitchesLeaveTheLastToFinish) {
    StartGame();
    SceneManager::SceneTo<SceneAlpha>(nullptr, SceneLoadingType::NONE, false);  // loads in a later frame
    // This switch uses the default loading and finishes inside the call, ahead of the one that was
    // asked for first. What counts is the order of finishing, not of asking.
    SceneManager::SceneTo<SceneBeta>();
    EXPECT_TRUE(Current<SceneBeta>());
    ASSERT_TRUE(host.StepUntil([&] { return Current<SceneAlpha>() != nullptr; }, 10));
    host.Step();
    // When the slower switch completes it takes the scene that is current at that moment,
    // SceneBeta, as the old one and destroys it. Two scenes must not be left side by side.
    EXPECT_EQ(engine::TestHost::FindObject("Root/Canvas/SceneManager")->ChildCount(), 1);
    EXPECT_NE(std::find(Journal::lines.begin(), Journal::lines.end(), "beta.OnDestroy"), Journal::lines.end());
    EXPECT_EQ(LoomTask::TaskCount, 0);
}

// A scene may replace itself from its own per-frame hook or click handler: the old scene is destroyed
// while its code is still on the stack.
TEST_F(FrameTest, SceneReplacesItselfFromItsOwnCallbacks) {
    StartGame();
    SwitchTo<SceneAlpha>();
    Current<SceneAlpha>()->onFrame = [](frametest::ProbeScene& self) {
        // The hook removes itself first, so it cannot start a second switch if it is called again.
        // It captures nothing, so the rest of its body does not depend on what is released here.
        self.onFrame = nullptr;
        SceneManager::SceneTo<SceneBeta>();
        Journal::Write("after switch " + std::to_string(self.frames));  // the scene is still readable here
    };
    host.Step();
    ASSERT_TRUE(Current<SceneBeta>());
    EXPECT_NE(std::find(Journal::lines.begin(), Journal::lines.end(), "alpha.OnDestroy"), Journal::lines.end());

    // Now from a button on the scene.
    auto button = engine::GameObject::CreateUI("Back", &Current<SceneBeta>()->GetGameObject());
    // The button is given a size so that there is an area for the tap below to hit.
    static_cast<engine::RectTransform&>(button->GetTransform()).SetSizeDelta({200, 100});
    button->AddComponent<engine::Image>();
    // The handler destroys the scene that owns the button. It captures nothing, so nothing of its
    // own is lost while it is still running.
    button->AddComponent<engine::Button>().onClick.AddListener([] { SceneManager::SceneTo<SceneAlpha>(); });
    host.Step();
    ASSERT_TRUE(host.Tap("Root/Canvas/SceneManager/SCENE.beta/Back"));
    host.Step();
    EXPECT_TRUE(Current<SceneAlpha>());
    EXPECT_EQ(engine::TestHost::FindObject("Root/Canvas/SceneManager")->ChildCount(), 1);
}

TEST_F(FrameTest, SwitchClearsForcedFlagsAndTheSceneFlagsReachTheBar) {
    StartGame();
    // Forced flags are meant for the scene on screen, so the switch below has to drop them;
    // otherwise they would hide the flags of the next scene.
    SceneManager::SetForceSceneIndicator(true, IndicatorFlags::ALL);
    SwitchTo<SceneAlpha>();
    EXPECT_FALSE(SceneManager::isForceIndicator);
    EXPECT_EQ(SceneManager::forceSceneIndicatorFlags, IndicatorFlags::NONE);

    auto* bar = Tonvale::UI::Indicator::singleton.Get();
    // The scene just holds its flags and calls nothing. The manager picks them up while frames run
    // and passes them on when they have changed, hence one update over three frames.
    Current<SceneAlpha>()->flags = IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR;
    const int32_t before = bar->shownFlagsCount;
    host.Step(3);
    EXPECT_EQ(bar->shownFlags, IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR);
    EXPECT_EQ(bar->shownFlagsCount, before + 1);  // once, not every frame
    EXPECT_EQ(SceneManager::IndicatorFlags(), IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR);

    // Writing the same flags again does not reach the bar; a reset does, with the forced flags.
    SceneManager::IndicatorFlags(IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR);
    EXPECT_EQ(bar->shownFlagsCount, before + 1);
    // Forcing alone does not touch the bar; the reset that follows applies it. While the force is
    // on, its flags win over the scene's, and after it is lifted another reset brings the scene's
    // flags back.
    SceneManager::SetForceSceneIndicator(true, IndicatorFlags::VISIBLE_SETTING);
    SceneManager::ResetIndicatorFlags();
    EXPECT_EQ(bar->shownFlags, IndicatorFlags::VISIBLE_SETTING);
    SceneManager::SetForceSceneIndicator(false, IndicatorFlags::NONE);
    SceneManager::ResetIndicatorFlags();
    EXPECT_EQ(bar->shownFlags, IndicatorFlags::VISIBLE_CURRENCY_ALL_INDICATOR);
}

TEST_F(FrameTest, NarrowScreenFlagsAlsoSetTheCanvasResolution) {
    StartGame();
    auto* scaler = SceneManager::MainCanvasScaler();
    const engine::Vector2 original = scaler->referenceResolution;
    // These sizes are set before the flag, so the first call shows that they are ignored on a wide
    // screen, and the second that they become the canvas resolution on a narrow one.
    Tonvale::Util::convertedWidth = 1440.0f;
    Tonvale::Util::convertedHeight = 720.0f;
    SceneManager::SetIndicatorFlags(IndicatorFlags::VISIBLE_SETTING);
    EXPECT_EQ(scaler->referenceResolution, original);  // a wide screen keeps its canvas
    SceneManager::isNaorw = true;
    SceneManager::SetIndicatorFlags(IndicatorFlags::VISIBLE_SETTING);
    EXPECT_EQ(scaler->referenceResolution, (engine::Vector2{1440.0f, 720.0f}));
    // SetIndicatorFlags passes the flags to the bar without storing them, so the stored value is
    // still NONE. To change what is stored, the IndicatorFlags overload with an argument is the
    // one to call.
    EXPECT_EQ(SceneManager::IndicatorFlags(), IndicatorFlags::NONE);  // applying is not writing
}

TEST_F(FrameTest, SceneExtraItemsAreUniqueByKey) {
    StartGame();
    SwitchTo<SceneAlpha>();
    auto* scene = Current<SceneAlpha>();
    auto user = std::make_shared<Tonvale::User>();
    // The two records give the user one item for each key that can be added. The keys are matched
    // against them in the checks below.
    user->Items = tests::nodes::Records<Tonvale::Models::Item>(
        R"([{"pk": 1, "key": "darkmooncoin"}, {"pk": 2, "key": "starbit.default"}])", tests::nodes::Item);
    Tonvale::Global::SetUser(user);
    scene->AddMultiPurposeItem("unknown.item", false, engine::DateTime());  // not in the catalogue
    scene->AddMultiPurposeItem("darkmooncoin", false, engine::DateTime());
    scene->AddMultiPurposeItem("starbit.default", true, engine::DateTime());
    // The key is in the list already, so this call changes nothing: the first entry stays, with
    // IsTemporary still false although true is passed here.
    scene->AddMultiPurposeItem("darkmooncoin", true, engine::DateTime());
    // This is a reference to the scene's own list, so the checks after each removal see the
    // current content without asking for it again.
    const auto& items = scene->MultiPurposeItemKey.MultiPurposeItemKeyList();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Key, "darkmooncoin");
    EXPECT_FALSE(items[0].IsTemporary);
    scene->RemoveMultiPurposeItem("darkmooncoin");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Key, "starbit.default");
    // Removing a key that is not in the list is allowed and has no effect.
    scene->RemoveMultiPurposeItem("missing");
    scene->RemoveAllMultiPurposeItem();
    EXPECT_TRUE(items.empty());
}

TEST_F(FrameTest, VolumeSettingsDriveTheSources) {
    // Set before the game starts, so the first checks show that new sources take over the stored
    // settings, and the loop below that later changes reach them as well.
    Tonvale::UserConfigs::PlayBgm.SetValue(0.25f);
    Tonvale::UserConfigs::GameSound.SetValue(0.0f);
    StartGame();
    auto* manager = SceneManager::singleton.Get();
    EXPECT_FLOAT_EQ(manager->AudioSourceBGM->Volume(), 0.25f);
    EXPECT_FALSE(manager->AudioSourceBGM->Mute());
    // The preview follows GameSound, which is 0 here, while the BGM follows PlayBgm. One can be
    // silent with the other still audible.
    EXPECT_TRUE(manager->AudioSourcePreview->Mute());

    struct Case {
        float value;
        bool muted;
    };
    // Muting depends on the value being above zero, with no tolerance. 1.4e-45 is the smallest
    // positive float and still counts as audible, while 0 and -1 both mute.
    const Case cases[] = {{0.0f, true}, {1.4e-45f, false}, {0.5f, false}, {-1.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        Tonvale::UserConfigs::PlayBgm.SetValue(c.value);
        Tonvale::UserConfigs::Sfx.SetValue(c.value);
        Tonvale::UserConfigs::GameSound.SetValue(c.value);
        EXPECT_EQ(manager->AudioSourceBGM->Mute(), c.muted);
        EXPECT_EQ(manager->AudioSourceSfxLoop->Mute(), c.muted);
        EXPECT_EQ(manager->AudioSourcePreview->Mute(), c.muted);
    }
    // The setting keeps the negative value as it was written. Code that reads it cannot assume a
    // range of 0 to 1.
    EXPECT_FLOAT_EQ(Tonvale::UserConfigs::Sfx.Value(), -1.0f);
}

TEST_F(FrameTest, EscapeReleaseDrivesBackNavigation) {
    StartGame();
    Tonvale::UserConfigs::IsFirstSync.SetValue(false);  // the first calibration would wait for the player
    SwitchTo<Tonvale::UI::SceneLobby>();
    ASSERT_TRUE(Current<Tonvale::UI::SceneLobby>());
    // The home scene's opening runs on the task runner until the scene is ready.
    ASSERT_TRUE(host.StepUntil([] { return Current<Tonvale::UI::SceneLobby>()->LobbyReady && LoomTask::GetTaskCount(LoomTaskLevel::LEVEL_0) == 0; }, 300));

    // A key still held does nothing; the release asks the quit question on the home scene.
    host.PressKey(engine::KeyCode::Escape);
    host.Step();
    // Pressing alone starts nothing, since the release is what counts. The wait above brought the
    // count to 0, so any task seen from here on comes from the back key.
    EXPECT_EQ(LoomTask::GetTaskCount(LoomTaskLevel::LEVEL_0), 0);
    host.ReleaseKey(engine::KeyCode::Escape);
    host.Step();
    // The question runs as a task that waits for an answer, so the count stays at 1 for as long as
    // the popup is open.
    EXPECT_EQ(LoomTask::GetTaskCount(LoomTaskLevel::LEVEL_0), 1);
    // The cast gives null if another kind of popup is on top, and the check below then fails
    // before the pointer is used.
    auto* question = dynamic_cast<Tonvale::UI::PopupYesNo*>(Tonvale::UI::PopupManager::GetCurrentPopup());
    ASSERT_TRUE(question);
    EXPECT_EQ(question->TxtContent->text(), Tonvale::L::Get("scene.home.exit"));
    // The back key closes the question, which answers no: the game goes on.
    host.TapKey(engine::KeyCode::Escape);
    host.Step(2);
    EXPECT_EQ(Tonvale::UI::PopupManager::Count(), 0);
    // The waiting task has to end along with the popup. One left behind would keep this count
    // above 0 and spoil the checks that follow.
    EXPECT_EQ(LoomTask::GetTaskCount(LoomTaskLevel::LEVEL_0), 0);
    EXPECT_FALSE(engine::Application::IsQuitting());

    // Prevented, or on another scene, the back key does nothing.
    SceneManager::SetPreventInputEscape(true);
    host.TapKey(engine::KeyCode::Escape);
    host.Step();
    // A count of 0 shows that no question was opened. The last check repeats this on SceneAlpha
    // with the block lifted, so there it is the scene that makes the difference.
    EXPECT_EQ(LoomTask::GetTaskCount(LoomTaskLevel::LEVEL_0), 0);
    SceneManager::SetPreventInputEscape(false);
    SwitchTo<SceneAlpha>();
    host.TapKey(engine::KeyCode::Escape);
    host.Step();
    EXPECT_EQ(LoomTask::GetTaskCount(LoomTaskLevel::LEVEL_0), 0);
}

}  // namespace
