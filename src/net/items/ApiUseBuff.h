#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// Starts a timed buff of a type the server knows.
class ApiUseBuff : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/buff/create";
    static constexpr int32_t TimeoutSeconds = 30;
    // The reply's buff types that set a result.
    static constexpr int64_t OrangeBuffType = 1;
    static constexpr int64_t PinkBuffType = 20;

    ApiUseBuff(int64_t buffType, const std::string& token);

    // A successful reply of buff type 1.
    bool OrangeUsed = false;
    // The end of a buff of type 20 as sent, with its time-zone kind; none otherwise.
    std::optional<engine::DateTime> PinkEndTime;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
