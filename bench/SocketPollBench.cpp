// The per-frame cost of polling one idle, connected Socket.IO client.
//
// The peer is a minimal Engine.IO server of this file, on a thread of its own and 127.0.0.1: it
// opens the session, accepts the namespace connect and then stays silent (its ping interval is far
// beyond the run), so every poll measures the idle path only.
#include <benchmark/benchmark.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <nlohmann/json.hpp>

#include <sys/socket.h>

#include <atomic>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "platform/net/SocketIOClient.h"

namespace {

namespace net = boost::asio;
namespace websocket = boost::beast::websocket;
using tcp = net::ip::tcp;

class SilentServer {
public:
    SilentServer() : acceptor(io, tcp::endpoint(net::ip::make_address("127.0.0.1"), 0)) {
        port = acceptor.local_endpoint().port();
        worker = std::thread([this] { Serve(); });
    }
    // Shutting the descriptors down wakes the blocked thread; closing them from here would race it.
    ~SilentServer() {
        ::shutdown(acceptor.native_handle(), SHUT_RDWR);
        if (const int fd = peerFd.load(); fd >= 0) ::shutdown(fd, SHUT_RDWR);
        worker.join();
    }
    std::string Url() const { return "ws://127.0.0.1:" + std::to_string(port); }

private:
    void Serve() {
        try {
            tcp::socket peer(io);
            acceptor.accept(peer);
            websocket::stream<tcp::socket> ws(std::move(peer));
            peerFd = ws.next_layer().native_handle();
            ws.accept();
            ws.text(true);
            ws.write(net::buffer(std::string(R"(0{"sid":"bench","upgrades":[],"pingInterval":600000,"pingTimeout":600000})")));
            boost::beast::flat_buffer buffer;
            ws.read(buffer);  // the namespace connect
            ws.write(net::buffer(std::string(R"(40{"sid":"bench-socket"})")));
            for (;;) {
                buffer.clear();
                ws.read(buffer);
            }
        } catch (const std::exception&) {
            // the client went away or the server was closed
        }
        peerFd = -1;
    }

    net::io_context io;
    tcp::acceptor acceptor;
    std::atomic<int> peerFd{-1};
    unsigned short port = 0;
    std::thread worker;
};

void BM_PollIdleConnectedSocket(benchmark::State& state) {
    engine::ResetStaticState();
    SilentServer server;
    auto object = engine::GameObject::Create("SocketManager");
    auto& client = object->AddComponent<platform::SocketIOClient>();
    client.Connect(server.Url(), nlohmann::json::object());
    for (int i = 0; i < 100000 && !client.Connected(); ++i) {
        client.Poll();
        std::this_thread::yield();
    }
    if (!client.Connected()) {
        state.SkipWithError("the client did not connect");
        return;
    }
    for (auto _ : state) client.Poll();
    client.Disconnect();
    engine::ResetStaticState();
}
BENCHMARK(BM_PollIdleConnectedSocket);

void BM_PollDisconnectedSocket(benchmark::State& state) {
    engine::ResetStaticState();
    auto object = engine::GameObject::Create("SocketManager");
    auto& client = object->AddComponent<platform::SocketIOClient>();
    for (auto _ : state) client.Poll();
    engine::ResetStaticState();
}
BENCHMARK(BM_PollDisconnectedSocket);

}  // namespace
