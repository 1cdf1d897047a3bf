#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Grants the credit achievement; the achievements the reply lists are stored in User and announced.
class ApiCreditAchievement : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/credit/achieve";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiCreditAchievement(const std::string& token);

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
