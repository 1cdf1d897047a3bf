#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Task.h"

namespace engine {
class AudioClip;
}

namespace Tonvale::Api {

// The download of a track's audio from the content host, served from the download cache when the
// file is there; a file fetched from the network is stored in the cache under its name.
class ApiDownloadTrackMp3 {
public:
    struct DownloadResponse {
        bool IsSucceed = false;
        int64_t ResponseCode = 0;
    };

    static constexpr std::string_view URL = "/audfiles/{0}";
    static constexpr int32_t TimeoutSeconds = 180;
    ApiDownloadTrackMp3(std::string filename, std::string token);

    engine::Task<void> Send();

    DownloadResponse Response;
    // The decoded clip after a successful Send.
    std::shared_ptr<engine::AudioClip> Audio;

    // The file's place in the download cache.
    static std::string CachePath(std::string_view filename);

private:
    std::string filename;
    std::string token;
};

}  // namespace Tonvale::Api
