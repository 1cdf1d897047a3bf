#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace VodiVoza {
class WebResponse;
}

namespace Tonvale::Models {
class UserLabProduct;
}

namespace Tonvale::Api {

// What a lab change reply carries; each member only when the request reads it.
struct LabReply {
    std::optional<int64_t> OnResearchLabProductID;
    std::optional<int64_t> OnResearchLabMissionID;
    std::shared_ptr<Models::UserLabProduct> UserLabProduct;

    // Reads the members asked for, all before anything is written, so a reply that does not read
    // fails whole and changes nothing.
    static LabReply Read(const VodiVoza::WebResponse& response, bool productID, bool missionID, bool userLabProduct);
    // Writes the ids read into the current profile and hands the owned product to the current User.
    void Apply() const;
};

}  // namespace Tonvale::Api
