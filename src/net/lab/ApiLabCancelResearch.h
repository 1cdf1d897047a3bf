#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Cancels research on a lab product; the reply's ids of the product and mission under research go to the profile.
class ApiLabCancelResearch : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/lab/product/{0}/cancelResearch";
    static constexpr int32_t TimeoutSeconds = 30;

    // The id travels in the path only: the form is empty.
    ApiLabCancelResearch(int64_t id, const std::string& token);

    // As the reply sent them; 0 until a successful reply.
    int64_t OnResearchLabProductID = 0;
    int64_t OnResearchLabMissionID = 0;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
