// The friend-room connection over the game's Socket.IO client, against the fixtures' Socket.IO server (which
// echoes each event and sends the connect's auth back in "connected"), on the test clock at 1/60 s.

#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "features/social/SocketHelper.h"
#include "frame/localisation/L.h"
#include "frame/popups/PopupAlert.h"
#include "frame/popups/PopupManager.h"
#include "frame/routes/Routes.h"
#include "ui/kit/text/CRichText.h"
#include "frame/tasks/LoomTask.h"
#include "models/account/UserPorifleSocket.h"
#include "models/account/UserProfile.h"
#include "models/account/UserProfileFriend.h"
#include "models/social/PlayWithFriendInfo.h"
#include "net/ApiTestKit.h"
#include "net/ServerHosts.h"
#include "net/socket/SocketIOBase.h"
#include "net/socket/SocketManager.h"
#include "net/socket/SocketPlayWithFriend.h"
#include "platform/net/SocketEvent.h"
#include "platform/net/SocketIOClient.h"
#include "platform/net/SocketIoTestServer.h"
#include "support/CuttingProxy.h"
#include "support/ScriptedTransport.h"

namespace {

using nlohmann::json;
using Tonvale::SocketHelper;
using Tonvale::SocketIOBase;
using Tonvale::SocketPlayWithFriend;

Tonvale::Models::UserProfile Profile() {
    Tonvale::Models::UserProfile profile(4021, "Mina", "icon.moon", "title.first", "iconborder.gold", "background.sea", "character.oruna");
    profile.ThumbAstralRating = 12.5f;
    profile.MultiAstralRating = 3.25f;
    profile.ShowThumbRating = true;
    profile.AquaThumbLevel = 2;
    profile.AquaMultiLevel = 1;
    return profile;
}

// A connection that counts its connects' ends.
class CountingConnection : public SocketIOBase {
public:
    explicit CountingConnection(const Tonvale::Models::UserProfile& profile) : SocketIOBase(profile) {}
    int finished = 0;

protected:
    engine::Task<void> Finished() override {
        ++finished;
        co_return;
    }
};

struct Heard {
    std::string name;
    std::string payload;
};

class SocketSessionTest : public apitest::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        ASSERT_EQ(fixture.Start(), "") << "the Socket.IO test server did not start";
        Tonvale::ServerHosts::SetSocketBaseUrl(fixture.Url());
        SignedInUser();
        MakeSocketManager();
    }

    // The root's socket holder alone, its client reconnecting at once and without jitter.
    void MakeSocketManager() {
        platform::SocketOptions options;
        options.reconnectionDelay = 0.05;
        options.reconnectionDelayMax = 0.2;
        options.randomizationFactor = 0.0;
        MakeSocketManager(options);
    }
    void MakeSocketManager(const platform::SocketOptions& options) {
        sockets = engine::GameObject::Create("SocketManager");
        auto& manager = sockets->AddComponent<Tonvale::SocketManager>();
        manager.socket = &sockets->AddComponent<platform::SocketIOClient>(options);
        client = manager.socket.Get();
    }

    // The screen's handler records what it is handed; the client's raw events are recorded beside it.
    template <class T>
    std::shared_ptr<T> NewConnection() {
        auto connection = SocketIOBase::Create<T>(Profile());
        connection->SetActionOnResponse([this](const std::string& name, const std::string& payload) { heard.push_back({name, payload}); });
        client->OnAny([this](const platform::SocketEvent& event) { raw.push_back(json::array({std::string(event.Name()), json::parse(event.ToString())})); });
        return connection;
    }

    // The server answers in real time: each frame waits a little for it, or the test clock runs past the
    // connect's phases before it has answered.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = UntilLoaded) { return StepUntilPaced(done, maxFrames); }

    // Runs a task on the frame runner, stepping frames and waiting a little for the server between them.
    bool RunUntilEnded(engine::Task<void> task, int maxFrames = 1200) {
        bool ended = false;
        VodiVoza::LoomTask::RunTask(MarkTaskEnded(std::move(task), &ended), VodiVoza::LoomTaskLevel::LEVEL_0);
        return StepUntil([&] { return ended; }, maxFrames);
    }

    // Steps frames on the real clock, each as long as the real time since the last, as the game runs:
    // what the network does in real time and the connection's timers then agree. At most `seconds`.
    bool StepOnRealClock(const std::function<bool()>& done, double seconds) {
        const double frame = host.FrameSeconds();
        auto last = std::chrono::steady_clock::now();
        const auto giveUp = last + std::chrono::duration<double>(seconds);
        bool held = done();
        while (!held && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            const auto now = std::chrono::steady_clock::now();
            host.SetFrameSeconds(std::clamp(std::chrono::duration<double>(now - last).count(), 0.001, 0.1));
            last = now;
            host.Step();
            held = done();
        }
        host.SetFrameSeconds(frame);
        return held;
    }

    // Runs a task stepping frames without waiting: the test clock runs far ahead of real time.
    bool RunFast(engine::Task<void> task, int maxFrames) {
        bool ended = false;
        VodiVoza::LoomTask::RunTask(MarkTaskEnded(std::move(task), &ended), VodiVoza::LoomTaskLevel::LEVEL_0);
        return host.StepUntil([&] { return ended; }, maxFrames);
    }

    bool Connect(const std::shared_ptr<SocketIOBase>& connection, std::optional<bool>* reported = nullptr) {
        auto task = SocketHelper::ConnectSocketAsync(connection, [reported](bool connected) {
            if (reported) *reported = connected;
        });
        return RunUntilEnded(std::move(task));
    }

    int Count(const std::string& name) const {
        int count = 0;
        for (const Heard& event : heard) count += event.name == name;
        return count;
    }
    bool HeardEvent(const std::string& name) const { return Count(name) > 0; }
    // The text of the top popup when it is an alert; "" when none is open.
    static std::string AlertOnTop() {
        auto* alert = dynamic_cast<Tonvale::UI::PopupAlert*>(Tonvale::UI::PopupManager::GetCurrentPopup());
        return alert && alert->TxtContent ? alert->TxtContent->text() : std::string();
    }

    tests::SocketIoTestServer fixture;
    engine::Ref<engine::GameObject> sockets;
    platform::SocketIOClient* client = nullptr;
    std::vector<Heard> heard;
    std::vector<json> raw;
};

