#pragma once

#include <string>
#include <string_view>

#include "net/missions/ApiAchieveRequest.h"

namespace Tonvale::Api {

// Grants the achievement of having watched the prologue to its end.
class ApiPrologueAchieve : public ApiAchieveRequest {
public:
    static constexpr std::string_view URL = "/api/prologue/achieve";

    explicit ApiPrologueAchieve(const std::string& token) : ApiAchieveRequest(URL, token) {}
};

}  // namespace Tonvale::Api
