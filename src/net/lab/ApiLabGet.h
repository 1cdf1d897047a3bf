#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/User.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// The research lab's products and missions with the player's progress in each; User.UpdateLabs copies
// them into the User.
class ApiLabGet : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/lab";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiLabGet(const std::string& token);

    // In reply order; none until a successful reply.
    Collection<Models::LabProduct> LabProducts;
    Collection<Models::UserLabProduct> UserLabProducts;
    Collection<Models::LabMission> LabMissions;
    Collection<Models::UserLabMission> UserLabMissions;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
