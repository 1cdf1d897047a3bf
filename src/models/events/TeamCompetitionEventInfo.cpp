#include "models/events/TeamCompetitionEventInfo.h"

#include "engine/core/Clock.h"
#include "models/json/JsonReader.h"

namespace Tonvale::Models {

TeamCompetitionEventInfo::TeamCompetitionEventInfo(const JsonReader& node)
    : UserCompetitionTeamMissions(node.OptionalRecords<UserCompetitionTeamMission>("userCompetitionTeamMissions")),
      UserCompetitionTeamPointRewards(node.OptionalRecords<UserCompetitionTeamPointReward>("userCompetitionTeamPointRewards")),
      LastUpdateTime(engine::Clock::UtcNow()) {}

}  // namespace Tonvale::Models
