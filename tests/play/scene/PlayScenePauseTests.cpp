#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "net/downloads/ApiDownloadCachedFile.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/settings/UserConfigs.h"
#include "play/field/ControlIngameNotePanel.h"
#include "play/field/IngameLogic.h"
#include "play/field/PlaySoundKit.h"
#include "play/field/screen/ControlGamePlayUI.h"
#include "play/field/screen/ControlIngamePause.h"
#include "play/scene/PlaySceneInTheGame.h"
#include "play/scene/SceneGamePlay.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using Tonvale::UI::PopupAlert;
using Tonvale::UI::PopupManager;
using Tonvale::UI::SceneGamePlay;

constexpr float kOffset = 0.25f;

// A started play of a two-minute track, with the user's offset set and the count-down sounds cached.
class PlayScenePause : public playscene::InTheGame {
protected:
    void SetUp() override {
        InTheGame::SetUp();
        host.SetFrameSeconds(1.0 / 60.0);
        playsound::CacheSfx({"sfx/sfx_button_alter", "sfx/sfx_count", "sfx/sfx_count_1"});
        Tonvale::UserConfigs::Sync.SetValue(kOffset);
        ServeSong(120, 20);
        scene = Started(Bag(Tonvale::SceneRoot::SCENE_PLAYLIST));
        ASSERT_NE(scene, nullptr);
    }

    engine::AudioSource& Audio() { return *scene->UI->AudioPlayer; }
    engine::Image& Backdrop() { return *scene->UI->ImageCountBack; }
    bool PanelShown() { return scene->IngamePause->GetGameObject().ActiveSelf(); }
    void Resume() { scene->IngamePause->ButtonResume->onClick.Invoke(); }

    // One sound of the count-down: what played, when (seconds after the resume) and the backdrop's alpha.
    struct Beat {
        std::string sound;
        double at;
        float alpha;
    };
    // Steps from a resume until the play goes on, or at most `seconds`; the beats heard on the way.
    std::vector<Beat> CountDown(double seconds = 5.0) {
        std::vector<Beat> beats;
        double elapsed = 0.0;
        const auto listen = [&] {
            for (const std::string& sound : playsound::PlayedSfx()) beats.push_back({sound, elapsed, Backdrop().color.a});
        };
        listen();
        while (scene->gameState != SceneGamePlay::GameState::START && elapsed < seconds) {
            host.Step();
            elapsed += host.FrameSeconds();
            listen();
        }
        resumedAfter = elapsed;
        return beats;
    }
    static std::vector<std::string> Sounds(const std::vector<Beat>& beats) {
        std::vector<std::string> sounds;
        for (const Beat& beat : beats) sounds.push_back(beat.sound);
        return sounds;
    }

    SceneGamePlay* scene = nullptr;
    double resumedAfter = 0.0;
};

const std::vector<std::string> kCountSounds = {"sfx/sfx_count", "sfx/sfx_count", "sfx/sfx_count_1"};

