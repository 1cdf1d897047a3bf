// A play with a friend inside the play scene, its room connection on the fixtures' Socket.IO server: that
// server sends every event back under its name, so the scene hears its own rate, score and end as the
// friend's, and the test plays the room's other events through the server's "emitToClient".

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "features/lobby/SceneLobby.h"
#include "features/social/ScenePlayWithFriendResult.h"
#include "features/social/SocketHelper.h"
#include "frame/AsyncTestKit.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/tasks/LoomTask.h"
#include "models/account/UserProfile.h"
#include "net/ServerHosts.h"
#include "net/socket/SocketIOBase.h"
#include "net/socket/SocketManager.h"
#include "net/socket/SocketPlayWithFriend.h"
#include "platform/net/SocketEvent.h"
#include "platform/net/SocketIOClient.h"
#include "platform/net/SocketIoTestServer.h"
#include "play/field/NoteInfo.h"
#include "play/field/view/hud/ControlIngameRate.h"
#include "play/field/view/hud/ControlIngameScore.h"
#include "play/field/view/hud/ControlIngameScouter.h"
#include "play/field/view/PlaySkinTemplates.h"
#include "play/scene/PlaySceneInTheGame.h"
#include "support/TestRsaKey.h"
#include "ui/kit/text/CRichText.h"
#include "ui/kit/widgets/CButton.h"

namespace {

using nlohmann::json;
using playscene::LastOpenedBag;
using Tonvale::IngameEndState;
using Tonvale::SocketHelper;
using Tonvale::SocketIOBase;
using Tonvale::SocketPlayWithFriend;
using Tonvale::UI::PopupAlert;
using Tonvale::UI::PopupManager;
using Tonvale::UI::SceneGamePlay;
using VodiVoza::UI::SceneManager;

engine::Task<void> Ended(engine::Task<void> task, bool* ended) {
    co_await task;
    *ended = true;
}

class PlaySceneWithFriend : public playscene::InTheGame {
protected:
    void SetUp() override {
        InTheGame::SetUp();
        ASSERT_EQ(fixture.Start(), "") << "the Socket.IO test server did not start";
        Tonvale::ServerHosts::SetSocketBaseUrl(fixture.Url());
        // The game's own friend scouter, with the friend's rate and score beside the own.
        Tonvale::PlaySkin::RegisterTemplates(engine::TemplateRegistry::Main());
        playscene::RegisterPlaySkin();
        playscene::ProbeScene<Tonvale::UI::ScenePlayWithFriendResult>();
        playscene::ProbeScene<Tonvale::UI::SceneLobby>();
        ServeSong(60, 20);

        ConnectRoom();
    }
    // A fresh socket holder and room connection on the server, current in SocketHelper.
    void ConnectRoom() {
        // An earlier holder stays until the test ends, as its closed client does; the newest holds the game's client.
        previousSockets.push_back(sockets);
        sockets = engine::GameObject::Create("SocketManager");
        auto& manager = sockets->AddComponent<Tonvale::SocketManager>();
        manager.socket = &sockets->AddComponent<platform::SocketIOClient>();
        client = manager.socket.Get();
        connection = SocketIOBase::Create<SocketPlayWithFriend>(
            Tonvale::Models::UserProfile(77, "Mina", "icon", "title", "border", "background", "character"));
        bool ended = false;
        VodiVoza::LoomTask::RunTask(Ended(SocketHelper::ConnectSocketAsync(connection), &ended), VodiVoza::LoomTaskLevel::LEVEL_0);
        ASSERT_TRUE(StepReal([&] { return ended; }));
        ASSERT_TRUE(connection->IsConnected());
        client->OnAny([this](const platform::SocketEvent& event) { heard.push_back({std::string(event.Name()), event.Argument(0)}); });
    }
    void TearDown() override {
        SocketHelper::Reset();
        InTheGame::TearDown();
    }

    bool StepReal(const std::function<bool()>& done) { return frametest::StepPacedForPeer(host, done); }
    // A few frames of real time, for what should not arrive.
    void Settle() {
        int frames = 0;
        frametest::StepPacedForPeer(host, [&] { return ++frames > 150; });
    }

