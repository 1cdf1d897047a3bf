/*
 * Builds a ranking row in two ways: from a JSON node for a listed player, or from the current
 * user's records for the player's own row.
 */
#include "models/events/RankingTeamCompetitionEvent.h"

#include "models/account/RecordQueries.h"
#include "models/account/UserProfile.h"
#include "models/events/UserTeamCompetitionEvent.h"
#include "models/json/JsonReader.h"
#include "net/User.h"

namespace Tonvale::Models {

RankingTeamCompetitionEvent::RankingTeamCompetitionEvent(const JsonReader& node)
    : Point(node.Long("point")),
      NickName(node.Text("nickname")),
      TitleKey(node.Text("titleKey")),
      IconKey(node.Text("iconKey")),
      IconBorderKey(node.Text("iconBorderKey")),
      ThumbAquaLevel(node.Int("thumbAquaLevel")),
      MultiAquaLevel(node.Int("multiAquaLevel")),
      UserID(node.Long("UserPk")) {}

// Each missing record ends or narrows the copy, and what was set before it stays: without a
// profile the row still has points and nickname, but UserID stays 0.
RankingTeamCompetitionEvent::RankingTeamCompetitionEvent() {
    const std::shared_ptr<User> user = RecordQueries::CurrentUser();
    if (!user) return;
    if (user->UserTeamCompetitionEvent) Point = user->UserTeamCompetitionEvent->Point;
    NickName = user->NickName;
    // The local user pointer keeps the user alive while this reference is in use.
    const std::shared_ptr<UserProfile>& profile = user->Profile();
    if (!profile) return;
    TitleKey = profile->TitleKey;
    IconKey = profile->IconKey;
    IconBorderKey = profile->IconBorderKey;
    ThumbAquaLevel = profile->AquaThumbLevel;
    MultiAquaLevel = profile->AquaMultiLevel;
    UserID = profile->UserID;
}

}  // namespace Tonvale::Models
