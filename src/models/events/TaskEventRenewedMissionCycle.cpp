#include "models/events/TaskEventRenewedMissionCycle.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

TaskEventRenewedMissionCycle::TaskEventRenewedMissionCycle(const JsonReader&) {}

}  // namespace Tonvale::Models
