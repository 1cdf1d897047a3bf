#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Pays a cleared lab mission's price; the reply's mission under research goes to the profile.
class ApiLabMissionResearch : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/lab/mission/{0}/research";
    static constexpr int32_t TimeoutSeconds = 30;

    // The id travels in the path only: the form is empty.
    ApiLabMissionResearch(int64_t id, const std::string& token);

    // As the reply sent them; 0 until a successful reply.
    int64_t OnResearchLabMissionID = 0;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
