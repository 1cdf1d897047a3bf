/*
 * Sets up a new account's state; the other constructors delegate to the one taking a platform.
 */
#include "net/User.h"

#include "models/account/UserProfile.h"
#include "models/missions/UserMission.h"
#include "models/missions/UserPerformerHurdleMission.h"

namespace Tonvale {

User::User() : User(LoginSocialPlatform::LOCAL) {}

// The hurdle missions start as an empty list, not an empty handle.
User::User(Tonvale::LoginSocialPlatform loginSocialPlatform)
    : LoginSocialPlatform(loginSocialPlatform),
      UserPerformerHurdleMissions(std::make_shared<const std::vector<Models::UserPerformerHurdleMission>>()) {}

User::User(bool isGuest) : User(LoginSocialPlatform::LOCAL) { IsGuest = isGuest; }

User::~User() = default;

}  // namespace Tonvale
