#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/account/FriendState.h"
#include "models/characters/UserConstellationCharacter.h"
#include "models/course/DarkAreaBestScores.h"
#include "models/items/UserItem.h"
#include "net/WebRequest.h"

namespace Tonvale::Models {
class UserProfileBase;
class UserPublicProfile;
}  // namespace Tonvale::Models

namespace Tonvale::Api {

// Another player's public profile: his profile, his relation to the player, his play statistics, his
// characters and his best course scores. A reply without the profile fails: the screens have nothing
// to show without it. Every property stays as it starts until the whole reply has read.
class ApiPublicGetUserProfile : public VodiVoza::WebRequestGet {
public:
    // {0}: the player's user id in decimal.
    static constexpr std::string_view URL = "/api/public/user/{0}/profile";
    static constexpr int32_t TimeoutSeconds = 30;

    ApiPublicGetUserProfile(int64_t userID, const std::string& token);

    std::shared_ptr<Models::UserProfileBase> UserProfile;
    Models::FriendState FriendState = Models::FriendState::NONE;
    // None when the player shows no statistics (the screens then show "-").
    std::shared_ptr<Models::UserPublicProfile> UserPublicProfile;
    // Without the deleted ones.
    std::optional<std::vector<Models::UserItem>> UserRootCharacterItems;
    std::optional<std::vector<Models::UserConstellationCharacter>> UserConstellCharacters;
    std::optional<Models::DarkAreaBestScores> DarkAreaBestScores;

protected:
    engine::Task<void> Finished() override;
};

}  // namespace Tonvale::Api
