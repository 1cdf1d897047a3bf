#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// A request that grants an achievement: the achievements its reply lists under "achievedList" are stored
// in User and announced.
class ApiAchieveRequest : public VodiVoza::WebRequestPost {
public:
    static constexpr int32_t TimeoutSeconds = 30;

protected:
    ApiAchieveRequest(std::string_view url, const std::string& token);

    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
