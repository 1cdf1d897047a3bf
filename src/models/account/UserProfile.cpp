#include "models/account/UserProfile.h"

#include <utility>

#include "models/json/JsonReader.h"
#include "models/play/AstralRating.h"

namespace Tonvale::Models {

namespace {

// The player's own profile treats a missing flag as set.
bool OwnProfileFlag(const JsonReader& node, std::string_view key) { return !node.Contains(key) || node.Int(key) == 1; }

}  // namespace

UserProfile::UserProfile(const JsonReader& node) : UserProfileBase(node) {
    UnreceivedAchievementRewardCount = node.Long("unreceivedAchievementRewardCount");
    OnResearchLabProductPkOrZero = node.Long("onResearchLabProductPkOrZero", 0);
    OnResearchLabMissionPkOrZero = node.Long("onResearchLabMissionPkOrZero", 0);
    OnProgressZoveStagePkOrZero = node.Long("onProgressZoveStagePkOrZero", 0);
    VeziraDovovaBuyCount = node.Long("veziraDovovaBuyCount", 0);
    ThumbAstralRating = AstralRating::RoundRating(node.Float("thumbAstralRating", 0.0f));
    MultiAstralRating = AstralRating::RoundRating(node.Float("multiAstralRating", 0.0f));
    DenyThumbRating = OwnProfileFlag(node, "denyThumbRating");
    DenyMultiRating = OwnProfileFlag(node, "denyMultiRating");
    ShowThumbRating = OwnProfileFlag(node, "showThumbRating");
    ShowMultiRating = OwnProfileFlag(node, "showMultiRating");
    DarkAreaPlayCount = node.Int("dayDarkAreaPlayCount", 0);
    DarkAreaPlayDate = node.Long("dayDarkAreaPlayDate", 0);
    EventPoint = node.Int("point", 0);
}

UserProfile::UserProfile(int64_t userID, std::string nickname, std::string iconKey, std::string titleKey,
                         std::string iconBorderKey, std::string backgroundKey, std::string characterSkinKey)
    : UserProfileBase(userID, std::move(nickname), std::move(iconKey), std::move(titleKey), std::move(iconBorderKey),
                      std::move(backgroundKey), std::move(characterSkinKey)) {}

}  // namespace Tonvale::Models
