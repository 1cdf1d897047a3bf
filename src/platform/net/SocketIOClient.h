#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "platform/net/SocketEvent.h"
#include "platform/net/WebSocketTransport.h"

namespace platform {

enum class SocketState { Disconnected, Connecting, Connected };

std::string_view ToString(SocketState state);

struct SocketOptions {
    // The Engine.IO endpoint on the server.
    std::string path = "/socket.io/";
    // Reconnect by itself after a lost connection or a failed attempt (not after a connect error
    // from the server, a disconnect by the server, or Disconnect()).
    bool reconnection = true;
    // Attempts in a row before giving up; negative means no limit.
    int32_t reconnectionAttempts = -1;
    // The wait before the first attempt, doubled for each further one up to the maximum, in seconds.
    double reconnectionDelay = 1.0;
    double reconnectionDelayMax = 5.0;
    // Each wait is drawn from [delay * (1 - factor), delay * (1 + factor)], so clients spread out.
    double randomizationFactor = 0.5;
    // Seconds from the start of an attempt to the namespace's acceptance.
    double connectTimeout = 20.0;
    // For wss: a PEM file of further trusted certificates, besides the system's store.
    std::string extraCertificatesFile;
};

// Our Socket.IO client (protocol 5 over Engine.IO 4, websocket transport only), for ws:// and wss://.
//
// It does its network work when polled, once a frame in LateUpdate (or by Poll()), on the main
// thread, and never blocks: handlers run there too, after the frame's updates and tasks, so whatever
// reacts to an event sees it from the next frame on. The connection is served only while the
// component is enabled and active: the server's pings go unanswered otherwise.
//
// Handlers: those registered for an event's name run first, in order, then the catch-all handlers.
// The client's own notices travel the same way, under names the server cannot emit:
//   "connect"        the namespace accepted the connect; no argument
//   "disconnect"     a connection that was up has ended; argument: the reason ("io server disconnect",
//                    "io client disconnect", "ping timeout", "transport close", "transport error")
//   "connect_error"  an attempt failed; argument: the server's message, or what went wrong
// An event of the server under one of these names is dropped with a log line.
// The notice of Disconnect() itself arrives at the next poll, and not at all when the handlers are
// removed or a new Connect begins before it: whoever closes on purpose has nothing left to learn.
// Acknowledgements and binary attachments are not spoken: such packets are dropped or left unanswered.
//
// A server cannot make the client do unbounded work: a frame is at most the "maxPayload" the server
// announces (1 MiB before it does, and at most that), a payload nests at most SocketPacket::MaxDepth
// deep, and the frames waiting to go out are bounded (WebSocketTransport). Past a bound the connection
// closes with one log line and ends as a lost connection does ("disconnect", "transport error"), and
// reconnects as one would. A poll handles at most MaxFramesPerPoll frames or MaxBytesPerPoll bytes of
// them; the rest wait for the next poll. An event larger than the server takes is not sent.
class SocketIOClient : public engine::Component {
public:
    using Handler = std::function<void(const SocketEvent&)>;

    static constexpr int32_t MaxFramesPerPoll = 64;
    static constexpr std::size_t MaxBytesPerPoll = 1024 * 1024;

    static constexpr std::string_view ConnectNotice = "connect";
    static constexpr std::string_view DisconnectNotice = "disconnect";
    static constexpr std::string_view ConnectErrorNotice = "connect_error";

    SocketIOClient();
    explicit SocketIOClient(SocketOptions options);
    ~SocketIOClient() override;

    // Starts connecting to `url` ("ws://host:port", "wss://host/namespace"; http and https are taken
    // as ws and wss; the path names the namespace, "/" by default) with `auth` as the connect's
    // payload (an object, or null for none). A session already open is closed first, without notice.
    // False, with a log line, when the address cannot be used.
    bool Connect(std::string_view url, const nlohmann::json& auth);
    bool Connect(std::string_view url);
    // The same, with the payload asked of `auth` at each attempt, reconnections included (an object, or
    // null for none; anything else is sent as none, with a log line), and `headers` sent with each
    // attempt's websocket upgrade. False, with a log line, when a header's name or value holds a line
    // break or a name is empty.
    using AuthProvider = std::function<nlohmann::json()>;
    using Headers = std::vector<std::pair<std::string, std::string>>;
    bool Connect(std::string_view url, AuthProvider auth, Headers headers);
    // Leaves the namespace and closes the connection; stops any reconnection.
    void Disconnect();

    SocketState State() const;
    bool Connected() const { return State() == SocketState::Connected; }
    // The session id the namespace gave on its last acceptance; empty before.
    const std::string& Id() const;

    // Sends an event. While connecting, events wait and go out once connected; while disconnected,
    // or when the event is larger than the server takes, they are dropped with a log line and false
    // is returned.
    bool Emit(std::string_view eventName);
    // With one argument of any JSON kind (a JSON string travels as a string).
    bool Emit(std::string_view eventName, const nlohmann::json& argument);
    // With one string argument.
    bool EmitString(std::string_view eventName, std::string_view text);
    // With one argument given as JSON text; false, with a log line, when `json` does not parse.
    bool EmitJsonText(std::string_view eventName, std::string_view json);
    // With each element of the array `arguments` as one argument.
    bool EmitArguments(std::string_view eventName, const nlohmann::json& arguments);

    // Adds a handler for events named `eventName`.
    void On(std::string eventName, Handler handler);
    // Adds a handler for every event, called after the named ones.
    void OnAny(Handler handler);
    // Removes every handler, named and catch-all, and the notices not yet delivered.
    void RemoveAllHandlers();

    bool Reconnection() const;
    // Switching it off also cancels a reconnection that is waiting: the client is then disconnected.
    void SetReconnection(bool on);
    const SocketOptions& Options() const;

    // Runs the network work that is ready and delivers its events; never waits.
    void Poll();

    // The wait in seconds before reconnection attempt `attempt` (0 for the first), for a draw
    // `random` in [0, 1): the delay doubles per attempt up to the maximum, then is spread by the
    // randomisation factor.
    static double ReconnectionDelay(const SocketOptions& options, int32_t attempt, double random);

    // Makes each attempt's websocket in place of a connection over the network, for a server in the same
    // process; the transport reports to the listener from handlers it runs on the io context. Null: the
    // network's, plain or TLS as the address says.
    using TransportOpener =
        std::function<std::shared_ptr<WebSocketTransport>(boost::asio::io_context& io, SocketEndpoint endpoint, WebSocketTransport::Listener* listener)>;
    void SetTransportOpener(TransportOpener opener);

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace platform
