#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/User.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// Stand-in until the characters feature lands: what the refresh of User reads. The characters, their
// awakenings, connections, stories and skills, and the player's characters and awakenings; the reward,
// level, cost and favourite-song tables of the reply are not read.
class ApiConstellationGet : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/constellation";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiConstellationGet(const std::string& token);

    // In reply order; none until a successful reply.
    Collection<Models::ConstellationCharacter> ConstellationCharacters;
    Collection<Models::CharacterAwaken> CharacterAwakens;
    Collection<Models::CharacterConnection> CharacterConnections;
    Collection<Models::CharacterStory> CharacterStories;
    Collection<Models::Skill> Skills;
    Collection<Models::UserConstellationCharacter> UserConstellationCharacters;
    Collection<Models::UserCharacterAwaken> UserCharacterAwakens;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
