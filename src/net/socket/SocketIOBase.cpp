#include "net/socket/SocketIOBase.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "frame/routes/Routes.h"
#include "frame/tasks/LoomTask.h"
#include "frame/util/CONSTANTS.h"
#include "frame/util/Global.h"
#include "frame/util/Log.h"
#include "models/account/UserPorifleSocket.h"
#include "net/ServerHosts.h"
#include "net/User.h"
#include "net/socket/SocketManager.h"
#include "platform/net/SocketEvent.h"
#include "platform/net/SocketIOClient.h"

namespace Tonvale {

namespace {

// The auth payload of an attempt: the room code is read when the attempt is made, so a reconnection
// announces the room the player is in by then.
nlohmann::json SocketAuth(const std::string& userProfile) {
    return {{"userProfile", userProfile},
            {"runtime-platform", engine::Application::Platform()},
            {"custom-clientversion", std::to_string(CONSTANTS::CLIENT_VERSION)},
            {"roomCode", Routes::SocketRoomCode()}};
}

// The account token goes with the upgrade request, as with the REST headers, so the server knows whose
// connection it is without trusting the profile.
platform::SocketIOClient::Headers SocketHeaders() {
    platform::SocketIOClient::Headers headers;
    const auto user = Global::User();
    if (user && !user->Token.empty()) headers.emplace_back("Custom-UserToken", user->Token);
    return headers;
}

}  // namespace

SocketIOBase::SocketIOBase(const Models::UserProfile& profile)
    : userPorifleSocketKey(Models::UserPorifleSocket(profile).ToJson()) {
    SocketManager* manager = SocketManager::Instance();
    if (manager) socket = manager->GetSocket();
    if (!socket) {
        Log::Error("socket: no Socket.IO client in the scene; the connection cannot connect");
        return;
    }
    socket->RemoveAllHandlers();
    manager->Owner = this;
    // Only the server's events and the loss of the link reach the screen: the client's own connect notices
    // would end an awaited emission that no answer ended. A drop the client is bringing back is held.
    socket->OnAny([this, alive = std::weak_ptr<char>(life)](const platform::SocketEvent& event) {
        if (alive.expired()) return;
        const std::string_view name = event.Name();
        if (name == platform::SocketIOClient::ConnectNotice || name == platform::SocketIOClient::ConnectErrorNotice) return;
        if (name == platform::SocketIOClient::DisconnectNotice) {
            OnLinkDropped(event.Text(0));
            return;
        }
        if (name == "connected" && reconnecting) {
            // Back in the seat: the room goes on as if nothing happened.
            reconnecting = false;
            ++readmissions;
            Log::Trace("socket: the link is back");
            return;
        }
        Deliver(std::string(name), event.Text(0));
    });
    On("connected", [this](const platform::SocketEvent&) { isConnectedServer = true; });
    On("checkDisconnect", [this](const platform::SocketEvent&) { isOnCheckDisconected = true; });
}

SocketIOBase::~SocketIOBase() {
    if (!OwnsClient()) return;
    socket->Disconnect();
    socket->RemoveAllHandlers();
    SocketManager::Instance()->Owner = nullptr;
}

platform::SocketIOClient* SocketIOBase::Socket() const { return socket.Get(); }

void SocketIOBase::Register(const std::shared_ptr<SocketIOBase>& connection) {
    Routes::SetCurrentSocket(connection);
    connection->InitSocket();
}

bool SocketIOBase::OwnsClient() const {
    const SocketManager* manager = SocketManager::Instance();
    return socket && manager && manager->Owner == this;
}

void SocketIOBase::On(std::string eventName, EventHandler handler) {
    if (!socket) return;
    socket->On(std::move(eventName), [alive = std::weak_ptr<char>(life), handler = std::move(handler)](const platform::SocketEvent& event) {
        if (!alive.expired()) handler(event);
    });
}

engine::Task<void> SocketIOBase::WaitFrames(std::function<bool()> waiting) {
    float elapsed = 0.0f;
    while (waiting() && elapsed < ConnectPhaseSeconds) {
        co_await engine::NextFrame();
        elapsed += engine::Time::DeltaTime();
    }
}

engine::Task<void> SocketIOBase::Connect() {
    const auto keepAlive = shared_from_this();
    platform::SocketIOClient* client = socket.Get();
    if (!client) {
        isConnected = false;
        co_await Finished();
        co_return;
    }
    // 1. An earlier session of the client must have closed.
    auto closing = WaitFrames([this] { return socket && socket->State() != platform::SocketState::Disconnected; });
    co_await closing;
    isConnected = false;
    if (!socket || socket->State() != platform::SocketState::Disconnected) {
        co_await Finished();
        co_return;
    }
    // 2. The transport and the namespace accept the connect. A link lost before is over: this one may be
    // awaited, dropped and lost in its turn.
    if (OwnsClient()) {
        linkLost = false;
        reconnecting = false;
    }
    const std::string profile = userPorifleSocketKey;
    socket->SetReconnection(true);
    socket->Connect(ServerHosts::SocketBaseUrl(), [profile] { return SocketAuth(profile); }, SocketHeaders());
    auto opening = WaitFrames([this] { return socket && socket->State() != platform::SocketState::Connected; });
    co_await opening;
    if (!socket || socket->State() != platform::SocketState::Connected) {
        isConnected = false;
        co_await Finished();
        co_return;
    }
    // 3. The server admits the player, on a link that is still up.
    auto admitting = WaitFrames([this] { return !isConnectedServer; });
    co_await admitting;
    isConnected = isConnectedServer && socket && socket->State() == platform::SocketState::Connected;
    co_await Finished();
}

void SocketIOBase::Emit(std::string_view eventName, std::string_view value, bool isNotJson) {
    if (!socket) {
        Log::Warning("socket: dropped \"{0}\": no client", eventName);
        return;
    }
    if (isNotJson)
        socket->EmitString(eventName, value);
    else
        socket->EmitJsonText(eventName, value);
}

engine::Task<void> SocketIOBase::EmitAsync(std::string eventName, std::string value, bool isNotJson) {
    const auto keepAlive = shared_from_this();
    if (linkLost) co_return;
    isWaitOnResponse = true;
    Emit(eventName, value, isNotJson);
    co_await AwaitAnswer();
}

engine::Task<void> SocketIOBase::WaitOnResponseAsync() {
    const auto keepAlive = shared_from_this();
    if (linkLost) co_return;
    isWaitOnResponse = true;
    co_await AwaitAnswer();
}

engine::Task<void> SocketIOBase::AwaitAnswer() {
    // Time away is the grace's to judge; an answer has its bound of the link being up.
    float waited = 0.0f;
    while (isWaitOnResponse) {
        if (linkLost) {
            isWaitOnResponse = false;
            break;
        }
        co_await engine::NextFrame();
        if (!reconnecting) waited += engine::Time::UnscaledDeltaTime();
        if (isWaitOnResponse && waited >= ResponseSeconds) {
            Log::Warning("socket: no answer within {0} s; the link counts as lost", ResponseSeconds);
            LoseLink("no answer");
        }
    }
}

void SocketIOBase::OnLinkDropped(std::string reason) {
    if (linkLost || reconnecting) return;
    // Before the connect has taken the server's admission the connect itself tells the outcome: an admission on
    // the link that dropped counts for nothing, and the connect waits for the next.
    if (!isConnected) {
        isConnectedServer = false;
        Deliver(std::string(platform::SocketIOClient::DisconnectNotice), reason);
        return;
    }
    // Closed by the server, or no reconnection to come: gone for good.
    if (!socket || socket->State() == platform::SocketState::Disconnected) {
        LoseLink(std::move(reason));
        return;
    }
    Log::Trace("socket: the link dropped ({0}); reconnecting", reason);
    reconnecting = true;
    isConnectedServer = false;
    VodiVoza::LoomTaskExtension::Run(HoldLostLinkAsync(), VodiVoza::LoomTaskLevel::LEVEL_0);
}

engine::Task<void> SocketIOBase::HoldLostLinkAsync() {
    const auto keepAlive = shared_from_this();
    // The server's grace runs on the wall clock, and so does the client's reconnection: so does this one.
    const auto giveUp = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<float>(ReconnectGraceSeconds));
    while (reconnecting && std::chrono::steady_clock::now() < giveUp) {
        if (!OwnsClient()) co_return;
        if (socket->State() == platform::SocketState::Disconnected) break;  // the client gave up
        co_await engine::NextFrame();
    }
    if (!reconnecting) co_return;
    LoseLink("not back within the grace");
}

void SocketIOBase::LoseLink(std::string reason) {
    if (linkLost) return;
    const auto keepAlive = weak_from_this().lock();
    Log::Warning("socket: the link is lost ({0})", reason);
    linkLost = true;
    reconnecting = false;
    isConnected = false;
    isConnectedServer = false;
    if (OwnsClient()) {
        socket->SetReconnection(false);
        socket->Disconnect();
    }
    Deliver(std::string(LostNotice), reason);
}

void SocketIOBase::Deliver(const std::string& name, const std::string& payload) {
    if (isWaitOnResponse) isWaitOnResponse = false;
    if (!actionOnResponse) return;
    const ActionOnResponse handler = actionOnResponse;  // the handler may install the next one
    handler(name, payload);
}

void SocketIOBase::DisConnect() {
    isConnected = false;
    reconnecting = false;
    linkLost = true;
    isConnectedServer = false;
    if (!OwnsClient()) return;
    socket->Disconnect();
    socket->RemoveAllHandlers();
    SocketManager::Instance()->Owner = nullptr;
}

}  // namespace Tonvale
