#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "features/lobby/SceneLobby.h"
#include "features/songs/ScenePlayList.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneRoot.h"
#include "frame/tasks/LoomTask.h"
#include "models/play/PlayType.h"
#include "play/field/IngameEndState.h"
#include "play/field/screen/ControlGameOver.h"
#include "play/field/screen/ControlIngamePause.h"
#include "play/result/SceneResult3.h"
#include "play/scene/PlaySceneInTheGame.h"
#include "play/scene/SceneGamePlay.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using playscene::LastOpenedBag;
using Tonvale::IngameEndState;
using Tonvale::SceneRoot;
using Tonvale::Models::PlayType;
using Tonvale::UI::SceneGamePlay;
using VodiVoza::UI::SceneManager;

// The end of a play inside the game: the screens after it are probes that note their bag.
class PlaySceneEnd : public playscene::InTheGame {
protected:
    void SetUp() override {
        InTheGame::SetUp();
        playscene::ProbeScene<Tonvale::UI::SceneResult3>();
        playscene::ProbeScene<Tonvale::UI::ScenePlayList>();
        playscene::ProbeScene<Tonvale::UI::SceneLobby>();
        ServeSong(60, 20);
    }

    static void End(SceneGamePlay& scene, IngameEndState endState, bool isDead = false) {
        VodiVoza::LoomTaskExtension::Run(scene.Exit(endState, isDead), VodiVoza::LoomTaskLevel::LEVEL_1);
    }
    template <class T>
    bool ReachedProbe() {
        return StepUntil([] { return LastOpenedBag().has_value() && SceneManager::IsCurrentSceneVisited<T>(); });
    }
    size_t PlayEndRequests() const {
        size_t count = 0;
        for (const auto& request : server.Requests())
            if (request.Path.rfind("/api/play/end", 0) == 0 || request.Path.rfind("/api/adplay/end", 0) == 0) ++count;
        return count;
    }
};

// A guest's play, an administrator's play and an event play go to the result without a request:
// no new record, no experience; only the guest's bag asks for the interstitial.
TEST_F(PlaySceneEnd, PlaysWhoseEndIsNotSentReachTheResultWithoutARequest) {
    struct Case {
        const char* name;
        bool guest;
        PlayType playType;
    };
    const Case cases[] = {{"guest", true, PlayType::FREE_PLAY}, {"admin", false, PlayType::ADMIN}, {"event", false, PlayType::EVENT_PLAY}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user->IsGuest = c.guest;
        LastOpenedBag().reset();
        SceneGamePlay* scene = Started(Bag(SceneRoot::SCENE_PLAYLIST, c.playType));
        ASSERT_NE(scene, nullptr);
        End(*scene, IngameEndState::CLEAR);
        ASSERT_TRUE(ReachedProbe<Tonvale::UI::SceneResult3>());
        const playscene::OpenedBag& bag = *LastOpenedBag();
        EXPECT_EQ(bag.endState, IngameEndState::CLEAR);
        EXPECT_EQ(bag.newRecord, false);
        EXPECT_FALSE(bag.hasExp);
        EXPECT_EQ(bag.mapID, 51);
        EXPECT_EQ(bag.showInterstitial, c.guest ? std::optional<bool>(true) : std::nullopt);
        EXPECT_FALSE(bag.playToken.has_value());
        EXPECT_EQ(PlayEndRequests(), 0u);
    }
}

// ABANDON on the game-over panel: back to the song list with the result bag when the play came from
// there, to the lobby with no bag when it came from the lobby.
TEST_F(PlaySceneEnd, AbandonAfterAGameOverReturnsToTheScreenOfTheRoot) {
    user->IsGuest = true;
    SceneGamePlay* scene = Started(Bag(SceneRoot::SCENE_PLAYLIST));
    ASSERT_NE(scene, nullptr);
    scene->gameOver();
    scene->IngameGameOver->ButtonAbandon->onClick.Invoke();
    ASSERT_TRUE(ReachedProbe<Tonvale::UI::ScenePlayList>());
    EXPECT_TRUE(LastOpenedBag()->keys);
    EXPECT_EQ(LastOpenedBag()->endState, IngameEndState::ABANDON);

    LastOpenedBag().reset();
    scene = Started(Bag(SceneRoot::SCENE_LOBBY));
    ASSERT_NE(scene, nullptr);
    scene->gameOver();
    scene->IngameGameOver->ButtonAbandon->onClick.Invoke();
    ASSERT_TRUE(ReachedProbe<Tonvale::UI::SceneLobby>());
    EXPECT_FALSE(LastOpenedBag()->keys);
}

// RETRY from the pause panel starts the play again in a new scene; a guest's retry has no token.
TEST_F(PlaySceneEnd, RetryStartsThePlayAgain) {
    user->IsGuest = true;
    SceneGamePlay* scene = Started(Bag(SceneRoot::SCENE_PLAYLIST));
    ASSERT_NE(scene, nullptr);
    scene->isPaused.SetValue(true);
    const engine::Ref<SceneGamePlay> first(scene);
    scene->IngamePause->ButtonRetry->onClick.Invoke();
    SceneGamePlay* again = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        again = Current<SceneGamePlay>();
        return !first && again != nullptr && again->loaded;
    }));
    EXPECT_TRUE(again->playToken.empty());
    EXPECT_EQ(again->sceneRoot, SceneRoot::SCENE_PLAYLIST);
    EXPECT_EQ(again->gameState, SceneGamePlay::GameState::START);
}

}  // namespace
