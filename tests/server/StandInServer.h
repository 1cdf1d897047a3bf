#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/NodeProcess.h"

namespace tests {

// The stand-in server (server/main.js) as a child process on 127.0.0.1 and a free port, serving the sample
// content the build wrote, with its data folder where the test says. Its output goes to a log file the
// test can read; it ends with this object, or with the test process should that die.
class StandInServer {
public:
    explicit StandInServer(std::string dataFolder);
    ~StandInServer();
    StandInServer(const StandInServer&) = delete;
    StandInServer& operator=(const StandInServer&) = delete;

    // Starts the server (`arguments` such as "--reset" go to it) and awaits the line naming its address, woken
    // by each write to its log. Empty on success, otherwise what went wrong.
    std::string Start(const std::vector<std::string>& arguments = {});
    // A setting of the server's environment for its next starts (TONVALE_SAMPLE_TASK_EVENT=0, say), beside
    // the test process's own environment.
    void SetSetting(const std::string& name, const std::string& value) { settings[name] = value; }
    // The sample events and friend play switched off but those whose switches `running` names: the quiet
    // world of a test that walks something else.
    void SwitchSampleEventsOff(const std::vector<std::string>& running = {});
    // Its starts from now on share one server of this process with every other shared object of the same
    // `sharing` (a fixture's name), arguments and settings: the first start starts it on a data folder of
    // its own, which lives until the process ends, and the next ones take it over as it stands.
    void ShareWithTheProcess(const std::string& sharing);
    bool Shared() const { return !sharing.empty(); }
    // Ends it as Ctrl+C would, or kills it when it does not end; a shared one ends for every sharer, and
    // its next start starts it again on the same data folder.
    void Stop();
    // The test is done with it: a shared one is left running for the next test, an own one stops.
    void Leave();
    bool Running() const;

    // "http://127.0.0.1:<port>" of the running server.
    const std::string& Url() const { return url; }
    // Everything the server has written since the first start; of a shared one, since this object took
    // it over.
    std::string Log() const;
    // The lines of the log that hold `part`.
    std::vector<std::string> LogLines(const std::string& part) const;

    const std::string& DataFolder() const { return dataFolder; }
    static std::string ContentFolder() { return TONVALE_SERVER_CONTENT_DIR; }
    static std::string CatalogueFile() { return std::string(TONVALE_SERVER_DIR) + "/sample/catalogue.json"; }

private:
    std::string sharing;
    // The shared server this object has taken over (its data folder and log are this object's then), and
    // the length its log had at the takeover.
    StandInServer* shared = nullptr;
    std::size_t logFrom = 0;
    std::string dataFolder;
    std::string logFile;
    std::string url;
    std::map<std::string, std::string> settings;
    NodeProcess process;
};

}  // namespace tests
