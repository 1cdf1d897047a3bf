#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/User.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// The player's play-skin presets.
class ApiUserPlaySkinGet : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/userplayskin";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiUserPlaySkinGet(const std::string& token);

    // In reply order; none until a successful reply.
    Collection<Models::UserPlaySkin> UserPlaySkins;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
