#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Turns the astral ratings' deny switch on; the reply's deny flags update the current profile.
class ApiAstralRatingOn : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/astralrating/on";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiAstralRatingOn(const std::string& token);

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
