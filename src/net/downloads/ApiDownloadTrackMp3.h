#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "net/downloads/ApiDownloadCachedFile.h"

namespace engine {
class AudioClip;
}

namespace Tonvale::Api {

// The download of a track's audio (a full track or a preview, Ogg Vorbis) from the content host, through
// the persistent download cache.
class ApiDownloadTrackMp3 : public ApiDownloadCachedFile {
public:
    static constexpr std::string_view URL = "/audfiles/{0}";
    static constexpr int32_t TimeoutSeconds = 180;

    ApiDownloadTrackMp3(std::string filename, std::optional<std::string> token);

    // The decoded clip after a successful Send.
    std::shared_ptr<engine::AudioClip> Audio;
    bool IsSucceed() const;
    // Done once the audio is decoded too: the decoding runs off the frame thread after the transfer.
    bool IsDone() const { return WebRequest::IsDone() && !decoding; }

protected:
    engine::Task<void> Finished() override;

private:
    bool decoding = false;
};

}  // namespace Tonvale::Api