    SceneGamePlay* StartFriendPlay() {
        auto bag = VodiVoza::UI::SceneParameters::Create();
        bag->AddData("playType", Tonvale::Models::PlayType::PLAY_WITH_FIREND)
            .AddData("gameMode", Tonvale::GameMode::NONE)
            .AddData("track", (*user->Tracks)[0])
            .AddData("map", std::make_shared<Tonvale::Models::Map>((*user->Maps)[0]))
            .AddData("lunaticMode", false)
            .AddData("restrictionMode", Tonvale::RestrictionMode::PLAY_WITH_FRIEND)
            .AddData("sceneRoot", Tonvale::SceneRoot::SCENE_PLAYLIST)
            .AddData("pubKey", tests::TestRsaKey::Shared().PublicXml())
            .AddData("retry", false);
        return Started(std::move(bag));
    }

    SceneGamePlay::NoteHitEventArgs Hit(int32_t grade = 0) {
        notes.push_back(std::make_unique<Tonvale::NoteInfo>(100000, uint8_t{0}, Tonvale::Trigger::NOTE, 0, 0));
        SceneGamePlay::NoteHitEventArgs e;
        e.TargetNote = notes.back().get();
        e.GradeIndex = grade;
        return e;
    }

    // The friend's events as the room server would send them.
    void FromTheRoom(const std::string& name, const json& argument) {
        client->Emit("emitToClient", json{{"name", name}, {"args", json::array({argument})}});
    }

    std::vector<json> Heard(const std::string& name) const {
        std::vector<json> found;
        for (const auto& [event, argument] : heard)
            if (event == name) found.push_back(argument);
        return found;
    }

    static json FriendRecord() {
        return {{"isNewRecord", true},
                {"previoudBestRecord", {{"score", 120000}, {"rate", 910000}}},
                {"record",
                 {{"lunaticMode", 0}, {"mode", 0}, {"rank", 3}, {"endState", 2}, {"rate", 955000}, {"score", 150000}, {"miss", 1},
                  {"good", 2}, {"great", 3}, {"perfect", 14}, {"maxCombo", 12}, {"plus", 4}, {"minus", 5}}}};
    }

    bool ReachedResult() {
        return StepReal([] { return LastOpenedBag().has_value() && SceneManager::IsCurrentSceneVisited<Tonvale::UI::ScenePlayWithFriendResult>(); });
    }

    tests::SocketIoTestServer fixture;
    engine::Ref<engine::GameObject> sockets;
    std::vector<engine::Ref<engine::GameObject>> previousSockets;
    platform::SocketIOClient* client = nullptr;
    std::shared_ptr<SocketPlayWithFriend> connection;
    std::vector<std::pair<std::string, json>> heard;
    std::vector<std::unique_ptr<Tonvale::NoteInfo>> notes;
};

// Each scored hit sends the HUD's rate and score after the hit, each miss the values from before it; a
// hold tick sends nothing. What comes back as "playInfo" moves the friend's widgets.
TEST_F(PlaySceneWithFriend, EachHitAndMissSendsOnePlayInfoAndTheFriendsValuesShow) {
    SceneGamePlay* scene = StartFriendPlay();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->ControlIngameRateFriend) << "the friend's scouter is bound";

    scene->OnNoteHit(Hit());
    const float rateAfterHit = scene->ControlIngameRate->GetRate();
    const float scoreAfterHit = scene->ControlIngameScore->GetScore();
    auto tick = Hit();
    tick.LongIng = true;
    scene->OnNoteHit(tick);
    scene->OnNoteMiss([] {
        SceneGamePlay::NoteMissEventArgs e;
        e.MissCount = 1;
        return e;
    }());
    ASSERT_TRUE(StepReal([&] { return Heard("playInfo").size() >= 2; }));
    Settle();

    const std::vector<json> sent = Heard("playInfo");
    ASSERT_EQ(sent.size(), 2u) << "one for the hit, one for the miss, none for the hold tick";
    EXPECT_FLOAT_EQ(sent[0]["Rate"].get<float>(), rateAfterHit);
    EXPECT_FLOAT_EQ(sent[0]["Score"].get<float>(), scoreAfterHit);
    EXPECT_FLOAT_EQ(sent[1]["Score"].get<float>(), scoreAfterHit) << "a miss sends the values from before it";

