/*
 * Runs the whole dark moon scene against a scripted server: entering it, choosing the mode, the
 * first-visit guide, tapping stages and leaving again. Each test sets the saved user settings it
 * depends on, scripts the answer to "/api/darkmoon/all" and opens the scene, then steps frames
 * until a popup, a fade or a scene change is seen. The scene fills itself from that answer, so the
 * answer must be scripted before the scene is opened. One test also takes a screenshot of the
 * finished page.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "features/course/DarkMoonHelper.h"
#include "features/course/SceneDarkMoon.h"
#include "features/course/darkmoon/ControlDarkMoonDefaultStage.h"
#include "features/course/darkmoon/ControlDarkMoonSpecialStage.h"
#include "features/lobby/SceneLobby.h"
#include "features/songs/SongWorld.h"
#include "features/songs/astral/AstralBoostHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupBigAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"
#include "models/course/DarkMoon.h"
#include "models/items/RewardItem.h"
#include "net/ApiTestKit.h"
#include "play/options/PopupGlobalPlayOption2.h"
#include "support/TestFolders.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/AnimationController.h"
#include "ui/kit/widgets/CButton.h"
#include "ui/kit/widgets/ControlPreventTouch.h"

namespace {

using Json = nlohmann::json;
using Tonvale::UserConfigs;
using Tonvale::Helper::DarkMoonHelper;
using Tonvale::UI::PopupManager;
using Tonvale::UI::SceneDarkMoon;
namespace nodes = tests::nodes;

// The week around the world's now, when both dark moons can be played.
const Json OpenWeek = {{"startDate", "2025-04-14T00:00:00Z"}, {"endDate", "2025-04-21T00:00:00Z"}};
// A week long gone.
const Json PastWeek = {{"startDate", "2024-06-01T00:00:00Z"}, {"endDate", "2024-06-08T00:00:00Z"}};

// The base is taken by value, so the shared OpenWeek and PastWeek stay as they are. A key present
// in both takes the value from more.
Json Merged(Json base, const Json& more) {
    for (const auto& [key, value] : more.items()) base[key] = value;
    return base;
}

// The stage charts 11 to 15 of tracks 1 to 5 (thumb, pk 3) and 21 to 25 of tracks 1 to 5 (multi, pk 4),
// each track owned; the server answers "/api/darkmoon/all" as each test scripts it.
class DarkMoonScene : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        StartGame();
        // The guide is switched off here because its popup would otherwise open over the scene in
        // tests that count popups or look at the top one.
        UserConfigs::IsFirstDarkMoon.SetValue(false);
        world.AddPack(1, "pack.one");
        // Thumb charts get mode 0 and multi charts mode 3 on the same five tracks, so the chart
        // number alone shows which dark moon a card was filled from.
        for (int track = 1; track <= 5; ++track) {
            world.AddTrack(track, 1, "Moon " + std::to_string(track));
            world.AddMap(10 + track, track, 0, 5, true, true);
            world.AddMap(20 + track, track, 3, 7, true, true);
        }
        user = world.Publish();
        user->Token = "tok";
        auto metaData = std::make_shared<Tonvale::MetaData>();
        metaData->DarkmoonRequiredRate = 950000;
        metaData->DarkMoonRandomPlayCostValue = 10;
        Tonvale::Global::SetMetaData(metaData);
    }

    // The given fields are merged last and win over the chart numbers and the pk. The pks 3 and 4
    // differ so that a test can tell the two modes apart by ID.
    static Json Thumb(const Json& fields = OpenWeek) {
        return nodes::DarkMoon(Merged({{"pk", 3}, {"defaultMapPk1", 11}, {"defaultMapPk2", 12}, {"defaultMapPk3", 13},
                                       {"defaultMapPk4", 14}, {"specialMapPk", 15}}, fields));
    }
    static Json Multi(const Json& fields = OpenWeek) {
        return nodes::DarkMoon(Merged({{"pk", 4}, {"defaultMapPk1", 21}, {"defaultMapPk2", 22}, {"defaultMapPk3", 23},
                                       {"defaultMapPk4", 24}, {"specialMapPk", 25}}, fields));
    }
    // A null argument stands for a mode that is not released, and it then gets no progress record
    // either. One cleared stage means that stage indexes 0 and 1 are open and 2 and 3 are locked.
    void Answer(const Json& thumb, const Json& multi) {
        Json data = {{"darkmoonThumb", thumb}, {"darkmoonMulti", multi}};
        if (!thumb.is_null()) data["userDarkmoonThumb"] = nodes::UserDarkMoon({{"DarkmoonPk", 3}, {"clearedStageNum", 1}});
        if (!multi.is_null()) data["userDarkmoonMulti"] = nodes::UserDarkMoon({{"DarkmoonPk", 4}, {"clearedStageNum", 1}});
        server.On("GET", "/api/darkmoon/all", apitest::Reply(data));
    }
    // Opens the scene and steps until its opening has ended (the blocker gone after the fade in).
    SceneDarkMoon* Open() {
        VodiVoza::UI::SceneManager::SceneTo<SceneDarkMoon>();
        // Both conditions are needed: currentDarkMoon shows that the server's answer has been
        // applied, and the inactive blocker shows that the scene accepts input again.
        const bool ready = StepUntil([] {
            auto* scene = Current<SceneDarkMoon>();
            return scene && scene->currentDarkMoon && !scene->ControlPreventTouch->IsPreventActive();
        });
        // Null means that the opening did not finish in time, so callers assert on it before use.
        // The pointer belongs to the running scene and must not be used after a scene change.
        return ready ? Current<SceneDarkMoon>() : nullptr;
    }
    template <class T>
    T* Top() {
        // The cast gives null for a popup of another type, which lets the tests use this as a wait
        // condition until the expected popup is on top.
        return dynamic_cast<T*>(PopupManager::GetCurrentPopup());
    }
    // The scene fades its body through this canvas group: 1 is fully shown and 0 is hidden behind
    // a popup.
    static float BodyAlpha(const SceneDarkMoon& scene) {
        return scene.AnimationControllerList[0]->GetGameObject().GetComponent<engine::CanvasGroup>()->alpha;
    }

    songworld::World world;
    std::shared_ptr<Tonvale::User> user;
};

TEST_F(DarkMoonScene, WithOnlyMultiReleasedItOpensOnMultiClearsOnlyThatAlarmAndKeepsTheSavedMode) {
    UserConfigs::DarkMoonIsThumb.SetValue(true);
    // A stored 0 matches neither pk, so both alarms are pending when the scene opens.
    UserConfigs::DarkMoonThumbAlarm.SetValue(0);
    UserConfigs::DarkMoonMultiAlarm.SetValue(0);
    Answer(nullptr, Multi());
    SceneDarkMoon* scene = Open();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->isThumbMode);
    EXPECT_EQ(scene->currentDarkMoon->ID, 4);
    // Showing a dark moon marks it as seen by storing its pk. The thumb value stays 0 because that
    // mode was not shown.
    EXPECT_EQ(UserConfigs::DarkMoonMultiAlarm.Value(), 4);
    EXPECT_EQ(UserConfigs::DarkMoonThumbAlarm.Value(), 0);
    EXPECT_TRUE(UserConfigs::DarkMoonIsThumb.Value()) << "the fall-back is for this visit only";
    EXPECT_FALSE(scene->RectMultiAlarm->ActiveSelf());
    EXPECT_TRUE(scene->RectMultiFingerModeSelectList[0]->ActiveSelf());
    EXPECT_FALSE(scene->RectThumbModeSelectList[0]->ActiveSelf());
    EXPECT_EQ(scene->TextThumbPeriod->GetText(), "");
    EXPECT_EQ(scene->ControlDarkMoonPlayItemList[0]->mapID, 21);

    scene->ButtonThumbMode->onClick.Invoke();
    // Nothing is expected to happen, so there is no condition to wait for. The frames give an
    // unwanted switch the time to show itself.
    host.Step(30);
    EXPECT_FALSE(scene->isThumbMode);
    EXPECT_EQ(scene->currentDarkMoon->ID, 4);
    EXPECT_TRUE(UserConfigs::DarkMoonIsThumb.Value());
}

TEST_F(DarkMoonScene, TheFirstVisitOpensTheGuideOnceAfterTheFadeIn) {
    UserConfigs::IsFirstDarkMoon.SetValue(true);
    Answer(Thumb(), Multi());
    SceneDarkMoon* scene = Open();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(StepUntil([this] { return Top<Tonvale::UI::PopupBigAlert>() != nullptr; }, 60));
    // The flag is already cleared while the guide is still open, so leaving the game before
    // closing it does not bring the guide back.
    EXPECT_FALSE(UserConfigs::IsFirstDarkMoon.Value());
    Top<Tonvale::UI::PopupBigAlert>()->Close();
    ASSERT_TRUE(StepUntil([] { return PopupManager::Count() == 0; }, 60));

    // The scene has to be left first, so that the next Open enters it afresh and reads the cleared
    // flag.
    SwitchTo<frametest::SceneAlpha>();
    ASSERT_NE(Open(), nullptr) << "a second visit";
    host.Step(30);
    EXPECT_EQ(PopupManager::Count(), 0);
}

TEST_F(DarkMoonScene, WithNeitherModeReleasedItAlertsAndReturnsToTheLobbyWithTheUserUnchanged) {
    // This keeps the pointer itself. The comparison at the end then shows that the model was not
    // replaced, not merely that it looks the same.
    const auto thumbBefore = user->DarkMoonThumb;
    Answer(nullptr, nullptr);
    // Open cannot be used here: it waits for a current dark moon, and this answer brings none.
    VodiVoza::UI::SceneManager::SceneTo<SceneDarkMoon>();
    ASSERT_TRUE(StepUntil([this] { return Top<Tonvale::UI::PopupAlert>() != nullptr; }));
    EXPECT_EQ(Top<Tonvale::UI::PopupAlert>()->TxtContent->GetText(), Tonvale::L::Get("scene.darkmoon.cannotplay"));
    Top<Tonvale::UI::PopupAlert>()->Close();
    // The alert has to be closed before the scene moves on to the lobby.
    ASSERT_TRUE(StepUntil([] { return Current<Tonvale::UI::SceneLobby>() != nullptr; }));
    EXPECT_EQ(user->DarkMoonThumb, thumbBefore);
    EXPECT_FALSE(user->IsDarkMoonThumbReleased);
    EXPECT_FALSE(user->IsDarkMoonMultiReleased);
}

TEST_F(DarkMoonScene, AnOpenStageOpensThePlayOptionsAtItsPriceAndCancellingBringsTheSceneBack) {
    // Both modes are released in this test, so the saved mode decides which one is shown.
    UserConfigs::DarkMoonIsThumb.SetValue(true);
    Answer(Thumb(), Multi());
    SceneDarkMoon* scene = Open();
    ASSERT_NE(scene, nullptr);
    EXPECT_FLOAT_EQ(BodyAlpha(*scene), 1.0f);
    auto& card = *scene->ControlDarkMoonPlayItemList[1];
    ASSERT_FALSE(card.IsLock) << "one stage cleared opens the second";
    EXPECT_TRUE(scene->ControlDarkMoonPlayItemList[2]->IsLock);

    card.ButtonSelf->onClick.Invoke();
    ASSERT_TRUE(StepUntil([this] { return Top<Tonvale::UI::PopupGlobalPlayOption2>() != nullptr; }));
    auto* options = Top<Tonvale::UI::PopupGlobalPlayOption2>();
    // The popup appears before the body has faded out, so the test waits for the fade and the
    // blocker too.
    ASSERT_TRUE(StepUntil([&] { return BodyAlpha(*scene) == 0.0f && !scene->ControlPreventTouch->IsPreventActive(); }));
    // The expected price comes from the helper with the player's own boost step, so this checks
    // that the scene passes the right stage index and step, not a fixed amount.
    const Tonvale::Models::RewardItem price = DarkMoonHelper::GetStagePrice(
        *scene->currentDarkMoon, 1, Tonvale::Helper::AstralBoostHelper::GetUserDarkMoonAstrakBoostStep(), false);
    ASSERT_TRUE(options->playCost.has_value());
    EXPECT_EQ(options->playCost->Key(), price.Key());
    EXPECT_EQ(options->playCost->Value, price.Value);
    EXPECT_EQ(options->darkMoon->ID, 3);

    options->OnClickBack();
    // The body must return to full alpha after the cancel, otherwise the player would be left with
    // an empty scene.
    ASSERT_TRUE(StepUntil([&] { return PopupManager::Count() == 0 && BodyAlpha(*scene) == 1.0f; }));
    host.Step(2);
    EXPECT_FALSE(scene->ControlPreventTouch->IsPreventActive());
}

TEST_F(DarkMoonScene, OutsideItsWindowATapOnAnOpenStageAlertsAndOpensNothing) {
    // The scene still opens for a week that is over. It is the tap on a stage that checks the play
    // window.
    Answer(Thumb(PastWeek), nullptr);
    SceneDarkMoon* scene = Open();
    ASSERT_NE(scene, nullptr);
    scene->ControlDarkMoonPlayItemList[0]->ButtonSelf->onClick.Invoke();
    ASSERT_TRUE(StepUntil([this] { return Top<Tonvale::UI::PopupAlert>() != nullptr; }));
    EXPECT_EQ(Top<Tonvale::UI::PopupAlert>()->TxtContent->GetText(), Tonvale::L::Get("scene.darkmoon.cannotplay"));
    // A count of 1 shows that the play options were not opened underneath the alert.
    EXPECT_EQ(PopupManager::Count(), 1);
    // A locked stage answers nothing at all.
    Top<Tonvale::UI::PopupAlert>()->Close();
    ASSERT_TRUE(StepUntil([] { return PopupManager::Count() == 0; }));
    // Index 3 is locked with one stage cleared. The lock is handled before the play window, so not
    // even the alert appears.
    scene->ControlDarkMoonPlayItemList[3]->ButtonSelf->onClick.Invoke();
    host.Step(10);
    EXPECT_EQ(PopupManager::Count(), 0);
}

TEST_F(DarkMoonScene, AScreenshotOfTheFourStageCardsAndTheSpecialCard) {
    // Three stages played, two of them at the required rate; the first reward received.
    const Json rewards = Json::array({{{"key", "fragment"}, {"value", 20}}, {{"key", "fragment"}, {"value", 40}}, {{"key", "fragment"}, {"value", 80}}});
    // The reply is written out in full because Answer would set its own progress. The rates 981234
    // and 955000 reach the required 950000, while 912345 and 700000 do not, so the special stage
    // remains closed.
    Json data = {{"darkmoonThumb", Thumb(Merged(OpenWeek, {{"achievRewardItems", rewards}}))},
                 {"userDarkmoonThumb", nodes::UserDarkMoon({{"DarkmoonPk", 3}, {"clearedStageNum", 3}, {"defaultBestRate1", 981234},
                                                            {"defaultBestRate2", 955000}, {"defaultBestRate3", 912345}, {"defaultBestRate4", 700000},
                                                            {"defaultBestScore1", 1234567}, {"defaultBestScore2", 998877},
                                                            {"defaultBestScore3", 876543}, {"defaultBestScore4", 654321}, {"specialBestRate", 0},
                                                            {"specialBestScore", 0}, {"specialClearCount", 0}, {"achievReward1State", true},
                                                            {"achievReward2State", false}})},
                 {"darkmoonMulti", Multi()}, {"userDarkmoonMulti", nodes::UserDarkMoon({{"DarkmoonPk", 4}})}};
    server.On("GET", "/api/darkmoon/all", apitest::Reply(data));
    SceneDarkMoon* scene = Open();
    ASSERT_NE(scene, nullptr);
    host.Step(3);
    const std::string name = "darkmoon-scene.png";
    const std::string path = tests::TestFolders::Root() + "/" + name;
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    // With this variable set, a second copy goes to a folder that outlives the test. Its result is
    // not checked, so a bad folder does not fail the test.
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/" + name);
    // The picture is only tested for being a readable image; its pixels are not compared.
    EXPECT_TRUE(engine::Texture::Load(path));
    // The count is asserted first because the loop below would pass on an empty list.
    ASSERT_EQ(scene->ControlDarkMoonPlayItemList.size(), 4u);
    for (const auto& card : scene->ControlDarkMoonPlayItemList) EXPECT_TRUE(card->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(scene->ControlDarkMoonSpecialStage->GetGameObject().ActiveInHierarchy());
}

}  // namespace
