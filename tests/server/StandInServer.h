#pragma once

#include <map>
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
    // Ends it as Ctrl+C would, or kills it when it does not end.
    void Stop();
    bool Running() const { return process.Running(); }

    // "http://127.0.0.1:<port>" of the running server.
    const std::string& Url() const { return url; }
    // Everything the server has written since the first start.
    std::string Log() const;
    // The lines of the log that hold `part`.
    std::vector<std::string> LogLines(const std::string& part) const;

    const std::string& DataFolder() const { return dataFolder; }
    static std::string ContentFolder() { return TONVALE_SERVER_CONTENT_DIR; }
    static std::string CatalogueFile() { return std::string(TONVALE_SERVER_DIR) + "/sample/catalogue.json"; }

private:
    std::string dataFolder;
    std::string logFile;
    std::string url;
    std::map<std::string, std::string> settings;
    NodeProcess process;
};

}  // namespace tests
