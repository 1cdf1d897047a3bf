#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Supplies a pack with energy of one kind; no screen sends it.
class ApiSupplyEnergy : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/userpack/supply/energy";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiSupplyEnergy(int64_t packID, const std::string& itemKey, int64_t amount, const std::string& token);

    // The envelope's state; 1 also brings a ticket.
    int32_t State = 0;
    int64_t Energy = 0;
    std::string TicketKey;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
