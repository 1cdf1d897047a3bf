#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "models/characters/Skills.h"
#include "net/play/PlayStartTypes.h"

namespace Tonvale::Api {

// Opens a play of the ad-play list; the reply also carries the player's count of watched ads, which
// the current User keeps (0 when the reply has none).
class ApiADPlayStart : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/adplay/start";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiADPlayStart(Models::PlayType playType, bool isADViewed, const Models::Track& track, const Models::Map& map, GameMode gameMode,
                   RestrictionMode restrictionMode, bool lunaticMode, const std::string& token, EventType eventType, int32_t eventID,
                   int32_t astralBoostStep);

    std::optional<std::string> PublicKey;
    std::optional<std::string> PlayToken;
    std::optional<Models::Skills> TriggeredSkills;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
