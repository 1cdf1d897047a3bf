/*
 * Speaks Socket.IO over a websocket, in one namespace at a time. The public class forwards to
 * Impl, which owns an io context that advances only inside Poll or the flush on destruction, so
 * frames, timers and handlers run on the thread that polls. A connect moves from Opening through
 * Joining to Connected, driven by the frames the transport hands to OnText. A loss ends in OnLost,
 * which plans another attempt or returns to Idle. Events emitted before the acceptance queue up
 * and leave in order once it comes.
 */
#include "platform/net/SocketIOClient.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <type_traits>
#include <vector>

#include <boost/asio/basic_waitable_timer.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>
#include <nlohmann/json.hpp>
#include <openssl/ssl.h>

#include "engine/core/Logger.h"
#include "engine/core/World.h"
#include "platform/net/SocketPacket.h"
#include "platform/net/WebSocketTransport.h"

namespace platform {

namespace {

namespace net = boost::asio;
namespace ssl = net::ssl;
using boost::system::error_code;
using Executor = net::io_context::executor_type;
using SteadyTimer = net::basic_waitable_timer<std::chrono::steady_clock, net::wait_traits<std::chrono::steady_clock>, Executor>;

// Events emitted while connecting wait in a queue of at most this many frames and bytes, well within the
// transport's own bound, which they all join at once.
static_assert(WebSocketTransport::DefaultReadLimit == SocketPacket::MaxFrameBytes);
constexpr std::size_t kMaxWaitingFrames = 1024;
constexpr std::size_t kMaxWaitingBytes = WebSocketTransport::MaxQueuedBytes / 2;
// Whatever the frames, a poll runs at most this many of the io context's handlers (each a bounded step:
// a read of a socket buffer, a write, a frame handled, a timer).
constexpr std::size_t kMaxHandlersPerPoll = 1024;
constexpr std::size_t kLoggedExcerpt = 80;
constexpr double kMaxTimerSeconds = 86400.0;

void Warn(std::string_view message) { engine::Logger::Warning(std::string("socket: ").append(message)); }

// Keeps long input from flooding the log: a text of 200 bytes is logged as its first 80 and "...".
std::string Excerpt(std::string_view text) {
    if (text.size() <= kLoggedExcerpt) return std::string(text);
    return std::string(text.substr(0, kLoggedExcerpt)) + "...";
}

// ---- Addresses ------------------------------------------------------------------------------------

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Splits an address into what the transport needs and what Socket.IO needs. The URL's path becomes
// the namespace, while the HTTP target comes from enginePath: with "/socket.io", a URL with path
// /chat and query room=1 gives namespace /chat and target
// /socket.io/?EIO=4&transport=websocket&room=1. On failure it returns nullopt and puts the reason
// in error.
std::optional<SocketEndpoint> ParseUrl(std::string_view url, std::string_view enginePath, std::string& error) {
    SocketEndpoint endpoint;
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) {
        error = "no scheme";
        return std::nullopt;
    }
    const std::string scheme = Lower(url.substr(0, schemeEnd));
    if (scheme == "wss" || scheme == "https") {
        endpoint.secure = true;
    } else if (scheme != "ws" && scheme != "http") {
        error = "scheme " + scheme + " is not ws, wss, http or https";
        return std::nullopt;
    }
    std::string_view rest = url.substr(schemeEnd + 3);
    // The fragment is cut first, so a / or ? inside it is not taken for the start of the path or
    // query.
    if (const std::size_t fragment = rest.find('#'); fragment != std::string_view::npos) rest = rest.substr(0, fragment);
    const std::size_t authorityEnd = rest.find_first_of("/?");
    const std::string_view authority = rest.substr(0, authorityEnd);
    rest = authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);
    if (authority.find('@') != std::string_view::npos) {
        error = "user names in the address are not supported";
        return std::nullopt;
    }

