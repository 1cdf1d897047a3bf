/*
 * Reads the live state of the team competition from a JSON node, every part through an optional
 * reader. LastUpdateTime is not set here, unlike in TeamCompetitionEventRankingInfo, which stamps
 * its own.
 */
#include "models/events/TeamCompetitionEventInfo.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

TeamCompetitionEventInfo::TeamCompetitionEventInfo(const JsonReader& node)
    : UserCompetitionTeamMissions(node.OptionalRecords<UserCompetitionTeamMission>("totalUserCompetitionTeamMissions")),
      CompetitionTeamTop3rankings(node.OptionalRecords<RankingTeamCompetitionEvent>("competitionTeamTop3rankings")),
      TeamCompetitionEventResult(node.OptionalRecord<Models::TeamCompetitionEventResult>("teamCompetitionEventResult")),
      UserCompetitionTeamPointRewards(node.OptionalRecords<UserCompetitionTeamPointReward>("userCompetitionTeamPointRewards")) {}

}  // namespace Tonvale::Models
