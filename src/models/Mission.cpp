#include "models/Mission.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

Mission::Mission(const JsonReader& node)
    : MissionID(node.LongOr("pk")),
      MissionType(node.EnumOr<Models::MissionType>("periodType")) {}

}  // namespace Tonvale::Models
