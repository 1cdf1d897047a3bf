#include "models/events/TaskEventMission.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

TaskEventMission::TaskEventMission(const JsonReader&) {}

}  // namespace Tonvale::Models
