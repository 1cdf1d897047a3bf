/*
 * Runs the play scene inside a started game for tests. Set-up installs the skin parts, starts the
 * game, points its hosts at the loopback server and publishes a player; a test then opens the
 * scene with a bag built from that player's first track and map.
 */
#include "play/scene/PlaySceneInTheGame.h"

namespace playscene {

std::optional<OpenedBag>& LastOpenedBag() {
    static std::optional<OpenedBag> opened;
    return opened;
}

void InTheGame::SetUp() {
    FrameTest::SetUp();
    RegisterPlaySkin();
    StartGame();
    Tonvale::ServerHosts::Set("http://127.0.0.1:9", server.BaseUrl());
    user = PublishPlayer();
    // The record is a function static that outlives each test, so a bag noted by an earlier one
    // would otherwise still be seen here.
    LastOpenedBag().reset();
}

void InTheGame::TearDown() {
    Tonvale::ServerHosts::Reset();
    FrameTest::TearDown();
}

void InTheGame::ServeSong(int seconds, int notes) {
    server.On("GET", "/audfiles/song.ogg", {200, OggSeconds(seconds), "audio/ogg", kClose});
    server.On("GET", "/mapfiles/song.bytes", {200, LateChart(notes), "application/octet-stream", kClose});
}

std::shared_ptr<VodiVoza::UI::SceneParameters> InTheGame::Bag(Tonvale::SceneRoot root,
                                                              Tonvale::Models::PlayType playType) {
    auto bag = VodiVoza::UI::SceneParameters::Create();
    bag->AddData("playType", playType)
        .AddData("gameMode", Tonvale::GameMode::NONE)
        .AddData("track", (*user->Tracks)[0])
        .AddData("map", std::make_shared<Tonvale::Models::Map>((*user->Maps)[0]))
        .AddData("lunaticMode", false)
        .AddData("restrictionMode", Tonvale::RestrictionMode::NONE)
        .AddData("sceneRoot", root);
    return bag;
}

void InTheGame::Play(Tonvale::SceneRoot root) { Play(Bag(root)); }

void InTheGame::Play(std::shared_ptr<VodiVoza::UI::SceneParameters> bag) {
    VodiVoza::UI::SceneManager::SceneTo<Tonvale::UI::SceneGamePlay>(std::move(bag));
}

Tonvale::UI::SceneGamePlay* InTheGame::Started(std::shared_ptr<VodiVoza::UI::SceneParameters> bag) {
    Play(std::move(bag));
    Tonvale::UI::SceneGamePlay* scene = nullptr;
    const bool started = StepUntil([&] {
        scene = Current<Tonvale::UI::SceneGamePlay>();
        return scene != nullptr && scene->loaded;
    });
    EXPECT_TRUE(started);
    // The expectation above does not stop the test, so callers check for null; a scene that exists
    // but is not loaded within the frame limit also gives null.
    return started ? scene : nullptr;
}

}  // namespace playscene