// The auth payload is four strings, its profile the compact JSON of the 15 members in order.
TEST_F(SocketSessionTest, AConnectSendsTheAuthPayloadAndEndsConnectedOnce) {
    auto connection = NewConnection<CountingConnection>();
    EXPECT_EQ(SocketHelper::Socket(), connection);  // current before any connect
    std::optional<bool> reported;
    ASSERT_TRUE(Connect(connection, &reported));
    EXPECT_TRUE(connection->IsConnected());
    EXPECT_EQ(reported, true);
    EXPECT_EQ(connection->finished, 1);
    EXPECT_TRUE(connection->isConnectedServer);

    ASSERT_EQ(Count("connected"), 1);
    const json auth = json::parse(heard.front().payload);
    ASSERT_EQ(auth.size(), 4u);
    for (const auto& [key, value] : auth.items()) EXPECT_TRUE(value.is_string()) << key;
    EXPECT_EQ(auth["custom-clientversion"], "30224");
    EXPECT_EQ(auth["roomCode"], "");
    EXPECT_EQ(auth["runtime-platform"], engine::Application::Platform());
    EXPECT_EQ(auth["userProfile"],
              R"({"UserPk":4021,"nickname":"Mina","iconKey":"icon.moon","titleKey":"title.first","iconBorderKey":"iconborder.gold",)"
              R"("backgroundKey":"background.sea","characterKey":"character.oruna","thumbAstralRating":12.5,"multiAstralRating":3.25,)"
              R"("denyThumbRating":false,"denyMultiRating":false,"showThumbRating":true,"showMultiRating":false,)"
              R"("thumbAquaLevel":2,"multiAquaLevel":1})");
    EXPECT_EQ(auth["userProfile"], Tonvale::Models::UserPorifleSocket(Profile()).ToJson());
}

