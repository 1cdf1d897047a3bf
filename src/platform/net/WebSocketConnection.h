/*
 * Carries text frames over one websocket, plain or TLS, as a chain of asynchronous steps: resolve,
 * connect, TLS when Secure, upgrade, then a read loop beside a write queue. Each step's handler
 * holds a shared pointer to the connection and starts the next step. Frames sent before the
 * upgrade wait in the outbox. Loss is reported through Fail, at most once, while Close and Abort
 * drop the listener first and so end in silence. No lock guards the state, so calls and io
 * handlers must not run at the same time.
 */
#pragma once

// The websocket connection over a plain or a TLS stream. Included only by the units that instantiate
// it: each step of each stream is instantiated in a unit of its own (WebSocket{Plain,Tls}{Open,
// Handshake,Write}.cpp), since the whole of one stream's Beast code is the slowest unit of the build.

#include <algorithm>
#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <type_traits>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "engine/core/Logger.h"
#include "platform/net/WebSocketTransport.h"

namespace platform::websocket_detail {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;
using boost::system::error_code;
// Plain sockets on one concrete executor: the websocket keeps its own time limits, and the layers
// Beast adds (timed streams, write flattening, the type-erased executor) double the compile time.
using Executor = net::io_context::executor_type;
using TcpStream = net::basic_stream_socket<tcp, Executor>;
using Resolver = net::ip::basic_resolver<tcp, Executor>;

constexpr auto kHandshakeTimeout = std::chrono::seconds(10);

inline void WebSocketWarn(std::string_view message) { engine::Logger::Warning(std::string("socket: ").append(message)); }

// Tells whether the host is an IPv4 or IPv6 address by trying to parse it; no look-up is made.
inline bool IsIpLiteralHost(const std::string& host) {
    error_code ec;
    net::ip::make_address(host, ec);
    return !ec;
}

template <bool Secure>
class WebSocketConnection final : public WebSocketTransport {
    // Without per-message compression: the server does not offer it by default.
    using Stream = std::conditional_t<Secure, websocket::stream<ssl::stream<TcpStream>, false>, websocket::stream<TcpStream, false>>;

public:
    // `tls` is dereferenced only for the secure stream and must not be null there.
    WebSocketConnection(net::io_context& io, ssl::context* tls, SocketEndpoint endpoint, Listener* listener)
        : resolver(io.get_executor()), endpoint(std::move(endpoint)), listener(listener) {
        if constexpr (Secure) {
            ws.emplace(io.get_executor(), *tls);
        } else {
            ws.emplace(io.get_executor());
        }
        ws->read_message_max(readLimit);
    }

    void Start() override;

    void Send(std::string frame) override {
        // After any of these flags a frame is dropped silently; the caller gets no result.
        if (aborted || closing || overflowed) return;
        queuedBytes += frame.size();
        outbox.push_back(std::move(frame));
        // The new frame is counted before the test, so exactly MaxQueuedFrames frames or
        // MaxQueuedBytes bytes still pass.
        if (outbox.size() > MaxQueuedFrames || queuedBytes > MaxQueuedBytes) return Overflow();
        // One write runs at a time, as Beast requires. When one is under way, OnWritten picks this
        // frame up; before the upgrade, the handshake's handler does.
        if (open && !writing) WriteNext();
    }

    void SetReadLimit(std::size_t bytes) override {
        // The lower bound of 1 matters because Beast takes 0 as no limit. Values above
        // DefaultReadLimit are cut to it.
        readLimit = std::clamp<std::size_t>(bytes, 1, DefaultReadLimit);
        ws->read_message_max(readLimit);
    }

    void Close() override {
        // Cleared first, so nothing that finishes later, not even a failed write, reaches the
        // listener.
        listener = nullptr;
        if (aborted || closing) return;
        closing = true;
        // Before the upgrade there is no websocket to close politely, and after an overflow the
        // peer is not reading, so both cut the socket. With a write under way neither branch runs:
        // OnWritten sends the rest of the outbox and then starts the closing handshake.
        if (!open || overflowed) {
            Abort();
        } else if (!writing) {
            CloseHandshake();
        }
    }

