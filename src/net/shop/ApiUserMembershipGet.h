#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/User.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// The player's membership records; a reply without the list empties them.
class ApiUserMembershipGet : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/userMembership";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiUserMembershipGet(const std::string& token);

    // In reply order; none until a successful reply.
    Collection<Models::UserMembershipRecord> UserMembershipRecords;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