    std::string_view host = authority;
    std::string_view port;
    // A bracketed IPv6 host is cut at its closing bracket, because its own colons would confuse
    // the search for the port's colon. The brackets stay out of host.
    if (!authority.empty() && authority[0] == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) {
            error = "unclosed IPv6 address";
            return std::nullopt;
        }
        host = authority.substr(1, close - 1);
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after[0] != ':') {
                error = "text after the IPv6 address";
                return std::nullopt;
            }
            port = after.substr(1);
        }
    } else if (const std::size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    if (host.empty()) {
        error = "no host";
        return std::nullopt;
    }
    if (!port.empty()) {
        int32_t number = 0;
        // The range is tested before each digit is added, so number stays at or below 655359 and a
        // long run of digits cannot overflow it: 999999 fails at its sixth digit, 99999 at the
        // check after the loop.
        for (const char c : port) {
            if (c < '0' || c > '9' || number > 65535) {
                error = "bad port";
                return std::nullopt;
            }
            number = number * 10 + (c - '0');
        }
        if (number < 1 || number > 65535) {
            error = "bad port";
            return std::nullopt;
        }
    }
    endpoint.host.assign(host);
    endpoint.port = port.empty() ? (endpoint.secure ? "443" : "80") : std::string(port);
    endpoint.hostHeader.assign(authority.substr(0, authority.size()));
    // Without a port number the header value is the host alone, so a trailing colon in the address
    // is lost. A colon inside host can only mean IPv6 here, so it gets its brackets back.
    if (port.empty()) endpoint.hostHeader = host.find(':') != std::string_view::npos ? "[" + endpoint.host + "]" : endpoint.host;

    const std::size_t queryStart = rest.find('?');
    const std::string_view path = rest.substr(0, queryStart);
    const std::string_view query = queryStart == std::string_view::npos ? std::string_view() : rest.substr(queryStart + 1);
    endpoint.nameSpace = path.empty() ? "/" : std::string(path);

    std::string target(enginePath);
    // Slashes are added where they lack, so socket.io, /socket.io and /socket.io/ all give the
    // same target.
    if (target.empty() || target.front() != '/') target.insert(target.begin(), '/');
    if (target.back() != '/') target += '/';
    target += "?EIO=4&transport=websocket";
    if (!query.empty()) target.append("&").append(query);
    endpoint.target = std::move(target);
    return endpoint;
}

// ---- Timers ---------------------------------------------------------------------------------------

// A one-shot timer whose stop also discards an expiry that is already queued.
class Timer {
public:
    explicit Timer(net::io_context& io) : timer(io.get_executor()) {}

    // A day at most: the server's numbers and the options must not overflow the clock.
    template <class OnExpiry>
    void Start(double seconds, OnExpiry onExpiry) {
        // Cancelling cannot recall an expiry that is already queued: its handler would still run,
        // and without an error. Start and Stop both raise epoch, so a handler acts only while its
        // own number is the current one.
        const uint64_t mine = ++epoch;
        // Clamping a NaN would not help, so it is tested apart: NaN and infinity become a full
        // day, -3 becomes 0 and 1e12 becomes 86400.
        seconds = std::isfinite(seconds) ? std::clamp(seconds, 0.0, kMaxTimerSeconds) : kMaxTimerSeconds;
        timer.expires_after(std::chrono::duration_cast<SteadyTimer::duration>(std::chrono::duration<double>(seconds)));
        timer.async_wait([this, mine, onExpiry](const error_code& ec) {
            if (!ec && mine == epoch) onExpiry();
        });
    }
    void Stop() {
        ++epoch;
        timer.cancel();
    }

private:
    SteadyTimer timer;
    uint64_t epoch = 0;
};

}  // namespace

// ---- The client -----------------------------------------------------------------------------------

struct SocketIOClient::Impl final : WebSocketTransport::Listener {
    enum class Phase {
        Idle,        // disconnected, nothing planned
        Opening,     // the websocket is being set up, or waits for the Engine.IO open packet
        Joining,     // the namespace connect was sent and awaits its answer
        Connected,
        Waiting,     // a reconnection attempt is due later
    };

    explicit Impl(SocketOptions options) : options(std::move(options)) {}

    // The transport was given this object as its listener, so it is aborted while the object is
    // still whole.
    ~Impl() {
        if (transport) transport->Abort();
    }