// A text travels as a JSON string, a JSON text as the value it denotes; an awaited emission ends at the
// next event, whatever its name (here the server's echo).
TEST_F(SocketSessionTest, EmissionsCarryTextOrJsonAndAnAwaitedOneEndsAtTheNextEvent) {
    auto connection = NewConnection<SocketPlayWithFriend>();
    ASSERT_TRUE(Connect(connection));
    raw.clear();
    ASSERT_TRUE(RunUntilEnded(connection->EmitAsync("selectSong", "1203", true)));
    EXPECT_FALSE(connection->isWaitOnResponse);
    ASSERT_EQ(raw.size(), 1u);
    EXPECT_EQ(raw[0], json::parse(R"(["selectSong",["1203"]])"));
    ASSERT_TRUE(RunUntilEnded(connection->EmitAsync("playInfo", Tonvale::Models::PlayWithFriendInfo(98.5f, 12345.0f).ToJson(), false)));
    ASSERT_EQ(raw.size(), 2u);
    EXPECT_EQ(raw[1], json::parse(R"(["playInfo",[{"Rate":98.5,"Score":12345}]])"));
    EXPECT_EQ(heard.back().payload, R"({"Rate":98.5,"Score":12345})");

    // A wait without sending ends at an event that nobody asked for.
    auto waiting = connection->WaitOnResponseAsync();
    bool ended = false;
    VodiVoza::LoomTask::RunTask(MarkTaskEnded(std::move(waiting), &ended), VodiVoza::LoomTaskLevel::LEVEL_0);
    host.Step(5);
    EXPECT_FALSE(ended);
    client->Emit("emitToClient", json{{"name", "emoticon"}, {"args", json::array({"emoticon.smile"})}});
    EXPECT_TRUE(StepUntil([&] { return ended; }));
    EXPECT_EQ(heard.back().name, "emoticon");
}

// The connection's own "joinRoom" handler runs before the screen's, so the screen finds the profile.
TEST_F(SocketSessionTest, JoinRoomStoresTheFriendsProfileBeforeTheScreenHears) {
    auto connection = NewConnection<SocketPlayWithFriend>();
    ASSERT_TRUE(Connect(connection));
    std::shared_ptr<Tonvale::Models::UserProfileFriend> seen;
    connection->SetActionOnResponse([&](const std::string& name, const std::string&) {
        if (name == "joinRoom") seen = connection->UserProfileFriend;
    });
    const json profile = {{"UserPk", 88}, {"nickname", "Rin"}, {"iconKey", "icon.star"}, {"titleKey", "title.t"},
                          {"iconBorderKey", "iconborder.b"}, {"characterKey", "character.c"}, {"showThumbRating", 1},
                          {"showMultiRating", 0}, {"thumbAstralRating", 7.5}};
    client->Emit("emitToClient", json{{"name", "joinRoom"}, {"args", json::array({profile})}});
    ASSERT_TRUE(StepUntil([&] { return seen != nullptr; }));
    EXPECT_EQ(seen->UserID, 88);
    EXPECT_EQ(seen->Nickname, "Rin");
    EXPECT_TRUE(seen->ShowThumbRating);
    EXPECT_FALSE(seen->ShowMultiRating);
    EXPECT_FLOAT_EQ(seen->ThumbAstralRating, 7.5f);
    EXPECT_EQ(seen->AquaThumbLevel, 0);

    // A profile that is no object changes nothing, and still reaches the screen.
    client->Emit("emitToClient", json{{"name", "joinRoom"}, {"args", json::array({"[1,2]"})}});
    seen = nullptr;
    ASSERT_TRUE(StepUntil([&] { return seen != nullptr; }));
    EXPECT_EQ(seen->Nickname, "Rin");
}

// A client still in a session: the connect waits the first phase out and fails, sending no auth; the failed
// connection is closed and forgotten, so the next connect starts clean.
TEST_F(SocketSessionTest, AClientStillOpenFailsInTheFirstPhaseWithoutSendingTheAuth) {
    ASSERT_TRUE(client->Connect(fixture.Url(), json{{"roomCode", "earlier"}}));
    ASSERT_TRUE(StepUntil([&] { return client->Connected(); }));
    const std::string session = client->Id();
    auto connection = NewConnection<CountingConnection>();
    const double started = engine::TestHost::Now();
    std::optional<bool> reported;
    auto task = SocketHelper::ConnectSocketAsync(connection, [&](bool connected) { reported = connected; });
    ASSERT_TRUE(RunFast(std::move(task), 1000));
    EXPECT_EQ(reported, false);
    EXPECT_NEAR(engine::TestHost::Now() - started, 15.0, 0.05);
    EXPECT_EQ(connection->finished, 1);
    EXPECT_EQ(client->Id(), session);  // no new session was asked for
    // Only the earlier session's "connected" (which may arrive late) was heard: the new auth never went out.
    for (const Heard& event : heard)
        if (event.name == "connected") {
            EXPECT_EQ(json::parse(event.payload), json({{"roomCode", "earlier"}}));
        }
    EXPECT_EQ(SocketHelper::Socket(), nullptr);
    EXPECT_EQ(client->State(), platform::SocketState::Disconnected);

    auto next = NewConnection<CountingConnection>();
    ASSERT_TRUE(Connect(next));
    EXPECT_TRUE(next->IsConnected());
    EXPECT_EQ(SocketHelper::Socket(), next);
}