// Pausing stops the notes and the audio behind the panel; the resume counts three seconds with its
// sounds and backdrop, then goes on with the audio on the play clock less the offset, wherever it was.
TEST_F(PlayScenePause, TheResumeCountsThreeSecondsAndRealignsTheAudio) {
    playsound::PlayedSfx();
    scene->isPaused.SetValue(true);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(scene->gameState, SceneGamePlay::GameState::PAUSE);
    EXPECT_TRUE(scene->IngameNotePanel->IsPaused);
    EXPECT_FALSE(Audio().IsPlaying());
    EXPECT_EQ(playsound::PlayedSfx(), std::vector<std::string>{"sfx/sfx_button_alter"});
    host.Step(30);
    EXPECT_EQ(scene->gameState, SceneGamePlay::GameState::PAUSE);

    // The audio wandered off while paused.
    Audio().SetTime(50.0f);
    Resume();
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(Backdrop().GetGameObject().ActiveSelf());
    EXPECT_TRUE(scene->UI->ImageCountDown->GetGameObject().ActiveInHierarchy());
    const std::vector<Beat> beats = CountDown();
    ASSERT_EQ(Sounds(beats), kCountSounds);
    const float alphas[] = {1.0f, 0.8f, 1.0f / 3.0f};
    for (size_t i = 0; i < beats.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(beats[i].at, static_cast<double>(i), 0.05);
        EXPECT_FLOAT_EQ(beats[i].alpha, alphas[i]);
    }
    EXPECT_NEAR(resumedAfter, 3.0, 0.05);
    EXPECT_EQ(scene->gameState, SceneGamePlay::GameState::START);
    EXPECT_FALSE(scene->IngameNotePanel->IsPaused);
    EXPECT_FALSE(Backdrop().GetGameObject().ActiveSelf());
    EXPECT_FALSE(scene->UI->ImageCountDown->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Audio().IsPlaying());
    const float clock = static_cast<float>(scene->IngameNotePanel->IngameLogic()->TimeMilliseconds) * 0.001f;
    EXPECT_LT(clock, 10.0f);
    EXPECT_NEAR(Audio().Time(), clock - kOffset, 0.04f);
}

// The back key pauses a running play as the pause button does, and a second press leaves the pause menu
// as it is; with a popup over the play it closes the popup alone; once the track has ended it does nothing.
TEST_F(PlayScenePause, TheBackKeyPausesARunningPlay) {
    const auto back = [this] {
        host.TapKey(engine::KeyCode::Escape);
        host.Step(2);
    };
    ASSERT_EQ(scene->gameState, SceneGamePlay::GameState::START);
    back();
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(scene->isPaused.Value());
    EXPECT_EQ(scene->gameState, SceneGamePlay::GameState::PAUSE);
    EXPECT_FALSE(Audio().IsPlaying());
    back();
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(scene->gameState, SceneGamePlay::GameState::PAUSE);
    // The menu names its buttons, and a touch on resume resumes.
    for (const auto& button : {scene->IngamePause->ButtonResume, scene->IngamePause->ButtonAbandon}) {
        const auto* label = button->GetGameObject().GetComponentInChildren<Tonvale::UI::CRichText>();
        ASSERT_NE(label, nullptr) << button->GetGameObject().name;
        EXPECT_FALSE(label->text().empty() || label->text().starts_with("None")) << label->text();
    }
    host.Tap(engine::TestHost::ScreenCentre(scene->IngamePause->ButtonResume->GetGameObject()));
    host.Step(2);
    EXPECT_FALSE(PanelShown());
    CountDown();
    ASSERT_EQ(scene->gameState, SceneGamePlay::GameState::START);

    PopupManager::ShowPopup<PopupAlert>(Tonvale::UI::PopupAlertArgs("over the play"), true,
                                        VodiVoza::UI::IndicatorFlags::DO_NOT_OVERRIDE);
    ASSERT_EQ(PopupManager::Count(), 1);
    back();
    EXPECT_EQ(PopupManager::Count(), 0);
    EXPECT_FALSE(scene->isPaused.Value());
    EXPECT_FALSE(PanelShown());

    scene->isFinished = true;
    back();
    EXPECT_FALSE(scene->isPaused.Value());
    EXPECT_FALSE(PanelShown());
}