    // ---- Asked by the owner ----

    bool Connect(std::string_view url, const nlohmann::json& auth) {
        if (!auth.is_null() && !auth.is_object()) {
            Warn("cannot connect to " + std::string(url) + ": the auth payload is not an object");
            return false;
        }
        // A fixed payload is wrapped as a provider, so each attempt, reconnections included, gets
        // its payload in the same way.
        return Connect(url, [auth] { return auth; }, {});
    }

    // Checks everything before it touches the running session: a bad address or header returns
    // false and leaves that session as it was. True means only that an attempt has begun; its
    // outcome reaches the handlers from a later poll.
    bool Connect(std::string_view url, AuthProvider auth, Headers headers) {
        std::string error;
        auto parsed = ParseUrl(url, options.path, error);
        if (!parsed) {
            Warn("cannot connect to " + std::string(url) + ": " + error);
            return false;
        }
        for (const auto& [name, value] : headers) {
            // A line break in a name or value would end the header line early and turn the rest
            // into a line of its own.
            const auto breaks = [](const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; };
            if (name.empty() || breaks(name) || breaks(value)) {
                Warn("cannot connect to " + std::string(url) + ": a header holds a line break or has no name");
                return false;
            }
        }
        Disconnect();
        // Disconnect has just queued a notice if the old session was connected. Left in place, it
        // would tell the handlers of a disconnect while the new attempt is already under way.
        notices.clear();
        endpoint = std::move(*parsed);
        endpoint.headers = std::move(headers);
        authProvider = std::move(auth);
        failures = 0;
        StartAttempt();
        return true;
    }

    // The payload of this attempt's namespace connect: "" for none.
    std::string AuthJson() {
        // The provider is asked again on each attempt, so a reconnection can carry a fresh
        // payload. No provider and a null result both mean no payload.
        if (!authProvider) return std::string();
        const nlohmann::json auth = authProvider();
        if (auth.is_null()) return std::string();
        if (!auth.is_object()) {
            Warn("the auth payload is not an object; connecting without one");
            return std::string();
        }
        return SocketPacket::Dump(auth);
    }

    // Ends the session at the owner's wish, with no reconnection. The notice is queued for the
    // next poll, not delivered here, so no handler runs inside the owner's call. A session that
    // was not yet accepted ends without a notice, and a call while Idle does nothing.
    void Disconnect() {
        if (phase == Phase::Idle) return;
        const bool wasConnected = phase == Phase::Connected;
        if (transport) {
            if (wasConnected) transport->Send(SocketPacket::EncodeDisconnect(endpoint.nameSpace));
            transport->Close();
            transport.reset();
        }
        StopSession();
        if (wasConnected) notices.push_back(nlohmann::json::array({DisconnectNotice, "io client disconnect"}));
    }

    SocketState State() const {
        switch (phase) {
        case Phase::Idle:
            return SocketState::Disconnected;
        case Phase::Connected:
            return SocketState::Connected;
        // Waiting counts as connecting too: another attempt is planned, and Emit still queues
        // events for it.
        default:
            return SocketState::Connecting;
        }
    }

    // Takes the whole event array, name first. True means the frame was handed to the transport or
    // queued, not that the server received it.
    bool Emit(std::string_view eventName, const nlohmann::json& packet) {
        if (phase == Phase::Idle) {
            Warn("dropped event \"" + std::string(eventName) + "\": not connected");
            return false;
        }
        std::string frame = SocketPacket::EncodeEvent(endpoint.nameSpace, SocketPacket::Dump(packet));
        // The encoded frame is measured, not the argument, since the packet prefix and the
        // namespace count as well. Until the server's open packet arrives, maxPayload is the
        // transport's own limit.
        if (frame.size() > maxPayload) {
            Warn("dropped event \"" + std::string(eventName) + "\": its " + std::to_string(frame.size()) +
                 " bytes are more than the server takes (" + std::to_string(maxPayload) + ")");
            return false;
        }
        if (phase == Phase::Connected) {
            transport->Send(std::move(frame));
            return true;
        }
        // Opening, Joining and Waiting get here. Either bound is enough to refuse: with 1024
        // frames queued the next is dropped however small it is. Older frames are kept, so the
        // order of those already accepted does not change.
        if (waiting.size() >= kMaxWaitingFrames || waitingBytes + frame.size() > kMaxWaitingBytes) {
            Warn("dropped event \"" + std::string(eventName) + "\": too many events wait for the connection");
            return false;
        }
        waitingBytes += frame.size();
        waiting.push_back(std::move(frame));
        return true;
    }

