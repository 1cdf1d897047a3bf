#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace tests {

// A Node.js script run as a child process. This object holds the child's standard input: a script that
// ends when its input closes never outlives the test process, even one that dies.
class NodeProcess {
public:
    NodeProcess() = default;
    NodeProcess(const NodeProcess&) = delete;
    NodeProcess& operator=(const NodeProcess&) = delete;
    ~NodeProcess();

    // Starts `node script arguments...` with its standard output on `outputFd` and its standard error on
    // `errorFd` (the test's own when -1). Empty on success, otherwise what went wrong.
    std::string Start(const std::string& script, const std::vector<std::string>& arguments, int outputFd, int errorFd = -1);
    // Closes the child's input and waits up to `seconds` for it to end, then kills it.
    void Stop(double seconds = 5.0);
    // Waits up to `seconds` for the child to end, as an event (its process descriptor); true when it has.
    bool WaitForEnd(double seconds);
    // A process descriptor that polls readable once the child has ended, for the caller to close; -1 when
    // none runs or the kernel has none.
    int EndFd() const;
    // Kills the child at once, as a crash would.
    void Kill();

    bool Running() const { return pid > 0; }
    // The child has not ended yet (an ended child is reaped, and Running turns false).
    bool Alive();
    // The child's process id, -1 when none runs.
    pid_t Pid() const { return pid; }

private:
    pid_t pid = -1;
    int inputFd = -1;
};

// Reads from `fd` until a whole line has arrived, for `seconds` at most; the line without its end, or
// empty with `error` set.
std::string ReadFirstLine(int fd, double seconds, std::string& error);

}  // namespace tests
