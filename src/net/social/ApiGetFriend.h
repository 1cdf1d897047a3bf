#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/WebRequest.h"

namespace Tonvale::Models {
class Friend;
}

namespace Tonvale::Api {

// The player's friends with the requests pending either way and the refused entries.
class ApiGetFriend : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/friend";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiGetFriend(const std::string& token);

    // In reply order; none until a successful reply, empty when the reply holds no list. The rows the
    // friends popup draws share these records.
    std::optional<std::vector<std::shared_ptr<Models::Friend>>> Friends;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
