#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace boost::asio {
class io_context;
namespace ssl {
class context;
}
}  // namespace boost::asio

namespace platform {

// Where a Socket.IO client connects, read from its address.
struct SocketEndpoint {
    bool secure = false;
    std::string host;        // without the brackets of an IPv6 literal
    std::string port;
    std::string hostHeader;  // host[:port], as the Host header wants it
    std::string target;      // the Engine.IO path with its query
    std::string nameSpace;
    // Further headers of the upgrade request, checked to hold no line breaks.
    std::vector<std::pair<std::string, std::string>> headers;
};

// One websocket connection: resolve, connect, TLS, upgrade, then text frames both ways. It reports
// to its listener until it is closed or aborted; after that it only finishes its own work.
// The plain and the TLS connection are compiled apart: each instantiates a whole websocket stack.
//
// Bounded: a frame in longer than the read limit, or more than MaxQueuedFrames frames or MaxQueuedBytes
// bytes waiting to go out (a peer that does not read), closes the connection with one log line and is
// reported to the listener as a lost connection ("transport error").
class WebSocketTransport : public std::enable_shared_from_this<WebSocketTransport> {
public:
    // The read limit until SetReadLimit says otherwise, and the most it may be.
    static constexpr std::size_t DefaultReadLimit = 1024 * 1024;
    static constexpr std::size_t MaxQueuedFrames = 4096;
    static constexpr std::size_t MaxQueuedBytes = 4 * DefaultReadLimit;

    struct Listener {
        virtual void OnText(std::string_view frame) = 0;
        // Any failure, during the set-up or later; the transport is aborted already.
        virtual void OnLost(std::string reason) = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~WebSocketTransport() = default;
    virtual void Start() = 0;
    // Frames sent before the upgrade wait for it. The bound on the queue is checked here, but a
    // connection closed by it is reported later, from the io context, never from within this call.
    virtual void Send(std::string frame) = 0;
    // The longest frame taken from now on: at least one byte, at most DefaultReadLimit.
    virtual void SetReadLimit(std::size_t bytes) = 0;
    // Frames already queued still go out, then the websocket closes.
    virtual void Close() = 0;
    // The socket closes now.
    virtual void Abort() = 0;
};

// Not started yet; the io context (and the TLS context) must outlive the transport.
std::shared_ptr<WebSocketTransport> OpenPlainWebSocket(boost::asio::io_context& io, SocketEndpoint endpoint,
                                                       WebSocketTransport::Listener* listener);
// Checks the peer's certificate and its name against the endpoint's host.
std::shared_ptr<WebSocketTransport> OpenTlsWebSocket(boost::asio::io_context& io, boost::asio::ssl::context& tls,
                                                     SocketEndpoint endpoint, WebSocketTransport::Listener* listener);

}  // namespace platform