// A server that accepts the connect but never says "connected": false once the third phase has run out.
TEST_F(SocketSessionTest, WithoutConnectedTheConnectFailsAfterTheThirdPhase) {
    Tonvale::ServerHosts::SetSocketBaseUrl(fixture.Url("/unanswered"));
    auto connection = NewConnection<CountingConnection>();
    auto task = connection->Connect();
    bool ended = false;
    VodiVoza::LoomTask::RunTask(MarkTaskEnded(std::move(task), &ended), VodiVoza::LoomTaskLevel::LEVEL_0);
    ASSERT_TRUE(StepUntil([&] { return client->Connected(); }));
    const double accepted = engine::TestHost::Now();
    ASSERT_TRUE(host.StepUntil([&] { return ended; }, 1000));
    EXPECT_FALSE(connection->IsConnected());
    EXPECT_EQ(connection->finished, 1);
    EXPECT_NEAR(engine::TestHost::Now() - accepted, 15.0, 0.1);
}

// A drop the client brings back is the connection's own business: the screen hears neither the drop nor the
// server's second "connected", and the reconnection announces the room code of the moment.
TEST_F(SocketSessionTest, AReconnectionAnnouncesTheCurrentRoomCodeAndTheScreenHearsNothing) {
    auto connection = NewConnection<SocketPlayWithFriend>();
    ASSERT_TRUE(Connect(connection));
    SocketHelper::SetRoomCode("482913");
    heard.clear();
    raw.clear();
    client->Emit("dropMe");
    ASSERT_TRUE(StepUntil([&] { return connection->Readmissions() == 1; }));
    EXPECT_FALSE(connection->IsReconnecting());
    EXPECT_TRUE(connection->IsConnected());
    EXPECT_FALSE(HeardEvent("disconnect"));
    EXPECT_FALSE(HeardEvent("connected"));
    ASSERT_FALSE(raw.empty());
    EXPECT_EQ(raw.back()[0], "connected");
    EXPECT_EQ(raw.back()[1][0]["roomCode"], "482913");
}

// Through a proxy that cuts the network: a cut shorter than the grace, with the game's reconnection timing,
// comes back to the same connection, and what was emitted meanwhile goes out and is answered. The screen
// hears nothing of it.
TEST_F(SocketSessionTest, ACutShorterThanTheGraceGoesOnAndWhatWasEmittedMeanwhileIsAnswered) {
    tests::CuttingProxy proxy;
    ASSERT_EQ(proxy.Start(static_cast<uint16_t>(fixture.Port())), "");
    Tonvale::ServerHosts::SetSocketBaseUrl(proxy.Url());
    engine::Destroy(sockets.Get());
    platform::SocketOptions game;
    game.reconnectionDelay = 1.0;
    game.reconnectionDelayMax = 2.0;
    MakeSocketManager(game);
    auto connection = NewConnection<SocketPlayWithFriend>();
    ASSERT_TRUE(Connect(connection));
    heard.clear();

    proxy.Cut(std::chrono::seconds(2));
    ASSERT_TRUE(StepOnRealClock([&] { return connection->IsReconnecting(); }, 5.0));
    bool answered = false;
    VodiVoza::LoomTask::RunTask(MarkTaskEnded(connection->EmitAsync("selectSong", "1203", true), &answered), VodiVoza::LoomTaskLevel::LEVEL_0);
    ASSERT_TRUE(StepOnRealClock([&] { return answered; }, 20.0));
    EXPECT_GE(proxy.Refused(), 1) << "the cut refused the first attempt";
    EXPECT_EQ(connection->Readmissions(), 1);
    EXPECT_TRUE(connection->IsConnected());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].name, "selectSong");
    EXPECT_EQ(heard[0].payload, "1203");
}

