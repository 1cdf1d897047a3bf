/*
 * Reads mission progress from a JSON node; it refers to its mission by key, not by id.
 */
#include "models/events/UserTaskEventMission.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserTaskEventMission::UserTaskEventMission(const JsonReader& node)
    : ID(node.Int("pk")),
      CurrentGoal(node.Int("current")),
      MissionDateForRenew(node.Date("missionDateForRenew")),
      TaskEventMissionKey(node.Text("taskEventMissionKey")) {}

}  // namespace Tonvale::Models
