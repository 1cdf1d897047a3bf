#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/base/PreferencePages.h"

// The second copy of what a player cannot get back once lost (the device identifier, the sign-in token),
// kept in a small file beside the preference store, so that no damage to the store's file loses it.
namespace engine::preferences {

struct SafeCopy {
    // Empty when the store had none yet.
    std::string identifier;
    // The keys kept safe, also those the store does not hold now: a store that opens the file keeps them.
    std::vector<std::string> keys;
    // Their rows in the key table.
    std::vector<Row> rows;
};

// The file's text: a line for the identifier, for each key kept and for each row, texts in hex, and last
// the line of the checksum of all before it.
std::string SafeCopyText(const SafeCopy& copy);
// The copy in `text`; none, with the reason in `problem`, when a line does not read or the checksum does
// not match.
std::optional<SafeCopy> ParseSafeCopy(std::string_view text, std::string& problem);
// The copy in the file at `path` and its text; none with `problem` empty when there is no file, none with
// the reason when it does not read (or is over 1 MiB, more than any copy).
std::optional<SafeCopy> LoadSafeCopy(const std::string& path, std::string& text, std::string& problem);

// Writes the copy's file on a thread of its own, so its disk syncs never fall in a frame: each text goes to
// a temporary file that is synced and then renamed over the copy, so a crash leaves the old copy or the new
// one, whole. A text posted while another waits replaces it; the writes left at the end are made first.
class SafeCopyWriter {
public:
    explicit SafeCopyWriter(std::string path);
    ~SafeCopyWriter();
    SafeCopyWriter(const SafeCopyWriter&) = delete;
    SafeCopyWriter& operator=(const SafeCopyWriter&) = delete;

    void Post(std::string text);
    // Returns once what was posted is written.
    void Wait();
    // Why the last write failed, once; empty when none failed since the last call.
    std::string TakeFailure();

private:
    void Run();

    const std::string path;
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<std::string> pending;
    bool writing = false;
    bool stopping = false;
    std::string failure;
    std::thread thread;
};

}  // namespace engine::preferences
