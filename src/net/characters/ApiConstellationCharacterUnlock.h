#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/WebRequest.h"

namespace Tonvale::Api {

// Unlocks a character on the constellation map; the player's new entry and first awakening join User.
class ApiConstellationCharacterUnlock : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/constellation/{0}/unlock";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiConstellationCharacterUnlock(int64_t CharacterID, const std::string& token);

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
