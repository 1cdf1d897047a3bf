#include "server/StandInServer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

namespace tests {

namespace {

constexpr const char* kAddressLine = "tonvale stand-in server on ";
// What a start is given to name its address, and what the start after a stalled one is given.
constexpr int kFirstStartSeconds = 40;
constexpr int kStartSeconds = 60;

std::string ReadWholeFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Where a process that does not answer is waiting, as /proc tells it ("D" and a sync's kernel function for
// a disk stall); empty where /proc does not tell.
std::string WaitingState(pid_t pid) {
    const std::string proc = "/proc/" + std::to_string(pid) + "/";
    std::string state;
    std::istringstream status(ReadWholeFile(proc + "status"));
    for (std::string line; std::getline(status, line);)
        if (line.rfind("State:", 0) == 0) state = line.substr(line.find_first_not_of(" \t", 6));
    if (state.empty()) return {};
    std::string wchan = ReadWholeFile(proc + "wchan");
    return " (process state " + state + (wchan.empty() || wchan == "0" ? "" : ", waiting in " + wchan) + ")";
}

}  // namespace

StandInServer::StandInServer(std::string dataFolder) : dataFolder(std::move(dataFolder)), logFile(this->dataFolder + ".log") {}

StandInServer::~StandInServer() { process.Kill(); }

std::string StandInServer::Start(const std::vector<std::string>& arguments) {
    // On a busy test machine a start has been seen to stall past a minute while the same start beside it
    // took a second: a stalled one is killed, told on stderr, and started once more.
    bool stalled = false;
    std::string error = Launch(arguments, kFirstStartSeconds, stalled);
    if (!stalled) return error;
    std::fprintf(stderr, "%s\nstarting it once more\n", error.c_str());
    return Launch(arguments, kStartSeconds, stalled);
}

std::string StandInServer::Launch(const std::vector<std::string>& arguments, int seconds, bool& stalled) {
    stalled = false;
    if (Running()) return "already running";
    const int output = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (output < 0) return "cannot open " + logFile + ": " + std::strerror(errno);
    const std::size_t before = ReadWholeFile(logFile).size();
    std::vector<std::string> all = {"--content", ContentFolder(), "--data", dataFolder, "--port", "0", "--stop-with-stdin"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::string error = process.Start(std::string(TONVALE_SERVER_DIR) + "/main.js", all, output, output);
    ::close(output);
    if (!error.empty()) return error;

    // It names its address in a line of its own once it listens.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        std::istringstream written(ReadWholeFile(logFile).substr(before));
        for (std::string line; std::getline(written, line) && !written.eof();) {
            if (line.rfind(kAddressLine, 0) != 0) continue;
            url = line.substr(std::strlen(kAddressLine));
            return {};
        }
        if (!process.Alive()) {
            process.Kill();
            return "the server ended before it listened (is `npm ci` done in server/?): " + ReadWholeFile(logFile).substr(before);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const std::string state = WaitingState(process.Pid());
    process.Kill();
    stalled = true;
    return "the server named no address within " + std::to_string(seconds) + " s" + state + ": " + ReadWholeFile(logFile).substr(before);
}

void StandInServer::Stop() { process.Stop(); }

std::string StandInServer::Log() const { return ReadWholeFile(logFile); }

std::vector<std::string> StandInServer::LogLines(const std::string& part) const {
    std::vector<std::string> lines;
    std::istringstream in(Log());
    for (std::string line; std::getline(in, line);)
        if (line.find(part) != std::string::npos) lines.push_back(line);
    return lines;
}

}  // namespace tests
