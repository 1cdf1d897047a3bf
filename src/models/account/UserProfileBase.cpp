#include "models/account/UserProfileBase.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserProfileBase::UserProfileBase(const JsonReader& node)
    : UserID(node.LongOr("UserPk", -1)),
      UID(node.IntOr("uid", -1)),
      Nickname(node.TextOr("nickname")),
      IconKey(node.TextOr("iconKey")),
      TitleKey(node.TextOr("titleKey")),
      IconBorderKey(node.TextOr("iconBorderKey")),
      BackgroundKey(node.TextOr("backgroundKey")),
      CharacterSkinKey(node.TextOr("characterKey")),
      ThumbAstralRating(node.FloatOr("thumbAstralRating")),
      MultiAstralRating(node.FloatOr("multiAstralRating")),
      DenyThumbRating(node.BoolOr("denyThumbRating")),
      DenyMultiRating(node.BoolOr("denyMultiRating")),
      ShowThumbRating(node.BoolOr("showThumbRating")),
      ShowMultiRating(node.BoolOr("showMultiRating")),
      AquaThumbLevel(node.IntOr("thumbAquaLevel")),
      AquaMultiLevel(node.IntOr("multiAquaLevel")),
      PerformerEXP(node.LongOr("performerEXP")) {}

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
