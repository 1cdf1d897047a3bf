/*
 * Adds only a path to ApiAchieveRequest, whose Finished reads the reply and passes the
 * achievements to the user.
 */
#pragma once

#include <string>
#include <string_view>

#include "net/missions/ApiAchieveRequest.h"

namespace Tonvale::Api {

// Grants the credit achievement.
class ApiCreditAchievement : public ApiAchieveRequest {
public:
    static constexpr std::string_view URL = "/api/credit/achieve";

    explicit ApiCreditAchievement(const std::string& token) : ApiAchieveRequest(URL, token) {}
};

}  // namespace Tonvale::Api
