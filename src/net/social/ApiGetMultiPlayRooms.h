#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/social/MultiPlayRoom.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// The open play-with-friend rooms.
class ApiGetMultiPlayRooms : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/multiplay/rooms";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiGetMultiPlayRooms(const std::string& token);

    // In reply order, each with its position there as its creation index; none until a successful
    // reply, empty when the reply holds no list.
    std::optional<std::vector<Models::MultiPlayRoom>> MultiPlayRooms;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
