#include "models/TaskEventRenewedMissionCycle.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

TaskEventRenewedMissionCycle::TaskEventRenewedMissionCycle(const JsonReader&) {}

}  // namespace Tonvale::Models
