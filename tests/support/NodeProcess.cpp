/*
 * Runs Node.js with a pipe as its standard input and ends it by closing that pipe or with SIGKILL.
 * The members pid and inputFd hold the state: Start sets both, and Alive or Kill puts pid back to
 * -1 once the child is reaped. ReadFirstLine stands apart from the class and polls a descriptor
 * for one line under a deadline.
 */
#include "support/NodeProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

extern char** environ;

namespace tests {

NodeProcess::~NodeProcess() { Kill(); }

std::string NodeProcess::Start(const std::string& script, const std::vector<std::string>& arguments, int outputFd,
                               int errorFd) {
    if (Running()) return "already running";
    int input[2];
    // Both ends are close-on-exec, and dup2 gives the child a standard input without that flag.
    // Were the write end inherited, the child would hold its own input open and never see it end.
    if (::pipe2(input, O_CLOEXEC) != 0) return std::string("pipe: ") + std::strerror(errno);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO);
    if (errorFd >= 0) posix_spawn_file_actions_adddup2(&actions, errorFd, STDERR_FILENO);

    std::vector<char*> argv = {const_cast<char*>("node"), const_cast<char*>(script.c_str())};
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const int spawned = ::posix_spawnp(&pid, "node", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    if (spawned != 0) {
        pid = -1;
        ::close(input[1]);
        return std::string("cannot start node: ") + std::strerror(spawned);
    }
    inputFd = input[1];
    return {};
}

void NodeProcess::Stop(double seconds) {
    if (inputFd >= 0) {
        ::close(inputFd);
        inputFd = -1;
    }
    // A child that ends in time is reaped here, so Kill finds pid at -1 and sends no signal.
    WaitForEnd(seconds);
    Kill();
}

int NodeProcess::EndFd() const { return pid > 0 ? static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)) : -1; }

bool NodeProcess::WaitForEnd(double seconds) {
    const int ended = EndFd();
    if (ended < 0) return !Alive();
    pollfd ready{ended, POLLIN, 0};
    ::poll(&ready, 1, static_cast<int>(seconds * 1000.0));
    ::close(ended);
    return !Alive();
}

bool NodeProcess::Alive() {
    if (pid <= 0) return false;
    int status = 0;
    // waitpid gives 0 while the child runs and its pid once it has ended. That call frees the
    // process id for reuse, so pid is cleared at once and no later signal can reach a stranger.
    if (::waitpid(pid, &status, WNOHANG) != pid) return true;
    pid = -1;
    return false;
}

void NodeProcess::Kill() {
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

std::string ReadFirstLine(int fd, double seconds, std::string& error) {
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (line.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) {
            error = "no line within " + std::to_string(seconds) + " s";
            return {};
        }
        pollfd ready{fd, POLLIN, 0};
        // A timeout or an interrupted poll returns to the deadline check, which alone decides when
        // to give up.
        if (::poll(&ready, 1, static_cast<int>(left)) <= 0) continue;
        char chunk[256];
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got <= 0) {
            error = "the output ended before a whole line" + (line.empty() ? std::string() : ": " + line);
            return {};
        }
        line.append(chunk, static_cast<std::size_t>(got));
    }
    // A chunk may run past the newline; those bytes are already taken from fd and are not
    // returned.
    return line.substr(0, line.find('\n'));
}

}  // namespace tests