    // Turning it off during Waiting cancels the planned attempt and drops the queued events. In
    // the other phases the session goes on, and OnLost reads the new setting when it is lost.
    void SetReconnection(bool on) {
        options.reconnection = on;
        if (!on && phase == Phase::Waiting) StopSession();
    }

    void RemoveAllHandlers() {
        named.clear();
        any.clear();
        notices.clear();
        // Deliver and DeliverNotices compare this number after a handler returns. The change makes
        // them stop, even if the handler has filled the lists again in the meantime.
        ++handlerEpoch;
    }

    void Poll() {
        const engine::World::CallbackScope scope;  // a handler may destroy the owner; free it afterwards
        DeliverNotices();
        // Set while the io context runs: if a handler destroys the component, Flush sees the flag
        // and leaves the sending to this loop instead of starting a second one inside it.
        polling = true;
        RunReadyWork();
        polling = false;
    }

    // The handlers that are ready, within a poll's budget; the rest wait in the io context for the next
    // poll. A frame is handled whole, so the last one may pass the bytes of the budget.
    void RunReadyWork() {
        framesLeft = MaxFramesPerPoll;
        bytesLeft = MaxBytesPerPoll;
        // A context that ran out of work is marked stopped, and poll_one then returns 0 at once
        // even when new work has been added. Without the restart, later polls would do nothing.
        if (io.stopped()) io.restart();
        // OnText lowers the frame and byte budgets. Writes, timers and other handlers without a
        // frame count only against the number of handlers.
        for (std::size_t handlers = 0; handlers < kMaxHandlersPerPoll && framesLeft > 0 && bytesLeft > 0; ++handlers) {
            if (io.poll_one() == 0) break;
        }
    }

    // Lets the last frames and the close go out, without delivering anything.
    void Flush() {
        if (polling) return;  // the poll under way sends them
        RunReadyWork();
    }

    // ---- The session ----

    void StartAttempt() {
        phase = Phase::Opening;
        // The server of the last session may have lowered this limit, so a new attempt starts
        // again from the transport's own.
        maxPayload = WebSocketTransport::DefaultReadLimit;
        if (opener) {
            transport = opener(io, endpoint, this);
        } else if (endpoint.secure) {
            transport = OpenTlsWebSocket(io, Tls(), endpoint, this);
        } else {
            transport = OpenPlainWebSocket(io, endpoint, this);
        }
        // This one limit covers the whole way to Connected: OnMessage stops it at the namespace's
        // acceptance, not at the open packet. It is armed before Start, so a failure reported from
        // within Start would stop it rather than have it armed afterwards.
        connectTimer.Start(options.connectTimeout, [this] { OnLost("connect timeout"); });
        transport->Start();
    }

    // Built at the first secure attempt and kept for the later ones, so the certificates are
    // loaded once per client. Extra certificates add to the system's store and do not replace it.
    // A store that fails to load is only logged, and peer verification is switched on all the
    // same.
    ssl::context& Tls() {
        if (!tls) {
            tls.emplace(ssl::context::tls_client);
            SSL_CTX_set_min_proto_version(tls->native_handle(), TLS1_2_VERSION);
            error_code ec;
            tls->set_default_verify_paths(ec);
            if (ec) Warn("no system certificate store: " + ec.message());
            if (!options.extraCertificatesFile.empty()) {
                tls->load_verify_file(options.extraCertificatesFile, ec);
                if (ec) Warn("cannot read certificates from " + options.extraCertificatesFile + ": " + ec.message());
            }
            tls->set_verify_mode(ssl::verify_peer);
        }
        return *tls;
    }

