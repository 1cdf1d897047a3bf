#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/User.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// The player's favourite tracks, which the refresh of User reads.
class ApiGetUserFavorite : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/userfavorite";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiGetUserFavorite(const std::string& token);

    // The track id of each favourite, in reply order; none until a successful reply.
    Collection<int64_t> Favorites;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
