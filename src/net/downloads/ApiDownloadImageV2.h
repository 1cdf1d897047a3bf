#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/downloads/ApiDownloadImages.h"

namespace Tonvale::Api {

// The download of a track cover or thumbnail from the content host, through the persistent download cache.
class ApiDownloadImageV2 : public ApiDownloadCachedImage {
public:
    static constexpr std::string_view URL = "/covfiles/{0}";

    ApiDownloadImageV2(std::string filename, std::optional<std::string> token);
};

}  // namespace Tonvale::Api
