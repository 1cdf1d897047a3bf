#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/downloads/ApiDownloadCachedFile.h"
#include "net/WebRequest.h"
#include "platform/Bytes.h"

namespace Tonvale::Api {

// A chart file fetched from the content host, never from the cache, and written into the app's own
// assets folder under `saveName`.
class ApiDownloadTmp : public ApiDownloadCachedFile {
public:
    static constexpr std::string_view URL = "/mapfiles/{0}";
    static constexpr int32_t TimeoutSeconds = 180;

    ApiDownloadTmp(std::string filename, std::string saveName, std::optional<std::string> token);

    platform::Bytes Data;
    bool IsSucceed() const;

protected:
    engine::Task<void> Finished() override;

private:
    std::string saveName;
};

// A track's MIDI file from the API host; never cached.
class ApiDownloadTrackMidi : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/file/track/midi/{0}";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiDownloadTrackMidi(std::string filename, std::optional<std::string> token);

    platform::Bytes Data;
    bool IsSucceed() const;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
