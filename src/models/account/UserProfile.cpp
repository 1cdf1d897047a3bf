#include "models/account/UserProfile.h"

#include <cmath>
#include <utility>

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

namespace {

// Two decimals, all in single precision: 12.345 is 1234.5 after the multiplication, which goes to the
// even 1234.
float TwoDecimalRating(float rating) {
    const float hundredths = rating * 100.0f;
    return std::nearbyint(hundredths) / 100.0f;
}

// The player's own profile treats a missing flag as set.
bool OwnProfileFlag(const JsonReader& node, std::string_view key) { return !node.Contains(key) || node.Int(key) == 1; }

}  // namespace

UserProfile::UserProfile(const JsonReader& node) : UserProfileBase(node) {
    UnreceivedAchievementRewardCount = node.Long("unreceivedAchievementRewardCount");
    OnResearchLabProductPkOrZero = node.Long("onResearchLabProductPkOrZero", 0);
    OnResearchLabMissionPkOrZero = node.Long("onResearchLabMissionPkOrZero", 0);
    OnProgressZoveStagePkOrZero = node.Long("onProgressZoveStagePkOrZero", 0);
    VeziraDovovaBuyCount = node.Long("veziraDovovaBuyCount", 0);
    ThumbAstralRating = TwoDecimalRating(node.Float("thumbAstralRating", 0.0f));
    MultiAstralRating = TwoDecimalRating(node.Float("multiAstralRating", 0.0f));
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
