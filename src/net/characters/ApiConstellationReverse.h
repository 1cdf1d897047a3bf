#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Takes the next reverse step of an owned character; its new entry replaces the old one in User.
class ApiConstellationReverse : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/constellation/{0}/reverse";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiConstellationReverse(int64_t CharacterID, const std::string& token);

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
