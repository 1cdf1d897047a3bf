#include "platform/net/SocketIoTestServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "support/TestFolders.h"

extern char** environ;

namespace tests {

namespace {

constexpr int kStartTimeoutMs = 10000;

// Reads from `fd` until a whole "PORT <n>" line arrived; 0 on time-out, end of file or a bad line.
int32_t ReadPort(int fd, std::string& error) {
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
    while (line.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) {
            error = "the server printed no port within 10 s";
            return 0;
        }
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(left)) <= 0) continue;
        char chunk[128];
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got <= 0) {
            error = "the server ended before it listened (is `npm ci` done in tests/fixtures?)";
            return 0;
        }
        line.append(chunk, static_cast<std::size_t>(got));
    }
    if (line.rfind("PORT ", 0) != 0) {
        error = "unexpected first line from the server: " + line;
        return 0;
    }
    const int32_t port = std::atoi(line.c_str() + 5);
    if (port <= 0 || port > 65535) error = "bad port line from the server: " + line;
    return port > 0 && port <= 65535 ? port : 0;
}

}  // namespace

SocketIoTestServer::~SocketIoTestServer() { Kill(); }

std::string SocketIoTestServer::Start(const std::vector<std::string>& arguments) {
    if (Running()) return "already running";
    int input[2];
    int output[2];
    if (::pipe2(input, O_CLOEXEC) != 0) return std::string("pipe: ") + std::strerror(errno);
    if (::pipe2(output, O_CLOEXEC) != 0) {
        ::close(input[0]);
        ::close(input[1]);
        return std::string("pipe: ") + std::strerror(errno);
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);

    const std::string script = TestFolders::Fixtures() + "/socketio-server.js";
    std::vector<char*> argv = {const_cast<char*>("node"), const_cast<char*>(script.c_str())};
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const int spawned = ::posix_spawnp(&pid, "node", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    if (spawned != 0) {
        pid = -1;
        ::close(input[1]);
        ::close(output[0]);
        return std::string("cannot start node: ") + std::strerror(spawned);
    }
    inputFd = input[1];

    std::string error;
    port = ReadPort(output[0], error);
    ::close(output[0]);
    if (port == 0) {
        Kill();
        return error;
    }
    return {};
}

void SocketIoTestServer::Kill() {
    if (pid > 0) {
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        pid = -1;
    }
    if (inputFd >= 0) {
        ::close(inputFd);
        inputFd = -1;
    }
}

std::string SocketIoTestServer::Url(std::string_view path) const {
    return "ws://127.0.0.1:" + std::to_string(port) + std::string(path);
}

std::string SocketIoTestServer::SecureUrl(std::string_view host, std::string_view path) const {
    return "wss://" + std::string(host) + ":" + std::to_string(port) + std::string(path);
}

}  // namespace tests
