// The friend room's connection as a session: the input is a script of what the server sends (frames of its own or
// of a small table), what the network does (the link drops) and what the game does (frames pass, the screen emits and
// waits for an answer, the app comes back to the front, the connection is made, closed or given up). The client runs
// against a transport in this process that plays the script. Whatever the order, the session keeps to its states: it
// is connected only while its client is, the screen hears only the server's events and the loss of the link, an
// answer awaited ends within its bound of the link being up, a connection lost or closed hands nothing more to the
// screen, and the client sends well-formed frames, no event past the size the server takes.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <nlohmann/json.hpp>

#include "FuzzTarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/TestHost.h"
#include "frame/popups/PopupManager.h"
#include "frame/routes/Routes.h"
#include "models/account/UserPorifleSocket.h"
#include "models/account/UserProfile.h"
#include "net/socket/SocketIOBase.h"
#include "net/socket/SocketManager.h"
#include "net/socket/SocketPlayWithFriend.h"
#include "platform/net/SocketIOClient.h"
#include "platform/net/SocketPacket.h"
#include "platform/net/WebSocketTransport.h"
#include "support/ScriptedTransport.h"

namespace fuzz::SocketSession {

namespace {

using platform::SocketState;
using platform::WebSocketTransport;
using Tonvale::SocketIOBase;
using Tonvale::SocketPlayWithFriend;

constexpr double FrameSeconds = 0.25;
constexpr std::size_t MaxSteps = 96;

using StandIn = tests::ScriptedTransport;

struct Heard {
    std::string name;
    std::string payload;
};

// The run's client, reconnecting at once so that a drop is followed within the script by the next attempt.
struct Rig {
    Rig() : host(StartedGame()) {
        host.SetFrameSeconds(FrameSeconds);
        platform::SocketOptions options;
        options.reconnectionDelay = 0.0;
        options.reconnectionDelayMax = 0.0;
        options.randomizationFactor = 0.0;
        options.connectTimeout = 86400.0;
        holder = engine::GameObject::Create("FuzzSockets");
        auto& manager = holder->AddComponent<Tonvale::SocketManager>();
        client = &holder->AddComponent<platform::SocketIOClient>(options);
        manager.socket = client;
        client->SetTransportOpener([this](boost::asio::io_context& io, platform::SocketEndpoint, WebSocketTransport::Listener* listener) {
            for (const auto& old : transports) Require(!old->open, "an attempt starts once the last transport is closed");
            transports.push_back(std::make_shared<StandIn>(io, listener));
            if (onAttempt) onAttempt();
            return transports.back();
        });
    }

    engine::TestHost& host;
    engine::Ref<engine::GameObject> holder;
    platform::SocketIOClient* client = nullptr;
    std::vector<std::shared_ptr<StandIn>> transports;
    std::function<void()> onAttempt;
};

Rig& TheRig() {
    static Rig rig;
    return rig;
}

Tonvale::Models::UserProfile Profile() {
    return Tonvale::Models::UserProfile(4021, "Mina", "icon.moon", "title.first", "iconborder.gold", "background.sea", "character.oruna");
}

std::vector<std::string> Canned() {
    const std::string profile = Tonvale::Models::UserPorifleSocket(Profile()).ToJson();
    return {
        R"(0{"sid":"s1","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})",
        R"(0{"sid":"s2","upgrades":[],"pingInterval":100,"pingTimeout":100,"maxPayload":48})",
        R"(40{"sid":"n1"})",
        R"(42["connected",{"userProfile":"x","roomCode":""}])",
        "2",
        "41",
        R"(44{"message":"Not authorized"})",
        "42[\"joinRoom\"," + profile + "]",
        R"(42["joinRoom",{"UserPk":"seven"}])",
        R"(42["checkDisconnect"])",
        R"(42["noRooms"])",
        R"(42["playInfo",{"Rate":99.5,"Score":1}])",
        "1",
        R"(42["disconnect","io server disconnect"])",
        R"(42["connect"])",
        R"(42["connect_error","spoofed"])",
    };
}

// What the screen may hear: the server's events and the loss of the link, never the client's own notices.
bool ScreenMayHear(std::string_view name) {
    return name != platform::SocketIOClient::ConnectNotice && name != platform::SocketIOClient::ConnectErrorNotice;
}

// Every frame the client wrote reads as a packet, and an event within the size the server takes.
void CheckSent(const StandIn& transport) {
    Require(transport.readLimit >= 1 && transport.readLimit <= WebSocketTransport::DefaultReadLimit, "the read limit is within the transport's");
    for (const std::string& frame : transport.sent) {
        platform::SocketPacket packet;
        nlohmann::json data;
        Require(platform::SocketPacket::Decode(frame, packet, data).empty(), "the client sends well-formed frames");
        if (packet.engineType == platform::EnginePacketType::Message && packet.type == platform::SocketPacketType::Event)
            Require(frame.size() <= transport.readLimit, "the client sends no event past the size the server takes");
    }
}

class Session {
public:
    explicit Session(Rig& rig) : rig(rig) {
        rig.transports.clear();
        // A new attempt of the client may bring the server back.
        rig.onAttempt = [this] { quiet = false; };
        connection = SocketIOBase::Create<SocketPlayWithFriend>(Profile());
        connection->SetActionOnResponse([this](const std::string& name, const std::string& payload) { OnHeard(name, payload); });
    }
    ~Session() {
        connection->DisConnect();
        for (const engine::TaskHandle& attempt : connects) attempt.Stop();
        rig.host.Step(2);
        for (const Awaited& awaited : awaiting) Require(awaited.task.IsDone(), "a closed connection awaits nothing");
        Require(!connection->IsConnected() && !connection->IsReconnecting(), "a closed connection is down");
        Tonvale::Routes::SetCurrentSocket(nullptr);
        Tonvale::UI::PopupManager::CloseAllPopup();
        rig.host.Step(2);
        rig.onAttempt = nullptr;
    }

