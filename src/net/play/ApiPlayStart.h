#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "models/characters/Skills.h"
#include "net/play/PlayStartTypes.h"

namespace Tonvale::Api {

// Opens a single-track play on the server: the play token the play end sends back, the public key the
// result is encrypted under and the character skill that triggered. Nothing is read from a failed reply.
class ApiPlayStart : public VodiVoza::WebRequestPost {
public:
    static constexpr std::string_view URL = "/api/play/start";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiPlayStart(Models::PlayType playType, GameMode gameMode, RestrictionMode restrictionMode, bool lunaticMode,
                 const Models::Track& track, const Models::Map& map, const std::string& token, EventType eventType, int32_t eventID,
                 int32_t astralBoostStep);

    std::optional<std::string> PlayToken;
    Models::PlayType PlayType;
    // Empty, not absent, when a succeeded reply carries no key.
    std::optional<std::string> PublicKey;
    std::optional<Models::Skills> TriggeredSkills;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