// A cut past the grace tells the screen once, with "disconnect"; the client is closed and tries no more.
TEST_F(SocketSessionTest, ACutPastTheGraceTellsTheScreenOnceAndStopsReconnecting) {
    tests::CuttingProxy proxy;
    ASSERT_EQ(proxy.Start(static_cast<uint16_t>(fixture.Port())), "");
    Tonvale::ServerHosts::SetSocketBaseUrl(proxy.Url());
    auto connection = NewConnection<SocketPlayWithFriend>();
    ASSERT_TRUE(Connect(connection));
    heard.clear();
    proxy.Cut(std::chrono::seconds(60));
    ASSERT_TRUE(StepUntil([&] { return connection->IsReconnecting(); }));
    const auto dropped = std::chrono::steady_clock::now();
    bool waited = false;
    VodiVoza::LoomTask::RunTask(MarkTaskEnded(connection->WaitOnResponseAsync(), &waited), VodiVoza::LoomTaskLevel::LEVEL_0);
    // The grace is the server's, on the wall clock.
    ASSERT_TRUE(StepOnRealClock([&] { return HeardEvent("disconnect"); }, 20.0));
    const double away = std::chrono::duration<double>(std::chrono::steady_clock::now() - dropped).count();
    EXPECT_GE(away, SocketIOBase::ReconnectGraceSeconds - 0.05);
    EXPECT_LT(away, SocketIOBase::ReconnectGraceSeconds + 1.0);
    EXPECT_TRUE(StepUntil([&] { return waited; }, 5)) << "the awaited answer ended with the loss";
    EXPECT_FALSE(connection->IsConnected());
    EXPECT_FALSE(connection->IsReconnecting());
    EXPECT_EQ(client->State(), platform::SocketState::Disconnected);
    host.StepSeconds(3.0);
    EXPECT_EQ(Count("disconnect"), 1);
    EXPECT_EQ(client->State(), platform::SocketState::Disconnected);
}

// A connection whose link was given up connects again as a new one: its emissions are sent and awaited again, and it
// can be given up again, the screen told each time.
TEST_F(SocketSessionTest, AConnectionGivenUpConnectsAgainAsANewOne) {
    auto connection = NewConnection<SocketPlayWithFriend>();
    ASSERT_TRUE(Connect(connection));
    connection->LoseLink("given up");
    EXPECT_EQ(Count("disconnect"), 1);
    std::optional<bool> reported;
    ASSERT_TRUE(Connect(connection, &reported));
    EXPECT_EQ(reported, true);
    raw.clear();
    ASSERT_TRUE(RunUntilEnded(connection->EmitAsync("selectSong", "1203", true)));
    ASSERT_EQ(raw.size(), 1u) << "the emission went out and its echo ended the wait";
    EXPECT_EQ(raw[0], json::parse(R"(["selectSong",["1203"]])"));
    connection->LoseLink("given up again");
    EXPECT_EQ(Count("disconnect"), 2);
    EXPECT_FALSE(connection->IsConnected());
    EXPECT_EQ(client->State(), platform::SocketState::Disconnected);
}

// The server's admission on a link that drops before the connect has taken it counts for nothing: the connect waits
// for the admission on the link that comes back, and ends connected on a link that is up. The links are scripted in
// the process, so that the admission and the drop arrive in one poll.
TEST_F(SocketSessionTest, AnAdmissionOnALinkThatDroppedAtOnceIsNoConnection) {
    std::vector<std::shared_ptr<tests::ScriptedTransport>> links;
    client->SetTransportOpener([&links](boost::asio::io_context& io, platform::SocketEndpoint, platform::WebSocketTransport::Listener* listener) {
        links.push_back(std::make_shared<tests::ScriptedTransport>(io, listener));
        return links.back();
    });
    const auto open = [](tests::ScriptedTransport& link) {
        link.Receive(R"(0{"sid":"s","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})");
        link.Receive(R"(40{"sid":"n"})");
    };
    auto connection = NewConnection<SocketPlayWithFriend>();
    std::optional<bool> reported;
    bool ended = false;
    VodiVoza::LoomTask::RunTask(
        MarkTaskEnded(SocketHelper::ConnectSocketAsync(connection, [&reported](bool connected) { reported = connected; }), &ended),
        VodiVoza::LoomTaskLevel::LEVEL_0);
    ASSERT_TRUE(StepUntil([&] { return links.size() == 1; }));
    open(*links[0]);
    ASSERT_TRUE(StepUntil([&] { return client->State() == platform::SocketState::Connected; }));
    host.Step(2);  // the connect now waits for the admission
    links[0]->Receive(R"(42["connected",{}])");
    links[0]->Drop("transport close");
    ASSERT_TRUE(StepUntil([&] { return links.size() == 2; })) << "the client reconnects";
    host.Step(2);
    EXPECT_FALSE(ended) << "the connect waits for an admission on a link that is up";
    EXPECT_EQ(Count("disconnect"), 1) << "the drop during the connect is told";
    open(*links[1]);
    links[1]->Receive(R"(42["connected",{}])");
    ASSERT_TRUE(StepUntil([&] { return ended; }));
    EXPECT_EQ(reported, true);
    EXPECT_TRUE(connection->IsConnected());
    EXPECT_EQ(client->State(), platform::SocketState::Connected);
}

