/*
 * Reads a task event from a JSON node; the open and close dates come from the keys "startDate" and
 * "endDate".
 */
#include "models/events/TaskEvent.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

TaskEvent::TaskEvent(const JsonReader& node)
    : ID(node.Int("pk")),
      Key(node.Text("key")),
      State(node.Enum<EventMissionState>("state")),
      GaugeItemKey(node.Text("gaugeItemKey")),
      OpenDate(node.Date("startDate")),
      CloseDate(node.Date("endDate")) {}

}  // namespace Tonvale::Models
