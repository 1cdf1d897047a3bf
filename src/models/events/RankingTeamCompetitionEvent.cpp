#include "models/events/RankingTeamCompetitionEvent.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

RankingTeamCompetitionEvent::RankingTeamCompetitionEvent(const JsonReader& node)
    : NickName(node.TextOr("nickname")), Point(node.LongOr("point")) {}

}  // namespace Tonvale::Models
