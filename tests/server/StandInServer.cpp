#include "server/StandInServer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

namespace tests {

namespace {

constexpr const char* kAddressLine = "tonvale stand-in server on ";

std::string ReadWholeFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

StandInServer::StandInServer(std::string dataFolder) : dataFolder(std::move(dataFolder)), logFile(this->dataFolder + ".log") {}

StandInServer::~StandInServer() { process.Kill(); }

std::string StandInServer::Start(const std::vector<std::string>& arguments) {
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
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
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
    process.Kill();
    return "the server named no address within 30 s: " + ReadWholeFile(logFile).substr(before);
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
