/*
 * Reads one cycle of daily missions from a JSON node; its OpenTime comes from the "baseDate" key.
 */
#include "models/events/TaskEventRenewedMissionCycle.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

TaskEventRenewedMissionCycle::TaskEventRenewedMissionCycle(const JsonReader& node)
    : ID(node.Int("pk")),
      OpenTime(node.Date("baseDate")),
      MissionIDList(node.IntList("missionPks")),
      TaskEventID(node.Int("TaskEventPk")) {}

}  // namespace Tonvale::Models
