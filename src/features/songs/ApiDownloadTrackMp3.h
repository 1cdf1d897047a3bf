#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "net/WebRequest.h"

namespace engine {
class AudioClip;
}

namespace Tonvale::Api {

// The download of a track's audio from the content host, read from the download cache when the file
// is there; a file fetched from the network is stored in the cache under its name. The name comes
// from the server: one that is not a single file name is refused and nothing is fetched.
class ApiDownloadTrackMp3 : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/audfiles/{0}";
    static constexpr int32_t TimeoutSeconds = 180;

    ApiDownloadTrackMp3(std::string filename, std::optional<std::string> token);

    // Ends at once, failed, for a refused name.
    engine::Task<void> Send();

    // The decoded clip after a successful Send.
    std::shared_ptr<engine::AudioClip> Audio;
    bool IsSucceed() const;

    // The file's place in the download cache.
    static std::string CachePath(std::string_view filename);

protected:
    engine::Task<void> Finished() override;

private:
    std::string filename;
    bool fromCache = false;
};

}  // namespace Tonvale::Api
