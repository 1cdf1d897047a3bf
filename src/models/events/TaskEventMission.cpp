#include "models/TaskEventMission.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

TaskEventMission::TaskEventMission(const JsonReader&) {}

}  // namespace Tonvale::Models
