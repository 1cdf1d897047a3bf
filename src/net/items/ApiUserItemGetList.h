#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/User.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// All of the player's holdings; the reply's data comes compressed.
class ApiUserItemGetList : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/useritem";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiUserItemGetList(const std::string& token);

    // In reply order without the DELETED holdings; none until a successful reply.
    Collection<Models::UserItem> UserItems;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
