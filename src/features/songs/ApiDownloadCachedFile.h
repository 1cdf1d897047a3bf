#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// The download of one named file from the content host, read from the download cache when the file is
// there; a file fetched from the network that decodes is stored in the cache under its name. The name
// comes from the server: one that is not a single file name is refused and nothing is fetched.
class ApiDownloadCachedFile : public VodiVoza::WebRequestGet {
public:
    // Ends at once, failed, for a refused name.
    engine::Task<void> Send();

    // A file's place in the download cache.
    static std::string CachePath(std::string_view filename);

protected:
    // `urlFormat` holds the file name's place as {0}; `what` names the file in log lines.
    ApiDownloadCachedFile(std::string filename, std::string_view urlFormat, std::optional<std::string> token,
                          int32_t timeout, std::string_view what);

    // After the reply was decoded: a decoded download is kept in the cache; a cached copy that does not
    // decode is removed, so the next request downloads it again.
    void KeepOrDropCache(bool decoded);

    std::string filename;
    bool fromCache = false;

private:
    std::string what;
};

}  // namespace Tonvale::Api