    // Back to disconnected: no transport, no timers, nothing waiting to go out.
    void StopSession() {
        // The transport is left to the caller, which closes or aborts it first as the case
        // demands. In Waiting there is none.
        connectTimer.Stop();
        heartbeat.Stop();
        reconnectTimer.Stop();
        waiting.clear();
        waitingBytes = 0;
        phase = Phase::Idle;
    }

    void DropTransport(bool graceful) {
        if (!transport) return;
        if (graceful) {
            transport->Close();
        } else {
            transport->Abort();
        }
        transport.reset();
    }

    // Every unplanned end comes here: a failure the transport reports, either timeout, a frame
    // past the bound, or the server's close packet. Queued events survive if another attempt is
    // planned; StopSession drops them otherwise.
    void OnLost(std::string reason) override {
        const bool wasConnected = phase == Phase::Connected;
        DropTransport(false);
        connectTimer.Stop();
        heartbeat.Stop();
        // With reconnectionAttempts at 3 and no attempt accepted, failures reads 0, 1 and 2 at the
        // losses that retry and 3 at the one that gives up, which makes four attempts in all. A
        // negative setting retries without end.
        const bool retry = options.reconnection && (options.reconnectionAttempts < 0 || failures < options.reconnectionAttempts);
        if (retry) {
            ScheduleReconnect();
        } else {
            StopSession();
        }
        if (!retry && !wasConnected) Warn("gave up connecting: " + reason);
        // Delivered last, once the phase is settled: a handler may call Connect or Disconnect, and
        // nothing that follows overwrites what it did.
        Deliver(nlohmann::json::array({wasConnected ? DisconnectNotice : ConnectErrorNotice, std::move(reason)}));
    }

    void ScheduleReconnect() {
        // The count is used before it is raised, so the first retry gets the delay for attempt 0.
        const double delay = ReconnectionDelay(options, failures, std::uniform_real_distribution<double>(0.0, 1.0)(random));
        ++failures;
        phase = Phase::Waiting;
        reconnectTimer.Start(delay, [this] { StartAttempt(); });
    }

    // The server sends the pings, and silence is the only sign of a dead connection here. An
    // interval of 25 s and a timeout of 20 s allow 45 s from one ping to the next. Only the open
    // packet and pings restart the wait; other frames do not.
    void ArmHeartbeat() {
        heartbeat.Start(pingInterval + pingTimeout, [this] { OnLost("ping timeout"); });
    }

    void OnText(std::string_view frame) override {
        // Counted before decoding, so malformed and ignored frames use up the poll's budget too.
        // bytesLeft is unsigned: with 10 left, a frame of 50 bytes must bring it to 0, not wrap it
        // round to a huge number.
        --framesLeft;
        bytesLeft -= std::min(bytesLeft, frame.size());
        SocketPacket packet;
        nlohmann::json data;
        const std::string error = SocketPacket::Decode(frame, packet, data);
        // A frame past a bound ends the connection, which OnLost may then retry. Any other bad
        // frame is dropped and the session goes on.
        if (SocketPacket::PastBound(error)) {
            Warn("closed the connection: a " + error);
            return OnLost("transport error");
        }
        if (!error.empty()) {
            Warn("dropped a malformed frame (" + error + "): " + Excerpt(frame));
            return;
        }
        switch (packet.engineType) {
        case EnginePacketType::Open:
            if (phase != Phase::Opening) return Warn("dropped an open packet in the middle of a session");
            // The server states milliseconds while the timers take seconds: 25000 becomes 25.0.
            pingInterval = data["pingInterval"].get<double>() / 1000.0;
            pingTimeout = data["pingTimeout"].get<double>() / 1000.0;
            ReadMaxPayload(data);
            ArmHeartbeat();
            phase = Phase::Joining;
            transport->Send(SocketPacket::EncodeConnect(endpoint.nameSpace, AuthJson()));
            return;
        case EnginePacketType::Ping:
            transport->Send(std::string(SocketPacket::Pong));
            ArmHeartbeat();
            return;
        case EnginePacketType::Close:
            return OnLost("transport close");
        case EnginePacketType::Message:
            return OnMessage(packet, data);
        default:
            return;
        }
    }

