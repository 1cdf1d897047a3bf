#include "server/StandInServer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <optional>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

namespace tests {

namespace {

constexpr const char* kAddressLine = "tonvale stand-in server on ";
// What a start is given to name its address: only a hung start reaches it.
constexpr int kStartSeconds = 90;

// A file descriptor closed when it goes out of scope.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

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

// Making a play key pair takes the server most of its start; every server this process starts on a new data
// folder gets the first one's key instead. A "--reset" still makes a new one.
std::string& ThisProcessPlayKey() {
    static std::string key;
    return key;
}

void GiveThePlayKey(const std::string& dataFolder) {
    const std::string& key = ThisProcessPlayKey();
    const std::string file = dataFolder + "/play-key.pem";
    if (key.empty() || ::access(file.c_str(), F_OK) == 0) return;
    ::mkdir(dataFolder.c_str(), 0700);
    const int out = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0) return;
    const bool whole = ::write(out, key.data(), key.size()) == static_cast<ssize_t>(key.size());
    ::close(out);
    if (!whole) ::unlink(file.c_str());
}

void KeepThePlayKey(const std::string& dataFolder) {
    if (ThisProcessPlayKey().empty()) ThisProcessPlayKey() = ReadWholeFile(dataFolder + "/play-key.pem");
}

}  // namespace

namespace {

// The servers the shared objects of this process take over, by what they share, in a folder of their own;
// they end with the process, and their folder with them.
class SharedStandInServers {
public:
    ~SharedStandInServers() {
        servers.clear();
        std::error_code ignored;
        if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
    }

    static SharedStandInServers& Instance() {
        static SharedStandInServers instance;
        return instance;
    }

    // The server of `key`, made with `settings` on its first call; null when no folder can be made for it.
    StandInServer* For(const std::string& key, const std::map<std::string, std::string>& settings) {
        auto& server = servers[key];
        if (server) return server.get();
        if (folder.empty()) {
            std::string pattern = (std::filesystem::temp_directory_path() / "tonvale-stand-in-XXXXXX").string();
            if (::mkdtemp(pattern.data()) == nullptr) return nullptr;
            folder = pattern;
        }
        server = std::make_unique<StandInServer>(folder + "/data-" + std::to_string(servers.size()));
        for (const auto& [name, value] : settings) server->SetSetting(name, value);
        return server.get();
    }

private:
    std::string folder;
    std::map<std::string, std::unique_ptr<StandInServer>> servers;
};

}  // namespace

StandInServer::StandInServer(std::string dataFolder) : dataFolder(std::move(dataFolder)), logFile(this->dataFolder + ".log") {}

StandInServer::~StandInServer() { process.Kill(); }

void StandInServer::ShareWithTheProcess(const std::string& name) { sharing = name; }

bool StandInServer::Running() const { return shared ? shared->Running() : process.Running(); }

std::string StandInServer::Start(const std::vector<std::string>& arguments) {
    if (Running()) return "already running";
    if (Shared()) {
        std::string key = sharing;
        for (const auto& argument : arguments) key += "\n" + argument;
        for (const auto& [name, value] : settings) key += "\n" + name + "=" + value;
        StandInServer* server = shared ? shared : SharedStandInServers::Instance().For(key, settings);
        if (!server) return std::string("cannot make a folder for the shared server: ") + std::strerror(errno);
        if (!server->Running())
            if (std::string error = server->Start(arguments); !error.empty()) return error;
        if (!shared) logFrom = server->Log().size();
        shared = server;
        url = server->Url();
        dataFolder = server->DataFolder();
        logFile = server->logFile;
        return {};
    }
    const int output = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (output < 0) return "cannot open " + logFile + ": " + std::strerror(errno);
    // Every write to the log wakes the wait below: it reads the log again only when it has grown.
    const Descriptor written{::inotify_init1(IN_CLOEXEC | IN_NONBLOCK)};
    if (written.fd < 0 || ::inotify_add_watch(written.fd, logFile.c_str(), IN_MODIFY) < 0) {
        ::close(output);
        return std::string("cannot watch the server's log: ") + std::strerror(errno);
    }
    const std::size_t before = ReadWholeFile(logFile).size();
    const bool reset = std::find(arguments.begin(), arguments.end(), "--reset") != arguments.end();
    if (!reset) GiveThePlayKey(dataFolder);
    std::vector<std::string> all = {"--content", ContentFolder(), "--data", dataFolder, "--port", "0", "--stop-with-stdin"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // The child takes the settings with this process's environment, which gets its own values back after.
    std::map<std::string, std::optional<std::string>> ownValues;
    for (const auto& [name, value] : settings) {
        const char* own = std::getenv(name.c_str());
        ownValues[name] = own ? std::optional<std::string>(own) : std::nullopt;
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    std::string error = process.Start(std::string(TONVALE_SERVER_DIR) + "/main.js", all, output, output);
    for (const auto& [name, own] : ownValues) {
        if (own) ::setenv(name.c_str(), own->c_str(), 1);
        else ::unsetenv(name.c_str());
    }
    ::close(output);
    if (!error.empty()) return error;
    const Descriptor ended{process.EndFd()};

    // It names its address in a line of its own once it listens.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kStartSeconds);
    for (;;) {
        std::istringstream lines(ReadWholeFile(logFile).substr(before));
        for (std::string line; std::getline(lines, line) && !lines.eof();) {
            if (line.rfind(kAddressLine, 0) != 0) continue;
            url = line.substr(std::strlen(kAddressLine));
            KeepThePlayKey(dataFolder);
            return {};
        }
        if (!process.Alive()) {
            process.Kill();
            return "the server ended before it listened (is `npm ci` done in server/?): " + ReadWholeFile(logFile).substr(before);
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd ready[2] = {{written.fd, POLLIN, 0}, {ended.fd, POLLIN, 0}};
        ::poll(ready, ended.fd >= 0 ? 2 : 1, static_cast<int>(left.count()));
        char events[4096];
        while (::read(written.fd, events, sizeof events) > 0) {
        }
    }
    const std::string state = WaitingState(process.Pid());
    process.Kill();
    return "the server named no address within " + std::to_string(kStartSeconds) + " s" + state + ": " +
           ReadWholeFile(logFile).substr(before);
}

void StandInServer::SwitchSampleEventsOff(const std::vector<std::string>& running) {
    for (const char* name : {"TONVALE_SAMPLE_TASK_EVENT", "TONVALE_SAMPLE_TEAM_COMPETITION", "TONVALE_SAMPLE_FRIEND_PLAY"}) {
        if (std::find(running.begin(), running.end(), name) == running.end()) SetSetting(name, "0");
        else settings.erase(name);
    }
}

void StandInServer::Stop() {
    if (shared) shared->Stop();
    else process.Stop();
}

void StandInServer::Leave() {
    if (!shared) Stop();
    shared = nullptr;
}

std::string StandInServer::Log() const {
    const std::string log = ReadWholeFile(logFile);
    return log.substr(std::min(logFrom, log.size()));
}

std::vector<std::string> StandInServer::LogLines(const std::string& part) const {
    std::vector<std::string> lines;
    std::istringstream in(Log());
    for (std::string line; std::getline(in, line);)
        if (line.find(part) != std::string::npos) lines.push_back(line);
    return lines;
}

}  // namespace tests
