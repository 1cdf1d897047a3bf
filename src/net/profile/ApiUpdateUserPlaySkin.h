#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Models {
class PlaySkinInfo;
class UserPlaySkin;
}

namespace Tonvale::Api {

// Stores one play-skin preset: its nine part keys.
class ApiUpdateUserPlaySkin : public VodiVoza::WebRequestPost {
public:
    // {0}: the preset number.
    static constexpr std::string_view URL = "/api/userplayskin/update/{0}";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiUpdateUserPlaySkin(const Models::PlaySkinInfo& playSkinInfo, int32_t presetNumber, const std::string& token);

    // The stored preset; none until a successful reply.
    std::shared_ptr<Models::UserPlaySkin> UserPlaySkin;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
