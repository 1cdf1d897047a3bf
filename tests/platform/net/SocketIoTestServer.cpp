/*
 * Runs the Node.js server script as a child process and learns its port from the first line it
 * prints. Start must succeed before the address builders give a usable URL, since they insert the
 * port it stored.
 */
#include "platform/net/SocketIoTestServer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "support/TestFolders.h"

namespace tests {

SocketIoTestServer::~SocketIoTestServer() { Kill(); }

std::string SocketIoTestServer::Start(const std::vector<std::string>& arguments) {
    if (Running()) return "already running";
    int output[2];
    if (::pipe2(output, O_CLOEXEC) != 0) return std::string("pipe: ") + std::strerror(errno);
    // The child gets the pipe's write end as its output; the parent then closes its own copy, or
    // the read could not see end of file if the child died silently.
    std::string error = process.Start(TestFolders::Fixtures() + "/socketio-server.js", arguments, output[1]);
    ::close(output[1]);
    if (!error.empty()) {
        ::close(output[0]);
        return error;
    }
    const std::string line = ReadFirstLine(output[0], 10.0, error);
    ::close(output[0]);
    // "PORT 40123" gives 40123, read from offset 5. Another prefix or no digits gives 0, which the
    // range check below turns into a failed start.
    port = line.rfind("PORT ", 0) == 0 ? std::atoi(line.c_str() + 5) : 0;
    if (port <= 0 || port > 65535) {
        Kill();
        if (error.empty()) return "unexpected first line from the server: " + line;
        return error + " (is `npm ci` done in tests/fixtures?)";
    }
    return {};
}

void SocketIoTestServer::Kill() { process.Kill(); }

std::string SocketIoTestServer::Url(std::string_view path) const {
    return "ws://127.0.0.1:" + std::to_string(port) + std::string(path);
}

std::string SocketIoTestServer::SecureUrl(std::string_view host, std::string_view path) const {
    return "wss://" + std::string(host) + ":" + std::to_string(port) + std::string(path);
}

}  // namespace tests