    void Abort() override {
        listener = nullptr;
        if (aborted) return;
        // Set before the cancellations, whose handlers still run later with an error and must find
        // the connection stopped.
        aborted = true;
        resolver.cancel();
        error_code ignored;
        beast::get_lowest_layer(*ws).close(ignored);
    }

private:
    // Needs the object to be owned by a shared_ptr already. The handlers' copies keep it alive
    // until the last pending operation ends, even if its owner lets go.
    std::shared_ptr<WebSocketConnection> Self() { return std::static_pointer_cast<WebSocketConnection>(shared_from_this()); }

    void Fail(std::string reason) {
        // Abort clears `listener`, so it is saved here. Aborting before the report means the
        // listener sees a dead connection, and a second Fail has nobody left to tell.
        Listener* told = listener;
        Abort();
        if (told) told->OnLost(std::move(reason));
    }
    // True after Close as well as after Abort. The write path must go on after Close and therefore
    // tests `aborted` alone.
    bool Stopped() const { return aborted || listener == nullptr; }

    // The peer does not take what is sent: nothing more is read or queued, and the loss is reported
    // from the io context, so the sender's call returns first.
    void Overflow() {
        overflowed = true;
        WebSocketWarn("closed the connection: " + std::to_string(outbox.size()) + " frames of " + std::to_string(queuedBytes) +
                      " bytes waited to go out");
        net::post(ws->get_executor(), [self = Self()] {
            // Close or Abort may have run between the post and this handler; the loss is then not
            // reported.
            if (!self->Stopped()) self->Fail("transport error");
        });
    }

    // Open: resolve, connect, TLS.
    void OnResolved(const error_code& ec, const Resolver::results_type& results);
    void OnConnected(const error_code& ec);
    // Server name indication and the check of the certificate's name, both set on this connection.
    bool PrepareTls();
    // Handshake: the upgrade.
    void Upgrade();
    // Open: the frames in.
    void ReadNext();
    void OnRead(const error_code& ec);
    // Write: frames out and the closing handshake.
    void WriteNext();
    void OnWritten(const error_code& ec);
    void CloseHandshake();

