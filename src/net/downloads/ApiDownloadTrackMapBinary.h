#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/downloads/ApiDownloadCachedFile.h"
#include "platform/Bytes.h"

namespace Tonvale::Models {
class Map;
}

namespace Tonvale::Api {

// The download of one chart file from the content host, through the download cache. The chart is the
// first of the current user's charts with that track and mode; without one nothing is fetched.
class ApiDownloadTrackMapBinary : public ApiDownloadCachedFile {
public:
    static constexpr std::string_view URL = "/mapfiles/{0}";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiDownloadTrackMapBinary(int64_t trackID, uint8_t mode, std::optional<std::string> token);

    // The chart file's name on the content host; empty when the user has no such chart.
    static std::string ChartFileName(int64_t trackID, uint8_t mode);
    // The first of the user's charts of that track and mode, or null.
    static const Models::Map* ChartOf(int64_t trackID, uint8_t mode);

    // The chart's bytes after a successful Send.
    platform::Bytes Data;
    bool IsSucceed() const;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
