#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/NodeProcess.h"

namespace tests {

// The fixtures' Node.js Socket.IO server (tests/fixtures/socketio-server.js), run as a child process
// on 127.0.0.1 and a free port. It ends with this object, and by itself should the test process die.
class SocketIoTestServer {
public:
    SocketIoTestServer() = default;
    SocketIoTestServer(const SocketIoTestServer&) = delete;
    SocketIoTestServer& operator=(const SocketIoTestServer&) = delete;
    ~SocketIoTestServer();

    // Starts the server and waits (10 s at most) for the port it listens on. Empty on success,
    // otherwise what went wrong.
    // `arguments` go to the script ("--tls", cert, key).
    std::string Start(const std::vector<std::string>& arguments = {});
    // Kills the server at once, as a crash would.
    void Kill();

    bool Running() const { return process.Running(); }
    int32_t Port() const { return port; }
    // "ws://127.0.0.1:<port>" followed by `path` (a namespace such as "/room").
    std::string Url(std::string_view path = {}) const;
    // "wss://<host>:<port>" followed by `path`.
    std::string SecureUrl(std::string_view host, std::string_view path = {}) const;

private:
    NodeProcess process;  // holds the server's standard input: it exits when that closes
    int32_t port = 0;
};

}  // namespace tests