// A pause inside the count-down stops it where it is; the next resume counts from 3 again.
TEST_F(PlayScenePause, APauseInTheCountDownStartsItOverFromThree) {
    scene->isPaused.SetValue(true);
    host.Step(10);
    playsound::PlayedSfx();
    Resume();
    const std::vector<Beat> first = CountDown(1.5);
    EXPECT_EQ(Sounds(first), (std::vector<std::string>{"sfx/sfx_count", "sfx/sfx_count"}));
    scene->isPaused.SetValue(true);
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(Backdrop().GetGameObject().ActiveSelf());
    playsound::PlayedSfx();
    // The stopped count-down neither sounds nor goes on with the play.
    const std::vector<Beat> stopped = CountDown(3.0);
    EXPECT_TRUE(stopped.empty());
    EXPECT_EQ(scene->gameState, SceneGamePlay::GameState::PAUSE);

    Resume();
    const std::vector<Beat> again = CountDown();
    EXPECT_EQ(Sounds(again), kCountSounds);
    EXPECT_NEAR(resumedAfter, 3.0, 0.05);
    EXPECT_EQ(scene->gameState, SceneGamePlay::GameState::START);
}

// The app going to the background pauses the play and coming back does not resume it; a play with a
// friend goes on.
TEST_F(PlayScenePause, TheAppPausesThePlayExceptWithAFriend) {
    engine::World::SendApplicationPause(true);
    EXPECT_TRUE(scene->isPaused.Value());
    EXPECT_TRUE(PanelShown());
    engine::World::SendApplicationPause(false);
    host.Step(240);
    EXPECT_TRUE(scene->isPaused.Value());
    EXPECT_EQ(scene->gameState, SceneGamePlay::GameState::PAUSE);

    Resume();
    CountDown();
    ASSERT_EQ(scene->gameState, SceneGamePlay::GameState::START);
    scene->isPlayWithFriend = true;
    engine::World::SendApplicationPause(true);
    EXPECT_FALSE(scene->isPaused.Value());
    EXPECT_FALSE(PanelShown());
    host.Step(10);
    EXPECT_EQ(scene->gameState, SceneGamePlay::GameState::START);
    EXPECT_TRUE(Audio().IsPlaying());
}

// A lost clip pauses the play, and its short end never ends the track; the resume fetches the audio
// before counting. When the fetch fails the old clip stays, the pause panel stays and an alert tells why;
// a later resume that gets the audio goes on.
TEST_F(PlayScenePause, ALostClipIsFetchedAgainAndAFailedFetchKeepsThePause) {
    const auto lost = engine::AudioClip::FromSamples(std::vector<float>(40, 0.0f), 1, 8000, "lost");
    Audio().SetClip(lost);
    host.Step();
    ASSERT_TRUE(scene->isPaused.Value());
    EXPECT_TRUE(PanelShown());
    host.Step(30);
    EXPECT_FALSE(scene->isFinished);

    std::filesystem::remove(Tonvale::Api::ApiDownloadCachedFile::CachePath("song.ogg"));
    server.On("GET", "/audfiles/song.ogg", {404, "", "audio/ogg", playscene::kClose});
    Resume();
    ASSERT_TRUE(StepUntil([] { return PopupManager::GetPopupFromOpenPopup<PopupAlert>() != nullptr; }));
    EXPECT_EQ(PopupManager::GetPopupFromOpenPopup<PopupAlert>()->TxtContent->text(), Tonvale::L::Get("scene.message.networkerror"));
    EXPECT_EQ(Audio().Clip(), lost);
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(scene->isPaused.Value());
    EXPECT_FALSE(scene->isAudioReloading);
    EXPECT_EQ(scene->gameState, SceneGamePlay::GameState::PAUSE);
    PopupManager::CloseAllPopup();
    host.Step(10);
    EXPECT_EQ(scene->gameState, SceneGamePlay::GameState::PAUSE);

    ServeSong(120, 20);
    Resume();
    ASSERT_TRUE(StepUntil([this] { return scene->gameState == SceneGamePlay::GameState::START; }, 600));
    ASSERT_TRUE(Audio().Clip());
    EXPECT_NE(Audio().Clip(), lost);
    EXPECT_NEAR(Audio().Clip()->Length(), 120.0f, 0.01f);
    EXPECT_TRUE(Audio().IsPlaying());
    EXPECT_FALSE(scene->isPaused.Value());
}

}  // namespace