    FromTheRoom("playInfo", json{{"Rate", 87.5}, {"Score", 123456}});
    ASSERT_TRUE(StepReal([&] { return scene->ControlingameScoreFriend->GetScore() == 123456.0f; }));
    EXPECT_FLOAT_EQ(scene->ControlIngameRateFriend->GetRate(), 87.5f);
    EXPECT_FLOAT_EQ(scene->ControlIngameScore->GetScore(), scoreAfterHit) << "the own score stays";
}

// The result waits for both the own "playEnd" reply and the friend's "playFriendEnd", in either order.
// The server's reply here is the sent end itself: no "isNewRecord", so no new record and no last values.
TEST_F(PlaySceneWithFriend, TheResultOpensOnlyOnceBothEndsHaveArrivedInEitherOrder) {
    for (const bool friendFirst : {true, false}) {
        SCOPED_TRACE(friendFirst ? "the friend ends first" : "this player ends first");
        LastOpenedBag().reset();
        heard.clear();
        SceneGamePlay* scene = StartFriendPlay();
        ASSERT_NE(scene, nullptr);
        scene->OnNoteHit(Hit());
        const auto end = [scene] { VodiVoza::LoomTaskExtension::Run(scene->Exit(IngameEndState::CLEAR, false), VodiVoza::LoomTaskLevel::LEVEL_1); };
        if (friendFirst) {
            FromTheRoom("playFriendEnd", FriendRecord());
            ASSERT_TRUE(StepReal([&] { return scene->isPlayWithFriendFriendEnd; }));
            Settle();
            EXPECT_FALSE(LastOpenedBag().has_value()) << "no result before the own reply";
            end();
        } else {
            end();
            ASSERT_TRUE(StepReal([&] { return scene->isPlayWithFriendMyEnd; }));
            Settle();
            EXPECT_FALSE(LastOpenedBag().has_value()) << "no result before the friend's end";
            FromTheRoom("playFriendEnd", FriendRecord());
        }
        ASSERT_TRUE(ReachedResult());
        EXPECT_EQ(LastOpenedBag()->newRecord, false);
        EXPECT_EQ(LastOpenedBag()->lastRate, 0);
        EXPECT_EQ(LastOpenedBag()->lastScore, 0);
        EXPECT_TRUE(LastOpenedBag()->score.has_value()) << "the own play's logic travels on";

        const std::vector<json> ends = Heard("playEnd");
        ASSERT_EQ(ends.size(), 1u) << "the end goes over the socket once";
        for (const char* key : {"userPlayData", "encryptedKey", "encryptedIV", "plus", "minus"})
            EXPECT_FALSE(ends[0].value(key, std::string()).empty()) << key;
    }
}

// A room event that ends the session pauses the play and leaves for the lobby after its alert.
struct SessionEnd {
    const char* event;
    const char* alert;
};

class PlaySceneWithFriendSessionEnd : public PlaySceneWithFriend, public ::testing::WithParamInterface<SessionEnd> {};

TEST_P(PlaySceneWithFriendSessionEnd, PausesAndLeavesForTheLobbyAfterItsAlert) {
    const SessionEnd& c = GetParam();
    SceneGamePlay* scene = StartFriendPlay();
    ASSERT_NE(scene, nullptr);
    FromTheRoom(c.event, json());
    ASSERT_TRUE(StepReal([&] {
        auto* alert = dynamic_cast<PopupAlert*>(PopupManager::GetCurrentPopup());
        return alert && alert->TxtContent && alert->TxtContent->text() == Tonvale::L::Get(c.alert);
    }));
    EXPECT_TRUE(scene->isPaused.Value());
    dynamic_cast<PopupAlert*>(PopupManager::GetCurrentPopup())->ButtonOk->onClick.Invoke();
    EXPECT_TRUE(StepReal([] { return SceneManager::IsCurrentSceneVisited<Tonvale::UI::SceneLobby>(); }));
    EXPECT_EQ(SocketHelper::Socket(), nullptr) << "the room's connection is closed";
}

INSTANTIATE_TEST_SUITE_P(RoomEvents, PlaySceneWithFriendSessionEnd,
                         ::testing::Values(SessionEnd{"outFriend", "popup.alert.leavefriend"}, SessionEnd{"NotEnoughEnergy", "socket.failconnected"},
                                           SessionEnd{"duplicatedConnect", "socket.duplicatedconnected"}),
                         [](const ::testing::TestParamInfo<SessionEnd>& info) { return std::string(info.param.event); });

}  // namespace
