#include "models/account/UserProfileBase.h"

#include <tuple>
#include <utility>

#include "models/account/ProfileFlags.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserProfileBase::UserProfileBase(const JsonReader& node) {
    UserID = node.Long("UserPk", -1);
    UID = node.Int("uid", -1);
    Nickname = node.Text("nickname");
    IconKey = node.Text("iconKey");
    TitleKey = node.Text("titleKey");
    IconBorderKey = node.Text("iconBorderKey");
    BackgroundKey = node.Text("backgroundKey");
    CharacterSkinKey = node.Text("characterKey");
    ThumbAstralRating = node.Float("thumbAstralRating", 0.0f);
    MultiAstralRating = node.Float("multiAstralRating", 0.0f);
    std::tie(DenyThumbRating, DenyMultiRating) = ReadProfileFlagPair(node, "denyThumbRating", "denyMultiRating");
    std::tie(ShowThumbRating, ShowMultiRating) = ReadProfileFlagPair(node, "showThumbRating", "showMultiRating");
    AquaThumbLevel = node.Int("thumbAquaLevel", 0);
    AquaMultiLevel = node.Int("multiAquaLevel", 0);
    PerformerEXP = node.Long("performerEXP", 0);
}

UserProfileBase::UserProfileBase(int64_t userID, std::string nickname, std::string iconKey, std::string titleKey,
                                 std::string iconBorderKey, std::string backgroundKey, std::string characterSkinKey)
    : UserID(userID),
      UID(0),
      Nickname(std::move(nickname)),
      IconKey(std::move(iconKey)),
      TitleKey(std::move(titleKey)),
      IconBorderKey(std::move(iconBorderKey)),
      BackgroundKey(std::move(backgroundKey)),
      CharacterSkinKey(std::move(characterSkinKey)) {}

}  // namespace Tonvale::Models
