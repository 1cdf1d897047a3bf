#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Models {
class UserStickerInfo;
}

namespace Tonvale::Api {

// Stores one play-decoration preset: the serialised sticker layout.
class ApiUpdateUserPlayDeco : public VodiVoza::WebRequestPost {
public:
    // {0}: the preset number.
    static constexpr std::string_view URL = "/api/userplaydeco/update/{0}";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiUpdateUserPlayDeco(const std::string& playSkinInfo, int32_t presetNumber, const std::string& token);

    // The stored preset; none until a successful reply.
    std::shared_ptr<Models::UserStickerInfo> UserStickerInfo;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