    void Step(uint8_t op, Input& script) {
        switch (op % 12) {
        case 0: {
            const std::size_t length = std::min<std::size_t>(Take(script), script.size());
            if (StandIn* server = Server()) server->Receive(std::string(Text(script.first(length))));
            script = script.subspan(length);
            return;
        }
        case 1: {
            static const std::vector<std::string> canned = Canned();
            const uint8_t which = Take(script);
            if (StandIn* server = Server()) server->Receive(canned[which % canned.size()]);
            return;
        }
        case 2:
            if (StandIn* server = Server()) server->Drop(Take(script) % 2 ? "transport close" : "transport error");
            return;
        case 3:
            return Frames(1 + Take(script) % 64);
        case 4:
            return Await(connection->EmitAsync("joinRoom", "AB12", true));
        case 5:
            return Await(connection->WaitOnResponseAsync());
        case 6:
            connection->NotifyPause(false);
            return;
        case 7:
            connects.push_back(engine::Run(connection->Connect()));
            return;
        case 8:
            connection->DisConnect();
            return Quiet();
        case 9:
            connection->LoseLink("given up");
            return Quiet();
        case 10:
            return Await(connection->EmitAsync("playInfo", R"({"Rate":1,"Score":2})", false));
        default:
            return Frames(1);
        }
    }

    void CheckEnd() {
        for (const auto& transport : rig.transports) CheckSent(*transport);
    }

private:
    struct Awaited {
        engine::TaskHandle task;
        double linkUpSeconds = 0.0;
    };

    static uint8_t Take(Input& script) {
        if (script.empty()) return 0;
        const uint8_t byte = script[0];
        script = script.subspan(1);
        return byte;
    }

    StandIn* Server() const { return rig.transports.empty() ? nullptr : rig.transports.back().get(); }

    void Await(engine::Task<void> task) { awaiting.push_back({engine::Run(std::move(task)), 0.0}); }

    void Quiet() {
        quiet = true;
        heardSinceQuiet = 0;
    }

    void Frames(int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            const bool wasReconnecting = connection->IsReconnecting();
            rig.host.Step();
            Check(wasReconnecting);
        }
    }

    void Check(bool wasReconnecting) {
        const SocketState state = rig.client->State();
        Require(!connection->IsConnected() || state == SocketState::Connected || connection->IsReconnecting(),
                "the session is connected only while its client is, or comes back");
        Require(wasReconnecting || !connection->IsReconnecting() || state != SocketState::Connected,
                "the session starts to reconnect only when its client has lost the link");
        for (Awaited& awaited : awaiting) {
            if (awaited.task.IsDone()) continue;
            if (!connection->IsReconnecting()) awaited.linkUpSeconds += FrameSeconds;
            Require(awaited.linkUpSeconds <= SocketIOBase::ResponseSeconds + 2 * FrameSeconds, "an awaited answer ends within its bound");
        }
        if (quiet) Require(heardSinceQuiet == 0, "a connection lost or closed tells the screen nothing more");
    }

    void OnHeard(const std::string& name, const std::string& payload) {
        (void)payload;
        Require(ScreenMayHear(name), "the screen hears no notice of the client's own");
        if (quiet) ++heardSinceQuiet;
        // The loss told once: from then on the link is down for good, unless the client tries again.
        if (name == SocketIOBase::LostNotice && rig.client->State() == SocketState::Disconnected && !connection->IsReconnecting()) Quiet();
    }

    Rig& rig;
    std::shared_ptr<SocketPlayWithFriend> connection;
    std::vector<engine::TaskHandle> connects;
    std::vector<Awaited> awaiting;
    bool quiet = false;
    int32_t heardSinceQuiet = 0;
};

}  // namespace

void Run(Input data) {
    Rig& rig = TheRig();
    Session session(rig);
    Input script = data;
    for (std::size_t steps = 0; steps < MaxSteps && !script.empty(); ++steps) {
        const uint8_t op = script[0];
        script = script.subspan(1);
        session.Step(op, script);
    }
    session.CheckEnd();
}

std::vector<std::string> Seeds() {
    // A connect: open, namespace accepted, admitted; then an emission and its answer, a ping, and a drop and return.
    const auto op = [](int code, int argument = -1) {
        std::string step(1, static_cast<char>(code));
        if (argument >= 0) step += static_cast<char>(argument);
        return step;
    };
    const std::string connect = op(7) + op(3, 0) + op(1, 0) + op(3, 0) + op(1, 2) + op(3, 0) + op(1, 3) + op(3, 4);
    return {
        connect,
        connect + op(4) + op(3, 2) + op(1, 10) + op(3, 2) + op(1, 4) + op(3, 1),
        connect + op(2, 1) + op(3, 1) + op(1, 0) + op(3, 0) + op(1, 2) + op(3, 0) + op(1, 3) + op(3, 2) + op(10) + op(3, 60),
        connect + op(1, 7) + op(1, 8) + op(3, 1) + op(6) + op(3, 2) + op(1, 9) + op(3, 2) + op(9) + op(3, 3),
        connect + op(5) + op(3, 63) + op(3, 10) + op(8) + op(3, 1),
        op(7) + op(3, 0) + op(1, 0) + op(3, 0) + op(1, 6) + op(3, 70),
        connect + op(1, 1) + op(10) + op(3, 1) + op(1, 5) + op(3, 1),
        connect + op(0, 14) + std::string(R"(42["e",[1,2]])") + op(3, 1),
    };
}

std::vector<std::string> Generated() { return {}; }

}  // namespace fuzz::SocketSession
