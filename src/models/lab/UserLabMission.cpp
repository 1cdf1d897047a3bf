/*
 * Reads the progress record of one lab mission, which points to its LabMission by id and holds no
 * goals itself.
 */
#include "models/lab/UserLabMission.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserLabMission::UserLabMission(const JsonReader& node)
    : UserLabMissionID(node.Id("pk")),
      State(node.Enum<UserLabMissionState>("state")),
      Current0(node.Count("current0")),
      Current1(node.Count("current1")),
      LabMissionID(node.Id("LabMissionPk")) {}

}  // namespace Tonvale::Models
