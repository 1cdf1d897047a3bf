#include "models/account/UserPorifleSocket.h"

#include "models/account/UserProfile.h"
#include "models/json/BodyJsonWriter.h"

namespace Tonvale::Models {

UserPorifleSocket::UserPorifleSocket(const UserProfile& profile)
    : UserPk(profile.UserID),
      nickname(profile.Nickname),
      iconKey(profile.IconKey),
      titleKey(profile.TitleKey),
      iconBorderKey(profile.IconBorderKey),
      backgroundKey(profile.BackgroundKey),
      characterKey(profile.CharacterSkinKey),
      thumbAstralRating(profile.ThumbAstralRating),
      multiAstralRating(profile.MultiAstralRating),
      denyThumbRating(profile.DenyThumbRating),
      denyMultiRating(profile.DenyMultiRating),
      showThumbRating(profile.ShowThumbRating),
      showMultiRating(profile.ShowMultiRating),
      thumbAquaLevel(profile.AquaThumbLevel),
      multiAquaLevel(profile.AquaMultiLevel) {}

std::string UserPorifleSocket::ToJson() const {
    return BodyJsonWriter()
        .Int("UserPk", UserPk)
        .Text("nickname", nickname)
        .Text("iconKey", iconKey)
        .Text("titleKey", titleKey)
        .Text("iconBorderKey", iconBorderKey)
        .Text("backgroundKey", backgroundKey)
        .Text("characterKey", characterKey)
        .Number("thumbAstralRating", thumbAstralRating)
        .Number("multiAstralRating", multiAstralRating)
        .Bool("denyThumbRating", denyThumbRating)
        .Bool("denyMultiRating", denyMultiRating)
        .Bool("showThumbRating", showThumbRating)
        .Bool("showMultiRating", showMultiRating)
        .Int("thumbAquaLevel", thumbAquaLevel)
        .Int("multiAquaLevel", multiAquaLevel)
        .ToString();
}

}  // namespace Tonvale::Models
