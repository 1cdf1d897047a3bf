#include "models/events/UserTaskEventMission.h"

#include "models/json/JsonReader.h"

namespace Tonvale::Models {

UserTaskEventMission::UserTaskEventMission(const JsonReader&) {}

}  // namespace Tonvale::Models
