#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// Where a download is looked for before it is fetched, and where a fetched file is kept.
enum class DownloadCacheFolder {
    NONE,        // never read, never written
    PERSISTENT,  // the app's data folder, which survives restarts
    TEMPORARY,   // the temporary cache folder, which the system may empty
};

// The download of one named file from the content host ("{content base}{urlFormat}" with the name at
// {0}). Each attempt first looks for the file in the cache folder it reads from and then reads the
// cached copy ("file://") instead of the host; a file fetched from the host that decodes is written
// whole, under its name, to the folder it writes to. The name comes from the server: one that is not
// a single file name is refused and nothing is fetched.
class ApiDownloadCachedFile : public VodiVoza::WebRequestGet {
public:
    // Ends at once, failed and done, for a refused name.
    engine::Task<void> Send();

    // A file's place in the persistent download cache.
    static std::string CachePath(std::string_view filename);
    // A file's place in a cache folder; empty for NONE or a refused name.
    static std::string CachePath(DownloadCacheFolder folder, std::string_view filename);

    const std::string& FileName() const { return filename; }

    // True while the current attempt reads the cached file.
    bool IsCache = false;

protected:
    // `what` names the file in log lines.
    ApiDownloadCachedFile(std::string filename, std::string_view urlFormat, std::optional<std::string> token,
                          int32_t timeout, std::string_view what, DownloadCacheFolder readFrom,
                          DownloadCacheFolder writeTo);

    // The cache test of one attempt, then the request of the cached copy or of the host's file.
    platform::HttpRequest CreateLoomWebRequest() override;

    // After the reply was decoded: a decoded download is kept in the cache; a cached copy that does not
    // decode is removed, so the next request downloads it again. The copy is written and synced off the
    // frame thread; the task ends once it is in place.
    engine::Task<void> KeepOrDropCache(bool decoded);

    // The reply's bytes, or nothing when the request failed.
    bool Succeeded() const;

    std::string filename;
    // Set when there is nothing to fetch: Send then ends at once, failed, with this reason logged.
    std::string refusedBecause;

private:
    std::string ContentUrl() const;

    std::string urlFormat;
    std::string what;
    DownloadCacheFolder readFrom;
    DownloadCacheFolder writeTo;
};

}  // namespace Tonvale::Api
