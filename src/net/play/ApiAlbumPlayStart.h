#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Opens an album play: only the public key comes back, no play token and no skill report.
class ApiAlbumPlayStart : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/album/play/start";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiAlbumPlayStart(int32_t albumID, const std::string& token);

    std::optional<std::string> PublicKey;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
