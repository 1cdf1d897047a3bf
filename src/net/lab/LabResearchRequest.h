#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// A change of what is under research on a lab product; the reply's ids of the product and mission under
// research go to the profile.
class LabResearchRequest : public VodiVoza::WebRequestPost {
public:
    static constexpr int32_t TimeoutSeconds = 30;

    // As the reply sent them; 0 until a successful reply.
    int64_t OnResearchLabProductID = 0;
    int64_t OnResearchLabMissionID = 0;

protected:
    // The id travels in the path only: the form is empty.
    LabResearchRequest(std::string_view urlPattern, int64_t id, const std::string& token);
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
