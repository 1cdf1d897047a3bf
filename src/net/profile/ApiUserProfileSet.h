#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Models {
enum class ProfileItemType : int32_t;
}

namespace Tonvale::Api {

// Changes one decoration of the signed-in player's profile.
class ApiUserProfileSet : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/user/profile/update/";
    static constexpr int32_t TimeoutSeconds = 30;

    // A type without a field of its own sends only an "error" field, which the server refuses.
    ApiUserProfileSet(Models::ProfileItemType profileItemType, const std::string& key, const std::string& token);

protected:
    engine::Task<void> Finished() override { co_return; }
};

}  // namespace Tonvale::Api