    // The server's limit on a frame, both ways: the transport reads no longer frame, the client sends none.
    // Without one, or with a larger one, the transport's own limit holds.
    void ReadMaxPayload(const nlohmann::json& open) {
        const auto announced = open.find("maxPayload");
        // The smaller value is chosen while both are doubles, because an announced 1e300 would not
        // fit the cast to size_t.
        if (announced != open.end() && announced->is_number() && announced->get<double>() >= 1.0)
            maxPayload = static_cast<std::size_t>(std::min(announced->get<double>(), static_cast<double>(maxPayload)));
        transport->SetReadLimit(maxPayload);
    }

    void OnMessage(const SocketPacket& packet, nlohmann::json& data) {
        // A connection can carry several namespaces, but this client joins one, so packets for
        // others are dropped whatever their type.
        if (packet.nameSpace != endpoint.nameSpace) return Warn("dropped a packet for namespace " + packet.nameSpace);
        switch (packet.type) {
        case SocketPacketType::Connect:
            if (phase != Phase::Joining) return Warn("dropped a second namespace acceptance");
            // The phase changes and the queue is sent before the handlers hear of the connection,
            // so an event emitted from a connect handler goes straight to the transport, behind
            // those that waited.
            phase = Phase::Connected;
            failures = 0;
            connectTimer.Stop();
            // An acceptance without a string sid leaves the id empty instead of keeping the one
            // from an earlier session.
            sid = data.is_object() && data.contains("sid") && data["sid"].is_string() ? data["sid"].get<std::string>() : std::string();
            for (auto& frame : waiting) transport->Send(std::move(frame));
            waiting.clear();
            waitingBytes = 0;
            return Deliver(nlohmann::json::array({ConnectNotice}));
        case SocketPacketType::ConnectError: {
            // Only the connect may be refused: later, the session would end without its "disconnect".
            if (phase != Phase::Joining) return Warn("dropped a connect error outside the connect");
            std::string message = data.is_string() ? data.get<std::string>() : data["message"].get<std::string>();
            // A refusal is final: unlike a loss, it is not retried even with reconnection on, and
            // the queued events are dropped.
            DropTransport(true);
            StopSession();
            return Deliver(nlohmann::json::array({ConnectErrorNotice, std::move(message)}));
        }
        case SocketPacketType::Disconnect: {
            const bool wasConnected = phase == Phase::Connected;
            // An end the server asked for is not retried either. A handler that wants the session
            // back has to call Connect.
            DropTransport(true);
            StopSession();
            if (wasConnected) Deliver(nlohmann::json::array({DisconnectNotice, "io server disconnect"}));
            return;
        }
        case SocketPacketType::Event: {
            if (phase != Phase::Connected) return Warn("dropped an event before the namespace accepted the connect");
            // The client's own notices are told under names no server may emit: one that comes from the server
            // would pass for the client's state.
            const std::string_view name = SocketEvent(data).Name();
            if (name == ConnectNotice || name == DisconnectNotice || name == ConnectErrorNotice)
                return Warn("dropped an event under the name of a notice of the client's own: " + std::string(name));
            return Deliver(data);
        }
        default:
            return;  // this client asks for no acknowledgements
        }
    }

    // ---- Handlers ----

    void DeliverNotices() {
        if (notices.empty()) return;
        // The list is swapped out first, because a handler may call Disconnect, which appends to
        // notices. What is added meanwhile waits for the next poll.
        std::vector<nlohmann::json> due;
        due.swap(notices);
        const uint64_t epoch = handlerEpoch;
        for (const auto& notice : due) {
            if (handlerEpoch != epoch) return;
            Deliver(notice);
        }
    }

