#include "models/TeamCompetitionEventInfo.h"

#include "engine/Clock.h"
#include "models/JsonReader.h"

namespace Tonvale::Models {

TeamCompetitionEventInfo::TeamCompetitionEventInfo(const JsonReader& node)
    : UserCompetitionTeamMissions(node.OptionalRecords<UserCompetitionTeamMission>("userCompetitionTeamMissions")),
      UserCompetitionTeamPointRewards(node.OptionalRecords<UserCompetitionTeamPointReward>("userCompetitionTeamPointRewards")),
      LastUpdateTime(engine::Clock::UtcNow()) {}

}  // namespace Tonvale::Models
