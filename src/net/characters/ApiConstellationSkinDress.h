#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Dresses an owned character in one of its skins; its new entry replaces the old one in User.
class ApiConstellationSkinDress : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/constellation/{0}/skin/dress";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiConstellationSkinDress(const std::string& characterSkinKey, int64_t CharacterID, const std::string& token);

    // The server also changed the profile's character; false when the reply does not say so.
    bool IsPrefileChanged = false;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
