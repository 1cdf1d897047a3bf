#include "models/events/TeamCompetitionEventMission.h"

#include "models/json/JsonReader.h"
#include "models/missions/MissionTitle.h"

namespace Tonvale::Models {

TeamCompetitionEventMission::TeamCompetitionEventMission(const JsonReader& node)
    : ID(node.IntOr("pk")),
      MissionCategory(node.IntOr("category")),
      Goal(node.IntOr("goal")),
      TargetID(node.IntOr("targetPk")) {}

std::string TeamCompetitionEventMission::Title() const { return MissionTitle(TargetID, MissionCategory, Goal); }

}  // namespace Tonvale::Models
