// The exhibition kiosk's front scene on the game's root: the start layer, the question paths to the
// play list with the visitor's answers, the reset of the last visitor's settings, and a question screen.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/TestHost.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "features/festival/FestivalTemplates.h"
#include "features/festival/SceneFestival.h"
#include "features/songs/ScenePlayList.h"
#include "features/songs/SongWorld.h"
#include "frame/localisation/L.h"
#include "frame/scenes/SceneManager.h"
#include "frame/settings/UserConfigs.h"
#include "frame/util/Util.h"
#include "net/ApiTestKit.h"
#include "net/User.h"
#include "support/TestFolders.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using Tonvale::UserConfigs;
using Tonvale::UI::SceneFestival;
using Tonvale::UI::ScenePlayList;
using Tonvale::UI::UserSelectStep;
using VodiVoza::UI::SceneManager;

class Kiosk : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        Tonvale::Util::isFestival = true;
        Tonvale::Festival::RegisterFestivalTemplates(engine::TemplateRegistry::Main());
        StartGame();
        UserConfigs::PlayListFirstPlay.SetValue(false);
        world.AddPack(1, "pack.oruna", songworld::NormalPack, true, "ORIGINAL_CHARACTER", 1, false, "2024-01-01T00:00:00Z", 1);
        world.AddTrackWithModes(1, 1, "Aurora", {0, 1});
        user = world.Publish();
        user->Token = "tok";
        user->ID = 77;
    }

    // Opens the kiosk and steps until the start button is offered.
    SceneFestival* Open() {
        SceneManager::SceneTo<SceneFestival>(nullptr, VodiVoza::UI::SceneLoadingType::NONE, true);
        EXPECT_TRUE(StepUntil([] {
            auto* scene = Current<SceneFestival>();
            return scene && scene->ButtonLoading && scene->ButtonLoading->GetGameObject().ActiveSelf();
        }));
        scene = Current<SceneFestival>();
        return scene;
    }
    // Touches the start button and steps until the start layer has gone.
    void Start() {
        Tap(*scene->ButtonLoading);
        EXPECT_TRUE(StepUntil([&] { return !scene->RectLoading->GetGameObject().ActiveSelf(); }));
    }
    void Tap(engine::Component& control) {
        host.Tap(engine::TestHost::ScreenCentre(control.GetGameObject()));
        host.Step(2);
    }
    ScenePlayList* PlayList() {
        EXPECT_TRUE(StepUntil([] { return Current<ScenePlayList>() != nullptr; }));
        return Current<ScenePlayList>();
    }
    // Which step groups are shown, by index.
    std::vector<std::size_t> Shown() const {
        std::vector<std::size_t> shown;
        for (std::size_t i = 0; i < scene->GroupStep.size(); ++i)
            if (scene->GroupStep[i] && scene->GroupStep[i]->ActiveSelf()) shown.push_back(i);
        return shown;
    }

    songworld::World world;
    std::shared_ptr<Tonvale::User> user;
    SceneFestival* scene = nullptr;
};

TEST_F(Kiosk, AVisitorWhoPlaysThisGameReachesThePlayListWithTrueZeroZero) {
    ASSERT_TRUE(Open());
    // The start layer covers the first question until the touch.
    EXPECT_TRUE(scene->RectLoading->GetGameObject().ActiveSelf());
    EXPECT_EQ(Shown(), std::vector<std::size_t>{static_cast<std::size_t>(UserSelectStep::DO_ORUNA)});
    Start();
    Tap(*scene->ButtonDoPlayOruna);
    ScenePlayList* list = PlayList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->stepDoRhythmGameValue);
    EXPECT_EQ(list->stepWhatRhythmGameValue, 0);
    EXPECT_EQ(list->stepDetailGameValue, 0);
}

TEST_F(Kiosk, NotPlayingAndDifficultyTwoReachThePlayListWithTrueFiveTwo) {
    ASSERT_TRUE(Open());
    Start();
    Tap(*scene->ButtonNotPlayOruna);
    EXPECT_EQ(scene->CurrentStep(), UserSelectStep::SELECT_DIFFICULTY);
    EXPECT_EQ(Shown(), std::vector<std::size_t>{static_cast<std::size_t>(UserSelectStep::SELECT_DIFFICULTY)});
    // Back to the first step keeps what = 5 until a button sets it again.
    Tap(*scene->ButtonBackSelectDifficulty);
    EXPECT_EQ(scene->CurrentStep(), UserSelectStep::DO_ORUNA);
    EXPECT_EQ(scene->Step_WhatRhythmGameValue, 5);
    Tap(*scene->ButtonNotPlayOruna);
    Tap(*scene->ButtonDifficulty2);
    ScenePlayList* list = PlayList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->stepDoRhythmGameValue);
    EXPECT_EQ(list->stepWhatRhythmGameValue, 5);
    EXPECT_EQ(list->stepDetailGameValue, 2);
}

