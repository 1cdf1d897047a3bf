#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "features/songs/ApiDownloadCachedFile.h"

namespace engine {
class Texture;
}

namespace Tonvale::Api {

// The download of a cover picture from the content host, through the download cache.
class ApiDownloadImageV2 : public ApiDownloadCachedFile {
public:
    static constexpr std::string_view URL = "/covfiles/{0}";
    static constexpr int32_t TimeoutSeconds = 180;

    ApiDownloadImageV2(std::string filename, std::optional<std::string> token);

    // The decoded picture after a successful Send.
    std::shared_ptr<engine::Texture> Texture;
    bool IsSucceed() const;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