    // Named handlers first, then the catch-all ones. A handler may add or remove handlers, or even
    // reconnect; removing them all ends this delivery.
    void Deliver(const nlohmann::json& packet) {
        const SocketEvent event(packet);
        const std::string_view name = event.Name();
        const uint64_t epoch = handlerEpoch;
        // The name is looked up again on each turn and the list read by index, since a handler
        // that adds another may move the vector's storage. One added under the same name during
        // the delivery still gets this event.
        for (std::size_t i = 0;; ++i) {
            const auto list = named.find(name);
            if (list == named.end() || i >= list->second.size()) break;
            const Handler handler = list->second[i];  // a copy: the handler may replace its own entry
            Invoke(handler, event);
            if (handlerEpoch != epoch) return;
        }
        for (std::size_t i = 0; i < any.size(); ++i) {
            const Handler handler = any[i];
            Invoke(handler, event);
            if (handlerEpoch != epoch) return;
        }
    }

    // An exception stops here, so it neither keeps the remaining handlers from the event nor
    // unwinds through the poll. An empty handler is skipped.
    static void Invoke(const Handler& handler, const SocketEvent& event) {
        try {
            if (handler) handler(event);
        } catch (const std::exception& error) {
            engine::Logger::Error("socket: the handler of \"" + std::string(event.Name()) + "\" failed: " + error.what());
        } catch (...) {
            engine::Logger::Error("socket: the handler of \"" + std::string(event.Name()) + "\" failed");
        }
    }

    // ---- State ----

    // Declared first, so it is freed last: the transports still held by pending handlers use it.
    std::optional<ssl::context> tls;
    // The timers below are built on this context, so it is declared before them and outlives them.
    // The hint 1 tells Asio to expect a single thread.
    net::io_context io{1};
    Timer connectTimer{io};
    Timer heartbeat{io};
    Timer reconnectTimer{io};
    SocketOptions options;
    std::minstd_rand random{std::random_device{}()};

    std::shared_ptr<WebSocketTransport> transport;
    TransportOpener opener;
    SocketEndpoint endpoint;
    AuthProvider authProvider;
    Phase phase = Phase::Idle;
    int32_t failures = 0;  // attempts that failed since the last acceptance
    double pingInterval = 25.0;
    double pingTimeout = 20.0;
    std::string sid;
    // Encoded frames held back until the acceptance. waitingBytes is their total size and has to
    // change together with this list.
    std::vector<std::string> waiting;
    std::size_t waitingBytes = 0;
    std::size_t maxPayload = WebSocketTransport::DefaultReadLimit;
    // What is left of this poll's budget.
    int32_t framesLeft = 0;
    std::size_t bytesLeft = 0;

    // The transparent comparison lets Deliver look up a string_view without building a string.
    std::map<std::string, std::vector<Handler>, std::less<>> named;
    std::vector<Handler> any;
    uint64_t handlerEpoch = 0;
    // Filled by Disconnect and emptied by the next poll, a new Connect or the removal of all
    // handlers.
    std::vector<nlohmann::json> notices;
    bool polling = false;
};

std::string_view ToString(SocketState state) {
    switch (state) {
    case SocketState::Disconnected:
        return "disconnected";
    case SocketState::Connecting:
        return "connecting";
    case SocketState::Connected:
        return "connected";
    }
    return "unknown";
}

SocketIOClient::SocketIOClient() : SocketIOClient(SocketOptions{}) {}
SocketIOClient::SocketIOClient(SocketOptions options) : impl(std::make_unique<Impl>(std::move(options))) {}
// Defined here, where Impl is a complete type, as the unique_ptr needs it to be for deletion.
SocketIOClient::~SocketIOClient() = default;

bool SocketIOClient::Connect(std::string_view url, const nlohmann::json& auth) { return impl->Connect(url, auth); }
// The nullptr becomes a JSON null, which stands for no auth payload.
bool SocketIOClient::Connect(std::string_view url) { return impl->Connect(url, nullptr); }
bool SocketIOClient::Connect(std::string_view url, AuthProvider auth, Headers headers) {
    return impl->Connect(url, std::move(auth), std::move(headers));
}
void SocketIOClient::Disconnect() { impl->Disconnect(); }
SocketState SocketIOClient::State() const { return impl->State(); }
const std::string& SocketIOClient::Id() const { return impl->sid; }

