#include "models/UserTaskEventMission.h"

#include "models/JsonReader.h"

namespace Tonvale::Models {

UserTaskEventMission::UserTaskEventMission(const JsonReader&) {}

}  // namespace Tonvale::Models
