#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/User.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// The player's best record of every chart.
class ApiMapRecordGetList : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/bestrecord";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiMapRecordGetList(const std::string& token);

    // In reply order; none until a successful reply.
    Collection<Models::ChallengeRecord> MapRecords;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