bool SocketIOClient::Emit(std::string_view eventName) { return impl->Emit(eventName, nlohmann::json::array({eventName})); }

// The argument stays one argument even if it is an array: emitting [1,2] as "chat" sends
// ["chat",[1,2]], while EmitArguments sends ["chat",1,2].
bool SocketIOClient::Emit(std::string_view eventName, const nlohmann::json& argument) {
    return impl->Emit(eventName, nlohmann::json::array({eventName, argument}));
}

// The text is not parsed: "5" goes out as a string here, but as the number 5 through EmitJsonText.
bool SocketIOClient::EmitString(std::string_view eventName, std::string_view text) {
    return impl->Emit(eventName, nlohmann::json::array({eventName, text}));
}

bool SocketIOClient::EmitJsonText(std::string_view eventName, std::string_view json) {
    // With exceptions off, a parse error gives a discarded value, which is tested below so that
    // bad text costs only this event.
    auto argument = nlohmann::json::parse(json.begin(), json.end(), nullptr, /*allow_exceptions=*/false);
    if (argument.is_discarded()) {
        Warn("dropped event \"" + std::string(eventName) + "\": its argument is not JSON: " + Excerpt(json));
        return false;
    }
    return Emit(eventName, argument);
}

bool SocketIOClient::EmitArguments(std::string_view eventName, const nlohmann::json& arguments) {
    if (!arguments.is_array()) {
        Warn("dropped event \"" + std::string(eventName) + "\": its arguments are not an array");
        return false;
    }
    auto packet = nlohmann::json::array({eventName});
    packet.insert(packet.end(), arguments.begin(), arguments.end());
    return impl->Emit(eventName, packet);
}

// Adds to the handlers of that name and replaces none, so registering one twice calls it twice, in
// the order of registration.
void SocketIOClient::On(std::string eventName, Handler handler) { impl->named[std::move(eventName)].push_back(std::move(handler)); }
void SocketIOClient::OnAny(Handler handler) { impl->any.push_back(std::move(handler)); }
void SocketIOClient::RemoveAllHandlers() { impl->RemoveAllHandlers(); }

bool SocketIOClient::Reconnection() const { return impl->options.reconnection; }
void SocketIOClient::SetReconnection(bool on) { impl->SetReconnection(on); }
const SocketOptions& SocketIOClient::Options() const { return impl->options; }

void SocketIOClient::Poll() { impl->Poll(); }
// Used from the next attempt on; a transport already open stays in use.
void SocketIOClient::SetTransportOpener(TransportOpener opener) { impl->opener = std::move(opener); }

// Doubles the base delay with each attempt, caps it, then spreads it by the random share so that
// clients cut off together do not all return at once. With a base of 1, a maximum of 5 and a
// factor of 0.5, attempt 2 gives 4 and so 2 to 6 seconds; attempt 3 gives 8, capped to 5, and so
// 2.5 to 7.5. The spread comes after the cap and may exceed it.
double SocketIOClient::ReconnectionDelay(const SocketOptions& options, int32_t attempt, double random) {
    double delay = options.reconnectionDelay * std::pow(2.0, std::clamp(attempt, 0, 30));
    delay = std::min(delay, options.reconnectionDelayMax);
    const double factor = std::clamp(options.randomizationFactor, 0.0, 1.0);
    delay *= 1.0 + factor * (2.0 * std::clamp(random, 0.0, 1.0) - 1.0);
    // Options that lead to NaN or infinity, or to a negative delay, give 0, an immediate retry.
    return std::isfinite(delay) ? std::max(delay, 0.0) : 0.0;
}
void SocketIOClient::LateUpdate() { Poll(); }

// Disconnect only hands the last packet and the close to the transport, and no later poll may come
// to send them, so Flush runs the work that is ready. The notices are cleared because the
// handlers' owner is going away.
void SocketIOClient::OnDestroy() {
    impl->Disconnect();
    impl->notices.clear();
    impl->Flush();
}

}  // namespace platform