    Resolver resolver;
    // Optional because the two stream kinds take different constructor arguments, so the
    // constructor emplaces it in its body.
    std::optional<Stream> ws;
    SocketEndpoint endpoint;
    Listener* listener;
    // Holds the message being read; OnRead empties it before the next read.
    beast::flat_buffer buffer;
    // The front frame is the one being written and stays here until OnWritten. Adding to a deque's
    // end does not move it.
    std::deque<std::string> outbox;
    // The sizes of the frames in `outbox` added up, the one being written included.
    std::size_t queuedBytes = 0;
    std::size_t readLimit = DefaultReadLimit;
    // Set once the upgrade succeeds and not reset on close; `closing` and `aborted` tell the end.
    bool open = false;
    bool overflowed = false;
    bool writing = false;
    bool closing = false;
    bool aborted = false;
};

template <bool Secure>
void WebSocketConnection<Secure>::Start() {
    error_code ec;
    const auto address = net::ip::make_address(endpoint.host, ec);
    if (!ec) {
        // A literal address needs no resolver (whose look-ups run on a thread of their own).
        const tcp::endpoint target(address, static_cast<unsigned short>(std::stoi(endpoint.port)));
        beast::get_lowest_layer(*ws).async_connect(target, [self = Self()](const error_code& error) { self->OnConnected(error); });
        return;
    }
    resolver.async_resolve(endpoint.host, endpoint.port,
                           [self = Self()](const error_code& error, const Resolver::results_type& results) {
                               self->OnResolved(error, results);
                           });
}

template <bool Secure>
void WebSocketConnection<Secure>::OnResolved(const error_code& ec, const Resolver::results_type& results) {
    // A handler may already be queued with success when the connection is stopped, so each step
    // checks this before it looks at the error.
    if (Stopped()) return;
    if (ec) return Fail("cannot resolve " + endpoint.host + ": " + ec.message());
    // Tries the resolved addresses in turn and reports an error only when none accepts.
    net::async_connect(beast::get_lowest_layer(*ws), results,
                       [self = Self()](const error_code& error, const tcp::endpoint&) { self->OnConnected(error); });
}

template <bool Secure>
void WebSocketConnection<Secure>::OnConnected(const error_code& ec) {
    if (Stopped()) return;
    if (ec) return Fail("cannot connect to " + endpoint.hostHeader + ": " + ec.message());
    error_code ignored;
    // Sends small frames at once instead of letting TCP gather them. A failure here costs only
    // delay, so it is ignored.
    beast::get_lowest_layer(*ws).set_option(tcp::no_delay(true), ignored);
    if constexpr (Secure) {
        // Must come before the handshake, which sends the server name and checks the certificate
        // against the name set here.
        if (!PrepareTls()) return Fail("cannot set up TLS for " + endpoint.host);
        ws->next_layer().async_handshake(ssl::stream_base::client, [self = Self()](const error_code& error) {
            if (self->Stopped()) return;
            if (error) return self->Fail("TLS handshake failed: " + error.message());
            self->Upgrade();
        });
    } else {
        Upgrade();
    }
}

template <bool Secure>
bool WebSocketConnection<Secure>::PrepareTls() {
    // Both variants are instantiated explicitly, so the TLS calls must be compiled out for the
    // plain stream, which has no TLS layer.
    if constexpr (Secure) {
        SSL* handle = ws->next_layer().native_handle();
        // Makes the handshake fail when the certificate's chain does not verify.
        SSL_set_verify(handle, SSL_VERIFY_PEER, nullptr);
        X509_VERIFY_PARAM* param = SSL_get0_param(handle);
        // An address is matched against the certificate's IP entries, and no server name is sent,
        // since that extension carries host names only.
        if (IsIpLiteralHost(endpoint.host)) return X509_VERIFY_PARAM_set1_ip_asc(param, endpoint.host.c_str()) == 1;
        X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
        return SSL_set_tlsext_host_name(handle, endpoint.host.c_str()) == 1 && SSL_set1_host(handle, endpoint.host.c_str()) == 1;
    } else {
        return true;
    }
}
template <bool Secure>
void WebSocketConnection<Secure>::Upgrade() {
    websocket::stream_base::timeout timeouts{};
    // Beast applies this limit to the upgrade and to the closing handshake; the resolve, connect
    // and TLS steps do not run under it.
    timeouts.handshake_timeout = kHandshakeTimeout;
    timeouts.idle_timeout = websocket::stream_base::none();
    timeouts.keep_alive_pings = false;  // Engine.IO has pings of its own
    ws->set_option(timeouts);
    if (!endpoint.headers.empty()) {
        // The headers are copied into the decorator. set() replaces a field of the same name, so
        // of two equal names the later one wins.
        ws->set_option(websocket::stream_base::decorator([headers = endpoint.headers](websocket::request_type& request) {
            for (const auto& header : headers) request.set(header.first, header.second);
        }));
    }
    ws->async_handshake(endpoint.hostHeader, endpoint.target, [self = Self()](const error_code& error) {
        if (self->Stopped()) return;
        if (error) return self->Fail("websocket handshake failed: " + error.message());
        self->open = true;
        // Reading starts first and then runs beside the writes; Beast allows one of each at a
        // time.
        self->ReadNext();
        // Sends the frames queued during the connect. No write can be under way yet, because Send
        // starts one only when `open` is set.
        if (!self->outbox.empty()) self->WriteNext();
    });
}
template <bool Secure>
void WebSocketConnection<Secure>::ReadNext() {
    ws->async_read(buffer, [self = Self()](const error_code& error, std::size_t) { self->OnRead(error); });
}

template <bool Secure>
void WebSocketConnection<Secure>::OnRead(const error_code& ec) {
    if (Stopped() || overflowed) return;
    if (ec == websocket::error::message_too_big) {
        WebSocketWarn("closed the connection: a frame was longer than the limit of " + std::to_string(readLimit) + " bytes");
        return Fail("transport error");
    }
    if (ec) {
        // A close frame, an end of stream and a reset count as the peer's closing; other errors
        // are reported as a transport error.
        const bool closed = ec == websocket::error::closed || ec == net::error::eof || ec == net::error::connection_reset;
        return Fail(closed ? "transport close" : "transport error");
    }
    if (!ws->got_text()) {
        WebSocketWarn("dropped a binary frame of " + std::to_string(buffer.size()) + " bytes");
    } else {
        const auto data = buffer.data();
        // The view points into `buffer` and is valid only during the call. The listener may close
        // or abort the connection from inside it.
        listener->OnText(std::string_view(static_cast<const char*>(data.data()), data.size()));
    }
    // Binary frames are consumed too; otherwise their bytes would stand in front of the next
    // message.
    buffer.consume(buffer.size());
    // Checked again because OnText may have stopped the connection.
    if (!Stopped()) ReadNext();
}
template <bool Secure>
void WebSocketConnection<Secure>::WriteNext() {
    writing = true;
    ws->text(true);
    // The buffer refers to the front frame without copying it, so that frame must not be removed
    // before OnWritten.
    ws->async_write(net::buffer(outbox.front()), [self = Self()](const error_code& error, std::size_t) { self->OnWritten(error); });
}

template <bool Secure>
void WebSocketConnection<Secure>::OnWritten(const error_code& ec) {
    writing = false;
    if (aborted) return;
    if (ec) {
        // After Close nobody is listening, so a failed write just ends the connection.
        if (closing) return Abort();
        return Fail("transport error");
    }
    // Must precede the pop, which destroys the frame whose size is read.
    queuedBytes -= outbox.front().size();
    outbox.pop_front();
    if (!outbox.empty()) {
        // Comes before the test of `closing`, so frames accepted before Close still go out ahead
        // of the closing handshake.
        WriteNext();
    } else if (closing) {
        CloseHandshake();
    }
}

template <bool Secure>
void WebSocketConnection<Secure>::CloseHandshake() {
    // Whether the peer answers, fails or lets the time limit pass, the socket is closed here.
    ws->async_close(websocket::close_code::normal, [self = Self()](const error_code&) { self->Abort(); });
}

// Instantiated in the step units only.
// Open
extern template void WebSocketConnection<false>::Start();
// A member defined outside the class needs its line here for both streams and a matching
// instantiation in one unit. Without the line, every unit that uses it compiles it again; without
// the instantiation, linking fails.
extern template void WebSocketConnection<true>::Start();
extern template void WebSocketConnection<false>::OnResolved(const error_code&, const Resolver::results_type&);
extern template void WebSocketConnection<true>::OnResolved(const error_code&, const Resolver::results_type&);
extern template void WebSocketConnection<false>::OnConnected(const error_code&);
extern template void WebSocketConnection<true>::OnConnected(const error_code&);
extern template bool WebSocketConnection<false>::PrepareTls();
extern template bool WebSocketConnection<true>::PrepareTls();
extern template void WebSocketConnection<false>::ReadNext();
extern template void WebSocketConnection<true>::ReadNext();
extern template void WebSocketConnection<false>::OnRead(const error_code&);
extern template void WebSocketConnection<true>::OnRead(const error_code&);
// Handshake
extern template void WebSocketConnection<false>::Upgrade();
extern template void WebSocketConnection<true>::Upgrade();
// Write
extern template void WebSocketConnection<false>::WriteNext();
extern template void WebSocketConnection<true>::WriteNext();
extern template void WebSocketConnection<false>::OnWritten(const error_code&);
extern template void WebSocketConnection<true>::OnWritten(const error_code&);
extern template void WebSocketConnection<false>::CloseHandshake();
extern template void WebSocketConnection<true>::CloseHandshake();

}  // namespace platform::websocket_detail
