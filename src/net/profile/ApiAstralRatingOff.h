#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Turns the astral ratings' deny switch off; the reply's deny flags update the current profile.
class ApiAstralRatingOff : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/astralrating/off";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiAstralRatingOff(const std::string& token);

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
