#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Shows the thumb or the multi-finger astral rating on the profile; the reply's flag updates the current profile.
class ApiAstralRatingShow : public VodiVoza::WebRequestPost {
public:
    // {0}: 1 for the thumb rating, 0 for the multi-finger one.
    static constexpr std::string_view URL = "/api/astralrating/show/{0}";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiAstralRatingShow(bool isThumb, const std::string& token);

    bool IsThumb = false;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
