#include "models/lab/UserLabMission.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserLabMission::UserLabMission(const JsonReader& node)
    : UserLabMissionID(node.Long("pk")),
      State(node.Enum<UserLabMissionState>("state")),
      Current0(node.Long("current0")),
      Current1(node.Long("current1")),
      LabMissionID(node.Long("LabMissionPk")) {}

}  // namespace Tonvale::Models