// The back key goes a step back where the step has a back button, and does nothing on the first question.
TEST_F(Kiosk, TheBackKeyGoesAStepBackAsTheStepsBackButtonDoes) {
    ASSERT_TRUE(Open());
    Start();
    Tap(*scene->ButtonNotPlayOruna);
    ASSERT_EQ(scene->CurrentStep(), UserSelectStep::SELECT_DIFFICULTY);
    host.TapKey(engine::KeyCode::Escape);
    host.Step(2);
    EXPECT_EQ(scene->CurrentStep(), UserSelectStep::DO_ORUNA);
    host.TapKey(engine::KeyCode::Escape);
    host.Step(2);
    EXPECT_EQ(scene->CurrentStep(), UserSelectStep::DO_ORUNA);
    EXPECT_EQ(Current<SceneFestival>(), scene);
}

TEST_F(Kiosk, TheLastVisitorsSettingsAreResetWhenTheQuestionsAppear) {
    UserConfigs::PlayListLunaticMode.SetValue(true);
    UserConfigs::GameMode.SetValue(3);
    UserConfigs::RestrictionMode.SetValue(2);
    UserConfigs::PanelVertical.SetValue(true);
    UserConfigs::FestivalStickerSlotIndex.SetValue(2);
    // On a PC screen the questions stand 1.4 times larger.
    Tonvale::Util::isPC = true;
    ASSERT_TRUE(Open());
    EXPECT_FALSE(UserConfigs::PlayListLunaticMode.Value());
    EXPECT_EQ(UserConfigs::GameMode.Value(), 0);
    EXPECT_EQ(UserConfigs::RestrictionMode.Value(), 0);
    EXPECT_FALSE(UserConfigs::PanelVertical.Value());
    EXPECT_EQ(UserConfigs::FestivalStickerSlotIndex.Value(), 1);
    EXPECT_FLOAT_EQ(scene->RectMain->LocalScale().x, 1.4f);
    EXPECT_FLOAT_EQ(scene->RectMain->LocalScale().z, 1.4f);
}

TEST_F(Kiosk, TheLongPathSetsLanguageKindDetailAndTheVerticalView) {
    ASSERT_TRUE(Open());
    Start();
    // Only buttons lead to the language step; the template's buttons are the scene's.
    scene->ActiveStep(UserSelectStep::SELECT_LANGUAGE);
    Tap(*scene->CButtonLanguageJP);
    EXPECT_EQ(UserConfigs::Language.Value(), "jp");
    EXPECT_EQ(Tonvale::L::Language(), "jp");
    EXPECT_EQ(scene->CurrentStep(), UserSelectStep::DO_RHYTHMGAME);
    Tap(*scene->ButtonDoRhythmGameYes);
    Tap(*scene->ButtonArcade);
    EXPECT_EQ(scene->CurrentStep(), UserSelectStep::ARCADE_DETAIL);
    Tap(*scene->ButtonArcadeDetails[1]);
    EXPECT_EQ(scene->CurrentStep(), UserSelectStep::SELECT_PANELMODE);
    Tap(*scene->ButtonVerticalView);
    ScenePlayList* list = PlayList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(UserConfigs::PanelVertical.Value());
    EXPECT_EQ(UserConfigs::FestivalStickerSlotIndex.Value(), 2);
    EXPECT_EQ(list->stepWhatRhythmGameValue, 2);
    EXPECT_EQ(list->stepDetailGameValue, 1);
}

TEST_F(Kiosk, AScreenshotOfTheFirstQuestion) {
    ASSERT_TRUE(Open());
    Start();
    host.Step(3);
    const std::string name = "festival-first-question.png";
    const std::string path = tests::TestFolders::Root() + "/" + name;
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    if (const char* keep = std::getenv("TONVALE_SCREENSHOT_DIR")) engine::ScreenCapture::CaptureScreenshot(std::string(keep) + "/" + name);
    auto shot = engine::Texture::Load(path);
    ASSERT_TRUE(shot);
    // The play button of the first answer shows its own light, not the start layer's cover.
    const engine::Rect rect = engine::TestHost::ScreenRect(scene->ButtonDoPlayOruna->GetGameObject());
    const engine::Color centre =
        shot->GetPixel(static_cast<int32_t>(rect.x + 12), static_cast<int32_t>(rect.y + rect.height / 2));
    EXPECT_GT(centre.r + centre.g + centre.b, 0.6f);
}

}  // namespace