// An awaited emission that nothing answers ends after its bound with the screen told "disconnect".
TEST_F(SocketSessionTest, AnAwaitedEmissionWithoutAnAnswerEndsAsALostLink) {
    Tonvale::ServerHosts::SetSocketBaseUrl(fixture.Url("/deaf"));
    auto connection = NewConnection<SocketPlayWithFriend>();
    ASSERT_TRUE(Connect(connection));
    heard.clear();
    const double sent = engine::TestHost::Now();
    ASSERT_TRUE(RunFast(connection->EmitAsync("playEnd", R"({"plus":"1"})", false), 2000));
    EXPECT_NEAR(engine::TestHost::Now() - sent, SocketIOBase::ResponseSeconds, 0.1);
    ASSERT_EQ(Count("disconnect"), 1);
    EXPECT_FALSE(connection->IsConnected());
    EXPECT_EQ(client->State(), platform::SocketState::Disconnected);
    // Nothing more is awaited on a lost link.
    ASSERT_TRUE(RunFast(connection->EmitAsync("playEnd", R"({"plus":"1"})", false), 2));
}

// Two seconds of latency each way: the connect, an awaited answer and the resume check all pass.
TEST_F(SocketSessionTest, ALinkTwoSecondsSlowEachWayIsNotALostOne) {
    StartGame();
    engine::Destroy(sockets.Get());
    MakeSocketManager();
    // A server that pings as the room server does: this fixture's quick pings cannot cross such a link.
    tests::SocketIoTestServer patient;
    ::setenv("SOCKETIO_PING_INTERVAL", "25000", 1);
    ::setenv("SOCKETIO_PING_TIMEOUT", "20000", 1);
    const std::string started = patient.Start();
    ::unsetenv("SOCKETIO_PING_INTERVAL");
    ::unsetenv("SOCKETIO_PING_TIMEOUT");
    ASSERT_EQ(started, "");
    tests::CuttingProxy proxy;
    ASSERT_EQ(proxy.Start(static_cast<uint16_t>(patient.Port())), "");
    proxy.SetDelay(std::chrono::seconds(2));
    Tonvale::ServerHosts::SetSocketBaseUrl(proxy.Url());
    auto connection = NewConnection<SocketPlayWithFriend>();
    bool connected = false;
    VodiVoza::LoomTask::RunTask(MarkTaskEnded(SocketHelper::ConnectSocketAsync(connection), &connected), VodiVoza::LoomTaskLevel::LEVEL_0);
    ASSERT_TRUE(StepOnRealClock([&] { return connected; }, 40.0));
    ASSERT_TRUE(connection->IsConnected());
    bool answered = false;
    VodiVoza::LoomTask::RunTask(MarkTaskEnded(connection->EmitAsync("selectSong", "77", true), &answered), VodiVoza::LoomTaskLevel::LEVEL_0);
    ASSERT_TRUE(StepOnRealClock([&] { return answered; }, 20.0));
    EXPECT_EQ(heard.back().name, "selectSong");
    heard.clear();
    host.Focus(false);
    host.Focus(true);
    ASSERT_TRUE(StepOnRealClock([&] { return HeardEvent("checkDisconnect"); }, 20.0));
    host.Step(5);
    EXPECT_EQ(AlertOnTop(), "");
    EXPECT_FALSE(HeardEvent("disconnect"));
    EXPECT_TRUE(connection->IsConnected());
}

