#include "models/account/Friend.h"

#include "engine/core/Clock.h"
#include "models/account/RecordQueries.h"
#include "models/account/UserProfile.h"
#include "models/json/JsonReader.h"
#include "net/User.h"

namespace Tonvale::Models {

Friend::Friend(const JsonReader& node) {
    UserID = node.Long("UserPk");
    UID = node.Int("uid");
    Nickname = node.Text("nickname");
    TitleKey = node.Text("titleKey");
    IconKey = node.Text("iconKey");
    IconBorderKey = node.Text("iconBorderKey");
    ShowThumbRating = node.Bool("showThumbRating");
    ShowMultiRating = node.Bool("showMultiRating");
    ThumbAstralRating = node.Float("thumbAstralRating");
    MultiAstralRating = node.Float("multiAstralRating");
    AquaThumbLevel = node.Int("thumbAquaLevel", 0);
    AquaMultiLevel = node.Int("multiAquaLevel", 0);
    // An empty text, a null or no key: never active.
    if (!node.TextOrEmpty("lastActiveDate").empty()) LastActiveDate = node.Date("lastActiveDate");
    FriendState = node.Enum<Models::FriendState>("state");
}

void Friend::SetFreindSelf() {
    const std::shared_ptr<User> user = RecordQueries::CurrentUser();
    if (const UserProfile* profile = user ? user->Profile().get() : nullptr) {
        UserID = profile->UserID;
        UID = profile->UID;
        Nickname = profile->Nickname;
        TitleKey = profile->TitleKey;
        IconKey = profile->IconKey;
        IconBorderKey = profile->IconBorderKey;
        ShowThumbRating = profile->ShowThumbRating;
        ShowMultiRating = profile->ShowMultiRating;
        ThumbAstralRating = profile->ThumbAstralRating;
        MultiAstralRating = profile->MultiAstralRating;
    }
    LastActiveDate = engine::Clock::UtcNow();
    FriendState = Models::FriendState::ME;
}

}  // namespace Tonvale::Models
