#include "models/RankingTeamCompetitionEvent.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

RankingTeamCompetitionEvent::RankingTeamCompetitionEvent(const JsonReader& node)
    : NickName(node.TextOr("nickname")), Point(node.LongOr("point")) {}

}  // namespace Tonvale::Models