// Back in focus the connection asks the server; no answer within the connect phase's 15 s takes the player
// to the lobby through "socket.failconnected". An answer, or a connection that is not up, starts nothing.
TEST_F(SocketSessionTest, RegainingFocusWithoutAnAnswerRunsTheLostConnectionFlow) {
    StartGame();
    engine::Destroy(sockets.Get());
    MakeSocketManager();  // the quick client over the root's
    auto answered = NewConnection<SocketPlayWithFriend>();
    ASSERT_TRUE(Connect(answered));
    host.Focus(false);
    host.Focus(true);
    ASSERT_TRUE(StepUntil([&] { return HeardEvent("checkDisconnect"); }));
    host.StepSeconds(16.0);
    EXPECT_EQ(AlertOnTop(), "");
    EXPECT_EQ(SocketHelper::Socket(), answered);
    answered->DisConnect();
    SocketHelper::SetSocket(nullptr);

    Tonvale::ServerHosts::SetSocketBaseUrl(fixture.Url("/deaf"));
    auto deaf = NewConnection<SocketPlayWithFriend>();
    ASSERT_TRUE(Connect(deaf));
    ASSERT_TRUE(deaf->IsConnected());
    host.Focus(false);
    host.Focus(true);
    host.StepSeconds(14.9);
    EXPECT_EQ(AlertOnTop(), "");
    host.StepSeconds(0.3);
    ASSERT_EQ(AlertOnTop(), Tonvale::L::Get("socket.failconnected"));
    EXPECT_EQ(SocketHelper::Socket(), deaf);  // closed only once the player has read it
    auto* alert = dynamic_cast<Tonvale::UI::PopupAlert*>(Tonvale::UI::PopupManager::GetCurrentPopup());
    ASSERT_NE(alert, nullptr);
    alert->Close();
    ASSERT_TRUE(StepUntil([] { return Tonvale::Routes::IsHomeSceneCurrent(); }));
    EXPECT_EQ(SocketHelper::Socket(), nullptr);
    EXPECT_FALSE(deaf->IsConnected());
    EXPECT_EQ(client->State(), platform::SocketState::Disconnected);
    EXPECT_EQ(Tonvale::UI::PopupManager::GetCurrentPopup(), nullptr);
}

// The other player left, or the account connected elsewhere: the connection closes at once, the player reads
// why, and every popup closes on the way to the lobby.
TEST_F(SocketSessionTest, LeavingFlowsCloseTheConnectionThenTellThePlayerAndGoToTheLobby) {
    StartGame();
    engine::Destroy(sockets.Get());
    MakeSocketManager();
    const struct {
        const char* name;
        engine::Task<void> (SocketPlayWithFriend::*flow)();
        const char* textKey;
    } cases[] = {
        {"the friend left", &SocketPlayWithFriend::OutFriendAsync, "popup.alert.leavefriend"},
        {"a second connect", &SocketPlayWithFriend::DuplicatedConnectAsync, "socket.duplicatedconnected"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto connection = NewConnection<SocketPlayWithFriend>();
        ASSERT_TRUE(Connect(connection));
        VodiVoza::LoomTask::RunTask(((*connection).*c.flow)(), VodiVoza::LoomTaskLevel::LEVEL_0);
        EXPECT_EQ(SocketHelper::Socket(), nullptr);
        EXPECT_FALSE(connection->IsConnected());
        EXPECT_EQ(client->State(), platform::SocketState::Disconnected);
        ASSERT_TRUE(StepUntil([&] { return AlertOnTop() == Tonvale::L::Get(c.textKey); }));
        EXPECT_NE(AlertOnTop().rfind("None ", 0), 0u);  // the table has the text
        dynamic_cast<Tonvale::UI::PopupAlert*>(Tonvale::UI::PopupManager::GetCurrentPopup())->Close();
        ASSERT_TRUE(StepUntil([] { return Tonvale::Routes::IsHomeSceneCurrent(); }));
        EXPECT_EQ(Tonvale::UI::PopupManager::GetCurrentPopup(), nullptr);
    }
}

TEST(SocketHelperJson, IsJsonTakesBracedOrBracketedTextThatParses) {
    const struct {
        const char* text;
        bool expected;
    } cases[] = {
        {" { } ", true}, {"[1, 2]", true}, {"{\"a\":1}", true}, {"", false}, {"   ", false},
        {"{", false}, {"[}]", false}, {"{\"a\":1", false}, {"12", false}, {"\"text\"", false}, {"{]", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SocketHelper::IsJSON(c.text), c.expected);
    }
}

}  // namespace
