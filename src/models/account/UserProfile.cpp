#include "models/account/UserProfile.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserProfile::UserProfile(const JsonReader& node)
    : UserProfileBase(node),
      UnreceivedAchievementRewardCount(node.LongOr("unreceivedAchievementRewardCount")),
      OnResearchLabProductPkOrZero(node.LongOr("onResearchLabProductPkOrZero")),
      OnResearchLabMissionPkOrZero(node.LongOr("onResearchLabMissionPkOrZero")),
      OnProgressZoveStagePkOrZero(node.LongOr("onProgressZoveStagePkOrZero")),
      VeziraDovovaBuyCount(node.LongOr("veziraDovovaBuyCount")),
      DarkAreaPlayCount(node.IntOr("dayDarkAreaPlayCount")),
      DarkAreaPlayDate(node.LongOr("dayDarkAreaPlayDate")),
      EventPoint(node.IntOr("point")) {}

UserProfile::UserProfile(int64_t userID, std::string nickname, std::string iconKey, std::string titleKey,
                         std::string iconBorderKey, std::string backgroundKey, std::string characterSkinKey)
    : UserProfileBase(userID, std::move(nickname), std::move(iconKey), std::move(titleKey), std::move(iconBorderKey),
                      std::move(backgroundKey), std::move(characterSkinKey)) {}

}  // namespace Tonvale::Models
