#include "models/missions/Mission.h"

#include "models/json/JsonReader.h"
#include "models/missions/MissionTitle.h"

namespace Tonvale::Models {

Mission::Mission(const JsonReader& node)
    : MissionID(node.LongOr("pk")),
      MissionType(node.EnumOr<Models::MissionType>("periodType")),
      MissionCategory(node.IntOr("category")),
      Goal(node.IntOr("goal")),
      TrackID(node.LongOr("TrackPk")) {}

std::string Mission::Title() const { return MissionTitle(TrackID, MissionCategory, Goal); }

}  // namespace Tonvale::Models
