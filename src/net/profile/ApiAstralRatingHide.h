#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Hides the thumb or the multi-finger astral rating on the profile; the reply's flag updates the current profile.
class ApiAstralRatingHide : public VodiVoza::WebRequestPost {
public:
    // {0}: 1 for the thumb rating, 0 for the multi-finger one.
    static constexpr std::string_view URL = "/api/astralrating/hide/{0}";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiAstralRatingHide(bool isThumb, const std::string& token);

    bool IsThumb = false;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
