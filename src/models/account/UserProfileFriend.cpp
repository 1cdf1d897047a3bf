#include "models/account/UserProfileFriend.h"

#include <tuple>

#include "models/account/ProfileFlags.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserProfileFriend::UserProfileFriend(const JsonReader& node) {
    UserID = node.Long("UserPk", -1);
    Nickname = node.Text("nickname");
    IconKey = node.Text("iconKey");
    TitleKey = node.Text("titleKey");
    IconBorderKey = node.Text("iconBorderKey");
    CharacterSkinKey = node.Text("characterKey");
    AquaThumbLevel = node.Int("thumbAquaLevel", 0);
    AquaMultiLevel = node.Int("multiAquaLevel", 0);
    std::tie(ShowThumbRating, ShowMultiRating) = ReadProfileFlagPair(node, "showThumbRating", "showMultiRating");
    ThumbAstralRating = node.Float("thumbAstralRating", 0.0f);
    MultiAstralRating = node.Float("multiAstralRating", 0.0f);
}

}  // namespace Tonvale::Models
