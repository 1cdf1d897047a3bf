#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "models/account/UserProfileBase.h"

namespace Tonvale::Models {

class JsonReader;

// The signed-in player's profile with the account counters. Its ratings keep two decimals, and a rating
// flag it lacks counts as set.
class UserProfile : public UserProfileBase {
public:
    explicit UserProfile(const JsonReader& node);
    // The guest profile.
    UserProfile(int64_t userID, std::string nickname, std::string iconKey, std::string titleKey,
                std::string iconBorderKey, std::string backgroundKey, std::string characterSkinKey);

    // A member-wise copy, so observers of the profile see a new object.
    std::shared_ptr<UserProfile> GetClone() const { return std::make_shared<UserProfile>(*this); }

    int64_t UnreceivedAchievementRewardCount = 0;
    // Filled from "unreadMailCount" of any reply.
    int64_t UnreadMailCount = 0;
    int64_t OnResearchLabProductPkOrZero = 0;
    int64_t OnResearchLabMissionPkOrZero = 0;
    int64_t OnProgressZoveStagePkOrZero = 0;
    int64_t VeziraDovovaBuyCount = 0;
    // Course plays today.
    int32_t DarkAreaPlayCount = 0;
    // A time sent as a number.
    int64_t DarkAreaPlayDate = 0;
    int32_t EventPoint = 0;
};

}  // namespace Tonvale::Models
