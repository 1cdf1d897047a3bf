#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/User.h"
#include "net/WebRequest.h"

namespace Tonvale::Api {

// The whole constellation: the characters with their awakenings, connections, stories and skills, the
// player's characters and awakenings, the reward, level and cost tables and the favourite tracks.
class ApiConstellationGet : public VodiVoza::WebRequestGet {
public:
    static constexpr std::string_view URL = "/api/constellation";
    static constexpr int32_t TimeoutSeconds = 30;

    explicit ApiConstellationGet(const std::string& token);

    // In reply order; none until a successful reply, and none at all when one list does not read.
    Collection<Models::ConstellationCharacter> ConstellationCharacters;
    Collection<Models::CharacterAwaken> CharacterAwakens;
    Collection<Models::CharacterConnection> CharacterConnections;
    Collection<Models::CharacterStory> CharacterStories;
    Collection<Models::Skill> Skills;
    Collection<Models::UserConstellationCharacter> UserConstellationCharacters;
    Collection<Models::UserCharacterAwaken> UserCharacterAwakens;
    Collection<Models::CharacterRewardSystem> CharacterRewardSystems;
    Collection<Models::CharacterLevelSystem> CharacterLevelSystems;
    Collection<Models::CharacterCostSystem> CharacterCostSystems;
    // From "characterFavoriteSong", singular in this reply.
    Collection<Models::CharacterFavoriteSong> CharacterFavoriteSongs;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
